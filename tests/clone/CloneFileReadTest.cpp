/*
 * Checks how CK7TCloneFileIoManager reads a clone file into an EEPROM image. A clone file is a
 * header of model and revision digits, optional '#' comment lines, and data lines made of a
 * four-digit hex address, a two-digit byte count and the bytes. Each ReadCase runs three times:
 * through ReadCloneText, through ReadCloneStream, and through a temporary file passed to
 * ReadCloneFile. Check rebuilds the expected image by applying the case's writes to a
 * pattern-filled image, and does so only when the word is Ok, so any failed read must leave that
 * pattern untouched. Further tests cover ParseDataLine on its own, oversized lines, paths that
 * cannot be opened and line ends split across read blocks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "clone/CK7TCloneFileIoManager.h"
#include "model/CEepromDataManager.h"
#include "platform/TempFile.h"

namespace {

using fr = k7t::FileResult;

// A recognisable image, so that "untouched" and "kept where no line wrote" can be seen.
void FillPattern(CEepromImage& image)
{
    // Byte a gets (a * 7 + 3) mod 256, e.g. 3 at address 0, 0x0A at 1 and 0x06 at 37, so a byte
    // stored with a plain value such as 0 or 0xAA stands out.
    for (std::uint32_t a = 0; a < image.GetSize(); ++a)
        image.SetByte(a, (a * 7 + 3) & 0xFF);
}

// Emits the low `digits` nibbles of value, most significant first, in upper case; higher bits are
// dropped. Hex(0x120, 4) takes shifts 12, 8, 4, 0 and gives "0120".
std::string Hex(unsigned value, int digits)
{
    static const char* d = "0123456789ABCDEF";
    std::string s;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        s += d[(value >> shift) & 0xF];
    return s;
}

// A data line for `bytes` at `address`, upper case, no line end.
std::string DataLine(unsigned address, const std::vector<std::uint8_t>& bytes)
{
    // Address in four digits, count in two, then two digits per byte, so a line is 6 + 2n
    // characters: 16 bytes at 0x0120 start "012010" and are 38 long, while 255 bytes give count
    // "FF" and 516 characters.
    std::string line = Hex(address, 4) + Hex(static_cast<unsigned>(bytes.size()), 2);
    for (auto b : bytes)
        line += Hex(b, 2);
    return line;
}

// n consecutive byte values from first, wrapping past 0xFF through the uint8_t cast; Bytes(255, 1)
// is 1 through 255.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t first)
{
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::uint8_t>(first + i);
    return v;
}

std::string Lower(std::string s)
{
    // Only A to F change, which is all the letters DataLine produces, so data digits can be tested
    // in lower case.
    for (char& c : s)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The reader treats the first four digits as the model and the last four as the revision, as
// HeaderWrongModel and HeaderWrongRevision show; both lines end in CR LF.
const std::string kHead = "23200001\r\n#COMMENT\r\n";

// One range an Ok read must have stored; Check applies them in order, so a later entry overwrites
// an overlapping earlier one, as in LaterLineOverwrites.
struct Write {
    std::uint32_t address;
    std::vector<std::uint8_t> bytes;
};

struct ReadCase {
    const char* name;
    std::string text;
    // The FileResult that every entry point must return for this text.
    fr word;
    std::vector<Write> writes;  // what an "OK" read must have stored, in order
};

// Keeps test listings (and so CTest's names) to the case name instead of a byte dump.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<ReadCase> ReadCases()
{
    // a holds 0x10 to 0x1F and b holds 0xA0 to 0xAF, so the source of each stored byte can be told
    // apart in the image.
    const auto a = Bytes(16, 0x10);
    const auto b = Bytes(16, 0xA0);
    const std::string lineA = DataLine(0x0120, a);
    // The image is 0x1000 bytes: 255 bytes at 0xF01 end on 0xFFF, 0xF02 spills one byte past, and
    // 16 bytes at 0xFF8 reach 0x1007. Failure cases list no writes because Check then wants the
    // untouched pattern, so good lines before a fault must not reach the image either. 2321A001
    // hits a wrong model digit before its letter and gets MismatchModel, while 23A00001 hits the
    // letter first. HeaderWithNul splits its literal so the \0 escape cannot absorb the digits
    // after it, and passes length 10 to keep the NUL.
    return {
        {"HeaderAndCommentOnly", kHead, fr::Ok, {}},
        {"HeaderWithoutLineEnd", "23200001", fr::Ok, {}},
        {"NoCommentLine", "23200001\r\n" + lineA + "\r\n", fr::Ok, {{0x120, a}}},
        {"CrLfLines", kHead + lineA + "\r\n" + DataLine(0x0FF0, b) + "\r\n", fr::Ok, {{0x120, a}, {0xFF0, b}}},
        {"LoneLfLines", "23200001\n#\n" + lineA + "\n", fr::Ok, {{0x120, a}}},
        {"LastLineWithoutLineEnd", kHead + lineA, fr::Ok, {{0x120, a}}},
        {"LowerCaseData", kHead + Lower(DataLine(0x0FF0, b)) + "\r\n", fr::Ok, {{0xFF0, b}}},
        {"CommentBetweenDataLines",
         kHead + lineA + "\r\n# anything \x01\xFF\r\n" + DataLine(0x0200, b) + "\r\n",
         fr::Ok,
         {{0x120, a}, {0x200, b}}},
        {"LaterLineOverwrites",
         kHead + DataLine(0x0100, a) + "\r\n" + DataLine(0x0108, b) + "\r\n",
         fr::Ok,
         {{0x100, a}, {0x108, b}}},
        {"LinesInAnyOrder",
         kHead + DataLine(0x0800, b) + "\r\n" + DataLine(0x0010, a) + "\r\n",
         fr::Ok,
         {{0x800, b}, {0x10, a}}},
        {"LongestLine255Bytes", kHead + DataLine(0x0F01, Bytes(255, 1)) + "\r\n", fr::Ok, {{0xF01, Bytes(255, 1)}}},
        {"ShortestLineOneByte", kHead + "0FFF0142\r\n", fr::Ok, {{0xFFF, {0x42}}}},

        {"EmptyFile", "", fr::FormatError, {}},
        {"HeaderNineCharacters", "232000010\r\n", fr::FormatError, {}},
        {"HeaderSevenCharacters", "2320000\r\n", fr::FormatError, {}},
        {"HeaderWrongModel", "23210001\r\n", fr::MismatchModel, {}},
        {"HeaderWrongRevision", "23200002\r\n", fr::MismatchRevision, {}},
        {"HeaderHexLetter", "23A00001\r\n", fr::FormatError, {}},
        {"HeaderDiffersBeforeLetter", "2321A001\r\n", fr::MismatchModel, {}},
        {"HeaderWithNul",
         std::string("2320\0"
                     "001\r\n",
                     10),
         fr::FormatError,
         {}},
        {"HeaderEndsInLoneCr", "23200001\r", fr::FormatError, {}},
        {"EmptyLineBetweenData", kHead + lineA + "\r\n\r\n" + DataLine(0x0200, b) + "\r\n", fr::FormatError, {}},
        {"ExtraEmptyLineAtEnd", kHead + lineA + "\r\n\r\n", fr::FormatError, {}},
        {"LoneLfEmptyLine", "23200001\n#\n" + lineA + "\n\n", fr::FormatError, {}},
        {"LineTooShort", kHead + "0000010\r\n", fr::FormatError, {}},
        {"LineTooLong", kHead + DataLine(0x0000, Bytes(255, 0)) + "0\r\n", fr::FormatError, {}},
        {"LengthDoesNotMatchCount", kHead + "000002AABBCC\r\n", fr::FormatError, {}},
        {"OddLength", kHead + "000001AAB\r\n", fr::FormatError, {}},
        {"NonHexCharacter", kHead + lineA + "\r\n000001G0\r\n", fr::FormatError, {}},
        {"SpaceInLine", kHead + "0000 01AA\r\n", fr::FormatError, {}},
        {"NulInDataLine", kHead + lineA + "\r\n" + std::string("000001A\0", 8) + "\r\n", fr::FormatError, {}},
        {"LoneCrInsideLine", kHead + "000001AA\r000001BB\r\n", fr::FormatError, {}},
        {"BinaryGarbage", kHead + "\x80\x81\xfe\xff\x00\x01garbage\x7f\r\n", fr::FormatError, {}},
        {"OverflowAfterGoodLines", kHead + lineA + "\r\n" + DataLine(0x0FF8, a) + "\r\n", fr::DataOverflow, {}},
        {"OverflowOneBytePast", kHead + DataLine(0x0F02, Bytes(255, 1)) + "\r\n", fr::DataOverflow, {}},
        {"OverflowHighAddress", kHead + "FFFF01AA\r\n", fr::DataOverflow, {}},
        {"ErrorAfterOverflowIsNotReached", kHead + "FFFF01AA\r\nZZ\r\n", fr::DataOverflow, {}},
    };
}

class CloneFileRead : public ::testing::TestWithParam<ReadCase> {
protected:
    // Runs the case and checks the word and the image; the three entry points must agree.
    void Check(fr word, const CEepromImage& image) const
    {
        // The same ReadCase serves all three TEST_P bodies; gtest builds a new fixture, and so a
        // new manager, for each run.
        const ReadCase& c = GetParam();
        EXPECT_EQ(word, c.word);
        // The expected image starts from the same pattern that the test filled into `image`, so
        // bytes that no write covers must come through unchanged.
        CK7TEepromDataManager expected;
        FillPattern(expected);
        // Keyed on the returned word: after a failed read nothing may have been stored, whatever
        // lines came before the fault.
        if (word == fr::Ok)
            for (const Write& w : c.writes)
                expected.WriteBytes(w.address, w.bytes.data(), static_cast<std::uint32_t>(w.bytes.size()));
        // ASSERT stops at the first differing address instead of reporting one failure per byte.
        for (std::uint32_t a = 0; a < expected.GetSize(); ++a)
            ASSERT_EQ(image.GetByte(a), expected.GetByte(a)) << "address " << a;
    }

    CK7TCloneFileIoManager manager;
};

TEST_P(CloneFileRead, FromText)
{
    CK7TEepromDataManager image;
    FillPattern(image);
    Check(manager.ReadCloneText(GetParam().text, image), image);
}

TEST_P(CloneFileRead, FromStream)
{
    CK7TEepromDataManager image;
    FillPattern(image);
    std::istringstream in(GetParam().text);
    Check(manager.ReadCloneStream(in, image), image);
}

TEST_P(CloneFileRead, FromFile)
{
    auto file = k7t::TempFile::Create("cf");
    ASSERT_TRUE(file);
    {
        // Binary mode keeps CR LF pairs and embedded NULs exactly as the case wrote them. The
        // inner scope closes the stream so the bytes are on disk before the read.
        std::ofstream out(file->Path(), std::ios::binary);
        out << GetParam().text;
    }
    CK7TEepromDataManager image;
    FillPattern(image);
    Check(manager.ReadCloneFile(file->Path(), image), image);
    // The error text stays empty for every case here, content faults included;
    // PathsThatCannotBeOpened covers where it gets filled.
    EXPECT_EQ(manager.GetLastError(), "");
}

// Each instance is named after its case, so every case name must be a valid test identifier; each
// case runs as FromText, FromStream and FromFile.
INSTANTIATE_TEST_SUITE_P(Cases, CloneFileRead, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ParseDataLine alone: the word, and the line reaches the working copy only when whole.
TEST(CloneFileParseDataLine, StoresOnlyGoodLines)
{
    CK7TCloneFileIoManager manager;
    // 32 'a' digits make 16 bytes of 0xAA at 0xFF0 to 0xFFF, which shows that lower-case digits
    // and the last address of the working copy are accepted.
    EXPECT_EQ(manager.ParseDataLine("0FF010" + std::string(32, 'a')), fr::Ok);
    EXPECT_EQ(manager.ReadByte(0xFF0), 0xAA);
    EXPECT_EQ(manager.ReadByte(0xFFF), 0xAA);
    // 0xFF8 plus 16 reaches 0x1007; byte 0xFF8 still reading 0xAA shows that not even the part
    // that fits was stored.
    EXPECT_EQ(manager.ParseDataLine("0FF810" + std::string(32, '5')), fr::DataOverflow);
    EXPECT_EQ(manager.ReadByte(0xFF8), 0xAA);
    // Empty text, and an address with a zero count and no data, are format faults.
    EXPECT_EQ(manager.ParseDataLine(""), fr::FormatError);
    EXPECT_EQ(manager.ParseDataLine("000000"), fr::FormatError);
    EXPECT_EQ(manager.ParseDataLine("00000000"), fr::FormatError);  // count 0 never fits its length
}

// A line of 10 MB without a line end: refused for its length, without keeping it.
TEST(CloneFileRead, HugeSingleLine)
{
    // Ten mebibytes of hex digits after the comment line, with no line end.
    const std::string huge = kHead + std::string(10 * 1024 * 1024, 'A');
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    FillPattern(image);
    EXPECT_EQ(manager.ReadCloneText(huge, image), fr::FormatError);

    auto file = k7t::TempFile::Create("cf");
    ASSERT_TRUE(file);
    {
        std::ofstream out(file->Path(), std::ios::binary);
        out << huge;
    }
    // The file path must give the same word as the same text held in memory.
    EXPECT_EQ(manager.ReadCloneFile(file->Path(), image), fr::FormatError);
    // A comment line may be of any length.
    const std::string longComment = kHead + "#" + std::string(1024 * 1024, 'x') + "\r\n0000014C\r\n";
    // A comment of 1 MiB is accepted, and the data line after it still lands: 0x4C at address 0.
    EXPECT_EQ(manager.ReadCloneText(longComment, image), fr::Ok);
    EXPECT_EQ(image.GetByte(0), 0x4C);
    // Restores the pattern that the long-comment read changed at address 0, so the next check can
    // require an untouched image.
    FillPattern(image);
    // A device that never ends a line must not keep the reader forever.
    EXPECT_EQ(manager.ReadCloneFile("/dev/zero", image), fr::FormatError);
    // /dev/zero yields NUL bytes without end; after the failed read every byte of the pattern must
    // still be in place.
    CK7TEepromDataManager pattern;
    FillPattern(pattern);
    EXPECT_EQ(0, std::memcmp(image.Data(), pattern.Data(), image.GetSize()));
}

// Paths that name no readable file: the word, a reason naming the path, the image kept.
TEST(CloneFileRead, PathsThatCannotBeOpened)
{
    // A regular file, so that a path below it fails with ENOTDIR.
    auto plain = k7t::TempFile::Create("cf");
    ASSERT_TRUE(plain);
    const std::string dir = k7t::TempFile::Directory();
    // Each reason is matched against the system's error message for EISDIR, ENOENT or ENOTDIR.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir, "Is a directory"},
        {dir + "/no-such-file.zcf", "No such file or directory"},
        {plain->Path() + "/below-a-file.zcf", "Not a directory"},
        {"", "No such file or directory"},
    };
    // One manager serves all the paths, so each failure must set its own text and errno rather
    // than keep an earlier one.
    CK7TCloneFileIoManager manager;
    for (const auto& c : cases) {
        CK7TEepromDataManager image;
        FillPattern(image);
        EXPECT_EQ(manager.ReadCloneFile(c.path, image), fr::CannotOpenFile) << c.path;
        // The message holds the path in double quotes, so an empty path still shows up as "".
        EXPECT_NE(manager.GetLastError().find("\"" + c.path + "\""), std::string::npos) << manager.GetLastError();
        EXPECT_NE(manager.GetLastError().find(c.reason), std::string::npos) << manager.GetLastError();
        EXPECT_NE(manager.GetLastErrno(), 0);
        CK7TEepromDataManager pattern;
        FillPattern(pattern);
        // A failed open must leave the image exactly as it was.
        EXPECT_EQ(0, std::memcmp(image.Data(), pattern.Data(), image.GetSize())) << c.path;
    }
}

}  // namespace

namespace {

// The reader takes files in blocks: a CR LF split between two blocks is still one line
// end, and a line split between blocks is still one line.
TEST(CloneFileRead, LineEndsAcrossReadBlocks)
{
    // 16383 and 32767 put the CR on the last byte before offsets 16384 and 32768, so the LF opens
    // the next block of either size. At 16384 the next block starts with the CR, and at 16385 the
    // data line itself is split.
    for (std::size_t crAt : {16383u, 16384u, 16385u, 32767u}) {
        const std::string head = "23200001\r\n";
        const std::string data = "000001AA";
        // The data line fills the 8 bytes just before crAt.
        const std::size_t start = crAt - data.size();
        // Pads head plus comment to exactly `start`, with "#" and CR LF taking 3 bytes. For crAt
        // 16384, start is 16376 and the comment holds 16363 x's, 16366 bytes after the 10-byte
        // header.
        const std::string comment = "#" + std::string(start - head.size() - 3, 'x') + "\r\n";
        const std::string text = head + comment + data + "\r\n" + "0001015B\r\n";
        // Guards the arithmetic above.
        ASSERT_EQ(text[crAt], '\r');

        auto file = k7t::TempFile::Create("cf");
        ASSERT_TRUE(file);
        // The temporary stream is flushed and closed at the end of this statement, before the read
        // opens the file.
        std::ofstream(file->Path(), std::ios::binary) << text;
        CK7TCloneFileIoManager manager;
        CK7TEepromDataManager image;
        EXPECT_EQ(manager.ReadCloneFile(file->Path(), image), fr::Ok) << crAt;
        EXPECT_EQ(image.GetByte(0), 0xAA);
        // 0x5B comes from the line after the split CR LF. Had the split pair counted as two line
        // ends, the empty line between them would have been a format error.
        EXPECT_EQ(image.GetByte(1), 0x5B);

        CK7TEepromDataManager fromStream;
        std::istringstream in(text);
        // The stream reader must give the same result for the same bytes.
        EXPECT_EQ(manager.ReadCloneStream(in, fromStream), fr::Ok) << crAt;
        EXPECT_EQ(fromStream.GetByte(1), 0x5B);
    }
}

}  // namespace
