#include "model/CNodeBase.h"

#include <atomic>

namespace {
std::atomic<int> g_nodesCreated{0};
const std::string kNoName;
}  // namespace

thread_local unsigned CNodeBase::t_nameChanges = 0;

CNodeBase::CNodeBase()
{
    ++g_nodesCreated;
}

int CNodeBase::CreatedCount()
{
    return g_nodesCreated.load();
}

const std::string& CNodeBase::GetName() const
{
    return m_pszName ? *m_pszName : kNoName;
}

void CNodeBase::SetName(std::optional<std::string_view> name)
{
    ++t_nameChanges;
    // Assigned in place: every node is named at least twice while the tree is built.
    if (name && m_pszName)
        m_pszName->assign(*name);
    else if (name)
        m_pszName.emplace(*name);
    else
        m_pszName.reset();
}

void CNodeBase::SetData(int data)
{
    m_nData = data;
    SetModified(true);
}

bool CNodeBase::IsSameName(const CNodeBase& other) const
{
    return m_pszName == other.m_pszName;
}
