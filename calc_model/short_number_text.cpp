/*
 * Gathers a number's sign, digits, point and exponent one character at a time into a bounded
 * state, from which a short text is made at the end. The point must be added before the fraction's
 * digits, since each digit's effect on the scale depends on it.
 */
#include "calc_model/short_number_text.h"

#include <algorithm>

namespace {

// Beyond these, a number of at most kept_digits + 1 digits is 0 or infinite whatever its digits.
constexpr std::int64_t exponent_limit = 1'000'000'000'000;
constexpr std::int64_t written_exponent_limit = 1'000'000;

}  // namespace

void ShortNumberText::add_sign(char sign) {
    sign_ = sign;
}

void ShortNumberText::add_digit(char digit) {
    if (digits_.empty() && digit == '0') {
        // For "0.05" the zero after the point lowers the scale to -1 and the 5 to -2, which gives
        // 5e-2.
        scale_ -= after_point_ ? 1 : 0;
        return;
    }
    if (digits_.size() < kept_digits) {
        digits_ += digit;
        scale_ -= after_point_ ? 1 : 0;
        return;
    }
    digits_left_out_ = true;
    nonzero_left_out_ = nonzero_left_out_ || digit != '0';
    scale_ += after_point_ ? 0 : 1;
}

void ShortNumberText::add_point() {
    after_point_ = true;
}

void ShortNumberText::add_exponent_sign(char sign) {
    exponent_negative_ = sign == '-';
}

void ShortNumberText::add_exponent_digit(char digit) {
    exponent_ = std::min(exponent_ * 10 + (digit - '0'), exponent_limit);
}

std::optional<std::string> ShortNumberText::integer_text() const {
    if (digits_left_out_) {
        return std::nullopt;
    }
    return sign_ + (digits_.empty() ? std::string("0") : digits_);
}

std::string ShortNumberText::real_text() const {
    if (digits_.empty()) {
        return sign_ + "0";
    }
    std::string digits = digits_;
    std::int64_t power = scale_ + (exponent_negative_ ? -exponent_ : exponent_);
    if (nonzero_left_out_) {
        // The extra digit sits one place below the last kept one, so the power drops by one.
        digits += '1';
        --power;
    }
    power = std::clamp(power, -written_exponent_limit, written_exponent_limit);
    return sign_ + digits + "e" + std::to_string(power);
}
