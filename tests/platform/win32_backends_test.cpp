// The Win32 backends: the contracts their Linux twins pass, and the parts of them that Wine
// cannot show through the system (loopback and address-less adapters).
#include <winsock2.h>

#include <iphlpapi.h>
#include <windows.h>
#include <ws2tcpip.h>

#include <atomic>

#include "platform/win32/win32_internet_settings.h"
#include "platform/win32/win32_network_adapters.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system.h"
#include "platform/win32/win32_usb_devices.h"
#include "tests/fakes/memory_registry.h"
#include "tests/platform/contracts/internet_settings_contract.h"
#include "tests/platform/contracts/registry_contract.h"
#include "tests/platform/contracts/shell_contract.h"
#include "tests/platform/contracts/system_services_contract.h"
#include "tests/support/registry_test_roots.h"

namespace {

// The members are built in this order: the registry takes its roots from the first and its
// callback counts in the second. The callback holds this object's address, so a copy would still
// count in the original.
struct Win32RegistryBackend {
    RegistryTestRoots roots;
    int announcements = 0;
    platform::Win32Registry win32{roots.machine(), roots.user(), [this] { ++announcements; }};
    platform::Registry& registry() { return win32; }
};

struct MemoryRegistryBackend {
    platform::MemoryRegistry memory;
    platform::Registry& registry() { return memory; }
};

using RegistryBackends = ::testing::Types<Win32RegistryBackend, MemoryRegistryBackend>;
// Runs every test of the contract once for each type, so the in-memory registry is held to the
// same behaviour as the Windows one.
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, RegistryContract, RegistryBackends);

constexpr std::string_view internet_settings_key =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

struct Win32InternetSettingsBackend {
    // Declared before the settings that are built on it, so it also outlives them.
    Win32RegistryBackend registry;
    platform::Win32InternetSettings win32{registry.win32};

    bool available() { return true; }
    // Writes the value through the registry and not through the settings object, so the contract
    // can check how the settings read a server they did not set themselves.
    void use_server(const std::string& server) {
        registry.win32.open_key(platform::RegistryRoot::current_user, internet_settings_key, true);
        registry.win32.write_value(platform::RegistryRoot::current_user, internet_settings_key,
                                   "ProxyServer", platform::RegistryValue::of_text(server));
    }
    platform::InternetSettings& settings() { return win32; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, InternetSettingsContract, Win32InternetSettingsBackend);

struct Win32ShellBackend {
    platform::Win32Shell win32;
    platform::Shell& shell() { return win32; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ShellContract, Win32ShellBackend);

struct Win32SystemServices {
    platform::Win32System win32_system;
    platform::Win32NetworkAdapters win32_adapters;
    platform::Win32UsbDevices win32_usb;

    platform::System& system() { return win32_system; }
    platform::NetworkAdapters& adapters() { return win32_adapters; }
    platform::UsbDevices& usb_devices() { return win32_usb; }
    platform::UsbDevice absent_device() {
        return {"USB\\VID_FFFF&PID_FFFF\\VANDOR-ABSENT", "VRX410n absent"};
    }
    // The enabled membership of the Administrators group, as an elevated process has it.
    bool runs_as_administrator() {
        // Asks Windows directly, so the answer does not depend on the class under test. The result
        // starts as FALSE, so a failure of either call counts as not being an administrator.
        SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
        PSID administrators = nullptr;
        BOOL member = FALSE;
        if (AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                     DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
            // A null token stands for the caller's own. A group that is present but deny-only does
            // not count as membership, so an administrator's filtered token gives FALSE.
            CheckTokenMembership(nullptr, administrators, &member);
            FreeSid(administrators);
        }
        return member != FALSE;
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, SystemServicesContract, Win32SystemServices);

TEST(Win32Registry, WritesToTheInternetSettingsAreAnnouncedToWinInet) {
    Win32RegistryBackend backend;
    platform::Win32Registry& registry = backend.win32;
    using platform::RegistryRoot;
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, internet_settings_key, true));
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, "Software\\Vandor", true));
    // The key was opened as "Software\\Vandor"; the write names it in lower case because registry
    // key names ignore case.
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, "software\\vandor", "x",
                                     platform::RegistryValue::of_number(1)));
    // Neither opening keys, the internet settings key included, nor writing to another key is
    // announced.
    EXPECT_EQ(backend.announcements, 0);
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, internet_settings_key,
                                     "EnableAutodial", platform::RegistryValue::of_number(0)));
    EXPECT_EQ(backend.announcements, 1);

    platform::Win32InternetSettings settings(registry);
    ASSERT_TRUE(settings.set_proxy({platform::proxy_access_proxy, "p:1", "10.*"}));
    // Setting a proxy may write several values, so the count after it is only required to have
    // grown by at least one.
    EXPECT_GE(backend.announcements, 2);
}

