#include "model/K7TListImport.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TChannelEdits.h"
#include "model/K7TNodeCheck.h"
#include "platform/InputFile.h"
#include "platform/Text.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

constexpr std::string_view kInhibited = "---";
constexpr std::string_view kSameAsRx = "<---";
// %1 the column that names the rows, %2 what the row shows there.
constexpr const char* kFixedColumn = K7T_TR_NOOP("Core", "the %1 column cannot be changed; this row shows %2");

// The rows of a shown list by the text of their first cell, as it stands and trimmed,
// each in row order: a table names its rows by that cell, and a walk of the list for
// every record made an import quadratic.
class RowNames {
public:
    explicit RowNames(const std::vector<ListRow>& shown)
    {
        for (std::size_t r = 0; r < shown.size(); ++r) {
            const std::string_view cell = shown[r][0];
            m_exact[cell].push_back(static_cast<int>(r));
            m_trimmed[Trim(cell)].push_back(static_cast<int>(r));
        }
    }
    std::span<const int> Exact(std::string_view text) const { return Find(m_exact, text); }
    std::span<const int> Trimmed(std::string_view text) const { return Find(m_trimmed, Trim(text)); }

private:
    using Map = std::unordered_map<std::string_view, std::vector<int>>;
    static std::span<const int> Find(const Map& map, std::string_view text)
    {
        const auto it = map.find(text);
        return it == map.end() ? std::span<const int>() : std::span<const int>(it->second);
    }
    Map m_exact;
    Map m_trimmed;
};

// A node's text up to its first zero byte, as the lists show it.
std::string TextOf(const CNode* node)
{
    std::string text = node ? node->GetText() : std::string();
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

CNode* FindPath(CNode* root, std::string_view path)
{
    CNode* node = root;
    while (node) {
        const auto dot = path.find('.');
        node = node->GetChild(path.substr(0, dot));
        if (dot == std::string_view::npos)
            return node;
        path.remove_prefix(dot + 1);
    }
    return nullptr;
}

std::string JoinTitles(std::span<const std::string_view> titles)
{
    std::string joined;
    for (std::string_view title : titles)
        joined += (joined.empty() ? "" : ", ") + std::string(Trim(title));
    return joined;
}

struct Cell {
    int line = 0;
    int column = 0;
    std::string title;
    std::string value;
};

// A change of one node: a value the import worked out (flags, the priority and call
// channels), or a cell checked by the node's own rule.
struct Edit {
    CNode* node;
    std::optional<int> value;
    std::optional<AssignmentCheck> check;
    Cell cell;
    std::string table = {};
};

// One table's header: where each of the list's columns is, -1 when absent.
struct Header {
    std::vector<int> at;    // by list column
    int rowColumn = -1;     // the "Row" column
    std::size_t width = 0;  // cells per record
};

// A row of a list, as a record names it.
using Row = std::optional<int>;

// One list's table: the list's column titles (the filler column left out) and where the
// table has each.
struct ListTable {
    ListId list{};
    std::vector<std::string_view> names;
    Header header;
};

}  // namespace

std::vector<ListRow> SettingRows(const CNode* root)
{
    std::vector<ListRow> rows;
    for (const std::string& path : CK7TRadioDataManager::StoredSettingPaths())
        if (const CNode* node = FindPath(const_cast<CNode*>(root), path))
            rows.push_back({path, NodeValueText(node)});
    return rows;
}

std::string FormatImportIssue(const ImportIssue& issue, std::string_view lineWord)
{
    // The templates in the user's language; the numbers, the title and the cell as they are.
    std::string text;
    if (issue.line > 0)
        text = Translated(lineWord == "row" ? K7T_TR_NOOP("Core", "row %1") : K7T_TR_NOOP("Core", "line %1"),
                          {std::to_string(issue.line)});
    if (issue.column > 0)
        text = Translated(K7T_TR_NOOP("Core", "%1, column %2 (%3)"),
                          {text, std::to_string(issue.column), ShownInput(Trim(issue.title))}) +
               ", " + Quoted(issue.value);
    text = text.empty() ? issue.reason : Translated(K7T_TR_NOOP("Core", "%1: %2"), {text, issue.reason});
    if (!issue.refused)
        text = Translated(K7T_TR_NOOP("Core", "%1; stored as %2"), {text, Quoted(issue.stored)});
    return text;
}

struct ListImport::Impl {
    explicit Impl(CNode* r) : root(r) {}

