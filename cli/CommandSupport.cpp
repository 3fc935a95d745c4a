/*
 * Implements the helpers that the commands share: messages on standard error, the count of
 * positional arguments, and checks on files to open, to save to or to change in place. Every check
 * that fails prints its own message first, so a command only returns the matching status. The
 * coverage text and the partial check both read how many bytes of the image a document holds
 * against the image's size.
 */
#include "cli/CommandSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "cli/CliHelp.h"
#include "platform/InputFile.h"

namespace k7t::cli {

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "pr-k7t-cli: %s\n%s", message.c_str(), UsageText().c_str());
    return status::Usage;
}

void Error(const std::string& message)
{
    std::fprintf(stderr, "pr-k7t-cli: %s\n", message.c_str());
}

// exitStatus is written only on failure; for example, min 1 and max 1 with two arguments gives
// "too many arguments for 'check'".
bool ExpectPositional(const ParsedArgs& args, std::size_t min, std::size_t max, int& exitStatus)
{
    const std::size_t n = args.positional.size();
    if (n < min) {
        exitStatus = UsageError("'" + args.command + "' needs more arguments");
        return false;
    }
    if (n > max) {
        exitStatus = UsageError("too many arguments for '" + args.command + "'");
        return false;
    }
    return true;
}

bool OpenFile(CliDocument& document, const std::string& path)
{
    const FileResult result = document.Open(path);
    if (result == FileResult::Ok)
        return true;
    Error(path + ": " + std::string(ResultWord(result)));
    return false;
}

bool CanBeSavedTo(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // A bare name such as out.k7t has no parent path, so the current directory stands in for it.
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    int errnum = 0;
    // The error_code forms do not throw; a query that fails reads as false, so a parent that
    // cannot be examined is reported as missing.
    if (fs::is_directory(target, ec))
        errnum = EISDIR;
    else if (!fs::exists(parent, ec))
        errnum = ENOENT;
    else if (!fs::is_directory(parent, ec))
        errnum = ENOTDIR;
    if (errnum == 0)
        return true;
    Error("Cannot write \"" + path + "\": " + std::strerror(errnum));
    return false;
}

std::string CoverageText(const CliDocument& document)
{
    return "covers " + std::to_string(document.CoveredBytes()) + " of the " + std::to_string(document.ImageSize()) +
           " bytes of the image";
}

bool PartialAllowed(const ParsedArgs& args, const CliDocument& document, const std::string& file, std::string& filled)
{
    filled.clear();
    // A whole image needs no consent and leaves `filled` empty.
    if (document.CoveredBytes() >= document.ImageSize())
        return true;
    const std::string ranges = document.MissingRanges();
    if (!args.Has("--allow-partial")) {
        Error(file + ": " + CoverageText(document) + "; saved, it would hold factory data at " + ranges);
        Error("nothing was written; --allow-partial saves it all the same");
        return false;
    }
    filled = file + ": factory data filled in at " + ranges;
    return true;
}

bool IsChangedInPlace(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return true;  // a missing file is the open's to report
    Error("\"" + ShownInput(path) +
          "\" is not a regular file; a document is changed in a file (-o FILE saves "
          "elsewhere)");
    return false;
}

std::optional<FileLock> LockForChange(const std::string& path)
{
    std::string error;
    // On failure, the reason that Acquire put in `error` is printed and the empty optional is
    // passed on.
    auto lock = FileLock::Acquire(path, FileLock::kDefaultWaitMs, &error);
    if (!lock)
        Error(error);
    return lock;
}

}  // namespace k7t::cli
