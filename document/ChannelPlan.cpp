#include "document/ChannelPlan.h"

#include <algorithm>
#include <ctime>
#include <span>
#include <sstream>
#include <vector>

#include "document/CCloneSupportDoc.h"
#include "document/SettingsLayout.h"
#include "model/CK7TModelManager.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"
#include "platform/Text.h"
#include "res/Strings.h"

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

// A template in the reader's language with its "%1" and "%2" filled in; the values are
// escaped, the template too.
std::string Filled(std::string_view text, std::string_view first, std::string_view second = {})
{
    std::string out = Escape(Translated(text));
    for (const auto& [mark, value] : {std::pair{"%1", first}, std::pair{"%2", second}}) {
        if (const auto at = out.find(mark); at != std::string::npos)
            out.replace(at, 2, Escape(value));
    }
    return out;
}

// The column titles, repeated at the top of every page that the table runs on to.
void Head(std::ostringstream& out, std::span<const ListColumn> columns)
{
    out << "<thead><tr>";
    for (const ListColumn& column : columns) {
        if (!column.title.empty())
            out << "<th align=\"left\">" << Escape(Trim(Translated(column.title))) << "&nbsp;&nbsp;&nbsp;</th>";
    }
    out << "</tr></thead>\n";
}

void Row(std::ostringstream& out, const ListRow& cells, std::size_t count)
{
    out << "<tr>";
    for (std::size_t i = 0; i < count && i < cells.size(); ++i)
        out << "<td>" << Escape(Trim(cells[i])) << "&nbsp;&nbsp;&nbsp;</td>";
    out << "</tr>\n";
}

// One line of a column of the settings: a frame's title, a setting, or a gap between frames.
struct SettingLine {
    std::string label;
    std::string value;
    bool title = false;
};
using SettingColumn = std::vector<SettingLine>;

// The label and value cells of a line; the first row of a table carries the widths.
void Cells(std::ostringstream& out, const SettingLine* line, const char* labelWidth, const char* valueWidth)
{
    if (line && line->title) {
        out << "<td" << labelWidth << "><b>" << Escape(line->label) << "</b></td><td" << valueWidth << "></td>";
    } else if (line) {
        out << "<td" << labelWidth << ">" << line->label << "</td><td" << valueWidth << ">" << Escape(line->value)
            << "</td>";
    } else {
        out << "<td" << labelWidth << "></td><td" << valueWidth << "></td>";
    }
}

// Two columns side by side, as the page shows its frames; a page with one column (the
// maker's) gives its long labels the room of both.
void Columns(std::ostringstream& out, const SettingColumn& left, const SettingColumn& right)
{
    out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n";
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const bool first = i == 0;
        out << "<tr>";
        if (right.empty()) {
            Cells(out, &left[i], first ? " width=\"53%\"" : "", first ? " width=\"47%\"" : "");
        } else {
            Cells(out, i < left.size() ? &left[i] : nullptr, first ? " width=\"34%\"" : "",
                  first ? " width=\"13%\"" : "");
            out << (first ? "<td width=\"6%\"></td>" : "<td></td>");
            Cells(out, i < right.size() ? &right[i] : nullptr, first ? " width=\"34%\"" : "",
                  first ? " width=\"13%\"" : "");
        }
        out << "</tr>\n";
    }
    out << "</table>\n";
}

// A frame's settings into a column: its title when it has one, else a gap from the
// frame above.
void AddGroup(SettingColumn& column, int title)
{
    if (!column.empty())
        column.push_back({});
    if (const std::string text = Translated(LoadString(title)); !text.empty())
        column.push_back({text, {}, true});
}

