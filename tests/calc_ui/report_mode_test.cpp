/*
 * Starts the built program as a separate process and checks its exit status, its two output
 * streams and the files it writes. run() starts it without a display and collects the result,
 * while the ReportMode fixture provides settings files and output paths in a temporary folder. The
 * tests expect status 0 for success, 1 for a wrong command line, 2 for a settings file that is
 * refused or cannot be read, and 3 for output that cannot be written. Results are read from
 * standard output as JSON or plain lines, from standard error as messages, and from the folder as
 * pictures and PDFs.
 */
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>

#include "support/build_info.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_folder.h"

namespace {

// The two streams are kept apart because the tests check which of them a message goes to.
struct ProgramRun {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// The built program, without a display; its output goes to the file when one is named.
ProgramRun run(const QStringList& arguments, const QString& output_file = {}) {
    QProcess process;
    if (!output_file.isEmpty()) {
        // The output then bypasses the QProcess object, so the out field of the result stays empty
        // for such a run. Standard error is still collected.
        process.setStandardOutputFile(output_file);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Without this, a platform chosen for the test run itself, such as offscreen, would be
    // inherited and hide whether the program copes without a display on its own.
    environment.remove("QT_QPA_PLATFORM");
    // As for root without a login session, where Qt finds no runtime folder.
    environment.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(environment);
    process.start(PYL_CALCULATION_TOOL, arguments);
    // Fails if the program does not start or is still running after 60 seconds. An ASSERT macro
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class ReportMode : public ::testing::Test {
  protected:
    // Writes the text at once and returns the path in the form that the argument list takes.
    QString file(const char* name, const std::string& text) {
        return QString::fromStdString(folder_.write(name, text).string());
    }
    // Only composes a path and creates nothing, so it serves both for output files and for files
    // that have to be missing.
    QString path(const char* name) {
        return QString::fromStdString((folder_.path() / name).string());
    }

    TempFolder folder_;
};

const std::string one_scanner_file =
    "scanner type:\t2\r\nscan frequency:\t1000\r\nreading distance:\t0.45\r\n"
    "transport speed:\t1.0\r\ncode info:\t0\t0.5\t0\r\nbarcode label:\t20\t100\r\n"
    "read reliability:\t4\r\nscanners info:\t1\t30\t135\t90\t90\t90\r\n"
    "low bar height opt:\t1\r\nscanners speed:\t0\t0\t0\t0\t0\r\nscanner line:\t1\r\n"
    "version:\t3\r\n";

// A value that is not an array gives an empty list, and an element that is not a string gives an
// empty line, so a wrong JSON type shows up as a failed comparison.
QStringList strings(const QJsonValue& value) {
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        lines << line.toString();
    }
    return lines;
}

}  // namespace

TEST_F(ReportMode, ValidFileGivesTheFinalStateAsJson) {
    const ProgramRun r = run({"--report", file("one.txt", one_scanner_file), "--json"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject state = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    // QJsonObject returns its keys sorted, so the expected names are in alphabetical order and not
    // in the order of the output.
    EXPECT_EQ(state.keys(),
              (QStringList{"field_colors", "indicator", "inputs", "loaded", "read_flags",
                           "reading_areas", "report", "status_color", "status_messages"}));
    // The inputs the run used: field texts as the load wrote them, list positions.
    const QJsonObject inputs = state["inputs"].toObject();
    EXPECT_EQ(inputs.size(), 23);
    EXPECT_EQ(inputs["scanner_radiogroup_"].toInt(), 1);
    // The file says 1.0, but the field holds "1": the load writes the number in its own form and
    // does not copy the file's text.
    EXPECT_EQ(inputs["speed_edit_"].toString(), "1");
    EXPECT_EQ(inputs["first_scanner_orientation_edit_"].toString(), "30");
    EXPECT_EQ(inputs["scanner_type_combobox_"].toInt(), 2);
    // Positions in the lists, not the values themselves: the file's count of 1 scanner is position
    // 0, and its read reliability of 4 is position 2.
    EXPECT_EQ(inputs["scanner_number_combobox_"].toInt(), 0);
    EXPECT_EQ(inputs["read_reliability_combobox_"].toInt(), 2);
    EXPECT_EQ(inputs["fifth_scanner_mirror_combobox_"].toInt(), 0);
    EXPECT_TRUE(inputs["low_bar_height_checkbox_"].toBool());
    EXPECT_TRUE(state["loaded"].toBool());
    const QStringList status = strings(state["status_messages"]);
    // Only the first two lines are compared below. What follows depends on the outcome of the run,
    // so here it is enough that something does.
    ASSERT_GE(status.size(), 3);
    EXPECT_EQ(status.mid(0, 2), (QStringList{"Start calculation!", ""}));
    // One scanner never reads at 90 degrees from its scan line: the indicator is red.
    EXPECT_EQ(state["indicator"].toString(), "red");
    EXPECT_EQ(state["field_colors"].toObject().size(), 11);
    // The field's colour has to agree with the status colour: fuchsia if the status is fuchsia,
    // otherwise the ordinary "window". Either pair passes, a mixture does not.
    EXPECT_EQ(state["field_colors"].toObject()["first_scanner_orientation_edit_"].toString(),
              state["status_color"].toString() == "fuchsia" ? "fuchsia" : "window");
    const QStringList report = strings(state["report"]);
    // The exact count also protects the fixed indices used on the report below.
    ASSERT_EQ(report.size(), 8);
    EXPECT_EQ(report[0], "Corresponding data of scanner 1:");
    EXPECT_TRUE(report[5].startsWith("        first area from ")) << report[5].toStdString();
    EXPECT_TRUE(report[5].endsWith(" °"));

    const QJsonArray flags = state["read_flags"].toArray();
    ASSERT_EQ(flags.size(), 5);
    for (const QJsonValue& scanner : flags) {
        // The index is the label angle in degrees from 0 to 360, so both ends of the circle have
        // an entry. All five scanners are listed, whether in use or not.
        EXPECT_EQ(scanner.toArray().size(), 361);
    }
    EXPECT_EQ(flags[0].toArray()[30].toInt(), 1);   // reads along its own scan line
    EXPECT_EQ(flags[0].toArray()[120].toInt(), 0);  // never across it
    EXPECT_EQ(flags[1].toArray()[30].toInt(), 0);   // not in use
    const QJsonArray areas = state["reading_areas"].toArray();
    ASSERT_EQ(areas.size(), 5);
    const QJsonArray first = areas[0].toArray();
    ASSERT_EQ(first.size(), 4);
    // The expected line is built from the numbers in the JSON, so the report's text and the
    // reading areas cannot drift apart unnoticed.
    EXPECT_EQ(report[5], QString("        first area from %1 ° to %2 °")
                             .arg(first[0].toInt())
                             .arg(first[1].toInt()));
}

// Standard error is for what went wrong: a run that succeeds leaves it empty.
TEST_F(ReportMode, HeadlessRunsThatSucceedPrintNothingOnStandardError) {
    const QString settings = file("one.txt", one_scanner_file);
    // The three runs cover JSON output, a picture together with a document, and the optimiser that
    // writes a settings file.
    for (const QStringList& arguments :
         {QStringList{"--report", settings, "--json"},
          QStringList{"--report", settings, "--image", path("chart.png"), "--pdf", path("r.pdf")},
          QStringList{"--optimise", settings, "--write", path("w.txt")}}) {
        const ProgramRun r = run(arguments);
        EXPECT_EQ(r.exit_code, 0) << arguments.join(' ').toStdString();
        // Compared with an empty text instead of tested for emptiness, so that a failure prints
        // what the program wrote.
        EXPECT_EQ(r.err.toStdString(), "") << arguments.join(' ').toStdString();
    }
}

// What stays of the defaults' run is of other inputs: a refused file prints its status lines
// only, and makes no chart and no document.
TEST_F(ReportMode, RefusedFilePrintsItsStatusMessagesOnly) {
    std::string old_version = one_scanner_file;
    // The 10 is the length of "version:\t3", with the tab as one character. If the text were not
    // found, replace() would throw on the position npos, so the test cannot go on with an
    // unchanged file.
    old_version.replace(old_version.find("version:\t3"), 10, "version:\t2");
    const QString old_file = file("old.txt", old_version);
    const ProgramRun r = run({"--report", old_file, "--json"});
    EXPECT_EQ(r.exit_code, 2);
    const QJsonObject state = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(state.keys(), (QStringList{"loaded", "status_color", "status_messages"}))
        << r.out.toStdString();
    EXPECT_FALSE(state["loaded"].toBool());
    EXPECT_EQ(strings(state["status_messages"]),
              (QStringList{"Error: File was generated with older pyl calculation tool version!",
                           "line 12: version 2 is older than this program's 3", ""}));
    EXPECT_EQ(state["status_color"].toString(), "red");
    // Standard error tells the same as the status list.
    EXPECT_EQ(r.err.toStdString(), "pyl_calculation_tool: " + old_file.toStdString() +
                                       ": line 12: version 2 is older than this program's 3\n");

    // A file that cannot be opened: the designed message, and the reason for a script.
    const ProgramRun text = run({"--report", path("missing.txt"), "--image", path("chart.png"),
                                 "--pdf", path("report.pdf")});
    EXPECT_EQ(text.exit_code, 2);
    // Without --json the status list is printed as plain lines. Its last entry is empty, which
    // gives the second line break at the end.
    EXPECT_EQ(text.out.toStdString(),
              "Error: File has not a valid structure!\n"
              "the file cannot be read: No such file or directory\n\n");
    // Searched and not compared whole, because standard error also holds a line for an output that
    // was not made.
    EXPECT_TRUE(text.err.contains(("pyl_calculation_tool: " + path("missing.txt") +
                                   ": the file cannot be read: No such file or directory\n")
                                      .toUtf8()))
        << text.err.toStdString();
    EXPECT_TRUE(text.err.contains(
        ("no chart written to " + path("chart.png") + ": the settings file was refused\n")
            .toUtf8()))
        << text.err.toStdString();
    EXPECT_FALSE(std::filesystem::exists(path("chart.png").toStdString()));
    EXPECT_FALSE(std::filesystem::exists(path("report.pdf").toStdString()));
}

// FIFOs and devices are Linux's.
#ifndef _WIN32
TEST_F(ReportMode, AFolderAFifoOrADeviceIsAFileThatCannotBeOpened) {
    // Opening a FIFO for reading normally blocks until someone writes to it. A program that did
    // not check the kind of file first would hang here until run() gave up.
    ASSERT_EQ(::mkfifo((folder_.path() / "fifo").c_str(), 0600), 0);
    // /dev/zero can be opened but has no end, so reading it whole would never finish.
    const std::pair<QString, const char*> unopenable[] = {
        {QString::fromStdString(folder_.path().string()), "Is a directory"},
        {path("fifo"), "Not a plain file"},
        {"/dev/zero", "Not a plain file"}};
    for (const auto& [name, reason] : unopenable) {
        const ProgramRun r = run({"--report", name});
        EXPECT_EQ(r.exit_code, 2) << name.toStdString() << r.err.toStdString();
        const QString detail = QString("the file cannot be read: ") + reason;
        EXPECT_TRUE(
            r.out.startsWith("Error: File has not a valid structure!\n" + detail.toUtf8() + "\n\n"))
            << r.out.toStdString();
        EXPECT_TRUE(r.err.contains((name + ": " + detail + "\n").toUtf8())) << r.err.toStdString();
    }
}
#endif

TEST_F(ReportMode, ImageFormatFollowsTheExtension) {
    const QString settings = file("one.txt", one_scanner_file);
    // The first bytes of each file identify its real format, so a picture written in one format
    // under the name of another fails. The capital JPG checks that the case of the extension does
    // not matter.
    const struct {
        const char* name;
        std::string magic;
    } images[] = {{"chart.bmp", "BM"},
                  {"chart.png", "\x89PNG"},
                  {"chart.JPG", "\xFF\xD8\xFF"},
                  {"chart.svg", "<?xml"}};
    for (const auto& image : images) {
        // Both forms of an option's value: --image OUT and --report=FILE.
        ASSERT_EQ(run({"--report=" + settings, "--image", path(image.name)}).exit_code, 0)
            << image.name;
        EXPECT_EQ(read_file(folder_.path() / image.name).substr(0, image.magic.size()), image.magic)
            << image.name;
    }

    // The hidden window's chart is laid out and drawn: grid and scan field are in the picture.
    const QImage chart(path("chart.png"));
    // A picture that failed to load has size 0 by 0 and stops the test here, before its pixels are
    // counted.
    ASSERT_EQ(chart.size(), QSize(420, 443));
    int grid = 0;
    int scan_field = 0;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            // Only exact matches count; a pixel blended with a neighbouring colour is left out, so
            // the limits below are well under what is drawn. Scan field 1 and the line of scanner
            // 1 share their colour, so both add to scan_field.
            const QColor c = chart.pixelColor(x, y);
            grid += c == QColor(192, 192, 192);
            scan_field += c == QColor(255, 128, 255);
        }
    }
    EXPECT_GT(grid, 500);
    EXPECT_GT(scan_field, 300);
}

TEST_F(ReportMode, PdfIsWrittenForALoadedFileOnly) {
    SKIP_WITHOUT_PDF_TEXT();
    // Five scanners, VRX 520, every scan beam too narrow for the label: five notes.
    const std::string five_scanners =
        "scanner type:\t1\r\nscan frequency:\t800\r\nreading distance:\t0.6\r\n"
        "transport speed:\t2.0\r\ncode info:\t3\t0.5\t5\r\nbarcode label:\t25\t120\r\n"
        "read reliability:\t5\r\nscanners info:\t5\t0\t2\t4\t176\t178\r\n"
        "low bar height opt:\t1\r\nscanners speed:\t0\t0\t0\t0\t0\r\nscanner line:\t2\r\n"
        "version:\t3\r\n";
    const QString settings = file("five.txt", five_scanners);
    const ProgramRun r = run({"--report", settings, "--pdf", path("five.pdf")});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    const PdfText pdf = pdf_text(folder_.path() / "five.pdf");
    // The data of five scanners and five notes still have to fit on a single page.
    EXPECT_EQ(pdf.pages, 1);
    // The scanner, the code and the print ratio must appear by name, although the settings file
    // holds only numbers for them.
    for (const char* part : {"VRX 520", "Settings file: five.txt", "Code 39", "2.5:1",
                             "Corresponding data of scanner 5:", "360° reading: no",
                             "Note: Scan beam of scanner 5 does not completely overlap"}) {
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(part))) << part;
    }

