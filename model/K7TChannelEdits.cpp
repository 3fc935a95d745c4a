/*
 * Carries out the channel-list toggles and the three edit dialogs on the node tree, addressing
 * nodes by path: CH/<group>/<channel>, FREECH/<channel> and WXCH/<channel>. Every lookup goes
 * through Child, which passes null on, so a missing node makes a read return its fallback and a
 * write do nothing. ToggleBlockOf decides whether a toggle may run, and ApplyToggle checks it
 * before changing anything. Each editor reads its initial values in its constructor and writes
 * them back in Apply; MemoryChannelEditor also keeps the group's priority and call rows as they
 * were at opening.
 */
#include "model/K7TChannelEdits.h"

#include "model/CK7TMchNameNode.h"
#include "model/CK7TMchNode.h"
#include "model/K7TListRows.h"
#include "platform/Text.h"

namespace k7t {

namespace {

// Chaining Child(Child(root, ...), ...) gives null as soon as any level is missing.
CNode* Child(const CNode* node, std::string_view name)
{
    return node ? node->GetChild(name) : nullptr;
}

CNode* GroupNode(const CNode* root, int group)
{
    const std::string_view name = ChannelGroupName(group);
    // An unknown group gives an empty name, and so no node instead of a lookup by an empty name.
    return name.empty() ? nullptr : Child(Child(root, "CH"), name);
}

CNode* ChannelNode(const CNode* root, int group, int row)
{
    if (row < 0 || row >= kMemoryChannelRows)
        return nullptr;
    return Child(GroupNode(root, group), ChannelName(row));
}

// The fallback sets how a missing node reads: -1 for the role channels never equals a row, and 1
// for INH counts a missing channel as inhibited.
int ValueOf(const CNode* node, int fallback = 0)
{
    return node ? node->GetValue() : fallback;
}

void SetValueOf(CNode* node, int value)
{
    if (node)
        node->SetValue(value);
}

void Invert(CNode* node)
{
    // Any non-zero value becomes 0, and 0 becomes 1.
    if (node)
        node->SetValue(node->GetValue() == 0 ? 1 : 0);
}

std::string WithoutTrailingBlanks(std::string_view text)
{
    return std::string(TrimRight(text));
}

std::string TextOf(const CNode* node)
{
    return node ? node->GetText() : std::string();
}

bool IsShown(const CNode* channel, ChannelToggle toggle)
{
    const ChannelFlag& flag = FlagOf(toggle);
    // The stored bit is compared with the flag's polarity: for SKIP, whose shownWhenSet is false,
    // a value of 0 means the TAG shows.
    return (ValueOf(Child(channel, flag.attribute)) != 0) == flag.shownWhenSet;
}

void Show(CNode* channel, ChannelToggle toggle, bool shown)
{
    const ChannelFlag& flag = FlagOf(toggle);
    // FlagValue turns shown into the stored bit: showing TAG writes SKIP = 0, and showing TXINH
    // writes TXNG = 1.
    SetValueOf(Child(channel, flag.attribute), FlagValue(flag, shown));
}

}  // namespace

const ChannelFlag& FlagOf(ChannelToggle toggle)
{
    for (const ChannelFlag& flag : kChannelFlags)
        if (flag.toggle == toggle)
            return flag;
    // A toggle with no entry in kChannelFlags gets the first entry, ScanTag's.
    return kChannelFlags[0];
}

bool HasDuplexFlag(int row)
{
    // For example, row 4 has the flag, row 5 does not, and no row from kRegularChannelRows on has
    // it.
    return row < kRegularChannelRows && row % 2 == 0;
}

namespace {

// The channel attribute that a flag toggle inverts; "" for the group's roles.
std::string_view ToggleAttribute(ChannelToggle toggle)
{
    // Inhibit is no flag, so its attribute is named here; the four flag toggles fall through to
    // their kChannelFlags attribute.
    switch (toggle) {
    case ChannelToggle::Inhibit:
        return "INH";
    case ChannelToggle::Priority:
    case ChannelToggle::Call:
        return {};
    case ChannelToggle::ScanTag:
    case ChannelToggle::TxInhibit:
    case ChannelToggle::Poc:
    case ChannelToggle::Duplex:
        break;
    }
    return FlagOf(toggle).attribute;
}

}  // namespace

std::string PaddedTo(std::string text, std::size_t length)
{
    // Spaces are appended before the resize, so short text is padded and long text cut: "AB" at
    // length 4 gives "AB  ", and "ABCDEF" gives "ABCD".
    text.append(length, ' ');
    text.resize(length);
    return text;
}

ToggleBlock ToggleBlockOf(const CNode* root, int group, int row, int channelsInUse, ChannelToggle toggle)
{
    const CNode* groupNode = GroupNode(root, group);
    const CNode* channel = ChannelNode(root, group, row);
    // This check comes first, so a row of -1 or a missing channel blocks every toggle.
    if (!channel)
        return ToggleBlock::NoChannel;
    const bool inhibited = ValueOf(Child(channel, "INH")) != 0;
    switch (toggle) {
    case ChannelToggle::Inhibit:
        // The order picks the reason reported: with one channel in use, OneInUse is returned even
        // when the row also holds the priority.
        if (channelsInUse <= 1)
            return ToggleBlock::OneInUse;
        if (ValueOf(Child(groupNode, "PRIOCH"), -1) == row)
            return ToggleBlock::Priority;
        if (ValueOf(Child(groupNode, "CALLCH"), -1) == row)
            return ToggleBlock::Call;
        return ToggleBlock::None;
    case ChannelToggle::Duplex:
        // NoDuplex is checked before Inhibited, so an inhibited odd row reports the missing flag.
        if (!HasDuplexFlag(row))
            return ToggleBlock::NoDuplex;
        return inhibited ? ToggleBlock::Inhibited : ToggleBlock::None;
    case ChannelToggle::Priority:
    case ChannelToggle::Call:
    case ChannelToggle::ScanTag:
    case ChannelToggle::TxInhibit:
    case ChannelToggle::Poc:
        return inhibited ? ToggleBlock::Inhibited : ToggleBlock::None;
    }
    // Reached only for a toggle value outside the enumerators.
    return ToggleBlock::NoChannel;
}

bool IsToggleEnabled(const CNode* root, int group, int row, int channelsInUse, ChannelToggle toggle)
{
    return ToggleBlockOf(root, group, row, channelsInUse, toggle) == ToggleBlock::None;
}

bool ToggleValue(const CNode* root, int group, int row, ChannelToggle toggle)
{
    const CNode* channel = ChannelNode(root, group, row);
    // Priority and Call are stored on the group as a row number, not on the channel, so the row is
    // compared with that number.
    if (toggle == ChannelToggle::Priority || toggle == ChannelToggle::Call)
        return channel &&
               ValueOf(Child(GroupNode(root, group), toggle == ChannelToggle::Priority ? "PRIOCH" : "CALLCH"), -1) ==
                   row;
    // The raw attribute is read, so ScanTag gives true while SKIP is set, that is while the TAG is
    // not shown.
    return ValueOf(Child(channel, ToggleAttribute(toggle))) != 0;
}

bool ApplyToggle(CNode* root, int group, int row, int channelsInUse, ChannelToggle toggle)
{
    if (!IsToggleEnabled(root, group, row, channelsInUse, toggle))
        return false;
    CNode* groupNode = GroupNode(root, group);
    CNode* channel = ChannelNode(root, group, row);
    switch (toggle) {
    case ChannelToggle::Priority:
        // Setting the role moves it here; the row that held it before loses it without any change
        // to its own node.
        SetValueOf(Child(groupNode, "PRIOCH"), row);
        break;
    case ChannelToggle::Call:
        SetValueOf(Child(groupNode, "CALLCH"), row);
        break;
    default:
        // Inverting the raw bit flips the shown state whatever polarity the flag has.
        Invert(Child(channel, ToggleAttribute(toggle)));
        break;
    }
    return true;
}

bool ToggleWeatherAppear(CNode* root, int w)
{
    if (w < 0 || w >= kWeatherChannelRows)
        return false;
    // A missing weather channel or ATR returns false and changes nothing.
    CNode* atr = Child(Child(Child(root, "WXCH"), ChannelName(w)), "ATR");
    if (!atr)
        return false;
    Invert(atr);
    return true;
}

MemoryChannelEditor::MemoryChannelEditor(CNode* root, int group, int channel)
    : m_root(root), m_group(GroupNode(root, group)), m_channel(channel)
{
    // Only this push fills m_channels, so it holds at most one node; Apply still writes to each
    // node it holds.
    if (CNode* node = ChannelNode(root, group, channel))
        m_channels.push_back(node);
    // An invalid editor keeps default values and -1 roles, and the other methods check IsValid
    // before using them.
    if (!IsValid())
        return;
    const CNode* node = m_channels.front();
    m_priorityAtOpening = ValueOf(Child(m_group, "PRIOCH"), -1);
    m_callAtOpening = ValueOf(Child(m_group, "CALLCH"), -1);
    // Counted once here; EnablingFor uses this count, not one worked out from the boxes.
    m_channelsInUse = k7t::ChannelsInUse(root, group);

    m_initial.inhibit = ValueOf(Child(node, "INH")) != 0;
    m_initial.tag = IsShown(node, ChannelToggle::ScanTag);
    m_initial.txInhibit = IsShown(node, ChannelToggle::TxInhibit);
    m_initial.poc = IsShown(node, ChannelToggle::Poc);
    m_initial.duplex = IsShown(node, ChannelToggle::Duplex);
    m_initial.priority = m_priorityAtOpening == channel;
    m_initial.call = m_callAtOpening == channel;
    // Only a CK7TMchNode has a name node; for any other channel node the comment stays empty.
    if (const auto* mch = dynamic_cast<const CK7TMchNode*>(node))
        m_initial.comment = WithoutTrailingBlanks(TextOf(mch->GetNameNode()));
}

MemoryChannelEditor::Enabling MemoryChannelEditor::EnablingFor(const Values& values) const
{
    Enabling e;
    if (!IsValid())
        return e;
    const bool severalInUse = m_channelsInUse > 1;
    const bool inUse = !values.inhibit;
    // Inhibit is disabled while the boxes give this channel priority or call, or when it is the
    // group's only channel in use.
    e.inhibit = severalInUse && !values.priority && !values.call;
    e.tag = e.txInhibit = e.poc = e.comment = inUse;
    e.duplex = HasDuplexFlag(m_channel) && inUse;
    // Disabled when this channel held the priority at opening, so the box can give the role to a
    // channel but not take it back from that channel.
    e.priority = m_priorityAtOpening != m_channel && severalInUse && inUse;
    e.call = m_callAtOpening != m_channel && severalInUse && inUse;
    return e;
}

int MemoryChannelEditor::FirstChannelInUse() const
{
    for (int row = 0; row < kMemoryChannelRows; ++row)
        if (ValueOf(Child(Child(m_group, ChannelName(row)), "INH"), 1) == 0)
            return row;
    return 0;
}

bool MemoryChannelEditor::Apply(const Values& values)
{
    if (!IsValid())
        return false;
    for (CNode* node : m_channels) {
        // The flags are written before the roles are handed over, so FirstChannelInUse already
        // sees this row's new INH.
        SetValueOf(Child(node, "INH"), values.inhibit ? 1 : 0);
        Show(node, ChannelToggle::ScanTag, values.tag);
        Show(node, ChannelToggle::Poc, values.poc);
        Show(node, ChannelToggle::TxInhibit, values.txInhibit);
        Show(node, ChannelToggle::Duplex, values.duplex);
    }

    bool changed = false;
    // A channel that gives up the priority or call role hands it to the group's first
    // channel in use: the radio always has both.
    const auto handOver = [&](std::string_view name, bool checked, int atOpening) {
        CNode* node = Child(m_group, name);
        if (checked) {
            SetValueOf(node, m_channel);
            changed = true;
        } else if (atOpening == m_channel) {
            // If this row was just inhibited, it is skipped here; if it is still the lowest row in
            // use, it gets the role back.
            SetValueOf(node, FirstChannelInUse());
            changed = true;
        }
    };
    handOver("PRIOCH", values.priority, m_priorityAtOpening);
    handOver("CALLCH", values.call, m_callAtOpening);

    if (const auto* mch = dynamic_cast<const CK7TMchNode*>(m_channels.front()))
        if (CK7TMchNameNode* comment = mch->GetNameNode())
            comment->SetText(PaddedTo(values.comment, kCommentLength));
    return changed;
}

FreeChannelEditor::FreeChannelEditor(CNode* root, int f)
    : m_channel(f >= 0 && f < kFreeChannelRows ? Child(Child(root, "FREECH"), ChannelName(f)) : nullptr)
{
    if (!m_channel)
        return;
    m_initial.rxFrequency = TextOf(Child(m_channel, "RXFREQ"));
    m_initial.txFrequency = TextOf(Child(m_channel, "TXFREQ"));
    m_initial.name = WithoutTrailingBlanks(TextOf(Child(m_channel, "NAME")));
}

void FreeChannelEditor::Apply(const Values& values)
{
    if (!m_channel)
        return;
    if (CNode* rx = Child(m_channel, "RXFREQ"))
        rx->SetText(values.rxFrequency);
    if (CNode* tx = Child(m_channel, "TXFREQ"))
        tx->SetText(values.txFrequency);
    // The name node keeps its own width of the ten characters handed to it.
    if (CNode* name = Child(m_channel, "NAME"))
        name->SetText(PaddedTo(values.name, 10));
}

WeatherChannelEditor::WeatherChannelEditor(CNode* root, int w)
    : m_channel(w >= 0 && w < kWeatherChannelRows ? Child(Child(root, "WXCH"), ChannelName(w)) : nullptr)
{
    if (!m_channel)
        return;
    // ATR is inverted: 0 means the channel appears, and a missing ATR reads as 1, that is not
    // appearing.
    m_initial.appear = ValueOf(Child(m_channel, "ATR"), 1) == 0;
    m_initial.comment = WithoutTrailingBlanks(TextOf(Child(m_channel, "COMMENT")));
}

void WeatherChannelEditor::Apply(const Values& values)
{
    if (!m_channel)
        return;
    // Written back inverted: appear true stores 0.
    SetValueOf(Child(m_channel, "ATR"), values.appear ? 0 : 1);
    if (CNode* comment = Child(m_channel, "COMMENT"))
        comment->SetText(PaddedTo(values.comment, kCommentLength));
}

}  // namespace k7t
