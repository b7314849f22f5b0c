/*
 * Checks which characters the calculator's edit fields accept and how they treat selection,
 * shortcuts, clipboard and dropped text. Most tests are tables: a field gets a starting text from
 * the program, then keys or a brought text, and its content is compared with the expected one. The
 * number fields take digits and one decimal point, with a comma turned into a point, while the
 * orientation fields take up to three digits. Pasting and dropping have to give what typing the
 * same characters would give. KeyFilter enables all five scanners first, so that every orientation
 * field can take input.
 */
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
#include <string>
#include <vector>

#include "tests/calc_ui/window_fixture.h"

namespace {

// Chooses Paste in the field's context menu, as the user does with the mouse.
void paste_through_context_menu(QLineEdit* field) {
    // Looks for the open menu and, if there is none yet, tries again every 10 ms, up to 100 times.
    // If no menu appears it does nothing, and the caller's text comparison fails. The timers refer
    // to this object by reference, so it has to outlive the last of them.
    std::function<void(int)> choose_paste = [&choose_paste](int attempts) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr && attempts > 0) {
            QTimer::singleShot(10, [&choose_paste, attempts] { choose_paste(attempts - 1); });
            return;
        }
        if (menu != nullptr) {
            for (QAction* action : menu->actions()) {
                // The text is translated in QLineEdit's own context, so it matches the standard
                // menu in any language. Only the start is compared, because the menu may add the
                // shortcut after the name.
                if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                    action->trigger();
                }
            }
            // Triggering an action from code does not dismiss the menu as a click would, so it is
            // closed here.
            menu->close();
        }
    };
    // Set before the event is sent, so that the search is already waiting when the menu opens.
    QTimer::singleShot(0, [&choose_paste] { choose_paste(100); });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &event);
}

void drop_text(QLineEdit* field, const QString& text) {
    QMimeData dragged;
    dragged.setText(text);
    // Near the right edge, beyond a short text, so the drop lands after the last character, as
    // pasting with the cursor at the end does.
    const QPoint end(field->width() - 2, 2);
    // A drop is preceded by an enter event, in which the field decides whether it takes the data.
    // The event only points to the data, which therefore lives until both events are handled.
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
        // Entry 4 means five scanners; the session call then applies the enabling rules to that
        // number.
        list("scanner_number_combobox_")->setCurrentIndex(4);  // every field enabled
        form.session().overall_scanner_Condition_Enabled();
    }
    // Sends the focus event straight to the field, so the test needs no active window. The reason
    // decides what is simulated; in spite of the name, it can also be the mouse.
    void enter_by_keyboard(const char* name, Qt::FocusReason reason) {
        QFocusEvent focus(QEvent::FocusIn, reason);
        QApplication::sendEvent(edit(name), &focus);
    }
};

