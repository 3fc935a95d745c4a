#include "cli/CliCommands.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <optional>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/CliHelp.h"
#include "cli/CliTables.h"
#include "cli/Emulate.h"
#include "cli/TerminalUi.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CK7TModelManager.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"
#include "platform/Csv.h"
#include "platform/MakerReserveCode.h"
#include "platform/Profile.h"
#include "platform/qt/QtProfile.h"
#include "res/FactoryImages.h"

namespace k7t::cli {

namespace {

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "pr-k7t-cli: %s\n%s", message.c_str(), UsageText().c_str());
    return status::Usage;
}

void Error(const std::string& message)
{
    std::fprintf(stderr, "pr-k7t-cli: %s\n", message.c_str());
}

bool ExpectPositional(const ParsedArgs& args, std::size_t min, std::size_t max, int& exitStatus)
{
    const std::size_t n = args.positional.size();
    if (n < min) {
        exitStatus = UsageError("'" + args.command + "' needs more arguments");
        return false;
    }
    if (n > max) {
        exitStatus = UsageError("too many arguments for '" + args.command + "'");
        return false;
    }
    return true;
}

CNode* FindNode(CNode* root, const std::string& path)
{
    CNode* node = root;
    for (const std::string& name : SplitNodePath(path)) {
        if (!node || name.empty())
            return nullptr;
        node = node->GetChild(name);
    }
    return node;
}

std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

// The variants by name that have factory data to start from (JAPAN has none).
std::optional<int> ParseVariant(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto& labels = CK7TModelManager::kVariantLabels;
    for (std::size_t v = 0; v < labels.size(); ++v)
        if (name == labels[v] && FactoryImage(static_cast<int>(v)))
            return static_cast<int>(v);
    return std::nullopt;
}

// Opens FILE into the document; false (with the message shown) when rejected.
bool OpenFile(CliDocument& document, const std::string& path)
{
    const FileResult result = document.Open(path);
    if (result == FileResult::Ok)
        return true;
    Error(path + ": " + std::string(ResultWord(result)));
    return false;
}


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
    if (port->size() == 4 && ::strncasecmp(port->c_str(), "COM", 3) == 0 && (*port)[3] >= '1' &&
        (*port)[3] <= '4') {
        if (commands)
            commands->SetPortNumber((*port)[3] - '0');
        return true;
    }
    exitStatus = UsageError("'" + *port + "' is neither a device path nor COM1 ... COM4");
    return false;
}

// Whether a save to `path` has a chance: a directory to go into, and no directory in
// its place. Checked before a read, so that a typo in -o does not cost the exchange.
bool CanBeSavedTo(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    int errnum = 0;
    if (fs::is_directory(target, ec))
        errnum = EISDIR;
    else if (!fs::exists(parent, ec))
        errnum = ENOENT;
    else if (!fs::is_directory(parent, ec))
        errnum = ENOTDIR;
    if (errnum == 0)
        return true;
    Error("Cannot write \"" + path + "\": " + std::strerror(errnum));
    return false;
}

class Session {
public:
    explicit Session(const ParsedArgs& args)
        : m_ui(TerminalUi::Options{args.Has("--yes"), args.Has("--quiet")}),
          m_profile(m_settings),
          m_document(m_ui, m_profile)
    {
    }

    CliDocument& Document() { return m_document; }
    const Profile& Settings() const { return m_profile; }
    UiServices& Ui() { return m_ui; }
    Profile& WritableSettings() { return m_profile; }

private:
    TerminalUi m_ui;
    QtProfile m_settings;
    // Scripts must not change what the desktop program starts with.
    ReadOnlyProfile m_profile;
    CliDocument m_document;
};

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
        const auto parsed = ParseVariant(*name);
        if (!parsed)
            return UsageError("unknown variant '" + *name + "' (USA, UK, FRANCE or HOLLAND)");
        variant = *parsed;
    }
    Session session(args);
    session.Document().New(variant);
    return session.Document().Save(*out) ? status::Ok : status::CannotWrite;
}

int CmdCheck(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    Session session(args);
    const FileResult result = session.Document().Open(args.positional[0]);
    std::printf("%s\n", std::string(ResultWord(result)).c_str());
    return result == FileResult::Ok ? status::Ok : status::FileRejected;
}

int CmdGet(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, SIZE_MAX, exitStatus))
        return exitStatus;
    Session session(args);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    std::vector<const CNode*> nodes;
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        const CNode* node = FindNode(session.Document().Root(), args.positional[i]);
        if (!node) {
            Error("no such node: " + args.positional[i]);
            return status::NoSuchNode;
        }
        nodes.push_back(node);
    }
    const bool values = args.Has("--value");
    std::string out;
    for (const CNode* node : nodes)
        out += (values ? std::to_string(node->GetValue()) : node->GetText()) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

int CmdSet(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, SIZE_MAX, exitStatus))
        return exitStatus;
    struct Assignment {
        std::string path;
        std::string text;
        std::optional<int> value;
    };
    std::vector<Assignment> assignments;
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        const std::string& arg = args.positional[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0)
            return UsageError("'" + arg + "' is not PATH=TEXT or PATH:=NUMBER");
        if (arg[eq - 1] == ':') {
            const auto value = ParseInt(arg.substr(eq + 1));
            if (!value || eq == 1)
                return UsageError("'" + arg + "' is not PATH:=NUMBER");
            assignments.push_back({arg.substr(0, eq - 1), {}, value});
        } else {
            assignments.push_back({arg.substr(0, eq), arg.substr(eq + 1), std::nullopt});
        }
    }
    Session session(args);
    CliDocument& document = session.Document();
    if (!OpenFile(document, args.positional[0]))
        return status::FileRejected;
    // Every path is checked before the first change, so a typo changes nothing.
    std::vector<CNode*> nodes;
    for (const Assignment& a : assignments) {
        CNode* node = FindNode(document.Root(), a.path);
        if (!node) {
            Error("no such node: " + a.path);
            return status::NoSuchNode;
        }
        nodes.push_back(node);
    }
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        if (assignments[i].value)
            nodes[i]->SetValue(*assignments[i].value);
        else
            nodes[i]->SetText(assignments[i].text);
    }
    const std::string target = args.Value("-o").value_or(args.positional[0]);
    return document.Save(target) ? status::Ok : status::CannotWrite;
}

