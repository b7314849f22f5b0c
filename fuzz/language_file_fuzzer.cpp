// Fuzzes the language catalogue: the input is the one language file of the lang folder; every
// term it yields is looked up and rendered as the dialogs do. Where the input stays within the
// language guard's bounds, the guard's reading of its markup must agree with TinyXML's.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common_logic/language_manager.h"
#include "common_logic/markup_extent.h"
#include "fuzz/fuzz_property.h"
#include "tests/support/parsed_extent.h"
#include "tests/support/temp_folder.h"

namespace {

const TempFolder& folder() {
    static const TempFolder temp;
    return temp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Beyond these the parser is not asked: its stack and its time are what the guard protects.
    constexpr Language::MarkupExtent bounds{.deepest_nesting = 200, .most_attributes = 64};
    const Language::MarkupExtent measured = Language::markup_extent(text, bounds);
    if (measured.deepest_nesting <= bounds.deepest_nesting &&
        measured.most_attributes <= bounds.most_attributes) {
        const Language::MarkupExtent parsed = parsed_extent(text);
        require_property(measured.deepest_nesting == parsed.deepest_nesting &&
                             measured.most_attributes == parsed.most_attributes,
                         "the guard sees the markup as the parser does");
    }
    folder().write("terms.xml", text);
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
