/*
 * Presses the window's save button with a queued file name, then checks the error boxes and the
 * disk. The helper clears the recorded errors before each attempt, so a result never carries over
 * from the one before. The failing targets come first and must leave the status text alone; an
 * ordinary name follows.
 */
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"

class SettingsSave : public WindowTest {
  protected:
    // Save Settings into the file; the error boxes it showed.
    std::vector<std::string> save_to(const std::filesystem::path& file) {
        dialogs.errors.clear();
        dialogs.answer_next("save settings", file.string());
        QTest::mouseClick(find<QPushButton>("save_button_"), Qt::LeftButton);
        return dialogs.errors;
    }

    TempFolder folder;
};

TEST_F(SettingsSave, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    const QString before = status();
    const auto missing = folder.path() / "missing" / "settings.txt";
    EXPECT_EQ(save_to(missing),
              std::vector<std::string>{"Cannot write the settings file " + missing.string() +
                                       ": No such file or directory."});
    const auto taken = folder.path() / "settings.txt";
    // A directory under the wanted name makes the write fail although its parent folder exists.
    std::filesystem::create_directory(taken);
    EXPECT_EQ(save_to(taken), std::vector<std::string>{"Cannot write the settings file " +
                                                       taken.string() + ": Is a directory."});
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_EQ(status(), before);

    EXPECT_EQ(save_to(folder.path() / "saved.txt"), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "saved.txt"));
}
