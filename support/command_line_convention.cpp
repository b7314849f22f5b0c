/*
 * Holds the shared wording and number parsing of the command-line programs: a number option is
 * read, then checked against its limits, and both kinds of failure are worded through
 * option_error.
 */
#include "support/command_line_convention.h"

#include <charconv>
#include <iostream>

#include "support/build_info.h"

int wrong_arguments(std::string_view program, std::string_view message) {
    std::cerr << program << ": " << message << "\nTry '" << program << " --help'.\n";
    return wrong_arguments_status;
}

std::string version_line(std::string_view program) {
    return std::string(program) + " " + product_version + "\n";
}

std::string option_error(std::string_view option, std::string_view value, std::string_view why) {
    return std::string(option) + ": '" + std::string(value) + "' " + std::string(why);
}

std::optional<long long> read_number_option(std::string_view option, std::string_view value,
                                            long long low, long long high, std::string& error) {
    long long number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, failure] = std::from_chars(value.data(), end, number);
    // from_chars stops at the first character that is not part of the number: for 12x, stop points
    // at the x, so the whole text is refused.
    if (value.empty() || stop != end || failure == std::errc::invalid_argument) {
        error = option_error(option, value, "is not a number");
        return std::nullopt;
    }
    // Digits too large for long long leave number at 0, which may lie within the limits, so the
    // failure itself is checked too.
    if (failure == std::errc::result_out_of_range || number < low || number > high) {
        error = option_error(
            option, value,
            "is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
        return std::nullopt;
    }
    return number;
}
