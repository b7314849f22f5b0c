/*
 * Checks which devices get a mark for an address that cannot work, and how the marks are put into
 * words. The first two tests build device records by hand; the last one lets a discovery run
 * against simulated scanners, so that the adapter in each record comes from the program. In each
 * of them address_marks returns a map keyed by pointers to the devices, which therefore have to
 * stay where they are while the marks are used.
 */
#include "device_manager/address_marks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "common_logic/language_manager.h"
#include "network/zenk_device_manager.h"
#include "tests/device_manager/device_records.h"
#include "tests/fakes/fixed_network_adapters.h"
#include "tests/network/simulator_process.h"
#include "tests/support/loopback_addresses.h"

namespace {

const platform::NetworkAdapter line{"line", "10.0.0.100", "255.255.255.0"};
const platform::NetworkAdapter office{"office", "192.168.1.5", "255.255.0.0"};

// The marks of the device at the position in the list, or none.
const AddressMarks* marks_of(
    const std::unordered_map<const Network::ZenkDevice*, AddressMarks>& all,
    const std::deque<Network::ZenkDevice>& devices, std::size_t at) {
    // The lookup goes by the address of the element in this very list; a copy of the device would
    // not be found. The returned pointer leads into the map and is valid as long as the map is.
    const auto found = all.find(&devices[at]);
    return found == all.end() ? nullptr : &found->second;
}

TEST(AddressMarks, MarkConflictsAddressesOutsideTheAdaptersSubnetAndNoAddress) {
    DeviceRecords records;
    // The records get ids from 0 in this order, while the marks number devices from 1: twin a,
    // twin b and twin c appear as 2, 4 and 8.
    records.add({{"ok", "S", 1, "10.0.0.1", line},
                 {"twin a", "S", 1, "10.0.0.2", line},
                 {"other net", "S", 1, "10.0.1.2", line},
                 {"twin b", "S", 1, "10.0.0.2", office},  // also outside its adapter's net
                 {"none", "S", 1, "0.0.0.0", line},
                 {"none 2", "S", 1, "0.0.0.0", line},
                 {"wide net", "S", 1, "192.168.200.7", office},
                 {"twin c", "S", 1, "10.0.0.2", line},
                 {"adapter without address", "S", 1, "172.16.0.1", {"usb", "0.0.0.0", "0.0.0.0"}}});
    const auto marks = address_marks(records.devices);

    for (const std::size_t unmarked : {0u, 6u, 8u}) {
        EXPECT_EQ(marks_of(marks, records.devices, unmarked), nullptr) << unmarked;
    }
    const AddressMarks* twin_a = marks_of(marks, records.devices, 1);
    ASSERT_NE(twin_a, nullptr);
    // The list names the other devices at the address and leaves out the device itself, whose
    // number is 2.
    EXPECT_EQ(twin_a->same_address, (std::vector<std::uint64_t>{4, 8}));
    EXPECT_FALSE(twin_a->outside_subnet);
    const AddressMarks* twin_b = marks_of(marks, records.devices, 3);
    ASSERT_NE(twin_b, nullptr);
    EXPECT_EQ(twin_b->same_address, (std::vector<std::uint64_t>{2, 8}));
    EXPECT_TRUE(twin_b->outside_subnet);
    const AddressMarks* other_net = marks_of(marks, records.devices, 2);
    ASSERT_NE(other_net, nullptr);
    EXPECT_TRUE(other_net->outside_subnet);
    EXPECT_TRUE(other_net->same_address.empty());
    // Devices at 0.0.0.0 have no address to share or to place in a subnet.
    const AddressMarks* none = marks_of(marks, records.devices, 4);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->no_address);
    EXPECT_TRUE(none->same_address.empty());
    EXPECT_FALSE(none->outside_subnet);
}

TEST(AddressMarks, TheTooltipSaysWhichAndWhyAsPlainText) {
    Language::Manager catalogue;
    catalogue.load_language_files(std::string(std::getenv("VANDOR_SOURCE_DIR")) + "/lang");
    catalogue.select_language(1);
    DeviceRecords records;
    // The adapter's name holds an escape character, expected back as a question mark, and a "%2",
    // which has to come through unchanged although the text around it is filled with values.
    records.add({{"twin", "S", 1, "10.0.1.2", {"eth\x1B[1m %2", "10.0.0.100", "255.255.255.0"}},
                 {"twin", "S", 1, "10.0.1.2", line},
                 {"none", "S", 1, "0.0.0.0", line}});
    const auto marks = address_marks(records.devices);

    // The two reasons follow each other on separate lines, the conflict first. The id 2 is the
    // second record, whose own adapter does not matter here.
    EXPECT_EQ(address_mark_text(marks.at(&records.devices[0]), records.devices[0], catalogue),
              "Address conflict: this IP address is also used by ID 2; only one of the devices "
              "can be reached.\nNot in the subnet of adapter eth?[1m %2 (10.0.0.100 / "
              "255.255.255.0), on which its reply came in: its web page will not open from this "
              "PC.");
    EXPECT_EQ(address_mark_text(marks.at(&records.devices[2]), records.devices[2], catalogue),
              "No IP address (0.0.0.0): the scanner cannot be reached until it has one.");
}

// Two simulated scanners answer from one address, a third from another, through a fixed adapter
// whose subnet holds only the first address: the discovery names the adapter in each record.
TEST(AddressMarks, FollowTheAdapterTheDiscoveryRecordedForEachReply) {
    SKIP_WITHOUT_SEPARATE_LOOPBACK_ADDRESSES();
    SimulatorProcess simulator = SimulatorProcess::with_scanners(R"([
        {"name": "A", "serial_no": "1", "source": "127.0.1.1"},
        {"name": "B", "serial_no": "2", "source": "127.0.1.1"},
        {"name": "C", "serial_no": "3", "source": "127.0.2.1"}
    ])");
    ASSERT_NE(simulator.port(), 0);
    platform::FixedNetworkAdapters adapters(
        {{"Loopback test adapter", "127.0.1.9", "255.255.255.0"}});
    Network::ZenkDeviceManager manager(adapters, {simulator.port()});
    // 127.0.1.255 is a local address on loopback, which the simulator hears.
    manager.discover_devices({}, false, false);
    // A and B share an address but differ in serial number, and both have to be recorded, or there
    // would be no conflict to mark.
    ASSERT_EQ(manager.devices().size(), 3u);
    for (const Network::ZenkDevice& device : manager.devices()) {
        EXPECT_EQ(device.adapter.description, "Loopback test adapter");
    }
    const auto marks = address_marks(manager.devices());
    // The map of marks has no defined order, so the marks are sorted by device name before they
    // are checked.
    std::map<std::string, AddressMarks> by_name;
    for (const auto& [device, mark] : marks) {
        by_name[device->name] = mark;
    }
    // Has to come before the lookups below, because the index operator would add an empty entry
    // for a missing name and hide that the device was not marked.
    ASSERT_EQ(by_name.size(), 3u);
    EXPECT_EQ(by_name["A"].same_address.size(), 1u);
    EXPECT_FALSE(by_name["A"].outside_subnet);
    EXPECT_EQ(by_name["B"].same_address.size(), 1u);
    EXPECT_TRUE(by_name["C"].same_address.empty());
    EXPECT_TRUE(by_name["C"].outside_subnet);
}

}  // namespace
