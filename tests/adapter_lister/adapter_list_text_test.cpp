/*
 * Compares the whole text made from a fixed set of adapters, so that a change in spacing, order or
 * line breaks fails.
 */
#include "adapter_lister/adapter_list_text.h"

#include <gtest/gtest.h>

#include "tests/fakes/fixed_network_adapters.h"

namespace {

TEST(AdapterListText, ShowsAHeadingAndOneBlockPerAdapter) {
    const platform::FixedNetworkAdapters adapters(
        {{"Intel(R) Ethernet", "192.168.10.33", "255.255.0.0"},
         {"Vandor VRX410n USB", "169.254.1.2", "255.255.255.0"}});
    // A dashed line goes before each block and none after the last; the labels are padded to 12
    // characters, so that the values line up.
    EXPECT_EQ(adapter_list_text(adapters),
              "List of installed network adapters:\n"
              "\n"
              "-------------------------------\n"
              "Name:       Intel(R) Ethernet\n"
              "IP-Address: 192.168.10.33\n"
              "Net-Mask:   255.255.0.0\n"
              "-------------------------------\n"
              "Name:       Vandor VRX410n USB\n"
              "IP-Address: 169.254.1.2\n"
              "Net-Mask:   255.255.255.0\n");
}

// Without adapters the blank line after the heading stays, and no dashed line is written.
TEST(AdapterListText, ShowsOnlyTheHeadingWhenTheQueryFailsOrFindsNothing) {
    const std::string heading = "List of installed network adapters:\n\n";
    EXPECT_EQ(adapter_list_text(platform::FixedNetworkAdapters()), heading);
    EXPECT_EQ(
        adapter_list_text(platform::FixedNetworkAdapters(std::vector<platform::NetworkAdapter>{})),
        heading);
}

}  // namespace
