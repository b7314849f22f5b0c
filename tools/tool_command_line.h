#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>

// The command line of a tool, read with the options already added to `parser` and the shared
// --help and --version: prints the help, the version line or the error (with the program's name,
// not its path) and then gives the status to exit with; gives nothing when the tool goes on.
// `exit_statuses` ends the help, so that each tool documents its statuses.
std::optional<int> read_tool_command_line(QCommandLineParser& parser, const QStringList& arguments,
                                          const std::string& program,
                                          const std::string& exit_statuses);