    std::string refused = five_scanners;
    refused.replace(refused.find("version:\t3"), 10, "version:\t2");
    const ProgramRun old = run({"--report", file("old.txt", refused), "--pdf", path("old.pdf")});
    EXPECT_EQ(old.exit_code, 2);
    EXPECT_TRUE(old.err.contains("no report written")) << old.err.toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "old.pdf"));

    // These settings were loaded successfully above, so only the missing folder "none" can make
    // this run fail: status 3 for the writing, not 2 for the settings.
    const ProgramRun unwritable = run({"--report", settings, "--pdf", path("none/five.pdf")});
    EXPECT_EQ(unwritable.exit_code, 3);
    EXPECT_TRUE(unwritable.err.contains("cannot write")) << unwritable.err.toStdString();
}

// The chart on the report's page is drawn as lines and text, no picture: its angle labels and
// legend read as text, and the page holds no raster image.
TEST_F(ReportMode, PdfChartIsVectorsWithItsLabelsAsText) {
    SKIP_WITHOUT_PDF_TEXT();
    const ProgramRun r =
        run({"--report", file("one.txt", one_scanner_file), "--pdf", path("r.pdf")});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    // Split into whole words, since the search in a list compares complete entries: "15°" does not
    // count as "5°", and each of the 24 angle labels has to be there itself.
    const QStringList words =
        pdf_text(folder_.path() / "r.pdf").text.split(QRegularExpression("\\s+"));
    for (int angle = 0; angle < 360; angle += 15) {
        EXPECT_TRUE(words.contains(QString("%1°").arg(angle))) << angle;
    }
    // Names of several words are searched in the text joined again with single spaces. The legend
    // lists all five scanners although only one is in use.
    const QString text = words.join(' ');
    for (const char* entry : {"scan field 1", "scanner 1", "scan field 5", "scanner 5"}) {
        EXPECT_TRUE(text.contains(entry)) << entry;
    }
    QProcess images;
    images.start("pdfimages", {"-list", path("r.pdf")});
    ASSERT_TRUE(images.waitForFinished(30000));
    // A heading of two lines and no image below it.
    EXPECT_EQ(images.readAllStandardOutput().count('\n'), 2);
}

