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

// Serial devices present under `devRoot` for a device picker: the stable names of
// /dev/serial/by-id first, then ttyUSB*, ttyACM*, ttyS* in natural order.
std::vector<std::string> ListSerialDevices(const std::string& devRoot = "/dev");

}  // namespace k7t
