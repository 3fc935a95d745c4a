#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k7t {

// A private temporary file: created exclusively (mkstemp) with mode 0600 in $TMPDIR, or
// /tmp when it is unset, and removed by its owner. Staging files of clone exchanges and
// saves live in these, so another user on the machine can neither read nor replace them.
class TempFile {
public:
    // A new empty file whose name starts with `prefix` ("cl", "~CS"); nullopt with a
    // reason in `error` when the directory cannot take one.
    static std::optional<TempFile> Create(std::string_view prefix, std::string* error = nullptr);

    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    // Removes the file; a failure to remove is ignored (nothing useful can be done).
    ~TempFile();

    const std::string& Path() const { return m_path; }

    // The directory temporary files go to: $TMPDIR when set and not empty, else /tmp.
    static std::string Directory();

private:
    explicit TempFile(std::string path) : m_path(std::move(path)) {}
    void Remove();

    std::string m_path;
};

// Our temporary files (staging files, the sibling of a save in progress) must not outlive
// a process that a signal ends. Their owners register them while they exist; the
// registry has room for a few dozen, which is more than any command holds at once.
void RegisterTemporaryFile(const std::string& path);
void UnregisterTemporaryFile(const std::string& path);
// Removes every registered file. Async-signal-safe.
void RemoveTemporaryFiles();
// Removes our temporary files, then ends the process as `signal` would have (default
// action). Async-signal-safe: for signal handlers of their own.
[[noreturn]] void DieBySignal(int signal);
// From now on SIGINT, SIGTERM and SIGHUP remove our temporary files before they end the
// process.
void RemoveTemporaryFilesOnSignals();

}  // namespace k7t