// Each file the report mode writes names itself and the system's reason when it cannot be
// written, and the run ends with the write status.
TEST_F(ReportMode, AnOutputFileThatCannotBeWrittenIsNamedWithTheReason) {
    const QString settings = file("one.txt", one_scanner_file);
    // The formats are tried one by one, because the message must have the same form whichever of
    // them is being written.
    for (const auto& [option, name] : {std::pair{"--image", "chart.bmp"},
                                       {"--image", "chart.png"},
                                       {"--image", "chart.jpg"},
                                       {"--image", "chart.svg"},
                                       {"--pdf", "report.pdf"}}) {
        const auto missing = folder_.path() / "missing" / name;
        const auto taken = folder_.path() / name;
        // A folder that already has the output's name blocks the writing even for root, whom file
        // permissions would not stop.
        std::filesystem::create_directory(taken);
        for (const auto& [target, reason] : {std::pair{missing, "No such file or directory"},
                                             std::pair{taken, "Is a directory"}}) {
            const ProgramRun r =
                run({"--report", settings, option, QString::fromStdString(target.string())});
            EXPECT_EQ(r.exit_code, 3) << target;
            const std::string line =
                "pyl_calculation_tool: cannot write " + target.string() + ": " + reason + "\n";
            EXPECT_NE(r.err.toStdString().find(line), std::string::npos) << r.err.toStdString();
        }
        // The failed run must not leave anything behind in the folder either, such as a partly
        // written file.
        EXPECT_TRUE(std::filesystem::is_empty(taken)) << name;
    }
}

