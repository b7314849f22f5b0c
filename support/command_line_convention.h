#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the command-line programs have in common: the exit status for wrong arguments, the
// version line and the wording of option errors.

// Exit status of every program when its arguments are wrong.
inline constexpr int wrong_arguments_status = 1;

// Reports a wrong argument as "PROGRAM: MESSAGE" with a pointer to --help on standard error,
// and gives wrong_arguments_status.
int wrong_arguments(std::string_view program, std::string_view message);

// "NAME VERSION" and a line feed, for --version.
std::string version_line(std::string_view program);

// "OPTION: 'VALUE' WHY", for example "--port: 'abc' is not a number".
std::string option_error(std::string_view option, std::string_view value, std::string_view why);

// The value of a number option when it is a decimal integer in low … high; otherwise nothing,
// with the reason in `error` as option_error words it.
std::optional<long long> read_number_option(std::string_view option, std::string_view value,
                                            long long low, long long high, std::string& error);
