/*
 * Checks the settings file format from both sides: the text written from a SettingsToSave, and the
 * LoadedSettings, or the refusal, that a text or a file on disk gives. Many cases start from one
 * valid text, defaults_file, and change a piece of it, so that a verdict can be put down to that
 * change. The later tests use the disk: they read paths that cannot be opened or read to the end,
 * and save through a link, over a file without write permission and with a writer that is stopped
 * part-way.
 */
#include "calc_model/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>

#include "calc/number_readers.h"
#include "platform/input_file.h"
#include "tests/support/failing_calls.h"
#include "tests/support/stopped_writes.h"
#include "tests/support/temp_folder.h"

namespace {

// The exact bytes of a file that holds default_settings(): a label, a tab before each value, and
// CR LF at each line's end. The cases below search this text and count its characters and lines,
// so a change here shifts what they cut, replace and expect in the details.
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

// The values behind defaults_file in the form the writer takes. Two of them are not the numbers
// that the file shows: read_reliability 2 is written as 4, and scanner_number 1 as 2. The edit
// fields are texts and go out as they stand, so "1.0" does not become "1".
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

// The defaults' file, or another, with one piece of text replaced.
std::string with(const std::string& from, const std::string& to, std::string text = defaults_file) {
    // Finds the first match only, so `from` has to carry enough of its surroundings to be unique:
    // "\t2\t45\t" finds the number of scanners, where "2" alone would hit the scanner type. If
    // `from` is absent, the expectation names it and replace throws out_of_range, so a case cannot
    // run unnoticed on an unchanged text.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Keeps everything up to the end of the line that starts with `line_start`: the search for CR LF
// begins at the label, and the 2 takes in both of its characters. The result ends after a whole
// line, as an older file does.
std::string cut_after(const std::string& line_start) {
    const std::size_t at = defaults_file.find(line_start);
    return defaults_file.substr(0, defaults_file.find("\r\n", at) + 2);
}

// A field's value that is no number, as read back.
const FieldValue<double> empty_real = FieldValue<double>::no_number("");
const FieldValue<double> lone_point = FieldValue<double>::no_number(".");
const FieldValue<int> empty_integer = FieldValue<int>::no_number("");

const std::string not_valid = "Error: File has not a valid structure!";
const std::string older = "Error: File was generated with older pyl calculation tool version!";

}  // namespace

// gtest finds PrintTo by argument-dependent lookup, so it has to stand beside FieldValue and not
// in the unnamed namespace above. The quotes make an empty text visible in a failure message and
// tell a text from a number.
template <typename Number>
void PrintTo(const FieldValue<Number>& value, std::ostream* out) {
    if (value.is_number()) {
        *out << value.number();
    } else {
        *out << '"' << value.text() << '"';
    }
}

TEST(SettingsFileText, DefaultsGiveTheTwelveLabelledTabSeparatedCrLfLines) {
    // Compared as one string, so that a changed label, order, tab or line end shows as well as a
    // wrong value.
    EXPECT_EQ(settings_file_text(default_settings()), defaults_file);
}

TEST(SettingsFileReading, DefaultsFileReadsBackEveryValue) {
    const SettingsReading r = read_settings_text(defaults_file);
    ASSERT_TRUE(r.valid);
    const LoadedSettings& s = r.settings;
    EXPECT_EQ(s.scanner_type, 2);
    EXPECT_EQ(s.frequency, 1000.0);
    EXPECT_EQ(s.distance, 0.45);
    EXPECT_EQ(s.speed, 1.0);
    EXPECT_EQ(s.code_type, 0);
    EXPECT_EQ(s.module_width, 0.5);
    EXPECT_EQ(s.print_ratio, 0);
    EXPECT_EQ(s.barcode_height, 20.0);
    EXPECT_EQ(s.barcode_length, 100.0);
    // The reading gives the file's own numbers, 4 here and 2 for the scanners, not the 2 and 1
    // that SettingsToSave holds for the same lines.
    EXPECT_EQ(s.read_reliability, 4);
    EXPECT_EQ(s.scanner_count, 2);
    EXPECT_EQ(s.orientations, (std::array<FieldValue<int>, 5>{45, 135, 90, 90, 90}));
    EXPECT_TRUE(s.low_bar_height);
    EXPECT_EQ(s.mirror_positions, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(s.scanner_line, 1);
}

struct AcceptedCase {
    const char* name;
    std::string text;
};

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
    // Being accepted is not enough for these two: the minus sign has to reach the value, and 045
    // has to be read as decimal 45, not as octal 37.
    EXPECT_EQ(read_settings_text(with("\t2\t45\t", "\t2\t-5\t")).settings.orientations[0], -5);
    EXPECT_EQ(read_settings_text(with("\t2\t45\t", "\t2\t045\t")).settings.orientations[0], 45);
}

// A file may end after the scanners info, the low bar height or the mirror speeds, and what it
// lacks becomes false, 0 or five zeros. Once the scanner line is there, the version has to follow;
// the case "ends after the scanner line" below is refused for its absence.
TEST(SettingsFileReading, OlderFilesTakeTheFirstValuesOfWhatTheyLack) {
    const SettingsReading oldest = read_settings_text(cut_after("scanners info:"));
    ASSERT_TRUE(oldest.valid);
    // The defaults' file has 1 for both of these, so false and 0 show that the values come from
    // the missing lines.
    EXPECT_FALSE(oldest.settings.low_bar_height);
    EXPECT_EQ(oldest.settings.scanner_line, 0);

    const std::string speeds =
        with("scanners speed:\t0\t0\t0\t0\t0", "scanners speed:\t1\t2\t3\t4\t15");
    // Cutting before "scanner line:" drops the version line as well. The five speeds differ from
    // one another, so that a swapped position would show.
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
    const std::string& message;
};

struct RefusedWithDetailCase {
    const char* name;
    std::string text;
    const std::string& message;
    const char* detail;
};

// The designed message, and below it where the reading stopped and what it expected there.
TEST(SettingsFileReading, RefusesTheseFilesWithTheirMessageAndDetail) {
    // Message and detail do not always speak of the same thing. With code type 6 in a file that
    // ends early, the detail names the 6, but the message is the one for a file that ends too
    // soon; the same kind of range error in a complete file gives the other message. A scanner
    // type that does not suit the scanner line is reported at the scanner line, because its
    // tighter limit is known only there.
    const RefusedWithDetailCase cases[] = {
        {"empty file", "", not_valid,
         R"(line 1: the file ends where "scanner type:" was expected)"},
        {"capital letter in a label", with("scanner type:", "Scanner type:"), older,
         R"(line 1: "scanner type:" was expected)"},
        {"a line left out", with("transport speed:\t1.0\r\n", ""), older,
         R"(line 4: "transport speed:" was expected)"},
        {"type position 4", with("scanner type:\t2", "scanner type:\t4"), older,
         R"(line 1 ("scanner type:"): a whole number from 0 to 3 was expected, not 4)"},
        {"a distance that is no number", with("distance:\t0.45", "distance:\tnear"), older,
         R"(line 3 ("reading distance:"): a number was expected)"},
        {"the same after a blank line, LF only",
         [] {
             std::string t = with("distance:\t0.45", "distance:\tnear", with("\r\n", "\n\n"));
             std::erase(t, '\r');
             return t;
         }(),
         older, R"(line 4 ("reading distance:"): a number was expected)"},
        {"a distance too large for a double", with("distance:\t0.45", "distance:\t1e400"), older,
         R"(line 3 ("reading distance:"): a number was expected, not one this large)"},
        {"code type 6 in a file that ends early",
         with("code info:\t0", "code info:\t6").substr(0, defaults_file.find("barcode")), not_valid,
         R"(line 5 ("code info:"): a whole number from 0 to 5 was expected, not 6)"},
        {"read reliability 21", with("read reliability:\t4", "read reliability:\t21"), older,
         R"(line 7 ("read reliability:"): a whole number from 2 to 20 was expected, not 21)"},
        {"read reliability 1", with("read reliability:\t4", "read reliability:\t1"), older,
         R"(line 7 ("read reliability:"): a whole number from 2 to 20 was expected, not 1)"},
        {"five scanners exceeded", with("scanners info:\t2", "scanners info:\t6"), older,
         R"(line 8 ("scanners info:"): a whole number from 1 to 5 was expected, not 6)"},
        {"ends inside the scanners line", defaults_file.substr(0, defaults_file.find("\t90")),
         not_valid,
         R"(line 8 ("scanners info:"): the file ends where a whole number was expected)"},
        {"ends inside the mirror speeds",
         cut_after("low bar height opt:") + "scanners speed:\t0\t0", not_valid,
         R"(line 10 ("scanners speed:"): the file ends where a whole number from 0 to 15 was expected)"},
        {"mirror position 16", with("scanners speed:\t0", "scanners speed:\t16"), older,
         R"(line 10 ("scanners speed:"): a whole number from 0 to 15 was expected, not 16)"},
        {"scanner line 3", with("scanner line:\t1", "scanner line:\t3"), older,
         R"(line 11 ("scanner line:"): a whole number from 0 to 2 was expected, not 3)"},
        {"VRX 520 with type 2", with("scanner line:\t1", "scanner line:\t2"), older,
         R"(line 11 ("scanner line:"): with scanner line 2 a scanner type from 0 to 1 was expected, not 2)"},
        {"ends after the scanner line", cut_after("scanner line:"), older,
         R"(line 12: the file ends where "version:" was expected)"},
        {"version 2", with("version:\t3", "version:\t2"), older,
         "line 12: version 2 is older than this program's 3"},
        {"version 4", with("version:\t3", "version:\t4"), older,
         "line 12: version 4 is newer than this program's 3"},
    };
    for (const RefusedWithDetailCase& c : cases) {
        const SettingsReading r = read_settings_text(c.text);
        EXPECT_FALSE(r.valid) << c.name;
        EXPECT_EQ(settings_refusal_message(r), c.message) << c.name;
        EXPECT_EQ(r.detail, c.detail) << c.name;
    }
    // A valid reading leaves the detail empty.
    EXPECT_EQ(read_settings_text(defaults_file).detail, "");
}

// Every value read, so that a reading compares as a whole.
auto values(const LoadedSettings& s) {
    // A member added to LoadedSettings has to be added here too, or the comparisons below will not
    // notice a difference in it.
    return std::tuple(s.scanner_type, s.frequency, s.distance, s.speed, s.code_type, s.module_width,
                      s.print_ratio, s.barcode_height, s.barcode_length, s.read_reliability,
                      s.scanner_count, s.orientations, s.low_bar_height, s.mirror_positions,
                      s.scanner_line);
}

// One change told twice: the first function makes it in the settings to be saved, the second in
// the reading expected back. Both are plain function pointers, which a lambda converts to only
// without captures; that is why the expected values are constants of the namespace.
struct NoNumberFieldCase {
    const char* name;
    void (*change_the_field)(SettingsToSave&);
    void (*expect_its_text)(LoadedSettings&);
};

// An empty field leaves nothing between its separators: an empty module width is written as "code
// info:\t0\t\t0". Skipping white space would take the second 0 for the width and leave the third
// value missing, so here the place between the tabs has to count as a field of its own.
TEST(SettingsFileReading, AFileSavedWithAFieldHoldingNoNumberLoadsWithExactlyThatFieldsText) {
    const NoNumberFieldCase cases[] = {
        {"empty frequency, a line's only value", [](SettingsToSave& s) { s.frequency.clear(); },
         [](LoadedSettings& s) { s.frequency = empty_real; }},
        {"empty module width, between two integers",
         [](SettingsToSave& s) { s.module_width.clear(); },
         [](LoadedSettings& s) { s.module_width = empty_real; }},
        {"empty barcode height, first of two texts",
         [](SettingsToSave& s) { s.barcode_height.clear(); },
         [](LoadedSettings& s) { s.barcode_height = empty_real; }},
        {"empty barcode length, last on its line",
         [](SettingsToSave& s) { s.barcode_length.clear(); },
         [](LoadedSettings& s) { s.barcode_length = empty_real; }},
        {"empty third orientation, in the middle",
         [](SettingsToSave& s) { s.orientations[2].clear(); },
         [](LoadedSettings& s) { s.orientations[2] = empty_integer; }},
        {"empty fifth orientation, last on its line",
         [](SettingsToSave& s) { s.orientations[4].clear(); },
         [](LoadedSettings& s) { s.orientations[4] = empty_integer; }},
        {"every field empty",
         [](SettingsToSave& s) {
             s.frequency = s.distance = s.speed = s.module_width = s.barcode_height =
                 s.barcode_length = "";
             s.orientations = {};
         },
         [](LoadedSettings& s) {
             s.frequency = s.distance = s.speed = s.module_width = s.barcode_height =
                 s.barcode_length = empty_real;
             s.orientations.fill(empty_integer);
         }},
        {"frequency '.', a line's only value", [](SettingsToSave& s) { s.frequency = "."; },
         [](LoadedSettings& s) { s.frequency = lone_point; }},
        {"module width '.', between two integers", [](SettingsToSave& s) { s.module_width = "."; },
         [](LoadedSettings& s) { s.module_width = lone_point; }},
        {"barcode length '.' after an empty height",
         [](SettingsToSave& s) {
             s.barcode_height.clear();
             s.barcode_length = ".";
         },
         [](LoadedSettings& s) {
             s.barcode_height = empty_real;
             s.barcode_length = lone_point;
         }},
    };
    // Each expectation is the complete defaults with just the case's own change, so a neighbour
    // that slips into the empty field's place fails the comparison too.
    const LoadedSettings defaults = read_settings_text(defaults_file).settings;
    for (const NoNumberFieldCase& c : cases) {
        SettingsToSave saved = default_settings();
        c.change_the_field(saved);
        LoadedSettings expected = defaults;
        c.expect_its_text(expected);
        const SettingsReading r = read_settings_text(settings_file_text(saved));
        EXPECT_TRUE(r.valid) << c.name;
        EXPECT_EQ(values(r.settings), values(expected)) << c.name;
    }
    // An oldest file whose last orientation is empty ends right after that value's tab.
    const std::string oldest = cut_after("scanners info:");
    // The 4 characters cut off are the last "90" and its CR LF, which leaves the tab as the end of
    // the text.
    const SettingsReading r = read_settings_text(oldest.substr(0, oldest.size() - 4));
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.settings.orientations,
              (std::array<FieldValue<int>, 5>{45, 135, 90, 90, empty_integer}));
    EXPECT_EQ(r.settings.scanner_line, 0);
}

