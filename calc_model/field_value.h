#pragma once

#include <string>
#include <utility>
#include <variant>

// An edit field's value as a settings file holds it: the number of the field's text, or the
// text itself when it is no number, as a field left empty or holding a "." alone is saved.
template <typename Number>
class FieldValue {
  public:
    // Implicit, so that a number read from a file is assigned as it is.
    FieldValue(Number number = {}) : value_(number) {}

    static FieldValue no_number(std::string text) {
        FieldValue value;
        value.value_ = std::move(text);
        return value;
    }

    bool is_number() const { return std::holds_alternative<Number>(value_); }
    Number number() const { return std::get<Number>(value_); }                 // only for a number
    const std::string& text() const { return std::get<std::string>(value_); }  // only for no number

    bool operator==(const FieldValue& other) const { return value_ == other.value_; }
    bool operator!=(const FieldValue& other) const { return value_ != other.value_; }

  private:
    std::variant<Number, std::string> value_;
};
