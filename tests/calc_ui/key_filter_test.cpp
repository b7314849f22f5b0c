#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>

#include "tests/calc_ui/window_fixture.h"

namespace {

// Chooses Paste in the field's context menu, as the user does with the mouse.
void paste_through_context_menu(QLineEdit* field) {
    std::function<void(int)> choose_paste = [&choose_paste](int attempts) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr && attempts > 0) {
            QTimer::singleShot(10, [&choose_paste, attempts] { choose_paste(attempts - 1); });
            return;
        }
        if (menu != nullptr) {
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                    action->trigger();
                }
            }
            menu->close();
        }
    };
    QTimer::singleShot(0, [&choose_paste] { choose_paste(100); });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &event);
}

void drop_text(QLineEdit* field, const QString& text) {
    QMimeData dragged;
    dragged.setText(text);
    const QPoint end(field->width() - 2, 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

}  // namespace

struct Typing {
    const char* field;
    QString start;
    QString keys;  // typed one by one
    QString expected;
};

class KeyFilter : public WindowTest {
  protected:
    void SetUp() override {
        list("scanner_number_combobox_")->setCurrentIndex(4);  // every field enabled
        form.session().overall_scanner_Condition_Enabled();
    }
    void enter_by_keyboard(const char* name, Qt::FocusReason reason) {
        QFocusEvent focus(QEvent::FocusIn, reason);
        QApplication::sendEvent(edit(name), &focus);
    }
};

TEST_F(KeyFilter, FieldsTakeOnlyTheirCharactersUpToTheirLength) {
    const QString digits25 = "1234567890123456789012345";
    const Typing cases[] = {
        {"distance_edit_", "", "1.2.3", "1.23"},
        {"frequency_edit_", "", "-1,5 e+x", "15"},
        {"speed_edit_", "0.5", ".", "0.5"},
        {"module_edit_", "", digits25, digits25.left(20)},
        {"barcode_height_edit_", "", digits25, digits25.left(20)},
        {"barcode_length_edit_", "", digits25, digits25},
        {"first_scanner_orientation_edit_", "", "1804", "180"},
        {"second_scanner_orientation_edit_", "", "1.5", "15"},
        {"fifth_scanner_orientation_edit_", "", "-9a", "9"},
    };
    for (const Typing& c : cases) {
        QLineEdit* field = edit(c.field);
        field->setText(c.start);
        field->setCursorPosition(field->text().size());
        for (const QChar key : c.keys) {
            QTest::keyClick(field, key.toLatin1());
        }
        EXPECT_EQ(field->text(), c.expected) << c.field << " typing " << c.keys.toStdString();
    }
}

TEST_F(KeyFilter, BackspaceAndPasteShortcutsDoNothingWhileDeleteAndMenuPasteWork) {
    for (const char* name : {"distance_edit_", "third_scanner_orientation_edit_"}) {
        QLineEdit* field = edit(name);
        field->setText("12");
        field->setCursorPosition(2);
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "12") << name;

        QGuiApplication::clipboard()->setText("7");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), "12") << name;
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(field->text(), "12") << name;

        field->setCursorPosition(0);
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), "2") << name;
        paste_through_context_menu(field);
        EXPECT_EQ(field->text(), "72") << name;
    }
}

TEST_F(KeyFilter, PastedAndDroppedTextsGoThroughTheTypingFilter) {
    struct Bringing {
        const char* field;
        QString start;
        QString brought;
        QString expected;
    };
    const Bringing cases[] = {
        {"distance_edit_", "", "0.45Calculation", "0.45"},
        {"distance_edit_", "1.5", ".25", "1.525"},
        {"frequency_edit_", "", "-1,000 Hz\r\n", "1000"},
        {"module_edit_", "", "1234567890.1234567890123", "1234567890.123456789"},
        {"first_scanner_orientation_edit_", "", "-12.5\u00B0", "125"},
    };
    const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> ways[] = {
        {"Shift+Insert",
         [](QLineEdit* field, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu",
         [](QLineEdit* field, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             paste_through_context_menu(field);
         }},
        {"middle-click",
         [](QLineEdit* field, const QString& text) {
             QClipboard* clipboard = QGuiApplication::clipboard();
             if (!clipboard->supportsSelection()) {
                 // No selection clipboard on this platform: the text arrives as pasted.
                 clipboard->setText(text);
                 paste_through_context_menu(field);
                 return;
             }
             clipboard->setText(text, QClipboard::Selection);
             QTest::mouseClick(field, Qt::MiddleButton, {}, {field->width() - 2, 2});
         }},
        {"drop", drop_text},
    };
    for (const auto& [way, bring] : ways) {
        for (const Bringing& c : cases) {
            QLineEdit* field = edit(c.field);
            field->setText(c.start);
            field->setCursorPosition(field->text().size());
            bring(field, c.brought);
            EXPECT_EQ(field->text().toStdString(), c.expected.toStdString())
                << c.field << " by " << way;
        }
    }
}

TEST_F(KeyFilter, ProgramTextsAreNotCutButTakeNoMoreTypingThanTheLimit) {
    QLineEdit* field = edit("first_scanner_orientation_edit_");
    field->setText("12345");
    EXPECT_EQ(field->text(), "12345");
    field->setCursorPosition(5);
    QTest::keyClick(field, '6');
    EXPECT_EQ(field->text(), "12345");
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "2345");  // shortening is always possible
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), "345");
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), "745");
}

TEST_F(KeyFilter, OnlyTheBarcodeLengthSelectsItsTextOnKeyboardEntry) {
    enter_by_keyboard("barcode_length_edit_", Qt::TabFocusReason);
    EXPECT_EQ(edit("barcode_length_edit_")->selectedText(), "100");
    enter_by_keyboard("barcode_height_edit_", Qt::TabFocusReason);
    EXPECT_FALSE(edit("barcode_height_edit_")->hasSelectedText());
    enter_by_keyboard("first_scanner_orientation_edit_", Qt::BacktabFocusReason);
    EXPECT_FALSE(edit("first_scanner_orientation_edit_")->hasSelectedText());
    edit("barcode_height_edit_")->selectAll();
    enter_by_keyboard("barcode_length_edit_", Qt::MouseFocusReason);
    edit("barcode_length_edit_")->deselect();
    enter_by_keyboard("barcode_length_edit_", Qt::MouseFocusReason);
    EXPECT_FALSE(edit("barcode_length_edit_")->hasSelectedText());
}
