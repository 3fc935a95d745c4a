#include "platform/RuntimeFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace k7t {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// Makes `path` (its parent exists) when missing; true when it is private afterwards.
bool MakePrivate(const std::string& path)
{
    if (path.empty())
        return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(path, true);
}

}  // namespace

bool IsPrivateFolder(const std::string& path, bool strict)
{
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & (strict ? 077 : 022)) == 0;
}

std::string PrivateRuntimeFolder()
{
    // The session's folder: a name others can read into is no harm, one they can write
    // into is.
    if (const std::string runtime = Environment("XDG_RUNTIME_DIR"); IsPrivateFolder(runtime, false))
        return runtime;
    std::string temporary = Environment("TMPDIR");
    if (temporary.empty())
        temporary = "/tmp";
    while (temporary.size() > 1 && temporary.back() == '/')
        temporary.pop_back();
    const std::string user = std::to_string(::getuid());
    if (const std::string folder = temporary + "/pr-k7t-" + user; MakePrivate(folder))
        return folder;
    // Somebody else holds that name: the home folder, one folder for each machine that
    // may share it.
    std::string cache = Environment("XDG_CACHE_HOME");
    if (cache.empty() && !Environment("HOME").empty())
        cache = Environment("HOME") + "/.cache";
    char host[HOST_NAME_MAX + 1] = {};
    if (cache.empty() || ::gethostname(host, sizeof host - 1) != 0)
        return {};
    ::mkdir(cache.c_str(), 0700);
    if (!MakePrivate(cache + "/pr-k7t"))
        return {};
    const std::string folder = cache + "/pr-k7t/runtime-" + host;
    return MakePrivate(folder) ? folder : std::string();
}

}  // namespace k7t
