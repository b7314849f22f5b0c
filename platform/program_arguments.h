#pragma once

#include <string>
#include <vector>

namespace platform {

// Prepares the process of a program that prints and gives its arguments in UTF-8, without the
// program itself. On Windows the arguments are taken from the wide command line, since argv holds
// them in the ANSI code page, and standard output and error pass line feeds on as they are, so
// that the program prints the same bytes as on Linux.
std::vector<std::string> program_arguments(int argc, char* argv[]);

}  // namespace platform
