#include "cli/CliHelp.h"

#include <map>

#include "cli/Emulate.h"

namespace k7t::cli {

std::string UsageText()
{
    return "usage: pr-k7t-cli COMMAND [OPTIONS] [ARGS]\n"
           "commands: new, check, get, set, paths, dump, import, diff, print, ports, info, read,\n"
           "          write, backups, emulate\n"
           "Try 'pr-k7t-cli --help' or 'pr-k7t-cli COMMAND --help'.\n";
}

namespace {

const char* const kToolHelp = R"(NAME
    pr-k7t-cli - program the OZ-K7T marine transceiver from a terminal

SYNOPSIS
    pr-k7t-cli COMMAND [OPTIONS] [ARGS]
    pr-k7t-cli COMMAND --help
    pr-k7t-cli --help | --version

DESCRIPTION
    Works on the same data as the desktop program PR-K7T: clone data files (.zcf)
    and a transceiver on a serial port through the cloning cable. Every command
    builds the document the desktop program starts with (the persisted model
    variant and its factory data) and then does one job.

    The tool reads the desktop program's settings ($XDG_CONFIG_HOME/Ozra/PR-K7T.ini)
    but never changes them.

COMMANDS
    new [--variant NAME] -o FILE       factory data of a variant, saved as FILE
    check FILE                         read FILE as Open does, print the result
    get FILE PATH... [--value]         print node texts (or values); a group
                                       prints as PATH=TEXT lines
    set FILE ASSIGNMENT... [-o OUT] [--from LIST] [--accept-corrections]
        [--allow-partial]              change nodes and save
    paths [FILE] [PREFIX]              list what can be set, with the values
                                       each node takes (and its text in FILE)
    dump FILE --list LIST [--csv] [CHANNEL...]
                                       print a channel list
    dump FILE --all [--csv|--json]     every list and setting in one document
    import FILE --list LIST CSV [-o OUT] [--accept-corrections]
    import FILE --all DOC [-o OUT] [--accept-corrections] [--maker-reserve CODE]
        [--allow-partial]              take lists (and settings) back from tables
    diff A B [--bytes]                 the differences of two files
    print FILE -o OUT [--page a4|letter]
                                       the channel plan as a PDF file
    ports                              list the serial ports
    info [--port P] [--trace T]        show the transceiver's information
    read [--port P] -o FILE [--yes] [--trace T]
                                       read the transceiver's memory into FILE
    write [--port P] FILE [--yes] [--maker-reserve CODE] [--allow-partial]
          [--backup-radio] [--verify|--no-verify] [--trace T]
                                       write FILE to the transceiver (and read
                                       it back to verify)
    info, read -o DIR, write FILE with --port P1 --port P2 ..., --port P1,P2
    or --ports all                     the same on several radios at once
    backups                            list the backups of read and written data
    emulate [OPTIONS]                  run a simulated transceiver on a pty

FIRST STEPS
    pr-k7t-cli new --variant USA -o boat.zcf     (or: read --port COM1 -o boat.zcf)
    pr-k7t-cli dump boat.zcf --list USA          see the channels
    pr-k7t-cli set boat.zcf CHCOMMENT.16=DISTRESS
                                                 name channel 16
    pr-k7t-cli set boat.zcf WXCH.WX3.ATR=Disappear
                                                 hide weather channel 3
    pr-k7t-cli write --port COM1 boat.zcf        write it to the radio
    pr-k7t-cli read --port COM1 -o check.zcf     read it back, then
    pr-k7t-cli get check.zcf CHCOMMENT.16 WXCH.WX3.ATR
                                                 check it landed

NODE PATHS
    Node names joined with ".", for example CH.USA.16.SKIP,
    COMMON.EXPERT.Dual/TriWatch or FREECH.F1.RXFREQ; "pr-k7t-cli paths" lists
    them all. Names match in any letter case where only one node fits.

    Channels are named as the lists label them:
      CH.USA.16, CH.INT.08A      memory channels 00 ... 116A of a group
      CHCOMMENT.16               the comment of channel 16 (shared by the groups)
      FREECH.F1 ... FREECH.F22   free channels, as numbered in the FREE list;
                                 in a memory group they are CH.USA.F1 ... F22
      WXCH.WX1 ... WXCH.WX10     weather channels
    The row forms stay valid: CH.USA.CH32 is row 32, channel 16 (CH0 ... CH255,
    FREECH.CH0 ... CH21, WXCH.CH0 ... CH9).

