#pragma once

#include <string>
#include <string_view>

namespace k7t {

// Replaces a file all at once: the new contents go to a sibling temporary file (locked
// while it is written), which is flushed to disk and then renamed over the target, so
// that a crash, a full disk or a write error never leaves a half-written file in place
// of the old one. Contents are collected in memory (clone data files are a few
// kilobytes) and hit the disk in Commit().
class AtomicFile {
public:
    // Where a commit can fail; used by the test hook below.
    enum class Stage { Create, Write, Sync, Rename };

    explicit AtomicFile(std::string path);
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view data) { m_contents.append(data); }
    std::string& Contents() { return m_contents; }

    // Writes, syncs and renames. On failure the target is as it was, the temporary file
    // is gone, and Error() names the file and the reason.
    bool Commit();
    // Who may read a new file: its owner only (0600: backups), or as the umask lets
    // (0666 & ~umask: a file the user named).
    enum class Access { Owner, Shared };
    // The same for a file that must not exist yet: the new file appears whole under its
    // name or not at all, and an existing file of that name is never replaced
    // (ErrorNumber() EEXIST).
    bool CommitNew(Access access = Access::Owner);

    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }
    int ErrorNumber() const { return m_errno; }

    // Removes the temporary files that saves of `path` left when they were killed
    // (".NAME.pr-k7t-XXXXXX" beside it, ours, held by no live process, not brand new);
    // every commit does it first, and opening a file should. Anything else is kept.
    static void RemoveStaleTemporaries(const std::string& path);

    // Test hook: the next commits fail at `stage` with `errnum` (an errno value) until
    // the fault is cleared with errnum 0. The old file must survive such failures. With
    // a `directory`, only files in it fail: one full disk among others.
    static void InjectFault(Stage stage, int errnum, std::string directory = {});
    static void ClearFaults();

private:
    bool Fail(int errnum);
    bool CommitDirect(const std::string& target);
    // A sibling temporary file (mode 0600) holding the contents, written and synced;
    // "" on failure (reported).
    std::string WriteTemporary(const std::string& target);

    std::string m_path;
    std::string m_contents;
    std::string m_error;
    int m_errno = 0;
};

}  // namespace k7t
