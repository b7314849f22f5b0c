#include "calc_ui/settings_item_reader.h"

#include <charconv>

#include "calc/number_readers.h"

namespace {

bool is_white_space(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

constexpr int end_of_text = std::char_traits<char>::eof();

// The integer text as from_chars reads it: the "C" notation whatever the process's locale,
// without a leading "+", which from_chars does not take.
bool convert(const std::string& number, int& value) {
    const char* first = number.data() + (number.front() == '+' ? 1 : 0);
    return std::from_chars(first, number.data() + number.size(), value).ec == std::errc{};
}

}  // namespace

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

void SettingsItemReader::take(std::string& number) {
    number += static_cast<char>(in_.sbumpc());
}

void SettingsItemReader::take_sign(std::string& number) {
    if (peek() == '+' || peek() == '-') {
        take(number);
    }
}

std::size_t SettingsItemReader::take_digits(std::string& number) {
    std::size_t digits = 0;
    while (is_digit(peek())) {
        take(number);
        ++digits;
    }
    return digits;
}

bool SettingsItemReader::fail() {
    failed_ = true;
    return false;
}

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
        if (in_.sbumpc() != static_cast<unsigned char>(expected)) {
            same = false;
        }
    }
    return same;
}

bool SettingsItemReader::read_integer(int& value) {
    if (failed_ || !skip_white_space()) {
        return fail();
    }
    std::string number;
    take_sign(number);
    if (take_digits(number) == 0 || !convert(number, value)) {
        return fail();
    }
    return true;
}

bool SettingsItemReader::read_real(double& value) {
    if (failed_ || !skip_white_space()) {
        return fail();
    }
    std::string number;
    take_sign(number);
    std::size_t mantissa_digits = take_digits(number);
    if (peek() == '.') {
        take(number);
        mantissa_digits += take_digits(number);
    }
    if (mantissa_digits == 0) {
        return fail();
    }
    if (peek() == 'e' || peek() == 'E') {
        take(number);
        take_sign(number);
        if (take_digits(number) == 0) {
            return fail();
        }
    }
    // The conversion of the edit fields' texts, so that a field's text reads back to its value.
    if (!read_leading_number(number, value)) {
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
