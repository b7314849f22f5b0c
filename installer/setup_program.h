#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Status {

// The driver package's setup program below the folder of the running installer:
// driver/VandorVrxUsbSetup/ and the program's file name, a build setting.
std::filesystem::path setup_program_path(const std::filesystem::path& program_folder);

// The switches the setup program is started with, one argument each.
const std::vector<std::string>& setup_program_arguments();

}  // namespace Status
