#include "platform/TempFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#include <vector>

#include "platform/Translatable.h"

namespace k7t {

namespace {

// A fixed table, so that a signal handler can walk it without taking a lock or
// touching the heap. A slot is free (0), being filled (1) or holds a path (2).
// Constant-initialized, so that it stays untouched zero pages until a file registers:
// a start-up loop that cleared each slot would fault in all 512 KiB.
struct Slot {
    std::atomic<int> state{0};
    char path[PATH_MAX]{};
};
// Room for the staging files of every port of a clone on many radios at once.
constinit Slot g_slots[128];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

void RemoveOnSignal(int signal)
{
    DieBySignal(signal);
}

}  // namespace

void RegisterTemporaryFile(const std::string& path)
{
    if (path.empty() || path.size() >= PATH_MAX)
        return;
    for (Slot& slot : g_slots) {
        int expected = 0;
        if (!slot.state.compare_exchange_strong(expected, 1))
            continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.state.store(2);
        return;
    }
}

void UnregisterTemporaryFile(const std::string& path)
{
    for (Slot& slot : g_slots) {
        if (slot.state.load() == 2 && path == slot.path) {
            slot.state.store(0);
            return;
        }
    }
}

void RemoveTemporaryFiles()
{
    for (Slot& slot : g_slots)
        if (slot.state.load() == 2)
            ::unlink(slot.path);
}

void DieBySignal(int signal)
{
    RemoveTemporaryFiles();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);  // a signal whose default action does not end the process
}

void RemoveTemporaryFilesOnSignals()
{
    struct sigaction action {};
    action.sa_handler = RemoveOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

std::string TempFile::Directory()
{
    const char* dir = std::getenv("TMPDIR");
    if (dir && *dir)
        return dir;
    return "/tmp";
}

std::optional<TempFile> TempFile::Create(std::string_view prefix, std::string* error)
{
    std::string pattern = Directory();
    if (pattern.back() != '/')
        pattern += '/';
    pattern.append(prefix);
    pattern += "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp creates the file with O_EXCL and mode 0600.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        if (error)
            *error = Translated(K7T_TR_NOOP("Core", "Cannot create a temporary file in %1: %2"),
                                {Directory(), std::strerror(errno)});
        return std::nullopt;
    }
    ::close(fd);
    RegisterTemporaryFile(name.data());
    return TempFile(std::string(name.data()));
}

TempFile::TempFile(TempFile&& other) noexcept : m_path(std::move(other.m_path))
{
    other.m_path.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept
{
    if (this != &other) {
        Remove();
        m_path = std::move(other.m_path);
        other.m_path.clear();
    }
    return *this;
}

TempFile::~TempFile()
{
    Remove();
}

void TempFile::Remove()
{
    if (!m_path.empty()) {
        ::unlink(m_path.c_str());
        UnregisterTemporaryFile(m_path);
    }
    m_path.clear();
}

}  // namespace k7t
