/*
 * Builds the setup program's path without checking that it exists, and keeps its switches in one
 * list shared by all callers.
 */
#include "installer/setup_program.h"

namespace Status {

std::filesystem::path setup_program_path(const std::filesystem::path& program_folder) {
    return program_folder / "driver" / "VandorVrxUsbSetup" / VANDOR_SETUP_PROGRAM_NAME;
}

const std::vector<std::string>& setup_program_arguments() {
    static const std::vector<std::string> arguments{"/S", "/NOPCPL"};
    return arguments;
}

}  // namespace Status