    CNode* root;
    std::string table;  // the one being checked, for its issues
    std::vector<ImportIssue> issues;
    std::vector<Edit> edits;
    std::array<bool, kLists.size()> listSeen{};
    bool settingsSeen = false;
    bool makerReservedLocked = false;
    // What the free list's table makes of free channel f, for the group lists' rows
    // that show it.
    std::map<int, std::string> plannedFreeNames;
    std::map<int, std::pair<int, int>> plannedFrequencies;  // RX, TX in Hz
    // Channel n's comment belongs to all three groups: the lists must not disagree.
    std::map<int, std::pair<std::string, Cell>> commentWishes;
    // Which record named which row: for each list row and line, for the settings path
    // and line.
    std::map<std::string, std::map<int, int>> rowLines;
    std::map<std::string, int> settingLines;
    // The lists as the tree shows them before Apply(), built once: the tables are found
    // against them and the preview compares with them.
    std::array<std::optional<std::vector<ListRow>>, kLists.size()> shownRows;

    const std::vector<ListRow>& ShownRows(ListId list)
    {
        auto& rows = shownRows[static_cast<std::size_t>(list)];
        if (!rows)
            rows = ListRows(root, list);
        return *rows;
    }

    void AddEdit(Edit edit)
    {
        edit.table = table;
        edits.push_back(std::move(edit));
    }
    void Refuse(const Cell& cell, std::string reason)
    {
        issues.push_back({table, cell.line, cell.column, cell.title, cell.value, std::move(reason), {}, true});
    }
    void RefuseRow(int line, std::string reason)
    {
        issues.push_back({table, line, 0, {}, {}, std::move(reason), {}, true});
    }
    void Correct(const Cell& cell, std::string reason, std::string stored)
    {
        issues.push_back(
            {table, cell.line, cell.column, cell.title, cell.value, std::move(reason), std::move(stored), false});
    }

    // A cell that goes to `node` through the node's own rule: refused, or corrected and
    // reported; an edit when the node would then hold another value.
    std::optional<AssignmentCheck> CheckCell(CNode* node, const Cell& cell, std::string_view given);
    void EditIfChanged(CNode* node, const Cell& cell, const AssignmentCheck& check)
    {
        const bool changed = check.value ? *check.value != node->GetValue() : check.result != node->GetText();
        if (changed)
            AddEdit({node, {}, check, cell});
    }

    bool ReadHeader(std::string_view tableName, std::span<const std::string_view> titles,
                    const std::vector<TableRecord>& records, Header& header, bool rowColumn);
    // The cell of list column `c` in `record`, if the table has that column.
    static std::optional<Cell> CellOf(const Header& header, std::span<const std::string_view> titles,
                                      const TableRecord& record, std::size_t c);

    // The header of a list's table, which must find rows by the list's first column or
    // by a "Row" column; false when the table is refused as a whole.
    bool ReadListHeader(ListId list, const std::vector<TableRecord>& records, ListTable& table);
    // Every record after the header that has the header's width and names a row not
    // named before, with that row's node among the children of `channels` (rows without
    // one skipped): visit(record, row, channel). The lines that named the rows are kept
    // for the preview and the issues.
    template <class Visit>
    void ForEachRow(const ListTable& table, const std::vector<TableRecord>& records, const CNode* channels,
                    Visit visit);

    void AddMemoryList(ListId list, const std::vector<TableRecord>& records);
    void AddFreeList(const std::vector<TableRecord>& records);
    void AddWeatherList(const std::vector<TableRecord>& records);
    // The row that a record names, refusing unknown and repeated ones.
    std::optional<int> FindRow(ListId list, const Header& header, std::span<const std::string_view> titles,
                               const TableRecord& record, const RowNames& shown, std::map<int, int>& seenOnLine);
    bool CheckWidth(const Header& header, const TableRecord& record);
    std::string FixedDuplexText(const CNode* channel, int row) const;

    void ApplyEdit(const Edit& edit);
};

std::optional<AssignmentCheck> ListImport::Impl::CheckCell(CNode* node, const Cell& cell, std::string_view given)
{
    AssignmentCheck check = CheckText(node, given);
    if (check.verdict == AssignmentCheck::Verdict::Refused) {
        Refuse(cell, check.reason);
        return std::nullopt;
    }
    if (check.verdict == AssignmentCheck::Verdict::Corrected)
        Correct(cell, check.reason, std::string(TrimRight(check.result)));
    return check;
}

