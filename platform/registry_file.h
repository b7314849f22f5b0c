#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/registry_tree.h"

namespace platform {

// The registry-export text format, one root per file:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Vandor\ZenkDeviceManager]
//   "language"="de_2"
//   "dialup_dont_ask"=dword:00000001
//
// Texts escape backslash and double quote with a backslash. Values of other types ("hex:...",
// "hex(2):..." with continuation lines) are kept as their export text.

// "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER".
std::string_view registry_root_name(RegistryRoot root);

// The keys and values of the text, or none when it is not in the export format or holds keys of
// another root. An empty text is an empty root.
std::optional<RegistryTree> parse_registry_file(std::string_view text, RegistryRoot root);

std::string format_registry_file(const RegistryTree& tree, RegistryRoot root);

// Whether a name or text can be written in this format (no line breaks, no NUL).
bool storable_registry_text(std::string_view text);

}  // namespace platform
