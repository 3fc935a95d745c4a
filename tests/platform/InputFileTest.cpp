/*
 * Checks two input helpers. ShownInput turns any bytes into a short, printable form for messages.
 * ReadInputFile reads a path up to a byte limit and names the reason when it cannot. The read
 * cases use a fresh temporary directory that SetUp makes and TearDown removes, so each run starts
 * from the same set of paths.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/InputFile.h"

namespace {

namespace fs = std::filesystem;
using k7t::InputRead;

TEST(InputFileTest, ShownInputIsShortAndCannotDriveATerminal)
{
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"COMMON.NORMAL.Beep=ON", "COMMON.NORMAL.Beep=ON"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"tab\there\r\n", "tab\\there\\r\\n"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b\x32J", "\\u009b2J"},                            // C1 control sequence introducer
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // UTF-8 kept whole
        {"bad\xff\xfe", "bad\\xff\\xfe"},
        {"\xef\xbb\xbf\x43H", "\xef\xbb\xbf\x43H"},  // a mark is a character, shown as such
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "…"},
        {std::string(20 * 1024 * 1024, 'v'), std::string(60, 'v') + "…"},
        {std::string(70, '\x01'),
         [] {
             std::string s;
             for (int i = 0; i < 60; ++i)
                 s += "\\x01";
             return s + "…";
         }()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(k7t::ShownInput(c.given), c.shown) << c.shown.substr(0, 80);
}

class InputFileReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/k7t-input-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array and not a
        // literal.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& contents) const
    {
        const std::string path = (dir / name).string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned. Binary mode writes the bytes exactly as given.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    fs::path dir;
};

TEST_F(InputFileReadTest, BoundedWithTheReasonNamed)
{
    // With 1000 as the limit, a file of exactly 1000 bytes reads Ok and one of 1001 bytes is
    // TooLarge.
    constexpr std::size_t limit = 1000;
    const std::string fifo = (dir / "fifo").string();
    // The pipe never gets a writer. Its case expects ReadInputFile to come back Ok with empty text
    // instead of waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string name;
        std::string path;
        InputRead result;
        std::string text;    // read (Ok)
        std::string reason;  // part of the reason (otherwise)
    } cases[] = {
        {"file", Write("ok.txt", "A=1\n"), InputRead::Ok, "A=1\n", ""},
        {"at the limit", Write("full.txt", std::string(limit, 'a')), InputRead::Ok, std::string(limit, 'a'), ""},
        {"one byte over", Write("over.txt", std::string(limit + 1, 'a')), InputRead::TooLarge, "", "larger than"},
        {"directory", dir.string(), InputRead::CannotRead, "", "Is a directory"},
        {"missing", (dir / "gone").string(), InputRead::CannotRead, "", "No such file"},
        {"endless device", "/dev/zero", InputRead::TooLarge, "", "larger than"},
        {"pipe without a writer", fifo, InputRead::Ok, "", ""},
    };
    for (const auto& c : cases) {
        // Starting from "stale" shows that the text is overwritten in every case, and left empty
        // on failure.
        std::string text = "stale";
        std::string reason;
        EXPECT_EQ(k7t::ReadInputFile(c.path, limit, text, reason), c.result) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        // Finding an empty string always succeeds at position 0, so the Ok cases accept any
        // reason.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
    // 1024 * 1024 bytes is shown as 1024 kB, which means the limit is divided by 1024.
    EXPECT_EQ(k7t::TooLargeText(1024 * 1024), "larger than 1024 kB");
}

}  // namespace
