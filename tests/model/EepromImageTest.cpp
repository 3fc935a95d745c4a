/*
 * Tests the K7T EEPROM image: 4096 bytes that start as zero. Byte, word, block and bit-run access
 * are all bounds-checked. Out-of-range reads return all ones (0xFF per byte, 1 per bit), and
 * writes that would reach past the end change nothing at all. Words can be stored in either byte
 * order, and bit runs go from a byte's chosen bit down to bit 0, then on into the top bits of the
 * next byte.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "model/CEepromDataManager.h"

namespace {

TEST(EepromImage, K7TImageIs4096ZeroBytes)
{
    CK7TEepromDataManager image;
    ASSERT_EQ(image.GetSize(), 0x1000u);
    for (std::uint32_t a = 0; a < image.GetSize(); ++a)
        ASSERT_EQ(image.GetByte(a), 0) << a;
}

TEST(EepromImage, OutOfRangeAccessIsNeutral)
{
    CK7TEepromDataManager image;
    EXPECT_EQ(image.GetByte(0x1000), 0xFF);
    EXPECT_EQ(image.GetByte(0xFFFFFFFFu), 0xFF);  // a "negative" address
    image.SetByte(0x1000, 5);
    EXPECT_EQ(image.GetByte(0x1000), 0xFF);

    image.SetByte(0xFFF, 0x12);
    // The word straddles the end (0xFFF and 0x1000), so it reads as 0xFFFF even though 0xFFF holds
    // 0x12.
    EXPECT_EQ(image.GetWord(0xFFF, true), 0xFFFF);
    image.SetWord(0xFFF, 0xABCD, true);
    EXPECT_EQ(image.GetByte(0xFFF), 0x12);  // all or nothing

    // An out-of-range bit reads as 1, and writing one must simply do nothing.
    EXPECT_EQ(image.GetBit(0x1000, 3), 1);
    image.SetBit(0x1000, 3, 0);
}

TEST(EepromImage, BlockAccessIsAllOrNothing)
{
    CK7TEepromDataManager image;
    for (std::uint32_t a = 0xFF0; a < 0x1000; ++a)
        image.SetByte(a, a & 0xFF);

    std::array<std::uint8_t, 17> dst;
    dst.fill(0xAA);
    // 0xFF0 + 17 ends one byte past 0x1000, so the read is refused and dst is left untouched; the
    // pointer is still returned.
    EXPECT_EQ(image.ReadBytes(0xFF0, dst.data(), 17), dst.data());
    for (auto b : dst)
        EXPECT_EQ(b, 0xAA);

    // Exactly 16 bytes end at 0xFFF, so this read fills dst[0..15] with 0xF0..0xFF.
    image.ReadBytes(0xFF0, dst.data(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(dst[static_cast<std::size_t>(i)], 0xF0 + i);
    EXPECT_EQ(dst[16], 0xAA);

    std::array<std::uint8_t, 17> src;
    src.fill(0x55);
    // Refused for the same reason as the 17-byte read: 0xFF0 keeps 0xF0.
    image.WriteBytes(0xFF0, src.data(), 17);
    EXPECT_EQ(image.GetByte(0xFF0), 0xF0);
    image.WriteBytes(0xFF0, src.data(), 16);
    EXPECT_EQ(image.GetByte(0xFFF), 0x55);

    // A length that wraps the address space is not a valid block either.
    image.ReadBytes(0x10, dst.data(), 0xFFFFFFFFu);
    // dst[0] still holds 0xF0 from the 16-byte read, so the wrapping read copied nothing.
    EXPECT_EQ(dst[0], 0xF0);
}

TEST(EepromImage, WordsInBothByteOrders)
{
    CK7TEepromDataManager image;
    // true stores the high byte first: 600 is 0x0258, giving 0x02 then 0x58; reading the same
    // bytes with false gives 0x5802.
    image.SetWord(0x3E0, 600, true);
    EXPECT_EQ(image.GetByte(0x3E0), 0x02);
    EXPECT_EQ(image.GetByte(0x3E1), 0x58);
    EXPECT_EQ(image.GetWord(0x3E0, true), 600);
    EXPECT_EQ(image.GetWord(0x3E0, false), 0x5802);
    image.SetWord(0x10, 0x1234, false);
    EXPECT_EQ(image.GetByte(0x10), 0x34);
    EXPECT_EQ(image.GetByte(0x11), 0x12);
}

TEST(EepromImage, BitRunsCrossByteBoundaries)
{
    CK7TEepromDataManager image;
    image.SetByte(0x10, 0b0000'0011);
    image.SetByte(0x11, 0b1000'0000);
    // bits 1, 0 of 0x10, then bits 7, 6 of 0x11
    EXPECT_EQ(image.GetBits(0x10, 1, 4), 0b1110);
    EXPECT_EQ(image.GetBits(0x10, 0, 2), 0b11);

    // The first bit (0) goes to bit 0 of 0x20 and the second (1) to bit 7 of 0x21, giving 0x80.
    image.SetBits(0x20, 0, 2, 0b01);
    EXPECT_EQ(image.GetByte(0x20), 0);
    EXPECT_EQ(image.GetByte(0x21), 0x80);

    // Starting at bit 7, eight bits fill 0x30 exactly, so 0x31 stays zero.
    image.SetBits(0x30, 7, 8, 0x1A5);  // only the low 8 bits go in
    EXPECT_EQ(image.GetByte(0x30), 0xA5);
    EXPECT_EQ(image.GetByte(0x31), 0x00);

    // A count of zero reads 0, and a negative count writes nothing.
    EXPECT_EQ(image.GetBits(0x30, 7, 0), 0);
    image.SetBits(0x40, 7, -1, 0xFF);
    EXPECT_EQ(image.GetByte(0x40), 0);

    // Runs past the end read ones and write nothing.
    EXPECT_EQ(image.GetBits(0xFFF, 0, 3), 0b011);
    image.SetByte(0xFFF, 0);
    // Only bit 0, the one bit inside the image, is written.
    image.SetBits(0xFFF, 0, 3, 0b111);
    EXPECT_EQ(image.GetByte(0xFFF), 1);

    // 20 bits read: the result keeps the last 16.
    image.SetByte(0x50, 0xFF);
    image.SetByte(0x51, 0x00);
    image.SetByte(0x52, 0xF0);
    // From bit 7 of 0x50: eight 1s, eight 0s, then the four high 1s of 0xF0; the last 16 bits are
    // 1111 0000 0000 1111.
    EXPECT_EQ(image.GetBits(0x50, 7, 20), 0xF00F);
}

TEST(EepromImage, CopyFromTakesSizeAndBytes)
{
    CEepromImage small(8);
    small.SetByte(7, 9);
    CK7TEepromDataManager image;
    image.SetByte(0x100, 1);
    // The copy also takes the source's size, so 0x100 becomes out of range and reads as 0xFF.
    image.CopyFrom(small);
    EXPECT_EQ(image.GetSize(), 8u);
    EXPECT_EQ(image.GetByte(7), 9);
    EXPECT_EQ(image.GetByte(0x100), 0xFF);
    EXPECT_EQ(CEepromImage(0).Resize(0), 0u);
}

}  // namespace
