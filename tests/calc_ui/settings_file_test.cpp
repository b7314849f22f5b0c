/*
 * Checks the text form of the calculator's settings in both directions, then the reading and
 * saving of real files. One constant, the file text of the default settings, anchors the tests:
 * the writer must produce it exactly, the reader must take it back, and the accepted and refused
 * variants are cut or edited from it. Reading gives a result with a valid flag, from which the
 * refusal message is derived; saving returns a bool and gives the reason for a failure through an
 * error code. The save tests work in a temporary folder, so they can also check what else a save
 * leaves there.
 */
#include "calc_ui/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

// Each line is a label with a colon, then values set apart by tabs, ended by CR LF. The scanners
// info line holds the count first and then five orientations, which are present even when only two
// scanners are counted.
const std::string defaults_file =
    "scanner type:\t2\r\n"
    "scan frequency:\t1000\r\n"
    "reading distance:\t0.45\r\n"
    "transport speed:\t1.0\r\n"
    "code info:\t0\t0.5\t0\r\n"
    "barcode label:\t20\t100\r\n"
    "read reliability:\t4\r\n"
    "scanners info:\t2\t45\t135\t90\t90\t90\r\n"
    "low bar height opt:\t1\r\n"
    "scanners speed:\t0\t0\t0\t0\t0\r\n"
    "scanner line:\t1\r\n"
    "version:\t3\r\n";

// Some members hold other numbers than the file does: read_reliability 2 is written as 4 and
// scanner_number 1 as 2, and the reader hands back the 4 and the 2. The code type, print ratio and
// mirror positions are left at their initial values, which come out as 0.
SettingsToSave default_settings() {
    SettingsToSave s;
    s.scanner_type = 2;
    s.frequency = "1000";
    s.distance = "0.45";
    s.speed = "1.0";
    s.module_width = "0.5";
    s.barcode_height = "20";
    s.barcode_length = "100";
    s.read_reliability = 2;
    s.scanner_number = 1;
    s.orientations = {"45", "135", "90", "90", "90"};
    s.low_bar_height = true;
    s.scanner_line = 1;
    return s;
}

// The defaults' file with one piece of text replaced.
std::string with(const std::string& from, const std::string& to) {
    std::string text = defaults_file;
    // Finds the first match only, so "scanners speed:\t0" changes the first of the five speeds.
    // Short pieces need enough text around them to hit the right place, as "\t2\t45\t" does for
    // the scanner count.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Keeps everything up to and including the line that begins with line_start; the added 2 takes in
// its CR LF. The label must occur in the defaults' text.
std::string cut_after(const std::string& line_start) {
    const std::size_t at = defaults_file.find(line_start);
    return defaults_file.substr(0, defaults_file.find("\r\n", at) + 2);
}

// The first message is expected when the text runs out too early or the file cannot be opened, the
// second when a text that is there does not fit, such as a wrong label, a value out of range or
// another version.
const std::string not_valid = "Error: File has not a valid structure!";
const std::string older = "Error: File was generated with older pyl calculation tool version!";

}  // namespace

TEST(SettingsFileText, DefaultsGiveTheTwelveLabelledTabSeparatedCrLfLines) {
    EXPECT_EQ(settings_file_text(default_settings()), defaults_file);
}

