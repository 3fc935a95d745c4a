/*
 * Works out which device a numbered port uses and lists the serial devices present, for pickers
 * and for the ports command. A port's device comes from the profile, or else from a fixed table of
 * four paths. ListSerialDevices scans the device root twice: first the stable by-id names, then
 * bare tty names, and sorts each group with NaturalLess. SerialByIdName finds the by-id link that
 * resolves to the same file as a device. ListSystemPorts loads the ports module only when called
 * and copies each port it reports. Filesystem errors go to error codes, so a failed scan yields
 * fewer or no entries instead of throwing.
 */
#include "platform/SerialPorts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/Modules.h"
#include "platform/SerialPortsModule.h"
#include "platform/Settings.h"

namespace k7t {

namespace {

constexpr std::array<const char*, 4> kDefaultDevices = {
    "/dev/ttyUSB0",  // 1
    "/dev/ttyUSB1",  // 2
    "/dev/ttyS0",    // 3
    "/dev/ttyS1",    // 4
};

constexpr std::array<std::string_view, 3> kDevicePrefixes = {"ttyUSB", "ttyACM", "ttyS"};

// ttyS2 before ttyS10: the number after the prefix compares as a number.
bool NaturalLess(const std::string& a, const std::string& b)
{
    // Digit runs are compared by length first and then as text, so "ttyS2" < "ttyS10" (run "2" has
    // 1 digit, "10" has 2), and "1" sorts before "01".
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            const std::string na = a.substr(i, ei - i);
            const std::string nb = b.substr(j, ej - j);
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One string has run out: the one with less left over is less, so a prefix sorts first, and
    // two equal strings give false.
    return a.size() - i < b.size() - j;
}

}  // namespace

std::string DefaultDevicePath(int n)
{
    // Only 1..4 index the table: n = 3 gives "/dev/ttyS0", while 0 or 5 give "".
    if (n < 1 || n > static_cast<int>(kDefaultDevices.size()))
        return {};
    return kDefaultDevices[static_cast<std::size_t>(n - 1)];
}

std::string DevicePathForPort(const Profile& profile, int n)
{
    std::string device = settings::kPortDevice.Read(profile, static_cast<unsigned>(n));
    // A stored empty string counts as unset, so it also falls back to the default.
    return device.empty() ? DefaultDevicePath(n) : device;
}

std::string SerialByIdName(const std::string& device, const std::string& devRoot)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Resolving links lets a device given by any path or link match; a device that does not exist
    // ends with "".
    const fs::path target = fs::canonical(device, ec);
    if (ec)
        return {};
    // A missing by-id directory, or any iteration error, ends the search quietly with "".
    for (fs::directory_iterator it(fs::path(devRoot) / "serial" / "by-id", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code linkError;
        // Each link is resolved on its own. A broken one sets linkError and is skipped, and the
        // link's own path is returned, not its target.
        if (fs::canonical(it->path(), linkError) == target && !linkError)
            return it->path().string();
    }
    return {};
}

std::vector<std::string> ListSerialDevices(const std::string& devRoot)
{
    namespace fs = std::filesystem;
    std::vector<std::string> result;
    std::error_code ec;

    std::vector<std::string> byId;
    const fs::path byIdDir = fs::path(devRoot) / "serial" / "by-id";
    for (fs::directory_iterator it(byIdDir, ec), end; !ec && it != end; it.increment(ec))
        byId.push_back(it->path().string());
    // Directory order is unspecified, so the full paths are sorted to keep the list stable.
    std::sort(byId.begin(), byId.end(), NaturalLess);
    result.insert(result.end(), byId.begin(), byId.end());

    std::vector<std::string> names;
    for (fs::directory_iterator it(fs::path(devRoot), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (std::string_view prefix : kDevicePrefixes) {
            // Only the prefix followed by a number: "ttyS0", not "ttySTM" look-alikes.
            if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
                std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
                // The name has digits after the prefix, so it is longer than the prefix; the index
                // read in the grouping loop below stays in range.
                names.push_back(name);
                break;
            }
        }
    }
    // Groups come in the table's order rather than one sort: with ttyS10, ttyS2 and ttyUSB0
    // present the result is /dev/ttyUSB0, /dev/ttyS2, /dev/ttyS10.
    for (std::string_view prefix : kDevicePrefixes) {
        std::vector<std::string> group;
        for (const std::string& name : names)
            if (name.compare(0, prefix.size(), prefix) == 0 &&
                std::isdigit(static_cast<unsigned char>(name[prefix.size()])))
                group.push_back(name);
        std::sort(group.begin(), group.end(), NaturalLess);
        for (const std::string& name : group)
            result.push_back((fs::path(devRoot) / name).string());
    }
    return result;
}

bool ListSystemPorts(const char* moduleFile, const char* moduleDir, std::vector<SystemPort>& ports, std::string& error)
{
    const auto list = reinterpret_cast<K7tSerialPortsFunction>(
        LoadModuleSymbol(moduleFile, moduleDir, "ports", kSerialPortsSymbol, error));
    // LoadModuleSymbol has filled `error`; nothing is added to `ports`.
    if (!list)
        return false;
    // A lambda without captures converts to the module's C callback type; `context` carries the
    // vector instead of a capture.
    const auto take = [](void* context, const K7tSerialPortInfo* info) {
        SystemPort port;
        // The texts are copied into strings here because the module keeps them only until the sink
        // returns.
        port.device = info->device;
        port.description = info->description;
        port.manufacturer = info->manufacturer;
        port.serialNumber = info->serialNumber;
        port.usb = info->hasUsbIds != 0;
        port.vendor = info->vendor;
        port.product = info->product;
        static_cast<std::vector<SystemPort>*>(context)->push_back(std::move(port));
    };
    // Ports are appended, so entries already in `ports` stay; the count returned by the module is
    // not used.
    list(&ports, take);
    return true;
}

}  // namespace k7t
