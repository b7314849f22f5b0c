/*
 * Turns the program's arguments into a CommandLine that names one mode: window, report, help,
 * version or usage error. Two tables tie option names to the members they fill, so one loop
 * handles them, and the checks that depend on file names or on several options wait until the loop
 * is done. The first mistake ends the parse and leaves its text in the error member. "--optimise"
 * is an unknown option to this parser, so a caller has to try parse_optimise_command first.
 */
#include "calc_model/command_line.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "calc_model/optimise_command.h"

namespace {

// An option with a file name: where the parsed line keeps it.
struct FileOption {
    const char* name;
    // A pointer to member: the table says which member to fill, and the parser applies it to its
    // own line as line.*value.
    std::string CommandLine::*value;
};
// Each of these members starts empty, and the parser takes an empty one to mean that the option
// was not given yet.
constexpr FileOption file_options[] = {
    {"--report", &CommandLine::settings_file},
    {"--image", &CommandLine::image_file},
    {"--pdf", &CommandLine::pdf_file},
};

// An option without a value.
struct FlagOption {
    const char* name;
    bool CommandLine::*value;
};
constexpr FlagOption flag_options[] = {
    {"--json", &CommandLine::json},
};

// The file name's extension in lower case, with its dot; empty when it has none.
std::string extension_of(const std::string& name) {
    // The last dot counts, so "plan.v2.PNG" gives ".png". When only a folder has a dot, as in
    // "out.d/chart", the result is ".d/chart", which equals none of the extensions tested here.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return {};
    }
    std::string extension = name.substr(dot);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char outside ASCII can have.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The comparison is with the lowered extension, so "Chart.SVG" is accepted, while ".jpeg" is not
// in the list and gives nullopt. The accepted endings are repeated in the error message of
// parse_command_line and in usage_text and have to stay in step.
std::optional<ChartImageFormat> image_format_of(const std::string& name) {
    const std::string extension = extension_of(name);
    if (extension == ".bmp") {
        return ChartImageFormat::bmp;
    }
    if (extension == ".png") {
        return ChartImageFormat::png;
    }
    if (extension == ".jpg") {
        return ChartImageFormat::jpg;
    }
    if (extension == ".svg") {
        return ChartImageFormat::svg;
    }
    return std::nullopt;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Returns a copy of the line, so the members filled before the mistake stay set beside the
    // error.
    const auto usage_error = [&line](std::string error) {
        line.mode = CommandLine::Mode::usage_error;
        line.error = std::move(error);
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Ends the parse at once: a mistake before --help is still reported, but nothing after it
        // is looked at.
        if (argument == "--help" || argument == "-h") {
            line.mode = CommandLine::Mode::help;
            return line;
        }
        if (argument == "--version") {
            line.mode = CommandLine::Mode::version;
            return line;
        }
        const std::size_t equals = argument.find('=');
        // Without "=" the position is npos, and substr then gives the whole argument as the name.
        const std::string name = argument.substr(0, equals);
        const auto flag = std::find_if(std::begin(flag_options), std::end(flag_options),
                                       [&](const FlagOption& o) { return name == o.name; });
        if (flag != std::end(flag_options)) {
            if (equals != std::string::npos) {
                return usage_error(name + ": takes no value");
            }
            line.*flag->value = true;
            continue;
        }
        const auto file = std::find_if(std::begin(file_options), std::end(file_options),
                                       [&](const FileOption& o) { return name == o.name; });
        if (file == std::end(file_options)) {
            return usage_error(argument.starts_with('-')
                                   ? argument + ": unknown option"
                                   : "unexpected argument '" + argument + "'");
        }
        std::string& target = line.*file->value;
        // Testing for an empty target is enough to find a repeated option, because an empty value
        // is refused below and never gets past its own round.
        if (!target.empty()) {
            return usage_error(name + ": is given twice");
        }
        if (equals != std::string::npos) {
            target = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Advancing i here keeps the loop from reading the value as an option. The value is
            // taken as it stands, even when it begins with "-".
            target = arguments[++i];
        }
        // Reached with an empty target by "--pdf=", by an option that is the last argument and by
        // an empty next argument.
        if (target.empty()) {
            return usage_error(name + ": needs a file name");
        }
    }
    if (!line.image_file.empty()) {
        const std::optional<ChartImageFormat> format = image_format_of(line.image_file);
        if (!format) {
            return usage_error("--image: '" + line.image_file +
                               "' does not end in .bmp, .png, .jpg or .svg");
        }
        line.image_format = *format;
    }
    // Also keeps a slip of the pen from writing the document over the settings file.
    if (!line.pdf_file.empty() && extension_of(line.pdf_file) != ".pdf") {
        return usage_error("--pdf: '" + line.pdf_file + "' does not end in .pdf");
    }
    // With no option at all the line keeps its default mode, window. The other options only shape
    // a report run, so without --report they are an error instead of being dropped silently.
    if (line.settings_file.empty()) {
        if (line.json || !line.image_file.empty() || !line.pdf_file.empty()) {
            return usage_error("--json, --image and --pdf need --report");
        }
        return line;
    }
    line.mode = CommandLine::Mode::report;
    return line;
}

std::string usage_text() {
    return "Usage: pyl_calculation_tool [--report FILE [--json] [--image OUT] [--pdf OUT.pdf]]\n"
           "\n"
           "Without arguments the reading-field calculator window opens.\n"
           "\n"
           "  --report FILE  calculate without a window: start with the default settings, load\n"
           "                 the settings file FILE as Load Settings does and print the status\n"
           "                 messages, then the scanner report; only the status messages when\n"
           "                 the settings file is refused\n"
           "  --json         print the final state as one JSON object instead\n"
           "  --image OUT    also save the chart as Save Image does, as BMP, PNG, JPEG or SVG by\n"
           "                 the extension of OUT (.bmp, .png, .jpg, .svg); not when the\n"
           "                 settings file is refused\n"
           "  --pdf OUT.pdf  also write the installation report as a one-page A4 PDF; not\n"
           "                 when the settings file is refused\n"
           "  --help         show this help\n"
           "  --version      show the version\n"
           "\n"
           "A value may also follow its option after '=' (--report=FILE).\n"
           "\n"
           "Exit status: 0 the file was loaded, 1 wrong arguments, 2 the file was refused,\n"
           "3 the report, the image or the PDF could not be written.\n" +
           optimise_usage_text();
}
