#pragma once

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/calculation_records.h"
#include "calc_model/field_value.h"

// The calculator's settings file: twelve labelled lines, the values separated by tabs, lines
// ended by CR LF, version 3. The file holds the positions selected in the lists and the texts
// of the edit fields.

constexpr int settings_file_version = 3;

// What a save writes: the current list positions and field texts of the window.
struct SettingsToSave {
    int scanner_type = 0;  // position in the type list of the shown scanner line
    std::string frequency;
    std::string distance;
    std::string speed;
    int code_type = 0;
    std::string module_width;
    int print_ratio = 0;
    std::string barcode_height;
    std::string barcode_length;
    int read_reliability = 0;  // list position; the file holds the value, position + 2
    int scanner_number = 0;    // list position; the file holds the count, position + 1
    std::array<std::string, max_scanners> orientations;
    bool low_bar_height = false;
    std::array<int, max_scanners> mirror_positions{};
    int scanner_line = 0;  // 0 VRX 210, 1 VRX 410, 2 VRX 520
};

// The file's text for the given values.
std::string settings_file_text(const SettingsToSave& settings);

// Writes the file so that the old file stays whole until the new one is complete; false when
// it cannot be written (nothing is then changed), with the system's reason in `error`.
bool save_settings_file(const std::string& path, const SettingsToSave& settings,
                        std::error_code& error);

// What a load reads back: numbers where the file holds field texts, and the text of a field
// that was saved holding no number (empty, or a "." alone).
struct LoadedSettings {
    int scanner_type = 0;
    FieldValue<double> frequency;
    FieldValue<double> distance;
    FieldValue<double> speed;
    int code_type = 0;
    FieldValue<double> module_width;
    int print_ratio = 0;
    FieldValue<double> barcode_height;
    FieldValue<double> barcode_length;
    int read_reliability = 0;  // the value itself, 2 ... 20
    int scanner_count = 0;     // 1 ... 5
    std::array<FieldValue<int>, max_scanners> orientations;
    bool low_bar_height = false;
    std::array<int, max_scanners> mirror_positions{};
    int scanner_line = 0;
};

struct SettingsReading {
    bool valid = false;
    bool reached_scanner_line = false;  // decides which refusal message is shown
    LoadedSettings settings;
    // Why the file could not be opened or read as far as the reading went, in the system's
    // words; empty when it could.
    std::string unreadable_reason;
    // For a refused file, the line shown below the refusal message: where the reading stopped
    // and what it expected there (`line 3 ("reading distance:"): a number was expected`), or
    // why the file could not be read. Empty exactly when the file is valid.
    std::string detail;
};

// Reads the items of a settings file strictly, in their fixed order. Older files that end
// after the scanners, the low-bar option or the mirror speeds are accepted. A file refused so
// is read once more with each value after exactly one tab, as a save writes it, where a field
// saved empty or holding a "." alone can be told from a missing or wrong value; it is accepted
// when that reading is valid, and otherwise the first reading's verdict stands.
SettingsReading read_settings_text(std::string_view text);

// The same for a file on disk. A file that cannot be opened (also a folder or a FIFO) or that
// fails to be read is invalid, with the message of a file that did not get far.
SettingsReading read_settings_file(const std::string& path);

// The status line shown for a refused file.
std::string_view settings_refusal_message(const SettingsReading& reading);
