/*
 * Implements the commands that work on clone data files without a transceiver: new, check, dump,
 * import, diff and print. Each has a run function in the anonymous namespace and a Command row
 * built by the public factories below. A run function first checks its positional arguments and
 * options, so a usage error returns before anything is opened. It then builds a Session and opens
 * FILE into its document, mostly with kFileFollows so that the factory decode is skipped. Import
 * locks FILE before it opens it, and the output goes through stdio or an AtomicFile.
 */
#include "cli/FileCommands.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/CliTables.h"
#include "cli/Command.h"
#include "cli/CommandSupport.h"
#include "cli/PrintModule.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "platform/AtomicFile.h"
#include "platform/MakerReserveCode.h"
#include "platform/Text.h"

namespace k7t::cli {

namespace {

// Takes no positional arguments; -o is required and --variant is optional, and variant 0 is used
// when --variant is not given.
int CmdNew(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    const auto out = args.Value("-o");
    if (!out)
        return UsageError("'new' needs -o FILE");
    int variant = 0;
    if (const auto name = args.Value("--variant")) {
        // ParseVariant turns the name into the number that New takes; an unknown name stops the
        // command before any session is built.
        const auto parsed = ParseVariant(*name);
        if (!parsed)
            return UsageError("unknown variant '" + *name + "' (USA, UK, FRANCE or HOLLAND)");
        variant = *parsed;
    }
    // Unlike the commands that open a file, this session starts from the factory data, since it
    // has no file to follow.
    Session session(args);
    session.Document().New(variant);
    // Save reports only success or failure, so any failure becomes status::CannotWrite.
    return session.Document().Save(*out) ? status::Ok : status::CannotWrite;
}

// Takes exactly one FILE and always prints the result word, even for a rejected file, before
// returning its status.
int CmdCheck(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    // kFileFollows is passed because Open replaces the factory data at once.
    Session session(args, kFileFollows);
    const FileResult result = session.Document().Open(args.positional[0]);
    std::printf("%s\n", std::string(ResultWord(result)).c_str());
    // The reading rule takes a file that leaves bytes out; say so, as a write refuses it.
    if (result == FileResult::Ok && session.Document().CoveredBytes() < session.Document().ImageSize())
        std::printf("partial: %s; write refuses it without --allow-partial\n",
                    CoverageText(session.Document()).c_str());
    // Only Ok gives status::Ok; a partial file is still Ok here, and only the extra line marks it.
    return result == FileResult::Ok ? status::Ok : status::FileRejected;
}

// --list NAME as one of the five lists; false (usage error) for anything else.
bool ListOption(const ParsedArgs& args, std::optional<ListId>& list, int& exitStatus)
{
    // Without --list it succeeds and leaves `list` empty, so each caller decides whether a list
    // was needed.
    const auto name = args.Value("--list");
    if (!name)
        return true;
    // exitStatus is set only when the name is unknown; the return value then reports that `list`
    // stayed empty.
    list = FindList(*name);
    if (!list)
        exitStatus = UsageError("unknown list '" + *name + "' (INT, USA, CAN, FREE or WX)");
    return list.has_value();
}

// Checks the combinations of --list, --all, --csv and --json that the table cannot express, opens
// FILE, turns channel addresses into rows and writes the formatted text to standard output.
int CmdDump(const ParsedArgs& args)
{
    int exitStatus = 0;
    // FILE is required; any further positionals are channel addresses, with no upper bound.
    if (!ExpectPositional(args, 1, SIZE_MAX, exitStatus))
        return exitStatus;
    std::optional<ListId> list;
    if (!ListOption(args, list, exitStatus))
        return exitStatus;
    const bool all = args.Has("--all");
    // Exactly one of --all and --list is needed: giving both or neither is a usage error.
    if (all == list.has_value())
        return UsageError("'dump' needs --list INT|USA|CAN|FREE|WX or --all");
    if (args.Has("--csv") && args.Has("--json"))
        return UsageError("'dump' takes --csv or --json, not both");
    // A single list has no JSON form, so --json goes only with --all.
    if (args.Has("--json") && !all)
        return UsageError("--json is for 'dump --all'; a single list is --csv");
    // From here on, channel addresses imply --list, so `list` holds a value whenever the loop
    // below runs.
    if (all && args.positional.size() > 1)
        return UsageError("channels go with --list, not --all");

    Session session(args, kFileFollows);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    const CNode* root = session.Document().Root();
    // Only the channels asked for, addressed as in node paths: 16A, F1, WX3, or the row
    // form CH32.
    std::vector<int> only;
    // Each address is tried first in the list's own address form. Failing that, it is compared
    // with every row's channel name, ignoring case, and the first row that matches wins.
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        const std::string& address = args.positional[i];
        std::optional<int> row = RowFromAddress(*list, address);
        for (int n = 0; !row && n < ListRowCount(*list); ++n)
            if (SameIgnoringCase(address, ChannelName(n)))
                row = n;
        // An address that neither form accepts ends the command with NoSuchNode before anything is
        // printed.
        if (!row) {
            Error("no such channel in the " + std::string(ListName(*list)) + " list: " + address);
            return status::NoSuchNode;
        }
        // Rows keep the order of the arguments, and an address given twice adds its row twice.
        only.push_back(*row);
    }
    // With --list the choice is tabs or CSV by --csv, with `only` as built above. With --all it is
    // JSON when asked, else the CSV of every table.
    const std::string out = !all                 ? FormatList(root, *list, args.Has("--csv"), only)
                            : args.Has("--json") ? FormatAllJson(root)
                                                 : AllTablesCsv(root);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

// Takes FILE and the table to read, then checks the list option, in-place saving, the lock, the
// access code, the open and partial coverage in that order. It passes all of them to ImportTables
// as one request.
int CmdImport(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, 2, exitStatus))
        return exitStatus;
    std::optional<ListId> list;
    if (!ListOption(args, list, exitStatus))
        return exitStatus;
    // The same rule as dump: exactly one of --all and --list.
    if (args.Has("--all") == list.has_value())
        return UsageError("'import' needs --list INT|USA|CAN|FREE|WX or --all");
    const std::string& file = args.positional[0];
    // The check applies only when the result goes back to FILE; with -o, FILE is only read.
    if (!args.Value("-o") && !IsChangedInPlace(file))
        return status::CannotWrite;
    // The lock is taken on FILE, even when -o names another output, and before the session opens
    // FILE. As a local of this function it stays held through ImportTables.
    const auto lock = LockForChange(file);
    if (!lock)
        return status::CannotWrite;
    Session session(args, kFileFollows);
    // The maker adjustments change only with the access code, as a write sends them.
    const auto code = args.Value("--maker-reserve");
    // The code is checked against the session's settings before FILE is read; a wrong code gives
    // status::Usage, as the help's exit status lists.
    if (code && !IsMakerReserveCode(session.Settings(), *code)) {
        Error("wrong maker-reserve access code");
        return status::Usage;
    }
    if (!OpenFile(session.Document(), file))
        return status::FileRejected;
    std::string filled;
    // Runs after the open, since coverage is known only once FILE is read.
    if (!PartialAllowed(args, session.Document(), file, filled))
        return status::FileRejected;
    // The request holds, in order: the table path, the list (empty for --all), the output (FILE
    // when there is no -o), whether corrections are accepted, whether a maker code was given, and
    // the partial note.
    ImportRequest request{args.positional[1], list,  args.Value("-o").value_or(file), args.Has("--accept-corrections"),
                          code.has_value(),   filled};
    return ImportTables(session.Document(), file, request);
}

