#pragma once

#include <string>
#include <vector>

namespace k7t {

// Why a serial device cannot be used, found out after an exchange failed to open it,
// so that the person at the screen learns more than "Cannot access": the device, the
// system's reason, and what to do about the usual causes (group membership, another
// program holding the port, services that grab USB serial adapters).
struct PortDiagnosis {
    std::string device;
    // The system's error of the step that failed; 0 when the device opens now.
    int error = 0;
    // For people: "No such file or directory", "not a serial device (a regular file)".
    std::string reason;
    // Set for a permission failure: the group that owns the device ("dialout").
    std::string group;
    // Processes that have the device open: "1234 (minicom)". Only those that this user
    // may look at.
    std::vector<std::string> holders;
    // Running services that are known to take USB serial adapters for themselves.
    std::vector<std::string> grabbers;
};

// Tries the device as the serial port would (open, lock, terminal settings) and closes
// it again. `procRoot` is the process table to search for holders and services.
PortDiagnosis DiagnosePort(const std::string& device, const std::string& procRoot = "/proc");

// The diagnosis as lines for people, without a program prefix. `portNumber` 1..4 when
// the device came from a COM number, else 0.
std::vector<std::string> DescribeDiagnosis(const PortDiagnosis& diagnosis, int portNumber);

}  // namespace k7t
