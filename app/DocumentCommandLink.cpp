/*
 * Runs commands on the document and always reports them enabled, with the document's check mark.
 * After a command that takes a file, the callback gets the path, unless no callback is set or the
 * path is empty.
 */
#include "app/DocumentCommandLink.h"

#include "document/CK7TDoc.h"

namespace k7t {

DocumentCommandLink::DocumentCommandLink(CK7TDoc& document, std::function<void(const std::string&)> fileTaken)
    : m_document(document), m_fileTaken(std::move(fileTaken))
{
}

CommandState DocumentCommandLink::GetCommandState(int id) const
{
    return {true, m_document.IsCommandChecked(id)};
}

void DocumentCommandLink::OnCommand(int id)
{
    if (m_document.OnCommand(id).fileTaken && m_fileTaken && !m_document.GetPathName().empty())
        m_fileTaken(m_document.GetPathName());
}

}  // namespace k7t
