#pragma once

#include <cstdint>
#include <memory>

#include "model/CLabeledValue.h"

// The identity record exchanged with a transceiver: model code, data revision and an
// information block; its value is the destination variant.
class CCloneInfo : public CLabeledValue {
public:
    CCloneInfo() = default;
    ~CCloneInfo() override = default;

    virtual int GetModelCode() const { return m_nModelCode; }
    virtual void SetModelCode(int code) { m_nModelCode = code; }
    virtual int GetRevision() const { return m_nRevision; }
    virtual void SetRevision(int revision) { m_nRevision = revision; }
    virtual const std::uint8_t* GetBlock() const { return m_pBlock.get(); }
    // len < 0 takes BlockLength(); a len above the current block size copies nothing.
    // Returns len either way, so the block never grows past its first size.
    virtual int SetBlock(const std::uint8_t* src, int len);
    virtual int GetBlockSize() const { return m_nBlockSize; }
    virtual int BlockLength() const { return 1; }
    virtual void UpdateFromBlock() {}
    virtual const std::uint8_t* GetComment() const;
    // len < 0 takes GetCommentMax(); copies only when len <= the comment maximum.
    virtual void SetComment(const std::uint8_t* src, int len);
    virtual int GetCommentMax() const { return m_nCommentMax; }

    // Set-up of a fresh record: a zeroed block of `size` bytes.
    void InitBlock(int size, int commentOffset, int commentMax);

    int m_nModelCode = 0;
    int m_nRevision = 0;  // 0 matches any revision
    std::unique_ptr<std::uint8_t[]> m_pBlock;
    int m_nBlockSize = 0;
    int m_nCommentOffset = 0;
    int m_nCommentMax = 0;
};
