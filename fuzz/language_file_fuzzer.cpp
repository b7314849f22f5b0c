// Fuzzes the language catalogue: the input is the one language file of the lang folder; every
// term it yields is looked up and rendered as the dialogs do.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common_logic/language_manager.h"
#include "fuzz/fuzz_property.h"
#include "tests/support/temp_folder.h"

namespace {

const TempFolder& folder() {
    static const TempFolder temp;
    return temp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    folder().write("terms.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    Language::Manager catalogue;
    // Placeholders in the substituted texts must not be expanded again without end.
    catalogue.device_name = "%dn %da";
    catalogue.device_address = "%da";
    catalogue.load_language_files(folder().path());
    require_property(catalogue.locations.size() <= 1, "one file gives at most one language");
    for (const auto& location : catalogue.locations) {
        catalogue.select_language(location->id);
        require_property(catalogue.current == location.get(), "a loaded language can be chosen");
        for (const Language::Item& item : location->items) {
            require_property(item.location == location.get(), "a term knows its language");
            catalogue.term_label(item.internal_name);
            catalogue.term_description(item.internal_name);
        }
    }
    const std::string missing = "no such term";
    const bool listed =
        catalogue.current != nullptr &&
        std::any_of(catalogue.current->items.begin(), catalogue.current->items.end(),
                    [&](const Language::Item& item) { return item.internal_name == missing; });
    require_property(listed || catalogue.term_label(missing) == missing,
                     "a missing term shows its internal name");
    return 0;
}
