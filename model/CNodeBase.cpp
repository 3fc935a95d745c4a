/*
 * Keeps the process-wide count of created nodes, batched per thread on request, and each node's
 * name as a pointer to either a shared string or an owned heap copy; m_bOwnsName decides whether
 * the string is freed. Every name change bumps per-thread counters that look-up indexes and cached
 * layouts compare against.
 */
#include "model/CNodeBase.h"

#include <atomic>

namespace {
std::atomic<int> g_nodesCreated{0};
// GetName's answer for an unnamed node, so it can return a reference.
const std::string kNoName;
}  // namespace

thread_local unsigned CNodeBase::t_nameChanges = 0;
thread_local unsigned CNodeBase::t_shapeChanges = 0;
thread_local int CNodeBase::t_batchDepth = 0;
thread_local int CNodeBase::t_batchCount = 0;

void CNodeBase::CountCreationNow()
{
    ++g_nodesCreated;
}

CNodeBase::CNodeBase()
{
    CountCreation();
}

CNodeBase::CNodeBase(std::string_view name) : m_pName(new std::string(name)), m_bOwnsName(true)
{
    CountCreation();
    ++t_nameChanges;
}

void CNodeBase::DropName()
{
    if (m_bOwnsName)
        delete m_pName;
    m_pName = nullptr;
    m_bOwnsName = false;
}

CNodeBase::CountBatch::~CountBatch()
{
    // Only the outermost batch publishes: nodes made inside nested batches stay counted on this
    // thread until the outer batch ends.
    if (--t_batchDepth == 0) {
        g_nodesCreated += t_batchCount;
        t_batchCount = 0;
    }
}

int CNodeBase::CreatedCount()
{
    // Adds this thread's unpublished batch count, so serials taken on this thread keep rising
    // inside a batch.
    return g_nodesCreated.load() + t_batchCount;
}

const std::string& CNodeBase::GetName() const
{
    return m_pName ? *m_pName : kNoName;
}

void CNodeBase::SetName(std::optional<std::string_view> name)
{
    ++t_nameChanges;
    ++t_shapeChanges;
    if (!name) {
        DropName();
    } else if (m_bOwnsName) {
        // Its own string was new'd non-const; assign copes with a name taken from itself.
        const_cast<std::string*>(m_pName)->assign(*name);
    } else {
        m_pName = new std::string(*name);
        m_bOwnsName = true;
    }
}

void CNodeBase::SetName(k7t::SharedName name)
{
    ++t_nameChanges;
    ++t_shapeChanges;
    // Frees an owned copy before pointing at the shared string.
    DropName();
    m_pName = &name.Text();
}

void CNodeBase::SetData(int data)
{
    m_nData = data;
    SetModified(true);
}

bool CNodeBase::IsSameName(const CNodeBase& other) const
{
    // Two unnamed nodes match, and a named node never matches an unnamed one; one shared pointer
    // skips the string compare.
    if (!m_pName || !other.m_pName)
        return m_pName == other.m_pName;
    return m_pName == other.m_pName || *m_pName == *other.m_pName;
}