bool ListImport::Impl::ReadHeader(std::string_view tableName, std::span<const std::string_view> titles,
                                  const std::vector<TableRecord>& records, Header& header, bool rowColumn)
{
    const std::string expected = JoinTitles(titles);
    if (records.empty()) {
        RefuseRow(0, Translated(
                         K7T_TR_NOOP("Core", "the %1 table is empty: a header row naming its columns (%2) is required"),
                         {tableName, expected}));
        return false;
    }
    const TableRecord& first = records.front();
    header.at.assign(titles.size(), -1);
    header.width = first.fields.size();
    bool ok = true;
    bool anyKnown = false;
    for (std::size_t i = 0; i < first.fields.size(); ++i) {
        const std::string_view name = Trim(first.fields[i]);
        const Cell cell{first.line, static_cast<int>(i) + 1, first.fields[i], first.fields[i]};
        int* slot = nullptr;
        for (std::size_t c = 0; c < titles.size(); ++c)
            if (SameIgnoringCase(name, Trim(titles[c])))
                slot = &header.at[c];
        if (!slot && rowColumn && SameIgnoringCase(name, kRowColumn))
            slot = &header.rowColumn;
        if (!slot) {
            Refuse(cell, Translated(K7T_TR_NOOP("Core", "no such column in the %1 list (%2)"),
                                    {tableName, expected + (rowColumn ? ", " + std::string(kRowColumn) : "")}));
            ok = false;
        } else if (*slot >= 0) {
            Refuse(cell, Translated(K7T_TR_NOOP("Core", "a second column of this title (the first is column %1)"),
                                    {std::to_string(*slot + 1)}));
            ok = false;
        } else {
            *slot = static_cast<int>(i);
            anyKnown = true;
        }
    }
    if (!anyKnown) {
        // Probably data where the titles belong: one message says more than one per cell.
        issues.erase(std::remove_if(issues.begin(), issues.end(),
                                    [&](const ImportIssue& i) { return i.line == first.line && i.column > 0; }),
                     issues.end());
        RefuseRow(first.line, Translated(K7T_TR_NOOP("Core", "no header row: the first row must name the columns (%1)"),
                                         {expected}));
    }
    return ok;
}

std::optional<Cell> ListImport::Impl::CellOf(const Header& header, std::span<const std::string_view> titles,
                                             const TableRecord& record, std::size_t c)
{
    const int at = header.at[c];
    if (at < 0 || static_cast<std::size_t>(at) >= record.fields.size())
        return std::nullopt;
    return Cell{record.line, at + 1, std::string(Trim(titles[c])), record.fields[static_cast<std::size_t>(at)]};
}

bool ListImport::Impl::CheckWidth(const Header& header, const TableRecord& record)
{
    if (record.fields.size() == header.width)
        return true;
    RefuseRow(record.line, Translated(K7T_TR_NOOP("Core", "%1 cells where the header names %2"),
                                      {std::to_string(record.fields.size()), std::to_string(header.width)}));
    return false;
}

std::optional<int> ListImport::Impl::FindRow(ListId list, const Header& header,
                                             std::span<const std::string_view> titles, const TableRecord& record,
                                             const RowNames& shown, std::map<int, int>& seenOnLine)
{
    std::optional<int> row;
    Cell key;
    if (header.rowColumn >= 0) {
        key = {record.line, header.rowColumn + 1, std::string(kRowColumn),
               record.fields[static_cast<std::size_t>(header.rowColumn)]};
        row = RowFromAddress(list, Trim(key.value));
        if (!row && list == ListId::Weather)
            row = RowFromAddress(list, "WX" + std::string(Trim(key.value)));
    } else {
        key = *CellOf(header, titles, record, 0);
        // Exact first: a free channel may be named like a trimmed channel label ("16A").
        // Free channels may share a name: each record takes the next one.
        for (const std::span<const int> candidates : {shown.Exact(key.value), shown.Trimmed(key.value)}) {
            const auto unseen =
                std::find_if(candidates.begin(), candidates.end(), [&](int r) { return !seenOnLine.count(r); });
            if (unseen != candidates.end()) {
                row = *unseen;
                break;
            }
        }
        if (const std::span<const int> trimmed = shown.Trimmed(key.value); !row && !trimmed.empty())
            row = trimmed.front();
        // "1a" for " 01A": the channel as people write it.
        if (!row && ListGroup(list) >= 0)
            row = RowFromAddress(list, Trim(key.value));
    }
    if (!row) {
        Refuse(key, Translated(K7T_TR_NOOP("Core", "no such channel in the %1 list"), {ListName(list)}));
        return std::nullopt;
    }
    if (const auto seen = seenOnLine.find(*row); seen != seenOnLine.end()) {
        Refuse(key, Translated(K7T_TR_NOOP("Core", "a second row for channel %1 (the first is on line %2)"),
                               {RowAddress(list, *row), std::to_string(seen->second)}));
        return std::nullopt;
    }
    seenOnLine[*row] = record.line;
    return row;
}

