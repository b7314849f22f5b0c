#include "network/line_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/ipv4_text.h"

namespace {

// A dotted address in network byte order.
std::uint32_t address(const char* dotted) {
    return *Network::parse_dotted_address(dotted);
}

Network::ZenkDevice device(const std::string& serial, const char* at,
                           const std::string& version = "V 1") {
    Network::DeviceValues values;
    values.name = "Scanner";
    values.serial_no = serial;
    values.version = version;
    values.ip_address = address(at);
    return Network::ZenkDevice(0, values);
}

// "kind serial" of each event of the run, with "(line N)" for a planned device.
std::vector<std::string> run(Network::LineWatch& watch, std::deque<Network::ZenkDevice> devices) {
    std::vector<std::string> out;
    for (const Network::WatchEvent& event : watch.next_run(devices)) {
        out.push_back(std::string(Network::watch_event_word(event.kind)) + " " +
                      (event.seen ? event.device.serial_no : "-") +
                      (event.planned ? " (line " + std::to_string(event.planned->line) + ")" : ""));
    }
    return out;
}

using Events = std::vector<std::string>;

TEST(LineWatch, TellsAppearingChangingAndDevicesMissedInTwoRunsInARow) {
    Network::LineWatch watch;
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1"), device("B", "10.0.0.2")}),
              (Events{"appeared A", "appeared B"}));
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1"), device("B", "10.0.0.2")}), Events{});
    // One lost reply is no news; B answering again starts its count afresh.
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1")}), Events{});
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1"), device("B", "10.0.0.2")}), Events{});
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1")}), Events{});
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1")}), Events{"disappeared B"});
    // Moved or updated: the same serial number with another reply.
    EXPECT_EQ(run(watch, {device("A", "10.0.0.5"), device("B", "10.0.0.2", "V 2")}),
              (Events{"changed A", "appeared B"}));
    EXPECT_EQ(run(watch, {device("A", "10.0.0.5"), device("B", "10.0.0.2", "V 3")}),
              Events{"changed B"});
    // Two devices answering with one serial number are two devices.
    EXPECT_EQ(run(watch, {device("A", "10.0.0.5"), device("B", "10.0.0.2", "V 3"),
                          device("A", "10.0.0.6")}),
              Events{"appeared A"});
}

TEST(LineWatch, WithAPlanTellsWhichPlannedDeviceWentMissingOrCameBack) {
    const std::vector<Network::PlannedDevice> plan{
        {2, "Scanner", "A", "", address("10.0.0.1")},
        {3, "Scanner", "B", "", address("10.0.0.2")},
    };
    Network::LineWatch watch(plan);
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1"), device("X", "10.0.0.9")}),
              (Events{"appeared A (line 2)", "appeared X", "missing - (line 3)"}));
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1"), device("B", "10.0.0.2")}),
              Events{"back B (line 3)"});
    EXPECT_EQ(run(watch, {device("B", "10.0.0.2")}), Events{"disappeared X"});
    EXPECT_EQ(run(watch, {device("B", "10.0.0.2")}), Events{"missing A (line 2)"});
    EXPECT_EQ(run(watch, {device("A", "10.0.0.1"), device("B", "10.0.0.2")}),
              Events{"back A (line 2)"});
}

}  // namespace
