/*
 * Reads a tool's command line against its list of options and builds the help from the same list.
 * read() has parse() do the work and then deals with errors, --help and --version itself, so a
 * tool goes on only when it returns no status. parse() checks the words first, which fixes the
 * wording and order of those errors, and then leaves the sorting to CLI11. The options found are
 * kept in given_, where is_set(), value() and values() look them up.
 */
#include "tools/tool_command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "support/command_line_convention.h"

#include "platform/program_arguments.h"

namespace {

constexpr int help_width = 79;  // the longest help line

const ToolOption help_option{"help", "Show this help.", ""};
const ToolOption version_option{"version", "Show the version.", ""};

// How an option is written in the help and in errors: "-h, --help", "--port <n>".
std::string option_names(const ToolOption& option) {
    std::string names = option.name == "help" ? "-h, --help" : "--" + option.name;
    if (!option.value_name.empty()) {
        names += " <" + option.value_name + ">";
    }
    return names;
}

// An unknown option as it is named in the error: one letter after one dash, else two dashes.
std::string unknown_option(const std::string& name) {
    return (name.size() == 1 ? "-" : "--") + name + ": unknown option";
}

// The text in lines broken at spaces, each at most `width` characters long. A line after a
// break may be one character longer: the help has always been laid out so, and stays so.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t line_start = 0;
    std::size_t counted = 0;
    constexpr std::size_t none = std::string::npos;
    std::size_t last_space = none;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ++counted;
        if (text[i] == ' ') {
            last_space = i;
        }
        std::size_t break_at = 0;
        std::size_t next_start = 0;
        if (counted > width && last_space != none) {
            break_at = last_space;
            next_start = break_at + 1;
        } else if ((counted + 1 > width && last_space == none) || i + 1 == text.size()) {
            // With no space to break at, a word is cut at the width and no character is skipped:
            // at width 5, "abcdefgh" gives "abcde" and "fgh". The end of the text closes a line
            // the same way.
            break_at = i + 1;
            next_start = break_at;
        } else {
            continue;
        }
        lines.push_back(text.substr(line_start, break_at - line_start));
        counted = 0;
        last_space = none;
        line_start = next_start;
        // After a cut at the full width the next character may be the space itself: "abcde fgh" at
        // width 5 would otherwise go on with " fgh".
        if (line_start < text.size() && text[line_start] == ' ') {
            ++line_start;
        }
        // That first character is therefore not counted: at width 5, "aaa bb ccc dd" gives "aaa",
        // then "bb ccc" with six characters, then "dd".
        i = line_start;  // the loop moves on past the new line's first character
    }
    return lines;
}

}  // namespace

ToolCommandLine::ToolCommandLine(std::string program, std::string description,
                                 std::vector<ToolOption> options)
    : program_(std::move(program)),
      description_(std::move(description)),
      options_(std::move(options)) {
    options_.push_back(help_option);
    options_.push_back(version_option);
}

std::string ToolCommandLine::help_text() const {
    std::size_t name_width = 0;
    for (const ToolOption& option : options_) {
        name_width = std::max(name_width, option_names(option).size());
    }
    std::string help = "Usage: " + program_ + " [options]\n" + description_ + "\n\nOptions:\n";
    // Two spaces stand on each side of the names. With "-h, --help" as the longest, the names take
    // 10 characters, the indent is 14 and the descriptions get 79 - 14 = 65. The names must stay
    // under 75 characters, as the subtraction is unsigned.
    const std::size_t indent = 2 + name_width + 2;
    for (const ToolOption& option : options_) {
        std::string names = option_names(option);
        for (const std::string& line : wrapped(option.description, help_width - indent)) {
            names.resize(name_width, ' ');
            help += "  " + names + "  " + line + "\n";
            names.clear();
        }
    }
    return help;
}

