/*
 * Implements child lists and name look-up for the node tree. Children sit in a Family allocated
 * with the first child, or in a node member given by KeepFamilyIn; the list holds pointers it does
 * not own. FindChild walks short lists; for 32 or more children looked up more than 16 times it
 * builds a name-to-position map, rebuilt when the child count or the thread's name-change counter
 * moves. Every added child or new name bumps t_shapeChanges, which cached layouts compare against.
 */
#include "model/CNode.h"

#include <array>
#include <charconv>
#include <unordered_map>

namespace {
// Below this many children a walk is as quick as an index.
constexpr std::size_t kIndexFrom = 32;
// Building the index costs as much as a few dozen walks: a parent looked up only now
// and then (a path typed by the user) is walked.
constexpr unsigned kWalksBeforeIndex = 16;
}  // namespace

struct CNode::ChildIndex {
    std::unordered_map<std::string_view, std::size_t> first;  // the first child of each name
    std::size_t children = 0;
    unsigned names = 0;  // CNodeBase::NameChanges() when built
    unsigned walks = 0;  // look-ups so far, until the index is worth building
    bool built = false;
};

// Returned by Children() for a node without a family, so callers always get a list.
const std::vector<CNode*> CNode::s_noChildren;

CNode::Family::Family() = default;
CNode::Family::~Family() = default;

// The base constructor has already counted this node, so its serial includes itself: the first
// node made in a process gets 1.
CNode::CNode() : m_nSerial(CNodeBase::CreatedCount()) {}

CNode::CNode(std::string_view name) : CNodeBase(name), m_nSerial(CNodeBase::CreatedCount()) {}

CNode::Family& CNode::OwnFamily()
{
    if (!m_pFamily) {
        m_pFamily = new Family;
        m_bOwnsFamily = true;
    }
    return *m_pFamily;
}

void CNode::KeepFamilyIn(Family& family)
{
    // Children already added move into the member family before the owned one is freed; its
    // look-up index is dropped and starts again from nothing.
    if (m_bOwnsFamily) {
        family.children = std::move(m_pFamily->children);
        delete m_pFamily;
    }
    m_pFamily = &family;
    m_bOwnsFamily = false;
}

CNode* CNode::SetText(std::string_view)
{
    return this;
}

CNode* CNode::SetValue(int)
{
    return this;
}

CNode* CNode::Assign(const CNode& other)
{
    CopyFrom(other);
    return this;
}

void CNode::CopyFrom(const CNode& other)
{
    // A copy gets a fresh serial and sits one level below `other`.
    m_nSerial = CNodeBase::CreatedCount();
    m_nLevel = other.GetLevel() + 1;
    if (other.HasName())
        SetName(other.GetName());
    else
        SetName(std::nullopt);
    SetTag(other.GetTag());
    SetData(other.GetData());
    // Skipped for a self-copy, which would append the node's children to its own list.
    if (&other != this && !other.Children().empty()) {
        ++t_shapeChanges;
        std::vector<CNode*>& children = OwnFamily().children;
        children.insert(children.end(), other.Children().begin(), other.Children().end());
    }
}

std::string CNode::GetText() const
{
    return GetName();
}

void CNode::SetModifiedTree(bool flag, CNode* node)
{
    // Children come from `node` when given, but the flag set at the end is always this node's.
    const CNode* from = node ? node : this;
    for (CNode* child : from->Children())
        child->SetModifiedTree(false, nullptr);
    SetModified(flag);
}

bool CNode::IsModifiedTree(const CNode* node) const
{
    // Only the top call can look below another node; each recursive call uses the child's own
    // children.
    if (IsModified())
        return true;
    const CNode* from = node ? node : this;
    for (const CNode* child : from->Children())
        if (child->IsModifiedTree())
            return true;
    return false;
}

CNode* CNode::AddChild(CNode* node)
{
    // Counts as a shape change, so a cached layout notices the new child.
    ++t_shapeChanges;
    OwnFamily().children.push_back(node);
    return node;
}