TEST(SettingsFileReading, FilesReadItemByItemKeepTheirValuesAndVerdicts) {
    // Accepted as ever: a doubled tab is skipped as any white space, not read as an empty field.
    const std::string spaced[] = {
        with("scan frequency:\t1000", "scan frequency:\t\t1000"),
        with("code info:\t0\t0.5\t0", "code info:\t0\t\t0.5 \t0"),
        with("barcode label:\t20\t100", "barcode label:\t\t20\t\t100\t"),
        with("\t90\t90\t90\r\n", "\t90\t90\t\t90\t\r\n"),
    };
    const LoadedSettings defaults = read_settings_text(defaults_file).settings;
    // The whole reading is compared, because a doubled tab taken for an empty field would shift
    // the values behind it while the file might still be accepted.
    for (const std::string& text : spaced) {
        const SettingsReading r = read_settings_text(text);
        EXPECT_TRUE(r.valid) << text;
        EXPECT_EQ(values(r.settings), values(defaults)) << text;
    }
    // Refused as ever: an empty value that is no field's, an empty field in a file that is
    // wrong besides, or a "." that no field holds alone as it is written.
    const std::string empty_frequency = with("scan frequency:\t1000", "scan frequency:\t");
    // Extra white space is forgiven in a file without empty fields, and empty fields in a file
    // that is otherwise written just as a save writes it. A file that needs both, such as an empty
    // frequency followed by a blank before 0.45, is refused. The empty values of the first four
    // cases are no edit field's text, so no save leaves them empty.
    const RefusedCase refused[] = {
        {"empty scanner type", with("scanner type:\t2", "scanner type:\t"), older},
        {"empty read reliability", with("read reliability:\t4", "read reliability:\t"), older},
        {"empty number of scanners", with("scanners info:\t2", "scanners info:\t"), older},
        {"empty last mirror speed", with("\t0\r\nscanner line", "\t\r\nscanner line"), older},
        {"empty field and read reliability 21",
         with("read reliability:\t4", "read reliability:\t21", empty_frequency), older},
        // Read as saved, this one would end early; read item by item it does not.
        {"empty field in a file that ends inside the scanners line",
         empty_frequency.substr(0, empty_frequency.find("\t90")), older},
        {"empty field and a blank before a value",
         with("scan frequency:\t1000\r\nreading distance:\t0.45",
              "scan frequency:\t\r\nreading distance:\t 0.45"),
         older},
        // The key filter of the orientations takes digits only.
        {"an orientation '.'", with("\t2\t45\t", "\t2\t.\t"), older},
        {"a frequency '-.'", with("scan frequency:\t1000", "scan frequency:\t-."), older},
        {"a distance '.' and a blank", with("distance:\t0.45", "distance:\t. "), older},
    };
    for (const RefusedCase& c : refused) {
        const SettingsReading r = read_settings_text(c.text);
        EXPECT_FALSE(r.valid) << c.name;
        EXPECT_EQ(settings_refusal_message(r), c.message) << c.name;
    }
}

