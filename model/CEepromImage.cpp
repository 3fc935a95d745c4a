/*
 * Implements a byte buffer for the EEPROM image in which every access is checked against the
 * current size. Single-byte and bit accesses go through IsValidAddress, and block and word
 * accesses go through IsValidBlock. Resize is the only place the buffer is replaced. After a
 * resize, every earlier pointer from Data() is stale.
 */
#include "model/CEepromImage.h"

#include <cstring>

CEepromImage::CEepromImage(std::uint32_t size)
{
    // A size of 0 leaves no buffer, so every address is invalid until a later Resize.
    Resize(size);
}

CEepromImage::~CEepromImage() = default;

std::uint32_t CEepromImage::Resize(std::uint32_t size)
{
    m_nSize = size;
    // The old contents are dropped even when the size is unchanged, so Resize always clears the
    // image.
    m_pData.reset();
    if (size == 0)
        return 0;
    m_pData = std::make_unique<std::uint8_t[]>(size);  // value-initialised: all zero
    return size;
}

std::uint8_t CEepromImage::GetByte(std::uint32_t addr) const
{
    return IsValidAddress(addr) ? m_pData[addr] : 0xFF;
}

void CEepromImage::SetByte(std::uint32_t addr, unsigned value)
{
    if (IsValidAddress(addr))
        m_pData[addr] = static_cast<std::uint8_t>(value);
}

bool CEepromImage::IsValidBlock(std::uint32_t addr, std::uint32_t len) const
{
    // Both ends must lie inside; a length that wraps the address space is refused too.
    if (len == 0)
        return false;
    // The wrap test catches lengths that run past the top of the address space. For example, addr
    // 0xFFFFFFFF with len 2 gives last 0, which is below addr, so the block is refused.
    const std::uint32_t last = addr + len - 1;
    return last >= addr && IsValidAddress(addr) && IsValidAddress(last);
}

std::uint8_t* CEepromImage::ReadBytes(std::uint32_t addr, std::uint8_t* dst, std::uint32_t len) const
{
    // dst is returned whether or not the copy happened; on refusal, its contents are left as they
    // were.
    if (dst && IsValidBlock(addr, len))
        std::memcpy(dst, m_pData.get() + addr, len);
    return dst;
}

void CEepromImage::WriteBytes(std::uint32_t addr, const std::uint8_t* src, std::uint32_t len)
{
    if (src && IsValidBlock(addr, len))
        std::memcpy(m_pData.get() + addr, src, len);
}

std::uint16_t CEepromImage::GetWord(std::uint32_t addr, bool bigEndian) const
{
    if (!IsValidBlock(addr, 2))
        return 0xFFFF;
    const unsigned first = m_pData[addr];
    const unsigned second = m_pData[addr + 1];
    // Example: bytes 0x12 then 0x34 read as 0x1234 big-endian and 0x3412 little-endian.
    return static_cast<std::uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

void CEepromImage::SetWord(std::uint32_t addr, unsigned value, bool bigEndian)
{
    if (!IsValidBlock(addr, 2))
        return;
    const auto high = static_cast<std::uint8_t>(value >> 8);
    const auto low = static_cast<std::uint8_t>(value);
    m_pData[addr] = bigEndian ? high : low;
    m_pData[addr + 1] = bigEndian ? low : high;
}

int CEepromImage::GetBit(std::uint32_t addr, int bit) const
{
    if (!IsValidAddress(addr))
        return 1;
    // bit & 7 keeps the index in 0..7, so bit 9 reads bit 1.
    return (m_pData[addr] >> (bit & 7)) & 1;
}

void CEepromImage::SetBit(std::uint32_t addr, int bit, int value)
{
    if (!IsValidAddress(addr))
        return;
    const auto mask = static_cast<std::uint8_t>(1u << (bit & 7));
    if (value)
        m_pData[addr] |= mask;
    else
        m_pData[addr] &= static_cast<std::uint8_t>(~mask);
}

std::uint16_t CEepromImage::GetBits(std::uint32_t addr, int bit, int count) const
{
    unsigned result = 0;
    for (int i = 0; i < count; ++i) {
        // Example: addr 0, bit 1, count 4 reads bits 1 and 0 of byte 0, then bits 7 and 6 of byte
        // 1, most significant first. Bits at invalid addresses count as 1. With a count above 16,
        // the early bits are lost in the 16-bit cast.
        result = (result << 1) | static_cast<unsigned>(GetBit(addr, bit));
        if (--bit < 0) {
            bit = 7;
            ++addr;
        }
    }
    return static_cast<std::uint16_t>(result);
}

void CEepromImage::SetBits(std::uint32_t addr, int bit, int count, unsigned value)
{
    // Counting i down from count-1 writes the value's highest bit first, in the same bit order
    // that GetBits reads.
    for (int i = count - 1; i >= 0; --i) {
        // Bits above 15 of the value are not part of the 16-bit field.
        SetBit(addr, bit, i < 16 ? static_cast<int>((value >> i) & 1u) : 0);
        if (--bit < 0) {
            bit = 7;
            ++addr;
        }
    }
}

CEepromImage& CEepromImage::CopyFrom(const CEepromImage& other)
{
    // Without this guard, Resize would free the source buffer before the copy.
    if (&other == this)
        return *this;
    Resize(other.m_nSize);
    if (m_nSize)
        std::memcpy(m_pData.get(), other.m_pData.get(), m_nSize);
    return *this;
}
