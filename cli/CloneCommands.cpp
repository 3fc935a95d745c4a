#include "cli/CloneCommands.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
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
#include "platform/TextEscape.h"
#include "platform/qt/QtProfile.h"

namespace k7t::cli {

namespace {

// Applies --port: COMn picks the mapped device of port n, anything starting with "/"
// is a device path. False for anything else.
bool ApplyPort(const ParsedArgs& args, CliDocument& document, int& exitStatus)
{
    const auto port = args.Value("--port");
    if (!port)
        return true;
    CCloneRsIoManager* commands = document.CloneCommands();
    if (!port->empty() && (*port)[0] == '/') {
        if (commands)
            commands->SetDevicePath(*port);
        return true;
    }
    if (port->size() == 4 && ::strncasecmp(port->c_str(), "COM", 3) == 0 && (*port)[3] >= '1' && (*port)[3] <= '4') {
        if (commands)
            commands->SetPortNumber((*port)[3] - '0');
        return true;
    }
    exitStatus = UsageError("'" + *port + "' is neither a device path nor COM1 ... COM4");
    return false;
}

// Where the last clone command kept its backups, so that nobody has to search for them.
void ReportBackups(CliDocument& document)
{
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
    for (const std::string& line : commands->PortFailureDetails())
        Error(line);
}

// A clone command's exit status, explained where the port failed.
int CloneStatus(CloneResult result, CliDocument& document)
{
    if (result == CloneResult::PortUnavailable)
        ExplainPortFailure(document);
    return ResultCode(result);
}

// The devices of --port (repeatable, each a comma list) and --ports (all, or a comma
// list), when they name several ports or --ports is given; empty for the single-port
// commands. False after a usage error.
bool SeveralPorts(const ParsedArgs& args, const Profile& profile, std::vector<std::string>& devices, int& exitStatus)
{
    devices.clear();
    std::vector<std::string> names;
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
    if (!ports && names.size() <= 1)
        return true;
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
        if (name[0] == '/')
            device = name;
        else if (name.size() == 4 && ::strncasecmp(name.c_str(), "COM", 3) == 0 && name[3] >= '1' && name[3] <= '4')
            device = DevicePathForPort(profile, name[3] - '0');
        else {
            exitStatus = UsageError("'" + name + "' is neither a device path nor COM1 ... COM4");
            return false;
        }
        devices.push_back(device);
    }
    // One device by two spellings (a link, a doubled slash) would be opened twice, and
    // the second found held by ourselves.
    std::vector<std::string> resolved;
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
    view.live = ::isatty(STDERR_FILENO) != 0;
    view.quiet = args.Has("--quiet");
    RunWithView(run, view);
    std::vector<MultiClonePort> ports;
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
        if (port.result == CloneResult::Ok && !port.informationModel.empty())
            out += port.device + "\nModel: " + EscapedBytes(port.informationModel) +
                   "\nComment: " + AsciiText(TerminalUi::Tidy(port.informationComment)) + "\n\n";
    }
    out += MultiSummary(ports);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ResultCode(run.WorstResult());
}

int CmdInfo(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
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
    if (!trace.Begin(args, session.Document(), {}, exitStatus))
        return exitStatus;
    return WithTrace(CloneStatus(session.Document().CloneInformation(), session.Document()), trace);
}

int CmdRead(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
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
        if (!std::filesystem::is_directory(*out, ec)) {
            Error("Cannot write into \"" + *out + "\": " + std::strerror(ENOTDIR));
            return status::CannotWrite;
        }
        TerminalUi::CancelOnInterrupt();
        return RunOnPorts(args, SeveralReadOptions(session.Document().Document(), devices, *out));
    }
    if (!CanBeSavedTo(*out))
        return status::CannotWrite;
    TerminalUi::CancelOnInterrupt();
    if (!ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    TraceOutput trace;
    if (!trace.Begin(args, session.Document(), {*out}, exitStatus))
        return exitStatus;
    const CloneResult result = session.Document().CloneRead();
    ReportBackups(session.Document());
    if (result != CloneResult::Ok)
        return WithTrace(CloneStatus(result, session.Document()), trace);
    return WithTrace(session.Document().Save(*out) ? status::Ok : status::CannotWrite, trace);
}

// What the write question says besides "Write to transceiver": which file, for which
// model, to which port. A transceiver of another destination is asked about once the
// write's own information exchange has heard it.
std::string WriteDetail(const ParsedArgs& args, Session& session)
{
    CliDocument& document = session.Document();
    std::string detail = "  file: " + args.positional[0] + " (OZ-K7T " + document.VariantName() + ")";
    if (CCloneRsIoManager* commands = document.CloneCommands()) {
        const auto port = args.Value("--port");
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
    session.Ui().DetailNextQuestion(mb::OkCancel, detail);
    CloneResult declined = CloneResult::Failed;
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
    if (args.Has("--verify") && args.Has("--no-verify"))
        return UsageError("'write' takes --verify or --no-verify, not both");
    TerminalUi::CancelOnInterrupt();
    Session session(args);
    const auto code = args.Value("--maker-reserve");
    if (code && !IsMakerReserveCode(session.Settings(), *code)) {
        Error("wrong maker-reserve access code");
        return status::Usage;
    }
    std::vector<std::string> devices;
    if (!SeveralPorts(args, session.Settings(), devices, exitStatus))
        return exitStatus;
    if (devices.empty() && !ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    CliDocument& document = session.Document();
    const std::string& file = args.positional[0];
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
    if (CCloneRsIoManager* commands = document.CloneCommands()) {
        if (args.Has("--backup-radio"))
            commands->SetBackupBeforeWrite(true);
        if (args.Has("--verify") || args.Has("--no-verify"))
            commands->SetVerifyAfterWrite(args.Has("--verify"));
    }
    if (!devices.empty())
        return WriteToPorts(args, session, devices);
    TraceOutput trace;
    if (!trace.Begin(args, document, {file}, exitStatus))
        return exitStatus;
    session.Ui().DetailNextQuestion(mb::OkCancel, WriteDetail(args, session));
    const CloneResult result = document.CloneWrite();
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
    const ReadOnlyProfile profile(settings);
    std::string listError;
    const std::vector<PortEntry> ports = ListPorts(profile, "/dev", &listError);
    if (!listError.empty())
        Error("warning: " + listError + "; ports are shown without descriptions and USB ids");
    if (ports.empty())
        Error("no serial ports found");
    const std::string out = FormatPorts(ports);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

}  // namespace

Command PortsCommand()
{
    return {.name = "ports", .run = CmdPorts};
}

Command InfoCommand()
{
    return {.name = "info", .valueOptions = {"--port", "--ports", "--trace"}, .switches = {"--quiet"}, .run = CmdInfo};
}

Command ReadCommand()
{
    return {.name = "read",
            .valueOptions = {"--port", "--ports", "-o", "--output", "--trace"},
            .switches = {"--yes", "--quiet"},
            .run = CmdRead};
}

Command WriteCommand()
{
    return {.name = "write",
            .valueOptions = {"--port", "--ports", "--maker-reserve", "--trace"},
            .switches = {"--yes", "--quiet", "--allow-partial", "--backup-radio", "--verify", "--no-verify"},
            .run = CmdWrite};
}

Command BackupsCommand()
{
    return {.name = "backups", .run = CmdBackups};
}

}  // namespace k7t::cli