TEST_F(ReportMode, AReportThatCannotBeWrittenIsAFailure) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    // /dev/full can be opened, but writes to it fail for lack of space. The error therefore shows
    // only when the output is written or flushed, and the program has to notice it before it ends.
    const ProgramRun r =
        run({"--report", file("one.txt", one_scanner_file), "--json"}, "/dev/full");
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_TRUE(r.err.contains("cannot write the report")) << r.err.toStdString();
}

TEST_F(ReportMode, CommandLineErrorsHelpAndVersion) {
    struct Case {
        QStringList arguments;
        int exit_code;
        QString output_part;
    };
    // The file a.txt is never created. Status 1 instead of 2 shows that the command line is
    // checked before the settings file is opened.
    const Case cases[] = {
        {{"--json"}, 1, "--json, --image and --pdf need --report"},
        {{"--report", "a.txt", "--report=b.txt"}, 1, "--report: is given twice"},
        {{"--json=yes"}, 1, "--json: takes no value"},
        {{"settings.txt"}, 1, "unexpected argument 'settings.txt'"},
        {{"--bogus"}, 1, "--bogus: unknown option"},
        {{"--pdf", "report.pdf"}, 1, "--pdf need --report"},
        {{"--report", "a.txt", "--pdf", "a.txt"}, 1, "--pdf: 'a.txt' does not end in .pdf"},
        {{"--help"}, 0, "Usage: pyl_calculation_tool"},
        {{"--version"}, 0, QString("pyl_calculation_tool ") + product_version},
    };
    for (const Case& c : cases) {
        const ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.arguments.join(' ').toStdString();
        // Both streams are searched together, so the table leaves open on which of them a text
        // appears.
        EXPECT_TRUE((r.out + r.err).contains(c.output_part.toUtf8()))
            << c.arguments.join(' ').toStdString();
    }
}
