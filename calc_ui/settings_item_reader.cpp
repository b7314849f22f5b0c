/*
 * Reads labels and numbers one after another from a stream buffer, looking one character ahead. A
 * value first passes start_value, which deals with the separator before it, then take_integer or
 * take_real, which collect its characters in a ShortNumberText and convert them at the end. These
 * steps share two flags: fail sets failed_, after which further reads fail, and peek sets end_met_
 * when the buffer runs out. A number that stops exactly at the end of the text still succeeds,
 * although end_met_ is set by then.
 */
#include "calc_ui/settings_item_reader.h"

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

// sgetc leaves the character in the buffer and returns it as a non-negative int, so the byte 0xFF
// stays distinct from the end marker.
int SettingsItemReader::peek() {
    const int c = in_.sgetc();
    if (c == end_of_text) {
        end_met_ = true;
    }
    return c;
}

bool SettingsItemReader::skip_white_space() {
    while (is_white_space(peek())) {
        in_.sbumpc();
    }
    return !end_met_;
}

char SettingsItemReader::take() {
    return static_cast<char>(in_.sbumpc());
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

bool SettingsItemReader::fail() {
    failed_ = true;
    return false;
}

// A differing letter makes the result false but does not set failed_, and the remaining letters
// are still consumed; only running out of text fails the reader here.
bool SettingsItemReader::read_label(std::string_view label) {
    bool same = true;
    for (char expected : label) {
        if (expected == ' ') {
            continue;
        }
        if (failed_ || !skip_white_space()) {
            fail();
            same = false;
            continue;
        }
        // sbumpc yields 0 to 255 while a plain char may be negative, so letters beyond ASCII match
        // only with the cast.
        if (in_.sbumpc() != static_cast<unsigned char>(expected)) {
            same = false;
        }
    }
    return same;
}

bool SettingsItemReader::start_value() {
    if (failed_) {
        return false;
    }
    if (spacing_ == ValueSpacing::any_white_space) {
        return skip_white_space();
    }
    // Takes exactly one tab, so that a second one marks an empty field: in "\t\t5" the first field
    // is empty and the second is 5.
    if (peek() != '\t') {
        return false;
    }
    take();
    return true;
}

bool SettingsItemReader::at_empty_value() {
    if (spacing_ != ValueSpacing::one_tab) {
        return false;
    }
    const int next = peek();
    return next == '\t' || next == '\r' || next == '\n' || next == end_of_text;
}

bool SettingsItemReader::read_integer(int& value) {
    if (!start_value()) {
        return fail();
    }
    return take_integer(value);
}

bool SettingsItemReader::read_real(double& value) {
    if (!start_value()) {
        return fail();
    }
    return take_real(value);
}

// Expects start_value to have taken the separator before emptiness is tested. An empty field
// clears the value and succeeds; a malformed number leaves the old value in place.
template <typename Number>
bool SettingsItemReader::read_field(std::optional<Number>& value,
                                    bool (SettingsItemReader::*take_number)(Number&)) {
    if (!start_value()) {
        return fail();
    }
    if (at_empty_value()) {
        value.reset();
        return true;
    }
    Number number{};
    if (!(this->*take_number)(number)) {
        return false;
    }
    value = number;
    return true;
}

bool SettingsItemReader::read_field_integer(std::optional<int>& value) {
    return read_field(value, &SettingsItemReader::take_integer);
}

bool SettingsItemReader::read_field_real(std::optional<double>& value) {
    return read_field(value, &SettingsItemReader::take_real);
}

bool SettingsItemReader::take_integer(int& value) {
    ShortNumberText number;
    char sign = 0;
    if (take_sign(sign)) {
        number.add_sign(sign);
    }
    if (take_digits(number, false) == 0) {
        return fail();
    }
    // from_chars takes no "+"; an integer with more digits than were kept is out of range.
    const std::optional<std::string> text = number.integer_text();
    const std::size_t plus = text && text->front() == '+' ? 1 : 0;
    if (!text || std::from_chars(text->data() + plus, text->data() + text->size(), value).ec !=
                     std::errc{}) {
        return fail();
    }
    return true;
}

bool SettingsItemReader::take_real(double& value) {
    ShortNumberText number;
    char sign = 0;
    if (take_sign(sign)) {
        number.add_sign(sign);
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." alone
    // fails.
    std::size_t mantissa_digits = take_digits(number, false);
    if (peek() == '.') {
        take();
        number.add_point();
        mantissa_digits += take_digits(number, false);
    }
    if (mantissa_digits == 0) {
        return fail();
    }
    if (peek() == 'e' || peek() == 'E') {
        take();
        if (take_sign(sign)) {
            number.add_exponent_sign(sign);
        }
        // The "e" is already consumed, so "1e" fails instead of reading as 1.
        if (take_digits(number, true) == 0) {
            return fail();
        }
    }
    // The conversion of the edit fields' texts, so that a field's text reads back to its value.
    if (!read_leading_number(number.real_text(), value)) {
        return fail();
    }
    return true;
}

bool SettingsItemReader::at_end() {
    if (!failed_) {
        skip_white_space();
    }
    return end_met_;
}