// Opens A and B and hands both documents to DiffDocuments, whose result is the exit status.
int CmdDiff(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, 2, exitStatus))
        return exitStatus;
    Session session(args, kFileFollows);
    // The second document shares the session's UI and its read-only profile rather than building
    // its own.
    CliDocument other(session.Ui(), session.WritableSettings(), kFileFollows);
    // B is not opened when A is rejected, so only one file's message is shown.
    if (!OpenFile(session.Document(), args.positional[0]) || !OpenFile(other, args.positional[1]))
        return status::FileRejected;
    return DiffDocuments(session.Document(), other, args.Has("--bytes"));
}

// The channel plan as the desktop program's Export as PDF lays it out. Its QtGui part
// is in the print module, which no other command loads.
int CmdPrint(const ParsedArgs& args)
{
    // Checks FILE, -o and --page, opens FILE, renders the plan to a PDF in memory, then writes it
    // to standard output or atomically to OUT.
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    const auto out = args.Value("-o");
    if (!out)
        return UsageError("'print' needs -o FILE");
    // Paper::Locale stays when --page is not given; only a4 or letter replaces it.
    Paper paper = Paper::Locale;
    if (const auto page = args.Value("--page")) {
        const auto parsed = ParsePaper(*page);
        if (!parsed)
            return UsageError("unknown page size '" + *page + "' (a4 or letter)");
        paper = *parsed;
    }
    Session session(args, kFileFollows);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    // "-" is standard output, for a pipe to a viewer or lp.
    const bool toStdout = *out == "-";
    // The output is checked after FILE is accepted but before rendering, so a bad -o costs no
    // render; "-" skips the check.
    if (!toStdout && !CanBeSavedTo(*out))
        return status::CannotWrite;
    std::string pdf;
    std::string error;
    // The plan's HTML and the document's title are the render's input; any render failure becomes
    // status::Unavailable with the module's message.
    if (!RenderPlanPdf(session.Document().ChannelPlanHtml(), session.Document().Title(), paper, pdf, error)) {
        Error("cannot print: " + error);
        return status::Unavailable;
    }
    if (toStdout) {
        // A failed write shows in the flush that ends every command.
        std::fwrite(pdf.data(), 1, pdf.size(), stdout);
        return status::Ok;
    }
    // The PDF goes into the AtomicFile first; only Commit reports failure, using AtomicFile's own
    // Error text.
    AtomicFile file(*out);
    file.Write(pdf);
    if (!file.Commit()) {
        Error(file.Error());
        return status::CannotWrite;
    }
    return status::Ok;
}

}  // namespace

