/*
 * Applies one edit to several selected channels of the tree under a CNode root, one row at a time,
 * and reports what changed and what each rule kept. The multi-channel editors sort the rows, drop
 * repeated and invalid ones, and take as initial values only the fields that every row shares.
 * Their Apply methods go through the one-channel editors and toggles for every row, so the same
 * rules hold as for a single channel. BulkOutcome collects a count of changed rows and, for each
 * reason, how many rows were left out; BulkOutcomeText turns that into status text.
 */
#include "document/BulkEdits.h"

#include <algorithm>
#include <array>

#include "model/K7TListRows.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

// The value that every item shares; unset where two differ or there are none.
template <typename Item, typename Get>
auto Common(const std::vector<Item>& items, Get get) -> std::optional<std::decay_t<decltype(get(items.front()))>>
{
    // An empty list returns the unset value; for {3, 3, 5} the loop stops at 5 and returns unset.
    std::optional<std::decay_t<decltype(get(items.front()))>> common;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& value = get(items[i]);
        if (i == 0)
            common = value;
        else if (*common != value)
            return std::nullopt;
    }
    return common;
}

// Translates `text`, then replaces only the first "%1" with `first` and the first "%2" with
// `second`.
std::string Filled(std::string_view text, const std::string& first, const std::string& second = {})
{
    std::string out = Translated(text);
    for (const auto& [mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}})
        if (const auto at = out.find(mark); at != std::string::npos)
            out.replace(at, 2, *value);
    return out;
}

// Only the listed blocks have names of their own; None and NoChannel fall through to "no such
// channel".
std::string_view ReasonText(ToggleBlock why)
{
    switch (why) {
    case ToggleBlock::OneInUse:
        return K7T_TR_NOOP("Core", "only one channel in use");
    case ToggleBlock::Priority:
        return K7T_TR_NOOP("Core", "priority channel");
    case ToggleBlock::Call:
        return K7T_TR_NOOP("Core", "call channel");
    case ToggleBlock::Inhibited:
        return K7T_TR_NOOP("Core", "inhibited channel");
    case ToggleBlock::NoDuplex:
        return K7T_TR_NOOP("Core", "no duplex setting");
    case ToggleBlock::None:
    case ToggleBlock::NoChannel:
        break;
    }
    return K7T_TR_NOOP("Core", "no such channel");
}

// Inverts `toggle` on `row` when its rule lets it, the count of channels in use taken
// anew (the rows before may have changed it); counts a row that the rule keeps. True
// when the row changed.
bool Invert(CNode* root, int group, int row, ChannelToggle toggle, BulkOutcome& outcome)
{
    // Counted again for every row, since a toggle on an earlier row may have changed it.
    const int inUse = ChannelsInUse(root, group);
    const ToggleBlock why = ToggleBlockOf(root, group, row, inUse, toggle);
    if (why != ToggleBlock::None) {
        outcome.LeaveOut(why);
        return false;
    }
    return ApplyToggle(root, group, row, inUse, toggle);
}

