#include "platform/AtomicFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/TempFile.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

std::array<int, 4> g_faults{};                           // errno to inject per stage, 0 for none
std::string g_faultDirectory;                            // "" for every file
thread_local const std::string* g_committing = nullptr;  // the file of the running commit

int Fault(AtomicFile::Stage stage)
{
    if (!g_faultDirectory.empty() && (!g_committing || g_committing->rfind(g_faultDirectory + "/", 0) != 0))
        return 0;
    return g_faults[static_cast<std::size_t>(stage)];
}

// Names the file of the running commit for Fault().
class Committing {
public:
    explicit Committing(const std::string& path) { g_committing = &path; }
    ~Committing() { g_committing = nullptr; }
    Committing(const Committing&) = delete;
    Committing& operator=(const Committing&) = delete;
};

bool WriteAll(int fd, std::string_view data, int& errnum)
{
    if (const int injected = Fault(AtomicFile::Stage::Write)) {
        // Behave like a disk that fills up half-way: some bytes land, then the error.
        const std::size_t half = data.size() / 2;
        if (half && ::write(fd, data.data(), half) < 0) {
            // the injected error is the one reported
        }
        errnum = injected;
        return false;
    }
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            errnum = errno;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// umask(2) reads the mask only by setting it, and while it is cleared every other
// thread's new file gets mode 0666 (the several-port exchanges save theirs at once), so
// the mask is read where the kernel shows it. The fallback, for a system without that
// line, keeps at least this code's own readers apart.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The file a path finally names: a symbolic link is followed, so that saving through a
// link updates the file it points to instead of replacing the link.
std::string ResolveTarget(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved))
        return resolved;
    return path;  // dangling link: replace the link itself
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A save's temporary sibling: ".NAME.pr-k7t-XXXXXX", the name shortened so that a
// name near the length limit still leaves room for the suffix.
constexpr std::string_view kTemporaryMark = ".pr-k7t-";
constexpr std::size_t kUniqueLength = 6;  // mkstemp's XXXXXX

std::string TemporaryPrefix(const std::string& target)
{
    return "." + BaseNameOf(target).substr(0, 200) + std::string(kTemporaryMark);
}

bool IsUniquePart(std::string_view s)
{
    if (s.size() != kUniqueLength)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// Between mkstemp and flock a live save's file is briefly unlocked; a file that new is
// left alone.
constexpr std::time_t kGraceSeconds = 2;

}  // namespace

