#include "calc_model/settings_file.h"

#include <sstream>
#include <string>

#include "calc_model/settings_item_reader.h"
#include "platform/atomic_file.h"
#include "platform/input_file.h"

namespace {

constexpr std::string_view line_end = "\r\n";

void add_line(std::string& text, std::string_view label,
              std::initializer_list<std::string> values) {
    text += label;
    bool first = true;
    for (const std::string& value : values) {
        // Every label but the mirror speeds' ends with its own tab before the first value.
        if (!first || label.back() != '\t') {
            text += '\t';
        }
        text += value;
        first = false;
    }
    text += line_end;
}

bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

std::string settings_file_text(const SettingsToSave& s) {
    using std::to_string;
    std::string text;
    add_line(text, "scanner type:\t", {to_string(s.scanner_type)});
    add_line(text, "scan frequency:\t", {s.frequency});
    add_line(text, "reading distance:\t", {s.distance});
    add_line(text, "transport speed:\t", {s.speed});
    add_line(text, "code info:\t",
             {to_string(s.code_type), s.module_width, to_string(s.print_ratio)});
    add_line(text, "barcode label:\t", {s.barcode_height, s.barcode_length});
    add_line(text, "read reliability:\t", {to_string(s.read_reliability + 2)});
    add_line(text, "scanners info:\t",
             {to_string(s.scanner_number + 1), s.orientations[0], s.orientations[1],
              s.orientations[2], s.orientations[3], s.orientations[4]});
    add_line(text, "low bar height opt:\t", {s.low_bar_height ? "1" : "0"});
    add_line(text, "scanners speed:",
             {to_string(s.mirror_positions[0]), to_string(s.mirror_positions[1]),
              to_string(s.mirror_positions[2]), to_string(s.mirror_positions[3]),
              to_string(s.mirror_positions[4])});
    add_line(text, "scanner line:\t", {to_string(s.scanner_line)});
    add_line(text, "version:\t", {to_string(settings_file_version)});
    return text;
}

bool save_settings_file(const std::string& path, const SettingsToSave& settings,
                        std::error_code& error) {
    return platform::write_file_atomically(path, settings_file_text(settings), error);
}

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The refusal of a settings file, told by its first failed check: the line where the reading
// stood and what it expected there. The reading goes on after it, as the later items decide
// which refusal message is shown, but what fails later is not told.
class Refusal {
  public:
    explicit Refusal(const SettingsItemReader& in) : in_(in) {}

    bool refused() const { return !detail_.empty(); }
    const std::string& detail() const { return detail_; }

    // The label of the line the values that follow belong to; none while a label is read.
    void set_label(std::string_view label) { label_ = label; }

    // An item was not read, or read but not as expected: `found` says what it was then.
    void expected(std::string_view what, std::string_view found = {}) {
        if (refused()) {
            return;
        }
        const ItemProblem& problem = in_.first_problem();
        std::string text;
        switch (problem.kind) {
            case ItemProblem::Kind::text_ended:
                text = "the file ends where " + std::string(what) + " was expected";
                break;
            case ItemProblem::Kind::too_large:
                text = std::string(what) + " was expected, not one this large";
                break;
            case ItemProblem::Kind::none:
                text = std::string(what) + " was expected, not " + std::string(found);
                break;
            case ItemProblem::Kind::other_letter:
            case ItemProblem::Kind::no_number:
                text = std::string(what) + " was expected";
                break;
        }
        told(problem.kind == ItemProblem::Kind::none ? in_.line() : problem.line, text, true);
    }

    // A refusal told in its own words, at the reader's line.
    void told(std::string_view text) { told(in_.line(), text, false); }

  private:
    void told(int line, std::string_view text, bool with_label) {
        if (refused()) {
            return;
        }
        detail_ = "line " + std::to_string(line);
        if (with_label && !label_.empty()) {
            detail_ += " (" + quoted(label_) + ")";
        }
        detail_ += ": ";
        detail_ += text;
    }

