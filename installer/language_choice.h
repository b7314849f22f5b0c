#pragma once

#include <string_view>

#include "platform/registry.h"

// The installer's language id: from the code on the command line, else from the machine's
// "language" value, else from "xx_0". 0 when the tools key can be neither opened nor created, in
// which case neither the command line nor the registry counts.
int installer_language_id(platform::Registry& registry, std::string_view command_line);
