/*
 * Drives the window's writers, the chart image export and the drawn-file writer against awkward
 * targets, and checks the reported reason and what stays on disk. For the window's writers a name
 * is queued in the answering dialogs, the button or chart action is triggered, and the recorded
 * errors are read back. The name has to be queued before the trigger, because the dialog takes its
 * answer while the click is being handled.
 */
#include <QAction>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>

#include "calc_ui/drawn_file.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unusual_targets.h"

class WriteError : public WindowTest {
  protected:
    // Finds the action by its visible text among those attached to the graph widget, so the text
    // must match to the last character, the ellipsis included. A miss is recorded without ending
    // the test; the caller goes on to its own checks.
    void trigger_chart_action(const QString& text) {
        for (QAction* action : find<QWidget>("graph_")->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no action " << text.toStdString();
    }

    TempFolder folder;
};

// Every writer of the window names the file and the system's reason, and leaves in place
// what was there.
TEST_F(WriteError, EachWriterNamesTheFileAndTheReason) {
    struct Writer {
        const char* file_name;
        // Only the start of the expected text; the loop adds the path, a colon, the reason and a
        // full stop.
        const char* message;
        std::function<void(const std::string&)> write;
    };
    const Writer writers[] = {
        {"settings.txt", "Cannot write the settings file ",
         [this](const std::string& path) {
             dialogs.answer_next("save settings", path);
             QTest::mouseClick(find<QPushButton>("save_button_"), Qt::LeftButton);
         }},
        {"chart.bmp", "Cannot write the image file ",
         [this](const std::string& path) {
             dialogs.answer_next("save picture", path);
             QTest::mouseClick(find<QPushButton>("save_graph_button_"), Qt::LeftButton);
         }},
        {"chart.svg", "Cannot write the chart file ",
         [this](const std::string& path) {
             dialogs.answer_next("save svg", path);
             trigger_chart_action("Save chart as SVG…");
         }},
        {"report.pdf", "Cannot write the report file ",
         [this](const std::string& path) {
             dialogs.answer_next("save report", path);
             trigger_chart_action("Export report as PDF…");
         }},
    };
    for (const Writer& writer : writers) {
        const auto missing = folder.path() / "missing" / writer.file_name;
        const auto taken = folder.path() / writer.file_name;
        // This directory sits exactly where the file should go, so the second target fails for a
        // different reason than the first, whose parent folder does not exist.
        std::filesystem::create_directory(taken);
        for (const auto& [target, reason] : {std::pair{missing, "No such file or directory"},
                                             std::pair{taken, "Is a directory"}}) {
            // Without this the second target would still see the first one's error, and the
            // comparison with a single message would fail.
            dialogs.errors.clear();
            writer.write(target.string());
            EXPECT_EQ(dialogs.errors, std::vector<std::string>{writer.message + target.string() +
                                                               ": " + reason + "."});
        }
        // A writer may neither create the missing parent folder nor leave a partial file inside
        // the directory it ran into.
        EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
        EXPECT_TRUE(std::filesystem::is_empty(taken)) << writer.file_name;
    }
}

// Where Qt cannot encode the picture no system call failed; the reason says so and nothing
// is written.
TEST_F(WriteError, AnImageQtCannotEncodeGivesTheDrawingAsTheReason) {
    std::error_code error;
    EXPECT_FALSE(form.calculator_export().save_chart_image((folder.path() / "chart.xyz").string(),
                                                           "XYZ", error));
    EXPECT_EQ(error, drawing_failed());
    EXPECT_EQ(error.message(), "The drawing could not be made");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Save Settings, Save Image, SVG and PDF through their buttons and actions, and the drawn-file
// writer the headless --map goes through (--write, --image and --pdf use the window's own).
TEST_F(WriteError, EveryWriterWritesIntoWhatIsNoPlainFileAndKeepsTheOwnerOfWhatItReplaces) {
    const auto through_window = [this](std::string dialog_kind, std::function<void()> act) {
        // The returned function outlives this call's parameters, so it holds copies of the dialog
        // kind and the action. Success is read as no error box having been shown.
        return [this, dialog_kind, act](const std::filesystem::path& path) {
            dialogs.errors.clear();
            dialogs.answer_next(dialog_kind, path.string());
            act();
            return dialogs.errors.empty();
        };
    };
    const WriterUnderTest writers[] = {
        {"Save Settings", "settings.txt", "old settings",
         through_window(
             "save settings",
             [this] { QTest::mouseClick(find<QPushButton>("save_button_"), Qt::LeftButton); })},
        {"Save Image", "chart.bmp", "old image",
         through_window("save picture",
                        [this] {
                            QTest::mouseClick(find<QPushButton>("save_graph_button_"),
                                              Qt::LeftButton);
                        })},
        {"Save chart as SVG", "chart.svg", "old chart",
         through_window("save svg", [this] { trigger_chart_action("Save chart as SVG…"); })},
        {"Export report as PDF", "report.pdf", "old report",
         through_window("save report", [this] { trigger_chart_action("Export report as PDF…"); })},
        {"drawn file", "map.png", "old map",
         [](const std::filesystem::path& path) {
             std::error_code error;
             // QIODevice::write returns the number of bytes taken, so 5, the length of "drawn",
             // means the whole text was accepted; a short count or -1 reports the drawing as
             // failed.
             return write_drawn_file(
                 path.string(), [](QIODevice& file) { return file.write("drawn") == 5; }, error);
         }},
    };
    for (const WriterUnderTest& writer : writers) {
        write_onto_special_targets(writer);
    }
}
