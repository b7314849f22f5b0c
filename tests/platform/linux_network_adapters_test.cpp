#include "platform/linux_network_adapters.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
