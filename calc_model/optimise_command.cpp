/*
 * Parses the arguments of the headless optimiser and holds its help text. A first pass looks for
 * --optimise among the arguments: without it the result is nullopt, and the caller can give the
 * same arguments to parse_command_line. Otherwise one loop matches each option to the string that
 * receives its value, and shared code below reads, checks and stores that value. The first mistake
 * stops the parse and is returned in the command's error member.
 */
#include "calc_model/optimise_command.h"

#include <algorithm>
#include <cctype>

#include "calc/calculation_records.h"
#include "support/command_line_convention.h"

namespace {

// The form with "=" is tested separately so that a longer word such as "--optimiser" does not
// match.
bool is_optimise_option(const std::string& argument) {
    return argument == "--optimise" || argument.starts_with("--optimise=");
}

// Takes the name by value, since it is lowered in place: "Map.PNG" passes, and the caller's text
// keeps its case for the file and the messages.
bool ends_with_png(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.ends_with(".png");
}

}  // namespace

std::optional<OptimiseCommand> parse_optimise_command(const std::vector<std::string>& arguments) {
    // The option may stand anywhere, so "--json --optimise a" asks for the optimiser as well.
    if (std::none_of(arguments.begin(), arguments.end(), is_optimise_option)) {
        return std::nullopt;
    }
    OptimiseCommand command;
    // Returns a copy of the command as filled so far, so a caller has to look at error before
    // using the other members.
    const auto fail = [&command](std::string error) {
        command.error = std::move(error);
        return command;
    };
    // The file options show by their filled member that they were given. The number goes through a
    // string that is new in each round, so a repeated --max-scanners needs this flag.
    bool max_given = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (name == "--json") {
            if (equals != std::string::npos) {
                return fail(name + ": takes no value");
            }
            command.json = true;
            continue;
        }
        // Points to where the value goes: a member of the command or the local number, which is
        // converted further down.
        std::string* target = nullptr;
        std::string number;
        if (name == "--optimise") {
            target = &command.settings_file;
        } else if (name == "--write") {
            target = &command.write_file;
        } else if (name == "--map") {
            target = &command.map_file;
        } else if (name == "--max-scanners") {
            if (max_given) {
                return fail(name + ": is given twice");
            }
            max_given = true;
            target = &number;
        } else {
            // Options of the report mode, such as --pdf, also end here, because the two modes do
            // not mix.
            return fail(argument.starts_with('-') ? name + ": is not an option of --optimise"
                                                  : "unexpected argument '" + argument + "'");
        }
        // Finds a repeated file option. For --max-scanners the string is always empty here.
        if (!target->empty()) {
            return fail(name + ": is given twice");
        }
        // The text after "=" wins over the next argument, so "--write=" gives an empty value and
        // an error rather than taking the argument behind it.
        if (equals != std::string::npos) {
            *target = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            *target = arguments[++i];
        }
        if (target->empty()) {
            // Comparing the pointer tells the number from the file names, so the message asks for
            // the right thing.
            return fail(name + (target == &number ? ": needs a number" : ": needs a file name"));
        }
        if (target == &number) {
            std::string error;
            // The limits are 1 and max_scanners. When no value comes back, the text left in error
            // becomes the command's error.
            const auto value = read_number_option(name, number, 1, max_scanners, error);
            if (!value) {
                return fail(error);
            }
            command.max_scanners = static_cast<int>(*value);
        }
    }
    // Checked after the loop, so a mistake in any single option is reported before a wrong ending
    // of the map's name.
    if (!command.map_file.empty() && !ends_with_png(command.map_file)) {
        return fail(option_error("--map", command.map_file, "does not end in .png"));
    }
    return command;
}

std::string optimise_usage_text() {
    // The range and default in this text repeat max_scanners and the default in OptimiseCommand
    // and have to change with them.
    return "\n"
           "Usage: pyl_calculation_tool --optimise FILE [--json] [--max-scanners N]\n"
           "                            [--write OUT] [--map OUT.png]\n"
           "\n"
           "  --optimise FILE    propose scanner orientations without a window: load FILE as\n"
           "                     Load Settings does, keep all its inputs but the number of\n"
           "                     scanners and their orientations (each scanner keeps the\n"
           "                     mirror speed of its row), and print the fewest scanners that\n"
           "                     turn the 360° indicator green, their orientations and the\n"
           "                     mounting tolerance: every scanner may be off by up to that\n"
           "                     many degrees, in any combination, and the indicator stays\n"
           "                     green; when no number of scanners does, the best coverage\n"
           "                     found and the label angles still unread\n"
           "  --json             print the proposal as one JSON object instead\n"
           "  --max-scanners N   try at most N scanners (1 to 5; 5 when not given)\n"
           "  --write OUT        write FILE's settings with the proposal to the settings file\n"
           "                     OUT (only for a green proposal)\n"
           "  --map OUT.png      for a proposal of two scanners, write a 180 x 180 picture of\n"
           "                     their orientation pairs: first scanner from left to right,\n"
           "                     second from top to bottom, green pairs in green (darker the\n"
           "                     wider their tolerance), the proposal in red within its\n"
           "                     tolerance square\n"
           "\n"
           "Exit status of --optimise: 0 a green proposal, 1 wrong arguments, 2 the file was\n"
           "refused, 3 the proposal, OUT or the map could not be written, 4 nothing green (or\n"
           "the inputs do not pass the calculation's checks).\n";
}
