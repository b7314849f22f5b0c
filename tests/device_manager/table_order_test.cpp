/*
 * Checks how the device table is sorted and how the chosen order is stored. Each sorting case
 * fills a DeviceRecords, runs ordered_devices() through names_in() and compares the resulting
 * names. The setting test writes an order to an in-memory registry, reads it back, and then plants
 * unusable values to see the default return.
 */
#include "device_manager/table_order.h"

#include <gtest/gtest.h>

#include "common_logic/registry_settings.h"
#include "tests/device_manager/device_records.h"
#include "tests/fakes/memory_registry.h"

namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

// The names of the devices in the order.
std::vector<std::string> names_in(const std::deque<Network::ZenkDevice>& devices,
                                  TableOrder order) {
    // ordered_devices() yields pointers to the devices, so the names are copied out to compare
    // orders by value.
    std::vector<std::string> names;
    for (const Network::ZenkDevice* device : ordered_devices(devices, order)) {
        names.push_back(device->name);
    }
    return names;
}

// An order is a column and a descending flag. The cases use column 0 for the id, 1 for the name, 2
// for the record's second text, 3 for the version number and 4 for the IP address; an empty order
// leaves the devices as they were found.
struct OrderCase {
    const char* name;
    std::vector<DeviceRecords::Record> records;  // their ids are 0, 1, 2 ... in this order
    TableOrder order;
    std::vector<std::string> expected;  // names
};

class TableOrderCases : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TableOrderCases, ListsTheDevicesInTheColumnsOrder) {
    DeviceRecords records;
    records.add(GetParam().records);
    EXPECT_EQ(names_in(records.devices, GetParam().order), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryColumn, TableOrderCases,
    ::testing::Values(
        OrderCase{"discovery_order", {{"b"}, {"a"}, {"c"}}, {}, {"b", "a", "c"}},
        OrderCase{"id_as_number_descending",
                  {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"10"}, {"11"}},
                  {0, true},
                  {"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
        OrderCase{"names_ignoring_case",
                  {{"beta"}, {"Alpha"}, {"\xC4rger"}, {"alpha2"}, {"\xE4rger0"}, {"Gamma"}},
                  {1, false},
                  {"Alpha", "alpha2", "beta", "Gamma", "\xC4rger", "\xE4rger0"}},
        OrderCase{"equal_keys_keep_found_order",
                  {{"x", "B"}, {"y", "a"}, {"z", "b"}, {"w", "A"}},
                  {2, true},
                  {"x", "z", "y", "w"}},
        OrderCase{"names_up_to_nul",
                  {{std::string("b\0a", 3)}, {"ab"}},
                  {1, false},
                  {"ab", std::string("b\0a", 3)}},
        OrderCase{"versions_by_number",
                  {{"3.12", "S", 3012000},
                   {"3.9", "S", 3009000},
                   {"10.0", "S", 10000000},
                   {"3.9.1", "S", 3009001}},
                  {3, false},
                  {"3.9", "3.9.1", "3.12", "10.0"}},
        OrderCase{"ip_by_value",
                  {{"ten", "S", 1, "10.0.0.10"},
                   {"nine", "S", 1, "10.0.0.9"},
                   {"high", "S", 1, "192.168.0.1"},
                   {"low", "S", 1, "9.255.255.255"}},
                  {4, false},
                  {"low", "nine", "ten", "high"}},
        OrderCase{"ip_descending",
                  {{"ten", "S", 1, "10.0.0.10"}, {"nine", "S", 1, "10.0.0.9"}},
                  {4, true},
                  {"ten", "nine"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableOrderSetting, IsKeptInTheUsersToolsKeyAndOnlyAColumnCounts) {
    platform::MemoryRegistry registry;
    EXPECT_EQ(read_table_order(registry), TableOrder{});

    ASSERT_TRUE(write_table_order(registry, {3, true}));
    EXPECT_EQ(read_table_order(registry), (TableOrder{3, true}));
    // The order belongs to the user, so nothing may be written for the whole machine.
    EXPECT_FALSE(registry.read_value(RegistryRoot::local_machine, tools_key, "sort_column"));

    // The columns run from 0 to 4, so 5 is out of range and the whole order falls back to the
    // default.
    registry.write_value(RegistryRoot::current_user, tools_key, "sort_column",
                         RegistryValue::of_number(5));
    EXPECT_EQ(read_table_order(registry), TableOrder{});
    // A text is refused even though its digit would name a valid column; the value has to be a
    // number.
    registry.write_value(RegistryRoot::current_user, tools_key, "sort_column",
                         RegistryValue::of_text("1"));
    EXPECT_EQ(read_table_order(registry), TableOrder{});
}

}  // namespace