TEST(Win32Registry, ValuesAreStoredWithTheirRegistryTypes) {
    // What other programs read: REG_SZ with its NUL, REG_DWORD, and the bytes of other forms.
    Win32RegistryBackend backend;
    using platform::RegistryRoot;
    ASSERT_TRUE(backend.win32.open_key(RegistryRoot::current_user, "k", true));
    // The text is the two UTF-8 bytes of one accented letter, which must be stored as a single
    // UTF-16 unit.
    ASSERT_TRUE(backend.win32.write_value(RegistryRoot::current_user, "k", "t",
                                          platform::RegistryValue::of_text("\xC3\xA9")));
    ASSERT_TRUE(backend.win32.write_value(RegistryRoot::current_user, "k", "n",
                                          platform::RegistryValue::of_number(7)));
    // The number in brackets is the registry type, here 7 for REG_MULTI_SZ, and the hexadecimal
    // pairs are the raw bytes to store.
    ASSERT_TRUE(backend.win32.write_value(
        RegistryRoot::current_user, "k", "b",
        platform::RegistryValue{platform::RegistryValue::Type::other, "hex(7):41,00,00,00", 0}));
    EXPECT_FALSE(backend.win32.write_value(
        RegistryRoot::current_user, "k", "bad",
        platform::RegistryValue{platform::RegistryValue::Type::other, "hex:1,2", 0}));

    wchar_t text[8] = {};
    DWORD number = 0;
    BYTE bytes[8] = {};
    DWORD type = 0;
    // RegGetValueW takes the buffer's capacity here and puts the number of bytes read in its
    // place, so the size is set anew before each read.
    DWORD size = sizeof text;
    // Read back through the Windows API and not through the class, so that a mistake made alike in
    // writing and reading cannot go unnoticed.
    ASSERT_EQ(RegGetValueW(backend.roots.user(), L"k", L"t", RRF_RT_ANY, &type, text, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::wstring(text), L"\u00e9");
    // One letter and the terminating NUL are 2 units of 2 bytes, 4 bytes in all.
    EXPECT_EQ(size, 2 * sizeof(wchar_t));
    size = sizeof number;
    ASSERT_EQ(RegGetValueW(backend.roots.user(), L"k", L"n", RRF_RT_ANY, &type, &number, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(number, 7u);
    size = sizeof bytes;
    ASSERT_EQ(RegGetValueW(backend.roots.user(), L"k", L"b", RRF_RT_ANY | RRF_NOEXPAND, &type,
                           bytes, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
    // Both strings are built with a length, since the NUL bytes would otherwise end them after the
    // "A".
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), std::string("A\0\0\0", 4));
}

// A GetAdaptersAddresses chain built by hand.
struct AdapterChain {
    // The adapter points at the other members of its own entry, so an entry must not be copied or
    // moved once it is filled in.
    struct Entry {
        IP_ADAPTER_ADDRESSES adapter{};
        IP_ADAPTER_UNICAST_ADDRESS unicast{};
        sockaddr_in address{};
        std::wstring description;
    };
    // Held by pointer, so that growth of the vector moves only the pointers and the links between
    // entries stay valid.
    std::vector<std::unique_ptr<Entry>> entries;

    void add(const wchar_t* description, DWORD type, const char* address, UINT8 prefix) {
        auto entry = std::make_unique<Entry>();
        entry->description = description;
        // Taken from the entry's own copy, after the assignment that may allocate its buffer, so
        // the pointer lasts as long as the entry.
        entry->adapter.Description = entry->description.data();
        entry->adapter.IfType = type;
        // Without an address the list of unicast addresses stays null, which is how an adapter
        // with none looks in the real chain.
        if (address != nullptr) {
            entry->address.sin_family = AF_INET;
            inet_pton(AF_INET, address, &entry->address.sin_addr);
            entry->unicast.Address.lpSockaddr = reinterpret_cast<SOCKADDR*>(&entry->address);
            entry->unicast.OnLinkPrefixLength = prefix;
            entry->adapter.FirstUnicastAddress = &entry->unicast;
        }
        // The former last adapter is linked to the new one, whose own Next stays null and ends the
        // chain.
        if (!entries.empty()) {
            entries.back()->adapter.Next = &entry->adapter;
        }
        entries.push_back(std::move(entry));
    }
};

TEST(Win32NetworkAdapters, LoopbackIsLeftOutAndAnAdapterWithoutAddressIsZero) {
    AdapterChain chain;
    chain.add(L"Vandor VRX USB \u00e9", IF_TYPE_ETHERNET_CSMACD, "192.168.10.33", 16);
    chain.add(L"Software Loopback Interface 1", IF_TYPE_SOFTWARE_LOOPBACK, "127.0.0.1", 8);
    chain.add(L"Disconnected", IF_TYPE_IEEE80211, nullptr, 0);
    chain.add(L"Point to point", IF_TYPE_PPP, "10.1.2.3", 32);
    const std::vector<platform::NetworkAdapter> adapters =
        platform::adapters_of(&chain.entries.front()->adapter);
    // Four adapters go in and three come out in their old order, so the one after the loopback
    // moves up to index 1.
    ASSERT_EQ(adapters.size(), 3u);
    EXPECT_EQ(adapters[0].description, "Vandor VRX USB \xC3\xA9");
    EXPECT_EQ(adapters[0].ip_address, "192.168.10.33");
    // The mask is made from the prefix length: 16 leading one bits give 255.255.0.0.
    EXPECT_EQ(adapters[0].ip_mask, "255.255.0.0");
    EXPECT_EQ(adapters[1].description, "Disconnected");
    // An adapter without an address is still listed, with zeros in place of empty text.
    EXPECT_EQ(adapters[1].ip_address, "0.0.0.0");
    EXPECT_EQ(adapters[1].ip_mask, "0.0.0.0");
    // A prefix of 32 is the upper end of the range, where every bit of the mask is set.
    EXPECT_EQ(adapters[2].ip_mask, "255.255.255.255");
}

TEST(Win32System, OnlyAnElevatedTokenIsAnAdministrator) {
    // Wine starts a program elevated; its token is linked, as an administrator's is, to the
    // filtered token that holds the Administrators group deny-only and is not elevated.
    HANDLE process = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &process));
    TOKEN_LINKED_TOKEN linked{};
    DWORD size = 0;
    // The query fails when the token has no linked partner, as when user account control is off,
    // and the comparison of the two is then skipped.
    const bool has_linked =
        GetTokenInformation(process, TokenLinkedToken, &linked, sizeof linked, &size);
    EXPECT_EQ(platform::is_elevated(process), platform::Win32System().is_admin());
    if (has_linked) {
        // Of the two linked tokens exactly one is elevated, whichever of them this process runs
        // with.
        EXPECT_NE(platform::is_elevated(process), platform::is_elevated(linked.LinkedToken));
        // The query hands out a new handle to the linked token, which the caller has to close.
        CloseHandle(linked.LinkedToken);
    }
    CloseHandle(process);
    // A null token, as left by a failed OpenProcessToken, counts as not elevated.
    EXPECT_FALSE(platform::is_elevated(nullptr));
}

}  // namespace
