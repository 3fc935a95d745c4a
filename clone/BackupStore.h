#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k7t {

// Every image that comes from a transceiver, and every image before it goes to one, is
// kept as a clone data file: the transceiver's own adjustment bytes and a customer's
// channels exist nowhere else. Files are named by local date and time, the
// transceiver's destination and the event, "2026-12-13T09-41-07_USA_read.zcf" (a
// second backup in the same second gets ".2" after the time), written whole or not at
// all, readable by their owner only, and never deleted here.

// The events a backup is kept for.
namespace backup_event {
inline constexpr std::string_view Read = "read";                            // Clone > Read received it
inline constexpr std::string_view ReadBeforeWrite = "read-before-write";    // the transceiver's memory before a write
inline constexpr std::string_view BeforeWrite = "before-write";             // what a write is about to send
inline constexpr std::string_view AfterWriteVerify = "after-write-verify";  // a read-back that differs from the write
}  // namespace backup_event

// In a name, between the data's destination and the transceiver's where they differ:
// "2026-12-13T09-41-07_HOLLAND-radio-USA_before-write.zcf".
inline constexpr std::string_view kBackupRadioMark = "-radio-";
// The comment line before the lines of a backup that the write did not send, which come
// from the document's image instead.
inline constexpr std::string_view kBackupNotSentMark = "#not sent: the rest of the document's image";

struct BackupEntry {
    std::string time;              // "2026-12-13 09:41:07"
    std::string event;             // one of backup_event
    std::string destination;       // the data's: "USA", ...
    std::string radioDestination;  // the transceiver's, where it differs from the data's
    std::string comment;           // the clone comment of the file's second line
    std::string path;
};

class BackupStore {
public:
    // $XDG_DATA_HOME/Ozra/PR-K7T/backups; $XDG_DATA_HOME defaults to ~/.local/share.
    static std::string DefaultDirectory();

    explicit BackupStore(std::string directory = DefaultDirectory());

    const std::string& Directory() const { return m_directory; }

    // Keeps `contents` (a clone data file's text) as a new backup, creating the
    // directory (private) when needed. The new file's path, or nullopt with `error`
    // naming the file or directory and the reason.
    std::optional<std::string> Keep(std::string_view contents, std::string_view destination, std::string_view event,
                                    std::string& error) const;

    // The backups, newest first. A missing directory holds none; other files in it
    // are left out. False with `error` when the directory cannot be read.
    bool List(std::vector<BackupEntry>& entries, std::string& error) const;

private:
    std::string m_directory;
};

}  // namespace k7t
