/*
 * Reads labels and numbers from a stream buffer one character at a time, looking ahead with peek
 * and consuming with take, which also counts lines. A value ends at the first character that
 * cannot continue it, and that character is left for the next item, so items must be asked for in
 * the order the text holds them. A failed value or an early end sets a lasting flag that makes
 * later items fail too, while a wrong label letter is merely noted. The first problem is kept with
 * its line.
 */
#include "calc_model/settings_item_reader.h"

#include <charconv>
#include <optional>

#include "calc/number_readers.h"

namespace {

bool is_white_space(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

constexpr int end_of_text = std::char_traits<char>::eof();

}  // namespace

// Meeting the end is remembered for good: a number that runs up to the end of the text already
// makes at_end true.
int SettingsItemReader::peek() {
    const int c = in_.sgetc();
    if (c == end_of_text) {
        end_met_ = true;
    }
    return c;
}

bool SettingsItemReader::skip_white_space() {
    while (is_white_space(peek())) {
        take();
    }
    return !end_met_;
}

// Call it only after peek has shown a character, as the end is not told apart here.
char SettingsItemReader::take() {
    const char c = static_cast<char>(in_.sbumpc());
    if (c == '\n') {
        ++line_;
    }
    return c;
}

bool SettingsItemReader::take_sign(char& sign) {
    if (peek() != '+' && peek() != '-') {
        return false;
    }
    sign = take();
    return true;
}

std::size_t SettingsItemReader::take_digits(ShortNumberText& number, bool exponent) {
    std::size_t digits = 0;
    while (is_digit(peek())) {
        const char digit = take();
        exponent ? number.add_exponent_digit(digit) : number.add_digit(digit);
        ++digits;
    }
    return digits;
}

// Later problems may only follow from the first, so they do not replace it.
void SettingsItemReader::note_problem(ItemProblem::Kind kind) {
    if (first_problem_.kind == ItemProblem::Kind::none) {
        first_problem_ = {kind, line_};
    }
}

bool SettingsItemReader::fail(ItemProblem::Kind kind) {
    note_problem(kind);
    failed_ = true;
    return false;
}

// Why an item could not begin here: the text has ended, or what follows begins no such item.
ItemProblem::Kind SettingsItemReader::problem_here() {
    return peek() == end_of_text ? ItemProblem::Kind::text_ended : ItemProblem::Kind::no_number;
}

// Spaces in the label are skipped, and so is white space before each letter in the text, so
// "scannertype:" matches "scanner type:". A wrong letter is consumed like a right one, which keeps
// the reading in step: after "scanner typo:" the value is still found.
bool SettingsItemReader::read_label(std::string_view label) {
    bool same = true;
    for (char expected : label) {
        if (expected == ' ') {
            continue;
        }
        if (failed_ || !skip_white_space()) {
            fail(ItemProblem::Kind::text_ended);
            same = false;
            continue;
        }
        // The buffer hands out characters as unsigned values, so the expected one is converted
        // before comparing.
        if (peek() != static_cast<unsigned char>(expected)) {
            note_problem(ItemProblem::Kind::other_letter);
            same = false;
        }
        take();
    }
    return same;
}

// Returning false sets no failure by itself; the callers do that. In one_tab spacing just one tab
// is taken, so that an empty field stays visible as a value end.
bool SettingsItemReader::start_value() {
    if (failed_) {
        return false;
    }
    if (spacing_ == ValueSpacing::any_white_space) {
        return skip_white_space();
    }
    if (peek() != '\t') {
        return false;
    }
    take();
    return true;
}

// With any_white_space an empty field cannot be recognised, as the skipping has already run on to
// the next item.
bool SettingsItemReader::at_value_end() {
    if (spacing_ != ValueSpacing::one_tab) {
        return false;
    }
    const int next = peek();
    return next == '\t' || next == '\r' || next == '\n' || next == end_of_text;
}

bool SettingsItemReader::read_integer(int& value) {
    if (!start_value()) {
        return fail(problem_here());
    }
    return take_integer(value);
}

bool SettingsItemReader::read_field_integer(FieldValue<int>& value) {
    if (!start_value()) {
        return fail(problem_here());
    }
    int number = 0;
    if (at_value_end()) {
        value = FieldValue<int>::no_number("");
    } else if (take_integer(number)) {
        value = number;
    } else {
        return false;
    }
    return true;
}

bool SettingsItemReader::read_field_real(FieldValue<double>& value) {
    if (!start_value()) {
        return fail(problem_here());
    }
    if (at_value_end()) {
        value = FieldValue<double>::no_number("");
        return true;
    }
    ShortNumberText number;
    bool point_alone = false;
    const std::size_t digits = take_mantissa(number, point_alone);
    // The key filter lets a field hold a "." alone, and a save writes it as it is.
    if (point_alone && at_value_end()) {
        value = FieldValue<double>::no_number(".");
        return true;
    }
    double real = 0.0;
    if (digits == 0) {
        return fail(problem_here());
    }
    if (!take_exponent(number, real)) {
        return false;
    }
    value = real;
    return true;
}

// Stops at the first character that is no digit: "12.5" gives 12 and leaves ".5" to the next item.
bool SettingsItemReader::take_integer(int& value) {
    ShortNumberText number;
    char sign = 0;
    if (take_sign(sign)) {
        number.add_sign(sign);
    }
    if (take_digits(number, false) == 0) {
        return fail(problem_here());
    }
    // from_chars takes no "+"; an integer with more digits than were kept is out of range.
    const std::optional<std::string> text = number.integer_text();
    // For "+45" the conversion starts at the "4"; a minus sign is left in, as from_chars accepts
    // it.
    const std::size_t plus = text && text->front() == '+' ? 1 : 0;
    if (!text || std::from_chars(text->data() + plus, text->data() + text->size(), value).ec !=
                     std::errc{}) {
        return fail(ItemProblem::Kind::too_large);
    }
    return true;
}

std::size_t SettingsItemReader::take_mantissa(ShortNumberText& number, bool& point_alone) {
    char sign = 0;
    const bool has_sign = take_sign(sign);
    if (has_sign) {
        number.add_sign(sign);
    }
    std::size_t digits = take_digits(number, false);
    bool has_point = false;
    if (peek() == '.') {
        take();
        number.add_point();
        has_point = true;
        digits += take_digits(number, false);
    }
    // A signed "-." does not count as a point alone and fails for want of digits, while "5." and
    // ".5" each have one digit and pass.
    point_alone = has_point && !has_sign && digits == 0;
    return digits;
}

// Also runs for numbers without an exponent, since the conversion is done here. An "e" once taken
// must be followed by digits, so "1e" fails.
bool SettingsItemReader::take_exponent(ShortNumberText& number, double& value) {
    if (peek() == 'e' || peek() == 'E') {
        take();
        char sign = 0;
        if (take_sign(sign)) {
            number.add_exponent_sign(sign);
        }
        if (take_digits(number, true) == 0) {
            return fail(problem_here());
        }
    }
    // The conversion of the edit fields' texts, so that a field's text reads back to its value.
    if (!read_leading_number(number.real_text(), value)) {
        return fail(ItemProblem::Kind::too_large);
    }
    return true;
}

// After a failure nothing more is consumed, and the answer is whether the end had been met by
// then.
bool SettingsItemReader::at_end() {
    if (!failed_) {
        skip_white_space();
    }
    return end_met_;
}
