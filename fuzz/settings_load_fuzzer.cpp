// Fuzzes the calculator's settings file: the file is read as the window's load reads it and,
// when accepted, put into a plain window and calculated, as a successful load does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calculation_driver.h"
#include "calc/number_text.h"
#include "calc/scanner_catalogue.h"
#include "calc_model/settings_file.h"
#include "fuzz/fuzz_property.h"
#include "tests/calc/fake_calculator_window.h"
#include "tests/support/temp_folder.h"

namespace {

const TempFolder& folder() {
    static const TempFolder temp;
    return temp;
}

// The window's list position for a loaded index: a list that has no such entry selects none.
int list_entry(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

// A field's text as the window's load writes it: the number in general format, or the text
// of a field that was saved holding no number.
std::string field_text(const FieldValue<double>& value) {
    return value.is_number() ? general_number_text(value.number()) : value.text();
}

std::string field_text(const FieldValue<int>& value) {
    return value.is_number() ? std::to_string(value.number()) : value.text();
}

// What the window's load puts into its controls before it recalculates.
void fill_window(const LoadedSettings& s, FakeCalculatorWindow& window) {
    window.model_index = s.scanner_line;
    window.set_position(CalculatorList::scanner_type,
                        list_entry(s.scanner_type, scanner_type_names(s.scanner_line).size()));
    window.set_text(CalculatorEdit::frequency, field_text(s.frequency));
    window.set_text(CalculatorEdit::distance, field_text(s.distance));
    window.set_text(CalculatorEdit::speed, field_text(s.speed));
    window.set_position(CalculatorList::code_type, s.code_type);
    window.set_text(CalculatorEdit::module, field_text(s.module_width));
    window.set_text(CalculatorEdit::barcode_height, field_text(s.barcode_height));
    window.set_text(CalculatorEdit::barcode_length, field_text(s.barcode_length));
    window.set_position(CalculatorList::print_ratio, s.print_ratio);
    window.set_position(CalculatorList::read_reliability, s.read_reliability - 2);
    window.low_bar_height = s.low_bar_height;
    window.set_position(CalculatorList::scanner_number, s.scanner_count - 1);
    for (int k = 0; k < max_scanners; ++k) {
        window.set_text(static_cast<CalculatorEdit>(
                            static_cast<int>(CalculatorEdit::first_scanner_orientation) + k),
                        field_text(s.orientations[k]));
        window.set_position(
            static_cast<CalculatorList>(static_cast<int>(CalculatorList::first_scanner_mirror) + k),
            list_entry(s.mirror_positions[k], mirror_speed_count));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A folder is no settings file.
    require_property(!read_settings_file(folder().path().string()).valid,
                     "a folder is refused as a settings file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string path = folder().write("settings.txt", text).string();
    const SettingsReading reading = read_settings_file(path);
    const SettingsReading from_text = read_settings_text(text);
    require_property(reading.valid == from_text.valid &&
                         reading.reached_scanner_line == from_text.reached_scanner_line &&
                         reading.detail == from_text.detail,
                     "the file and its text get the same verdict, told the same way");
    if (!reading.valid) {
        require_property(!settings_refusal_message(reading).empty(),
                         "a refused file has a message");
        return 0;
    }
    FakeCalculatorWindow window;
    fill_window(reading.settings, window);
    do_calculation(window);
    require_property(!window.status_messages.empty(), "a calculation reports its state");
    return 0;
}