// --list NAME as one of the five lists; false (usage error) for anything else.
bool ListOption(const ParsedArgs& args, std::optional<ListId>& list, int& exitStatus)
{
    const auto name = args.Value("--list");
    if (!name)
        return true;
    list = FindList(*name);
    if (!list)
        exitStatus = UsageError("unknown list '" + *name + "' (INT, USA, CAN, FREE or WX)");
    return list.has_value();
}

int CmdDump(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    std::optional<ListId> list;
    if (!ListOption(args, list, exitStatus))
        return exitStatus;
    const bool all = args.Has("--all");
    if (all == list.has_value())
        return UsageError("'dump' needs --list INT|USA|CAN|FREE|WX or --all");
    if (args.Has("--csv") && args.Has("--json"))
        return UsageError("'dump' takes --csv or --json, not both");
    if (args.Has("--json") && !all)
        return UsageError("--json is for 'dump --all'; a single list is --csv");

    Session session(args);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    const CNode* root = session.Document().Root();
    const std::string out = !all                ? FormatList(root, *list, args.Has("--csv"))
                            : args.Has("--json") ? FormatAllJson(root)
                                                 : FormatAllCsv(root);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

int CmdImport(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, 2, exitStatus))
        return exitStatus;
    std::optional<ListId> list;
    if (!ListOption(args, list, exitStatus))
        return exitStatus;
    if (args.Has("--all") == list.has_value())
        return UsageError("'import' needs --list INT|USA|CAN|FREE|WX or --all");
    Session session(args);
    const std::string& file = args.positional[0];
    if (!OpenFile(session.Document(), file))
        return status::FileRejected;
    ImportRequest request{args.positional[1], list, args.Value("-o").value_or(file), args.Has("--accept-corrections")};
    return ImportTables(session.Document(), file, request);
}

int CmdDiff(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, 2, exitStatus))
        return exitStatus;
    Session session(args);
    CliDocument other(session.Ui(), session.WritableSettings());
    if (!OpenFile(session.Document(), args.positional[0]) || !OpenFile(other, args.positional[1]))
        return status::FileRejected;
    return DiffDocuments(session.Document(), other, args.Has("--bytes"));
}

int CmdInfo(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    TerminalUi::CancelOnInterrupt();
    Session session(args);
    if (!ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    return ResultCode(session.Document().CloneInformation());
}

int CmdRead(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 0, exitStatus))
        return exitStatus;
    const auto out = args.Value("-o");
    if (!out)
        return UsageError("'read' needs -o FILE");
    if (!CanBeSavedTo(*out))
        return status::CannotWrite;
    TerminalUi::CancelOnInterrupt();
    Session session(args);
    if (!ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    const CloneResult result = session.Document().CloneRead();
    if (result != CloneResult::Ok)
        return ResultCode(result);
    return session.Document().Save(*out) ? status::Ok : status::CannotWrite;
}

int CmdWrite(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    TerminalUi::CancelOnInterrupt();
    Session session(args);
    const auto code = args.Value("--maker-reserve");
    if (code && !IsMakerReserveCode(session.Settings(), *code)) {
        Error("wrong maker-reserve access code");
        return status::Usage;
    }
    if (!ApplyPort(args, session.Document(), exitStatus))
        return exitStatus;
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    // A declined caution leaves normal mode; the caller asked for the whole memory, so
    // nothing is sent.
    if (code && !session.Document().ActivateMakerReserve())
        return ResultCode(CloneResult::Cancelled);
    return ResultCode(session.Document().CloneWrite());
}

int Dispatch(const std::vector<std::string>& argv)
{
    std::string error;
    const auto args = ParseArgs(argv, error);
    if (!args)
        return UsageError(error);
    if (args->help) {
        std::fputs(HelpText(args->command).c_str(), stdout);
        return status::Ok;
    }
    const std::string& c = args->command;
    if (c == "new")
        return CmdNew(*args);
    if (c == "check")
        return CmdCheck(*args);
    if (c == "get")
        return CmdGet(*args);
    if (c == "set")
        return CmdSet(*args);
    if (c == "dump")
        return CmdDump(*args);
    if (c == "import")
        return CmdImport(*args);
    if (c == "diff")
        return CmdDiff(*args);
    if (c == "info")
        return CmdInfo(*args);
    if (c == "read")
        return CmdRead(*args);
    if (c == "write")
        return CmdWrite(*args);
    if (c == "emulate")
        return RunEmulate(*args);
    return UsageError("unknown command '" + c + "'");
}

}  // namespace

int RunCli(const std::vector<std::string>& argv)
{
    const int exitStatus = Dispatch(argv);
    // Lost output (a full disk, a closed pipe) is no success, whatever the command did.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Error(std::string("cannot write standard output") + (errno ? std::string(": ") + std::strerror(errno) : ""));
        return exitStatus == status::Ok ? status::CannotWrite : exitStatus;
    }
    return exitStatus;
}

}  // namespace k7t::cli
