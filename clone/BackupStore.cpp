/*
 * Keeps clone data files as time-stamped backups in one directory and lists them back. Keep
 * creates the directory chain with mode 0700, counts the entries already named with the current
 * second's stamp, and tries successive sequence numbers. Each attempt goes through
 * AtomicFile::CommitNew, so an existing file is never overwritten. List parses each name back into
 * an entry, reads the clone comment from the file's second line, and sorts the entries newest
 * first.
 */
#include "clone/BackupStore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

constexpr std::string_view kExtension = ".zcf";
// More backups in one second than this means something keeps failing to finish.
constexpr int kMaxSameSecond = 100;

std::string Reason(const std::string& what, int errnum)
{
    return k7t::Translated(K7T_TR_NOOP("Core", "Cannot write \"%1\": %2"), {what, std::strerror(errnum)});
}

// Makes `directory` and the missing ones above it, each private to its owner.
bool MakeDirectories(const std::string& directory, std::string& error)
{
    struct stat st {};
    if (::stat(directory.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        error = Reason(directory, ENOTDIR);
        return false;
    }
    const auto slash = directory.find_last_of('/');
    // For "/a/b", "/a" is made first. A slash at position 0 stops at the root, and a name without
    // any slash has no parent made.
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(directory.substr(0, slash), error))
        return false;
    // EEXIST is accepted in case the directory appeared between the stat and the mkdir.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = Reason(directory, errno);
        return false;
    }
    return true;
}

// A destination fit for a file name: letters, digits and '-' only.
std::string NamePart(std::string_view text)
{
    std::string part;
    // For example, "HOLLAND radio" becomes "HOLLAND-radio" and each byte of a multibyte character
    // becomes '-'. The result never holds '_', which ParseName splits on.
    for (char c : text)
        part += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '-';
    return part.empty() ? "unknown" : part;
}

std::string LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    // Always 19 characters, such as "2026-12-13T09-41-07", the length ParseName expects.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
    return text;
}

// "2026-12-13T09-41-07[.N]_DEST_EVENT.zcf" into its parts; false for other names.
bool ParseName(const std::string& name, BackupEntry& entry, int& sequence)
{
    if (name.size() <= kExtension.size() ||
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - kExtension.size());
    const auto first = stem.find('_');
    const auto second = first == std::string::npos ? std::string::npos : stem.find('_', first + 1);
    // Both underscores are required. The destination lies between them, and everything after the
    // second one is the event.
    if (second == std::string::npos)
        return false;
    std::string stamp = stem.substr(0, first);
    sequence = 1;
    if (const auto dot = stamp.find('.'); dot != std::string::npos) {
        // ".2" gives sequence 2 and an unnumbered name counts as 1. Non-digits after the dot give
        // 0 through atoi.
        sequence = std::atoi(stamp.c_str() + dot + 1);
        stamp.resize(dot);
    }
    // 2026-12-13T09-41-07
    if (stamp.size() != 19 || stamp[10] != 'T')
        return false;
    // "2026-12-13T09-41-07" becomes "2026-12-13 09:41:07".
    entry.time =
        stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(14, 2) + ":" + stamp.substr(17, 2);
    entry.destination = stem.substr(first + 1, second - first - 1);
    if (const auto mark = entry.destination.find(kBackupRadioMark); mark != std::string::npos) {
        entry.radioDestination = entry.destination.substr(mark + kBackupRadioMark.size());
        entry.destination.resize(mark);
    }
    entry.event = stem.substr(second + 1);
    return true;
}

// The clone comment: the second line, without its "#" and trailing blanks.
std::string CommentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string header;
    std::string comment;
    if (!std::getline(in, header) || !std::getline(in, comment) || comment.empty() || comment[0] != '#')
        return {};
    comment.erase(0, 1);
    // Removes the CR of a CR LF line end along with trailing blanks and NULs.
    while (!comment.empty() && (comment.back() == '\r' || comment.back() == ' ' || comment.back() == '\0'))
        comment.pop_back();
    return comment;
}

}  // namespace

std::string BackupStore::DefaultDirectory()
{
    std::string base;
    // XDG_DATA_HOME is used only when it is an absolute path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        base = data;
    else if (const char* home = std::getenv("HOME"); home && home[0])
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    return base + "/Ozra/PR-K7T/backups";
}

BackupStore::BackupStore(std::string directory) : m_directory(std::move(directory)) {}

std::optional<std::string> BackupStore::Keep(std::string_view contents, std::string_view destination,
                                             std::string_view event, std::string& error) const
{
    if (!MakeDirectories(m_directory, error))
        return std::nullopt;
    const std::string stamp = LocalTimeStamp();
    const std::string tail = "_" + NamePart(destination) + "_" + std::string(event) + std::string(kExtension);
    // Backups of one second are numbered in the order they are kept, whatever their
    // event, so that the names sort as they happened.
    int kept = 0;
    // If the directory cannot be opened, kept stays 0 and numbering starts at 1. Two files already
    // stamped 09-41-07 make the next try ".3".
    if (DIR* dir = ::opendir(m_directory.c_str())) {
        while (const dirent* item = ::readdir(dir))
            kept += std::string_view(item->d_name).substr(0, stamp.size()) == stamp ? 1 : 0;
        ::closedir(dir);
    }
    // n of 1 adds no suffix to the name.
    for (int n = kept + 1; n <= kept + kMaxSameSecond; ++n) {
        const std::string path = m_directory + "/" + stamp + (n > 1 ? "." + std::to_string(n) : std::string()) + tail;
        AtomicFile file(path);
        file.Write(contents);
        if (file.CommitNew())
            return path;
        // A name that already exists moves on to the next number, while any other failure ends
        // Keep.
        if (file.ErrorNumber() != EEXIST) {
            error = file.Error();
            return std::nullopt;
        }
    }
    error = Reason(m_directory + "/" + stamp + tail, EEXIST);
    return std::nullopt;
}

bool BackupStore::List(std::vector<BackupEntry>& entries, std::string& error) const
{
    entries.clear();
    DIR* dir = ::opendir(m_directory.c_str());
    if (!dir) {
        // A missing directory is an empty list, not an error.
        if (errno == ENOENT)
            return true;
        error = Translated(K7T_TR_NOOP("Core", "Cannot read \"%1\": %2"), {m_directory, std::strerror(errno)});
        return false;
    }
    std::vector<std::pair<BackupEntry, int>> found;
    while (const dirent* item = ::readdir(dir)) {
        BackupEntry entry;
        int sequence = 0;
        // Dot names such as "." and ".." are skipped, along with any name ParseName refuses.
        if (item->d_name[0] == '.' || !ParseName(item->d_name, entry, sequence))
            continue;
        entry.path = m_directory + "/" + item->d_name;
        entry.comment = CommentOf(entry.path);
        found.emplace_back(std::move(entry), sequence);
    }
    ::closedir(dir);
    // Descending by time, then sequence, then path. The fixed-width time strings sort
    // chronologically as text, so ".2" comes before the unnumbered file of the same second.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.time, a.second, a.first.path) > std::tie(b.first.time, b.second, b.first.path);
    });
    for (auto& [entry, sequence] : found)
        entries.push_back(std::move(entry));
    return true;
}

}  // namespace k7t
