#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One option of a tool: its long name (without the dashes), its help text and, for an option
// that takes a value, the value's name in the help ("--port <n>").
struct ToolOption {
    std::string name;
    std::string description;
    std::string value_name;  // empty: a switch
};

// The command line of a tool, with its options and the shared -h/--help and --version. The
// wording of the help, of the errors and the exit statuses are those every tool shares.
class ToolCommandLine {
  public:
    ToolCommandLine(std::string program, std::string description, std::vector<ToolOption> options);

    // Reads the arguments (argv without the program): prints the help (ended by
    // `exit_statuses`, so that each tool documents its statuses), the version line or the error
    // (naming the program, not its path) and then gives the status to exit with; gives nothing
    // when the tool goes on.
    std::optional<int> read(const std::vector<std::string>& arguments,
                            const std::string& exit_statuses);

    bool is_set(std::string_view name) const;
    // The value given last, or an empty text.
    std::string value(std::string_view name) const;
    // Every value given, in order.
    std::vector<std::string> values(std::string_view name) const;
    // The words that are no option, in order.
    const std::vector<std::string>& positional_arguments() const { return positional_; }

    // "Usage: PROGRAM [options]", the description and the options with their wrapped texts.
    std::string help_text() const;

  private:
    // What is wrong with the arguments, or an empty text.
    std::string parse(const std::vector<std::string>& arguments);

    std::string program_;
    std::string description_;
    std::vector<ToolOption> options_;
    std::vector<std::pair<std::string, std::string>> given_;  // option name, value
    std::vector<std::string> positional_;
};

// Prepares the process of a tool and gives its arguments in UTF-8, without the program itself
// (platform::program_arguments).
std::vector<std::string> start_tool(int argc, char* argv[]);
