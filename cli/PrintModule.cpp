#include "cli/PrintModule.h"

#include <dlfcn.h>

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace k7t::cli {

namespace {

namespace fs = std::filesystem;

// Beside the tool (the build tree), then in the library directory of the installation
// the tool runs from, wherever it was installed to.
std::vector<fs::path> ModulePlaces()
{
    std::error_code ec;
    const fs::path tool = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const fs::path dir = tool.parent_path();
    return {dir / K7T_PRINT_MODULE, (dir / K7T_PRINT_MODULE_DIR / K7T_PRINT_MODULE).lexically_normal()};
}

struct Result {
    std::string* pdf;
    std::string* error;
};

void TakeOutput(void* context, const char* data, std::size_t size)
{
    static_cast<Result*>(context)->pdf->append(data, size);
}

void TakeError(void* context, const char* message)
{
    *static_cast<Result*>(context)->error = message;
}

// The module's entry, loaded once; it stays loaded, as QtGui does not take well to
// being unloaded from a running process.
K7tPlanPdfFunction LoadModule(std::string& error)
{
    std::string looked;
    for (const fs::path& place : ModulePlaces()) {
        std::error_code ec;
        if (!fs::is_regular_file(place, ec)) {
            looked += (looked.empty() ? "" : ", ") + place.string();
            continue;
        }
        void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            error = "cannot load the print module " + place.string() + ": " + (reason ? reason : "unknown reason");
            return nullptr;
        }
        auto* entry = reinterpret_cast<K7tPlanPdfFunction>(::dlsym(handle, kPlanPdfSymbol));
        if (!entry)
            error = "the print module " + place.string() + " is not this version's";
        return entry;
    }
    error = "the print module " K7T_PRINT_MODULE " is not installed (looked for " + looked + ")";
    return nullptr;
}

}  // namespace

std::optional<Paper> ParsePaper(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "a4")
        return Paper::A4;
    if (name == "letter")
        return Paper::Letter;
    return std::nullopt;
}

bool RenderPlanPdf(const std::string& html, const std::string& fileName, Paper paper, std::string& pdf,
                   std::string& error)
{
    const K7tPlanPdfFunction render = LoadModule(error);
    if (!render)
        return false;
    pdf.clear();
    Result result{&pdf, &error};
    const K7tPlanPdfRequest request{html.c_str(), fileName.c_str(), static_cast<int>(paper),
                                    &result,      TakeOutput,       TakeError};
    if (render(&request) != 0) {
        if (error.empty())
            error = "the print module rendered nothing";
        return false;
    }
    return true;
}

}  // namespace k7t::cli
