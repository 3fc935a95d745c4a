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

CNodeBase::CNodeBase(std::string_view name) : m_strName(name), m_bHasName(true)
{
    ++g_nodesCreated;
    ++t_nameChanges;
}

int CNodeBase::CreatedCount()
{
    return g_nodesCreated.load();
}

const std::string& CNodeBase::GetName() const
{
    return m_bHasName ? m_strName : kNoName;
}

void CNodeBase::SetName(std::optional<std::string_view> name)
{
    ++t_nameChanges;
    if (name)
        m_strName.assign(*name);
    else
        m_strName.clear();
    m_bHasName = name.has_value();
}

void CNodeBase::SetData(int data)
{
    m_nData = data;
    SetModified(true);
}

bool CNodeBase::IsSameName(const CNodeBase& other) const
{
    return m_bHasName == other.m_bHasName && m_strName == other.m_strName;
}