// 2^-1075 written out: exactly halfway between 0 and the smallest subnormal double, so that a
// digit far behind its 752 significant ones decides the rounding.
std::string smallest_halfway() {
    // 2^-1075 equals 5^1075 / 10^1075, so its decimals are the digits of 5^1075 filled up with
    // zeros to 1075 places. No integer type holds that number, hence the multiplication digit by
    // digit in a string.
    std::string digits = "1";  // 5^1075, least significant digit first
    for (int power = 0; power < 1075; ++power) {
        int carry = 0;
        for (char& digit : digits) {
            // At most 9 * 5 + 4 = 49, so the carry stays a single digit from 0 to 4.
            const int product = (digit - '0') * 5 + carry;
            digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        // What is left over after the highest digit becomes a new one: 5 * 5 = 25 leaves '5' in
        // place and appends '2', which reads "52" in this reversed order.
        for (; carry > 0; carry /= 10) {
            digits += static_cast<char>('0' + carry % 10);
        }
    }
    std::reverse(digits.begin(), digits.end());
    // 5^1075 has 752 digits, so 323 zeros go between the point and the first of them.
    return "0." + std::string(1075 - digits.size(), '0') + digits;
}

// Compares the bytes, since == takes 0.0 and -0.0 as equal and would miss a sign lost in reading
// "-1e-400".
bool same_double(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(SettingsFileReading, ReadsEveryNumberAnEditFieldAcceptsToTheFieldsValue) {
    const std::string halfway = smallest_halfway();
    // The halfway number alone is a tie between 0 and the smallest subnormal, and rounds to the
    // even one, 0; with a 1 after another hundred zeros it is above the tie and rounds up. The
    // other long ones have ordinary values that come out only if digits and exponent are taken
    // together: "1" with 5000 zeros and e-4990 is 1e10, and the one with 100000 zeros is 0.45.
    const std::string accepted[] = {
        "0.45", ".5", "5.", "+1e3", "1E5", "1e308", "1e-310", "4e-324", "1e-400", "-1e-400",
        // Longer than the reader keeps: the value still follows every digit.
        halfway, halfway + std::string(100, '0') + "1", "1" + std::string(5000, '0') + "e-4990",
        "0." + std::string(100000, '0') + "45e100000", std::string(3000, '9') + ".5e-2990"};
    for (const std::string& number : accepted) {
        // Shortened for the failure messages, as one of the numbers has over 100000 characters.
        const std::string shown = number.substr(0, 20) + "... (" + std::to_string(number.size());
        double field = 0.0;
        int ok = 0;
        // The edit field's own reader supplies the expected value, so the test holds the two
        // readers to the same result, whatever that is.
        get_physical_edit_content(number, field, ok);
        ASSERT_EQ(ok, 1) << shown;
        const SettingsReading r =
            read_settings_text(with("reading distance:\t0.45", "reading distance:\t" + number));
        ASSERT_TRUE(r.valid) << shown;
        ASSERT_TRUE(r.settings.distance.is_number()) << shown;
        EXPECT_TRUE(same_double(r.settings.distance.number(), field))
            << shown << ": " << r.settings.distance.number() << " != " << field;
    }
    // Both are 1e400, once with an exponent and once written out; the largest double is about
    // 1.8e308.
    for (const std::string& too_large : {std::string("1e400"), "1" + std::string(400, '0')}) {
        EXPECT_FALSE(
            read_settings_text(with("reading distance:\t0.45", "reading distance:\t" + too_large))
                .valid);
    }
    // Integers: leading zeros do not count, more digits than any int holds are refused.
    const std::string many_zeros = "\t2\t" + std::string(10000, '0') + "45\t";
    EXPECT_EQ(read_settings_text(with("\t2\t45\t", many_zeros)).settings.orientations[0], 45);
    EXPECT_FALSE(
        read_settings_text(with("\t2\t45\t", "\t2\t1" + std::string(900, '0') + "\t")).valid);
}

TEST(SettingsFileReading, AFileThatCannotBeOpenedOrReadToItsEndIsNotValid) {
    TempFolder folder;
    const auto defaults = folder.write("defaults.txt", defaults_file);
    const auto fifo = folder.path() / "fifo";
    // Nothing opens this FIFO for writing, and a blocking open for reading would wait for a writer
    // without end. The reader has to refuse it without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Valid items, then more blanks than any settings file holds: the reader would stop at the
    // version, but a file of this size is no settings file.
    const auto oversize = folder.write("oversize.txt", defaults_file);
    // One byte above the bound; the last check of this test cuts the same file back to the bound
    // itself.
    std::filesystem::resize_file(oversize, platform::largest_input_file + 1);
    // Read errors at the start and after the scanners-info line, which ends an oldest file.
    const std::size_t after_scanners = defaults_file.find("low bar");
    // The second number is a byte count that ends right where "low bar" begins. The text before it
    // is a complete oldest file, so a reader that took the error for the end of the file would
    // accept it.
    const std::pair<const char*, std::size_t> failing_reads[] = {
        {"read fails at once", 0}, {"read fails part-way", after_scanners}};
    const std::tuple<const char*, std::filesystem::path, const char*> unopenable[] = {
        {"missing", folder.path() / "missing.txt", "No such file or directory"},
        {"folder", folder.path(), "Is a directory"},
        {"FIFO without a writer", fifo, "Not a plain file"},
        {"endless device", "/dev/zero", "Not a plain file"},
        {"oversize", oversize, "File too large"},
    };
    for (const auto& [what, path, reason] : unopenable) {
        const SettingsReading r = read_settings_file(path.string());
        EXPECT_FALSE(r.valid) << what;
        EXPECT_EQ(settings_refusal_message(r), not_valid) << what;
        EXPECT_EQ(r.unreadable_reason, reason) << what;
        EXPECT_EQ(r.detail, std::string("the file cannot be read: ") + reason) << what;
    }
    for (const auto& [what, readable] : failing_reads) {
        failing_calls::fail_reads_after(defaults, readable);
        const SettingsReading r = read_settings_file(defaults.string());
        // Reset before the expectations and the next read, so that the failure touches this one
        // reading only.
        failing_calls::reset();
        EXPECT_FALSE(r.valid) << what;
        EXPECT_EQ(settings_refusal_message(r), not_valid) << what;
        EXPECT_EQ(r.unreadable_reason, std::strerror(EIO)) << what;
    }
    // The same file reads well without the injected failures, so the refusals above came from them
    // and not from its contents.
    EXPECT_TRUE(read_settings_file(defaults.string()).valid);
    // At the bound it is still a settings file.
    std::filesystem::resize_file(oversize, platform::largest_input_file);
    EXPECT_TRUE(read_settings_file(oversize.string()).valid);
}

// gtest builds a new fixture object for each test. The tests that count directory entries rely on
// the folder holding only what they put there themselves.
class SettingsFileSave : public ::testing::Test {
  protected:
    TempFolder folder_;
};

TEST_F(SettingsFileSave, ReplacesTheFileWholeAndLeavesNothingElseBehind) {
    const auto path = folder_.write("settings.txt", "old contents");
    std::error_code error;
    ASSERT_TRUE(save_settings_file(path.string(), default_settings(), error)) << error.message();
    EXPECT_EQ(read_file(path), defaults_file);
    // One entry means that settings.txt is alone: a helper file left by the save would make it
    // two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
    EXPECT_TRUE(read_settings_file(path.string()).valid);
}

// Renaming a new file onto the link's own path would turn the link into a plain file and leave
// shared.txt with its old contents. The save therefore has to go to the link's target; the two
// entries counted at the end are the link and that target.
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
    // Renaming a new file over this one would need write permission on the folder only, which is
    // still there. The refusal therefore has to come from the permissions of the file itself.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(save_settings_file(path.string(), default_settings(), error));
    EXPECT_EQ(error, std::errc::permission_denied) << error.message();
    EXPECT_EQ(read_file(path), "old contents");
}

TEST_F(SettingsFileSave, ASaveStoppedAnywhereLeavesTheOldFileOrTheNewOneWhole) {
    const auto path = folder_.path() / "settings" / "settings.txt";
    // Two lines differ from the defaults, so the old and the new text cannot be mistaken for one
    // another, and a mixture of them matches neither.
    SettingsToSave changed = default_settings();
    changed.distance = "1.25";
    changed.orientations = {"10", "20", "30", "40", "50"};
    // Captures by reference and makes its own error code, so it can be run again for each stopping
    // point.
    const auto save = [&] {
        std::error_code error;
        return save_settings_file(path.string(), changed, error);
    };
    for (const failing_calls::Stop how : {failing_calls::Stop::fail, failing_calls::Stop::kill}) {
        const StoppedWrites runs =
            stop_writer_at_every_call(path, defaults_file, settings_file_text(changed), how, save);
        // These counts show that stops fell on both sides of the moment when the new file takes
        // the old one's place. Without them the test would also pass if the writer had never been
        // stopped before that moment, or never after it.
        EXPECT_GT(runs.old_file, 10);
        EXPECT_GT(runs.new_file, 0);
    }
}
