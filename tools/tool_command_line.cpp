#include "tools/tool_command_line.h"

#include <QCoreApplication>
#include <iostream>

#include "support/command_line_convention.h"

namespace {

// What was wrong: an unknown option named as it is written, else the parser's own words, which
// name the option.
std::string parse_error(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        return (name.size() == 1 ? "-" : "--") + name.toStdString() + ": unknown option";
    }
    return parser.errorText().toStdString();
}

}  // namespace

std::optional<int> read_tool_command_line(QCommandLineParser& parser, const QStringList& arguments,
                                          const std::string& program,
                                          const std::string& exit_statuses) {
    const QCommandLineOption help_option({"h", "help"}, "Show this help.");
    const QCommandLineOption version_option("version", "Show the version.");
    parser.addOption(help_option);
    parser.addOption(version_option);
    if (!parser.parse(arguments)) {
        return wrong_arguments(program, parse_error(parser));
    }
    if (parser.isSet(help_option)) {
        // Qt names the program by the path it was started with; the usage line names it alone.
        QString help = parser.helpText();
        const QString started_as = "Usage: " + QCoreApplication::arguments().value(0);
        if (help.startsWith(started_as)) {
            help.replace(0, started_as.size(), "Usage: " + QString::fromStdString(program));
        }
        std::cout << help.toStdString() << "\n" << exit_statuses;
        return 0;
    }
    if (parser.isSet(version_option)) {
        std::cout << version_line(program);
        return 0;
    }
    return std::nullopt;
}