void AtomicFile::RemoveStaleTemporaries(const std::string& path)
{
    const std::string target = ResolveTarget(path);
    const std::string directory = DirectoryOf(target);
    const std::string prefix = TemporaryPrefix(target);
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + kUniqueLength || name.substr(0, prefix.size()) != prefix ||
            !IsUniquePart(name.substr(prefix.size())))
            continue;
        const std::string file = (directory == "/" ? "" : directory) + "/" + std::string(name);
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        struct stat now_st {};
        // Only our own plain files that no live process holds, and still the same file
        // when it goes.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            st.st_mtime + kGraceSeconds <= now && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(file.c_str(), &now_st) == 0 && now_st.st_ino == st.st_ino && now_st.st_dev == st.st_dev)
            ::unlink(file.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

AtomicFile::AtomicFile(std::string path) : m_path(std::move(path)) {}

AtomicFile::~AtomicFile() = default;

void AtomicFile::InjectFault(Stage stage, int errnum, std::string directory)
{
    g_faults[static_cast<std::size_t>(stage)] = errnum;
    g_faultDirectory = std::move(directory);
}

void AtomicFile::ClearFaults()
{
    g_faults.fill(0);
    g_faultDirectory.clear();
}

bool AtomicFile::Fail(int errnum)
{
    m_errno = errnum;
    m_error = Translated(K7T_TR_NOOP("Core", "Cannot write \"%1\": %2"), {m_path, std::strerror(errnum)});
    return false;
}

bool AtomicFile::CommitDirect(const std::string& target)
{
    // Devices and pipes cannot be replaced by a rename (and as root that would swap the
    // device node itself); they are written in place. Non-blocking at first: a pipe that
    // no program reads from fails at once (ENXIO) instead of waiting for ever.
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Fail(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int errnum = 0;
    if (!WriteAll(fd, m_contents, errnum)) {
        ::close(fd);
        return Fail(errnum);
    }
    if (::close(fd) != 0)
        return Fail(errno);
    return true;
}

std::string AtomicFile::WriteTemporary(const std::string& target)
{
    if (const int injected = Fault(Stage::Create)) {
        Fail(injected);
        return {};
    }
    // Left behind by a save that was killed: nobody else removes them.
    RemoveStaleTemporaries(target);
    std::string pattern = DirectoryOf(target) + "/" + TemporaryPrefix(target) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        Fail(errno);
        return {};
    }
    // Held while it is written (the long part of a save): the mark of a live one.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const std::string temp(name.data());
    // A signal that ends the process between here and the rename takes it away.
    RegisterTemporaryFile(temp);
    int errnum = 0;
    if (!WriteAll(fd, m_contents, errnum)) {
        ::close(fd);
        ::unlink(temp.c_str());
        UnregisterTemporaryFile(temp);
        Fail(errnum);
        return {};
    }
    if (const int injected = Fault(Stage::Sync))
        errnum = injected;
    else if (::fsync(fd) != 0)
        errnum = errno;
    if (::close(fd) != 0 && errnum == 0)
        errnum = errno;
    if (errnum != 0) {
        ::unlink(temp.c_str());
        UnregisterTemporaryFile(temp);
        Fail(errnum);
        return {};
    }
    return temp;
}

bool AtomicFile::CommitNew(Access access)
{
    const Committing committing(m_path);
    m_error.clear();
    m_errno = 0;
    if (m_path.empty())
        return Fail(ENOENT);
    const std::string temp = WriteTemporary(m_path);
    if (temp.empty())
        return false;
    if (access == Access::Shared)
        ::chmod(temp.c_str(), 0666 & ~CurrentUmask());
    // link() refuses an existing name where rename() would replace it.
    int errnum = Fault(Stage::Rename);
    if (errnum == 0 && ::link(temp.c_str(), m_path.c_str()) != 0)
        errnum = errno;
    ::unlink(temp.c_str());
    UnregisterTemporaryFile(temp);
    if (errnum != 0)
        return Fail(errnum);
    const int dir = ::open(DirectoryOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::Commit()
{
    const Committing committing(m_path);
    m_error.clear();
    m_errno = 0;
    if (m_path.empty())
        return Fail(ENOENT);

    const std::string target = ResolveTarget(m_path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Fail(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return CommitDirect(target);
    // A rename would replace a file that may not be written in place (made read-only to
    // keep it); refuse it as opening it for writing would.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return Fail(errno);

    const std::string temp = WriteTemporary(target);
    if (temp.empty())
        return false;
    auto abandon = [&](int errnum) {
        ::unlink(temp.c_str());
        UnregisterTemporaryFile(temp);
        return Fail(errnum);
    };
    // mkstemp made the file 0600; a replaced file keeps its mode (and, for root, its
    // owner), a new one gets the usual mode under the umask.
    if (exists) {
        ::chmod(temp.c_str(), old.st_mode & 07777);
        if (::geteuid() == 0 && ::chown(temp.c_str(), old.st_uid, old.st_gid) != 0) {
            // keeping root as the owner is no reason to fail the save
        }
    } else {
        ::chmod(temp.c_str(), 0666 & ~CurrentUmask());
    }
    if (const int injected = Fault(Stage::Rename))
        return abandon(injected);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return abandon(errno);
    UnregisterTemporaryFile(temp);

    // Make the rename itself durable. The new file is already in place, so a failure
    // here is not reported as a failed save.
    const int dir = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace k7t
