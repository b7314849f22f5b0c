/*
 * Drives the adapter lister's window as a user would, with clicks and keys, over a fixed list of
 * adapters. The fixture shows a fresh window for each test and looks up its text box and two
 * buttons by name; the tests then compare placement, contents and focus. The expected text comes
 * from adapter_list_text over the same adapters, so what is checked here is the window and not the
 * wording of the list.
 */
#include "adapter_lister/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "adapter_lister/adapter_list_text.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test.h"

namespace {

class AdapterListerWindow : public WindowTestBase {
  protected:
    AdapterListerWindow() {
        window_.show();
        memo_ = find<QPlainTextEdit>("message_memo_");
        refresh_ = find<QPushButton>("refresh_button_");
        close_ = find<QPushButton>("close_button_");
    }

    QWidget& window_under_test() override { return window_; }

    QString list() const { return QString::fromStdString(adapter_list_text(adapters_)); }

    // The description comes from outside: it must show as text, not markup.
    platform::FixedNetworkAdapters adapters_{{{"<b>USB</b> adapter", "10.0.0.2", "255.255.255.0"}}};
    // Declared after adapters_, since members are built in this order and the window is given the
    // adapters.
    TMainForm window_{adapters_};
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* close_ = nullptr;
};

TEST_F(AdapterListerWindow, IsPlacedAndLabelledAsDesigned) {
    EXPECT_EQ(window_.windowTitle(), "Show Net-Adapters");
    EXPECT_EQ(window_.size(), QSize(426, 293));
    EXPECT_EQ(window_.pos(), QPoint(0, 0));
    EXPECT_EQ(window_.font().family(), "Tahoma");
    EXPECT_EQ(window_.font().pointSize(), 8);
    // The pointers are checked before use; a missing control ends the test here instead of
    // crashing it.
    ASSERT_TRUE(memo_ && refresh_ && close_);
    EXPECT_EQ(memo_->geometry(), QRect(8, 8, 410, 241));
    EXPECT_FALSE(memo_->isReadOnly());
    EXPECT_EQ(memo_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(refresh_->text(), "Refresh");
    EXPECT_EQ(refresh_->geometry(), QRect(8, 260, 75, 25));
    EXPECT_EQ(close_->text(), "Close");
    EXPECT_EQ(close_->geometry(), QRect(343, 260, 75, 25));
}

// The adapter lister's texts are English only: every caption is whole in its control.
TEST_F(AdapterListerWindow, EveryTextFitsItsControl) {
    EXPECT_EQ(cut_off_texts(window_), std::vector<std::string>{});
}

TEST_F(AdapterListerWindow, ShowsTheListAndRefreshReplacesTypedText) {
    ASSERT_TRUE(memo_ && refresh_);
    EXPECT_EQ(memo_->toPlainText(), list());
    EXPECT_TRUE(memo_->toPlainText().contains("Name:       <b>USB</b> adapter"));

    QTest::keyClicks(memo_, "typed by the user");
    // Makes sure that the typing changed the text; otherwise the last check would pass without a
    // refresh.
    ASSERT_NE(memo_->toPlainText(), list());
    QTest::mouseClick(refresh_, Qt::LeftButton);
    EXPECT_EQ(memo_->toPlainText(), list());
}

TEST_F(AdapterListerWindow, TextBoxGrowsWithTheWindowAndRefreshStaysAtTheBottomLeft) {
    ASSERT_TRUE(memo_ && refresh_ && close_);
    window_.resize(626, 393);
    // Lets pending resize and layout events run before the geometry is read.
    QApplication::processEvents();
    // The window grew by 200 x 100, and the text box with it: 410 + 200 = 610 and 241 + 100 = 341.
    // Refresh moves down by 100, while Close keeps its place.
    EXPECT_EQ(memo_->geometry(), QRect(8, 8, 610, 341));
    EXPECT_EQ(refresh_->geometry(), QRect(8, 360, 75, 25));
    EXPECT_EQ(close_->geometry(), QRect(343, 260, 75, 25));
}

// Tab moves on to the buttons, as in any text box that does not take tabs, instead of
// writing a tab character into the list.
TEST_F(AdapterListerWindow, TabLeavesTheTextBoxForTheButtons) {
    ASSERT_TRUE(memo_ && refresh_);
    QApplication::setActiveWindow(&window_);
    // focusWidget gives a widget only while a window of the program is active, so the activation
    // is waited for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    memo_->setFocus();
    QTest::keyClick(memo_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), refresh_);
    EXPECT_EQ(memo_->toPlainText(), list());
}

TEST_F(AdapterListerWindow, CloseClosesTheWindow) {
    ASSERT_TRUE(close_);
    QTest::mouseClick(close_, Qt::LeftButton);
    EXPECT_FALSE(window_.isVisible());
}

}  // namespace
