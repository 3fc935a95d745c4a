#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The print module of pr-k7t-cli: the part of 'print' that needs QtGui, in a shared
// object that only 'print' loads, so that every other command starts with QtCore alone.
// A plain C interface, versioned by its symbol's name.
extern "C" {
struct K7tPlanPdfRequest {
    const char* html;      // the plan's page (ChannelPlanHtml), UTF-8
    const char* fileName;  // the document's title, for the PDF's title, UTF-8
    int paper;             // a k7t::cli::Paper
    void* context;
    void (*output)(void* context, const char* data, std::size_t size);  // takes the PDF
    void (*error)(void* context, const char* message);                  // why there is none
};
// 0 when the PDF went to `output`.
typedef int (*K7tPlanPdfFunction)(const K7tPlanPdfRequest* request);
}

namespace k7t::cli {

enum class Paper { Locale = 0, A4 = 1, Letter = 2 };

inline constexpr const char* kPlanPdfSymbol = "k7t_plan_pdf_v1";

// "a4" or "letter", in any letter case.
std::optional<Paper> ParsePaper(std::string name);

// The plan as the bytes of a PDF file, rendered by the print module found beside the
// tool or in its installation's library directory. False with `error` set when the
// module is missing or cannot render.
bool RenderPlanPdf(const std::string& html, const std::string& fileName, Paper paper, std::string& pdf,
                   std::string& error);

}  // namespace k7t::cli
