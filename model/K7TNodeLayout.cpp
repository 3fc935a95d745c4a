/*
 * Finds, once per tree shape, the nodes that Decode and Encode move, so that they need no name
 * look-ups of their own. FindChannels must run before FindOthers, because the memory channel node
 * is looked for below the CH node that FindChannels stores. LayoutOf keeps one layout for the
 * manager's own root and finds it again whenever CNodeBase::CurrentShape differs from the layout's
 * stamp. Any other root gets a new layout in the caller's scratch, which must outlive the returned
 * reference.
 */
#include "model/K7TNodeLayout.h"

#include "model/CK7TMchNameNode.h"
#include "model/CNode.h"
#include "model/K7TImageMap.h"

using namespace k7t::radio;

namespace {

CNode* SectionNode(CNode* root, const MapSection& section)
{
    // The first name is looked up below the root; a second, when it is not empty, is looked up
    // below that node; null when either is missing.
    CNode* node = root->GetChild(section.path[0]);
    if (node && !section.path[1].empty())
        node = node->GetChild(section.path[1]);
    return node;
}

// Numbered child n, which is nearly always child n.
CNode* NumberedChild(const CNode* parent, int n)
{
    return parent ? parent->GetChild(k7t::ChannelNameText(n).View(), static_cast<std::size_t>(n)) : nullptr;
}

// The child named `name`, looked for first at `next`, which then moves past it: rows
// listed in the tree's order are found with one comparison each.
CNode* NextChild(const CNode* parent, std::string_view name, std::size_t& next)
{
    CNode* child = parent->GetChild(name, next);
    if (!child)
        return nullptr;
    // A child found at `next` moves `next` on by one; a child found elsewhere restarts the search
    // just past its real position, so later rows resume from there.
    if (next < parent->Children().size() && parent->Children()[next] == child)
        ++next;
    else if (auto at = parent->FindChild(name))
        next = *at + 1;
    return child;
}

// A group's priority and call channel nodes follow its channels.
constexpr std::size_t kPriorityAt = kChannelsPerGroup;
constexpr std::size_t kCallAt = kChannelsPerGroup + 1;

}  // namespace

void CK7TRadioDataManager::Layout::FindChannels(CNode* root)
{
    channels = root->GetChild("CH");
    for (int g = 0; g < 3; ++g) {
        Group& group = groups[static_cast<std::size_t>(g)];
        // The reset keeps pointers from an earlier Find from surviving when this tree has no such
        // group or channel.
        group = Group{};
        group.node = channels ? channels->GetChild(kImageGroups[g].name) : nullptr;
        if (!group.node)
            continue;
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            Channel& channel = group.channels[static_cast<std::size_t>(n)];
            channel.node = NumberedChild(group.node, n);
            // Attribute a is looked for first at child position a; with no channel node all
            // attributes stay null from the reset.
            for (std::size_t a = 0; channel.node && a < CK7TMchNode::kAttributeCount; ++a)
                channel.attributes[a] = channel.node->GetChild(CK7TMchNode::kAttributeNames[a], a);
        }
        group.priority = group.node->GetChild("PRIOCH", kPriorityAt);
        group.call = group.node->GetChild("CALLCH", kCallAt);
    }

    comments = root->GetChild("CHCOMMENT");
    for (int n = 0; n < kChannelsPerGroup; ++n) {
        CNode* node = NumberedChild(comments, n);
        // `name` is non-null only when the numbered node really is a channel comment node.
        comment[static_cast<std::size_t>(n)] = {node, dynamic_cast<const CK7TMchNameNode*>(node)};
    }
}

void CK7TRadioDataManager::Layout::FindOthers(CNode* root)
{
    memory = channels ? channels->GetChild("MEMOCH") : nullptr;

    free = root->GetChild("FREECH");
    for (int n = 0; n < kFreeChannels; ++n) {
        Free& channel = freeChannels[static_cast<std::size_t>(n)];
        channel = Free{};
        channel.node = NumberedChild(free, n);
        if (channel.node) {
            channel.name = channel.node->GetChild("NAME");
            channel.rx = channel.node->GetChild("RXFREQ");
            channel.tx = channel.node->GetChild("TXFREQ");
        }
    }

    weather = root->GetChild("WXCH");
    for (int n = 0; n < kWeatherChannels; ++n) {
        Weather& channel = weatherChannels[static_cast<std::size_t>(n)];
        channel = Weather{};
        channel.node = NumberedChild(weather, n);
        if (channel.node) {
            channel.atr = channel.node->GetChild("ATR");
            channel.comment = channel.node->GetChild("COMMENT");
        }
    }

    // Cleared so that a repeated Find does not append; each row gets one entry, null when its
    // section or node is missing.
    settings.clear();
    for (const MapSection& section : kSettingsMap) {
        CNode* parent = SectionNode(root, section);
        std::size_t next = 0;
        for (const MapRow& row : section.rows)
            settings.push_back(parent ? NextChild(parent, row.name, next) : nullptr);
    }
    // Stamped last, so the layout counts as current only once every look-up is done.
    shape = CNodeBase::CurrentShape();
}

const CK7TRadioDataManager::Layout& CK7TRadioDataManager::LayoutOf(CNode* root, std::unique_ptr<Layout>& scratch)
{
    if (root == GetRoot()) {
        if (!m_layout)
            m_layout = std::make_unique<Layout>();
        // Looks the nodes up again only when the tree's shape changed since the stamp was taken.
        if (m_layout->shape != CNodeBase::CurrentShape())
            m_layout->Find(root);
        return *m_layout;
    }
    // A root other than the manager's own is never cached: each call builds a new layout and
    // replaces what scratch held.
    scratch = std::make_unique<Layout>();
    scratch->Find(root);
    return *scratch;
}
