#pragma once

#include <streambuf>
#include <string>
#include <string_view>

#include "calc_model/field_value.h"
#include "calc_model/short_number_text.h"

// How the values of a settings file are told apart.
enum class ValueSpacing {
    // Any white space before a value is skipped, as a text stream's extraction skips it.
    any_white_space,
    // Each value follows exactly one tab, as a save writes it. A value ends at a tab, a line
    // end or the end of the text; a field's value that is empty, or a real field's value that
    // is a "." alone, reads as that text.
    one_tab,
};

// Why an item could not be read, and on which line of the text (counted from 1) the reader
// then stood.
struct ItemProblem {
    enum class Kind {
        none,
        text_ended,    // the end of the text came before the item
        other_letter,  // a label's letter differs
        no_number,     // no number begins here
        too_large,     // a number too large for its type
    };
    Kind kind = Kind::none;
    int line = 0;
};

// Reads the items of a settings file as a text stream's extraction does: blanks, tabs, line
// ends, vertical tabs and form feeds before an item are skipped (before a value, as the value
// spacing says). A failed extraction stops the reader for good: nothing more is consumed and
// every later extraction fails too. Reaching the end of the text inside an extraction also
// fails it, and marks the end as met. Characters are taken from the stream only as far as the
// items need them, and a number of any length takes the same memory.
class SettingsItemReader {
  public:
    explicit SettingsItemReader(std::streambuf& in,
                                ValueSpacing spacing = ValueSpacing::any_white_space)
        : in_(in), spacing_(spacing) {}

    // The letters of a label, compared one by one with the label's blanks left out; false
    // when a letter differs or cannot be read.
    bool read_label(std::string_view label);

    // An integer: optional sign and decimal digits.
    bool read_integer(int& value);

    // The value of an edit field's text, integer or real: its number, or, only with the
    // one-tab spacing, the text that is no number. A real number is decimal notation with "."
    // as decimal point and an optional exponent, read to the value an edit field's text of the
    // same number has (one too small for a double reads as 0 or a subnormal number, one too
    // large is refused).
    bool read_field_integer(FieldValue<int>& value);
    bool read_field_real(FieldValue<double>& value);

    // True when only white space is left, or the end was met before; never after a failed
    // extraction that did not reach the end.
    bool at_end();

    // The line the reader stands on, counted from 1.
    int line() const { return line_; }

    // The first item that could not be read: a failed extraction or a label's differing
    // letter; kind none while every item was read.
    const ItemProblem& first_problem() const { return first_problem_; }

  private:
    bool skip_white_space();  // false at the end
    bool start_value();       // skips what precedes a value; false when that fails
    bool at_value_end();      // only with the one-tab spacing: a value ends here
    bool take_integer(int& value);
    // The sign, digits and decimal point of a real number; returns how many digits it has.
    // `point_alone` tells whether it was a "." without sign or digits.
    std::size_t take_mantissa(ShortNumberText& number, bool& point_alone);
    // The optional exponent after a mantissa with digits, and the value of the whole number.
    bool take_exponent(ShortNumberText& number, double& value);
    int peek();
    char take();
    bool take_sign(char& sign);  // an optional "+" or "-"
    // The digits there are, added to the number's mantissa or exponent; returns their count.
    std::size_t take_digits(ShortNumberText& number, bool exponent);
    bool fail(ItemProblem::Kind kind);
    void note_problem(ItemProblem::Kind kind);
    ItemProblem::Kind problem_here();

    std::streambuf& in_;
    ValueSpacing spacing_;
    bool failed_ = false;
    bool end_met_ = false;
    int line_ = 1;
    ItemProblem first_problem_;
};
