/*
 * Checks the JSON, CSV and text forms of one comparison between a planned device list and the
 * devices found, then the report of a single watch event. The fixture picks two planned and two
 * found devices so that the comparison holds one missing, one moved and one unexpected device, and
 * the tests look for these three in each form.
 */
#include "tools/zenk_discover/plan_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "network/ipv4_text.h"
#include "tools/zenk_discover/watch_report.h"

namespace {

// The text must be a valid dotted address, as the parsed result is used without a test for
// failure.
std::uint32_t address(const char* dotted) {
    return *Network::parse_dotted_address(dotted);
}

class PlanReport : public ::testing::Test {
  protected:
    PlanReport() {
        Network::DeviceValues values;
        values.name = "Top \"1\"";
        values.serial_no = "L2";
        values.version = "V 3.13.0";
        values.ip_address = address("10.0.0.9");
        // Shares the serial number L2 with the plan but differs in address and version, so it
        // counts as moved.
        found.emplace_back(0, values);
        // No planned device has this serial number, so the second device is unexpected. Its
        // control character has to come out as "?" in the CSV and the text.
        values.serial_no = std::string("X\x01", 2);
        found.emplace_back(1, values);
        // Must come after both devices are in; the plan is already filled, as member initializers
        // run before this body.
        comparison = Network::compare_with_plan(plan, found);
    }

    std::vector<Network::PlannedDevice> plan{
        {2, "Infeed", "L1", "", address("10.0.0.2")},
        {3, "Top \"1\"", "L2", "V 3.12.45", address("10.0.0.3")},
    };
    std::deque<Network::ZenkDevice> found;
    Network::PlanComparison comparison;
};

TEST_F(PlanReport, JsonAndCsvCarryTheFoundAndThePlannedDeviceOfEveryLine) {
    const nlohmann::json json = nlohmann::json::parse(plan_report_json(comparison));
    // Two planned and two found devices make three entries, because the moved pair shares one.
    ASSERT_EQ(json["devices"].size(), 3u);
    EXPECT_EQ(json["devices"][0]["status"], "missing");
    EXPECT_TRUE(json["devices"][0]["found"].is_null());
    EXPECT_EQ(json["devices"][0]["planned"]["line"], 2);
    EXPECT_EQ(json["devices"][1]["status"], "moved");
    EXPECT_EQ(json["devices"][1]["found"]["ip_address"], "10.0.0.9");
    // Two plain strings in braces make a JSON array, not an object.
    EXPECT_EQ(json["devices"][1]["differs"], (nlohmann::json{"ip_address", "version"}));
    EXPECT_TRUE(json["devices"][2]["planned"].is_null());
    EXPECT_EQ(json["summary"]["missing"], 1);
    EXPECT_EQ(json["summary"]["as_planned"], 0);
    EXPECT_EQ(json["matches"], false);

    EXPECT_EQ(
        plan_report_csv(comparison),
        "Status,Name,Serial number,Version,IP address,Planned name,Planned serial number,"
        "Planned version,Planned IP address,List line\r\n"
        "missing,,,,,Infeed,L1,,10.0.0.2,2\r\n"
        "moved,\"Top \"\"1\"\"\",L2,V 3.13.0,10.0.0.9,\"Top \"\"1\"\"\",L2,V 3.12.45,10.0.0.3,"
        "3\r\n"
        "unexpected,\"Top \"\"1\"\"\",X?,V 3.13.0,10.0.0.9,,,,,\r\n");
}

TEST_F(PlanReport, TextLinesSayWhatDiffersAndKeepControlCharactersOffTheTerminal) {
    EXPECT_EQ(plan_report_text(comparison),
              "missing:     L1  Infeed             10.0.0.2\n"
              "moved:       L2  Top \"1\"  V 3.13.0  10.0.0.9  (planned at 10.0.0.3; planned "
              "version V 3.12.45)\n"
              "unexpected:  X?  Top \"1\"  V 3.13.0  10.0.0.9\n"
              "2 planned, 2 found: 0 as planned, 1 moved, 1 missing, 1 unexpected; the line does "
              "not match the list\n");
    Network::WatchEvent event{Network::WatchEvent::Kind::changed, found[0], true, found[0],
                              &plan[1]};
    // Only the earlier address is changed, so the event's text tells of the move and of no other
    // difference.
    event.before.ip_address = address("10.0.0.3");
    EXPECT_EQ(nlohmann::json::parse(watch_event_json("T", event))["before"]["ip_address"],
              "10.0.0.3");
    EXPECT_EQ(watch_event_text("T", event),
              "T changed: L2  Top \"1\"  V 3.13.0  10.0.0.9  (was at 10.0.0.3; list line 3)\n");
}

}  // namespace
