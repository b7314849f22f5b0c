#pragma once

#include <deque>
#include <string>

#include "network/zenk_device.h"

// The devices as a table of id + 1, name, serial number, version and IP address, one line
// each, texts shown up to their first NUL with control characters replaced by '?'.
std::string device_table(const std::deque<Network::ZenkDevice>& devices);

// The devices as a JSON array in list order, every text decoded as Latin-1.
std::string device_json(const std::deque<Network::ZenkDevice>& devices);

// Device bytes decoded as Latin-1, one character per byte, written as UTF-8.
std::string latin1_to_utf8(const std::string& bytes);

// The text with every C0 control character and DEL replaced by '?', so that it cannot steer the
// terminal.
std::string printable(std::string text);