    const SettingsItemReader& in_;
    std::string_view label_;
    std::string detail_;
};

SettingsReading read_settings(std::streambuf& file, ValueSpacing spacing) {
    SettingsItemReader in(file, spacing);
    Refusal refusal(in);
    SettingsReading reading;
    LoadedSettings& s = reading.settings;
    const auto label = [&](std::string_view text) {
        refusal.set_label({});
        if (!in.read_label(text)) {
            refusal.expected(quoted(text));
        }
        refusal.set_label(text);
    };
    const auto real = [&](FieldValue<double>& value) {
        if (!in.read_field_real(value)) {
            refusal.expected("a number");
        }
    };
    const auto integer = [&](int& value) {
        const bool read = in.read_integer(value);
        if (!read) {
            refusal.expected("a whole number");
        }
        return read;
    };
    const auto integer_in = [&](int& value, int low, int high) {
        const std::string expected =
            "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        if (!in.read_integer(value)) {
            refusal.expected(expected);
        } else if (!in_range(value, low, high)) {
            refusal.expected(expected, std::to_string(value));
        }
    };

    label("scanner type:");
    integer_in(s.scanner_type, 0, 3);
    label("scan frequency:");
    real(s.frequency);
    label("reading distance:");
    real(s.distance);
    label("transport speed:");
    real(s.speed);
    label("code info:");
    integer_in(s.code_type, 0, 5);
    real(s.module_width);
    integer_in(s.print_ratio, 0, 10);
    label("barcode label:");
    real(s.barcode_height);
    real(s.barcode_length);
    label("read reliability:");
    integer_in(s.read_reliability, 2, 20);
    label("scanners info:");
    integer_in(s.scanner_count, 1, max_scanners);
    for (FieldValue<int>& orientation : s.orientations) {
        if (!in.read_field_integer(orientation)) {
            refusal.expected("a whole number");
        }
    }
    // Older files end after the scanners, after the low-bar option or after the mirror
    // speeds; what they lack takes its first value.
    const auto finish = [&]() {
        reading.valid = !refusal.refused();
        reading.detail = refusal.detail();
        return reading;
    };
    if (in.at_end()) {
        return finish();
    }
    label("low bar height opt:");
    int low_bar_height = 0;
    integer(low_bar_height);
    s.low_bar_height = low_bar_height >= 1;
    if (in.at_end()) {
        return finish();
    }
    label("scanners speed:");
    for (int& position : s.mirror_positions) {
        integer_in(position, 0, 15);
    }
    if (in.at_end()) {
        return finish();
    }
    label("scanner line:");
    integer_in(s.scanner_line, 0, 2);
    if (s.scanner_line == 2 && !in_range(s.scanner_type, 0, 1)) {
        refusal.expected("with scanner line 2 a scanner type from 0 to 1",
                         std::to_string(s.scanner_type));
    }
    reading.reached_scanner_line = true;
    if (in.at_end()) {
        refusal.told("the file ends where " + quoted("version:") + " was expected");
        return finish();
    }
    label("version:");
    int version = 0;
    if (integer(version) && version != settings_file_version) {
        refusal.told("version " + std::to_string(version) + " is " +
                     (version > settings_file_version ? "newer" : "older") +
                     " than this program's " + std::to_string(settings_file_version));
    }
    return finish();
}

// Item by item first; only a file refused so is read again with one tab before each value,
// and that reading is taken only when it is valid. A file that cannot be read is not read
// again.
template <typename Read>
SettingsReading read_either_spacing(const Read& read) {
    SettingsReading items = read(ValueSpacing::any_white_space);
    if (items.valid || !items.unreadable_reason.empty()) {
        return items;
    }
    SettingsReading as_saved = read(ValueSpacing::one_tab);
    return as_saved.valid ? as_saved : items;
}

}  // namespace

SettingsReading read_settings_text(std::string_view text) {
    return read_either_spacing([text](ValueSpacing spacing) {
        std::stringbuf file{std::string(text)};
        return read_settings(file, spacing);
    });
}

SettingsReading read_settings_file(const std::string& path) {
    return read_either_spacing([&path](ValueSpacing spacing) {
        // A settings file holds a few hundred bytes; the reader's bound is far beyond that.
        platform::InputFile file(path);
        SettingsReading reading = read_settings(file, spacing);
        // A file that could not be read to where the reading stopped counts as not opened.
        if (file.failed()) {
            reading = {};
            reading.unreadable_reason = file.failure_reason();
            reading.detail = "the file cannot be read: " + reading.unreadable_reason;
        }
        return reading;
    });
}

std::string_view settings_refusal_message(const SettingsReading& reading) {
    return reading.reached_scanner_line
               ? "Error: File was generated with older pyl calculation tool version!"
               : "Error: File has not a valid structure!";
}
