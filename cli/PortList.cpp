/*
 * Builds the port list for a person choosing the cable's port, and formats it as tab-separated
 * text. ListPorts asks the Qt Serial Port module only under the real /dev root. When that list is
 * empty, whether it failed or found no ports, it falls back to the core's device list. Every entry
 * then gets its by-id name and the COM number whose configured device resolves to the same file.
 */
#include "cli/PortList.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/SerialPorts.h"

namespace k7t::cli {

namespace {

namespace fs = std::filesystem;

std::string Canonical(const std::string& path)
{
    std::error_code ec;
    const fs::path canonical = fs::canonical(path, ec);
    // A path that cannot be resolved, such as a device that is not present, is compared as
    // written.
    return ec ? path : canonical.string();
}

std::string Hex4(unsigned value)
{
    char text[8];
    // Masking keeps the text at four hex digits, for example 0x403 becomes "0403".
    std::snprintf(text, sizeof text, "%04x", value & 0xFFFF);
    return text;
}

}  // namespace

bool SystemPortList(std::vector<PortEntry>& ports, std::string& error)
{
#ifdef K7T_PORTS_MODULE
    std::vector<SystemPort> system;
    if (!ListSystemPorts(K7T_PORTS_MODULE, K7T_MODULE_DIR, system, error))
        return false;
    for (SystemPort& port : system) {
        PortEntry entry;
        entry.device = std::move(port.device);
        entry.description = std::move(port.description);
        entry.manufacturer = std::move(port.manufacturer);
        entry.serialNumber = std::move(port.serialNumber);
        if (port.usb)
            entry.usbIds = Hex4(port.vendor) + ":" + Hex4(port.product);
        ports.push_back(std::move(entry));
    }
    return true;
#else
    (void)ports;
    error = "this pr-k7t-cli was built without Qt Serial Port";
    return false;
#endif
}

std::vector<PortEntry> ListPorts(const Profile& profile, const std::string& devRoot, std::string* listError)
{
    std::vector<PortEntry> ports;
    // A test root never asks the system, whose devices are not under that root.
    if (devRoot == "/dev") {
        std::string error;
        // The error reaches the caller only when it passed listError.
        if (!SystemPortList(ports, error) && listError)
            *listError = error;
    }
    if (ports.empty()) {
        // The by-id names come first in the core's list; each device is shown once.
        for (const std::string& device : ListSerialDevices(devRoot)) {
            // The by-id names are aliases of devices listed under their own names, so skipping
            // them avoids duplicates.
            if (device.find("/serial/by-id/") != std::string::npos)
                continue;
            PortEntry entry;
            entry.device = device;
            ports.push_back(std::move(entry));
        }
    }
    for (PortEntry& entry : ports) {
        entry.byId = SerialByIdName(entry.device, devRoot);
        const std::string target = Canonical(entry.device);
        // Both sides are canonicalized so that a symlinked name still matches. The loop stops at
        // the first match among COM 1 to 4.
        for (int n = 1; n <= 4 && entry.comNumber == 0; ++n)
            if (Canonical(DevicePathForPort(profile, n)) == target)
                entry.comNumber = n;
    }
    return ports;
}

std::string FormatPorts(const std::vector<PortEntry>& ports)
{
    std::string out = "DEVICE\tCOM\tDESCRIPTION\tMANUFACTURER\tSERIAL\tUSB ID\tBY-ID\n";
    for (const PortEntry& p : ports)
        out += p.device + "\t" + (p.comNumber ? "COM" + std::to_string(p.comNumber) : "") + "\t" + p.description +
               "\t" + p.manufacturer + "\t" + p.serialNumber + "\t" + p.usbIds + "\t" + p.byId + "\n";
    return out;
}

}  // namespace k7t::cli
