// import, dump --all and diff from outside: the round trips, the reports, the bad
// input, and that a refused table leaves the file as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;

// A file with an edit of every list and of the settings.
// Comments padded as the Edit CH dialog stores them.
const std::vector<std::string> kRichEdits = {
    "CHCOMMENT.CH32=HAIL 16   ",   "CHCOMMENT.CH40=x/y=z.-+* ", "CH.USA.CH33.INH:=0",    "CH.USA.PRIOCH:=33",
    "CH.USA.CH40.SMP:=1",          "CH.INT.CH236.INH:=0",       "FREECH.CH0.NAME=PA",    "FREECH.CH3.TXFREQ=160.65",
    "WXCH.CH1.ATR=Disappear",      "WXCH.CH9.COMMENT=HOME",     "COMMON.NORMAL.Beep=ON", "ATIS.IDCode=0123456789",
    "MakerReserved.TOTTimer:=600",
};

// Fixture whose sandbox runs the tool and holds every file a test makes; each helper resolves
// names through box, so relative names land in that sandbox.
class CliTablesTest : public ::testing::Test {
protected:
    // Makes a factory file with new and, when rich is set, applies every edit of kRichEdits in one
    // set call, so each list dump and the settings differ from the factory data. Failures are
    // recorded with EXPECT, so the path is still returned and the caller's own checks show what
    // follows.
    std::string NewFile(const std::string& name, const std::string& variant = "USA", bool rich = false)
    {
        EXPECT_EQ(box.Run({"new", "--variant", variant, "-o", name}).status, 0);
        const std::string path = box.Path(name).string();
        if (rich) {
            std::vector<std::string> args = {"set", path};
            args.insert(args.end(), kRichEdits.begin(), kRichEdits.end());
            const CliRun set = box.Run(args);
            EXPECT_EQ(set.status, 0) << set.err;
        }
        return path;
    }
    // Runs dump with the given options after the file and returns standard output; a nonzero
    // status is reported together with the tool's standard error.
    std::string Dump(const std::string& file, const std::vector<std::string>& how)
    {
        std::vector<std::string> args = {"dump", file};
        args.insert(args.end(), how.begin(), how.end());
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
    // Writes text under a sandbox name and returns the full path, so the call can sit inside an
    // argument list, as the import calls do.
    std::string Write(const std::string& name, const std::string& text)
    {
        CliSandbox::WriteFile(box.Path(name), text);
        return box.Path(name).string();
    }

    CliSandbox box;
};

// For each variant with the rich edits and for each list, a dump imported back must leave both the
// CSV and the image unchanged. Every import is compared with the image as it was before the first
// one, so each list is checked on its own.
TEST_F(CliTablesTest, DumpImportDumpGivesTheSameCsvAndTheSameFile)
{
    for (const char* variant : {"USA", "UK", "FRANCE", "HOLLAND"}) {
        const std::string file = NewFile(std::string(variant) + ".zcf", variant, true);
        const std::string original = CliSandbox::ReadFile(file);
        for (const char* list : {"INT", "USA", "CAN", "FREE", "WX"}) {
            const std::string csv = Dump(file, {"--list", list, "--csv"});
            const CliRun run = box.Run({"import", file, "--list", list, Write("list.csv", csv)});
            EXPECT_EQ(run.status, 0) << variant << " " << list << "\n" << run.err;
            EXPECT_EQ(Dump(file, {"--list", list, "--csv"}), csv) << variant << " " << list;
            EXPECT_EQ(CliSandbox::ReadFile(file), original) << variant << " " << list;
        }
    }
}

TEST_F(CliTablesTest, AnEditedCellChangesOnlyItsBits)
{
    const std::string file = NewFile("radio.zcf");
    // Bytes the lists do not cover, one that no node covers and one that a node reads
    // in a form the program would not write, must come through an import untouched.
    std::string text = CliSandbox::ReadFile(file);
    // Overwrites one byte in the hex text of the image. Each data line begins, after its CR LF,
    // with the 16-aligned address in four hex digits followed by 10, and holds two hex digits per
    // byte. For 0x3D7 the line is 03D010, and the byte starts 2 + 6 + 2*7 = 22 characters past the
    // CR LF. An ASSERT inside the lambda returns only from the lambda.
    const auto setByte = [&](unsigned address, const char* hex) {
        char line[16];
        std::snprintf(line, sizeof line, "%04X10", address & ~0xFu);
        const auto at = text.find("\r\n" + std::string(line));
        ASSERT_NE(at, std::string::npos) << line;
        text.replace(at + 2 + 6 + 2 * (address % 16), 2, hex);
    };
    setByte(0xF00, "A5");
    setByte(0x3D7, "05");  // the power byte: 5 reads as 5 W, the program writes 1
    CliSandbox::WriteFile(file, text);
    // The hand-edited image must still pass check, so what follows tests the import and not a
    // rejected file.
    ASSERT_EQ(box.Run({"check", file}).out, "OK\n");

    std::string csv = Dump(file, {"--list", "USA", "--csv"});
    // Channel 16's row with TAG set; the same row with the TAG cell empty is the one cell change
    // the import receives.
    const std::string row16 = "\r\n 16 , P    ,TAG,";
    ASSERT_NE(csv.find(row16), std::string::npos);
    csv.replace(csv.find(row16), row16.size(), "\r\n 16 , P    ,,");
    // The result goes to out.zcf, so file keeps the hand-set bytes to compare against.
    const CliRun run = box.Run({"import", file, "--list", "USA", Write("usa.csv", csv), "-o", "out.zcf"});
    ASSERT_EQ(run.status, 0) << run.err;

    // diff exits 1 when the images differ, and its report must name only the tag and neither of
    // the two hand-set bytes.
    const CliRun diff = box.Run({"diff", file, "out.zcf", "--bytes"});
    EXPECT_EQ(diff.status, 1) << diff.err;
    EXPECT_EQ(diff.out, "USA 16  TAG: TAG -> (none)\n");
    const std::string out = CliSandbox::ReadFile(box.Path("out.zcf"));
    // Each line is found in text and the same offset is read in out, which holds because both
    // images share one line layout. Forty characters cover the CR LF, the six-character line start
    // and the 16 bytes as 32 hex digits.
    for (const char* line : {"\r\n0F0010", "\r\n03D010"}) {
        const auto at = text.find(line);
        EXPECT_EQ(out.substr(at, 40), text.substr(at, 40)) << line;
    }
}

TEST_F(CliTablesTest, RefusedAndCorrectedCellsAreReportedAndNothingIsWritten)
{
    const std::string file = NewFile("radio.zcf");
    const std::string original = CliSandbox::ReadFile(file);
    std::string csv = Dump(file, {"--list", "USA", "--csv"});
    // Channel 01A's row in the USA dump; YES in its TAG cell is a value that column refuses.
    const std::string row01A = "\r\n 01A,      ,TAG,";
    csv.replace(csv.find(row01A), row01A.size(), "\r\n 01A,      ,YES,");  // TAG on line 5
    const CliRun refused = box.Run({"import", file, "--list", "USA", Write("usa.csv", csv)});
    // A refused cell stops the whole import with status 65 and names the file, line, column and
    // value. The image stays byte for byte as it was.
    EXPECT_EQ(refused.status, 65);
    EXPECT_NE(refused.err.find("usa.csv: line 5, column 3 (TAG), \"YES\": not TAG or empty"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("nothing written"), std::string::npos);
    EXPECT_EQ(CliSandbox::ReadFile(file), original);

    std::string wx = Dump(file, {"--list", "WX", "--csv"});
    // Replaces the first WX row's comment; 10 is the length of "162.550MHz", and the new text
    // holds characters the radio shows differently.
    wx.replace(wx.find("162.550MHz"), 10, "noaa#v");
    const std::string wxPath = Write("wx.csv", wx);
    // A correction is not applied unless asked for: the status is 65, the message shows what would
    // be stored and points at --accept-corrections, and the image is unchanged.
    const CliRun corrected = box.Run({"import", file, "--list", "WX", wxPath});
    EXPECT_EQ(corrected.status, 65);
    EXPECT_NE(corrected.err.find("line 2, column 3 (Comment), \"noaa#v\": the radio cannot show every character: "
                                 "'#' shows as a space, 'v' becomes 'V'; stored as \"noaa V\""),
              std::string::npos)
        << corrected.err;
    EXPECT_NE(corrected.err.find("--accept-corrections"), std::string::npos);
    EXPECT_EQ(CliSandbox::ReadFile(file), original);

    // With --accept-corrections the same CSV goes in and the correction is still reported on
    // standard error. WX row 1 of the CSV is node WXCH.CH0, whose comment comes back padded to 10
    // characters.
    const CliRun accepted = box.Run({"import", file, "--list", "WX", wxPath, "--accept-corrections"});
    EXPECT_EQ(accepted.status, 0) << accepted.err;
    EXPECT_NE(accepted.err.find("stored as \"noaa V\""), std::string::npos);
    EXPECT_EQ(box.Run({"get", file, "WXCH.CH0.COMMENT"}).out, "noaa V    \n");
}

TEST_F(CliTablesTest, BadInputNamesLineAndColumnAndWritesNothing)
{
    const std::string file = NewFile("radio.zcf");
    const std::string original = CliSandbox::ReadFile(file);
    const std::string csv = Dump(file, {"--list", "USA", "--csv"});
    // Header row of the USA CSV dump, with its CR LF; csv.substr(header.size()) is the dump
    // without it.
    const std::string header = "CH,CH ATR,TAG,TXINH,POC,DUP,COMMENT\r\n";
    // Each case holds a name for failure messages, the CSV text to import, and the part of the
    // error that must say where the input went wrong.
    struct Case {
        const char* name;
        std::string text;
        const char* where;
    };
    const std::vector<Case> cases = {
        {"missing header", csv.substr(header.size()), "line 1: no header row"},
        {"unknown column", "CH,CH ATR,TAG,TX,POC,DUP,COMMENT\r\n" + csv.substr(header.size()),
         "line 1, column 4 (TX), \"TX\": no such column"},
        {"channel that does not exist", header + "117 ,,TAG,,,,\r\n",
         "line 2, column 1 (CH), \"117 \": no such channel"},
        {"duplicated row", header + " 16 , P    ,TAG,,,,CALLING   \r\n 16 , P    ,TAG,,,,CALLING   \r\n",
         "line 3, column 1 (CH), \" 16 \": a second row for channel 16 (the first is on line 2)"},
        {"quoted line break", header + " 16 , P    ,TAG,,,,\"CALL\r\nING\"\r\n",
         "line 2, column 7: a line break inside a quoted cell"},
        {"over-long cell", header + " 16 , P    ,TAG,,,," + std::string(300, 'x') + "\r\n",
         "line 2, column 7: a cell of 300 bytes"},
        {"non-UTF-8 byte", header + " 16 , P    ,TAG,,,,CALL\xE9NG\r\n", "line 2, column 7: bytes that are not UTF-8"},
    };
    // Every case is written to bad.csv, replacing the previous one; each must exit 65, name the
    // place and leave the image unchanged.
    for (const Case& c : cases) {
        const CliRun run = box.Run({"import", file, "--list", "USA", Write("bad.csv", c.text)});
        EXPECT_EQ(run.status, 65) << c.name;
        EXPECT_NE(run.err.find(c.where), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(CliSandbox::ReadFile(file), original) << c.name;
    }

    // 100 MB, refused before it is read.
    const std::string huge = box.Path("huge.csv").string();
    CliSandbox::WriteFile(huge, header);
    // truncate extends the one-line file to 100 MiB without writing data; the tool must refuse it
    // by its size, before reading it.
    ASSERT_EQ(::truncate(huge.c_str(), 100L * 1024 * 1024), 0);
    const CliRun run = box.Run({"import", file, "--list", "USA", huge});
    EXPECT_EQ(run.status, 65);
    EXPECT_NE(run.err.find("larger than 1024 kB"), std::string::npos) << run.err;
    EXPECT_EQ(CliSandbox::ReadFile(file), original);
}

TEST_F(CliTablesTest, TheWholeExportRoundTripsAndRestoresEdits)
{
    // HOLLAND with the rich edits, so MakerReserved.TOTTimer holds 600, a value a fresh file does
    // not hold.
    const std::string rich = NewFile("rich.zcf", "HOLLAND", true);
    const std::string original = CliSandbox::ReadFile(rich);
    for (const char* format : {"--csv", "--json"}) {
        const std::string all = Dump(rich, {"--all", format});
        // format[2] is 'c' for --csv and 'j' for --json, which picks the extension.
        const std::string path = Write(std::string("all") + (format[2] == 'c' ? ".csv" : ".json"), all);
        // Importing the whole export into the file it came from must change no byte.
        const CliRun same = box.Run({"import", rich, "--all", path});
        EXPECT_EQ(same.status, 0) << format << "\n" << same.err;
        EXPECT_EQ(CliSandbox::ReadFile(rich), original) << format;

        // Kept in version control, taken back into a fresh file of the same variant. Its
        // maker adjustments differ from the factory's: they change only with the code.
        const std::string fresh = NewFile("fresh.zcf", "HOLLAND");
        const std::string factory = CliSandbox::ReadFile(fresh);
        // In a fresh file the export would change MakerReserved.TOTTimer, so it is refused with
        // 65, naming that setting and the mode it needs. A wrong --maker-reserve code is a usage
        // error with 64. Neither run touches the file.
        const CliRun locked = box.Run({"import", fresh, "--all", path});
        EXPECT_EQ(locked.status, 65) << format;
        EXPECT_NE(locked.err.find("MakerReserved.TOTTimer"), std::string::npos) << locked.err;
        EXPECT_NE(locked.err.find("only in maker-reserve mode"), std::string::npos) << locked.err;
        EXPECT_EQ(CliSandbox::ReadFile(fresh), factory) << format;
        EXPECT_EQ(box.Run({"import", fresh, "--all", path, "--maker-reserve", "wrong"}).status, 64) << format;
        EXPECT_EQ(CliSandbox::ReadFile(fresh), factory) << format;
        // With the accepted code the fresh file must dump exactly as the rich one, and diff must
        // find nothing between them.
        const CliRun restore = box.Run({"import", fresh, "--all", path, "--maker-reserve", "kestrel"});
        EXPECT_EQ(restore.status, 0) << format << "\n" << restore.err;
        EXPECT_EQ(Dump(fresh, {"--all", format}), all) << format;
        const CliRun diff = box.Run({"diff", rich, fresh});
        EXPECT_EQ(diff.status, 0) << diff.out;
    }
    // With no format option --all gives CSV. The 47 characters are "Table,Row," (10), the list
    // header without its CR LF (35) and the CR LF (2). Settings rows hold the node path in the Row
    // column, then its text.
    const std::string all = Dump(rich, {"--all"});
    EXPECT_EQ(all.substr(0, 47), "Table,Row,CH,CH ATR,TAG,TXINH,POC,DUP,COMMENT\r\n");
    EXPECT_NE(all.find("\r\nSettings,MakerReserved.TOTTimer,600\r\n"), std::string::npos);
    // A refused cell of a whole document names its table and its CSV column.
    std::string bad = all;
    // 30 is the length of "Settings,COMMON.NORMAL.Beep,ON"; LOUD is not among that setting's
    // choices.
    bad.replace(bad.find("Settings,COMMON.NORMAL.Beep,ON"), 30, "Settings,COMMON.NORMAL.Beep,LOUD");
    const CliRun refused = box.Run({"import", rich, "--all", Write("bad.csv", bad)});
    EXPECT_EQ(refused.status, 65);
    // The line number is left out of the match; only the table name before it and the column after
    // it are checked.
    EXPECT_NE(refused.err.find("Settings line "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(", column 3 (Text), \"LOUD\": 'LOUD' is not one of OFF|ON"), std::string::npos)
        << refused.err;
}

TEST_F(CliTablesTest, DiffExitsByTheOutcome)
{
    // Two fresh files of one variant hold the same data, so diff prints nothing and exits 0.
    const std::string a = NewFile("a.zcf");
    const std::string b = NewFile("b.zcf");
    const CliRun equal = box.Run({"diff", a, b});
    EXPECT_EQ(equal.status, 0);
    EXPECT_EQ(equal.out, "");

    // After two edits diff exits 1 and prints one line per changed cell, the FREE list before WX.
    // Report rows count from 1 while paths count from 0, so FREECH.CH2 is F3 and WXCH.CH1 is WX2.
    ASSERT_EQ(box.Run({"set", b, "WXCH.CH1.ATR=Disappear", "FREECH.CH2.RXFREQ=157.0"}).status, 0);
    const CliRun different = box.Run({"diff", a, b});
    EXPECT_EQ(different.status, 1);
    EXPECT_EQ(different.out, "F3  RX Freq: 162.00000 -> 157.00000\nWX2  CH ATR: Appear -> Disappear\n");

    // A file that is not an image makes diff exit 65 rather than report a difference.
    const CliRun refused = box.Run({"diff", a, Write("junk.zcf", "junk\r\n")});
    EXPECT_EQ(refused.status, 65);
    // Malformed argument lists: diff with one file, import without --list or --all, --all together
    // with --list, --json with --list, and an unknown list. Each exits 64; x.csv never exists, so
    // these are found from the arguments alone.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"diff", a},
                                                 {"import", a, "x.csv"},
                                                 {"dump", a, "--all", "--list", "USA"},
                                                 {"dump", a, "--list", "USA", "--json"},
                                                 {"import", a, "--list", "MARS", "x.csv"}})
        EXPECT_EQ(box.Run(args).status, 64) << args[0];
}

}  // namespace