    Patterns stand for many nodes in get, set, paths and --from lists:
      *          every node at that place: CH.USA.*.SKIP=ON, CHCOMMENT.*=,
                 WXCH.*.ATR
      FROM..TO   a run of channels in list order: CH.USA.60..88.SKIP=OFF
                 (60, 60A, 61, ... 88), FREECH.F1..F5.NAME=ABC
    A pattern covers every node that it matches and the file keeps
    (CH.USA.*.SKIP passes over PRIOCH, which has no SKIP); one that matches
    nothing is an unknown node (status 66). Quote a pattern in the shell, or
    it may turn into file names: 'CH.USA.*.SKIP=ON'.

LISTS
    dump prints a list as the desktop program shows it. The memory channel
    lists INT, USA and CAN:
      CH        the channel (" 16 ", " 16A"); rows 234-255 show the names of
                the free channels F1 ... F22
      CH ATR    P: the group's priority channel; C: its call channel
      TAG       the channel is scanned (scan tag on: SKIP is OFF)
      TXINH     INH: transmitting is inhibited (TXNG is ON)
      POC       the POC flag is on (PIC is ON)
      DUP       duplex: the channel transmits on another frequency (SMP is
                OFF; for a free channel, TX Freq differs from RX Freq)
      COMMENT   the channel's comment
      ---       the channel is not in use (INH is ON)
    FREE: CH (the name), RX Freq, TX Freq ("<---": the same as RX Freq).
    WX: WX (1 ... 10), CH ATR (Appear or Disappear), Comment.

PORTS
    P is a device path (/dev/ttyUSB0) or COM1 ... COM4, which map to the devices
    set in the settings ("CommPort"/"Device1" ... "Device4"; by default
    /dev/ttyUSB0, /dev/ttyUSB1, /dev/ttyS0, /dev/ttyS1). Without --port the
    persisted port number ("CommPort"/"PortNumber") is used.

SEVERAL RADIOS
    info, read and write run on several radios at once, one cloning cable each,
    when --port is given more than once, as a comma list (--port P1,P2) or as
    --ports all (every serial port the system lists, as 'ports' shows them).
    Each radio has its own exchange, backups, read-back and result; a fault on
    one port leaves the others going. A write asks one question that names
    every port, and refuses a radio that reports another model, revision or
    destination than the file on its own port (status 85). read -o DIR saves
    one file a radio in the directory DIR, named from the port and the radio's
    comment (or destination), such as ttyUSB0_BOAT-1.zcf; an existing file is
    never replaced (ttyUSB0_BOAT-1-2.zcf). On a terminal standard error shows
    a table with a row a port (port, destination reported, phase, progress,
    result), else a line for each step; standard output gets a summary line a
    port (port, destination, result, outcome, separated by tabs). The exit
    status is 0 only when every radio succeeded, else the highest result code
    among them. Ctrl-C cancels every port. --trace takes one port only.

MESSAGES AND QUESTIONS
    Status and message texts go to standard error. Questions are asked on the
    terminal; without one they count as answered Cancel or No, unless --yes
    answers them OK or Yes. A progress bar shows on standard error when it is a
    terminal; --quiet hides it. Ctrl-C during a read or write cancels it as the
    progress window's Cancel does (status 1); a second Ctrl-C ends the tool at once.

BACKUPS
    Every image read from a transceiver, and every image before it is written,
    is kept in $XDG_DATA_HOME/Ozra/PR-K7T/backups (by default ~/.local/share/...)
    as a clone data file named by date and time, destination and event, such as
    2026-12-13T09-41-07_USA_read.zcf; a write in maker-reserve mode (and with
    --backup-radio any write) first reads and keeps the transceiver's memory.
    A write whose backup cannot be kept sends nothing. A backup is always a
    whole image: what a normal write leaves out (the transceiver's own last
    256 bytes) follows from the document after a "#not sent" line. Where the
    data's destination differs from the transceiver's, the name holds both
    (HOLLAND-radio-USA). A write's read-back that differs from what was sent is
    kept as after-write-verify. Backups are never deleted by the tool;
    'backups' lists them.

PROTOCOL TRACE
    --trace FILE on info, read and write records every frame on the cable (and
    time-outs, cancels, port errors and the result) for a support request: one
    line each, with the time in milliseconds since the exchange began, the
    direction (-> sent, <- received, == echo), the frame and its bytes. FILE is
    written when the command is through (or a signal ends the tool), whole and
    readable by you only; - writes it to standard error. A FILE that is the
    command's own data file (by any path to it) is refused (status 64), and a
    file you cannot write is never replaced (status 73), before any exchange.

INPUT FILES
    Files the tool reads (clone data files, assignment lists, CSV and JSON
    tables) are refused above 1024 kB, far more than any real one holds, and
    read no further than that; a device or a pipe that never ends is refused
    the same way. Text is UTF-8; a UTF-8 byte-order mark at the start is
    skipped, a UTF-16 or UTF-32 one is refused by name. Input quoted in a
    message is shortened to 60 characters and an ellipsis, with control bytes
    shown escaped (\x1b).

EXIT STATUS
    0   success
    1   cancelled or declined
    64  usage error (also a wrong maker-reserve access code)
    65  the file was rejected (also an input file that cannot be read, is too
        large or is no text), an assignment the node would not store as
        given, or a partial file to write
    66  no such node
    69  the print module is missing or cannot render
    73  the output file, or standard output, cannot be written; a write that
        could keep no backup (nothing sent)
    74  the backups directory cannot be read
    77  the clone exchange failed
    79  written, but the memory read back differs from what was written
    85  the transceiver is not a compatible OZ-K7T
    91  the serial port cannot be opened

SEE ALSO
    pr-k7t-cli(1)
)";

const std::map<std::string, std::string>& CommandHelp()
{
    static const std::map<std::string, std::string> help = {
        {"new", R"(NAME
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
)"},
        {"check", R"(NAME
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
)"},
        {"get", R"(NAME
    pr-k7t-cli get - print nodes of a clone data file

SYNOPSIS
    pr-k7t-cli get FILE PATH... [--value]

DESCRIPTION
    Opens FILE and prints one line per node path: the node's text (a number's
    value in decimal), or with --value its numeric value. A choice's value
    without a label (COMMON.EXPERT.Dual/TriWatch 2, which the radio keeps but
    names nowhere) prints as its number, never as an empty line. A path that names a
    group (WXCH, CH.USA.16, FREECH.F1, COMMON.NORMAL) prints every node below it
    that the file keeps, as PATH=TEXT lines (PATH:=NUMBER for a value without
    a label) that set --from takes back; so does every node that a pattern
    matches ('WXCH.*.ATR', 'CH.USA.60..88.SKIP'; quote it in the shell). All
    paths are looked up before anything is printed. Channels are named as the
    lists label them (see pr-k7t-cli --help, NODE PATHS).

EXAMPLES
    pr-k7t-cli get boat.zcf CHCOMMENT.16 CH.USA.16.SKIP
    pr-k7t-cli get boat.zcf WXCH > weather.txt
    pr-k7t-cli get boat.zcf 'CH.USA.*.SKIP'

OPTIONS
    --value    print values instead of texts

EXIT STATUS
    0 success; 64 usage error; 65 the file was rejected; 66 no such node.
)"},
        {"set", R"(NAME
    pr-k7t-cli set - change nodes of a clone data file

SYNOPSIS
    pr-k7t-cli set FILE ASSIGNMENT... [-o OUT] [--from LIST] [--accept-corrections]
                   [--allow-partial]

DESCRIPTION
    Opens FILE, applies the assignments in order and saves as the desktop
    program's Save does, to OUT or else back to FILE. The target is replaced
    atomically: a failed save leaves the old file as it was.

    PATH=TEXT      sets the node's text: a label in any letter case (ON, on),
                   a number, a frequency in MHz, a name or comment
    PATH:=NUMBER   sets the node's value (decimal); a value without a label is
                   taken when the node keeps it as given (Dual/TriWatch:=2)

    A PATH may be a pattern (see pr-k7t-cli --help, NODE PATHS):
    'CH.USA.*.SKIP=ON' sets every channel's SKIP, 'CH.USA.60..88.SKIP=OFF'
    those of channels 60, 60A, 61, ... 88. It stands for the assignment of
    every node that it matches, each checked as if it had been typed; quote
    it in the shell.

    Every assignment is checked before anything changes. One that the node
    would not store as given (an unknown label, a value out of range, a
    frequency off the 6.25 kHz raster, characters the radio cannot show, a
    text too long) is refused with the reason and the values the node takes,
    and nothing is written (status 65); one node of a pattern that refuses
    its value refuses the whole command, and every refusal is listed. With
    --accept-corrections the near value that the node would store instead
    (the text cut or converted, the frequency rounded down to the raster, the
    number clamped) is stored and each correction is listed; what has no near
    value stays refused. The
    file is the judge: a value that would not come back from it as given (5
    in a two-bit setting) is refused (status 65) with or without
    --accept-corrections.

    A FILE that leaves parts of the image out (check says "partial") is
    refused (status 65): saved, the rest would hold factory data and nothing
    would tell it from a whole file. With --allow-partial it is saved whole
    and the ranges filled in from factory data are named.

    A channel comment is padded with spaces to its 10 characters, as the
    desktop program's Edit CH dialog stores it. Setting only one frequency of
    a free channel whose two frequencies were equal warns that it becomes a
    split (duplex) channel. pr-k7t-cli paths lists what can be set.

    Commands that change FILE take turns: a set waits for another one on the
    same file (an advisory lock), so that no edit is lost. After five seconds
    it gives up, names the file and changes nothing.

EXAMPLES
    pr-k7t-cli set boat.zcf CHCOMMENT.16=DISTRESS WXCH.WX3.ATR=Disappear
    pr-k7t-cli set boat.zcf FREECH.F1.RXFREQ=156.8 FREECH.F1.TXFREQ=156.8
    pr-k7t-cli set boat.zcf 'CH.USA.*.SKIP=ON' 'CH.USA.60..88.SKIP=OFF'
    pr-k7t-cli get old.zcf WXCH > weather.txt
    pr-k7t-cli set boat.zcf --from weather.txt

OPTIONS
    -o, --output OUT        the file to write instead of FILE
    --from LIST             take assignments from LIST too, one a line ("-":
                            standard input; a named pipe, as <(command), is
                            read as standard input is); empty lines and "#"
                            lines skipped. A list that cannot be read, is
                            larger than 1024 kB or is no text, a line that is
                            no assignment, or a list without assignments, is
                            refused with status 65 (the line named)
    --accept-corrections    store what the nodes would store instead
    --allow-partial         save a FILE that leaves parts of the image out

EXIT STATUS
    0 saved; 64 usage error; 65 the file was rejected, or an assignment that
    the node would not store as given (nothing is saved); 66 no such node
    or pattern that matches nothing (nothing is saved); 73 the file cannot be
    written, or another command held it too long.
)"},
        {"dump", R"(NAME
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
)"},
        {"paths", R"(NAME
    pr-k7t-cli paths - list the nodes that can be set

SYNOPSIS
    pr-k7t-cli paths [FILE] [PREFIX]

DESCRIPTION
    Prints one line per node that a clone data file keeps, below PREFIX (a
    node path, channels as the lists label them, or a pattern such as
    'WXCH.*.ATR'; everything without it):
        PATH <tab> KIND <tab> ALLOWED [<tab> TEXT]
    KIND is choice (one of the labels), number (a range), frequency (MHz on
    the 6.25 kHz raster), text (a length and the characters the radio shows;
    "v>V": what it turns into another) or digits. With FILE, the node's text
    in that file follows. A single argument is FILE when such a file exists
    or it ends in .zcf, else PREFIX.

EXAMPLES
    pr-k7t-cli paths WXCH.WX1
    pr-k7t-cli paths boat.zcf CH.USA.16

EXIT STATUS
    0 success; 64 usage error; 65 the file was rejected; 66 no such node.
)"},
        {"print", R"(NAME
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
)"},
        {"ports", R"(NAME
    pr-k7t-cli ports - list the serial ports

SYNOPSIS
    pr-k7t-cli ports

DESCRIPTION
    Prints a header and one line per serial port that the system reports:
        DEVICE COM DESCRIPTION MANUFACTURER SERIAL USB-ID BY-ID
    (separated by tabs). COM is the port number (COM1 ... COM4) whose device
    it is in the settings; BY-ID is its stable name under /dev/serial/by-id,
    the same whichever USB socket the cable is in, fit for the settings'
    "CommPort"/"Device1" ... "Device4". The descriptions come from Qt Serial
    Port through the module pr-k7t-ports.so; without it the devices alone are
    listed, with a warning.

EXIT STATUS
    0 success (also with no port: a note on standard error); 64 usage error.
)"},
        {"import", R"(NAME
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
)"},
        {"diff", R"(NAME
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
)"},
        {"info", R"(NAME
    pr-k7t-cli info - show the transceiver's information

SYNOPSIS
    pr-k7t-cli info [--port P] [--trace FILE]
    pr-k7t-cli info --port P1 --port P2 ... | --port P1,P2,... | --ports all

DESCRIPTION
    As Clone > Information: asks the connected transceiver for its destination,
    comment and detection flags and prints
        Model: DESTINATION
        Comment: TEXT
    followed by a line for each warning (wet, over-voltage, option unit).

    With several ports, asks every radio at once and prints the port and these
    lines for each that answered, then a summary line a port (see SEVERAL
    RADIOS in 'pr-k7t-cli --help').

OPTIONS
    --port P        a device path or COM1 ... COM4; more than once, or a comma
                    list, for several radios
    --ports all|LIST
                    every serial port the system lists, or a comma list
    --quiet         no progress bar
    --trace FILE    record every frame on the cable in FILE (- standard error)

    When the port cannot be opened, lines after the port message name
    the device tried (and its COM number), the system's reason, the group to
    join for a permission failure, the process that holds a busy port, and
    services known to grab USB serial adapters (ModemManager, brltty).

EXIT STATUS
    0 success; 77 no usable answer; 85 not a compatible OZ-K7T; 91 the port
    cannot be opened; 73 the trace cannot be written; 64 usage error.
)"},
        {"read", R"(NAME
    pr-k7t-cli read - read the transceiver's memory

SYNOPSIS
    pr-k7t-cli read [--port P] -o FILE [--yes] [--quiet] [--trace FILE]
    pr-k7t-cli read --port P1 --port P2 ... -o DIR [--quiet]

DESCRIPTION
    As Clone > Read: reads the connected transceiver's memory and saves it to
    FILE as a clone data file. The model variant follows the transceiver.

    With several ports, reads every radio at once into the directory DIR, one
    file a radio named from the port and the radio's comment (or destination
    when it has none), such as ttyUSB0_BOAT-1.zcf; an existing file is never
    replaced: the new one gets -2, -3, ... Each radio's memory is kept as a
    backup too. A summary line a port follows (see SEVERAL RADIOS in
    'pr-k7t-cli --help').

OPTIONS
    --port P            a device path or COM1 ... COM4; more than once, or a
                        comma list, for several radios
    --ports all|LIST    every serial port the system lists, or a comma list
    -o, --output FILE   the file to write (replaced atomically); with several
                        ports the directory the files go to
    --yes               answer every question OK or Yes
    --quiet             no progress bar
    --trace FILE        record every frame on the cable in FILE (- standard
                        error)

EXIT STATUS
    0 success; 1 cancelled; 77 the exchange failed; 85 not a compatible
    OZ-K7T; 91 the port cannot be opened; 73 FILE (or the trace) cannot be
    written; 64 usage error (also a trace that names FILE).
)"},
        {"write", R"(NAME
    pr-k7t-cli write - write a clone data file to the transceiver

SYNOPSIS
    pr-k7t-cli write [--port P] FILE [--yes] [--maker-reserve CODE] [--quiet]
                     [--allow-partial] [--backup-radio] [--verify|--no-verify]
                     [--trace FILE]
    pr-k7t-cli write --port P1 --port P2 ... FILE [OPTIONS]

DESCRIPTION
    Opens FILE, then as Clone > Write: prepares the data (bytes that no setting
    covers come from the factory data of the variant), asks before writing and
    sends it to the connected transceiver. The question names the file, its
    model variant and the port, and says so when the transceiver reports
    another destination than the file's. y or o answers OK, n or c Cancel.
    The data about to be sent is kept as a backup first (see 'backups'); when
    it cannot be, nothing is sent, the reason is named and the status is 73.

    A file that does not cover the whole image (see check) is refused with
    status 65: the rest would be sent as factory data. --allow-partial sends
    it all the same.

    With --maker-reserve and the right access code, maker-reserve mode is
    switched on first (after its caution) and the whole memory is written,
    maker adjustments included; the code is the desktop program's
    ("Settings"/"MakerReserveCode"). A wrong code stops with status 64 before
    anything is sent. Such a write overwrites the transceiver's own adjustment
    bytes, so the transceiver's memory is read and kept as a backup first; if
    that read fails, nothing is sent.

    After a successful write the memory is read back (one more read, with its
    progress) and compared with what was sent, over the range sent (0x000-0xEFF,
    the whole memory in maker-reserve mode) less the bytes the transceiver
    changes by itself (its running state at 0x3B5-0x3BF). "Verified: the
    transceiver holds what was written." follows the success message; a
    difference is listed by channel and setting, the read-back is kept as a
    backup and the status is 79. A read-back that fails or is cancelled leaves
    the write standing, unverified (status 0, with a message saying so).

    With several ports (--port more than once, a comma list, or --ports all)
    FILE goes to every radio at once. The questions come first, once: the
    caution of maker-reserve mode, then the write question naming the file
    and every port. Each radio then gets what a single write does (backups,
    the write, the read-back) on its own port; a radio that reports another
    model, revision or destination than the file is refused there (85) and
    the others go on. On a terminal a table shows a row a port; standard
    output gets a summary line a port; the exit status is 0 only when every
    radio succeeded, else the highest result code among them. Ctrl-C cancels
    every port; their staging files go, and no backup is left half written.

OPTIONS
    --port P                a device path or COM1 ... COM4; more than once, or
                            a comma list, for several radios
    --ports all|LIST        every serial port the system lists, or a comma list
    --yes                   answer every question OK or Yes
    --maker-reserve CODE    write in maker-reserve mode
    --backup-radio          read and keep the transceiver's memory before any
                            write (the desktop program's "Settings"/
                            "BackupBeforeWrite")
    --quiet                 no progress bar
    --allow-partial         write a file that leaves parts of the image out
    --verify, --no-verify   read the memory back after the write and compare,
                            or not; by default as the desktop program's
                            "Settings"/"VerifyAfterWrite" says (on unless
                            switched off there)
    --trace FILE            record every frame on the cable in FILE (-
                            standard error)

EXIT STATUS
    0 success; 1 cancelled; 77 the exchange failed (also the maker-reserve
    caution answered No); 79 written, but the memory read back differs; 85 not
    a compatible OZ-K7T; 91 the port cannot be opened; 65 FILE was rejected or
    is partial; 73 no backup could be kept (nothing sent) or the trace cannot
    be written; 64 usage error or wrong access code, or a trace that names
    FILE.
)"},
        {"backups", R"(NAME
    pr-k7t-cli backups - list the backups of read and written data

SYNOPSIS
    pr-k7t-cli backups

DESCRIPTION
    Every image read from a transceiver is kept at once, and every image about
    to be written is kept before it is sent, as a clone data file (private to
    you, written whole or not at all) in $XDG_DATA_HOME/Ozra/PR-K7T/backups
    (by default ~/.local/share/Ozra/PR-K7T/backups). Each is a whole image.
    The name tells date and time, the data's destination (and the
    transceiver's, after "-radio-", where it reports another) and the event:
        read                the data Clone > Read received
        read-before-write   the transceiver's memory read before a write (always
                            in maker-reserve mode; with write --backup-radio)
        before-write        the data a write was about to send (with the rest
                            of the image, which a normal write does not send)
        after-write-verify  the memory read back after a write, where it
                            differs from what was sent
    Lists them newest first, one per line with tabs between: time, event,
    destination (HOLLAND (radio USA) where the two differ), clone comment,
    path; the first line names the columns. Open a
    backup with any command that takes a file, or write it back with 'write'.
    Backups are never deleted by the program.

EXIT STATUS
    0 success; 64 usage error; 74 the directory cannot be read.
)"},
        {"emulate", R"(NAME
    pr-k7t-cli emulate - run a simulated OZ-K7T on a pseudo-terminal

SYNOPSIS
    pr-k7t-cli emulate [OPTIONS]

DESCRIPTION
    Starts a simulated transceiver on a pseudo-terminal and prints the device
    path as the first line; point --port of this tool (or a port of the desktop
    program's settings) at it. Runs until interrupted (Ctrl-C). A test and
    demonstration tool: it answers the information request, sends its memory on
    a read and takes a write into memory, with faults that can be switched on.
    Its memory starts as the factory data of --variant (USA by default). A read
    given up half way (the port closed, or a new request) ends its answer, so
    the next exchange works at once.

OPTIONS
)"},
    };

    return help;
}

}  // namespace

std::string HelpText(const std::string& command)
{
    if (command.empty())
        return kToolHelp;
    auto it = CommandHelp().find(command);
    if (it == CommandHelp().end())
        return kToolHelp;
    if (command == "emulate")
        return it->second + EmulatorOptionsText() +
               "\nEXIT STATUS\n    0 after an interrupt; 64 usage error; 71 no pseudo-terminal.\n";
    return it->second;
}

}  // namespace k7t::cli
