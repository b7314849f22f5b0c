#include "calc_ui/settings_item_reader.h"

#include <charconv>

namespace {

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void SettingsItemReader::skip_white_space() {
    while (position_ < text_.size() && is_white_space(text_[position_])) {
        ++position_;
    }
    if (position_ == text_.size()) {
        end_met_ = true;
    }
}

bool SettingsItemReader::fail(bool end_met) {
    failed_ = true;
    end_met_ = end_met_ || end_met;
    return false;
}

bool SettingsItemReader::read_character(char& c) {
    if (failed_) {
        return false;
    }
    skip_white_space();
    if (position_ == text_.size()) {
        return fail(true);
    }
    c = text_[position_++];
    return true;
}

bool SettingsItemReader::read_label(std::string_view label) {
    bool same = true;
    for (char expected : label) {
        if (expected == ' ') {
            continue;
        }
        char c = 0;
        if (!read_character(c) || c != expected) {
            same = false;
        }
    }
    return same;
}

bool SettingsItemReader::read_integer(int& value) {
    if (failed_) {
        return false;
    }
    skip_white_space();
    std::size_t end = position_;
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
        ++end;
    }
    const std::size_t digits_begin = end;
    while (end < text_.size() && is_digit(text_[end])) {
        ++end;
    }
    const bool end_met = end == text_.size();
    if (end == digits_begin) {
        position_ = end;
        return fail(end_met);
    }
    // from_chars takes no "+"; the digits keep the sign of a "-".
    const char* first = text_.data() + (text_[position_] == '+' ? position_ + 1 : position_);
    const char* last = text_.data() + end;
    position_ = end;
    end_met_ = end_met_ || end_met;
    int number = 0;
    if (std::from_chars(first, last, number).ec != std::errc{}) {
        return fail(false);
    }
    value = number;
    return true;
}

bool SettingsItemReader::read_real(double& value) {
    if (failed_) {
        return false;
    }
    skip_white_space();
    std::size_t end = position_;
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
        ++end;
    }
    std::size_t mantissa_digits = 0;
    while (end < text_.size() && is_digit(text_[end])) {
        ++end;
        ++mantissa_digits;
    }
    if (end < text_.size() && text_[end] == '.') {
        ++end;
        while (end < text_.size() && is_digit(text_[end])) {
            ++end;
            ++mantissa_digits;
        }
    }
    bool well_formed = mantissa_digits > 0;
    if (well_formed && end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
        ++end;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
            ++end;
        }
        std::size_t exponent_digits = 0;
        while (end < text_.size() && is_digit(text_[end])) {
            ++end;
            ++exponent_digits;
        }
        well_formed = exponent_digits > 0;
    }
    const bool end_met = end == text_.size();
    if (!well_formed) {
        position_ = end;
        return fail(end_met);
    }
    const char* first = text_.data() + (text_[position_] == '+' ? position_ + 1 : position_);
    const char* last = text_.data() + end;
    position_ = end;
    end_met_ = end_met_ || end_met;
    // from_chars reads the "C" notation whatever the process's locale.
    double number = 0.0;
    if (std::from_chars(first, last, number).ec != std::errc{}) {
        return fail(false);
    }
    value = number;
    return true;
}

bool SettingsItemReader::at_end() {
    if (!failed_) {
        skip_white_space();
    }
    return end_met_;
}
