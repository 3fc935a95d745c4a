/*
 * Builds the tool's text for people: a short usage with the command names wrapped into lines, a
 * full manual made of a fixed head, each command's overview and a fixed tail, and a single
 * command's own help. The names, overviews and help texts all come from Commands() and
 * FindCommand, so a command added there shows up in the usage and the manual without any change
 * here. HelpText decides between a command's own help and the manual.
 */
#include "cli/CliHelp.h"

#include <cstddef>

#include "cli/Command.h"

namespace k7t::cli {

// Returns the usage line, the wrapped command list and a pointer to the two help forms, ending in
// a newline so it can be printed as it is.
std::string UsageText()
{
    // The command names as a list that wraps as the help's lines do.
    constexpr std::size_t kWidth = 88;
    // Ten spaces put continued rows under the first name: "commands:" is nine characters and each
    // word starts with a space, so every name begins at column ten.
    const std::string indent = "          ";
    std::string list = "commands:";
    // lineStart is the offset in list where the current output line begins, so list.size() -
    // lineStart is that line's length so far.
    std::size_t lineStart = 0;
    // Names are printed in the order Commands() holds them.
    for (std::size_t i = 0; i < Commands().size(); ++i) {
        // Every name but the last gets a trailing comma; the leading space separates it from
        // whatever comes before it on the same line.
        const std::string word = " " + Commands()[i].name + (i + 1 < Commands().size() ? "," : "");
        // A word that would take the line past 88 characters opens a new line instead. For
        // example, with the line at 84 characters, " write," (7) would make 91, so the list gets a
        // newline, the ten-space indent and "write," without its space, and lineStart moves just
        // past the newline so the indent counts toward the new line.
        if (list.size() - lineStart + word.size() > kWidth) {
            lineStart = list.size() + 1;
            list += "\n" + indent + word.substr(1);
        } else {
            list += word;
        }
    }
    // The caller receives at least three lines, the wrapped list possibly spanning several.
    return "usage: pr-k7t-cli COMMAND [OPTIONS] [ARGS]\n" + list +
           "\nTry 'pr-k7t-cli --help' or 'pr-k7t-cli COMMAND --help'.\n";
}

namespace {

// The manual of the tool, around the overview of its commands.
const char* const kToolHelpHead = R"(NAME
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
)";

// Text only: the statuses, paths and file names it gives are not produced or checked by any code
// in this file, so a change in the tool's behaviour has to be mirrored in this text by hand.
const char* const kToolHelpTail = R"(FIRST STEPS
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

// The head ends with the COMMANDS heading, each command's overview follows with every line
// indented by four spaces, and then a blank line and the tail close the manual.
std::string ToolHelp()
{
    std::string text = kToolHelpHead;
    for (const Command& command : Commands()) {
        // Each overview is taken to end in a newline: every line is copied together with its "\n"
        // and the next search starts just after it, so an overview "a\nb\n" becomes "    a\n
        // b\n", and the loop ends when start reaches the overview's size.
        for (std::size_t start = 0; start < command.overview.size();) {
            const std::size_t end = command.overview.find('\n', start);
            text += "    " + command.overview.substr(start, end - start + 1);
            start = end + 1;
        }
    }
    // The extra newline leaves a blank line between the last overview and FIRST STEPS.
    return text + "\n" + kToolHelpTail;
}

}  // namespace

// An empty name, or one for which FindCommand returns null, gives the whole manual rather than an
// error, so the caller always has text to show.
std::string HelpText(const std::string& command)
{
    const Command* found = command.empty() ? nullptr : FindCommand(command);
    return found ? found->help : ToolHelp();
}

}  // namespace k7t::cli
