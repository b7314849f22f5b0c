#pragma once

#include <string>

#include "network/line_watch.h"

// One event of zenk_discover --watch as a line of text: the time, the event's word, the
// device's serial number, name, version and address (the planned ones for a planned device never
// found), and what changed or which line of the list it is, in brackets.
std::string watch_event_text(const std::string& time, const Network::WatchEvent& event);

// The same as one JSON object on one line: "time", "event", "device" (null for a planned device
// never found), "before" for a change and "planned" (null for a device not on the list).
std::string watch_event_json(const std::string& time, const Network::WatchEvent& event);