// Returns the error, or an empty text on success. Results are added to given_ and positional_
// without clearing them first, so call it once per object; when an error is returned, nothing has
// been added.
std::string ToolCommandLine::parse(const std::vector<std::string>& arguments) {
    std::map<std::string, const ToolOption*, std::less<>> by_name;
    for (const ToolOption& option : options_) {
        by_name[option.name] = &option;
    }
    // The errors first: an unknown option is told before a wrong value, and of the wrong
    // values the last.
    std::string unknown;
    std::string wrong_value;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--") {
            // The "--" goes along, so that the library too stops looking for options there.
            words.insert(words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                         arguments.end());
            break;
        }
        if (word.size() < 2 || word[0] != '-') {
            words.push_back(word);
            continue;
        }
        if (word[1] != '-') {
            // Letters after one dash are one-letter options each.
            for (const char letter : word.substr(1)) {
                if (letter != 'h' && unknown.empty()) {
                    unknown = unknown_option(std::string(1, letter));
                }
            }
            words.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
        const auto found = by_name.find(name);
        if (found == by_name.end()) {
            if (unknown.empty()) {
                unknown = unknown_option(name);
            }
        } else if (found->second->value_name.empty()) {
            if (equals != std::string::npos) {
                wrong_value = "Unexpected value after '--" + name + "'.";
            }
        } else if (equals == std::string::npos) {
            if (i + 1 == arguments.size()) {
                wrong_value = "Missing value after '--" + name + "'.";
            } else {
                words.push_back(word);
                words.push_back(arguments[++i]);  // the value, whatever it looks like
                continue;
            }
        } else if (equals + 1 == word.size()) {
            // An empty value given with "=".
            words.push_back("--" + name);
            // Passed on as a word of its own, so that "--bind=" arrives as an empty value and not
            // as a missing one.
            words.push_back("");
            continue;
        }
        words.push_back(word);
    }
    if (!unknown.empty() || !wrong_value.empty()) {
        return unknown.empty() ? wrong_value : unknown;
    }

    // The words are well formed now: the library sorts them into options and the rest.
    CLI::App app;
    // Takes away the library's built-in help, so that -h and --help can be added below as a plain
    // switch and read() decides what they do.
    app.set_help_flag();
    app.allow_extras();
    // The library writes into these vectors by reference while parsing; a map keeps them in place
    // as further options are added.
    std::map<std::string, std::vector<std::string>> option_values;
    std::vector<std::pair<std::string, CLI::Option*>> switches;
    for (const ToolOption& option : options_) {
        const std::string names = option.name == "help" ? "-h,--help" : "--" + option.name;
        if (option.value_name.empty()) {
            switches.emplace_back(option.name, app.add_flag(names));
        } else {
            // Each occurrence takes exactly one value and repeats are all kept; the words after
            // the value are left for other options or the positional arguments.
            app.add_option(names, option_values[option.name])
                ->expected(1)
                ->allow_extra_args(false)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        }
    }
    // The library's parse() for a vector expects the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    // Switches come first, then options with values sorted by name, so given_ does not follow the
    // command line's order; the values of one option do.
    for (const auto& [name, option] : switches) {
        for (std::size_t n = 0; n < option->count(); ++n) {
            given_.emplace_back(name, "");
        }
    }
    for (const auto& [name, values] : option_values) {
        for (const std::string& value : values) {
            given_.emplace_back(name, value);
        }
    }
    for (const std::string& rest : app.remaining()) {
        if (rest != "--") {
            positional_.push_back(rest);
        }
    }
    return {};
}

// Returns the status to exit with, or nothing when the tool should go on. Errors come before help,
// so "--help --bogus" is refused, and help wins over version.
std::optional<int> ToolCommandLine::read(const std::vector<std::string>& arguments,
                                         const std::string& exit_statuses) {
    if (const std::string error = parse(arguments); !error.empty()) {
        return wrong_arguments(program_, error);
    }
    if (is_set("help")) {
        std::cout << help_text() << "\n" << exit_statuses;
        return 0;
    }
    if (is_set("version")) {
        std::cout << version_line(program_);
        return 0;
    }
    return std::nullopt;
}

bool ToolCommandLine::is_set(std::string_view name) const {
    return std::any_of(given_.begin(), given_.end(),
                       [&](const auto& option) { return option.first == name; });
}

// The last value given wins. An option left out and one given an empty value both yield "", which
// is_set() tells apart.
std::string ToolCommandLine::value(std::string_view name) const {
    const std::vector<std::string> all = values(name);
    return all.empty() ? std::string() : all.back();
}

std::vector<std::string> ToolCommandLine::values(std::string_view name) const {
    std::vector<std::string> found;
    for (const auto& [option, value] : given_) {
        if (option == name) {
            found.push_back(value);
        }
    }
    return found;
}

std::vector<std::string> start_tool(int argc, char* argv[]) {
    return platform::program_arguments(argc, argv);
}
