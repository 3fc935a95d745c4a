/*
 * Renders the channel plan to PDF bytes through the print module's C entry point, loaded by its
 * versioned symbol name. Result holds pointers to the caller's pdf and error strings: TakeOutput
 * appends each chunk of output to the pdf string, and TakeError replaces the error text with the
 * module's message.
 */
#include "cli/PrintModule.h"

#include "platform/Modules.h"
#include "platform/Text.h"

namespace k7t::cli {

namespace {

struct Result {
    std::string* pdf;
    std::string* error;
};

void TakeOutput(void* context, const char* data, std::size_t size)
{
    // Output may arrive in several calls; appending joins them into one buffer.
    static_cast<Result*>(context)->pdf->append(data, size);
}

void TakeError(void* context, const char* message)
{
    *static_cast<Result*>(context)->error = message;
}

}  // namespace

std::optional<Paper> ParsePaper(std::string name)
{
    if (SameIgnoringCase(name, "a4"))
        return Paper::A4;
    if (SameIgnoringCase(name, "letter"))
        return Paper::Letter;
    return std::nullopt;
}

bool RenderPlanPdf(const std::string& html, const std::string& fileName, Paper paper, std::string& pdf,
                   std::string& error)
{
    const auto render = reinterpret_cast<K7tPlanPdfFunction>(
        LoadModuleSymbol(K7T_PRINT_MODULE, K7T_MODULE_DIR, "print", kPlanPdfSymbol, error));
    if (!render)
        return false;
    // Clearing first means a reused buffer holds only this render's bytes.
    pdf.clear();
    Result result{&pdf, &error};
    const K7tPlanPdfRequest request{html.c_str(), fileName.c_str(), static_cast<int>(paper),
                                    &result,      TakeOutput,       TakeError};
    // Any non-zero return is a failure; the module's own message is kept when it gave one, and the
    // generic text is used only otherwise.
    if (render(&request) != 0) {
        if (error.empty())
            error = "the print module rendered nothing";
        return false;
    }
    return true;
}

}  // namespace k7t::cli
