/*
 * Checks how found devices are compared with a plan by running small plans and device lists
 * through compare_with_plan and reading the outcome as text. planned() and found() build the two
 * sides from a few strings, and compare() turns each compared device into one line, so that a
 * failing case shows readable words. The first test walks a table of situations and expects the
 * lines in exact order, plan rows before unexpected devices. The second looks at the summary that
 * matches() and count() give.
 */
#include "network/plan_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/ipv4_text.h"

namespace {

// A dotted address in network byte order.
std::uint32_t address(const char* dotted) {
    // The parse result is dereferenced unchecked, so the tests must pass only well-formed
    // addresses.
    return *Network::parse_dotted_address(dotted);
}

using Network::PlannedDevice;
using Network::PlanStatus;

// Builds a plan row. A null `at` leaves the address unset, for a plan that gives none, just as an
// empty text stands for a value that is not planned.
PlannedDevice planned(std::string name, std::string serial, std::string version, const char* at) {
    PlannedDevice device{0, std::move(name), std::move(serial), std::move(version), std::nullopt};
    if (at != nullptr) {
        device.ip_address = address(at);
    }
    return device;
}

// Builds a found device, which unlike a plan row needs an address. Values not set here keep what
// DeviceValues starts with, alike for each device.
Network::ZenkDevice found(std::string name, std::string serial, std::string version,
                          const char* at) {
    Network::DeviceValues values;
    values.name = std::move(name);
    values.serial_no = std::move(serial);
    values.version = std::move(version);
    values.ip_address = address(at);
    return Network::ZenkDevice(0, values);
}

// Each compared device as "status planned-serial/found-serial@found-address differences".
std::vector<std::string> compare(const std::vector<PlannedDevice>& plan,
                                 const std::deque<Network::ZenkDevice>& line) {
    std::vector<std::string> out;
    for (const Network::ComparedDevice& d : Network::compare_with_plan(plan, line).devices) {
        std::string text =
            std::string(Network::plan_status_word(d.status)) + " " +
            (d.planned ? d.planned->serial_no : "-") + "/" +
            (d.found ? d.found->serial_no + "@" + Network::dotted_address(d.found->ip_address)
                     : "-");
        // The differences come in this fixed order, so a device with another address and another
        // name ends in " address name"; expected lines must keep to it.
        text += std::string(d.address_differs ? " address" : "") + (d.name_differs ? " name" : "") +
                (d.version_differs ? " version" : "") + (d.serial_taken ? " serial-taken" : "");
        out.push_back(text);
    }
    return out;
}

// A planned serial decides the pairing wherever its device is found; a plan row without one is
// paired by name and address instead.
TEST(PlanComparison, TellsEachDeviceHowItStandsToThePlan) {
    // The order of `line` is the order found, which settles ties between equal serials, and the
    // order of `result` is checked too.
    struct Case {
        const char* what;
        std::vector<PlannedDevice> plan;
        std::deque<Network::ZenkDevice> line;
        std::vector<std::string> result;
    };
    const std::vector<Case> cases{
        {"as planned; an empty planned text is not compared",
         {planned("In", "A1", "V 1", "10.0.0.1"), planned("", "A2", "", nullptr)},
         {found("In", "A1", "V 1", "10.0.0.1"), found("Out", "A2", "V 2", "10.0.0.9")},
         {"as planned A1/A1@10.0.0.1", "as planned A2/A2@10.0.0.9"}},
        {"missing and unexpected, the unexpected after the plan in the order found",
         {planned("In", "A1", "", "10.0.0.1"), planned("Out", "A2", "", "10.0.0.2")},
         {found("X", "B2", "", "10.0.0.7"), found("Out", "A2", "", "10.0.0.2"),
          found("Y", "B1", "", "10.0.0.1")},
         {"missing A1/-", "as planned A2/A2@10.0.0.2", "unexpected -/B2@10.0.0.7",
          "unexpected -/B1@10.0.0.1"}},
        {"moved by serial, also when changed as well",
         {planned("In", "A1", "V 1", "10.0.0.1"), planned("Out", "A2", "", "10.0.0.2")},
         {found("In", "A1", "V 1", "10.0.0.5"), found("Outfeed", "A2", "", "10.0.0.6")},
         {"moved A1/A1@10.0.0.5 address", "moved A2/A2@10.0.0.6 address name"}},
        {"changed name or version at the planned address",
         {planned("In", "A1", "V 1", "10.0.0.1"), planned("Out", "A2", "V 1", "10.0.0.2")},
         {found("In", "A1", "V 2", "10.0.0.1"), found("Outfeed", "A2", "V 1", "10.0.0.2")},
         {"changed A1/A1@10.0.0.1 version", "changed A2/A2@10.0.0.2 name"}},
        {"two found with one serial: the one at the planned address is taken, wherever found",
         {planned("In", "A1", "", "10.0.0.1")},
         {found("In", "A1", "", "10.0.0.8"), found("In", "A1", "", "10.0.0.1"),
          found("In", "A1", "", "10.0.0.9")},
         {"as planned A1/A1@10.0.0.1", "unexpected -/A1@10.0.0.8 serial-taken",
          "unexpected -/A1@10.0.0.9 serial-taken"}},
        {"two found with one serial, neither at the planned address: the first is taken",
         {planned("In", "A1", "", "10.0.0.1")},
         {found("In", "A1", "", "10.0.0.8"), found("In", "A1", "", "10.0.0.9")},
         {"moved A1/A1@10.0.0.8 address", "unexpected -/A1@10.0.0.9 serial-taken"}},
        {"plan rows without serial match by name and address, whatever the found serial",
         {planned("In", "", "V 1", "10.0.0.1"), planned("Out", "", "", "10.0.0.2")},
         {found("In", "", "V 2", "10.0.0.1"), found("Out", "Z9", "", "10.0.0.2"),
          found("Out", "", "", "10.0.0.3")},
         {"changed /@10.0.0.1 version", "as planned /Z9@10.0.0.2", "unexpected -/@10.0.0.3"}},
        {"a serial planned elsewhere wins over a name and address without one",
         {planned("In", "", "", "10.0.0.1"), planned("Other", "A1", "", "10.0.0.5")},
         {found("In", "A1", "", "10.0.0.1")},
         {"missing /-", "moved A1/A1@10.0.0.1 address name"}},
        {"a swapped unit at the planned place is not the planned device",
         {planned("In", "A1", "", "10.0.0.1")},
         {found("In", "B7", "", "10.0.0.1")},
         {"missing A1/-", "unexpected -/B7@10.0.0.1"}},
        {"found texts compare as the table shows them, up to the NUL",
         {planned("In", "A1", "V 1", "10.0.0.1")},
         {found(std::string("In\0junk", 7), std::string("A1\0", 3), "V 1", "10.0.0.1")},
         {std::string("as planned A1/A1\0@10.0.0.1", 26)}},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_EQ(compare(c.plan, c.line), c.result) << c.what;
    }
}

// An unexpected, a missing and a moved device must each be enough on its own to deny a match.
TEST(PlanComparison, MatchesOnlyWhenEveryDeviceIsAsPlanned) {
    const std::vector<PlannedDevice> plan{planned("In", "A1", "", "10.0.0.1")};
    const std::deque<Network::ZenkDevice> line{found("In", "A1", "", "10.0.0.1")};
    EXPECT_TRUE(Network::compare_with_plan(plan, line).matches());
    // With nothing planned and nothing found no device deviates, so this counts as a match.
    EXPECT_TRUE(Network::compare_with_plan({}, {}).matches());
    EXPECT_FALSE(Network::compare_with_plan({}, line).matches());
    EXPECT_FALSE(Network::compare_with_plan(plan, {}).matches());
    const std::deque<Network::ZenkDevice> moved{found("In", "A1", "", "10.0.0.2")};
    const Network::PlanComparison comparison = Network::compare_with_plan(plan, moved);
    EXPECT_FALSE(comparison.matches());
    EXPECT_EQ(comparison.count(PlanStatus::moved), 1u);
}

}  // namespace
