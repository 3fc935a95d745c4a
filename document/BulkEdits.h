#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/K7TChannelEdits.h"

class CNode;

namespace k7t {

// Edits of several rows of a list at once: a toggle or an edit dialog applied row by row
// in list order, each row under the rule of its own toggle as it stands after the rows
// before it changed, so that a group never loses its last channel in use, nor its
// priority or call channel. A row that a rule keeps from changing is left out and
// counted with the reason; nothing about the one-row edits changes.

struct BulkOutcome {
    int changed = 0;  // rows whose list texts changed
    // Rows that an edit would have changed but a rule kept as they were, by reason, in
    // the order the reasons first came up.
    std::vector<std::pair<ToggleBlock, int>> leftOut;

    void LeaveOut(ToggleBlock why);
    int LeftOut() const;
};

// What the status bar says after an edit of several rows: " Rows changed: 4. Left out:
// 3 (inhibited channel: 2, priority channel: 1)." In the user's language.
std::string BulkOutcomeText(const BulkOutcome& outcome);

// The row whose state a toggle of several rows inverts: `focused` when it is one of
// `rows`, else the first of them; -1 for no rows.
int LeadRow(const std::vector<int>& rows, int focused);

// Whether `toggle` may run on any of `rows` of group `group`. The priority and call
// roles belong to one channel: with several rows they are never enabled.
bool IsToggleEnabledOnAny(const CNode* root, int group, const std::vector<int>& rows, ChannelToggle toggle);
// Gives every row of `rows` (list order) on which the toggle may run the inverse of row
// `lead`'s state of it. Only node values change, as with one row.
BulkOutcome ApplyToggleToRows(CNode* root, int group, const std::vector<int>& rows, int lead, ChannelToggle toggle);
// Appear ON/OFF on several weather channels: each gets the inverse of channel `lead`'s.
BulkOutcome ToggleWeatherAppearOnRows(CNode* root, const std::vector<int>& rows, int lead);

// "Edit CH" on several channels of a group. A field is unset where the channels differ
// (the dialog shows it partly checked, or an empty comment); in the changes handed to
// Apply, an unset field changes nothing.
class MemoryChannelsEditor {
public:
    struct Values {
        std::optional<bool> inhibit;
        std::optional<bool> tag;
        std::optional<bool> txInhibit;
        std::optional<bool> poc;
        std::optional<bool> duplex;
        // Shown only: neither role can go to several channels.
        std::optional<bool> priority;
        std::optional<bool> call;
        std::optional<std::string> comment;  // trailing blanks removed
    };
    using Enabling = MemoryChannelEditor::Enabling;

    MemoryChannelsEditor(CNode* root, int group, std::vector<int> rows);

    const Values& Initial() const { return m_initial; }
    const std::vector<int>& Rows() const { return m_rows; }
    // Which controls the person can change while the boxes show `shown`: a control is
    // enabled where its rule lets it change at least one of the channels.
    Enabling EnablingFor(const Values& shown) const;
    // Channel by channel in list order: the inhibition first, then the flags and the
    // comment where the channel is (still) in use.
    BulkOutcome Apply(const Values& changes);

private:
    CNode* m_root;
    int m_group;
    std::vector<int> m_rows;
    Values m_initial;
};

// "Edit WXCH" on several weather channels, in the same way.
class WeatherChannelsEditor {
public:
    struct Values {
        std::optional<bool> appear;
        std::optional<std::string> comment;
    };

    WeatherChannelsEditor(CNode* root, std::vector<int> rows);

    const Values& Initial() const { return m_initial; }
    const std::vector<int>& Rows() const { return m_rows; }
    BulkOutcome Apply(const Values& changes);

private:
    CNode* m_root;
    std::vector<int> m_rows;
    Values m_initial;
};

// "Edit FreeCH" on several free channels shows what they share; their names and
// frequencies are each channel's own, so nothing in it can change them.
struct FreeChannelsView {
    std::optional<std::string> rxFrequency;
    std::optional<std::string> txFrequency;
    std::optional<std::string> name;
};
FreeChannelsView ViewOfFreeChannels(CNode* root, const std::vector<int>& rows);

}  // namespace k7t
