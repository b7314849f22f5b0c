#pragma once

#include <cstddef>
#include <string_view>

// Reads the items of a settings file as a text stream's extraction does: blanks, tabs, line
// ends, vertical tabs and form feeds before an item are skipped. A failed extraction stops the
// reader for good: nothing more is consumed and every later extraction fails too. Reaching the
// end of the text inside an extraction also fails it, and marks the end as met.
class SettingsItemReader {
  public:
    explicit SettingsItemReader(std::string_view text) : text_(text) {}

    // The letters of a label, compared one by one with the label's blanks left out; false
    // when a letter differs or cannot be read.
    bool read_label(std::string_view label);

    // An integer: optional sign and decimal digits.
    bool read_integer(int& value);

    // A real number: decimal notation with "." as decimal point and an optional exponent.
    bool read_real(double& value);

    // True when only white space is left, or the end was met before; never after a failed
    // extraction that did not reach the end.
    bool at_end();

  private:
    void skip_white_space();
    bool read_character(char& c);
    bool fail(bool end_met);

    std::string_view text_;
    std::size_t position_ = 0;
    bool failed_ = false;
    bool end_met_ = false;
};
