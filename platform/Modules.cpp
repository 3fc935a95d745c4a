/*
 * Finds an optional module beside the running program or in a folder relative to it, loads it with
 * dlopen and returns one symbol's address. The handle is never closed, so the module stays loaded.
 * When no place holds a regular file, the error lists every path tried.
 */
#include "platform/Modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Translatable.h"

namespace k7t {

namespace {

namespace fs = std::filesystem;

// Empty when /proc/self/exe cannot be read, which ends in "not installed" with nothing listed. For
// a program at /opt/a/bin/x, moduleDir "../lib/m" and fileName "p.so", the places are
// /opt/a/bin/p.so, then /opt/a/lib/m/p.so.
std::vector<fs::path> ModulePlaces(const char* fileName, const char* moduleDir)
{
    std::error_code ec;
    const fs::path tool = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const fs::path dir = tool.parent_path();
    return {dir / fileName, (dir / moduleDir / fileName).lexically_normal()};
}

}  // namespace

void* LoadModuleSymbol(const char* fileName, const char* moduleDir, const char* what, const char* symbol,
                       std::string& error)
{
    // The templates and the module's kind in the user's language; paths and the loader's
    // reason as they are.
    const std::string kind = Translated(what);
    std::string looked;
    for (const fs::path& place : ModulePlaces(fileName, moduleDir)) {
        std::error_code ec;
        // A missing or unreadable place is only recorded in the list for the final message.
        if (!fs::is_regular_file(place, ec)) {
            looked += (looked.empty() ? "" : ", ") + place.string();
            continue;
        }
        // dlopen hands out the same handle for a module already loaded.
        void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            error = Translated(K7T_TR_NOOP("Core", "cannot load the %1 module %2: %3"),
                               {kind, place.string(),
                                reason ? std::string(reason) : Translated(K7T_TR_NOOP("Core", "unknown reason"))});
            return nullptr;
        }
        // Only the first regular file found is tried: a failed load or lookup there ends the
        // search without trying the second place.
        void* entry = ::dlsym(handle, symbol);
        if (!entry)
            error = Translated(K7T_TR_NOOP("Core", "the %1 module %2 is not this version's"), {kind, place.string()});
        return entry;
    }
    error =
        Translated(K7T_TR_NOOP("Core", "the %1 module %2 is not installed (looked for %3)"), {kind, fileName, looked});
    return nullptr;
}

}  // namespace k7t