bool ListImport::Impl::ReadListHeader(ListId list, const std::vector<TableRecord>& records, ListTable& table)
{
    const auto columns = ListColumns(list).first(ListColumns(list).size() - 1);
    table.list = list;
    table.names.resize(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        table.names[c] = columns[c].title;
    if (!ReadHeader(ListName(list), table.names, records, table.header, true))
        return false;
    if (table.header.rowColumn < 0 && table.header.at[0] < 0) {
        RefuseRow(records.front().line,
                  Translated(K7T_TR_NOOP("Core", "no %1 column: rows are found by it (or by a Row column)"),
                             {std::string(Trim(table.names[0]))}));
        return false;
    }
    return true;
}

template <class Visit>
void ListImport::Impl::ForEachRow(const ListTable& table, const std::vector<TableRecord>& records,
                                  const CNode* channels, Visit visit)
{
    const RowNames shownNames(ShownRows(table.list));
    std::map<int, int> seen;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const TableRecord& record = records[i];
        if (!CheckWidth(table.header, record))
            continue;
        const auto row = FindRow(table.list, table.header, table.names, record, shownNames, seen);
        if (!row)
            continue;
        CNode* channel = channels ? channels->GetChild(ChannelName(*row)) : nullptr;
        if (!channel)
            continue;
        visit(record, row, channel);
    }
    rowLines[std::string(ListName(table.list))] = seen;
}

namespace {

// The flag columns of the memory channel lists: title index, the flag, and the text
// that shows it.
struct FlagColumn {
    std::size_t column;
    ChannelToggle toggle;
    std::string_view text;
};
constexpr FlagColumn kFlagColumns[] = {
    {2, ChannelToggle::ScanTag, "TAG"},
    {3, ChannelToggle::TxInhibit, "INH"},
    {4, ChannelToggle::Poc, "POC"},
    {5, ChannelToggle::Duplex, "DUP"},
};
constexpr std::size_t kChColumn = 0;
constexpr std::size_t kAtrColumn = 1;
constexpr std::size_t kCommentColumn = 6;

int ValueOf(const CNode* node)
{
    return node ? node->GetValue() : 0;
}

const CNode* Child(const CNode* node, std::string_view name)
{
    return node ? node->GetChild(name) : nullptr;
}

// A row as its list labels it in the first column; its address where that is blank (a
// free channel without a name).
std::string RowLabel(const ListRow& cells, ListId list, int row)
{
    const std::string_view label = cells.empty() ? std::string_view() : Trim(cells[0]);
    return label.empty() ? RowAddress(list, row) : std::string(label);
}

}  // namespace

// What the DUP cell of an in-use row shows when the row cannot change it: odd rows
// from their own flag, free channel rows from their frequencies (as the free list's
// table leaves them).
std::string ListImport::Impl::FixedDuplexText(const CNode* channel, int row) const
{
    bool duplex = ValueOf(channel->GetChild("SMP")) == 0;
    if (row >= kRegularChannelRows) {
        const int f = row - kRegularChannelRows;
        const CNode* free = root->GetPath({"FREECH", ChannelName(f)});
        std::pair<int, int> frequencies{ValueOf(Child(free, "RXFREQ")), ValueOf(Child(free, "TXFREQ"))};
        if (const auto planned = plannedFrequencies.find(f); planned != plannedFrequencies.end())
            frequencies = planned->second;
        duplex = frequencies.first != frequencies.second;
    }
    return duplex ? "DUP" : "";
}

