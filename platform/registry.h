#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RegistryRoot { local_machine, current_user };

// One stored value: a text (REG_SZ), a 32-bit number (REG_DWORD) or a value of any other type,
// which is kept as its export text (what follows the "=") so that it survives a rewrite.
struct RegistryValue {
    enum class Type { text, number, other };

    Type type = Type::text;
    std::string text;  // the text, or the export form of another type
    std::uint32_t number = 0;

    static RegistryValue of_text(std::string text) { return {Type::text, std::move(text), 0}; }
    static RegistryValue of_number(std::uint32_t number) { return {Type::number, {}, number}; }

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// Keys are paths below a root with backslashes between their parts ("Software\Vandor\Tool"); a
// leading backslash is ignored. Key and value names compare without regard to ASCII letter case.
// Every call opens the root, works on it and lets it go again: no key stays open.
class Registry {
  public:
    virtual ~Registry() = default;

    // True when the key exists or, with create, has been created. In a root that holds nothing
    // and cannot be written, a key asked for with create is opened too: it reads as empty and
    // takes no values.
    virtual bool open_key(RegistryRoot root, std::string_view key, bool create) = 0;

    // The value, or none when the key or the value is missing or the root cannot be read.
    virtual std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key,
                                                    std::string_view name) = 0;

    // Stores the value in an existing key. False when the key is missing or nothing was stored.
    virtual bool write_value(RegistryRoot root, std::string_view key, std::string_view name,
                             const RegistryValue& value) = 0;
};

}  // namespace platform
