#pragma once

// The ports module: Qt Serial Port's list of the system's serial ports, in a shared
// object that the tool's 'ports' and the desktop's port dialogs load when they list
// ports (Qt Serial Port brings libudev with it, a cost that every start would otherwise
// pay). A plain C interface, versioned by its symbol's name.
extern "C" {
struct K7tSerialPortInfo {
    const char* device;  // UTF-8, as are the texts below
    const char* description;
    const char* manufacturer;
    const char* serialNumber;
    int hasUsbIds;  // vendor and product hold the USB ids
    unsigned vendor;
    unsigned product;
};
// Called once a port; the texts live until it returns.
typedef void (*K7tSerialPortSink)(void* context, const K7tSerialPortInfo* port);
// Hands every port to `sink`; returns how many.
typedef int (*K7tSerialPortsFunction)(void* context, K7tSerialPortSink sink);
}

namespace k7t {
inline constexpr const char* kSerialPortsSymbol = "k7t_serial_ports_v1";
}  // namespace k7t
