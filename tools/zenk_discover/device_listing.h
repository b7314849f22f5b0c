#pragma once

#include <deque>
#include <string>

#include "network/zenk_device.h"

// The devices as a table of id + 1, name, serial number, version and IP address, one line
// each, texts shown up to their first NUL with control characters replaced by '?'.
std::string device_table(const std::deque<Network::ZenkDevice>& devices);

// The devices as a JSON array in list order, every text decoded as Latin-1; "id" is id + 1, the
// number the device manager's table shows.
std::string device_json(const std::deque<Network::ZenkDevice>& devices);

// The devices as comma-separated values in list order (Network::device_csv).
std::string device_csv(const std::deque<Network::ZenkDevice>& devices);

// Device bytes decoded as Latin-1, one character per byte, written as UTF-8.
std::string latin1_to_utf8(const std::string& bytes);
