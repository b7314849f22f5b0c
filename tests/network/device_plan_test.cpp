/*
 * Checks how a saved or hand-written device list becomes a plan: parse_device_plan works on text,
 * read_device_plan on a path, and both return an empty result and fill a PlanError when the input
 * cannot serve. A helper turns either outcome into plain strings, so that one table covers
 * accepted lists and refusals alike. Other tests feed the parser the output of device_csv and,
 * where soffice is installed, a CSV file exported by that program.
 */
#include "network/device_plan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "network/device_csv.h"
#include "network/ipv4_text.h"
#include "network/zenk_device.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

// A dotted address in network byte order.
std::uint32_t address(const char* dotted) {
    // The result is dereferenced unchecked, so only text that is a valid address may be passed.
    return *Network::parse_dotted_address(dotted);
}

using Network::PlanError;
using Network::PlannedDevice;

// "name|serial|version|address" of each planned device, or the error's text.
std::vector<std::string> read(const std::string& text) {
    PlanError error;
    const auto plan = Network::parse_device_plan(text, error);
    if (!plan) {
        // A refusal becomes a single row holding the message, so a test compares it the same way
        // as a list of devices.
        return {Network::plan_error_text(error)};
    }
    std::vector<std::string> rows;
    for (const PlannedDevice& device : *plan) {
        rows.push_back(device.name + "|" + device.serial_no + "|" + device.version + "|" +
                       (device.ip_address ? Network::dotted_address(*device.ip_address) : "-"));
    }
    return rows;
}

TEST(DevicePlan, ReadsBackTheListTheToolsSave) {
    Network::ZenkDevice a(0, {});
    a.name = "Line 3, \"left\"";
    a.serial_no = "S-1";
    a.version = "V 3.12.45";
    a.ip_address = address("10.0.0.9");
    Network::ZenkDevice b(1, {});
    // The byte 0xFC leaves the writer as the two UTF-8 bytes C3 BC, and the spaces around the name
    // survive both ways.
    b.name = " M\xFC ";
    b.serial_no = "S2";
    b.ip_address = address("10.0.0.10");
    // Texts the writer guards against spreadsheet formulas come back as they were.
    Network::ZenkDevice c(2, {});
    // Already starts with a quote, so the writer adds a second one and the reader takes only one
    // away. The serial number -2+3 travels as '-2+3 and loses its quote again.
    c.name = "'=HYPERLINK(1)";
    c.serial_no = "-2+3";
    c.version = "@SUM(1)";
    c.ip_address = address("10.0.0.11");
    const std::vector<const Network::ZenkDevice*> devices{&a, &b, &c};
    EXPECT_EQ(read(Network::device_csv(devices)),
              (std::vector<std::string>{"Line 3, \"left\"|S-1|V 3.12.45|10.0.0.9",
                                        " M\xC3\xBC |S2||10.0.0.10",
                                        "'=HYPERLINK(1)|-2+3|@SUM(1)|10.0.0.11"}));
}

TEST(DevicePlan, ReadsWhatSpreadsheetsAndHandsWrite) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"three columns by hand, in another order and case, LF only",
         "ip address,Serial no.,NAME\n10.0.0.1,A1,Infeed\n",
         {"Infeed|A1||10.0.0.1"}},
        {"the German table's headers",
         "Seriennr.,IP-Adresse,Name\n7,10.0.0.4,Auslauf\n",
         {"Auslauf|7||10.0.0.4"}},
        {"a BOM, CRLF, unknown columns and an empty last row",
         "\xEF\xBB\xBFPosition, Name ,Serial "
         "number,Remark\r\n4,Infeed,A1,\"two\r\nlines\"\r\n,,,\r\n",
         {"Infeed|A1||-"}},
        {"quoted cells and the formula guard read back",
         "Name,Serial no.,IP address\r\n\"'=SUM(A1)\",'-7,\"10.0.0.2\"\r\n'plain,\"'@x\",\r\n"
         "''=q,9,\r\n",
         {"=SUM(A1)|-7||10.0.0.2", "'plain|@x||-", "'=q|9||-"}},
        {"rows shorter than the header, and without serial number",
         "Name,IP address,Serial no.\nOutfeed,10.0.0.3\n",
         {"Outfeed|||10.0.0.3"}},
        {"only a header", "Serial no.\r\n", {}},
        {"semicolons",
         "Name;Serial no.;IP address\nA;1;10.0.0.1\n",
         {"line 1: the columns are separated by semicolons, not by commas; save the list as "
          "comma-separated values"}},
        {"tabs",
         "Name\tSerial no.\n",
         {"line 1: the columns are separated by tabs, not by "
          "commas; save the list as comma-separated values"}},
        {"no usable column",
         "Name,Version\nA,1\n",
         {"line 1: no column \"Serial number\", nor both \"Name\" and \"IP address\"; the first "
          "line names the columns"}},
        {"empty", "", {"the list is empty; its first line names the columns"}},
        {"binary",
         std::string("PK\x03\x04\0\0", 6),
         {"line 1: not comma-separated text: it holds a NUL byte"}},
        {"Latin-1",
         "Name,Serial no.\nM\xFC,1\n",
         {"line 2: not UTF-8 text; save the list as UTF-8 comma-separated values"}},
        {"an open quote",
         "Name,Serial no.\n\"A,1\n2,3\n",
         {"line 2: a quoted field is not closed"}},
        {"text after a quote",
         "Name,Serial no.\n\"A\"x,1\n",
         {"line 2: text follows a closing quote"}},
        {"one serial twice",
         "Serial no.,Name\nA1,x\n\"multi\nline\",y\nA1,z\n",
         {"line 5: the serial number \"A1\" is on line 2 already"}},
        {"one place twice without serial",
         "Name,IP address,Serial no.\nA,10.0.0.1,\nA,10.0.0.1,\n",
         {"line 3: a device without serial number named \"A\" at this address is on line 2 "
          "already"}},
        {"a bad address",
         "Serial no.,IP address\nA1,10.0.0.256\n",
         {"line 2: \"10.0.0.256\" is not an IPv4 address"}},
        {"neither serial nor place",
         "Name,IP address,Serial no.\nA,,\n",
         {"line 2: the row names neither a serial number nor a name and an IP address"}},
    };
    for (const Case& c : cases) {
        // A failed expectation does not end the loop, so each case is tried and named by its
        // description.
        EXPECT_EQ(read(c.text), c.rows) << c.what;
    }
}

