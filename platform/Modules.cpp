#include "platform/Modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace k7t {

namespace {

namespace fs = std::filesystem;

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
    const std::string module = std::string("the ") + what + " module ";
    std::string looked;
    for (const fs::path& place : ModulePlaces(fileName, moduleDir)) {
        std::error_code ec;
        if (!fs::is_regular_file(place, ec)) {
            looked += (looked.empty() ? "" : ", ") + place.string();
            continue;
        }
        // dlopen hands out the same handle for a module already loaded.
        void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            error = "cannot load " + module + place.string() + ": " + (reason ? reason : "unknown reason");
            return nullptr;
        }
        void* entry = ::dlsym(handle, symbol);
        if (!entry)
            error = module + place.string() + " is not this version's";
        return entry;
    }
    error = module + fileName + " is not installed (looked for " + looked + ")";
    return nullptr;
}

}  // namespace k7t
