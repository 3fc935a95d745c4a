#include "model/CNodeBase.h"

#include <atomic>

namespace {
std::atomic<int> g_nodesCreated{0};
const std::string kNoName;
}  // namespace

thread_local unsigned CNodeBase::t_nameChanges = 0;
thread_local unsigned CNodeBase::t_shapeChanges = 0;
thread_local int CNodeBase::t_batchDepth = 0;
thread_local int CNodeBase::t_batchCount = 0;

namespace {
void CountCreation(int& batchCount, int batchDepth)
{
    if (batchDepth > 0)
        ++batchCount;
    else
        ++g_nodesCreated;
}
}  // namespace

CNodeBase::CNodeBase()
{
    CountCreation(t_batchCount, t_batchDepth);
}

CNodeBase::CNodeBase(std::string_view name) : m_strName(name), m_bHasName(true)
{
    CountCreation(t_batchCount, t_batchDepth);
    ++t_nameChanges;
}

CNodeBase::CountBatch::~CountBatch()
{
    if (--t_batchDepth == 0) {
        g_nodesCreated += t_batchCount;
        t_batchCount = 0;
    }
}

int CNodeBase::CreatedCount()
{
    return g_nodesCreated.load() + t_batchCount;
}

const std::string& CNodeBase::GetName() const
{
    return m_bHasName ? m_strName : kNoName;
}

void CNodeBase::SetName(std::optional<std::string_view> name)
{
    ++t_nameChanges;
    ++t_shapeChanges;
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