TEST(SettingsFileReading, DefaultsFileReadsBackEveryValue) {
    const SettingsReading r = read_settings_text(defaults_file);
    ASSERT_TRUE(r.valid);
    const LoadedSettings& s = r.settings;
    EXPECT_EQ(s.scanner_type, 2);
    // Exact comparison of doubles is meant: the reader has to give the same nearest value as the
    // compiler does for the literal, also for 0.45.
    EXPECT_EQ(s.frequency, 1000.0);
    EXPECT_EQ(s.distance, 0.45);
    EXPECT_EQ(s.speed, 1.0);
    EXPECT_EQ(s.code_type, 0);
    EXPECT_EQ(s.module_width, 0.5);
    EXPECT_EQ(s.print_ratio, 0);
    EXPECT_EQ(s.barcode_height, 20.0);
    EXPECT_EQ(s.barcode_length, 100.0);
    EXPECT_EQ(s.read_reliability, 4);
    EXPECT_EQ(s.scanner_count, 2);
    EXPECT_EQ(s.orientations, (std::array<int, 5>{45, 135, 90, 90, 90}));
    EXPECT_TRUE(s.low_bar_height);
    EXPECT_EQ(s.mirror_positions, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(s.scanner_line, 1);
}

struct AcceptedCase {
    const char* name;
    std::string text;
};

// Marks the outer limits of what the reader takes. Reliability 2 and 20 are the ends of its range,
// since 1 and 21 are refused below. The VRX 520 case has to change the type too, because type 2 is
// refused with that line; the 15 characters replaced are "scanner type:", a tab and the digit.
TEST(SettingsFileReading, AcceptsTheseVariants) {
    const AcceptedCase cases[] = {
        {"read reliability 20", with("read reliability:\t4", "read reliability:\t20")},
        {"read reliability 2", with("read reliability:\t4", "read reliability:\t2")},
        {"VRX 520 with type 1",
         with("scanner line:\t1", "scanner line:\t2").replace(0, 15, "scanner type:\t1")},
        {"extra blanks", with("code info:\t0\t0.5\t0", "code  info :  0 \t 0.5\t\t0  ")},
        {"labels without blanks", with("low bar height opt:", "lowbarheightopt:")},
        {"LF line ends",
         [] {
             std::string t = defaults_file;
             std::erase(t, '\r');
             return t;
         }()},
        {"no line end at the end", defaults_file.substr(0, defaults_file.size() - 2)},
        {"exponent and signs", with("scan frequency:\t1000", "scan frequency:\t+1e3")},
        {"text after the version", defaults_file + "anything\r\n"},
        {"negative orientation", with("\t2\t45\t", "\t2\t-5\t")},
        {"orientation with a leading zero", with("\t2\t45\t", "\t2\t045\t")},
    };
    for (const AcceptedCase& c : cases) {
        EXPECT_TRUE(read_settings_text(c.text).valid) << c.name;
    }
    // Being accepted is not enough here: the sign must survive, and the leading zero must not turn
    // the number into an octal one, which would make 045 into 37.
    EXPECT_EQ(read_settings_text(with("\t2\t45\t", "\t2\t-5\t")).settings.orientations[0], -5);
    EXPECT_EQ(read_settings_text(with("\t2\t45\t", "\t2\t045\t")).settings.orientations[0], 45);
}

// A file may stop after the scanners info, low bar or scanners speed line. What it lacks becomes
// false or 0, while what it does hold is still used, as the low bar option in the last part shows.
TEST(SettingsFileReading, OlderFilesTakeTheFirstValuesOfWhatTheyLack) {
    const SettingsReading oldest = read_settings_text(cut_after("scanners info:"));
    ASSERT_TRUE(oldest.valid);
    EXPECT_FALSE(oldest.settings.low_bar_height);
    EXPECT_EQ(oldest.settings.scanner_line, 0);

    // Five different speeds show that their order is kept, and 15 is the highest position
    // accepted, as 16 is refused below.
    const std::string speeds =
        with("scanners speed:\t0\t0\t0\t0\t0", "scanners speed:\t1\t2\t3\t4\t15");
    const SettingsReading without_line =
        read_settings_text(speeds.substr(0, speeds.find("scanner line:")));
    ASSERT_TRUE(without_line.valid);
    EXPECT_EQ(without_line.settings.mirror_positions, (std::array<int, 5>{1, 2, 3, 4, 15}));
    EXPECT_EQ(without_line.settings.scanner_line, 0);

    const SettingsReading without_speeds = read_settings_text(cut_after("low bar height opt:"));
    ASSERT_TRUE(without_speeds.valid);
    EXPECT_TRUE(without_speeds.settings.low_bar_height);
    EXPECT_EQ(without_speeds.settings.mirror_positions, (std::array<int, 5>{}));
}

struct RefusedCase {
    const char* name;
    std::string text;
    // Refers to one of the two message constants above, which outlive the table.
    const std::string& message;
};

TEST(SettingsFileReading, RefusesTheseFilesWithTheirMessage) {
    // Where the text ends early, that decides the message: code type 6 in a shortened file gives
    // the structure message. An emptied frequency does not count as an early end, because the
    // reader goes on past the line end and meets the next label where a number should be. A file
    // that has a scanner line must also have a version, so stopping between the two is refused.
    const RefusedCase cases[] = {
        {"empty file", "", not_valid},
        {"read reliability 21", with("read reliability:\t4", "read reliability:\t21"), older},
        {"read reliability 1", with("read reliability:\t4", "read reliability:\t1"), older},
        {"VRX 520 with type 2", with("scanner line:\t1", "scanner line:\t2"), older},
        {"capital letter in a label", with("scanner type:", "Scanner type:"), older},
        {"ends after the scanner line", cut_after("scanner line:"), older},
        {"version 2", with("version:\t3", "version:\t2"), older},
        {"ends inside the scanners line", defaults_file.substr(0, defaults_file.find("\t90")),
         not_valid},
        {"ends inside the mirror speeds",
         cut_after("low bar height opt:") + "scanners speed:\t0\t0", not_valid},
        {"type position 4", with("scanner type:\t2", "scanner type:\t4"), older},
        {"empty field, the next label read as a number",
         with("scan frequency:\t1000", "scan frequency:\t"), older},
        {"mirror position 16", with("scanners speed:\t0", "scanners speed:\t16"), older},
        {"scanner line 3", with("scanner line:\t1", "scanner line:\t3"), older},
        {"five scanners exceeded", with("scanners info:\t2", "scanners info:\t6"), older},
        {"code type 6 in a file that ends early",
         with("code info:\t0", "code info:\t6").substr(0, defaults_file.find("barcode")),
         not_valid},
    };
    for (const RefusedCase& c : cases) {
        const SettingsReading r = read_settings_text(c.text);
        EXPECT_FALSE(r.valid) << c.name;
        EXPECT_EQ(settings_refusal_message(r), c.message) << c.name;
    }
}

TEST(SettingsFileReading, AFileThatCannotBeOpenedIsNotValid) {
    const SettingsReading r = read_settings_file("/nonexistent/folder/settings.txt");
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(settings_refusal_message(r), not_valid);
}

TEST(SettingsFileReading, ReadsOnlyAsFarAsTheItemsNeedSoAnEndlessFileIsRefused) {
    // The device delivers zero bytes without end, so a reader that first took in the whole file
    // would never return. The message is the one for text that does not fit, not the one for a
    // file that ends early.
    const SettingsReading r = read_settings_file("/dev/zero");
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(settings_refusal_message(r), older);
}

class SettingsFileSave : public ::testing::Test {
  protected:
    TempFolder folder_;
};

TEST_F(SettingsFileSave, ReplacesTheFileWholeAndLeavesNothingElseBehind) {
    const auto path = folder_.write("settings.txt", "old contents");
    std::error_code error;
    ASSERT_TRUE(save_settings_file(path.string(), default_settings(), error)) << error.message();
    EXPECT_EQ(read_file(path), defaults_file);
    // One entry in the folder means that no helper file from the save is left beside the settings.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
    EXPECT_TRUE(read_settings_file(path.string()).valid);
}

// Replacing the path itself would turn the link into a plain file and leave the shared file with
// its old contents. The two entries counted at the end are the link and its target.
TEST_F(SettingsFileSave, SavingThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
    const auto target = folder_.write("shared.txt", "old contents");
    const auto link = folder_.path() / "settings.txt";
    std::filesystem::create_symlink(target, link);
    std::error_code error;
    ASSERT_TRUE(save_settings_file(link.string(), default_settings(), error)) << error.message();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(read_file(target), defaults_file);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 2);
}

TEST_F(SettingsFileSave, AFileThatCannotBeWrittenKeepsItsOldContentsAndGivesTheReason) {
    std::error_code error;
    EXPECT_FALSE(save_settings_file((folder_.path() / "missing" / "s.txt").string(),
                                    default_settings(), error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory) << error.message();
    const auto folder = folder_.path() / "a folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(save_settings_file(folder.string(), default_settings(), error));
    EXPECT_EQ(error, std::errc::is_a_directory) << error.message();
    if (::geteuid() == 0) {
        return;  // root writes whatever the permissions say
    }
    const auto path = folder_.write("settings.txt", "old contents");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The folder itself still allows writing, so swapping in a new file by renaming could succeed
    // despite the read-only mark. The save must respect the permission of the file it replaces.
    EXPECT_FALSE(save_settings_file(path.string(), default_settings(), error));
    EXPECT_EQ(error, std::errc::permission_denied) << error.message();
    EXPECT_EQ(read_file(path), "old contents");
}
