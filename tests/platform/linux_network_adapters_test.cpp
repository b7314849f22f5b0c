#include "platform/linux_network_adapters.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A sysfs tree under a temporary folder: class/net/<interface> and devices/.
class InterfaceDescription : public ::testing::Test {
  protected:
    InterfaceDescription() {
        fs::create_directories(net());
        // A USB network adapter: the interface's device is the USB interface 1-1:1.0 of the
        // USB device 1-1, which names manufacturer and product.
        const fs::path usb = root_ / "devices/pci0000:00/0000:00:14.0/usb1/1-1";
        fs::create_directories(usb / "1-1:1.0");
        write(usb / "manufacturer", "Vandor\n");
        write(usb / "product", "VRX410n USB\n");
        interface("usb0");
        fs::create_directory_symlink(usb / "1-1:1.0", net() / "usb0/device");
        // A PCI adapter: nothing above its device names a product.
        const fs::path pci = root_ / "devices/pci0000:00/0000:00:03.0";
        fs::create_directories(pci);
        interface("eth0");
        fs::create_directory_symlink(pci, net() / "eth0/device");
        // A virtual interface without a device.
        interface("veth0");
    }

    fs::path net() const { return root_ / "class/net"; }
    void interface(const std::string& name) {
        fs::create_directories(net() / name);
        write(net() / name / "ifalias", "\n");  // no alias set
    }
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }

    TempFolder folder_;
    const fs::path& root_ = folder_.path();
};

TEST_F(InterfaceDescription, IsTheUsbManufacturerAndProduct) {
    EXPECT_EQ(platform::interface_description(net(), "usb0"), "Vandor VRX410n USB");
}

TEST_F(InterfaceDescription, IsTheAliasWhenOneIsSet) {
    write(net() / "usb0/ifalias", "Scanner link\n");
    EXPECT_EQ(platform::interface_description(net(), "usb0"), "Scanner link");
}

TEST_F(InterfaceDescription, IsTheInterfaceNameWithoutAliasOrUsbDevice) {
    EXPECT_EQ(platform::interface_description(net(), "eth0"), "eth0");
    EXPECT_EQ(platform::interface_description(net(), "veth0"), "veth0");
}

// A getifaddrs list built by hand: each entry an interface name, its flags and, for an IPv4
// entry, address and mask; a link entry has neither, as the system lists every interface once
// without an address.
class AddressList {
  public:
    AddressList& link(const std::string& name, unsigned flags = IFF_UP) {
        return add(name, flags, nullptr, nullptr);
    }
    AddressList& ipv4(const std::string& name, const char* address, const char* mask,
                      unsigned flags = IFF_UP) {
        return add(name, flags, address, mask);
    }
    const ifaddrs* head() const { return entries_.empty() ? nullptr : &entries_.front().entry; }

  private:
    struct Entry {
        ifaddrs entry{};
        std::string name;
        sockaddr_in address{}, mask{};
    };
    static void set(sockaddr_in& to, const char* text) {
        to.sin_family = AF_INET;
        inet_pton(AF_INET, text, &to.sin_addr);
    }
    AddressList& add(const std::string& name, unsigned flags, const char* address,
                     const char* mask) {
        Entry& e = entries_.emplace_back();
        e.name = name;
        e.entry.ifa_name = e.name.data();
        e.entry.ifa_flags = flags;
        if (address != nullptr) {
            set(e.address, address);
            set(e.mask, mask);
            e.entry.ifa_addr = reinterpret_cast<sockaddr*>(&e.address);
            e.entry.ifa_netmask = reinterpret_cast<sockaddr*>(&e.mask);
        }
        if (entries_.size() > 1) {
            entries_[entries_.size() - 2].entry.ifa_next = &e.entry;
        }
        return *this;
    }
    std::deque<Entry> entries_;  // a deque keeps the entries where the links point
};

TEST(ListedInterfaces, AreEveryAdapterButLoopbackInIndexOrderWithOrWithoutAnAddress) {
    AddressList list;
    list.link("lo", IFF_UP | IFF_LOOPBACK)
        .link("usb0")     // up, but its address request failed
        .link("eth1", 0)  // down and without address
        .link("eth0")
        .ipv4("lo", "127.0.0.1", "255.0.0.0", IFF_UP | IFF_LOOPBACK)
        .ipv4("eth0", "10.79.0.1", "255.255.0.0")
        .ipv4("eth0:1", "192.168.7.1", "255.255.255.0")  // a second address of eth0
        .ipv4("eth2", "172.16.0.9", "255.240.0.0", 0);   // down, but with an address
    const std::map<std::string, unsigned> index{
        {"lo", 1}, {"eth0", 2}, {"usb0", 5}, {"eth1", 3}, {"eth2", 4}};

    const auto listed = platform::listed_interfaces(
        list.head(), [&](const std::string& name) { return index.at(name); });

    struct Expected {
        const char* name;
        const char* address;
        const char* mask;
    };
    const Expected expected[] = {{"eth0", "10.79.0.1", "255.255.0.0"},
                                 {"eth1", "0.0.0.0", "0.0.0.0"},
                                 {"eth2", "172.16.0.9", "255.240.0.0"},
                                 {"usb0", "0.0.0.0", "0.0.0.0"}};
    ASSERT_EQ(listed.size(), std::size(expected));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].name, expected[i].name) << i;
        EXPECT_EQ(listed[i].adapter.ip_address, expected[i].address) << expected[i].name;
        EXPECT_EQ(listed[i].adapter.ip_mask, expected[i].mask) << expected[i].name;
    }
    EXPECT_TRUE(
        platform::listed_interfaces(nullptr, [](const std::string&) { return 0u; }).empty());
}

}  // namespace
