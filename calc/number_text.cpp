#include "calc/number_text.h"

#include <array>
#include <charconv>

namespace {

template <typename... Format>
std::string to_text(double value, Format... format) {
    // Large enough for any double in fixed notation without fraction digits.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return {buffer.data(), result.ptr};
}

}  // namespace

std::string general_number_text(double value) {
    return to_text(value, std::chars_format::general, 15);
}

std::string whole_number_text(double value) {
    return to_text(value, std::chars_format::fixed, 0);
}
