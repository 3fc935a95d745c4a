/*
 * Builds the radio's whole node tree from an arena in a fixed order: comments first, then the
 * channel groups with their PRIOCH and CALLCH nodes, MEMOCH, the free and weather channels, and
 * the settings sections. Each node is recorded in m_register. The memory channels go into m_layout
 * as they are created, and FindOthers fills in the rest at the end. The two static helpers answer,
 * from the settings tables and kSettingsMap, which tree paths have a place in the image.
 */
#include "model/CK7TRadioDataManager.h"

#include <algorithm>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "model/CBitNode.h"
#include "model/CK7TAtisCodeNode.h"
#include "model/CK7TFreechNode.h"
#include "model/CK7TMchNameNode.h"
#include "model/CK7TMchNode.h"
#include "model/CK7TWxchNode.h"
#include "model/CNumNode.h"
#include "model/CStringNode.h"
#include "model/K7TImageMap.h"
#include "model/K7TNodeLayout.h"
#include "model/K7TNodeTables.h"

// Building the tree, and the register of its nodes.

using namespace k7t::radio;

namespace {

// "1" ... "255" for the values 1 ... 255; 0 has none.
const CLabeledValue::Labels& DecimalLabels()
{
    // Built once, on first use, with 255 entries; value 0 gets no label.
    static const CLabeledValue::Labels labels = [] {
        CLabeledValue::Labels table;
        table.reserve(255);
        for (int n = 1; n <= 255; ++n)
            table.emplace_back(std::to_string(n), n);
        return table;
    }();
    return labels;
}

void Configure(CLabeledValue& value, const Setting& s)
{
    // The table's value becomes both the current value and the default, so a new tree starts at
    // its defaults.
    value.SetRange(s.min, s.max);
    value.m_nValue = s.value;
    value.m_nDefault = s.value;
    value.m_nMode = s.mode;
    for (const Label& label : s.labels)
        value.SetLabel(label.text, label.value);
    // One table for every node with them: adding 255 labels to each, with SetLabel's
    // duplicate search for every one, was most of the cost of building the tree.
    if (s.decimalLabels)
        value.ShareLabels(&DecimalLabels());
}

// The tree's settings tables beside their image map, section by section.
struct SettingsSection {
    std::span<const Setting> settings;
    const MapSection& map;
};
// Entry i pairs a settings table with kSettingsMap[i], so the two must describe the same tree
// node. StoredSettingPaths relies on this pairing.
const SettingsSection kSettingsSections[] = {
    {kNormalSettings, kSettingsMap[0]}, {kExpertSettings, kSettingsMap[1]}, {kSetModeSettings, kSettingsMap[2]},
    {kAtisSettings, kSettingsMap[3]},   {kMakerSettings, kSettingsMap[4]},
};
// clang-format on

}  // namespace

// Room for the whole tree (about 470 KB), so that it takes one block.
constexpr std::size_t kArenaSize = 1 << 20;

// m_arena is constructed in the initialiser list, so it exists before BuildTree allocates from it.
CK7TRadioDataManager::CK7TRadioDataManager() : m_arena(kArenaSize)
{
    BuildTree();
}

CK7TRadioDataManager::~CK7TRadioDataManager()
{
    // The nodes are released in the destructor body, which runs before any member is destroyed, so
    // the arena still holds them at that point.
    for (auto& node : m_register)
        node.reset();
    m_register.clear();
}

template <class T, class Name>
T* CK7TRadioDataManager::Create(CNode* parent, Name name)
{
    // Each node is built with placement new in the arena and recorded in m_register before it is
    // named and linked to its parent.
    T* created = new (m_arena.allocate(sizeof(T), alignof(T))) T();
    m_register.emplace_back(created);
    created->SetName(name);
    parent->AddChild(created);
    return created;
}