// Designated initializers in field order; fields left out keep their defaults, so new has no
// switches and passThrough stays false.
Command NewCommand()
{
    return {
        .name = "new",
        .valueOptions = {"--variant", "-o", "--output"},
        .overview = "new [--variant NAME] -o FILE       factory data of a variant, saved as FILE\n",
        .help = R"(NAME
    pr-k7t-cli new - write the factory data of a model variant

SYNOPSIS
    pr-k7t-cli new [--variant NAME] -o FILE

DESCRIPTION
    Saves the factory data of the variant NAME as a clone data file. NAME is USA,
    UK, FRANCE or HOLLAND (letter case ignored); without --variant, USA. The
    persisted variant of the desktop program is not changed.

OPTIONS
    --variant NAME    the model variant
    -o, --output FILE the file to write (replaced atomically)

EXIT STATUS
    0 written; 64 usage error; 73 the file cannot be written.
)",
        .run = CmdNew,
    };
}

// Neither option list is filled: check takes only FILE.
Command CheckCommand()
{
    return {
        .name = "check",
        .overview = "check FILE                         read FILE as Open does, print the result\n",
        .help = R"(NAME
    pr-k7t-cli check - check a clone data file

SYNOPSIS
    pr-k7t-cli check FILE

DESCRIPTION
    Reads FILE as the desktop program's Open does and prints the result word:
    OK, CANNOT_OPEN_FILE, FORMAT_ERROR, MISMATCH_MODEL, MISMATCH_REVISION,
    DATA_OVERFLOW or NOT_ENOUGH_DATA. An empty file, which the desktop program
    opens without changing its data, is a FORMAT_ERROR here, as it is for every
    command that reads a file.

    A file may leave parts of the image out, down to its header alone; it is
    still OK, but a second line says how much it covers:
        partial: covers 16 of the 4096 bytes of the image; ...
    write refuses such a file unless --allow-partial is given.

EXIT STATUS
    0 for OK; 65 otherwise; 64 usage error.
)",
        .run = CmdCheck,
    };
}

