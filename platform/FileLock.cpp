/*
 * Takes an exclusive advisory flock on a regular file and hands it out as a move-only FileLock
 * whose descriptor, once closed, releases the lock. Acquire loops: it opens the path, keeps only
 * regular files, retries a non-blocking flock every 20 ms until the deadline, then checks that the
 * path still names the inode it locked, and starts over on a fresh descriptor if it does not. A
 * path that cannot be opened, or is not a regular file, yields an empty lock rather than a
 * failure.
 */
#include "platform/FileLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/Translatable.h"

namespace k7t {

namespace {
constexpr auto kRetry = std::chrono::milliseconds(20);
constexpr const char* kLockBusy = K7T_TR_NOOP("Core", "another command is changing it; nothing was changed");
}  // namespace

std::optional<FileLock> FileLock::Acquire(const std::string& path, int waitMs, std::string* error)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto fail = [&](const std::string& reason) -> std::optional<FileLock> {
        if (error)
            *error = Translated(K7T_TR_NOOP("Core", "Cannot lock \"%1\": %2"), {path, Translated(reason)});
        return std::nullopt;
    };
    for (;;) {
        // O_NONBLOCK makes opening a FIFO return at once instead of waiting for a writer, so the
        // regular-file check can turn it away.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return FileLock(-1);
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return FileLock(-1);
        }
        // EINTR retries at once, EWOULDBLOCK means another holder and waits for the deadline, and
        // any other error fails with the system's reason.
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int errnum = errno;
            if (errnum == EINTR)
                continue;
            if (errnum != EWOULDBLOCK) {
                ::close(fd);
                return fail(std::strerror(errnum));
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                return fail(kLockBusy);
            }
            std::this_thread::sleep_for(kRetry);
        }
        // The holder before us may have replaced the file: then the lock guards an
        // old copy, and the new file is the one to wait for.
        struct stat now {};
        // A failed stat, for a path removed after the lock was granted, also counts as a mismatch
        // and loops again.
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
            return FileLock(fd);
        ::close(fd);
        // The deadline covers every round: with waitMs 5000, a file replaced twice still gives up
        // about five seconds after the first attempt.
        if (std::chrono::steady_clock::now() >= deadline)
            return fail(kLockBusy);
    }
}

FileLock::FileLock(FileLock&& other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

// The lock this object held is released before it takes over the other's descriptor.
FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace k7t