std::string WithoutTrailingBlanks(std::string text)
{
    // When the text is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

// Keeps one entry per reason, in the order the reasons first occur, and adds one to its count.
void BulkOutcome::LeaveOut(ToggleBlock why)
{
    const auto it =
        std::find_if(leftOut.begin(), leftOut.end(), [why](const auto& entry) { return entry.first == why; });
    if (it == leftOut.end())
        leftOut.emplace_back(why, 1);
    else
        ++it->second;
}

int BulkOutcome::LeftOut() const
{
    int count = 0;
    for (const auto& [why, rows] : leftOut)
        count += rows;
    return count;
}

std::string BulkOutcomeText(const BulkOutcome& outcome)
{
    // Opens with a space, e.g. " Rows changed: 3. Left out: 2 (priority channel: 1, inhibited
    // channel: 1)."
    std::string text = " " + Filled(K7T_TR_NOOP("Core", "Rows changed: %1."), std::to_string(outcome.changed));
    if (outcome.leftOut.empty())
        return text;
    std::string reasons;
    for (const auto& [why, rows] : outcome.leftOut) {
        if (!reasons.empty())
            reasons += ", ";
        reasons += Filled(K7T_TR_NOOP("Core", "%1: %2"), Translated(ReasonText(why)), std::to_string(rows));
    }
    return text + " " + Filled(K7T_TR_NOOP("Core", "Left out: %1 (%2)."), std::to_string(outcome.LeftOut()), reasons);
}

// The focused row if it is in the selection, otherwise the first selected row; -1 when nothing is
// selected.
int LeadRow(const std::vector<int>& rows, int focused)
{
    if (rows.empty())
        return -1;
    return std::find(rows.begin(), rows.end(), focused) != rows.end() ? focused : rows.front();
}

bool IsToggleEnabledOnAny(const CNode* root, int group, const std::vector<int>& rows, ChannelToggle toggle)
{
    // Priority and call go to one channel only, so a selection of two or more rows never enables
    // them.
    if (rows.size() > 1 && (toggle == ChannelToggle::Priority || toggle == ChannelToggle::Call))
        return false;
    const int inUse = ChannelsInUse(root, group);
    return std::any_of(rows.begin(), rows.end(),
                       [&](int row) { return IsToggleEnabled(root, group, row, inUse, toggle); });
}

BulkOutcome ApplyToggleToRows(CNode* root, int group, const std::vector<int>& rows, int lead, ChannelToggle toggle)
{
    BulkOutcome outcome;
    if (!IsToggleEnabledOnAny(root, group, rows, toggle) || std::find(rows.begin(), rows.end(), lead) == rows.end())
        return outcome;
    // Every row is driven to the opposite of the lead row's value; rows already at that value are
    // skipped, so a mixed selection ends up the same.
    const bool target = !ToggleValue(root, group, lead, toggle);
    for (int row : rows)
        if (ToggleValue(root, group, row, toggle) != target && Invert(root, group, row, toggle, outcome))
            ++outcome.changed;
    return outcome;
}

BulkOutcome ToggleWeatherAppearOnRows(CNode* root, const std::vector<int>& rows, int lead)
{
    BulkOutcome outcome;
    if (std::find(rows.begin(), rows.end(), lead) == rows.end())
        return outcome;
    // The same rule as ApplyToggleToRows, applied to the weather channels' appear flag.
    const bool target = !WeatherChannelEditor(root, lead).Initial().appear;
    for (int w : rows)
        if (WeatherChannelEditor(root, w).Initial().appear != target && ToggleWeatherAppear(root, w))
            ++outcome.changed;
    return outcome;
}

MemoryChannelsEditor::MemoryChannelsEditor(CNode* root, int group, std::vector<int> rows)
    : m_root(root), m_group(group), m_rows(std::move(rows))
{
    // Sorting and removing repeats means each row is edited once, in order.
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
    using V = MemoryChannelEditor::Values;
    std::vector<V> values;
    // Rows whose editor is not valid are dropped; the remaining rows are read for their values.
    std::erase_if(m_rows, [&](int row) {
        const MemoryChannelEditor editor(root, group, row);
        if (editor.IsValid())
            values.push_back(editor.Initial());
        return !editor.IsValid();
    });
    // Takes a pointer to a member of Values and gives the value all rows share, or unset where
    // they differ.
    const auto of = [&](auto field) { return Common(values, [field](const V& v) { return v.*field; }); };
    m_initial.inhibit = of(&V::inhibit);
    m_initial.tag = of(&V::tag);
    m_initial.txInhibit = of(&V::txInhibit);
    m_initial.poc = of(&V::poc);
    m_initial.duplex = of(&V::duplex);
    m_initial.priority = of(&V::priority);
    m_initial.call = of(&V::call);
    m_initial.comment = of(&V::comment);
}

MemoryChannelsEditor::Enabling MemoryChannelsEditor::EnablingFor(const Values& shown) const
{
    Enabling e;
    // With no valid row, every field keeps Enabling's default.
    if (m_rows.empty())
        return e;
    const int inUse = ChannelsInUse(m_root, m_group);
    const auto onAny = [&](ChannelToggle toggle, ToggleBlock ignored) {
        return std::any_of(m_rows.begin(), m_rows.end(), [&](int row) {
            const ToggleBlock why = ToggleBlockOf(m_root, m_group, row, inUse, toggle);
            return why == ToggleBlock::None || why == ignored;
        });
    };
    // As in the dialog of one channel: the flags and the comment of channels that are
    // all to be inhibited stay as they are. Whether a channel is in use is not asked
    // here: the inhibition may change in the same dialog.
    const bool someInUse = shown.inhibit != true;
    e.inhibit = onAny(ChannelToggle::Inhibit, ToggleBlock::None);
    e.tag = e.txInhibit = e.poc = e.comment = someInUse;
    // Duplex counts as possible on a row that is blocked only by inhibition, because the same
    // dialog may lift that inhibition.
    e.duplex = someInUse && onAny(ChannelToggle::Duplex, ToggleBlock::Inhibited);
    return e;
}

BulkOutcome MemoryChannelsEditor::Apply(const Values& changes)
{
    BulkOutcome outcome;
    // The dialog's fields and the toggles that change them: a field's state is read as
    // the one-channel dialog reads it, and a toggle's inversion reaches the one wanted.
    using V = MemoryChannelEditor::Values;
    struct Flag {
        std::optional<bool> Values::*wanted;
        bool V::*state;
        ChannelToggle toggle;
    };
    const std::array<Flag, 4> flags = {{
        {&Values::tag, &V::tag, ChannelToggle::ScanTag},
        {&Values::txInhibit, &V::txInhibit, ChannelToggle::TxInhibit},
        {&Values::poc, &V::poc, ChannelToggle::Poc},
        {&Values::duplex, &V::duplex, ChannelToggle::Duplex},
    }};
    const std::optional<std::string> comment =
        changes.comment ? std::optional(WithoutTrailingBlanks(*changes.comment)) : std::nullopt;
    for (int row : m_rows) {
        const ListRow before = MemoryChannelRow(m_root, m_group, row);
        // Inhibition goes first; the flags below are then compared against the row's state as it
        // is after that change.
        if (changes.inhibit && MemoryChannelEditor(m_root, m_group, row).Initial().inhibit != *changes.inhibit)
            Invert(m_root, m_group, row, ChannelToggle::Inhibit, outcome);
        const V now = MemoryChannelEditor(m_root, m_group, row).Initial();
        for (const Flag& flag : flags) {
            const std::optional<bool>& wanted = changes.*flag.wanted;
            // A field is toggled only where the row's state differs from what was asked; a blocked
            // toggle is counted in outcome.
            if (wanted && now.*flag.state != *wanted)
                Invert(m_root, m_group, row, flag.toggle, outcome);
        }
        if (comment && now.comment != *comment) {
            MemoryChannelEditor editor(m_root, m_group, row);
            MemoryChannelEditor::Values values = editor.Initial();
            // The comment is set through the one-channel editor, and only where it allows it; a
            // row that refuses counts as left out for inhibition.
            if (editor.EnablingFor(values).comment) {
                values.comment = *comment;
                editor.Apply(values);
            } else {
                outcome.LeaveOut(ToggleBlock::Inhibited);
            }
        }
        // A row counts as changed only when its list row looks different afterwards, whichever
        // step changed it.
        if (MemoryChannelRow(m_root, m_group, row) != before)
            ++outcome.changed;
    }
    return outcome;
}

WeatherChannelsEditor::WeatherChannelsEditor(CNode* root, std::vector<int> rows) : m_root(root), m_rows(std::move(rows))
{
    // Rows are prepared as in MemoryChannelsEditor.
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
    using V = WeatherChannelEditor::Values;
    std::vector<V> values;
    std::erase_if(m_rows, [&](int w) {
        const WeatherChannelEditor editor(root, w);
        if (editor.IsValid())
            values.push_back(editor.Initial());
        return !editor.IsValid();
    });
    m_initial.appear = Common(values, [](const V& v) { return v.appear; });
    m_initial.comment = Common(values, [](const V& v) { return v.comment; });
}

BulkOutcome WeatherChannelsEditor::Apply(const Values& changes)
{
    BulkOutcome outcome;
    for (int w : m_rows) {
        WeatherChannelEditor editor(m_root, w);
        WeatherChannelEditor::Values values = editor.Initial();
        // Fields left unset in `changes` keep the row's own values; a given comment is stored
        // without its trailing blanks.
        values.appear = changes.appear.value_or(values.appear);
        values.comment = changes.comment ? WithoutTrailingBlanks(*changes.comment) : values.comment;
        // Rows that would come out the same are not touched.
        if (values.appear == editor.Initial().appear && values.comment == editor.Initial().comment)
            continue;
        const ListRow before = WeatherChannelRow(m_root, w);
        editor.Apply(values);
        if (WeatherChannelRow(m_root, w) != before)
            ++outcome.changed;
    }
    return outcome;
}

// Invalid free channels are skipped, and each field is unset where the valid rows differ.
FreeChannelsView ViewOfFreeChannels(CNode* root, const std::vector<int>& rows)
{
    using V = FreeChannelEditor::Values;
    std::vector<V> values;
    for (int f : rows)
        if (const FreeChannelEditor editor(root, f); editor.IsValid())
            values.push_back(editor.Initial());
    return {Common(values, [](const V& v) { return v.rxFrequency; }),
            Common(values, [](const V& v) { return v.txFrequency; }),
            Common(values, [](const V& v) { return v.name; })};
}

}  // namespace k7t
