/*
 * Runs the calculation tool as a separate program with --optimise and checks what a caller sees of
 * it: exit code, standard output, error output and the files it writes. Inputs are settings files
 * written into a temporary folder, and a proposal is checked further by feeding the written
 * settings back through --report and by reading pixels of the map. The exit codes expected here
 * are 0 for a green proposal, 1 for unusable arguments, 2 for an input that cannot be read as
 * settings, 3 for an output that cannot be written and 4 when there is no green proposal.
 */
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

// A settings file of the window's defaults with the read reliability, frequency and distance
// given.
std::string settings(int read_reliability, const char* frequency = "1000",
                     const char* distance = "0.45") {
    return std::string("scanner type:\t2\r\nscan frequency:\t") + frequency +
           "\r\nreading distance:\t" + distance +
           "\r\ntransport speed:\t1.0\r\n"
           "code info:\t0\t0.5\t0\r\nbarcode label:\t20\t100\r\nread reliability:\t" +
           std::to_string(read_reliability) +
           "\r\nscanners info:\t2\t45\t135\t90\t90\t90\r\nlow bar height opt:\t1\r\n"
           "scanners speed:\t0\t0\t0\t0\t0\r\nscanner line:\t1\r\nversion:\t3\r\n";
}

class OptimiseMode : public testing::Test {
  protected:
    // The arguments are taken by value because the mode switch is inserted in front of them; the
    // caller's list stays as it was.
    ProgramRun optimise(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "--optimise");
        return run_program(PYL_CALCULATION_TOOL, arguments);
    }
    std::string file(const char* name, const std::string& text) {
        return folder_.write(name, text).string();
    }
    std::string path(const char* name) { return (folder_.path() / name).string(); }

    // GoogleTest builds a new fixture for each test, so names such as proposal.txt cannot meet a
    // file left by another test.
    TempFolder folder_;
};

