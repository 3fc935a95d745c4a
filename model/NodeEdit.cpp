/*
 * Captures the tree's encoding before an edit and, on Commit, writes into the live image only the
 * bits whose encoding changed.
 */
#include "model/NodeEdit.h"

#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CRadioDataManager.h"

namespace k7t {

NodeEdit::NodeEdit(CCloneManager& manager) : m_manager(manager), m_before(EncodeNow()) {}

std::vector<std::uint8_t> NodeEdit::EncodeNow() const
{
    const CEepromImage* image = m_manager.GetImage();
    CRadioDataManager* radio = m_manager.GetRadioDataManager();
    if (!image || !radio)
        return {};
    // Encoding into a copy leaves the live image untouched until Commit.
    CEepromImage scratch(image->GetSize());
    scratch.CopyFrom(*image);
    radio->Encode(radio->GetRoot(), scratch);
    return {scratch.Data(), scratch.Data() + scratch.GetSize()};
}

void NodeEdit::Commit()
{
    CEepromImage* image = m_manager.GetImage();
    const std::vector<std::uint8_t> after = EncodeNow();
    if (!image || after.size() != m_before.size())
        return;
    for (std::uint32_t at = 0; at < after.size(); ++at) {
        const unsigned changed = m_before[at] ^ after[at];
        // With image 0x85, before 0x05 and after 0x01, changed is 0x04 and 0x81 is written, so bit
        // 7 survives.
        if (changed)
            image->SetByte(at, (image->GetByte(at) & ~changed) | (after[at] & changed));
    }
}

}  // namespace k7t
