#include "app/DocumentCommandLink.h"

#include "document/CK7TDoc.h"
#include "document/CommandIds.h"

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
    bool taken = false;
    switch (id) {
    case cmd::FileOpen:
        taken = m_document.FileOpenPrompted();
        break;
    case cmd::FileSave:
        taken = m_document.FileSave();
        break;
    case cmd::FileSaveAs:
        taken = m_document.FileSaveAs();
        break;
    default:
        m_document.OnCommand(id);
        break;
    }
    if (taken && m_fileTaken && !m_document.GetPathName().empty())
        m_fileTaken(m_document.GetPathName());
}

}  // namespace k7t
