#include "model/CNode.h"

#include <charconv>

CNode::CNode() : m_nSerial(CNodeBase::CreatedCount()) {}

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
    m_nSerial = CNodeBase::CreatedCount();
    m_nLevel = other.GetLevel() + 1;
    if (other.HasName())
        SetName(other.GetName());
    else
        SetName(std::nullopt);
    SetTag(other.GetTag());
    SetData(other.GetData());
    if (&other != this)
        m_children.insert(m_children.end(), other.m_children.begin(), other.m_children.end());
}

std::string CNode::GetText() const
{
    return GetName();
}

void CNode::SetModifiedTree(bool flag, CNode* node)
{
    const CNode* from = node ? node : this;
    for (CNode* child : from->m_children)
        child->SetModifiedTree(false, nullptr);
    SetModified(flag);
}

bool CNode::IsModifiedTree(const CNode* node) const
{
    if (IsModified())
        return true;
    const CNode* from = node ? node : this;
    for (const CNode* child : from->m_children)
        if (child->IsModifiedTree())
            return true;
    return false;
}

CNode* CNode::AddChild(CNode* node)
{
    m_children.push_back(node);
    return node;
}

namespace {
// Siblings mostly share their beginning ("CH0" ... "CH255"), so compare from the end.
bool SameName(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return false;
    return true;
}
}  // namespace

std::optional<std::size_t> CNode::FindChild(std::string_view name) const
{
    // Looked up thousands of times per decode and encode: the name is read directly
    // rather than through the virtual GetName().
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        const std::optional<std::string>& childName = m_children[i]->m_pszName;
        if (childName && SameName(*childName, name))
            return i;
    }
    return std::nullopt;
}

CNode* CNode::GetChild(std::string_view name) const
{
    auto index = FindChild(name);
    return index ? m_children[*index] : nullptr;
}

CNode* CNode::GetPath(std::initializer_list<std::string_view> names) const
{
    const CNode* node = this;
    for (std::string_view name : names) {
        node = node->GetChild(name);
        if (!node)
            return nullptr;
    }
    return const_cast<CNode*>(node);
}

namespace k7t {
std::string ChannelName(int n)
{
    // Called for every channel while the tree is built and in every decode and encode:
    // one short string, no temporaries.
    char text[16] = {'C', 'H'};
    const auto end = std::to_chars(text + 2, text + sizeof text, n).ptr;
    return std::string(text, end);
}
}  // namespace k7t
