#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "calc_ui/qt_calculator_dialogs.h"
#include "tests/support/gui_application.h"
#include "tests/support/temp_folder.h"
#ifdef _WIN32
#include "platform/win32/win32_registry.h"
#include "tests/support/registry_test_roots.h"
#else
#include "platform/file_registry.h"
#endif

namespace {

// What a file dialog showed when it opened: its folder and the file it offered.
struct Opened {
    std::string folder;
    std::string offered;
};

class FileDialogFolders : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test_application(); }

#ifdef _WIN32
    // One run of the program: its own registry over the test's registry keys.
    struct Run {
        explicit Run(const RegistryTestRoots& roots)
            : registry(roots.machine(), roots.user()), dialogs(nullptr, registry) {}
        platform::Win32Registry registry;
        QtCalculatorDialogs dialogs;
    };
    const RegistryTestRoots& registry_roots() const {
        return roots_;
    }
    RegistryTestRoots roots_;
#else
    // One run of the program: its own registry over the user's configuration folder.
    struct Run {
        explicit Run(const std::filesystem::path& user_folder)
            : registry(user_folder / "machine", user_folder / "user"), dialogs(nullptr, registry) {}
        platform::FileRegistry registry;
        QtCalculatorDialogs dialogs;
    };
    const std::filesystem::path& registry_roots() const {
        return home_.path();
    }
#endif

    // Shows the dialog, notes where it opened and chooses `file` in it.
    Opened choose(const std::function<std::string()>& ask, const std::filesystem::path& file) {
        Opened opened;
        when_modal_shown([&opened, file](QWidget& modal) {
            auto& dialog = dynamic_cast<QFileDialog&>(modal);
            opened.folder =
                QDir::toNativeSeparators(dialog.directory().absolutePath()).toStdString();
            const QStringList offered = dialog.selectedFiles();
            opened.offered = offered.isEmpty()
                                 ? ""
                                 : QDir::toNativeSeparators(offered.constFirst()).toStdString();
            // Typed into the name field, as a user does; the field takes a whole path.
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            static_cast<QDialog&>(dialog).accept();  // as the Save or Open button does
        });
        EXPECT_EQ(ask(), file.string());
        return opened;
    }

    std::filesystem::path folder(const char* name) {
        std::filesystem::create_directories(home_.path() / name);
        return home_.path() / name;
    }

    TempFolder home_;
};

struct DialogCase {
    const char* name;
    std::string (*ask)(QtCalculatorDialogs&);
    bool opens_a_file;
};

}  // namespace

TEST_F(FileDialogFolders, EachKindOfFileOpensWhereItWasLastChosenAlsoInALaterRun) {
    const DialogCase cases[] = {
        {"Save Settings", [](QtCalculatorDialogs& d) { return d.save_settings_name(); }, false},
        {"Load Settings", [](QtCalculatorDialogs& d) { return d.open_settings_name(); }, true},
        {"Save Image", [](QtCalculatorDialogs& d) { return d.save_picture_name(); }, false},
        {"SVG export", [](QtCalculatorDialogs& d) { return d.save_svg_name(); }, false},
        {"PDF export", [](QtCalculatorDialogs& d) { return d.save_report_name(""); }, false},
    };
    const std::string working_folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    const std::filesystem::path settings = folder("settings");
    const std::filesystem::path images = folder("images");
    const std::filesystem::path reports = folder("reports");
    {
        Run first(registry_roots());
        // Nothing kept yet: the dialogs open in the working folder.
        EXPECT_EQ(
            choose([&] { return first.dialogs.save_settings_name(); }, settings / "a.txt").folder,
            working_folder);
        choose([&] { return first.dialogs.save_picture_name(); }, images / "a.bmp");
        choose([&] { return first.dialogs.save_report_name(""); }, reports / "a.pdf");
    }
    const std::filesystem::path expected[] = {settings, settings, images, images, reports};
    Run later(registry_roots());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const DialogCase& c = cases[i];
        const std::filesystem::path file =
            home_.write(expected[i] / (std::string(c.name) + ".file"), c.opens_a_file ? "x" : "");
        if (!c.opens_a_file) {
            std::filesystem::remove(file);
        }
        EXPECT_EQ(choose([&] { return c.ask(later.dialogs); }, file).folder, expected[i].string())
            << c.name;
    }

    // A kept folder that is gone is not offered.
    std::filesystem::remove_all(images);
    EXPECT_EQ(choose([&] { return later.dialogs.save_svg_name(); }, settings / "b.svg").folder,
              working_folder);
    EXPECT_EQ(choose([&] { return later.dialogs.save_picture_name(); }, settings / "c.bmp").folder,
              settings.string());
}

TEST_F(FileDialogFolders, TheReportKeepsTheSuggestedNameInTheFolderLastUsed) {
    const std::filesystem::path projects = folder("projects");
    const std::filesystem::path reports = folder("reports");
    Run run(registry_roots());
    // First the report goes beside its settings file, as suggested.
    const std::string suggested = (projects / "line 4.pdf").string();
    const Opened first =
        choose([&] { return run.dialogs.save_report_name(suggested); }, reports / "a.pdf");
    EXPECT_EQ(first.offered, suggested);
    const Opened second =
        choose([&] { return run.dialogs.save_report_name(suggested); }, reports / "b.pdf");
    EXPECT_EQ(second.folder, reports.string());
    EXPECT_EQ(second.offered, (reports / "line 4.pdf").string());
}

// Qt keeps the dialogs' state in a file on Linux, in the registry on Windows.
#ifndef _WIN32
TEST_F(FileDialogFolders, TheDialogsKeepTheirOwnStateOutOfTheUsersConfigurationFolder) {
    Run run(registry_roots());
    choose([&] { return run.dialogs.save_settings_name(); }, folder("settings") / "a.txt");
    const std::filesystem::path kept =
        QSettings(QSettings::UserScope, "QtProject").fileName().toStdString();
    EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    EXPECT_EQ(kept.string().rfind(std::filesystem::temp_directory_path().string(), 0), 0u) << kept;
}
#endif

// A file name that looks like markup is shown as the text it is.
TEST_F(FileDialogFolders, AWriteErrorShowsTheFileNameAsPlainText) {
    Run run(registry_roots());
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    when_modal_shown([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        format = box.textFormat();
        shown = box.text();
        box.accept();
    });
    run.dialogs.show_write_error("Cannot write the image file /tmp/<b>x</b>.png: Is a directory.");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "Cannot write the image file /tmp/<b>x</b>.png: Is a directory.");
}