void ListImport::Impl::AddMemoryList(ListId list, const std::vector<TableRecord>& records)
{
    ListTable table;
    if (!ReadListHeader(list, records, table))
        return;
    const Header& header = table.header;
    const int group = ListGroup(list);
    CNode* groupNode = root->GetPath({"CH", ListName(list)});
    CNode* comments = root->GetChild("CHCOMMENT");
    if (!groupNode || !comments)
        return;
    const std::vector<ListRow>& shown = ShownRows(list);

    std::vector<bool> inhibited(kMemoryChannelRows);
    for (int r = 0; r < kMemoryChannelRows; ++r)
        inhibited[static_cast<std::size_t>(r)] = !IsChannelInUse(root, group, r);
    const int oldPriority = ValueOf(groupNode->GetChild("PRIOCH"));
    const int oldCall = ValueOf(groupNode->GetChild("CALLCH"));
    // The rows that carry P or C in the table, and the rows whose CH ATR leaves them out.
    struct Mark {
        std::vector<std::pair<int, Cell>> on;
        std::map<int, Cell> off;
    } priority, call;
    std::map<int, Cell> inhibitCells;  // rows whose inhibition the table changes

    ForEachRow(table, records, groupNode, [&](const TableRecord& record, Row row, CNode* channel) {
        const auto r = static_cast<std::size_t>(*row);
        auto cell = [&](std::size_t c) { return CellOf(header, table.names, record, c); };

        // The CH column names the channel; with a Row column it is checked like any
        // cell that no dialog edits.
        if (const auto ch = cell(kChColumn);
            ch && header.rowColumn >= 0 && ch->value != shown[r][0] && Trim(ch->value) != Trim(shown[r][0])) {
            const auto renamed = plannedFreeNames.find(*row - kRegularChannelRows);
            if (renamed == plannedFreeNames.end() || Trim(ch->value) != Trim(renamed->second))
                Refuse(*ch, Translated(kFixedColumn, {"CH", Quoted(shown[r][0])}));
        }

        // "---" in the flag columns marks an inhibited channel: all of them or none.
        int flagColumns = 0;
        int dashes = 0;
        for (const FlagColumn& flag : kFlagColumns) {
            if (const auto c = cell(flag.column)) {
                ++flagColumns;
                dashes += Trim(c->value) == kInhibited ? 1 : 0;
            }
        }
        if (dashes > 0 && dashes < flagColumns) {
            RefuseRow(record.line,
                      K7T_TR_NOOP(
                          "Core",
                          "\"---\" marks an inhibited channel in every flag column (TAG, TXINH, POC, DUP) or in none"));
            return;
        }
        const bool wasInhibited = inhibited[r];
        const bool inhibit = flagColumns > 0 ? dashes == flagColumns : wasInhibited;
        if (inhibit != wasInhibited) {
            inhibited[r] = inhibit;
            Cell at{record.line, 0, {}, {}};
            for (const FlagColumn& flag : kFlagColumns)
                if (const auto c = cell(flag.column)) {
                    at = *c;
                    break;
                }
            inhibitCells[*row] = at;
            AddEdit({channel->GetChild("INH"), inhibit ? 1 : 0, {}, at});
        }

        if (inhibit) {
            if (const auto c = cell(kCommentColumn); c && Trim(c->value) != kInhibited)
                Refuse(*c,
                       K7T_TR_NOOP("Core", "an inhibited channel shows \"---\" here; give its flags to put it in use"));
        } else {
            for (const FlagColumn& flag : kFlagColumns) {
                const auto c = cell(flag.column);
                if (!c)
                    continue;
                const std::string_view text = Trim(c->value);
                const bool shownText = SameIgnoringCase(text, flag.text);
                if (!shownText && !text.empty()) {
                    Refuse(*c, Translated(K7T_TR_NOOP("Core", "not %1 or empty"), {flag.text}));
                    continue;
                }
                if (flag.toggle == ChannelToggle::Duplex && !HasDuplexFlag(*row)) {
                    if ((shownText ? "DUP" : "") != FixedDuplexText(channel, *row))
                        Refuse(*c, *row >= kRegularChannelRows
                                       ? K7T_TR_NOOP("Core",
                                                     "a free channel row is duplex when its two frequencies differ; "
                                                     "change them in the FREE list")
                                       : K7T_TR_NOOP("Core", "an A channel's duplex setting cannot be changed"));
                    continue;
                }
                const int value = FlagValue(FlagOf(flag.toggle), shownText);
                CNode* node = channel->GetChild(FlagOf(flag.toggle).attribute);
                if (node && node->GetValue() != value)
                    AddEdit({node, value, {}, *c});
            }
            if (const auto c = cell(kCommentColumn)) {
                CNode* comment = comments->GetChild(ChannelName(*row));
                const std::string_view given = TrimRight(c->value);
                if (comment && given != TrimRight(TextOf(comment))) {
                    auto [wish, fresh] = commentWishes.try_emplace(*row, std::string(given), *c);
                    if (fresh) {
                        if (const auto check = CheckCell(comment, *c, given))
                            EditIfChanged(comment, *c, *check);
                    } else if (wish->second.first != given) {
                        Refuse(*c, Translated(K7T_TR_NOOP("Core",
                                                          "channel %1's comment is shared by INT, USA and "
                                                          "CAN, and line %2 gives another"),
                                              {RowAddress(list, *row), std::to_string(wish->second.second.line)}));
                    }
                }
            }
        }

        if (const auto c = cell(kAtrColumn)) {
            std::string marks;
            for (char ch : c->value)
                if (ch != ' ')
                    marks += AsciiUpper(ch);
            if (marks != "" && marks != "P" && marks != "C" && marks != "PC") {
                Refuse(*c, K7T_TR_NOOP("Core", "not P, C, P C or empty"));
            } else {
                for (auto [letter, mark] : {std::pair{'P', &priority}, std::pair{'C', &call}}) {
                    if (marks.find(letter) != std::string::npos)
                        mark->on.emplace_back(*row, *c);
                    else
                        mark->off.emplace(*row, *c);
                }
            }
        }
    });

    // The group's priority and call channels: moved by marking another row, never
    // removed, never on an inhibited channel.
    // The refusals of one mark, each a whole sentence for the translators.
    struct MarkTexts {
        const char* second;
        const char* always;
        const char* inhibited;
    };
    const auto place = [&](Mark& mark, int old, const MarkTexts& texts, const char* node) {
        int now = old;
        if (mark.on.size() > 1) {
            Refuse(mark.on[1].second, Translated(texts.second, {std::to_string(mark.on[0].second.line)}));
            return now;
        }
        if (mark.on.size() == 1) {
            now = mark.on[0].first;
        } else if (const auto off = mark.off.find(old); off != mark.off.end()) {
            Refuse(off->second, texts.always);
            return now;
        }
        // Data that already has the mark on an inhibited channel (some factory data
        // does) keeps it until the table moves the mark or touches that channel.
        const bool touched = now != old || inhibitCells.count(now);
        if (touched && inhibited[static_cast<std::size_t>(now)]) {
            const Cell& at = inhibitCells.count(now) ? inhibitCells[now] : mark.on[0].second;
            Refuse(at, texts.inhibited);
        } else if (now != old) {
            AddEdit({groupNode->GetChild(node), now, {}, mark.on[0].second});
        }
        return now;
    };
    place(priority, oldPriority,
          {K7T_TR_NOOP("Core", "a second priority channel (line %1 has one)"),
           K7T_TR_NOOP("Core", "a group always has one priority channel: mark another channel to move it there"),
           K7T_TR_NOOP("Core", "the priority channel cannot be inhibited")},
          "PRIOCH");
    place(call, oldCall,
          {K7T_TR_NOOP("Core", "a second call channel (line %1 has one)"),
           K7T_TR_NOOP("Core", "a group always has one call channel: mark another channel to move it there"),
           K7T_TR_NOOP("Core", "the call channel cannot be inhibited")},
          "CALLCH");
    if (std::find(inhibited.begin(), inhibited.end(), false) == inhibited.end() && !inhibitCells.empty())
        Refuse(inhibitCells.rbegin()->second, K7T_TR_NOOP("Core", "the last channel in use cannot be inhibited"));
}