TEST(DevicePlan, AFileThatIsNoPlainFileOrTooLargeIsRefusedWithTheReason) {
    TempFolder folder;
    PlanError error;
    EXPECT_FALSE(Network::read_device_plan(folder.path(), error));
    EXPECT_EQ(Network::plan_error_text(error), "Is a directory");
    EXPECT_FALSE(Network::read_device_plan(folder.path() / "none.csv", error));
    EXPECT_EQ(Network::plan_error_text(error), "No such file or directory");
    const auto large = folder.path() / "large.csv";
    // The header takes 11 bytes, so with 16 MiB of line ends the file is 11 bytes larger than 16
    // MiB.
    std::ofstream(large, std::ios::binary) << "Serial no.\n" << std::string(16 * 1024 * 1024, '\n');
    EXPECT_FALSE(Network::read_device_plan(large, error));
    EXPECT_EQ(Network::plan_error_text(error), "File too large");
}

// A sheet made here, saved by the spreadsheet program as CSV the way a fitter would.
TEST(DevicePlan, ReadsASpreadsheetProgramsCsvExport) {
#ifdef _WIN32
    GTEST_SKIP() << "the spreadsheet program is looked for on Linux only";
#endif
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no spreadsheet program (soffice) installed";
    }
    TempFolder folder;
    // Flat OpenDocument is a single XML file, so the sheet can be written as text without packing
    // an archive.
    const auto sheet = folder.path() / "line.fods";
    std::ofstream(sheet, std::ios::binary) << R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Line">
<table:table-row><table:table-cell><text:p>Name</text:p></table:table-cell><table:table-cell><text:p>Serial no.</text:p></table:table-cell><table:table-cell><text:p>IP address</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>Infeed, left</text:p></table:table-cell><table:table-cell><text:p>0042</text:p></table:table-cell><table:table-cell><text:p>10.0.0.1</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>Stra&#223;e "3"</text:p></table:table-cell><table:table-cell><text:p>A7</text:p></table:table-cell><table:table-cell><text:p>10.0.0.2</text:p></table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
)";
    // A profile inside the temporary folder keeps the run apart from the user's own settings and
    // from an instance already open. The export takes the sheet's base name, which makes it
    // line.csv.
    const ProgramRun run = run_program(
        "soffice", {"-env:UserInstallation=file://" + (folder.path() / "profile").string(),
                    "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                    "--outdir", folder.path().string(), sheet.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    PlanError error;
    const auto plan = Network::read_device_plan(folder.path() / "line.csv", error);
    ASSERT_TRUE(plan) << Network::plan_error_text(error);
    ASSERT_EQ(plan->size(), 2u);
    EXPECT_EQ((*plan)[0].name, "Infeed, left");
    // Leading zeros survive because the cell is text and the plan keeps serial numbers as strings.
    EXPECT_EQ((*plan)[0].serial_no, "0042");
    // The literal is split because the letter e is a hexadecimal digit and would otherwise be
    // taken into the escape before it.
    EXPECT_EQ((*plan)[1].name,
              "Stra\xC3\x9F"
              "e \"3\"");
    EXPECT_EQ((*plan)[1].ip_address, address("10.0.0.2"));
}

}  // namespace
