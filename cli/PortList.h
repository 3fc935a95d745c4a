#pragma once

#include <string>
#include <vector>

namespace k7t {
class Profile;
}

namespace k7t::cli {

// A serial port as the system reports it, for a person choosing the cable's port.
struct PortEntry {
    std::string device;  // /dev/ttyUSB0
    std::string description;
    std::string manufacturer;
    std::string serialNumber;
    std::string usbIds;  // "0403:6001", "" when not a USB device
    std::string byId;    // its /dev/serial/by-id name, "" when none
    int comNumber = 0;   // the COM number (1..4) whose device it is, else 0
};

// Qt Serial Port's list where it has one; the core's device list where it has nothing.
// `devRoot` is /dev, or a stand-in for tests. `listError` tells why Qt Serial Port's list
// was not there to ask (its module is missing), when it was not.
std::vector<PortEntry> ListPorts(const Profile& profile, const std::string& devRoot = "/dev",
                                 std::string* listError = nullptr);

// Qt Serial Port's list (devices, descriptions, makers, serial numbers, USB ids), from
// the ports module. False with `error` set when the module cannot be loaded.
bool SystemPortList(std::vector<PortEntry>& ports, std::string& error);

// A header line and one tab-separated line a port; a note when there is none.
std::string FormatPorts(const std::vector<PortEntry>& ports);

}  // namespace k7t::cli
