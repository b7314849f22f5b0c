#pragma once

#include <windows.h>

#include <functional>

#include "platform/registry.h"

namespace platform {

// The Windows registry. Keys are opened in the 32-bit view (KEY_WOW64_32KEY), where the 32-bit
// programs of the same package keep their values, so that both builds share one language
// setting; the user's Internet settings are not redirected, so both views are the same there.
// Text values are REG_SZ, numbers REG_DWORD; values of other types are read and written in their
// export form ("hex:01,02", "hex(2):41,00,00,00"). A write below the current user's Internet
// Settings key is announced to WinINet (`announce`), so that running programs take it up.
class Win32Registry final : public Registry {
  public:
    // The two roots; tests pass keys of their own.
    Win32Registry(HKEY local_machine = HKEY_LOCAL_MACHINE, HKEY current_user = HKEY_CURRENT_USER,
                  std::function<void()> announce = announce_internet_settings_change);

    bool open_key(RegistryRoot root, std::string_view key, bool create) override;
    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key,
                                            std::string_view name) override;
    bool write_value(RegistryRoot root, std::string_view key, std::string_view name,
                     const RegistryValue& value) override;

    // Tells WinINet that its settings changed and makes it read them again.
    static void announce_internet_settings_change();

  private:
    HKEY root_key(RegistryRoot root) const;

    HKEY local_machine_;
    HKEY current_user_;
    std::function<void()> announce_;
};

// The export form of a value of another type: "hex:" for REG_BINARY, else "hex(TYPE):", then
// the bytes as two lower-case hex digits each, separated by commas.
std::string registry_export_text(DWORD type, const BYTE* data, DWORD size);
// The type and bytes of an export form, or false when the text is none.
bool parse_registry_export_text(std::string_view text, DWORD& type, std::string& bytes);

}  // namespace platform
