#pragma once

#include <cstdint>
#include <memory>

// A copy of the transceiver's EEPROM. Every accessor is range-tested: reads outside the
// image give neutral values (0xFF, 0xFFFF, bit 1), writes outside change nothing, and a
// block access moves all of its bytes or none.
class CEepromImage {
public:
    explicit CEepromImage(std::uint32_t size = 0);
    virtual ~CEepromImage();

    CEepromImage(const CEepromImage&) = delete;
    CEepromImage& operator=(const CEepromImage&) = delete;

    // Reallocates and zeroes; returns the number of bytes cleared.
    std::uint32_t Resize(std::uint32_t size);
    std::uint32_t GetSize() const { return m_nSize; }
    bool IsValidAddress(std::uint32_t addr) const { return addr < m_nSize; }

    std::uint8_t GetByte(std::uint32_t addr) const;
    void SetByte(std::uint32_t addr, unsigned value);

    std::uint8_t* ReadBytes(std::uint32_t addr, std::uint8_t* dst, std::uint32_t len) const;
    void WriteBytes(std::uint32_t addr, const std::uint8_t* src, std::uint32_t len);

    std::uint16_t GetWord(std::uint32_t addr, bool bigEndian) const;
    void SetWord(std::uint32_t addr, unsigned value, bool bigEndian);

    int GetBit(std::uint32_t addr, int bit) const;
    void SetBit(std::uint32_t addr, int bit, int value);

    // Runs of bits from `bit` of `addr` towards less significant bits, continuing at
    // bit 7 of the next byte; the first bit read is the most significant of the result.
    std::uint16_t GetBits(std::uint32_t addr, int bit, int count) const;
    void SetBits(std::uint32_t addr, int bit, int count, unsigned value);

    CEepromImage& CopyFrom(const CEepromImage& other);

    const std::uint8_t* Data() const { return m_pData.get(); }

private:
    bool IsValidBlock(std::uint32_t addr, std::uint32_t len) const;

    std::unique_ptr<std::uint8_t[]> m_pData;
    std::uint32_t m_nSize = 0;
};
