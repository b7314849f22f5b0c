#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The text of a number read one character at a time, kept short whatever the number's length, so
// that reading a file takes the same memory for a number of a hundred megabytes as for one of ten
// characters. Leading zeros are left out; of the digits only the first ones are kept, the others
// count only as a power of ten and as whether any of them is not zero. The short text converts
// to the value of the full one: a double's rounding depends on at most 768 significant digits,
// and the digits left out past the kept ones are stood for by one nonzero digit when any of them
// is not zero.
class ShortNumberText {
  public:
    static constexpr std::size_t kept_digits = 800;

    void add_sign(char sign);  // "+" or "-" before the digits
    void add_digit(char digit);
    void add_point();  // the digits that follow are the fraction's
    void add_exponent_sign(char sign);
    void add_exponent_digit(char digit);

    // The sign and digits of an integer; none when it has more digits than were kept (more than
    // any integer type holds).
    std::optional<std::string> integer_text() const;

    // A decimal text of the same real number: sign, significant digits and an exponent.
    std::string real_text() const;

  private:
    std::string sign_;
    std::string digits_;
    bool after_point_ = false;
    bool digits_left_out_ = false;
    bool nonzero_left_out_ = false;
    std::int64_t scale_ = 0;  // the power of ten by which the kept digits are multiplied
    bool exponent_negative_ = false;
    std::int64_t exponent_ = 0;  // saturated far beyond any exponent a double can take
};