// --list takes a value; --csv, --json and --all are plain switches, and CmdDump checks how they
// combine.
Command DumpCommand()
{
    return {
        .name = "dump",
        .valueOptions = {"--list"},
        .switches = {"--csv", "--json", "--all"},
        .overview =
            "dump FILE --list LIST [--csv] [CHANNEL...]\n"
            "                                   print a channel list\n"
            "dump FILE --all [--csv|--json]     every list and setting in one document\n",
        .help = R"(NAME
    pr-k7t-cli dump - print a channel list of a clone data file

SYNOPSIS
    pr-k7t-cli dump FILE --list INT|USA|CAN|FREE|WX [--csv] [CHANNEL...]
    pr-k7t-cli dump FILE --all [--csv|--json]

DESCRIPTION
    Prints the rows of a list exactly as the desktop program's list shows them,
    with the column titles as the first line. INT, USA and CAN are the memory
    channel lists (256 rows), FREE the free channels (22 rows), WX the weather
    channels (10 rows). Without --csv the cells are separated by tabs and keep
    their blanks. CHANNEL... prints only those rows, named as in node paths:
    16, 16A, F1 in a memory list, F1 ... F22 in FREE, WX1 ... WX10 in WX.

COLUMNS
    INT, USA, CAN:
      CH        the channel (" 16 ", " 16A"); rows 234-255 show the names of
                the free channels F1 ... F22
      CH ATR    P: the group's priority channel; C: its call channel
      TAG       the channel is scanned (scan tag on: SKIP is OFF)
      TXINH     INH: transmitting is inhibited (TXNG is ON)
      POC       the POC flag is on (PIC is ON)
      DUP       duplex: the channel transmits on another frequency (SMP is
                OFF; for a free channel, TX Freq differs from RX Freq)
      COMMENT   the channel's comment, shared by the three groups
      ---       the channel is not in use (INH is ON)
    FREE: CH (the name), RX Freq, TX Freq ("<---": the same as RX Freq).
    WX: WX (1 ... 10), CH ATR (Appear or Disappear), Comment.

    --all prints every list and every setting that the file holds in one
    document, which 'import --all' takes back: for keeping a radio's setup in
    version control. As CSV (the default) the tables follow one another; each
    begins with a header row whose first cell is "Table", and each row's first
    cell names its table (INT, USA, CAN, FREE, WX, Settings). List rows carry
    their address in a "Row" column (16A, F3, WX2); settings rows hold a node
    path and its text. As JSON it is one object: each list an array of rows by
    column title, "Settings" an object of paths and texts.

OPTIONS
    --list LIST    the list to print
    --all          every list and setting
    --csv          RFC 4180 CSV (CR LF line ends, quotes where needed)
    --json         JSON (with --all)

EXIT STATUS
    0 success; 64 usage error; 65 the file was rejected; 66 no such channel.
)",
        .run = CmdDump,
    };
}

// --maker-reserve takes a value, the code; --allow-partial is the switch that PartialAllowed
// reads.
Command ImportCommand()
{
    return {
        .name = "import",
        .valueOptions = {"--list", "-o", "--output", "--maker-reserve"},
        .switches = {"--all", "--accept-corrections", "--allow-partial"},
        .overview =
            "import FILE --list LIST CSV [-o OUT] [--accept-corrections]\n"
            "import FILE --all DOC [-o OUT] [--accept-corrections] [--maker-reserve CODE]\n"
            "    [--allow-partial]              take lists (and settings) back from tables\n",
        .help = R"(NAME
    pr-k7t-cli import - take channel lists and settings back from tables

SYNOPSIS
    pr-k7t-cli import FILE --list INT|USA|CAN|FREE|WX CSV [-o OUT] [--accept-corrections]
    pr-k7t-cli import FILE --all DOC [-o OUT] [--accept-corrections] [--maker-reserve CODE]
                      [--allow-partial]

DESCRIPTION
    Opens FILE, takes the rows of CSV into the list (or of DOC, written by
    'dump --all' as CSV or JSON, into every list and the settings) and saves
    to OUT, or else back to FILE. Only the image bits that changed cells change
    are written; every other byte of FILE stays as it was.

    The CSV is the form 'dump --list LIST --csv' writes: a header row with the
    column titles is required (columns may come in any order or be left out);
    cells may be padded as the list shows them or trimmed. Rows are found by
    their CH column (in the weather list the WX number), or by a Row column of
    addresses (16A, F3, WX2) when there is one; rows may come in any order and
    may be left out. In the FREE list the CH column is the channel's name and
    finds the row: rename free channels in a table with a Row column.

    Each cell goes through the rule of the desktop program's edit dialog or
    toggle: TAG, TXINH, POC and DUP are their word or empty; CH ATR holds P
    and C (a group keeps exactly one of each; move them by marking another
    channel in use); "---" in every flag column inhibits a channel; comments
    are padded to 10 and converted by the radio's character rule; free names,
    frequencies and weather texts go through their nodes. Cells that no dialog
    edits (CH, the DUP of A channels and free channel rows) must keep their
    value.

    The maker adjustments (MakerReserved.* in the settings) change only with
    the maker-reserve access code, as write --maker-reserve CODE sends them: a
    settings row that would change one is refused without it, one that keeps
    its value passes. A CSV whose columns are those of another list than
    --list is refused in one line that names the list it holds. A UTF-8
    byte-order mark is skipped; tables above 1024 kB are refused.

    Every refused cell, and every cell that would be stored otherwise than
    given (a comment cut to its 10 characters, a character the radio cannot
    show), is listed as: line, column, value, reason and what would be stored.
    Then nothing is written, unless every listed cell is a correction and
    --accept-corrections is given. The desktop program's import follows the
    same rule: it lists such cells in its report and stores them only when
    the report is confirmed. Corrections that leave every cell as it is (a
    name cut back to the name it has) change nothing: the notes are listed,
    nothing is written, and the status is 0.

    A FILE that leaves parts of the image out is refused (status 65) unless
    --allow-partial is given, as for set.

OPTIONS
    --list LIST              the list the CSV holds
    --all                    DOC holds every list and the settings
    -o, --output OUT         the file to write instead of FILE
    --accept-corrections     store the corrected values
    --maker-reserve CODE     the access code: maker adjustments may change
    --allow-partial          save a FILE that leaves parts of the image out

EXIT STATUS
    0 saved; 64 usage error (also a wrong access code); 65 the file or the
    table was refused (nothing written); 73 the file cannot be written.
)",
        .run = CmdImport,
    };
}

