#include "model/CK7TCloneInfo.h"

void CK7TCloneInfo::UpdateFromBlock()
{
    // A block cut short reads as zero bytes where it ends; nothing reads past it.
    const auto byteAt = [this](int index) -> std::uint8_t {
        return m_pBlock && index < m_nBlockSize ? m_pBlock[static_cast<std::size_t>(index)] : 0;
    };
    m_byDestination = byteAt(kDestinationByte);
    m_byDetect = byteAt(kDetectByte);
    SetValue(m_byDestination);
}