TEST_F(KeyFilter, FieldsTakeOnlyTheirCharactersUpToTheirLength) {
    // Five digits more than the 20 characters that the module and height fields take, while the
    // barcode length takes them all.
    const QString digits25 = "1234567890123456789012345";
    // In "-1,5 e+x" the signs, the space and the letters are dropped and the comma becomes a
    // point, leaving 1.5. In "1.2.3" the second point is refused, leaving 1.23. An orientation has
    // no point at all, so 1.5 becomes 15, and the fourth digit of 1804 is refused.
    const Typing cases[] = {
        {"distance_edit_", "", "1.2.3", "1.23"},
        {"frequency_edit_", "", "-1,5 e+x", "1.5"},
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

// A key as the user presses it: a character typed, or a key with its modifiers.
struct Press {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers{};
    // When this is not 0 the character is sent, and key and modifiers are ignored.
    char typed = 0;
};
Press typed(char c) {
    return {Qt::Key_unknown, {}, c};
}
Press ctrl(Qt::Key key) {
    return {key, Qt::ControlModifier};
}
const Press backspace{Qt::Key_Backspace};
const Press del{Qt::Key_Delete};
const Press end_key{Qt::Key_End};

TEST_F(KeyFilter, EditingKeysAndShortcutsWorkAndTypingReplacesTheSelection) {
    struct Editing {
        const char* field;
        QString start;
        int from;    // the selection, or the cursor when nothing is selected
        int length;  // -1: the cursor at the end of the text
        std::vector<Press> presses;
        QString expected;
        QString pasted = "";  // what the clipboard holds before, if anything
        QString copied = "";  // what it must hold after, if anything
    };
    // A point is refused only if one remains outside the selection. With "2." selected in 12.5, a
    // typed point gives 1.5; with only "2" selected it is refused and the selected digit stays.
    // Pasting 7,5 after 12 gives 127.5 in a number field, but 127 in an orientation field, where
    // the comma is dropped and the 5 is one digit too many.
    const Editing cases[] = {
        {"distance_edit_", "0.8", 0, 3, {typed('.'), typed('5')}, ".5"},
        {"distance_edit_", "0.8", 0, 0, {ctrl(Qt::Key_A), typed('.'), typed('5')}, ".5"},
        {"distance_edit_", "0.45", 0, 0, {end_key, backspace, backspace, typed('6')}, "0.6"},
        {"distance_edit_", "12.5", 1, 2, {typed('.')}, "1.5"},   // the selected point goes
        {"distance_edit_", "12.5", 1, 1, {typed('.')}, "12.5"},  // the point stays
        {"distance_edit_", "1.2", 0, 3, {typed('0'), typed(','), typed('3'), typed('5')}, "0.35"},
        {"speed_edit_", "0.45", 0, -1, {typed(',')}, "0.45"},  // a second point
        {"barcode_length_edit_", "100", 0, -1, {typed(','), typed('5')}, "100.5"},
        {"first_scanner_orientation_edit_", "45", 0, -1, {typed(','), typed('.')}, "45"},
        {"first_scanner_orientation_edit_", "45", 0, -1, {backspace, typed('0')}, "40"},
        {"module_edit_", "0.5", 0, 0, {del, del}, "5"},
        {"frequency_edit_", "1000", 0, -1, {ctrl(Qt::Key_A), backspace}, ""},
        {"frequency_edit_", "1000", 0, -1, {typed('1'), ctrl(Qt::Key_Z)}, "1000"},
        {"distance_edit_", "0.45", 0, -1, {ctrl(Qt::Key_A), ctrl(Qt::Key_C)}, "0.45", "", "0.45"},
        {"distance_edit_", "0.45", 0, -1, {ctrl(Qt::Key_A), ctrl(Qt::Key_X)}, "", "", "0.45"},
        {"distance_edit_", "12", 0, -1, {ctrl(Qt::Key_V)}, "127.5", "7,5"},
        {"third_scanner_orientation_edit_", "12", 0, -1, {ctrl(Qt::Key_V)}, "127", "7,5"},
        {"distance_edit_", "0.8", 0, 3, {ctrl(Qt::Key_V)}, ".25", ".25"},
    };
    for (const Editing& c : cases) {
        QLineEdit* field = edit(c.field);
        field->setText(c.start);
        if (c.length < 0) {
            field->setCursorPosition(field->text().size());
        } else if (c.length == 0) {
            field->setCursorPosition(c.from);
        } else {
            field->setSelection(c.from, c.length);
        }
        // Overwrites what the previous case left. The copy and the cut case both expect 0.45, so
        // without this the cut could pass on the text that the copy had put there.
        QGuiApplication::clipboard()->setText(c.pasted.isEmpty() ? "unused" : c.pasted);
        for (const Press& press : c.presses) {
            if (press.typed != 0) {
                QTest::keyClick(field, press.typed);
            } else {
                QTest::keyClick(field, press.key, press.modifiers);
            }
        }
        const std::string what = std::string(c.field) + " from " + c.start.toStdString();
        EXPECT_EQ(field->text().toStdString(), c.expected.toStdString()) << what;
        if (!c.copied.isEmpty()) {
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied.toStdString())
                << what;
        }
    }
}

TEST_F(KeyFilter, MenuPasteTakesTheTypedCharacters) {
    QLineEdit* field = edit("speed_edit_");
    field->setText("2");
    field->setCursorPosition(1);
    // The comma becomes the point and " m/s" is dropped, so 2 grows to 2.5.
    QGuiApplication::clipboard()->setText(",5 m/s");
    paste_through_context_menu(field);
    EXPECT_EQ(field->text(), "2.5");
}

TEST_F(KeyFilter, PastedAndDroppedTextsGoThroughTheTypingFilter) {
    struct Bringing {
        const char* field;
        QString start;
        QString brought;
        QString expected;
    };
    // The comma in "-1,000 Hz" is a decimal point, not a thousands separator, so the result is
    // 1.000. The module text is cut to 20 characters with the point counted: ten digits, the point
    // and nine more. In the second row the brought point is dropped, as 1.5 already has one.
    const Bringing cases[] = {
        {"distance_edit_", "", "0.45Calculation", "0.45"},
        {"distance_edit_", "1.5", ".25", "1.525"},
        {"frequency_edit_", "", "-1,000 Hz\r\n", "1.000"},
        {"module_edit_", "", "1234567890.1234567890123", "1234567890.123456789"},
        {"first_scanner_orientation_edit_", "", "-12.5\u00B0", "125"},
    };
    // Each way is run with every row above and must give the same result, so a new way of bringing
    // text in needs only an entry here.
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
             // The middle button inserts where it is clicked, so the click goes near the right
             // edge to add the text at the end.
             QTest::mouseClick(field, Qt::MiddleButton, {}, {field->width() - 2, 2});
         }},
        {"drop", drop_text},
    };
    for (const auto& [way, bring] : ways) {
        for (const Bringing& c : cases) {
            QLineEdit* field = edit(c.field);
            field->setText(c.start);
            // The paste ways insert at the cursor, so it has to stand after the starting text.
            field->setCursorPosition(field->text().size());
            bring(field, c.brought);
            EXPECT_EQ(field->text().toStdString(), c.expected.toStdString())
                << c.field << " by " << way;
        }
    }
}