void ListImport::Impl::AddFreeList(const std::vector<TableRecord>& records)
{
    ListTable table;
    if (!ReadListHeader(ListId::Free, records, table))
        return;
    const Header& header = table.header;
    const auto& names = table.names;
    ForEachRow(table, records, root->GetChild("FREECH"), [&](const TableRecord& record, Row row, CNode* channel) {
        if (const auto name = CellOf(header, names, record, 0); name && header.rowColumn >= 0) {
            CNode* node = channel->GetChild("NAME");
            const std::string_view given = TrimRight(name->value);
            // The list shows names without their blanks at either end.
            if (node && Trim(given) != Trim(TextOf(node))) {
                if (const auto check = CheckCell(node, *name, given)) {
                    EditIfChanged(node, *name, *check);
                    plannedFreeNames[*row] = check->result;
                }
            }
        }
        // The frequencies: the TX cell may say "same as RX", which follows a new RX as
        // its node stores it.
        std::optional<std::string> rx;
        std::pair<int, int> planned{ValueOf(channel->GetChild("RXFREQ")), ValueOf(channel->GetChild("TXFREQ"))};
        for (std::size_t c : {std::size_t{1}, std::size_t{2}}) {
            const auto cell = CellOf(header, names, record, c);
            if (!cell)
                continue;
            CNode* node = channel->GetChild(c == 1 ? "RXFREQ" : "TXFREQ");
            std::string text(Trim(cell->value));
            if (c == 2 && text == kSameAsRx)
                text = rx ? *rx : TextOf(channel->GetChild("RXFREQ"));
            const auto check = CheckCell(node, *cell, text);
            if (!check || !check->value)
                continue;
            if (c == 1)
                rx = check->result;
            (c == 1 ? planned.first : planned.second) = *check->value;
            EditIfChanged(node, *cell, *check);
        }
        plannedFrequencies[*row] = planned;
    });
}

