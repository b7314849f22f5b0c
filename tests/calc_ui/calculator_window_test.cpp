/*
 * Drives the calculator form as a user would, with mouse clicks and keys, and checks the controls
 * and the session's report afterwards. CalculatorForm adds line switching and a way to notice a
 * run: mark_status writes a marker into the status area, an action follows, and recalculated tells
 * whether the marker is gone. The tests prepare a state with setText and setCurrentIndex, and use
 * pick, clicks or key presses where the form's reaction is what matters. The expected values are
 * those of the VRX 210, 410 and 520 lines, whose type and mirror lists differ.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calc_ui/signal_shape.h"
#include "support/build_info.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/text_fit.h"

namespace {

// Picks an entry of a list with the keyboard, as a user does.
void pick(QComboBox* list, int index) {
    list->setFocus();
    // Each key moves one entry, so going from entry 2 to entry 0 also stops at entry 1 and the
    // form reacts there too. A list already at the index gets no key and causes no reaction. The
    // index must exist and the list must be enabled, or the selection never arrives and the loop
    // does not end.
    while (list->currentIndex() < index) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    while (list->currentIndex() > index) {
        QTest::keyClick(list, Qt::Key_Up);
    }
}

// Both arrays are in scanner order, so index k is scanner k + 1 in either of them and the tests
// can use one k for both.
const char* const orientation_edits[] = {
    "first_scanner_orientation_edit_", "second_scanner_orientation_edit_",
    "third_scanner_orientation_edit_", "fourth_scanner_orientation_edit_",
    "fifth_scanner_orientation_edit_"};
const char* const mirror_lists[] = {
    "first_scanner_mirror_combobox_", "second_scanner_mirror_combobox_",
    "third_scanner_mirror_combobox_", "fourth_scanner_mirror_combobox_",
    "fifth_scanner_mirror_combobox_"};

}  // namespace

// Several tests start from the state that the opening test checks, such as F-Type at 1000 with two
// scanners, so a changed default reaches them as well.
class CalculatorForm : public WindowTest {
  protected:
    // Takes 0 for VRX 210, 1 for VRX 410 and 2 for VRX 520; other numbers would read outside the
    // array. It clicks the button instead of setting it checked, so the form gets the same signals
    // as from a user.
    void select_line(int line) {
        const char* names[] = {"vrx_210_radiobutton_", "vrx_410_radiobutton_",
                               "vrx_520_radiobutton_"};
        QTest::mouseClick(find<QRadioButton>(names[line]), Qt::LeftButton);
    }
    QString type() { return list("scanner_type_combobox_")->currentText(); }
    QStringList types() {
        QStringList entries;
        QComboBox* types = list("scanner_type_combobox_");
        for (int i = 0; i < types->count(); ++i) {
            entries << types->itemText(i);
        }
        return entries;
    }
    // Marks the status list so that a test can tell whether a run emptied it since.
    void mark_status() { find<QPlainTextEdit>("status_message_memo_")->setPlainText("marker"); }
    // Means something only after mark_status: without a marker in the text it returns true even if
    // nothing ran.
    bool recalculated() { return !status().contains("marker"); }
};

TEST_F(CalculatorForm, OpensOnVrx410FTypeWithTwoScannersAndACompletedRun) {
    EXPECT_EQ(form.windowTitle(), "PYL Calculation Tool");
    EXPECT_EQ(find<QLabel>("VRX_title_label_")->text(), "VRX 410");
    // isVisibleTo asks whether the label would be seen once the form is shown, so the check also
    // works on a form that is still hidden.
    EXPECT_TRUE(find<QLabel>("vrx_410_image_")->isVisibleTo(&form));
    EXPECT_FALSE(find<QLabel>("vrx_210_image_")->isVisibleTo(&form));
    EXPECT_FALSE(find<QLabel>("vrx_520_image_")->isVisibleTo(&form));
    EXPECT_EQ(types(), (QStringList{"N-Type", "M-Type", "F-Type", "L-Type"}));
    EXPECT_EQ(type(), "F-Type");
    EXPECT_EQ(text("frequency_edit_"), "1000");
    EXPECT_EQ(text("distance_edit_"), "0.45");
    EXPECT_EQ(text("speed_edit_"), "1.0");
    EXPECT_EQ(list("read_reliability_combobox_")->currentText(), "4");
    EXPECT_EQ(list("scanner_number_combobox_")->currentText(), "2");
    EXPECT_EQ(text("first_scanner_orientation_edit_"), "45");
    EXPECT_EQ(text("second_scanner_orientation_edit_"), "135");
    EXPECT_TRUE(edit("second_scanner_orientation_edit_")->isEnabled());
    // With two scanners, indexes 0 and 1 are in use; the other three are disabled but still hold
    // their 90.
    for (int k = 2; k < 5; ++k) {
        EXPECT_FALSE(edit(orientation_edits[k])->isEnabled()) << k;
        EXPECT_FALSE(list(mirror_lists[k])->isEnabled()) << k;
        EXPECT_EQ(text(orientation_edits[k]), "90");
    }
    EXPECT_FALSE(list("print_ratio_combobox_")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("low_bar_height_checkbox_")->isChecked());
    // Entry 15 tells the mirror lists apart: it is 116 for VRX 410 and 203 for VRX 210.
    EXPECT_EQ(list("first_scanner_mirror_combobox_")->itemText(15), "116");

    const CalculatorReport report = form.session().report(false);
    EXPECT_EQ(report.status_messages.front(), "Start calculation!");
    EXPECT_EQ(report.status_messages.back(), "Calculation successfully finished!");
    EXPECT_EQ(report.report.front(), "Corresponding data of scanner 1:");
    EXPECT_EQ(report.indicator, IndicatorColor::green);
    EXPECT_EQ(find<SignalShape>("signal_shape_")->color(), QColor(0, 128, 0));  // green, not lime
    EXPECT_EQ(find<QLabel>("version_label_")->text(), QString("version ") + product_version);
}

// One switch from a line and type to another line, with the type and frequency expected after it.
struct SwitchCase {
    const char* name;
    int from_line;
    // An index into the type list of from_line, so the same number can mean different types: 1 is
    // M-Type on VRX 410 but F-Type on VRX 520.
    int from_type;
    int to_line;
    QString type;
    QString frequency;  // "1234" when it must stay unchanged
};

// The calculator's texts are English only: every caption is whole in its control.
TEST_F(CalculatorForm, EveryTextFitsItsControl) {
    SKIP_WITHOUT_DESIGN_FONT_WIDTHS();
    // The form is shown and its pending events handled first, so that the controls have their
    // final sizes when the texts are measured.
    form.show();
    QCoreApplication::processEvents();
    // Comparing with an empty list, not just asking for emptiness, makes a failure print the texts
    // that were cut off.
    EXPECT_EQ(cut_off_texts(form), std::vector<std::string>{});
}

TEST_F(CalculatorForm, ModelSwitchKeepsTheTypeByNameAndPresetsTheFrequency) {
    // VRX 520 has only M-Type and F-Type, so N-Type becomes M-Type and L-Type becomes F-Type
    // there. The frequency is preset only where F-Type is the result and VRX 520 is on one side:
    // 800 on arriving, 1000 on leaving. In the other rows 1234 survives.
    const SwitchCase cases[] = {
        {"410 L-Type to 520", 1, 3, 2, "F-Type", "800"},
        {"410 F-Type to 520", 1, 2, 2, "F-Type", "800"},
        {"410 N-Type to 520", 1, 0, 2, "M-Type", "1234"},
        {"410 M-Type to 520", 1, 1, 2, "M-Type", "1234"},
        {"210 L-Type to 520", 0, 3, 2, "F-Type", "800"},
        {"520 F-Type to 410", 2, 1, 1, "F-Type", "1000"},
        {"520 M-Type to 410", 2, 0, 1, "M-Type", "1234"},
        {"520 F-Type to 210", 2, 1, 0, "F-Type", "1000"},
        {"410 L-Type to 210", 1, 3, 0, "L-Type", "1234"},
        {"210 N-Type to 410", 0, 0, 1, "N-Type", "1234"},
    };
    for (const SwitchCase& c : cases) {
        // The order matters: the type index is valid only in the list of the starting line, the
        // frequency must be written after that line's own presets, and the marker comes last so
        // that the preparation cannot remove it.
        select_line(c.from_line);
        list("scanner_type_combobox_")->setCurrentIndex(c.from_type);
        edit("frequency_edit_")->setText("1234");
        mark_status();
        select_line(c.to_line);
        EXPECT_EQ(type(), c.type) << c.name;
        EXPECT_EQ(text("frequency_edit_"), c.frequency) << c.name;
        EXPECT_EQ(types().size(), c.to_line == 2 ? 2 : 4) << c.name;
        EXPECT_TRUE(recalculated()) << c.name;
    }
}

// The position is kept, not the angle: entry 15 turns from 116 into 203 and back, and entry 4 from
// 31 into 24 and back.
TEST_F(CalculatorForm, SwitchingBetween210And410RefillsTheMirrorListsKeepingPositions) {
    list("first_scanner_mirror_combobox_")->setCurrentIndex(15);
    list("third_scanner_mirror_combobox_")->setCurrentIndex(4);
    select_line(0);
    EXPECT_EQ(find<QLabel>("VRX_title_label_")->text(), "VRX 210");
    EXPECT_TRUE(find<QLabel>("vrx_210_image_")->isVisibleTo(&form));
    EXPECT_FALSE(find<QLabel>("vrx_410_image_")->isVisibleTo(&form));
    EXPECT_EQ(list("first_scanner_mirror_combobox_")->currentText(), "203");
    EXPECT_EQ(list("third_scanner_mirror_combobox_")->currentText(), "24");
    EXPECT_EQ(type(), "F-Type");
    select_line(1);
    EXPECT_EQ(list("first_scanner_mirror_combobox_")->currentText(), "116");
    EXPECT_EQ(list("third_scanner_mirror_combobox_")->currentText(), "31");
}

TEST_F(CalculatorForm, DefaultSettingsWhileVrx520IsShownKeepVrx520WithFType) {
    select_line(2);
    // Type, frequency and distance are all moved off their defaults, so each later check shows a
    // value that the button restored.
    list("scanner_type_combobox_")->setCurrentIndex(0);
    edit("frequency_edit_")->setText("5");
    edit("distance_edit_")->setText("9");
    QTest::mouseClick(find<QPushButton>("default_settings_button_"), Qt::LeftButton);
    EXPECT_TRUE(find<QRadioButton>("vrx_520_radiobutton_")->isChecked());
    // F-Type is entry 1 here, as the VRX 520 list starts with M-Type; on VRX 410 it is entry 2.
    EXPECT_EQ(list("scanner_type_combobox_")->currentIndex(), 1);
    EXPECT_EQ(type(), "F-Type");
    EXPECT_EQ(text("frequency_edit_"), "800");
    EXPECT_EQ(text("distance_edit_"), "0.45");
}

TEST_F(CalculatorForm, ScannerTypeChangeSetsTheFrequencyOnlyForVrx520) {
    pick(list("scanner_type_combobox_"), 0);
    EXPECT_EQ(text("frequency_edit_"), "1000");
    edit("frequency_edit_")->setText("1234");
    // The way from N-Type to L-Type passes F-Type, and even that stop leaves the frequency alone
    // on VRX 410.
    pick(list("scanner_type_combobox_"), 3);
    EXPECT_EQ(text("frequency_edit_"), "1234");

    select_line(2);
    pick(list("scanner_type_combobox_"), 0);
    EXPECT_EQ(text("frequency_edit_"), "1000");
    pick(list("scanner_type_combobox_"), 1);
    EXPECT_EQ(text("frequency_edit_"), "800");
}

TEST_F(CalculatorForm, EnablingRulesFollowCodeTypeAndScannerNumberKeepingContents) {
    QComboBox* ratio = list("print_ratio_combobox_");
    // Code 39 has to come first, because a disabled ratio list would ignore the keys that pick
    // sends it.
    pick(list("code_type_combobox_"), 3);  // Code 39
    EXPECT_TRUE(ratio->isEnabled());
    pick(ratio, 5);
    pick(list("code_type_combobox_"), 0);  // Code 128
    EXPECT_FALSE(ratio->isEnabled());
    EXPECT_EQ(ratio->currentText(), "2.5:1");

    pick(list("scanner_number_combobox_"), 0);
    for (int k = 1; k < 5; ++k) {
        EXPECT_FALSE(edit(orientation_edits[k])->isEnabled()) << k;
        EXPECT_FALSE(list(mirror_lists[k])->isEnabled()) << k;
    }
    EXPECT_EQ(text("second_scanner_orientation_edit_"), "135");
    // Entry 4 stands for five scanners, so every orientation field and mirror list is in use.
    pick(list("scanner_number_combobox_"), 4);
    for (int k = 1; k < 5; ++k) {
        EXPECT_TRUE(edit(orientation_edits[k])->isEnabled()) << k;
        EXPECT_TRUE(list(mirror_lists[k])->isEnabled()) << k;
    }
}

TEST_F(CalculatorForm, EveryTriggerRecalculatesButTypingAndCodeChangesDoNot) {
    form.show();
    const char* lists[] = {"scanner_type_combobox_",        "code_type_combobox_",
                           "scanner_number_combobox_",      "print_ratio_combobox_",
                           "read_reliability_combobox_",    "first_scanner_mirror_combobox_",
                           "fifth_scanner_mirror_combobox_"};
    for (const char* name : lists) {
        // Restored on every pass, because picking another code type or scanner number disables
        // lists that later passes need. The two session calls apply the enabling rules to the
        // values set here, so the ratio list and the fifth mirror list can take keys.
        list("scanner_number_combobox_")->setCurrentIndex(4);
        list("code_type_combobox_")->setCurrentIndex(3);
        form.session().overall_scanner_Condition_Enabled();
        form.session().print_ratio_type_combobox_Condition_Enabled();
        mark_status();
        // Chooses an entry other than the current one, so that at least one key is sent.
        pick(list(name), list(name)->currentIndex() == 0 ? 1 : 0);
        EXPECT_TRUE(recalculated()) << name;
    }
    const char* edits[] = {"frequency_edit_", "distance_edit_",       "speed_edit_",
                           "module_edit_",    "barcode_height_edit_", "barcode_length_edit_"};
    for (const char* name : edits) {
        mark_status();
        // The typed digit alone must leave the marker in place; only Return starts the run.
        QTest::keyClick(edit(name), Qt::Key_1);
        EXPECT_FALSE(recalculated()) << name;
        QTest::keyClick(edit(name), Qt::Key_Return);
        EXPECT_TRUE(recalculated()) << name;
    }
    // Five scanners again, since a disabled orientation field would not react to Enter.
    list("scanner_number_combobox_")->setCurrentIndex(4);
    form.session().overall_scanner_Condition_Enabled();
    for (const char* name : orientation_edits) {
        mark_status();
        QTest::keyClick(edit(name), Qt::Key_Enter);
        EXPECT_TRUE(recalculated()) << name;
    }

    mark_status();
    QTest::mouseClick(find<QCheckBox>("low_bar_height_checkbox_"), Qt::LeftButton);
    EXPECT_TRUE(recalculated());
    mark_status();
    QTest::mouseClick(find<QPushButton>("calculation_button_"), Qt::LeftButton);
    EXPECT_TRUE(recalculated());
    mark_status();
    // Changes made by the program, unlike the same changes made by keyboard, must not start a run.
    list("read_reliability_combobox_")->setCurrentIndex(7);
    edit("distance_edit_")->setText("0.5");
    EXPECT_FALSE(recalculated());
    mark_status();
    // Return starts a run from the edit fields, but not from a list.
    QTest::keyClick(list("code_type_combobox_"), Qt::Key_Return);
    EXPECT_FALSE(recalculated());
}

TEST_F(CalculatorForm, InputErrorsColourTheFieldsAndStopTheRun) {
    // Consists of characters that the field accepts, so it is the run that has to reject it.
    edit("distance_edit_")->setText("05");
    edit("first_scanner_orientation_edit_")->setText("180");
    QTest::mouseClick(find<QPushButton>("calculation_button_"), Qt::LeftButton);
    const CalculatorReport report = form.session().report(false);
    EXPECT_EQ(report.status_color, MessageColor::red);
    EXPECT_EQ(report.indicator, IndicatorColor::red);
    EXPECT_EQ(find<SignalShape>("signal_shape_")->color(), QColor(255, 0, 0));
    EXPECT_EQ(report.field_colors[static_cast<int>(CalculatorEdit::distance)], FieldColor::red);
    EXPECT_EQ(edit("distance_edit_")->palette().color(QPalette::Base), QColor(255, 0, 0));
    // An accepted field keeps the default background, which is read from the palette because it
    // depends on the platform's style.
    EXPECT_EQ(edit("frequency_edit_")->palette().color(QPalette::Base),
              QPalette().color(QPalette::Base));
    EXPECT_EQ(find<QPlainTextEdit>("status_message_memo_")->palette().color(QPalette::Text),
              QColor(255, 0, 0));
    EXPECT_TRUE(report.report.empty());
}

TEST_F(CalculatorForm, TabInAMessageAreaMovesOnInsteadOfTypingATab) {
    for (const char* name : {"status_message_memo_", "output_message_memo_"}) {
        auto* memo = find<QPlainTextEdit>(name);
        const QString before = memo->toPlainText();
        // QPlainTextEdit normally inserts a tab character for this key, which would change the
        // text.
        QTest::keyClick(memo, Qt::Key_Tab);
        EXPECT_EQ(memo->toPlainText(), before) << name;
    }
}
