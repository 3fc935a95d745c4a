/*
 * Runs the clone commands info, read and write, and lists the backups and serial ports, with the
 * Command entries that give each its options, overview line and manual. The clone commands check
 * their positional count, open a Session and resolve the ports. When SeveralPorts returns devices,
 * MultiClone runs the command on all of them through RunOnPorts. Otherwise ApplyPort sets the one
 * port on the document's clone command object, a TraceOutput is begun, the exchange runs, and
 * WithTrace combines its status with the trace. CloneResult values become exit codes through
 * ResultCode, while backups kept and port failure details are printed on standard error.
 */
#include "cli/CloneCommands.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/Command.h"
#include "cli/CommandSupport.h"
#include "cli/MultiRun.h"
#include "cli/PortList.h"
#include "cli/TerminalUi.h"
#include "cli/TraceOutput.h"
#include "clone/BackupStore.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/CloneExchange.h"
#include "clone/MultiClone.h"
#include "document/SeveralPorts.h"
#include "platform/MakerReserveCode.h"
#include "platform/Profile.h"
#include "platform/SerialPorts.h"
#include "platform/Text.h"
#include "platform/TextEscape.h"
#include "platform/qt/QtProfile.h"

namespace k7t::cli {

namespace {

// Applies --port: COMn picks the mapped device of port n, anything starting with "/"
// is a device path. False for anything else.
bool ApplyPort(const ParsedArgs& args, CliDocument& document, int& exitStatus)
{
    // Without --port the port already configured stays in use.
    const auto port = args.Value("--port");
    if (!port)
        return true;
    // The command object may be absent. The value is then still checked, but nothing is set.
    CCloneRsIoManager* commands = document.CloneCommands();
    // Only the leading '/' is tested; whether the device exists shows when it is opened.
    if (!port->empty() && (*port)[0] == '/') {
        if (commands)
            commands->SetDevicePath(*port);
        return true;
    }
    if (const auto number = ComPortNumber(*port)) {
        if (commands)
            commands->SetPortNumber(*number);
        return true;
    }
    // Anything ComPortNumber does not accept, and that is not a path, becomes a usage error, and
    // the caller returns exitStatus.
    exitStatus = UsageError("'" + *port + "' is neither a device path nor COM1 ... COM4");
    return false;
}

// Where the last clone command kept its backups, so that nobody has to search for them.
void ReportBackups(CliDocument& document)
{
    // Prints one line per path from the last clone command. Nothing is printed when there is no
    // command object or no backup.
    if (CCloneRsIoManager* commands = document.CloneCommands())
        for (const std::string& path : commands->GetLastBackups())
            std::fprintf(stderr, "Backup kept: %s\n", path.c_str());
}

// After "Cannot access": which device was tried, the system's reason and what helps.
void ExplainPortFailure(CliDocument& document)
{
    CCloneRsIoManager* commands = document.CloneCommands();
    if (!commands)
        return;
    // Each detail line gets the tool prefix through Error.
    for (const std::string& line : commands->PortFailureDetails())
        Error(line);
}

// A clone command's exit status, explained where the port failed.
int CloneStatus(CloneResult result, CliDocument& document)
{
    // Port details are added only for PortUnavailable. Every result then maps through ResultCode.
    if (result == CloneResult::PortUnavailable)
        ExplainPortFailure(document);
    return ResultCode(result);
}

// The devices of --port (repeatable, each a comma list) and --ports (all, or a comma
// list), when they name several ports or --ports is given; empty for the single-port
// commands. False after a usage error.
bool SeveralPorts(const ParsedArgs& args, const Profile& profile, std::vector<std::string>& devices, int& exitStatus)
{
    // devices stays empty unless several ports are requested. The callers read an empty list as
    // "use the single-port path".
    devices.clear();
    std::vector<std::string> names;
    // Splits on commas and drops empty pieces, so "COM1,,COM2," yields COM1 and COM2. This also
    // makes name[0] below safe.
    const auto split = [&names](const std::string& list) {
        for (std::size_t start = 0;;) {
            const auto comma = list.find(',', start);
            const std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!name.empty())
                names.push_back(name);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    };
    for (const std::string& value : args.Values("--port"))
        split(value);
    const auto ports = args.Value("--ports");
    // An empty list is a variable that was not set, not a wish for the default port.
    if (ports && ports->find_first_not_of(',') == std::string::npos) {
        exitStatus = UsageError("--ports needs 'all' or a list of ports");
        return false;
    }
    // A single --port name without --ports stays on the single-port path; ApplyPort handles it.
    if (!ports && names.size() <= 1)
        return true;
    // "all" takes every listed device. Names from --port are still appended after them.
    if (ports && *ports == "all") {
        for (const PortEntry& entry : ListPorts(profile))
            devices.push_back(entry.device);
        if (devices.empty()) {
            Error("no serial ports found");
            exitStatus = status::Unavailable;
            return false;
        }
    } else if (ports) {
        split(*ports);
    }
    for (const std::string& name : names) {
        std::string device;
        // Paths are taken as given, and COM names become the device that DevicePathForPort maps
        // for that number in the profile.
        if (name[0] == '/')
            device = name;
        else if (const auto number = ComPortNumber(name))
            device = DevicePathForPort(profile, *number);
        else {
            exitStatus = UsageError("'" + name + "' is neither a device path nor COM1 ... COM4");
            return false;
        }
        devices.push_back(device);
    }
    // One device by two spellings (a link, a doubled slash) would be opened twice, and
    // the second found held by ourselves.
    std::vector<std::string> resolved;
    // Each device is resolved through realpath, which follows links. A device that cannot be
    // resolved falls back to its lexically normal form, so /dev//ttyUSB0 and /dev/ttyUSB0 still
    // match. Each resolved name is compared only with the earlier ones, so the error names the
    // later spelling and, where it differs, the earlier one.
    for (const std::string& device : devices) {
        char real[PATH_MAX];
        resolved.push_back(::realpath(device.c_str(), real)
                               ? std::string(real)
                               : std::filesystem::path(device).lexically_normal().string());
        const auto first = std::find(resolved.begin(), resolved.end() - 1, resolved.back());
        if (first != resolved.end() - 1) {
            const std::string& earlier = devices[static_cast<std::size_t>(first - resolved.begin())];
            exitStatus = UsageError("port " + device + " is given twice" +
                                    (earlier == device ? std::string() : " (as " + earlier + ")"));
            return false;
        }
    }
    // Checked last, so that port errors are reported before the --trace refusal.
    if (args.Has("--trace")) {
        exitStatus = UsageError("--trace records one port's exchange; give one --port with it");
        return false;
    }
    return true;
}

// Runs the command on every port at once, then tells how each went: the backups kept on
// standard error, a summary line a port on standard output. The worst result is the
// exit status.
int RunOnPorts(const ParsedArgs& args, MultiClone::Options options)
{
    MultiClone run(std::move(options));
    MultiView view;
    // The live view is used only when standard error is a terminal; --quiet is passed on
    // separately.
    view.live = ::isatty(STDERR_FILENO) != 0;
    view.quiet = args.Has("--quiet");
    RunWithView(run, view);
    std::vector<MultiClonePort> ports;
    // The port states are copied out after the run has ended.
    for (std::size_t i = 0; i < run.PortCount(); ++i)
        ports.push_back(run.Port(i));
    std::string out;
    for (const MultiClonePort& port : ports) {
        // What the single command's box says, for the radios that need a look.
        if (port.result != CloneResult::Ok && port.message != port.status) {
            std::string text = port.device + ": ";
            for (const char c : port.message)
                text += c == '\n' ? std::string("\n  ") : std::string(1, c);
            Error(text);
        }
        for (const std::string& path : port.backups)
            std::fprintf(stderr, "Backup kept: %s (%s)\n", path.c_str(), port.device.c_str());
        // For ports that answered, the model is printed through EscapedBytes and the comment is
        // tidied and reduced to ASCII, so radio data cannot put control characters on the
        // terminal.
        if (port.result == CloneResult::Ok && !port.informationModel.empty())
            out += port.device + "\nModel: " + EscapedBytes(port.informationModel) +
                   "\nComment: " + AsciiText(TerminalUi::Tidy(port.informationComment)) + "\n\n";
    }
    out += MultiSummary(ports);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // One failing port makes the whole command fail with the highest result code among them.
    return ResultCode(run.WorstResult());
}

int CmdInfo(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    // Interrupts cancel the exchange from here on, including the several-port run.
    TerminalUi::CancelOnInterrupt();
    Session session(args);
    std::vector<std::string> devices;
    if (!SeveralPorts(args, session.Settings(), devices, exitStatus))
        return exitStatus;
    if (!devices.empty())
        return RunOnPorts(args, SeveralInformationOptions(session.Document().Document(), devices));
    if (!ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    TraceOutput trace;
    // The trace is given no files to protect, because info writes none.
    if (!trace.Begin(args, session.Document(), {}, exitStatus))
        return exitStatus;
    return WithTrace(CloneStatus(session.Document().CloneInformation(), session.Document()), trace);
}

int CmdRead(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    // The output is required, but in which form (file or directory) is only known once the ports
    // are resolved.
    const auto out = args.Value("-o");
    if (!out)
        return UsageError("'read' needs -o FILE");
    Session session(args);
    std::vector<std::string> devices;
    if (!SeveralPorts(args, session.Settings(), devices, exitStatus))
        return exitStatus;
    if (!devices.empty()) {
        // One file a radio, into the directory -o names.
        std::error_code ec;
        // With several ports, -o must be an existing directory; anything else is reported as
        // ENOTDIR with status 73 before any port is opened.
        if (!std::filesystem::is_directory(*out, ec)) {
            Error("Cannot write into \"" + *out + "\": " + std::strerror(ENOTDIR));
            return status::CannotWrite;
        }
        TerminalUi::CancelOnInterrupt();
        return RunOnPorts(args, SeveralReadOptions(session.Document().Document(), devices, *out));
    }
    // The single-port output is checked before any exchange, so an unwritable path fails before
    // the radio is touched.
    if (!CanBeSavedTo(*out))
        return status::CannotWrite;
    TerminalUi::CancelOnInterrupt();
    if (!ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    TraceOutput trace;
    // The output file is passed to the trace so that a trace naming the same file is refused, as
    // the manual's status 64 says.
    if (!trace.Begin(args, session.Document(), {*out}, exitStatus))
        return exitStatus;
    const CloneResult result = session.Document().CloneRead();
    // Backups are reported whatever the result, since a failed read may already have kept one.
    ReportBackups(session.Document());
    if (result != CloneResult::Ok)
        return WithTrace(CloneStatus(result, session.Document()), trace);
    // The file is saved only after a successful read, and a failed save gives CannotWrite.
    return WithTrace(session.Document().Save(*out) ? status::Ok : status::CannotWrite, trace);
}

// What the write question says besides "Write to transceiver": which file, for which
// model, to which port. A transceiver of another destination is asked about once the
// write's own information exchange has heard it.
std::string WriteDetail(const ParsedArgs& args, Session& session)
{
    CliDocument& document = session.Document();
    // args.positional[0] is the FILE that CmdWrite required as its only positional.
    std::string detail = "  file: " + args.positional[0] + " (OZ-K7T " + document.VariantName() + ")";
    if (CCloneRsIoManager* commands = document.CloneCommands()) {
        const auto port = args.Value("--port");
        // The COM number is added only when the port was not given as a path. This includes the
        // case where no --port was given and the configured port is shown.
        const bool byPath = port && !port->empty() && (*port)[0] == '/';
        detail += "\n  port: " + commands->GetDevicePath() +
                  (byPath ? "" : " (COM" + std::to_string(commands->GetPortNumber()) + ")");
    }
    return detail;
}

// The write on several ports: the questions of a single write, asked once for all of
// them before any port is opened; then every radio at once.
int WriteToPorts(const ParsedArgs& args, Session& session, const std::vector<std::string>& devices)
{
    CliDocument& document = session.Document();
    std::string detail = "  file: " + args.positional[0] + " (OZ-K7T " + document.VariantName() + ")\n  " +
                         std::to_string(devices.size()) + " ports:";
    for (const std::string& device : devices)
        detail += "\n    " + device;
    detail += "\n  a transceiver of another destination than the file is not written";
    // Sets the text for the next OK/Cancel question, which is expected during PrepareSeveralWrite.
    // That question is therefore asked once, before any radio is written.
    session.Ui().DetailNextQuestion(mb::OkCancel, detail);
    CloneResult declined = CloneResult::Failed;
    // `declined` starts as Failed, so an empty result that sets no other reason exits with
    // Failed's code.
    auto options = PrepareSeveralWrite(document.Document(), devices, {}, declined);
    if (!options)
        return ResultCode(declined);
    return RunOnPorts(args, std::move(*options));
}

int CmdWrite(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    // Both switches together are refused before any session is opened.
    if (args.Has("--verify") && args.Has("--no-verify"))
        return UsageError("'write' takes --verify or --no-verify, not both");
    TerminalUi::CancelOnInterrupt();
    Session session(args);
    const auto code = args.Value("--maker-reserve");
    // A wrong code stops with status 64 before ports are resolved or the file is opened.
    if (code && !IsMakerReserveCode(session.Settings(), *code)) {
        Error("wrong maker-reserve access code");
        return status::Usage;
    }
    std::vector<std::string> devices;
    if (!SeveralPorts(args, session.Settings(), devices, exitStatus))
        return exitStatus;
    // A single port is applied only when there is no several-port list; the several-port run takes
    // its devices from the list instead.
    if (devices.empty() && !ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    CliDocument& document = session.Document();
    const std::string& file = args.positional[0];
    // OpenFile reports its own error; the command only maps a failure to status 65.
    if (!OpenFile(document, file))
        return status::FileRejected;
    // The reading rule lets a file leave bytes out; a write would send factory data in
    // their place, which nobody asked for.
    if (document.CoveredBytes() < document.ImageSize() && !args.Has("--allow-partial")) {
        Error(file + ": " + CoverageText(document) + "; the rest would be written as factory data");
        Error("nothing was sent; --allow-partial writes it all the same");
        return status::FileRejected;
    }
    // A declined caution leaves normal mode; the caller asked for the whole memory, so
    // nothing is sent.
    if (code && !document.ActivateMakerReserve())
        return ResultCode(CloneResult::Cancelled);
    // Both switches are set before the branch to several ports. Without --verify or --no-verify,
    // the verify setting is left as it stands.
    if (CCloneRsIoManager* commands = document.CloneCommands()) {
        if (args.Has("--backup-radio"))
            commands->SetBackupBeforeWrite(true);
        if (args.Has("--verify") || args.Has("--no-verify"))
            commands->SetVerifyAfterWrite(args.Has("--verify"));
    }
    if (!devices.empty())
        return WriteToPorts(args, session, devices);
    TraceOutput trace;
    // The write's FILE is protected from being overwritten by the trace.
    if (!trace.Begin(args, document, {file}, exitStatus))
        return exitStatus;
    session.Ui().DetailNextQuestion(mb::OkCancel, WriteDetail(args, session));
    const CloneResult result = document.CloneWrite();
    // Backups are reported after every write attempt, successful or not.
    ReportBackups(document);
    return WithTrace(CloneStatus(result, document), trace);
}

int CmdBackups(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    std::vector<BackupEntry> entries;
    std::string error;
    // When the store cannot be listed, its message is printed and the status is CannotRead (74 in
    // the manual).
    if (!BackupStore().List(entries, error)) {
        Error(error);
        return status::CannotRead;
    }
    std::string out = "Time\tEvent\tDestination\tComment\tPath\n";
    // Comments come from the files, names from the folder: escaped, a field stays a field.
    for (const BackupEntry& e : entries)
        out += EscapedBytes(e.time) + "\t" + EscapedBytes(e.event) + "\t" + EscapedBytes(e.destination) +
               (e.radioDestination.empty() ? "" : " (radio " + EscapedBytes(e.radioDestination) + ")") + "\t" +
               EscapedBytes(e.comment) + "\t" + EscapedBytes(e.path) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

int CmdPorts(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    QtProfile settings;
    // Port listing reads the saved settings only through the ReadOnlyProfile wrapper.
    const ReadOnlyProfile profile(settings);
    std::string listError;
    const std::vector<PortEntry> ports = ListPorts(profile, "/dev", &listError);
    // A listing error still prints the devices found, with a warning, and the status stays Ok.
    if (!listError.empty())
        Error("warning: " + listError + "; ports are shown without descriptions and USB ids");
    // An empty list also returns Ok, with only a note on standard error, as the manual states.
    if (ports.empty())
        Error("no serial ports found");
    const std::string out = FormatPorts(ports);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

}  // namespace

Command PortsCommand()
{
    // No options are declared, so ports accepts no option.
    return {
        .name = "ports",
        .overview = "ports                              list the serial ports\n",
        .help = R"(NAME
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
)",
        .run = CmdPorts,
    };
}

Command InfoCommand()
{
    // The valueOptions and switches lists name what info accepts; both --port and --ports appear
    // because the several-port form uses them.
    return {
        .name = "info",
        .valueOptions = {"--port", "--ports", "--trace"},
        .switches = {"--quiet"},
        .overview = "info [--port P] [--trace T]        show the transceiver's information\n",
        .help = R"(NAME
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
)",
        .run = CmdInfo,
    };
}

Command ReadCommand()
{
    // Both -o and --output are declared as value options for the output.
    return {
        .name = "read",
        .valueOptions = {"--port", "--ports", "-o", "--output", "--trace"},
        .switches = {"--yes", "--quiet"},
        .overview =
            "read [--port P] -o FILE [--yes] [--trace T]\n"
            "                                   read the transceiver's memory into FILE\n",
        .help = R"(NAME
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
)",
        .run = CmdRead,
    };
}

Command WriteCommand()
{
    // Declares --verify and --no-verify as separate switches; CmdWrite refuses the two together.
    return {
        .name = "write",
        .valueOptions = {"--port", "--ports", "--maker-reserve", "--trace"},
        .switches = {"--yes", "--quiet", "--allow-partial", "--backup-radio", "--verify", "--no-verify"},
        .overview =
            "write [--port P] FILE [--yes] [--maker-reserve CODE] [--allow-partial]\n"
            "      [--backup-radio] [--verify|--no-verify] [--trace T]\n"
            "                                   write FILE to the transceiver (and read\n"
            "                                   it back to verify)\n"
            // The several-radio forms of info, read and write, after the last of them.
            "info, read -o DIR, write FILE with --port P1 --port P2 ..., --port P1,P2\n"
            "or --ports all                     the same on several radios at once\n",
        .help = R"(NAME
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
)",
        .run = CmdWrite,
    };
}

Command BackupsCommand()
{
    // Declares no options, so backups takes neither options nor positionals.
    return {
        .name = "backups",
        .overview = "backups                            list the backups of read and written data\n",
        .help = R"(NAME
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
)",
        .run = CmdBackups,
    };
}

}  // namespace k7t::cli