// Text that is not JSON yields an empty object, whose fields read as "" and 0. A failed run
// therefore shows up as a wrong value in the checks, not as a crash.
QJsonObject json_object(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

TEST_F(OptimiseMode, ProposesTwoScannersForTheDefaultsAndWritesAGreenFileAndItsMap) {
    const ProgramRun r = optimise({file("defaults.txt", settings(4)), "--json", "--write",
                                   path("proposal.txt"), "--map", path("map.png")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const QJsonObject proposal = json_object(r.out);
    EXPECT_EQ(proposal["outcome"].toString(), "green");
    EXPECT_EQ(proposal["scanners"].toInt(), 2);
    const int tolerance = proposal["tolerance"].toInt();
    EXPECT_GT(tolerance, 0);
    const int first = proposal["orientations"].toArray()[0].toInt();
    const int second = proposal["orientations"].toArray()[1].toInt();

    // The written file loads as Load Settings does and the indicator turns green.
    const ProgramRun report =
        run_program(PYL_CALCULATION_TOOL, {"--report", path("proposal.txt"), "--json"});
    ASSERT_EQ(report.exit_code, 0) << report.err;
    const QJsonObject state = json_object(report.out);
    EXPECT_EQ(state["indicator"].toString(), "green");
    const QJsonObject inputs = state["inputs"].toObject();
    // The list index counts from zero, so 1 stands for two scanners.
    EXPECT_EQ(inputs["scanner_number_combobox_"].toInt(), 1);
    EXPECT_EQ(inputs["first_scanner_orientation_edit_"].toString(), QString::number(first));
    EXPECT_EQ(inputs["second_scanner_orientation_edit_"].toString(), QString::number(second));

    // One pixel per pair of orientations; the proposal red in a red square at its tolerance.
    const QImage map(QString::fromStdString(path("map.png")));
    ASSERT_EQ(map.size(), QSize(180, 180));
    EXPECT_EQ(map.pixelColor(first, second), QColor(Qt::red));
    // The square's edge lies one pixel beyond the tolerance: with a first orientation of 20 and a
    // tolerance of 5, x = 25 is still inside and x = 26 is red. The check is skipped when that
    // edge would fall outside the 180 pixels.
    if (first + tolerance + 1 < 180) {
        EXPECT_EQ(map.pixelColor(first + tolerance + 1, second), QColor(Qt::red));
    }
    const QColor inside = map.pixelColor(first + tolerance, second);
    EXPECT_GT(inside.green(), inside.red());
    // Both scanners at 90 degrees read no label along the transport direction.
    EXPECT_EQ(map.pixelColor(90, 90), QColor(Qt::white));
}

TEST_F(OptimiseMode, SaysWhatStaysUnreadWhenNothingIsGreen) {
    const ProgramRun r =
        optimise({file("hopeless.txt", settings(20)), "--write", path("proposal.txt")});
    EXPECT_EQ(r.exit_code, 4) << r.err;
    EXPECT_NE(r.out.find("Nothing green with up to 5 scanners."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Label angles still unread: "), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(path("proposal.txt")));

    // The same inputs are green with two scanners in the first test, so a limit of one is what
    // makes them fail here; the message also switches to the singular.
    const ProgramRun single = optimise({file("defaults.txt", settings(4)), "--max-scanners", "1"});
    EXPECT_EQ(single.exit_code, 4);
    EXPECT_NE(single.out.find("Nothing green with up to 1 scanner."), std::string::npos);

    const ProgramRun wrong = optimise({file("zero.txt", settings(4, "0"))});
    EXPECT_EQ(wrong.exit_code, 4);
    EXPECT_NE(wrong.out.find("Error: Scan frequency is lower or equal than/to 0!"),
              std::string::npos)
        << wrong.out;
}

// The window shows green for these inputs, beside its error lines; a proposal would not hold.
TEST_F(OptimiseMode, ADistanceThatDoesNotMatchTheScannerTypeGetsNoProposal) {
    const ProgramRun r = optimise({file("near.txt", settings(4, "1000", "0.3")), "--write",
                                   path("proposal.txt"), "--map", path("map.png")});
    EXPECT_EQ(r.exit_code, 4) << r.err;
    // The whole output is compared, so an extra line or a changed order of the errors fails too.
    EXPECT_EQ(r.out,
              "No proposal: the inputs do not pass the calculation's checks.\n"
              "Error: Reading distance is not within range 0.4 m and 1.2 m for selected scanner "
              "type and module width!\n"
              "Error: Reading distance and module width do not match for selected scanner type!\n");
    EXPECT_FALSE(std::filesystem::exists(path("proposal.txt")));
    EXPECT_FALSE(std::filesystem::exists(path("map.png")));
}

// The orientation benchmark times these files as cases of so many scanners, or of none green;
// inputs that fail the calculation's checks would time the checks alone.
TEST_F(OptimiseMode, TheBenchmarkInputsNeedWhatTheirNamesSay) {
    struct Case {
        const char* name;
        const char* max_scanners;
        const char* outcome;
        int scanners;
    };
    // With nothing green, the scanner count reported need not be the limit: nothing_green allows 5
    // and reports 3. The exit code is left out of the comparison since it differs between the two
    // outcomes.
    const Case cases[] = {
        {"fewest_two", "5", "green", 2},
        {"fewest_three", "5", "green", 3},
        {"fewest_four", "5", "green", 4},
        {"fewest_five", "5", "green", 5},
        {"nothing_green_three", "3", "nothing green", 3},
        {"nothing_green", "5", "nothing green", 3},
        {"nothing_green_five", "5", "nothing green", 5},
    };
    for (const Case& c : cases) {
        const std::string input = std::string(BENCH_INPUTS) + "/" + c.name + ".txt";
        const ProgramRun r = optimise({input, "--json", "--max-scanners", c.max_scanners});
        const QJsonObject proposal = json_object(r.out);
        EXPECT_EQ(proposal["outcome"].toString().toStdString(), c.outcome)
            << c.name << ": " << r.out;
        EXPECT_EQ(proposal["scanners"].toInt(), c.scanners) << c.name << ": " << r.out;
    }
}

// /dev/stdout is Linux's.
#ifndef _WIN32
// /dev/stdout into a pipe is written into, after the proposal, and stays a link to the pipe.
TEST_F(OptimiseMode, AFileWrittenToStandardOutputGoesIntoThePipe) {
    // popen hands the command to a shell, so the paths are quoted to survive spaces.
    const std::string command = std::string("'") + PYL_CALCULATION_TOOL + "' --optimise '" +
                                file("defaults.txt", settings(4)) + "' --write /dev/stdout";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reading goes on until fread returns 0, which drains the pipe before it is closed; closing
    // earlier could stop the tool in the middle of its output. The count is passed to append
    // because the buffer has no terminating zero.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, count);
    }
    EXPECT_EQ(::pclose(pipe), 0) << out;
    const auto settings_start = out.find("scanner type:\t2\r\n");
    ASSERT_NE(settings_start, std::string::npos) << out;
    EXPECT_GT(settings_start, 0u) << "the proposal comes first";
    // The settings have to be the last thing in the pipe, which shows that nothing of the proposal
    // is printed after them.
    EXPECT_TRUE(out.ends_with("version:\t3\r\n")) << out;
}
#endif

TEST_F(OptimiseMode, AMapThatCannotBeWrittenIsNamedWithTheReason) {
    const std::string map = (folder_.path() / "missing" / "map.png").string();
    const ProgramRun r = optimise({file("defaults.txt", settings(4)), "--map", map});
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_NE(
        r.err.find("pyl_calculation_tool: cannot write " + map + ": No such file or directory\n"),
        std::string::npos)
        << r.err;
}

TEST_F(OptimiseMode, RefusesWhatItCannotUse) {
    const std::string defaults = file("defaults.txt", settings(4));
    // The length is given explicitly and counts the two raw bytes, the space, the four letters and
    // the line end. The space also ends the hex escape before it.
    const std::string junk = file("junk.txt", std::string("\x01\xff junk\n", 8));
    struct Case {
        std::vector<std::string> arguments;
        int exit_code;
    };
    // The cases run in groups: inputs that are a folder, absent or not settings give 2, arguments
    // that are out of range, malformed or in conflict give 1, and a target in a folder that does
    // not exist gives 3.
    const std::vector<Case> cases{
        {{folder_.path().string()}, 2},
        {{path("missing.txt")}, 2},
        {{junk}, 2},
        {{defaults, "--max-scanners", "0"}, 1},
        {{defaults, "--max-scanners", "six"}, 1},
        {{defaults, "--map", path("map.bmp")}, 1},
        {{defaults, "--report", defaults}, 1},
        {{defaults, "--write", (folder_.path() / "no" / "such" / "x.txt").string()}, 3},
    };
    for (const Case& c : cases) {
        const ProgramRun r = optimise(c.arguments);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.arguments.back() << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << c.arguments.back();
    }
    // A refused file is named with where its reading stopped.
    const std::string refusal =
        "pyl_calculation_tool: " + junk + R"(: line 1: "scanner type:" was expected)" + "\n";
    // The second run happens only if the check fails, to put the actual error text in the message.
    EXPECT_NE(optimise({junk}).err.find(refusal), std::string::npos) << optimise({junk}).err;
}

}  // namespace
