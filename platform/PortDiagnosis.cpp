/*
 * Diagnoses a serial device that failed to open by repeating the port's own steps: stat, then
 * open, then an exclusive flock, then reading terminal settings. The first step that fails sets
 * the error and a reason for people. Permission failures add the owning group, and busy ones add
 * the processes holding the device, found by scanning the process table's descriptor links. Known
 * adapter-grabbing services are always listed. DescribeDiagnosis then turns the result into
 * translated lines, one per finding.
 */
#include "platform/PortDiagnosis.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <system_error>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/Translatable.h"

namespace k7t {

namespace {

// Services that open every new USB serial adapter to probe it (a modem, a braille
// display) and so keep it from the cloning cable.
constexpr const char* kGrabbers[] = {"ModemManager", "brltty"};

// Empty when the comm file cannot be read, for example when the process has already exited.
std::string ProcessName(const std::filesystem::path& processDir)
{
    std::ifstream in(processDir / "comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// Only entries whose names are all digits are processes; the rest of the process table is skipped.
bool IsProcessDir(const std::filesystem::path& dir)
{
    const std::string name = dir.filename().string();
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// Processes with a descriptor on the device, compared by device number so that any
// name of it (a by-id link, say) counts.
std::vector<std::string> FindHolders(const struct stat& device, const std::string& procRoot)
{
    namespace fs = std::filesystem;
    std::vector<std::string> holders;
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    // Directories that cannot be read, such as another user's fd folder, end only their own loop.
    // This is why holders are limited to processes this user may inspect.
    for (fs::directory_iterator it(procRoot, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsProcessDir(it->path()) || it->path().filename() == self)
            continue;
        std::error_code fdEc;
        // The break lists each process once, however many descriptors it has on the device.
        for (fs::directory_iterator fd(it->path() / "fd", fdEc), fdEnd; !fdEc && fd != fdEnd; fd.increment(fdEc)) {
            struct stat st {};
            if (::stat(fd->path().c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device.st_rdev) {
                holders.push_back(it->path().filename().string() + " (" + ProcessName(it->path()) + ")");
                break;
            }
        }
    }
    return holders;
}

// Each service name is added once, even when several of its processes are running.
std::vector<std::string> FindGrabbers(const std::string& procRoot)
{
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(procRoot, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsProcessDir(it->path()))
            continue;
        const std::string name = ProcessName(it->path());
        for (const char* grabber : kGrabbers)
            if (name == grabber && std::find(found.begin(), found.end(), name) == found.end())
                found.push_back(name);
    }
    return found;
}

// Falls back to the numeric id when the group database has no entry for it.
std::string GroupName(gid_t gid)
{
    if (const group* g = ::getgrgid(gid))
        return g->gr_name;
    return std::to_string(gid);
}

// %1: what the device is instead, or the system's reason.
constexpr const char* kNotSerial = K7T_TR_NOOP("Core", "not a serial device (%1)");

}  // namespace

PortDiagnosis DiagnosePort(const std::string& device, const std::string& procRoot)
{
    PortDiagnosis d;
    d.device = device;
    // The services are gathered before any device step, so they are reported whatever fails, and
    // even when nothing does.
    d.grabbers = FindGrabbers(procRoot);
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) {
        d.error = errno;
        d.reason = std::strerror(d.error);
        return d;
    }
    if (!S_ISCHR(st.st_mode)) {
        d.error = ENOTTY;
        d.reason =
            Translated(kNotSerial, {Translated(S_ISDIR(st.st_mode)   ? K7T_TR_NOOP("Core", "a directory")
                                               : S_ISREG(st.st_mode) ? K7T_TR_NOOP("Core", "a regular file")
                                                                     : K7T_TR_NOOP("Core", "not a character device"))});
        return d;
    }
    // O_NOCTTY keeps the device from becoming this process's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting on the line.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        d.error = errno;
        d.reason = std::strerror(d.error);
        // A group only helps with permission errors, and holders are looked up only when the open
        // reports the device busy.
        if (d.error == EACCES || d.error == EPERM)
            d.group = GroupName(st.st_gid);
        if (d.error == EBUSY)
            d.holders = FindHolders(st, procRoot);
        return d;
    }
    termios tio{};
    // A lock held by another program fails with EWOULDBLOCK, so the device counts as in use even
    // when it opened.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        d.error = errno;
        // The marked, untranslated template is kept here; DescribeDiagnosis translates the reason
        // when it is shown.
        d.reason = K7T_TR_NOOP("Core", "in use by another program");
        d.holders = FindHolders(st, procRoot);
    } else if (::tcgetattr(fd, &tio) != 0) {
        d.error = errno;
        d.reason = Translated(kNotSerial, {std::strerror(d.error)});
    }
    ::close(fd);
    return d;
}

std::vector<std::string> DescribeDiagnosis(const PortDiagnosis& d, int portNumber)
{
    // The templates in the user's language; the device, the group, the processes and the
    // system's reasons go in as they are.
    std::vector<std::string> lines;
    // The port as the COM Port menu names it, in every language.
    const std::string from = portNumber > 0 ? " (COM" + std::to_string(portNumber) + ")" : "";
    lines.push_back(Translated(
        K7T_TR_NOOP("Core", "device %1: %2"),
        {d.device + from, d.error ? Translated(d.reason)
                                  : Translated(K7T_TR_NOOP("Core", "opens now; it may have been busy or unplugged"))}));
    if (!d.group.empty())
        lines.push_back(
            Translated(K7T_TR_NOOP("Core",
                                   "%1 belongs to the group \"%2\": join it with \"%3\", then log out and in "
                                   "again"),
                       {d.device, d.group, "sudo usermod -aG " + d.group + " $USER"}));
    for (const std::string& holder : d.holders)
        lines.push_back(Translated(K7T_TR_NOOP("Core", "%1 is held by process %2"), {d.device, holder}));
    for (const std::string& grabber : d.grabbers)
        lines.push_back(Translated(K7T_TR_NOOP("Core",
                                               "warning: %1 is running; it is known to take USB serial adapters "
                                               "for itself (stop or uninstall it if the cable is not found or is "
                                               "busy)"),
                                   {grabber}));
    return lines;
}

}  // namespace k7t