void ListImport::Impl::AddWeatherList(const std::vector<TableRecord>& records)
{
    ListTable table;
    if (!ReadListHeader(ListId::Weather, records, table))
        return;
    const Header& header = table.header;
    const auto& names = table.names;
    const std::vector<ListRow>& shown = ShownRows(ListId::Weather);
    ForEachRow(table, records, root->GetChild("WXCH"), [&](const TableRecord& record, Row row, CNode* channel) {
        if (const auto wx = CellOf(header, names, record, 0);
            wx && header.rowColumn >= 0 && Trim(wx->value) != shown[static_cast<std::size_t>(*row)][0])
            Refuse(*wx, Translated(kFixedColumn, {"WX", Quoted(shown[static_cast<std::size_t>(*row)][0])}));
        if (const auto atr = CellOf(header, names, record, 1)) {
            CNode* node = channel->GetChild("ATR");
            if (const auto check = CheckCell(node, *atr, Trim(atr->value)))
                EditIfChanged(node, *atr, *check);
        }
        if (const auto comment = CellOf(header, names, record, 2)) {
            CNode* node = channel->GetChild("COMMENT");
            const std::string_view given = TrimRight(comment->value);
            // The list shows comments without their blanks at either end.
            if (node && Trim(given) != Trim(TextOf(node)))
                if (const auto check = CheckCell(node, *comment, given))
                    EditIfChanged(node, *comment, *check);
        }
    });
}

void ListImport::Impl::ApplyEdit(const Edit& edit)
{
    if (edit.check)
        k7t::Apply(edit.node, *edit.check);
    else if (edit.value)
        edit.node->SetValue(*edit.value);
}

ListImport::ListImport(CNode* root) : m(std::make_unique<Impl>(root)) {}
ListImport::~ListImport() = default;

void ListImport::AddList(ListId list, const std::vector<TableRecord>& records)
{
    auto& seen = m->listSeen[static_cast<std::size_t>(list)];
    m->table = ListName(list);
    if (seen) {
        m->RefuseRow(records.empty() ? 0 : records.front().line,
                     Translated(K7T_TR_NOOP("Core", "a second %1 table"), {ListName(list)}));
        return;
    }
    seen = true;
    m->table = ListName(list);
    switch (list) {
    case ListId::Free:
        m->AddFreeList(records);
        break;
    case ListId::Weather:
        m->AddWeatherList(records);
        break;
    default:
        m->AddMemoryList(list, records);
        break;
    }
}

void ListImport::LockMakerReserved(bool locked)
{
    m->makerReservedLocked = locked;
}

void ListImport::AddSettings(const std::vector<TableRecord>& records)
{
    m->table = kSettingsTableName;
    if (m->settingsSeen) {
        m->RefuseRow(records.empty() ? 0 : records.front().line,
                     Translated(K7T_TR_NOOP("Core", "a second %1 table"), {kSettingsTableName}));
        return;
    }
    m->settingsSeen = true;
    m->table = kSettingsTableName;
    Header header;
    if (!m->ReadHeader(kSettingsTableName, kSettingsColumns, records, header, false))
        return;
    if (header.at[0] < 0 || header.at[1] < 0) {
        m->RefuseRow(records.front().line, K7T_TR_NOOP("Core", "the Settings table needs the columns Path and Text"));
        return;
    }
    const std::vector<std::string> paths = CK7TRadioDataManager::StoredSettingPaths();
    std::map<std::string, int> seen;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const TableRecord& record = records[i];
        if (!m->CheckWidth(header, record))
            continue;
        const Cell path = *Impl::CellOf(header, kSettingsColumns, record, 0);
        const Cell text = *Impl::CellOf(header, kSettingsColumns, record, 1);
        const std::string name(Trim(path.value));
        CNode* node = std::find(paths.begin(), paths.end(), name) != paths.end() ? FindPath(m->root, name) : nullptr;
        if (!node) {
            m->Refuse(path, K7T_TR_NOOP("Core", "no setting of this path (see the export for the paths)"));
            continue;
        }
        if (const auto first = seen.find(name); first != seen.end()) {
            m->Refuse(path, Translated(K7T_TR_NOOP("Core", "a second row for this setting (the first is on line %1)"),
                                       {std::to_string(first->second)}));
            continue;
        }
        seen[name] = record.line;
        if (text.value == NodeValueText(node))
            continue;
        if (m->makerReservedLocked && name.rfind("MakerReserved.", 0) == 0) {
            m->Refuse(text,
                      Translated(K7T_TR_NOOP("Core", "%1 is a maker adjustment: it changes only in maker-reserve mode"),
                                 {name}));
            continue;
        }
        if (const auto check = m->CheckCell(node, text, text.value))
            m->EditIfChanged(node, text, *check);
    }
    m->settingLines = seen;
}

bool ListImport::Apply()
{
    if (HasRefusals())
        return false;
    for (const Edit& edit : m->edits)
        m->ApplyEdit(edit);
    m->shownRows = {};
    return true;
}

