/*
 * Drives saving and loading through the calculator window: tests set fields, queue an answer for
 * the file dialog, click the button and compare what the window shows. A load that succeeds
 * replaces the inputs and runs the calculation, so its effect is checked both in the fields and in
 * the status list. A refused load may touch the status list alone. The fixture holds one settings
 * path that the helpers and tests share, and the dialog's answer must be queued before the click
 * that opens it. One test also loads the same file into a session without a window.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "calc/number_readers.h"
#include "calc/number_text.h"
#include "calc_model/calculator_session.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/settings_file.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"

class SettingsLoad : public WindowTest {
  protected:
    // The temporary stream is closed at the end of the statement, so the contents are on file
    // before a load opens it. Binary mode keeps the CR LF line ends as given.
    void write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Takes the whole way a user would: the file is written, the dialog's answer is queued and
    // only then is the button clicked, since the click is what asks for the answer.
    void load(const std::string& text) {
        write(text);
        dialogs.answer_next("open settings", path_);
        click("load_button_");
    }
    // The index is the number the file stores in its scanner line: 0 for VRX 210, 1 for VRX 410
    // and 2 for VRX 520.
    QRadioButton* line(int index) {
        const char* names[] = {"vrx_210_radiobutton_", "vrx_410_radiobutton_",
                               "vrx_520_radiobutton_"};
        return find<QRadioButton>(names[index]);
    }

    // Every input the file holds, as the window shows it.
    QStringList inputs() {
        QStringList all;
        for (auto* e : form.findChildren<QLineEdit*>()) {
            all << e->objectName() + "=" + e->text();
        }
        for (auto* l : form.findChildren<QComboBox*>()) {
            all << l->objectName() + "=" + QString::number(l->currentIndex());
        }
        all << QString::number(find<QCheckBox>("low_bar_height_checkbox_")->isChecked());
        // Two digits are enough for three lines: "10" is VRX 520, "01" is VRX 210 and "00" is VRX
        // 410, as the buttons exclude each other.
        all << QString::number(line(2)->isChecked()) + QString::number(line(0)->isChecked());
        return all;
    }

    TempFolder folder_;
    // Built from folder_, so it has to stay declared after it; members are initialised in the
    // order of their declaration.
    std::string path_ = (folder_.path() / "settings.txt").string();
};

namespace {

// Builds a complete file with fixed values for what the tests do not vary, among them code type 3,
// print ratio 4 and reliability 6. The count and the five orientations come as one tab-separated
// text without a leading tab, while speeds must begin with a tab, because its label is written
// without one.
std::string file_text(int type, const char* frequency, const char* count_and_orientations,
                      const char* speeds, int line, int version = 3) {
    return "scanner type:\t" + std::to_string(type) + "\r\nscan frequency:\t" + frequency +
           "\r\nreading distance:\t0.45\r\ntransport speed:\t1.0\r\ncode info:\t3\t0.5\t4\r\n"
           "barcode label:\t20\t100\r\nread reliability:\t6\r\nscanners info:\t" +
           count_and_orientations + "\r\nlow bar height opt:\t0\r\nscanners speed:" + speeds +
           "\r\nscanner line:\t" + std::to_string(line) + "\r\nversion:\t" +
           std::to_string(version) + "\r\n";
}

}  // namespace

TEST_F(SettingsLoad, SavedDefaultsLoadBackToTheSameWindowWithTheSpeedAs1) {
    dialogs.answer_next("save settings", path_);
    edit("third_scanner_orientation_edit_")->setText("12");
    list("fifth_scanner_mirror_combobox_")->setCurrentIndex(7);
    click("save_button_");
    // Taken after the save and before anything is changed, this is the state the load has to bring
    // back.
    const QStringList saved = inputs();

    // Fields, lists, the checkbox and the line are all moved away from the saved state, so a load
    // that skipped one of these kinds of input would show up in the comparison.
    click("default_settings_button_");
    edit("distance_edit_")->setText("3");
    list("code_type_combobox_")->setCurrentIndex(4);
    QTest::mouseClick(find<QCheckBox>("low_bar_height_checkbox_"), Qt::LeftButton);
    QTest::mouseClick(line(2), Qt::LeftButton);

    dialogs.answer_next("open settings", path_);
    click("load_button_");
    QStringList expected = saved;
    // The load writes the speed as a number in its shortest form, so the typed 1.0 comes back as
    // 1. This is the single difference allowed.
    expected.replaceInStrings("speed_edit_=1.0", "speed_edit_=1");
    EXPECT_EQ(inputs(), expected);
    EXPECT_EQ(form.session().report(true).status_messages.back(),
              "Calculation successfully finished!");
}

// Puts each text into its field, saves, overwrites the field and loads again. What must come back
// depends on the program's own number readers: a text they accept returns as the number written
// out, and an empty text or a lone point returns unchanged and is flagged.
TEST_F(SettingsLoad, EveryFieldTextTheUserCanReachIsSavedAndLoadedBack) {
    // How a text gets into a field: typed (through the key filter), or shown by a load.
    struct Reachable {
        const char* field;
        std::string typed;
        std::string loaded;
    };
    // The value, 1 in the 401st decimal place, is far below the smallest double. The 400 nines
    // used further down are the opposite case, beyond the largest double, which is about 1.8e308.
    const std::string tiny = "0." + std::string(400, '0') + "1";  // typed; reads as 0
    const Reachable cases[] = {
        {"distance_edit_", "", ""},
        {"distance_edit_", "7", ""},
        {"distance_edit_", "0.45", ""},
        {"distance_edit_", ".5", ""},
        {"distance_edit_", "5.", ""},
        {"distance_edit_", ".", ""},
        {"module_edit_", ".", ""},
        {"barcode_length_edit_", ".", ""},
        {"distance_edit_", "05", ""},
        {"distance_edit_", "12345678901234567890", ""},
        {"distance_edit_", "", "0.00001"},
        {"distance_edit_", "", "1e300"},
        {"barcode_length_edit_", tiny, ""},
        {"barcode_length_edit_", std::string(400, '9'), ""},
        {"first_scanner_orientation_edit_", "", ""},
        {"first_scanner_orientation_edit_", "0", ""},
        {"first_scanner_orientation_edit_", "180", ""},
        {"first_scanner_orientation_edit_", "045", ""},
        {"first_scanner_orientation_edit_", "", "-5"},
    };
    // How the load's run flags a field whose text is no number.
    const std::map<std::string_view, QString> flagged = {
        {"distance_edit_", "Error: Reading distance is not a real number!"},
        {"module_edit_", "Error: Module width is not a real number!"},
        {"barcode_length_edit_", "Error: Barcode length is not a real number!"},
        {"first_scanner_orientation_edit_", "Error: 1st scanner orientation is not a number!"},
    };
    for (const Reachable& c : cases) {
        // Orientations are whole numbers with their own reader and their own way of being written
        // out, so this choice is needed again for the file, the reading and the expected text.
        const bool angle = std::string_view(c.field).find("orientation") != std::string_view::npos;
        click("default_settings_button_");
        if (!c.loaded.empty()) {
            // A text marked as loaded is brought in through a file of its own. The other fields
            // get ordinary values, so that only the field under test is unusual.
            SettingsToSave shown;
            shown.scanner_type = 2;
            shown.frequency = "1000";
            shown.distance = angle ? "0.45" : c.loaded;
            shown.speed = "1";
            shown.module_width = "0.5";
            shown.barcode_height = "20";
            shown.barcode_length = "100";
            shown.orientations = {angle ? c.loaded : "45", "135", "90", "90", "90"};
            shown.scanner_line = 1;
            load(settings_file_text(shown));
        } else {
            edit(c.field)->clear();
            // Keys are sent one by one through the field's filter, which setText would bypass.
            QTest::keyClicks(edit(c.field), QString::fromStdString(c.typed));
        }
        // Read back from the field and not taken from the case, because the filter may have let
        // through less than was typed. The expectations below follow from what was really saved.
        const std::string saved = text(c.field).toStdString();
        // Cut to 24 characters, as some texts are about 400 long and would swamp a failure
        // message.
        const std::string what = std::string(c.field) + " holding '" + saved.substr(0, 24) + "'";
        dialogs.answer_next("save settings", path_);
        click("save_button_");
        // Without this the old text would still stand in the field, and a load that did nothing
        // would pass.
        edit(c.field)->setText("3");

        dialogs.answer_next("open settings", path_);
        click("load_button_");
        double value = 0.0;
        int accepted = 0;
        // The same readers decide here whether the saved text counts as a number, so the table
        // needs no expected result for each case.
        angle ? get_angle_edit_content(saved, value, accepted)
              : get_physical_edit_content(saved, value, accepted);
        if (accepted == 1) {
            EXPECT_FALSE(status().startsWith("Error")) << what << ": " << status().toStdString();
            // The field shows the number and not the saved spelling: an orientation saved as 045
            // is expected back as 45.
            const std::string shown = angle ? whole_number_text(value) : general_number_text(value);
            EXPECT_EQ(text(c.field).toStdString(), shown) << what;
        }
        if (saved.empty() || saved == ".") {
            // A text that is no number comes back as it was, and the load's run flags it.
            EXPECT_EQ(text(c.field).toStdString(), saved) << what;
            EXPECT_TRUE(status().contains(flagged.at(c.field)))
                << what << ": " << status().toStdString();
        }
    }
}

TEST_F(SettingsLoad, RestoresEveryValueAndRecalculates) {
    // Three scanners are in use, so the third orientation field is enabled and the fourth is not,
    // although the file holds five orientations. The 050 must show as 50, and the -5 belongs to a
    // scanner in use, so the calculation has to look at it.
    load(file_text(3, "1500", "3\t10\t050\t-5\t1\t2", "\t1\t2\t3\t4\t15", 1));
    EXPECT_EQ(list("scanner_type_combobox_")->currentText(), "L-Type");
    EXPECT_EQ(text("frequency_edit_"), "1500");
    EXPECT_EQ(text("speed_edit_"), "1");
    EXPECT_EQ(list("code_type_combobox_")->currentText(), "Code 39");
    EXPECT_TRUE(list("print_ratio_combobox_")->isEnabled());
    EXPECT_EQ(list("print_ratio_combobox_")->currentText(), "2.4:1");
    EXPECT_EQ(list("read_reliability_combobox_")->currentText(), "6");
    EXPECT_FALSE(find<QCheckBox>("low_bar_height_checkbox_")->isChecked());
    EXPECT_EQ(list("scanner_number_combobox_")->currentText(), "3");
    EXPECT_EQ(text("second_scanner_orientation_edit_"), "50");
    EXPECT_EQ(text("third_scanner_orientation_edit_"), "-5");
    EXPECT_TRUE(edit("third_scanner_orientation_edit_")->isEnabled());
    EXPECT_FALSE(edit("fourth_scanner_orientation_edit_")->isEnabled());
    EXPECT_EQ(list("fifth_scanner_mirror_combobox_")->currentText(), "116");
    // The stored -5 is refused by the calculation, which ran.
    EXPECT_TRUE(status().contains("3rd scanner orientation"));
}

// The presets of the lines and types apply to changes by hand; a loaded file brings back the
// frequency it holds, in the window whatever line it showed and in a fresh headless session.
TEST_F(SettingsLoad, EveryLineAndTypeLoadsBackWithItsSavedFrequency) {
    // The VRX 520 has two types and the others four, which makes ten saved combinations, each
    // loaded over three shown lines.
    const int types_of_line[] = {4, 4, 2};
    for (int saved_line = 0; saved_line < 3; ++saved_line) {
        for (int type = 0; type < types_of_line[saved_line]; ++type) {
            for (int shown_line = 0; shown_line < 3; ++shown_line) {
                const std::string what = "line " + std::to_string(saved_line) + " type " +
                                         std::to_string(type) + " loaded while line " +
                                         std::to_string(shown_line) + " is shown";
                // The order matters: choosing a line or type by hand puts in its preset frequency,
                // so 300 has to be entered last to be what is saved.
                QTest::mouseClick(line(saved_line), Qt::LeftButton);
                list("scanner_type_combobox_")->setCurrentIndex(type);
                edit("frequency_edit_")->setText("300");
                dialogs.answer_next("save settings", path_);
                click("save_button_");

                // Leaves the window on another line with the default values, so that the load has
                // to switch line and type itself without their presets replacing the 300 from the
                // file.
                QTest::mouseClick(line(shown_line), Qt::LeftButton);
                click("default_settings_button_");
                dialogs.answer_next("open settings", path_);
                click("load_button_");
                EXPECT_TRUE(line(saved_line)->isChecked()) << what;
                EXPECT_EQ(list("scanner_type_combobox_")->currentIndex(), type) << what;
                EXPECT_EQ(text("frequency_edit_"), "300") << what;
            }
            // The path still holds the last save for this line and type. A new form and session
            // for each pair make sure that nothing from an earlier load is carried over.
            PlainCalculatorForm plain;
            CalculatorSession headless(plain);
            headless.start();
            headless.load_settings_file(path_);
            EXPECT_EQ(headless.report(true).edit_texts[static_cast<int>(CalculatorEdit::frequency)],
                      "300")
                << "headless, line " << saved_line << " type " << type;
        }
    }
}

TEST_F(SettingsLoad, OldestFileSelectsVrx210WithoutLowBarOptionAndMirrors) {
    // Moved off 0 first, so that the 0 expected below must come from the load: the file ends
    // before the mirror line, and its absence has to reset the list.
    list("first_scanner_mirror_combobox_")->setCurrentIndex(3);
    load(
        "scanner type:\t1\r\nscan frequency:\t1000\r\nreading distance:\t0.45\r\n"
        "transport speed:\t1\r\ncode info:\t0\t0.5\t0\r\nbarcode label:\t20\t100\r\n"
        "read reliability:\t4\r\nscanners info:\t2\t45\t135\t90\t90\t90\r\n");
    EXPECT_TRUE(line(0)->isChecked());
    EXPECT_EQ(list("first_scanner_mirror_combobox_")->currentIndex(), 0);
    EXPECT_EQ(list("first_scanner_mirror_combobox_")->itemText(15), "203");
    EXPECT_FALSE(find<QCheckBox>("low_bar_height_checkbox_")->isChecked());
    EXPECT_EQ(list("scanner_type_combobox_")->currentText(), "M-Type");
}

struct Refusal {
    const char* name;
    std::string text;
    const char* message;
};

TEST_F(SettingsLoad, ARefusedFileChangesOnlyTheStatusList) {
    const char* not_valid = "Error: File has not a valid structure!";
    const char* older = "Error: File was generated with older pyl calculation tool version!";
    const std::string good = file_text(1, "1500", "2\t45\t135\t90\t90\t90", "\t0\t0\t0\t0\t0", 1);
    const Refusal cases[] = {
        {"empty file", "", not_valid},
        {"ends inside code info", good.substr(0, good.find("barcode")), not_valid},
        {"version 2", file_text(1, "1500", "2\t45\t135\t90\t90\t90", "\t0\t0\t0\t0\t0", 1, 2),
         older},
        {"ends after the scanner line", good.substr(0, good.find("version")), older},
        {"VRX 520 with type 2",
         file_text(2, "1500", "2\t45\t135\t90\t90\t90", "\t0\t0\t0\t0\t0", 2), older},
    };
    for (const Refusal& c : cases) {
        // With a distance of its own and a calculation run on it, the window holds results that a
        // reset to the defaults or a stray recalculation would be likely to disturb.
        edit("distance_edit_")->setText("0.46");
        form.session().do_calculation();
        const CalculatorReport before = form.session().report(true);
        const QStringList inputs_before = inputs();
        load(c.text);
        const CalculatorReport after = form.session().report(false);
        // Below the message, the reader's account of where it stopped.
        const std::string detail = read_settings_text(c.text).detail;
        EXPECT_FALSE(detail.empty()) << c.name;
        // The list must consist of exactly these entries, so messages from the earlier calculation
        // have to be gone. The detail comes from reading the same text directly.
        EXPECT_EQ(after.status_messages, (std::vector<std::string>{c.message, detail, ""}))
            << c.name;
        EXPECT_EQ(after.status_color, MessageColor::red) << c.name;
        EXPECT_EQ(inputs(), inputs_before) << c.name;
        EXPECT_EQ(after.report, before.report) << c.name;
        EXPECT_EQ(after.indicator, before.indicator) << c.name;
    }
    // Both give the structure message, followed by the system's reason. The folder is the harder
    // case, since on Linux it can be opened for reading and fails only when something is read from
    // it.
    const std::pair<const char*, std::string> unopenable[] = {
        {"/nonexistent/settings.txt", "No such file or directory"}, {"/", "Is a directory"}};
    for (const auto& [name, reason] : unopenable) {
        dialogs.answer_next("open settings", name);
        click("load_button_");
        EXPECT_EQ(form.session().report(false).status_messages,
                  (std::vector<std::string>{not_valid, "the file cannot be read: " + reason, ""}))
            << name;
    }
}

// No answer is queued for either dialog, which stands for the user cancelling it. The load must
// then leave the status as it was, and the save must not create a file.
TEST_F(SettingsLoad, CancelledDialogsChangeNothing) {
    const QString before = status();
    click("load_button_");
    click("save_button_");
    EXPECT_EQ(status(), before);
    EXPECT_FALSE(std::filesystem::exists(path_));
}
