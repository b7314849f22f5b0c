#include "platform/win32/win32_registry.h"

#include <wininet.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/registry_tree.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

constexpr std::string_view internet_settings_key =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// A key opened for one call, closed at its end.
class OpenKey {
  public:
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

bool open(HKEY root, std::string_view key, REGSAM access, OpenKey& opened) {
    return RegOpenKeyExW(root, wide_text(normal_key_path(key)).c_str(), 0, access | KEY_WOW64_32KEY,
                         opened.out()) == ERROR_SUCCESS;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

Win32Registry::Win32Registry(HKEY local_machine, HKEY current_user, std::function<void()> announce)
    : local_machine_(local_machine), current_user_(current_user), announce_(std::move(announce)) {}

HKEY Win32Registry::root_key(RegistryRoot root) const {
    return root == RegistryRoot::local_machine ? local_machine_ : current_user_;
}

bool Win32Registry::open_key(RegistryRoot root, std::string_view key, bool create) {
    OpenKey opened;
    if (create &&
        RegCreateKeyExW(root_key(root), wide_text(normal_key_path(key)).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE | KEY_WOW64_32KEY, nullptr,
                        opened.out(), nullptr) == ERROR_SUCCESS) {
        return true;
    }
    // Without the right to write (the machine root of a user who is no administrator) an
    // existing key can still be read.
    return open(root_key(root), key, KEY_READ, opened);
}

std::optional<RegistryValue> Win32Registry::read_value(RegistryRoot root, std::string_view key,
                                                       std::string_view name) {
    OpenKey opened;
    if (!open(root_key(root), key, KEY_QUERY_VALUE, opened)) {
        return std::nullopt;
    }
    const std::wstring value_name = wide_text(name);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(opened.get(), value_name.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<BYTE> data(size + sizeof(wchar_t));
    if (RegQueryValueExW(opened.get(), value_name.c_str(), nullptr, &type, data.data(), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    if (type == REG_SZ) {
        // Stored texts need not end in a NUL; a NUL inside ends them.
        std::wstring_view text(reinterpret_cast<const wchar_t*>(data.data()),
                               size / sizeof(wchar_t));
        text = text.substr(0, text.find(L'\0'));
        return RegistryValue::of_text(utf8_text(text));
    }
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        std::memcpy(&number, data.data(), sizeof number);
        return RegistryValue::of_number(number);
    }
    return RegistryValue{RegistryValue::Type::other, registry_export_text(type, data.data(), size),
                         0};
}

bool Win32Registry::write_value(RegistryRoot root, std::string_view key, std::string_view name,
                                const RegistryValue& value) {
    OpenKey opened;
    if (!open(root_key(root), key, KEY_SET_VALUE, opened)) {
        return false;
    }
    DWORD type = REG_SZ;
    std::string bytes;
    if (value.type == RegistryValue::Type::text) {
        const std::wstring text = wide_text(value.text);
        // With its NUL, as the registry keeps texts.
        bytes.assign(reinterpret_cast<const char*>(text.c_str()),
                     (text.size() + 1) * sizeof(wchar_t));
    } else if (value.type == RegistryValue::Type::number) {
        type = REG_DWORD;
        const DWORD number = value.number;
        bytes.assign(reinterpret_cast<const char*>(&number), sizeof number);
    } else if (!parse_registry_export_text(value.text, type, bytes)) {
        return false;
    }
    if (RegSetValueExW(opened.get(), wide_text(name).c_str(), 0, type,
                       reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size())) != ERROR_SUCCESS) {
        return false;
    }
    if (root == RegistryRoot::current_user &&
        same_registry_name(normal_key_path(key), internet_settings_key) && announce_) {
        announce_();
    }
    return true;
}

void Win32Registry::announce_internet_settings_change() {
    InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0);
    InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
}

std::string registry_export_text(DWORD type, const BYTE* data, DWORD size) {
    char prefix[16] = "hex:";
    if (type != REG_BINARY) {
        std::snprintf(prefix, sizeof prefix, "hex(%lx):", static_cast<unsigned long>(type));
    }
    std::string text = prefix;
    for (DWORD i = 0; i < size; ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x", data[i]);
        text += (i == 0 ? "" : ",") + std::string(digits);
    }
    return text;
}

bool parse_registry_export_text(std::string_view text, DWORD& type, std::string& bytes) {
    if (text.starts_with("hex:")) {
        type = REG_BINARY;
        text.remove_prefix(4);
    } else if (text.starts_with("hex(")) {
        const auto close = text.find("):");
        if (close == std::string_view::npos || close == 4) {
            return false;
        }
        type = 0;
        for (const char c : text.substr(4, close - 4)) {
            const int digit = hex_digit(c);
            if (digit < 0 || type > 0x0FFFFFFF) {
                return false;
            }
            type = type * 16 + static_cast<DWORD>(digit);
        }
        text.remove_prefix(close + 2);
    } else {
        return false;
    }
    bytes.clear();
    while (!text.empty()) {
        if (text.size() < 2 || hex_digit(text[0]) < 0 || hex_digit(text[1]) < 0 ||
            (text.size() > 2 && text[2] != ',')) {
            return false;
        }
        bytes += static_cast<char>(hex_digit(text[0]) * 16 + hex_digit(text[1]));
        text.remove_prefix(text.size() > 2 ? 3 : 2);
    }
    return true;
}

}  // namespace platform
