#include "document/ChannelPlan.h"

#include <ctime>
#include <span>
#include <sstream>

#include "document/CCloneSupportDoc.h"
#include "model/CK7TModelManager.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"

namespace k7t {

namespace {

std::string Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void Head(std::ostringstream& out, std::span<const ListColumn> columns)
{
    out << "<tr>";
    for (const ListColumn& column : columns) {
        if (!column.title.empty())
            out << "<th align=\"left\">" << Escape(Trim(column.title)) << "&nbsp;&nbsp;&nbsp;</th>";
    }
    out << "</tr>\n";
}

void Row(std::ostringstream& out, const ListRow& cells, std::size_t count)
{
    out << "<tr>";
    for (std::size_t i = 0; i < count && i < cells.size(); ++i)
        out << "<td>" << Escape(Trim(cells[i])) << "&nbsp;&nbsp;&nbsp;</td>";
    out << "</tr>\n";
}

// Every valued node below `node`, as "PATH" and its text, depth first.
void Settings(std::ostringstream& out, const CNode* node, const std::string& path)
{
    if (!node)
        return;
    if (node->Children().empty()) {
        out << "<tr><td>" << Escape(path) << "</td><td>" << Escape(node->GetText()) << "</td></tr>\n";
        return;
    }
    for (const CNode* child : node->Children()) {
        // The scratch node of the settings sheet is not a setting.
        if (child->GetName().ends_with("_tmp"))
            continue;
        Settings(out, child, path.empty() ? child->GetName() : path + "." + child->GetName());
    }
}

}  // namespace

std::string ChannelPlanHtml(const CNode* root, const ChannelPlanHeader& header)
{
    std::ostringstream out;
    out << "<html><head><meta charset=\"utf-8\"><style>"
           "body { font-size: 9pt; } h1 { font-size: 14pt; } h2 { font-size: 11pt; margin-top: 12pt; }"
           "th { border-bottom: 1px solid black; }"
           "</style></head><body>\n";
    out << "<h1>OZ-K7T channel plan</h1>\n<p>File: " << Escape(header.fileName)
        << " &nbsp;&nbsp; Destination: " << Escape(header.destination) << " &nbsp;&nbsp; Date: " << Escape(header.date)
        << "</p>\n";

    const std::size_t memoryCells = kMemoryChannelColumns.size() - 1;  // the filler column stays out
    for (int group = 0; group < static_cast<int>(kChannelGroupNames.size()); ++group) {
        out << "<h2>" << kChannelGroupNames[static_cast<std::size_t>(group)] << " CH (" << ChannelsInUse(root, group)
            << " in use)</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
        Head(out, std::span(kMemoryChannelColumns).first(memoryCells));
        for (int row = 0; row < kMemoryChannelRows; ++row) {
            if (IsChannelInUse(root, group, row))
                Row(out, MemoryChannelRow(root, group, row), memoryCells);
        }
        out << "</table>\n";
    }

    out << "<h2>FREE CH</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
    Head(out, std::span(kFreeChannelColumns).first(3));
    for (int f = 0; f < kFreeChannelRows; ++f)
        Row(out, FreeChannelRow(root, f), 3);
    out << "</table>\n";

    out << "<h2>WX CH</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
    Head(out, std::span(kWeatherChannelColumns).first(3));
    for (int w = 0; w < kWeatherChannelRows; ++w)
        Row(out, WeatherChannelRow(root, w), 3);
    out << "</table>\n";

    out << "<h2>Settings</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
    if (root)
        Settings(out, root->GetChild("COMMON"), "COMMON");
    out << "</table>\n</body></html>\n";
    return out.str();
}

ChannelPlanHeader ChannelPlanHeaderOf(const CCloneSupportDoc& document)
{
    ChannelPlanHeader header;
    header.fileName = document.GetTitle();
    const int variant = document.GetCloneManager()->GetModelManager()->GetVariant();
    if (variant >= 0 && variant < static_cast<int>(CK7TModelManager::kVariantLabels.size()))
        header.destination = CK7TModelManager::kVariantLabels[static_cast<std::size_t>(variant)];
    // The local date: the day the reader printed it on.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char date[16] = {};
    if (localtime_r(&now, &local) && std::strftime(date, sizeof date, "%Y-%m-%d", &local) > 0)
        header.date = date;
    return header;
}

std::string ChannelPlanHtml(const CCloneSupportDoc& document)
{
    return ChannelPlanHtml(document.GetRoot(), ChannelPlanHeaderOf(document));
}

}  // namespace k7t
