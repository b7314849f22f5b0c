/*
 * Checks the CSV text that device_csv makes from a list of devices by giving it to a second,
 * independent CSV reader. Each test fills DeviceValues, builds ZenkDevice objects from them,
 * passes pointers to these and compares the records read back with the JSON it expects. The tests
 * therefore need python3, and the devices have to outlive the pointer list.
 */
#include "network/device_csv.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "network/zenk_device.h"
#include "support/json_text.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

// The records of the CSV text as Python's csv module reads them, strictly, as JSON (non-ASCII
// characters escaped).
std::string parsed(const std::string& csv) {
    TempFolder folder;
    const std::string file = (folder.path() / "devices.csv").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Python opens it. Binary mode keeps the CR LF line ends as they were written.
    std::ofstream(file, std::ios::binary) << csv;
    const ProgramRun run =
        run_program("python3", {"-c",
                                "import csv, json, sys\n"
                                "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                                file});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return run.out;
}

TEST(DeviceCsv, ACsvParserReadsBackEveryColumnPlusAdapterAndServices) {
    Network::DeviceValues quoted;
    quoted.name = "Line 3, \"left\"";
    quoted.serial_no = "S\r\n1\t\x85";
    quoted.version = std::string("V 3.9.0\0hidden", 14);
    quoted.services = 5;
    quoted.ip_address = inet_addr("10.0.0.9");
    Network::DeviceValues plain;
    plain.name =
        " M\xFC"
        "ller ";
    plain.serial_no = "1+2";
    plain.services = 2;
    plain.ip_address = inet_addr("10.0.0.10");
    const Network::ZenkDevice first(0, quoted, {"eth0, \"line\"", "10.0.0.1", "255.0.0.0"});
    const Network::ZenkDevice second(6, plain, {"eth1", "10.0.0.2", "255.0.0.0"});
    // The rows are to keep this order, so the device made with 6 comes first. Its Id cell is 7,
    // one more than the number it was built with.
    const std::vector<const Network::ZenkDevice*> rows{&second, &first};

    const std::string csv = Network::device_csv(rows);

    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2),
              "Id,Name,Serial number,Version,IP address,Adapter,Services\r\n");
    EXPECT_EQ(parsed(csv),
              "[[\"Id\", \"Name\", \"Serial number\", \"Version\", \"IP address\", \"Adapter\", "
              "\"Services\"], "
              "[\"7\", \" M\\u00fcller \", \"1+2\", \"\", \"10.0.0.10\", \"eth1\", \"telnet\"], "
              "[\"1\", \"Line 3, \\\"left\\\"\", \"S??1??\", \"V 3.9.0\", \"10.0.0.9\", "
              "\"eth0, \\\"line\\\"\", \"http ftp\"]]\n");
}

// Every text cell that a spreadsheet would take for a formula, or that starts with "'", starts
// with one more "'" as a CSV parser reads it back; other texts, the id and the address stay as
// they are.
TEST(DeviceCsv, TextCellsThatASpreadsheetWouldRunAsAFormulaGetALeadingQuote) {
    const std::vector<std::pair<std::string, std::string>> cells{
        {"=HYPERLINK(\"http://evil/\",\"x\")", "'=HYPERLINK(\"http://evil/\",\"x\")"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"@SUM(1+1)*cmd|' /C calc'!A0", "'@SUM(1+1)*cmd|' /C calc'!A0"},
        {"'=quoted", "''=quoted"},
        {"a=1", "a=1"},
        {"", ""},
    };
    std::vector<Network::ZenkDevice> devices;
    std::string expected =
        "[[\"Id\", \"Name\", \"Serial number\", \"Version\", \"IP address\", "
        "\"Adapter\", \"Services\"]";
    for (const auto& [text, cell] : cells) {
        Network::DeviceValues values;
        values.name = values.serial_no = values.version = text;
        values.ip_address = inet_addr("10.0.0.9");
        // The size before the insertion gives 0 for the first device; the size read afterwards for
        // the expected Id gives 1.
        devices.emplace_back(static_cast<std::uint32_t>(devices.size()), values,
                             platform::NetworkAdapter{text, "10.0.0.1", "255.0.0.0"});
        const std::string quoted = json_string(cell);
        expected += ", [\"" + std::to_string(devices.size()) + "\", " + quoted + ", " + quoted +
                    ", " + quoted + ", \"10.0.0.9\", " + quoted + ", \"\"]";
    }
    // Pointers are taken only once the vector is complete, because growing it can move the devices
    // and leave earlier pointers dangling.
    std::vector<const Network::ZenkDevice*> rows;
    for (const Network::ZenkDevice& device : devices) {
        rows.push_back(&device);
    }

    EXPECT_EQ(parsed(Network::device_csv(rows)), expected + "]\n");
}

}  // namespace
