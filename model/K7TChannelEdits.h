#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CNode;

namespace k7t {

// The edits of the channel lists and their dialogs, without any window: the letter keys
// and context-menu toggles, their enabling, and what the three edit dialogs read when
// they open and write on OK. The desktop lists and dialogs call these; tests and the
// command-line tool can too.

// A memory channel list's toggles, by what they change.
enum class ChannelToggle { Inhibit, Priority, Call, ScanTag, TxInhibit, Poc, Duplex };

// A memory channel's flags as the lists and the "Edit CH" dialog show them, in the lists'
// column order (TAG, TXINH, POC, DUP): the attribute node that stores each, and whether
// the flag shows when that node is 1 (TAG and DUP show while theirs is 0).
struct ChannelFlag {
    ChannelToggle toggle;
    std::string_view attribute;
    bool shownWhenSet;
};
inline constexpr std::array<ChannelFlag, 4> kChannelFlags = {{
    {ChannelToggle::ScanTag, "SKIP", false},
    {ChannelToggle::TxInhibit, "TXNG", true},
    {ChannelToggle::Poc, "PIC", true},
    {ChannelToggle::Duplex, "SMP", false},
}};
// The flag of a toggle; ScanTag's for Inhibit, Priority and Call, which are no flags.
const ChannelFlag& FlagOf(ChannelToggle toggle);
// The attribute value that shows the flag (`shown`) or not.
constexpr int FlagValue(const ChannelFlag& flag, bool shown)
{
    return shown == flag.shownWhenSet ? 1 : 0;
}

// Duplex exists only on the even (simplex-capable) channels of the regular rows; the
// "A" channels and the free-channel rows take it from their frequencies.
bool HasDuplexFlag(int row);

// Why a toggle may not run on a row; None when it may.
enum class ToggleBlock {
    None,
    NoChannel,  // no such row (or no selection)
    OneInUse,   // the group has a single channel in use: it keeps it
    Priority,   // the group's priority channel stays in use
    Call,       // the group's call channel stays in use
    Inhibited,  // an inhibited channel's flags and roles stay as they are
    NoDuplex,   // "A" channels and the free channel rows have no duplex setting
};

// Whether `toggle` may run on row `row` (0..255) of group `group` (0 INT, 1 USA, 2 CAN).
// `channelsInUse` is the list's count of rows whose channel is not inhibited; a list can
// never be left without a channel in use, nor lose its priority or call channel. A row
// of -1 (no selection) enables nothing.
bool IsToggleEnabled(const CNode* root, int group, int row, int channelsInUse, ChannelToggle toggle);
// The same rule, with the reason when the toggle may not run.
ToggleBlock ToggleBlockOf(const CNode* root, int group, int row, int channelsInUse, ChannelToggle toggle);
// Whether the attribute that `toggle` inverts is non-zero on the row ("INH", "SKIP",
// "TXNG", "PIC", "SMP"); for Priority and Call, whether the row holds that role.
bool ToggleValue(const CNode* root, int group, int row, ChannelToggle toggle);
// Runs the toggle when it is enabled: only node values change (the nodes mark
// themselves modified). False, and nothing changed, when it is not enabled.
bool ApplyToggle(CNode* root, int group, int row, int channelsInUse, ChannelToggle toggle);

// Weather channel w's "Appear ON/OFF": inverts its "ATR". False without such a channel.
bool ToggleWeatherAppear(CNode* root, int w);

// The "Edit CH" dialog of memory channel `channel` of a group.
class MemoryChannelEditor {
public:
    struct Values {
        bool inhibit = false;
        bool tag = false;
        bool txInhibit = false;
        bool poc = false;
        bool duplex = false;
        bool priority = false;
        bool call = false;
        std::string comment;  // trailing blanks removed
    };
    struct Enabling {
        bool inhibit = false;
        bool tag = false;
        bool txInhibit = false;
        bool poc = false;
        bool duplex = false;
        bool priority = false;
        bool call = false;
        bool comment = false;
    };

    static constexpr int kCommentLength = 10;

    // Reads the channel's values and remembers the group's priority and call channels and
    // the number of channels in use, as stored when the dialog opens.
    MemoryChannelEditor(CNode* root, int group, int channel);

    bool IsValid() const { return !m_channels.empty() && m_group != nullptr; }
    const Values& Initial() const { return m_initial; }
    int ChannelsInUse() const { return m_channelsInUse; }
    // Which controls the person can change while the boxes show `values`.
    Enabling EnablingFor(const Values& values) const;
    // Writes the flags to every channel node being edited, hands the priority and call
    // channel on where this channel gives them up, and stores the comment (shared by the
    // three groups). True when the priority or the call channel was set.
    bool Apply(const Values& values);

private:
    int FirstChannelInUse() const;

    CNode* m_root;
    CNode* m_group = nullptr;
    std::vector<CNode*> m_channels;  // the channel nodes the dialog edits
    int m_channel;
    int m_priorityAtOpening = -1;
    int m_callAtOpening = -1;
    int m_channelsInUse = 0;
    Values m_initial;
};

// The "Edit FreeCH" dialog of free channel f.
class FreeChannelEditor {
public:
    struct Values {
        std::string rxFrequency;  // the frequency nodes' text form
        std::string txFrequency;
        std::string name;  // trailing blanks removed
    };
    static constexpr int kFrequencyLength = 10;
    static constexpr int kNameLength = 3;

    FreeChannelEditor(CNode* root, int f);
    bool IsValid() const { return m_channel != nullptr; }
    const Values& Initial() const { return m_initial; }
    // The frequency nodes parse and bound the texts; the name node applies its
    // character rule to the name padded to ten characters.
    void Apply(const Values& values);

private:
    CNode* m_channel;
    Values m_initial;
};

// The "Edit WXCH" dialog of weather channel w.
class WeatherChannelEditor {
public:
    struct Values {
        bool appear = false;
        std::string comment;  // trailing blanks removed
    };
    static constexpr int kCommentLength = 10;

    WeatherChannelEditor(CNode* root, int w);
    bool IsValid() const { return m_channel != nullptr; }
    const Values& Initial() const { return m_initial; }
    void Apply(const Values& values);

private:
    CNode* m_channel;
    Values m_initial;
};

// `text` followed by spaces, cut to exactly `length` characters.
std::string PaddedTo(std::string text, std::size_t length);

}  // namespace k7t
