#pragma once

#include <functional>
#include <string>

#include "document/ViewHost.h"

class CK7TDoc;

namespace k7t {

// The document's link of the command chain. The file commands that give the document a
// file (Open, Save, Save As) report it, for the recent-file list.
class DocumentCommandLink final : public CommandTarget {
public:
    explicit DocumentCommandLink(CK7TDoc& document, std::function<void(const std::string& path)> fileTaken = {});

    CommandState GetCommandState(int id) const override;
    void OnCommand(int id) override;

private:
    CK7TDoc& m_document;
    std::function<void(const std::string&)> m_fileTaken;
};

}  // namespace k7t
