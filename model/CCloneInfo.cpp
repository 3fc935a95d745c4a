/*
 * Manages the record's byte block. InitBlock allocates a zeroed block and fixes where the comment
 * sits in it, SetBlock replaces the block with a copy of at most its current size, and the comment
 * calls read and write at the comment offset inside that block.
 */
#include "model/CCloneInfo.h"

#include <cstring>

int CCloneInfo::SetBlock(const std::uint8_t* src, int len)
{
    if (len < 0)
        len = BlockLength();
    if (len > m_nBlockSize || !src)
        return len;
    // A len of 0 leaves an empty block of size 0, after which SetComment refuses any positive
    // length.
    auto block = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(len > 0 ? len : 0));
    if (len > 0)
        std::memcpy(block.get(), src, static_cast<std::size_t>(len));
    m_pBlock = std::move(block);
    m_nBlockSize = len;
    return len;
}

const std::uint8_t* CCloneInfo::GetComment() const
{
    // Null until InitBlock or SetBlock has made a block.
    return m_pBlock ? m_pBlock.get() + m_nCommentOffset : nullptr;
}

void CCloneInfo::SetComment(const std::uint8_t* src, int len)
{
    if (len < 0)
        len = GetCommentMax();
    // The comment must also fit the block it lives in.
    if (!src || !m_pBlock || len > m_nCommentMax || m_nCommentOffset + len > m_nBlockSize)
        return;
    std::memcpy(m_pBlock.get() + m_nCommentOffset, src, static_cast<std::size_t>(len));
}

void CCloneInfo::InitBlock(int size, int commentOffset, int commentMax)
{
    m_nBlockSize = size > 0 ? size : 0;
    m_pBlock = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_nBlockSize));
    m_nCommentOffset = commentOffset;
    m_nCommentMax = commentMax;
}