TEST_F(KeyFilter, ProgramTextsAreNotCutButTakeNoMoreTypingThanTheLimit) {
    QLineEdit* field = edit("first_scanner_orientation_edit_");
    // Five characters in a field whose typing limit is three: the limit applies to input, not to
    // texts set by the program.
    field->setText("12345");
    EXPECT_EQ(field->text(), "12345");
    field->setCursorPosition(5);
    QTest::keyClick(field, '6');
    EXPECT_EQ(field->text(), "12345");
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "2345");  // shortening is always possible
    QTest::keyClick(field, Qt::Key_Delete);
    // At 345 the field is exactly full, so the 7 is refused; after one more deletion 45 has room
    // for it and becomes 745.
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), "345");
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), "745");
}

TEST_F(KeyFilter, OnlyTheBarcodeLengthSelectsItsTextOnKeyboardEntry) {
    enter_by_keyboard("barcode_length_edit_", Qt::TabFocusReason);
    // 100 is the field's opening value, selected as a whole so that typing replaces it.
    EXPECT_EQ(edit("barcode_length_edit_")->selectedText(), "100");
    enter_by_keyboard("barcode_height_edit_", Qt::TabFocusReason);
    EXPECT_FALSE(edit("barcode_height_edit_")->hasSelectedText());
    enter_by_keyboard("first_scanner_orientation_edit_", Qt::BacktabFocusReason);
    EXPECT_FALSE(edit("first_scanner_orientation_edit_")->hasSelectedText());
    edit("barcode_height_edit_")->selectAll();
    enter_by_keyboard("barcode_length_edit_", Qt::MouseFocusReason);
    // The Tab entry above left the text selected. It is deselected here, so that a selection found
    // at the end could only come from the mouse entry that follows.
    edit("barcode_length_edit_")->deselect();
    enter_by_keyboard("barcode_length_edit_", Qt::MouseFocusReason);
    EXPECT_FALSE(edit("barcode_length_edit_")->hasSelectedText());
}
