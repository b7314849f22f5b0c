#pragma once

#include <streambuf>
#include <string>
#include <string_view>

#include "calc_ui/short_number_text.h"

// Reads the items of a settings file as a text stream's extraction does: blanks, tabs, line
// ends, vertical tabs and form feeds before an item are skipped. A failed extraction stops the
// reader for good: nothing more is consumed and every later extraction fails too. Reaching the
// end of the text inside an extraction also fails it, and marks the end as met. Characters
// are taken from the stream only as far as the items need them, and a number of any length
// takes the same memory.
class SettingsItemReader {
  public:
    explicit SettingsItemReader(std::streambuf& in) : in_(in) {}

    // The letters of a label, compared one by one with the label's blanks left out; false
    // when a letter differs or cannot be read.
    bool read_label(std::string_view label);

    // An integer: optional sign and decimal digits.
    bool read_integer(int& value);

    // A real number: decimal notation with "." as decimal point and an optional exponent, read
    // to the value an edit field's text of the same number has (one too small for a double
    // reads as 0 or a subnormal number, one too large is refused).
    bool read_real(double& value);

    // True when only white space is left, or the end was met before; never after a failed
    // extraction that did not reach the end.
    bool at_end();

  private:
    bool skip_white_space();  // false at the end
    int peek();
    char take();
    bool take_sign(char& sign);  // an optional "+" or "-"
    // The digits there are, added to the number's mantissa or exponent; returns their count.
    std::size_t take_digits(ShortNumberText& number, bool exponent);
    bool fail();

    std::streambuf& in_;
    bool failed_ = false;
    bool end_met_ = false;
};
