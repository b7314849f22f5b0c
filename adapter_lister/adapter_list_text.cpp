/*
 * Builds the whole list as one string from a single query of the adapters.
 */
#include "adapter_lister/adapter_list_text.h"

std::string adapter_list_text(const platform::NetworkAdapters& adapters) {
    std::string text = "List of installed network adapters:\n\n";
    const auto list = adapters.adapters();
    // Without a list the result is the heading and its empty line, the same text as for an empty
    // list.
    if (!list) {
        return text;
    }
    for (const platform::NetworkAdapter& adapter : *list) {
        text += "-------------------------------\n";
        text += "Name:       " + adapter.description + "\n";
        text += "IP-Address: " + adapter.ip_address + "\n";
        text += "Net-Mask:   " + adapter.ip_mask + "\n";
    }
    return text;
}
