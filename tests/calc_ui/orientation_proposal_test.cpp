/*
 * Drives the orientation proposal dialog from the window's menu action and checks what applying,
 * closing or cancelling does to the inputs. The action blocks while the dialog is open, so each
 * test first registers a callback and then triggers the action. The callback waits for the search
 * to end, reads or clicks in the dialog and has to close it, after which the test checks the form
 * and whatever the callback stored.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "calc_ui/orientation_proposal_dialog.h"
#include "window_fixture.h"

namespace {

// Runs the action on the dialog once its search has ended, looking again every 10 ms.
void when_search_ended(OrientationProposalDialog* dialog,
                       std::function<void(OrientationProposalDialog&)> action) {
    // Waiting is done by a timer that calls this function again, so the dialog's own event loop
    // keeps running and the search can finish. The dialog is held by plain pointer and has to
    // outlive the wait.
    if (dialog->searching()) {
        QTimer::singleShot(10, [dialog, action] { when_search_ended(dialog, action); });
    } else {
        action(*dialog);
    }
}

// Once the proposal dialog is up, runs the action on it as soon as the search has ended.
void when_proposal_shown(std::function<void(OrientationProposalDialog&)> action) {
    when_modal_shown([action](QWidget& modal) {
        auto* dialog = qobject_cast<OrientationProposalDialog*>(&modal);
        // A failed assertion here leaves only this callback, not the test, and the action is then
        // not run.
        ASSERT_NE(dialog, nullptr);
        when_search_ended(dialog, action);
    });
}

using OrientationProposalWindow = WindowTest;

TEST_F(OrientationProposalWindow, ApplySetsTheScannersAndTurnsTheIndicatorGreen) {
    list("scanner_number_combobox_")->setCurrentIndex(0);  // one scanner is never green
    edit("first_scanner_orientation_edit_")->setText("20");
    edit("second_scanner_orientation_edit_")->setText("100");
    form.scanner_number_combobox_Change();
    // Red beforehand, so that green at the end can only come from applying the proposal.
    ASSERT_EQ(form.session().report(true).indicator, IndicatorColor::red);

    QString shown;
    when_proposal_shown([&shown](OrientationProposalDialog& dialog) {
        shown = dialog.findChild<QLabel*>("proposal_message_label_")->text();
        auto* apply = dialog.findChild<QPushButton*>("apply_proposal_button_");
        ASSERT_NE(apply, nullptr);
        QTest::mouseClick(apply, Qt::LeftButton);
    });
    form.propose_orientations_action_Click();

    EXPECT_TRUE(shown.contains("Fewest scanners for the green 360° verdict: 2"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("Mounting tolerance: stays green with every scanner off by up to ±"))
        << shown.toStdString();
    EXPECT_EQ(list("scanner_number_combobox_")->currentIndex(), 1);
    // The proposal moves the scanners by 6 and 3 degrees. The 100 typed for the second scanner
    // counts although only one scanner was selected.
    EXPECT_EQ(text("first_scanner_orientation_edit_"), "14");  // the nearest to 20 and 100
    EXPECT_EQ(text("second_scanner_orientation_edit_"), "103");
    EXPECT_TRUE(edit("second_scanner_orientation_edit_")->isEnabled());
    EXPECT_FALSE(edit("third_scanner_orientation_edit_")->isEnabled());
    EXPECT_EQ(form.session().report(true).indicator, IndicatorColor::green);
}

TEST_F(OrientationProposalWindow, CloseAndCancelLeaveTheInputsAsTheyWere) {
    edit("first_scanner_orientation_edit_")->setText("20");
    form.session().do_calculation();
    when_proposal_shown([](OrientationProposalDialog& dialog) { dialog.reject(); });
    form.propose_orientations_action_Click();
    // This time the dialog is rejected as soon as it is up, without waiting for the search to end.
    when_modal_shown([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    form.propose_orientations_action_Click();
    EXPECT_EQ(text("first_scanner_orientation_edit_"), "20");
    EXPECT_EQ(list("scanner_number_combobox_")->currentIndex(), 1);
}

TEST_F(OrientationProposalWindow, OffersNoApplyWhenNothingIsGreenOrTheInputsFailTheChecks) {
    const struct {
        const char* what;
        std::function<void()> set_up;
        const char* shown;
    } cases[] = {
        {"nothing green", [this] { list("read_reliability_combobox_")->setCurrentIndex(18); },
         "Label angles still unread"},
        // The window's indicator stays green for this distance, beside its error lines.
        {"distance outside the scanner type's range",
         [this] { edit("distance_edit_")->setText("0.3"); },
         "No proposal: the inputs do not pass the calculation's checks.\n"
         "Error: Reading distance is not within range 0.4 m and 1.2 m for selected scanner type "
         "and module width!\n"
         "Error: Reading distance and module width do not match for selected scanner type!"},
    };
    for (const auto& c : cases) {
        // Each case starts again from the defaults, otherwise the read reliability of the first
        // would carry over into the second.
        form.session().setting_of_default_settings();
        c.set_up();
        // Starts as true so that a callback that never runs fails the check below.
        bool apply_offered = true;
        QString shown;
        when_proposal_shown([&](OrientationProposalDialog& dialog) {
            apply_offered = dialog.findChild<QPushButton*>("apply_proposal_button_") != nullptr;
            shown = dialog.findChild<QLabel*>("proposal_message_label_")->text();
            dialog.reject();
        });
        form.propose_orientations_action_Click();
        EXPECT_FALSE(apply_offered) << c.what;
        EXPECT_TRUE(shown.contains(c.shown)) << c.what << ": " << shown.toStdString();
    }
}

}  // namespace
