#pragma once

#include <string>
#include <vector>

namespace k7t {

class Profile;

// The device behind port number 1..4 when the user has assigned none: the two first
// USB adapters (the usual cloning cable) and the two first on-board ports. "" for any
// other number.
std::string DefaultDevicePath(int n);

// The device of port number n: "CommPort"/"Device<n>", else the default above.
std::string DevicePathForPort(const Profile& profile, int n);

// A serial port as Qt Serial Port reports it.
struct SystemPort {
    std::string device;  // /dev/ttyUSB0
    std::string description;
    std::string manufacturer;
    std::string serialNumber;
    bool usb = false;  // vendor and product hold the USB ids
    unsigned vendor = 0;
    unsigned product = 0;
};

// Qt Serial Port's list of the system's ports, from the ports module `moduleFile`
// (looked for as LoadModuleSymbol does, with `moduleDir`). False with `error` set when
// the module cannot be loaded.
bool ListSystemPorts(const char* moduleFile, const char* moduleDir, std::vector<SystemPort>& ports, std::string& error);

// The stable name that udev gives `device` under devRoot/serial/by-id, the same whichever
// socket a USB adapter is in; "" when it has none.
std::string SerialByIdName(const std::string& device, const std::string& devRoot = "/dev");

// Serial devices present under `devRoot` for a device picker: the stable names of
// /dev/serial/by-id first, then ttyUSB*, ttyACM*, ttyS* in natural order.
std::vector<std::string> ListSerialDevices(const std::string& devRoot = "/dev");

}  // namespace k7t