// Only --bytes is declared; A and B are positionals that CmdDiff counts.
Command DiffCommand()
{
    return {
        .name = "diff",
        .switches = {"--bytes"},
        .overview = "diff A B [--bytes]                 the differences of two files\n",
        .help = R"(NAME
    pr-k7t-cli diff - show the differences of two clone data files

SYNOPSIS
    pr-k7t-cli diff A B [--bytes]

DESCRIPTION
    Lists every difference in the terms the lists and settings use: first the
    channels by list and address, such as
        USA 16A  TAG: TAG -> (none)
        USA 20  CH Inhibit: OFF -> ON
        INT/USA/CAN 16  COMMENT: CALLING -> HAIL
        F3  RX Freq: 156.80000 -> 157.00000
        WX2  CH ATR: Appear -> Disappear
    (a comment belongs to the channel number in all three groups, so it is
    listed once), then the settings by node path, such as
        COMMON.NORMAL.Beep: OFF -> ON
    With --bytes, last the image bytes that differ where no node shows it: the
    bytes no node covers (a write sends the factory values there) and bytes a
    transceiver stored otherwise for the same values, as
        0x0F00-0x0F03: 01 02 03 04 -> 01 02 03 05

OPTIONS
    --bytes    also the bytes that no node shows

EXIT STATUS
    0 no difference; 1 differences listed; 64 usage error; 65 a file was
    rejected.
)",
        .run = CmdDiff,
    };
}

// --page takes a value that ParsePaper checks in CmdPrint.
Command PrintCommand()
{
    return {
        .name = "print",
        .valueOptions = {"-o", "--output", "--page"},
        .overview =
            "print FILE -o OUT [--page a4|letter]\n"
            "                                   the channel plan as a PDF file\n",
        .help = R"(NAME
    pr-k7t-cli print - write the channel plan of a clone data file as PDF

SYNOPSIS
    pr-k7t-cli print FILE -o OUT [--page a4|letter]

DESCRIPTION
    Opens FILE and writes its channel plan to OUT as a PDF file, laid out as
    the desktop program's File > Export as PDF does: a header with the file's
    name, the destination and the date; the channels in use of the INT, USA
    and CAN groups with their flags and comments; the free and the weather
    channels; every setting. OUT is replaced atomically: a failed print leaves
    an older OUT as it was.

    No display is needed. The renderer is a module of its own,
    pr-k7t-print.so (beside the tool, or in lib/<triplet>/pr-k7t of its
    installation, such as /usr/lib/x86_64-linux-gnu/pr-k7t), which only this
    command loads.

OPTIONS
    -o, --output OUT    the PDF file to write; - for standard output
    --page a4|letter    the paper; by default Letter where the locale measures
                        in inches (LC_ALL, LC_MEASUREMENT or LANG such as
                        en_US), else A4

EXIT STATUS
    0 written; 64 usage error; 65 the file was rejected; 69 the print module
    is missing or cannot render; 73 OUT cannot be written.
)",
        .run = CmdPrint,
    };
}

}  // namespace k7t::cli