void CK7TRadioDataManager::BuildTree()
{
    const CNodeBase::CountBatch batch;
    CNode* root = GetRoot();
    m_register.reserve(1200);
    // The memory channels go into the layout as they are made; the rest is looked up.
    m_layout = std::make_unique<Layout>();
    Layout& layout = *m_layout;

    // First, so that each memory channel can link to its comment when it is created.
    CNode* comments = Create<CNode>(root, k7t::StaticName<"CHCOMMENT">());
    layout.comments = comments;
    comments->ReserveChildren(kChannelsPerGroup);
    for (int n = 0; n < kChannelsPerGroup; ++n) {
        auto* comment = Create<CK7TMchNameNode>(comments, k7t::SharedChannelName(n));
        layout.comment[static_cast<std::size_t>(n)] = {comment, comment};
    }

    CNode* channels = Create<CNode>(root, k7t::StaticName<"CH">());
    layout.channels = channels;
    for (std::string_view groupName : kChildGroups) {
        CNode* group = Create<CNode>(channels, groupName);
        // The layout slot comes from the group's position in kImageGroups, not in kChildGroups, so
        // the tree order and the image order can differ. Every name in kChildGroups must appear in
        // kImageGroups.
        const auto image = std::find_if(std::begin(kImageGroups), std::end(kImageGroups),
                                        [&](const ImageGroup& g) { return g.name == groupName; });
        Layout::Group& laid = layout.groups[static_cast<std::size_t>(image - std::begin(kImageGroups))];
        laid.node = group;
        // Room for the channels plus the PRIOCH and CALLCH nodes made below.
        group->ReserveChildren(kChannelsPerGroup + 2);
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            auto* channel = Create<CK7TMchNode>(group, k7t::SharedChannelName(n));
            // Channel n of every group links to the same comment node n, so a comment edited once
            // shows in all three groups.
            channel->SetNameNode(static_cast<CK7TMchNameNode*>(layout.comment[static_cast<std::size_t>(n)].node));
            Layout::Channel& entry = laid.channels[static_cast<std::size_t>(n)];
            entry.node = channel;
            for (std::size_t a = 0; a < CK7TMchNode::kAttributeCount; ++a)
                entry.attributes[a] = channel->GetAttribute(static_cast<CK7TMchNode::Attribute>(a));
        }
        laid.priority = Create<CNumNode>(group, k7t::StaticName<"PRIOCH">());
        laid.call = Create<CNumNode>(group, k7t::StaticName<"CALLCH">());
    }
    // MEMOCH hangs under CH after the groups, not inside one.
    Create<CNumNode>(channels, k7t::StaticName<"MEMOCH">());

    CNode* free = Create<CNode>(root, k7t::StaticName<"FREECH">());
    for (int n = 0; n < kFreeChannels; ++n)
        Create<CK7TFreechNode>(free, k7t::SharedChannelName(n));

    CNode* weather = Create<CNode>(root, k7t::StaticName<"WXCH">());
    for (int n = 0; n < kWeatherChannels; ++n)
        Create<CK7TWxchNode>(weather, k7t::SharedChannelName(n));

    // Text and ATIS-code nodes skip Configure and keep their own constructor defaults.
    const auto addSettings = [this](CNode* parent, std::span<const Setting> settings) {
        for (const Setting& s : settings) {
            switch (s.kind) {
            case Kind::Bit:
                Configure(*Create<CBitNode>(parent, s.name), s);
                break;
            case Kind::Number:
                Configure(*Create<CNumNode>(parent, s.name), s);
                break;
            case Kind::Text:
                Create<CStringNode>(parent, s.name);
                break;
            case Kind::AtisCode:
                Create<CK7TAtisCodeNode>(parent, s.name);
                break;
            }
        }
    };

    // The sections are created in the same order as kSettingsSections.
    CNode* common = Create<CNode>(root, "COMMON");
    addSettings(Create<CNode>(common, "NORMAL"), kNormalSettings);
    addSettings(Create<CNode>(common, "EXPERT"), kExpertSettings);
    addSettings(Create<CNode>(common, "SETMODE"), kSetModeSettings);
    addSettings(Create<CNode>(root, "ATIS"), kAtisSettings);
    addSettings(Create<CNode>(root, "MakerReserved"), kMakerSettings);
    // This runs last, so every node it looks up already exists.
    layout.FindOthers(root);
}

// Example: {"COMMON","EXPERT","X"} matches a section whose path is {"COMMON","EXPERT"} and is
// stored only if X is one of that section's rows. A path that matches no section counts as stored.
bool CK7TRadioDataManager::IsStored(const std::vector<std::string>& names)
{
    if (names.size() == 2 && names[0] == "CH" && names[1] == "MEMOCH")
        return false;  // Encode leaves 0 there whatever the node holds
    for (const MapSection& section : kSettingsMap) {
        // An empty second path part marks a section directly under the root, so names then has two
        // parts, not three.
        const std::size_t depth = section.path[1].empty() ? 1 : 2;
        if (names.size() != depth + 1 || names[0] != section.path[0] || (depth == 2 && names[1] != section.path[1]))
            continue;
        for (const MapRow& row : section.rows)
            if (names.back() == row.name)
                return true;
        // The first section whose path matches decides, and later sections are not tried.
        return false;
    }
    return true;
}

std::vector<std::string> CK7TRadioDataManager::StoredSettingPaths()
{
    std::vector<std::string> paths;
    // The paths are dotted, such as "COMMON.EXPERT.name", and follow the settings-table order, not
    // the row order. A setting with no map row is left out.
    for (const SettingsSection& section : kSettingsSections) {
        std::string prefix(section.map.path[0]);
        if (!section.map.path[1].empty())
            prefix += "." + std::string(section.map.path[1]);
        for (const Setting& setting : section.settings)
            for (const MapRow& row : section.map.rows)
                if (row.name == setting.name)
                    paths.push_back(prefix + "." + std::string(setting.name));
    }
    return paths;
}