std::vector<ImportChange> ListImport::Changes()
{
    // Nothing to try: every list shows what it shows now (a table that is refused as a
    // whole, or one equal to the lists, need not build them twice).
    if (m->edits.empty())
        return {};
    struct Shown {
        ListId list;
        const std::vector<ListRow>& before;
    };
    std::vector<Shown> lists;
    for (ListId list : kLists)
        if (m->listSeen[static_cast<std::size_t>(list)])
            lists.push_back({list, m->ShownRows(list)});
    const std::vector<ListRow> settingsBefore = m->settingsSeen ? SettingRows(m->root) : std::vector<ListRow>();

    // Tried on the tree, then each touched node set back through its own rules, as an
    // undo step does: value first, then text, then the modified flag.
    struct Saved {
        CNode* node;
        int value;
        std::string text;
        bool modified;
    };
    std::vector<Saved> saved;
    for (const Edit& edit : m->edits)
        if (std::none_of(saved.begin(), saved.end(), [&](const Saved& s) { return s.node == edit.node; }))
            saved.push_back({edit.node, edit.node->GetValue(), edit.node->GetText(), edit.node->IsModified()});
    for (const Edit& edit : m->edits)
        m->ApplyEdit(edit);

    std::vector<ImportChange> changes;
    for (const Shown& shown : lists) {
        const std::string table(ListName(shown.list));
        const std::vector<ListRow> after = ListRows(m->root, shown.list);
        const auto columns = ListColumns(shown.list);
        const auto& lines = m->rowLines[table];
        for (std::size_t r = 0; r < after.size() && r < shown.before.size(); ++r) {
            const int row = static_cast<int>(r);
            const auto line = lines.find(row);
            // The filler column last shows nothing.
            for (std::size_t c = 0; c + 1 < columns.size() && c < after[r].size(); ++c)
                if (after[r][c] != shown.before[r][c])
                    changes.push_back({table, line == lines.end() ? 0 : line->second,
                                       RowLabel(shown.before[r], shown.list, row), std::string(Trim(columns[c].title)),
                                       shown.before[r][c], after[r][c]});
        }
    }
    if (m->settingsSeen) {
        const std::vector<ListRow> settingsAfter = SettingRows(m->root);
        for (std::size_t r = 0; r < settingsAfter.size() && r < settingsBefore.size(); ++r) {
            if (settingsAfter[r] == settingsBefore[r])
                continue;
            const auto line = m->settingLines.find(settingsBefore[r][0]);
            changes.push_back({std::string(kSettingsTableName), line == m->settingLines.end() ? 0 : line->second,
                               settingsBefore[r][0], std::string(kSettingsColumns[1]), settingsBefore[r][1],
                               settingsAfter[r][1]});
        }
    }

    for (auto s = saved.rbegin(); s != saved.rend(); ++s) {
        if (s->node->GetValue() != s->value)
            s->node->SetValue(s->value);
        if (s->node->GetText() != s->text)
            s->node->SetText(s->text);
        s->node->SetModified(s->modified);
    }

    // In the source's order; rows that no record names (a moved mark's old row) last.
    std::stable_sort(changes.begin(), changes.end(), [](const ImportChange& a, const ImportChange& b) {
        return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
    });
    return changes;
}

const std::vector<ImportIssue>& ListImport::Issues() const
{
    return m->issues;
}

std::string ListImport::IssueRow(const ImportIssue& issue) const
{
    if (issue.table == kSettingsTableName) {
        for (const auto& [path, line] : m->settingLines)
            if (line == issue.line)
                return path;
        return {};
    }
    const auto list = FindList(issue.table);
    const auto lines = m->rowLines.find(issue.table);
    if (!list || lines == m->rowLines.end())
        return {};
    for (const auto& [row, line] : lines->second) {
        if (line != issue.line)
            continue;
        ListRow cells;
        if (*list == ListId::Free)
            cells = FreeChannelRow(m->root, row);
        else if (*list == ListId::Weather)
            cells = WeatherChannelRow(m->root, row);
        else
            cells = MemoryChannelRow(m->root, ListGroup(*list), row);
        return RowLabel(cells, *list, row);
    }
    return {};
}

bool ListImport::HasRefusals() const
{
    return std::any_of(m->issues.begin(), m->issues.end(), [](const ImportIssue& i) { return i.refused; });
}

bool ListImport::HasCorrections() const
{
    return std::any_of(m->issues.begin(), m->issues.end(), [](const ImportIssue& i) { return !i.refused; });
}

int ListImport::ChangedCells() const
{
    return static_cast<int>(m->edits.size());
}

}  // namespace k7t
