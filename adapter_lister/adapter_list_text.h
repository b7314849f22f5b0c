#pragma once

#include <string>

#include "platform/network_adapters.h"

// The adapter lister's text: a heading, an empty line, then for every adapter a block of a
// hyphen line, its description, first IPv4 address and net mask. Lines end with '\n'.
std::string adapter_list_text(const platform::NetworkAdapters& adapters);
