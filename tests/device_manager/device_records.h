#pragma once

#include "network/socket_headers.h"

#include <deque>
#include <string>
#include <vector>

#include "network/zenk_device.h"

// Device records as a discovery run leaves them, built by hand: each in its run order, with an
// id of its own, from an address and through an adapter.
class DeviceRecords {
  public:
    struct Record {
        std::string name;
        std::string serial_no = "S";
        std::uint32_t version_number = 3012000;
        const char* address = "10.0.0.1";
        platform::NetworkAdapter adapter = {"eth0", "10.0.0.100", "255.255.255.0"};
        std::uint32_t services = 7;
    };

    // Appends the records, numbering them on from the last id.
    void add(const std::vector<Record>& records) {
        for (const Record& record : records) {
            Network::DeviceValues values;
            values.name = record.name;
            values.serial_no = record.serial_no;
            values.version_letter = 'V';
            values.version_number = record.version_number;
            values.version = "V " + std::to_string(record.version_number / 1000000) + "." +
                             std::to_string(record.version_number / 1000 % 1000) + "." +
                             std::to_string(record.version_number % 1000);
            values.services = record.services;
            values.ip_address = inet_addr(record.address);
            devices.emplace_back(next_id_++, values, record.adapter);
        }
    }

    std::deque<Network::ZenkDevice> devices;

  private:
    std::uint32_t next_id_ = 0;
};