// The settings of one page of the settings sheet, frame by frame where the page has
// them, with the page's labels and value texts.
void SettingsPageTable(std::ostringstream& out, const CNode* root, SettingsPage page)
{
    out << "<h3>" << Escape(Trim(Translated(SettingsPageCaption(page)))) << "</h3>\n";
    SettingColumn columns[2];
    SettingColumn below;
    int group = -1;
    for (const SettingRow& row : SettingRows()) {
        const SettingsGroup& frame = GroupOf(row);
        if (frame.page != page || frame.hidden)
            continue;
        const bool check = row.kind == SettingKind::Check || row.kind == SettingKind::InvertedCheck;
        // Across the page, a frame of check boxes beside fields keeps that order; a line
        // without a frame stands below the frames.
        SettingColumn& column = frame.column >= 0                               ? columns[frame.column]
                                : frame.shape == GroupShape::ChecksBesideFields ? columns[check ? 0 : 1]
                                                                                : below;
        if (row.group != group) {
            group = row.group;
            if (frame.shape == GroupShape::ChecksBesideFields) {
                AddGroup(columns[0], frame.title);
            } else if (frame.shape != GroupShape::Line) {
                AddGroup(column, frame.title);
            }
        }
        std::string label = Escape(Translated(LoadString(row.label)));
        if (row.indented)
            label.insert(0, "&nbsp;&nbsp;&nbsp;&nbsp;");
        column.push_back({label, SettingValueText(row, root)});
    }
    // What lies across the page below the frames (the clone comment) ends the left column.
    if (!below.empty()) {
        columns[0].resize(std::max(columns[0].size(), columns[1].size()));
        columns[0].push_back({});
        columns[0].insert(columns[0].end(), below.begin(), below.end());
    }
    Columns(out, columns[0], columns[1]);
}

}  // namespace

std::string ChannelPlanHtml(const CNode* root, const ChannelPlanHeader& header)
{
    std::ostringstream out;
    out << "<html><head><meta charset=\"utf-8\"><style>"
           "body { font-size: 9pt; } h1 { font-size: 14pt; } h2 { font-size: 11pt; margin-top: 12pt; } h3 { font-size: "
           "10pt; margin-top: 10pt; margin-bottom: 3pt; }"
           "th { border-bottom: 1px solid black; }"
           "</style></head><body>\n";
    out << "<h1>" << Filled(K7T_TR_NOOP("Core", "OZ-K7T channel plan"), {}) << "</h1>\n<p>"
        << Filled(K7T_TR_NOOP("Core", "File: %1"), header.fileName) << " &nbsp;&nbsp; "
        << Filled(K7T_TR_NOOP("Core", "Destination: %1"), header.destination) << " &nbsp;&nbsp; "
        << Filled(K7T_TR_NOOP("Core", "Date: %1"), header.date) << "</p>\n";

    const std::size_t memoryCells = kMemoryChannelColumns.size() - 1;  // the filler column stays out
    for (int group = 0; group < static_cast<int>(kChannelGroupNames.size()); ++group) {
        out << "<h2>"
            << Filled(K7T_TR_NOOP("Core", "%1 CH (%2 in use)"), kChannelGroupNames[static_cast<std::size_t>(group)],
                      std::to_string(ChannelsInUse(root, group)))
            << "</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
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

    out << "<h2>" << Filled(K7T_TR_NOOP("Core", "Settings"), {}) << "</h2>\n";
    for (int page = 0; page < kSettingsPageCount; ++page) {
        if (page != static_cast<int>(SettingsPage::MakerReserved) || header.makerReserve)
            SettingsPageTable(out, root, static_cast<SettingsPage>(page));
    }
    out << "</body></html>\n";
    return out.str();
}

ChannelPlanHeader ChannelPlanHeaderOf(const CCloneSupportDoc& document)
{
    ChannelPlanHeader header;
    // A new document's name is shown in the user's language, as the main window shows it.
    header.fileName = document.GetPathName().empty() ? Translated(kUntitled) : document.GetTitle();
    const int variant = document.GetCloneManager()->GetModelManager()->GetVariant();
    if (variant >= 0 && variant < static_cast<int>(CK7TModelManager::kVariantLabels.size()))
        header.destination = CK7TModelManager::kVariantLabels[static_cast<std::size_t>(variant)];
    header.makerReserve = document.GetCloneManager()->GetModelManager()->IsMakerReserve();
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