void CNode::AddChildren(std::span<CNode* const> nodes)
{
    // An empty span changes nothing, not even the shape counter.
    if (nodes.empty())
        return;
    ++t_shapeChanges;
    std::vector<CNode*>& children = OwnFamily().children;
    children.insert(children.end(), nodes.begin(), nodes.end());
}

namespace {
// Siblings mostly share their beginning ("CH0" ... "CH255"), so compare from the end.
bool SameName(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Compares the last character first: "CH12" and "CH13" differ at the last index, found in one
    // step.
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return false;
    return true;
}
}  // namespace

std::optional<std::size_t> CNode::FindChild(std::string_view name) const
{
    if (!m_pFamily)
        return std::nullopt;
    const std::vector<CNode*>& children = m_pFamily->children;
    // For a 256-channel group, look-ups 1 to 16 walk, the 17th builds the map, later ones hash.
    if (children.size() >= kIndexFrom) {
        if (!m_pFamily->index)
            m_pFamily->index = std::make_unique<ChildIndex>();
        ChildIndex& index = *m_pFamily->index;
        if (index.built || ++index.walks > kWalksBeforeIndex) {
            // Rebuilt when the child count differs or when any name on this thread changed since,
            // even one outside this family.
            if (!index.built || index.children != children.size() || index.names != CNodeBase::NameChanges()) {
                index.first.clear();
                index.first.reserve(children.size());
                for (std::size_t i = 0; i < children.size(); ++i)
                    if (const std::string* childName = children[i]->NameOrNull())
                        index.first.emplace(*childName, i);
                index.children = children.size();
                index.names = CNodeBase::NameChanges();
                index.built = true;
            }
            const auto it = index.first.find(name);
            if (it == index.first.end())
                return std::nullopt;
            return it->second;
        }
    }
    // Looked up thousands of times per decode and encode: the name is read directly
    // rather than through the virtual GetName().
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string* childName = children[i]->NameOrNull();
        if (childName && SameName(*childName, name))
            return i;
    }
    return std::nullopt;
}

CNode* CNode::GetChild(std::string_view name) const
{
    auto index = FindChild(name);
    return index ? m_pFamily->children[*index] : nullptr;
}

CNode* CNode::GetChild(std::string_view name, std::size_t hint) const
{
    const std::vector<CNode*>& children = Children();
    // A hint beyond the list or at a child of another name falls back to the full look-up.
    if (hint < children.size()) {
        const std::string* childName = children[hint]->NameOrNull();
        if (childName && SameName(*childName, name))
            return children[hint];
    }
    return GetChild(name);
}

CNode* CNode::GetPath(std::initializer_list<std::string_view> names) const
{
    const CNode* node = this;
    for (std::string_view name : names) {
        node = node->GetChild(name);
        if (!node)
            return nullptr;
    }
    // Returns a writable node from a const walk, as GetChild does with its children.
    return const_cast<CNode*>(node);
}

namespace k7t {
// Writes the digits after the preset "CH" and measures from the buffer's start: n = 42 gives
// "CH42", length 4.
ChannelNameText::ChannelNameText(int n)
    : m_length(static_cast<std::size_t>(std::to_chars(m_text + 2, m_text + sizeof m_text, n).ptr - m_text))
{
}

std::string ChannelName(int n)
{
    return std::string(ChannelNameText(n).View());
}

SharedName SharedChannelName(int n)
{
    // Built once, on the first call, with every name for 0 to 255; the strings live for the rest
    // of the program, as SharedName requires.
    static const auto names = [] {
        std::array<std::string, kSharedChannelNames> table;
        for (int i = 0; i < kSharedChannelNames; ++i)
            table[static_cast<std::size_t>(i)] = ChannelName(i);
        return table;
    }();
    // at() throws std::out_of_range for n outside 0 to 255.
    return SharedName(names.at(static_cast<std::size_t>(n)));
}
}  // namespace k7t
