#include "cli/CliDocument.h"

#include "clone/CCloneRsIoManager.h"
#include "model/CNode.h"

namespace k7t::cli {

struct CliDocument::Impl {
    CNode root;
};

CliDocument::CliDocument(UiServices&, Profile&) : m_impl(std::make_unique<Impl>()) {}
CliDocument::~CliDocument() = default;

std::string CliDocument::Open(const std::string&)
{
    return "CANNOT_OPEN_FILE";
}

void CliDocument::New(int) {}

bool CliDocument::Save(const std::string&, std::string& why)
{
    why = "not available";
    return false;
}

CNode* CliDocument::Root() const
{
    return &m_impl->root;
}

CCloneRsIoManager* CliDocument::CloneCommands() const
{
    return nullptr;
}

bool CliDocument::ActivateMakerReserve()
{
    return false;
}

int CliDocument::CloneRead()
{
    return 91;
}

int CliDocument::CloneWrite()
{
    return 91;
}

int CliDocument::CloneInformation()
{
    return 91;
}

}  // namespace k7t::cli
