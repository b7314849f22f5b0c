/*
 * Triggers the actions of the chart in the calculator window and checks what comes out: the PDF
 * report, the printed report, the SVG file and the clipboard. A test first queues a file name
 * under the dialog's name with dialogs.answer_next, then triggers the action, and reads the file
 * back through dialogs.last_answer. PDF content is checked as extracted text, so those tests start
 * with SKIP_WITHOUT_PDF_TEXT. Output goes to a temporary folder that belongs to the fixture, and
 * failed writes are looked for in dialogs.errors.
 */
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "calc_ui/signal_shape.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_folder.h"

class ReportExport : public WindowTest {
  protected:
    // Compares the whole text, so a caller must spell it exactly as the menu does, with the single
    // ellipsis character "…" and not three dots.
    QAction* chart_action(const QString& text) {
        for (QAction* action : find<QWidget>("graph_")->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        // ADD_FAILURE is used because the ASSERT macros work only in functions that return void.
        // It puts the text that was looked for into the log.
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    std::string in_folder(const char* name) { return (folder.path() / name).string(); }

    // GoogleTest builds a new fixture object for each test, so the folder starts anew and file
    // names such as report.pdf can be used again in other tests.
    TempFolder folder;
};

TEST_F(ReportExport, ChartMenuOffersReportPrintSvgAndCopy) {
    auto* chart = find<QWidget>("graph_");
    // With this policy Qt builds the context menu from the widget's own actions, so the list read
    // below is the menu, in its order.
    EXPECT_EQ(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (const QAction* action : chart->actions()) {
        texts << action->text();
    }
    // The list is compared as a whole: a moved, added or missing entry fails, and so does a change
    // in the place of the entry without text.
    EXPECT_EQ(texts, (QStringList{"Export report as PDF…", "Print report…", "Save chart as SVG…",
                                  "Copy chart", "", "Propose orientations…"}));
    EXPECT_EQ(chart_action("Print report…")->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(chart_action("Propose orientations…")->shortcut(), QKeySequence("Ctrl+Shift+O"));
}

TEST_F(ReportExport, DefaultReportIsOnePageWithInputsVerdictAndBothScanners) {
    SKIP_WITHOUT_PDF_TEXT();
    // Nothing was edited since the last run, so the report does not calculate again (a run
    // would bring the Graph tab to the front).
    auto* pages = find<QTabWidget>("output_pagecontrol_");
    pages->setCurrentWidget(find<QWidget>("output_messages_tabsheet_"));
    dialogs.answer_next("save report", in_folder("report.pdf"));
    chart_action("Export report as PDF…")->trigger();
    ASSERT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(pages->currentWidget()->objectName(), "output_messages_tabsheet_");
    const PdfText pdf = pdf_text(dialogs.last_answer("save report"));
    EXPECT_EQ(pdf.pages, 1);
    // Each part is looked for anywhere in the text. This shows that it is printed, but not beside
    // which label: "100" is also found within "1000".
    for (const char* part : {"VRX 410",
                             "F-Type",
                             "Date: ",
                             "reading distance",
                             "0.45",
                             "transport speed",
                             "1.0",
                             "m/s",
                             "Code 128",
                             "module width",
                             "barcode height",
                             "barcode length",
                             "100",
                             "print ratio",
                             "2:1",
                             "(not used)",
                             "scan frequency",
                             "1000",
                             "Hz",
                             "read reliability",
                             "low bar height optimization",
                             "number of scanners",
                             "orientation",
                             "135 °",
                             "oscillating mirror speed",
                             "0 °/s",
                             "transport direction",
                             "scan field 1",
                             "scanner 2",
                             "360° reading: yes",
                             "Corresponding data of scanner 1:",
                             "Corresponding data of scanner 2:",
                             "along transport direction:",
                             "orthogonal to transport direction:",
                             "first area from",
                             "second area from",
                             "Start calculation!",
                             "Calculation successfully finished!"}) {
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(part))) << part;
    }
    // The window's own report lines, word for word.
    const QString report = find<QPlainTextEdit>("output_message_memo_")->toPlainText();
    // Empty lines are skipped because every text contains the empty string. The others are
    // trimmed, as their indent need not come out of the PDF as the same spaces.
    for (const QString& line : report.split('\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(pdf.text.contains(line.trimmed())) << line.toStdString();
    }
    // No settings file was loaded or saved.
    EXPECT_FALSE(pdf.text.contains("Settings file"));
}

TEST_F(ReportExport, AFieldEditedSinceTheLastRunIsCalculatedFirst) {
    SKIP_WITHOUT_PDF_TEXT();
    // Both scanners at 45 degrees leave the label angles across them unread.
    QLineEdit* second = edit("second_scanner_orientation_edit_");
    // With the old text selected, the typed 45 replaces it. No Return follows, so the edit is
    // still pending when the export starts.
    second->setFocus();
    second->selectAll();
    QTest::keyClicks(second, "45");
    // Still green: the typed 45 has not been calculated yet. Without this check, the red at the
    // end would not show that it was the export that ran the calculation.
    ASSERT_EQ(find<SignalShape>("signal_shape_")->color(), QColor(0, 128, 0));

    dialogs.answer_next("save report", in_folder("edited.pdf"));
    chart_action("Export report as PDF…")->trigger();
    const QString text = pdf_text(dialogs.last_answer("save report")).text;
    EXPECT_TRUE(text.contains("360° reading: no. Label angles that no scanner reads:"))
        << text.toStdString();
    EXPECT_EQ(find<SignalShape>("signal_shape_")->color(), QColor(255, 0, 0));
}

TEST_F(ReportExport, ADistanceThatDoesNotMatchTheScannerTypeIsCautionedBelowTheVerdict) {
    SKIP_WITHOUT_PDF_TEXT();
    // Outside the F-Type's reading range for 0.5 mm: the indicator stays green, as designed.
    QLineEdit* distance = edit("distance_edit_");
    distance->setFocus();
    distance->selectAll();
    QTest::keyClicks(distance, "0.3");
    QTest::keyClick(distance, Qt::Key_Return);
    // The caution has to appear beside a positive verdict, so the test first makes sure that the
    // indicator is green with the new distance.
    ASSERT_EQ(find<SignalShape>("signal_shape_")->color(), QColor(0, 128, 0));

    dialogs.answer_next("save report", in_folder("near.pdf"));
    chart_action("Export report as PDF…")->trigger();
    // simplified() turns each run of white space into one space, so the long sentence below
    // matches wherever the page breaks its lines.
    const QString text = pdf_text(dialogs.last_answer("save report")).text.simplified();
    EXPECT_TRUE(
        text.contains("360° reading: yes. Every label angle is read, and the scanners' "
                      "reading areas overlap. The reading distance and module width do "
                      "not match the selected scanner type: this verdict assumes the "
                      "nearest valid reading field."))
        << text.toStdString();
}

// The barcode length takes any number of digits: the report keeps every one of them and the
// units beside the other inputs, and stays on one page.
TEST_F(ReportExport, AValueWiderThanThePageIsWrappedInItsColumn) {
    SKIP_WITHOUT_PDF_TEXT();
    // A 1 and 120 zeros make 121 digits, more than the column can hold on one line.
    const QString length = "1" + QString(120, u'0');
    edit("barcode_length_edit_")->setText(length);
    dialogs.answer_next("save report", in_folder("long.pdf"));
    chart_action("Export report as PDF…")->trigger();
    const PdfText pdf = pdf_text(dialogs.last_answer("save report"));
    EXPECT_EQ(pdf.pages, 1);
    // The value's lines, read together; pdftotext may read the unit beside its first line.
    QString joined = pdf.text;
    // With line breaks, spaces and units gone, the wrapped pieces stand side by side, so the
    // search succeeds only if all 121 digits are there in one run.
    joined.remove(u'\n').remove(u' ').remove("mm");
    EXPECT_TRUE(joined.contains(length)) << pdf.text.toStdString();
    for (const char* unit : {"m/s", "Hz"}) {
        EXPECT_TRUE(pdf.text.contains(unit)) << unit;
    }
}

TEST_F(ReportExport, CtrlPPrintsTheReportAndACancelledDialogPrintsNothing) {
    SKIP_WITHOUT_PDF_TEXT();
    form.show();
    QApplication::setActiveWindow(&form);
    // Qt delivers a shortcut only in the active window, and activation may take a few turns of the
    // event loop. A key sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    dialogs.answer_next("print", in_folder("printed.pdf"));
    // The key goes to the form and not to the chart, so this also checks that the chart action's
    // shortcut works from the window around it.
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(pdf_text(dialogs.last_answer("print")).pages, 1);

    dialogs.answer_next("print", "");
    chart_action("Print report…")->trigger();
    // Cancelling is a choice of the user and must not be reported as an error.
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(ReportExport, ChartGoesToSvgAndToTheClipboard) {
    dialogs.answer_next("save svg", in_folder("chart.svg"));
    chart_action("Save chart as SVG…")->trigger();
    const std::string svg = read_file(dialogs.last_answer("save svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The scan field and scanner line of scanner 1 are drawn as paths in its colour.
    EXPECT_NE(svg.find("<path"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff80ff\""), std::string::npos);
    // 420 by 443 is the chart's design size, which the drawing uses as its coordinate system.
    EXPECT_NE(svg.find("viewBox=\"0 0 420 443\""), std::string::npos);

    chart_action("Copy chart")->trigger();
    // The clipboard keeps ownership of this object, so the test must not delete it.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The chart is offered in two forms at once: as a picture and as SVG under its own MIME type.
    // A program that pastes can take the one it supports.
    EXPECT_TRUE(copied->hasImage());
    EXPECT_TRUE(copied->data("image/svg+xml").startsWith("<?xml"));
}

TEST_F(ReportExport, FilesThatCannotBeWrittenAreReported) {
    dialogs.answer_next("save report", in_folder("no/such/folder/report.pdf"));
    chart_action("Export report as PDF…")->trigger();
    dialogs.answer_next("save svg", in_folder("no/such/folder/chart.svg"));
    chart_action("Save chart as SVG…")->trigger();
    // An ASSERT, because the next two lines index the list and would read past its end if an error
    // were missing.
    ASSERT_EQ(dialogs.errors.size(), 2u);
    EXPECT_NE(dialogs.errors[0].find("report.pdf"), std::string::npos);
    EXPECT_NE(dialogs.errors[1].find("chart.svg"), std::string::npos);
    // "no" is the first of the missing folders: a failed export must not create folders on its way
    // to the file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no"));
}

TEST_F(ReportExport, APageTooSmallForTheReportContinuesOnTheNext) {
    SKIP_WITHOUT_PDF_TEXT();
    // The printer is set up here and handed straight to print_report, with no dialog in between,
    // so that the test can choose a page as small as A6.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(in_folder("small.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A6));
    ASSERT_TRUE(form.calculator_export().print_report(printer));
    const PdfText pdf = pdf_text(in_folder("small.pdf"));
    ASSERT_GE(pdf.pages, 2);
    EXPECT_TRUE(pdf.text.contains(QString("page 1 of %1").arg(pdf.pages)));
    // arg() replaces every %1 in the string, so a report of two pages is searched for "page 2 of
    // 2".
    EXPECT_TRUE(pdf.text.contains(QString("page %1 of %1").arg(pdf.pages)));
    // Nothing is lost at the page ends: each scanner's lines stay together and complete.
    const QStringList pages = pdf.text.split(u'\f');
    for (const char* line : {"Corresponding data of scanner 2:", "second area from 263 ° to 7 °",
                             "Calculation successfully finished!"}) {
        EXPECT_TRUE(pdf.text.contains(line)) << line;
    }
    // Gives the index, from 0, of the first page that holds the text, or -1 if none does. The
    // pages are the pieces between form feeds.
    const auto page_of = [&](const QString& text) {
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (pages[i].contains(text)) {
                return i;
            }
        }
        // The cast gives both return statements the same type, which a lambda without a declared
        // return type needs.
        return qsizetype(-1);
    };
    // Two texts that are both absent would give -1 twice and compare equal; the loop above has
    // already looked for each of them.
    EXPECT_EQ(page_of("Corresponding data of scanner 2:"), page_of("second area from 263"));
}

TEST_F(ReportExport, ReportNamesTheSettingsFileSavedOrLoadedLast) {
    SKIP_WITHOUT_PDF_TEXT();
    dialogs.answer_next("save settings", in_folder("line 3.txt"));
    QTest::mouseClick(find<QPushButton>("save_button_"), Qt::LeftButton);
    dialogs.answer_next("save report", in_folder("report.pdf"));
    chart_action("Export report as PDF…")->trigger();
    EXPECT_EQ(dialogs.suggested_report, in_folder("line 3.pdf"));
    // The line break right after the name matters: it shows that no note about changed inputs
    // follows.
    EXPECT_TRUE(
        pdf_text(dialogs.last_answer("save report")).text.contains("Settings file: line 3.txt\n"));

    // An input changed since the file was saved: the report says so.
    QLineEdit* speed = edit("speed_edit_");
    speed->setFocus();
    // One typed key without Return is enough for the inputs to differ from the saved file.
    QTest::keyClicks(speed, "5");
    dialogs.answer_next("save report", in_folder("report.pdf"));
    chart_action("Export report as PDF…")->trigger();
    EXPECT_TRUE(pdf_text(dialogs.last_answer("save report"))
                    .text.contains("Settings file: line 3.txt (inputs changed since)"));

    // The defaults come from no file.
    QTest::mouseClick(find<QPushButton>("default_settings_button_"), Qt::LeftButton);
    dialogs.answer_next("save report", in_folder("report.pdf"));
    chart_action("Export report as PDF…")->trigger();
    // Loading the defaults also drops the remembered file, so there is no path left to derive a
    // suggestion from.
    EXPECT_EQ(dialogs.suggested_report, "");
    EXPECT_FALSE(pdf_text(dialogs.last_answer("save report")).text.contains("Settings file"));
}

// A long file name is wrapped in the heading, whole, with the note that the inputs changed.
TEST_F(ReportExport, ALongSettingsFileNameIsShownWhole) {
    SKIP_WITHOUT_PDF_TEXT();
    // The name has 135 characters, within the 255 that common file systems allow, so it can be
    // saved as a real file.
    const std::string name =
        "Line 3 - conveyor 12 outbound sorter - customer Example Logistics - reading field "
        "study revision 4 approved by the integration team.txt";
    dialogs.answer_next("save settings", in_folder(name.c_str()));
    QTest::mouseClick(find<QPushButton>("save_button_"), Qt::LeftButton);
    QLineEdit* speed = edit("speed_edit_");
    speed->setFocus();
    QTest::keyClicks(speed, "5");
    dialogs.answer_next("save report", in_folder("report.pdf"));
    chart_action("Export report as PDF…")->trigger();
    QString text = pdf_text(dialogs.last_answer("save report")).text;
    // The wrapped name breaks at spaces, so turning each line break back into a space restores it
    // for the comparison.
    text.replace(u'\n', u' ');
    EXPECT_TRUE(text.contains(QString::fromStdString(name) + " (inputs changed since)"))
        << text.toStdString();
}
