#pragma once

#include <optional>
#include <string>

namespace k7t {

// An advisory lock (flock) that serialises the commands that read a file, change it and
// write it back, so that two of them on one file never lose an edit. A save replaces the
// file by a rename, so the lock is re-taken until it holds the file that the path names
// at the moment it is granted.
class FileLock {
public:
    // How long a command waits for another one on the same file.
    static constexpr int kDefaultWaitMs = 5000;

    // Waits up to `waitMs` for the file at `path`. A path that names no regular file
    // needs no lock (its open fails, or it is a stream): an empty lock. nullopt, with
    // the file and the reason in `error`, when the lock cannot be had.
    static std::optional<FileLock> Acquire(const std::string& path, int waitMs, std::string* error);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Holds() const { return m_fd >= 0; }

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

}  // namespace k7t
