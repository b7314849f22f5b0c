// Fuzzes the registry file format: every text the reader accepts must be written so that
// reading the written text again gives the same keys and values, and writing that gives the
// same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_property.h"
#include "platform/registry_file.h"

namespace {

bool same_tree(const platform::RegistryTree& a, const platform::RegistryTree& b) {
    if (a.keys().size() != b.keys().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.keys().size(); ++i) {
        if (a.keys()[i].path() != b.keys()[i].path() ||
            a.keys()[i].values() != b.keys()[i].values()) {
            return false;
        }
    }
    return true;
}

void check_round_trip(std::string_view text, platform::RegistryRoot root) {
    const std::optional<platform::RegistryTree> tree = platform::parse_registry_file(text, root);
    if (!tree) {
        return;
    }
    const std::string written = platform::format_registry_file(*tree, root);
    const std::optional<platform::RegistryTree> again =
        platform::parse_registry_file(written, root);
    require_property(again.has_value(), "a written tree can be read again");
    require_property(same_tree(*tree, *again), "reading a written tree gives the same tree");
    require_property(platform::format_registry_file(*again, root) == written,
                     "writing the tree read back gives the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_round_trip(text, platform::RegistryRoot::current_user);
    check_round_trip(text, platform::RegistryRoot::local_machine);
    return 0;
}
