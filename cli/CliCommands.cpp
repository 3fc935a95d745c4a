#include "cli/CliCommands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/CliHelp.h"
#include "cli/CliTables.h"
#include "cli/Emulate.h"
#include "cli/MultiRun.h"
#include "cli/PortList.h"
#include "cli/PrintModule.h"
#include "cli/TerminalUi.h"
#include "clone/BackupStore.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/MultiClone.h"
#include "clone/ProtocolTrace.h"
#include "document/SeveralPorts.h"
#include "model/CCloneManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TNodeCheck.h"
#include "model/K7TNodePath.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "platform/AtomicFile.h"
#include "platform/Csv.h"
#include "platform/FileLock.h"
#include "platform/InputFile.h"
#include "platform/MakerReserveCode.h"
#include "platform/Profile.h"
#include "platform/TempFile.h"
#include "platform/Text.h"
#include "platform/TextEscape.h"
#include "platform/qt/QtProfile.h"
#include "res/FactoryImages.h"
#include "res/Strings.h"
#include "platform/SerialPorts.h"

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

// A node path as people type it (channels as the lists label them, names in any letter
// case); null after the message when it names nothing.
CNode* FindNode(CNode* root, const std::string& path, std::vector<std::string>* names = nullptr)
{
    ResolvedPath resolved = ResolveNodePath(root, path);
    if (!resolved.node) {
        Error("no such node: " + ShownInput(path) + " (" + ShownInput(resolved.error, 120) + ")");
        return nullptr;
    }
    if (names)
        *names = std::move(resolved.names);
    return resolved.node;
}

// The nodes below `node` that hold a value kept in the file, depth-first in child
// order, with their names from the root.
void CollectValues(CNode* node, std::vector<std::string>& names,
                   std::vector<std::pair<CNode*, std::vector<std::string>>>& out)
{
    if (DescribeNode(node).kind != ValueKind::None) {
        if (CK7TRadioDataManager::IsStored(names))
            out.emplace_back(node, names);
        return;
    }
    for (CNode* child : node->Children()) {
        names.push_back(child->GetName());
        CollectValues(child, names, out);
        names.pop_back();
    }
}

// "PATH=TEXT", or "PATH:=VALUE" where a value has no text (a choice without a label
// for it, or with --value): a line that set takes back as it stands.
std::string AssignmentLine(const CNode* node, const std::vector<std::string>& names, bool values)
{
    const NodeRule rule = DescribeNode(node);
    const bool numeric =
        rule.kind == ValueKind::Choice || rule.kind == ValueKind::Number || rule.kind == ValueKind::Frequency;
    // A choice whose value has no label goes back as the value.
    const bool unlabelled = rule.kind == ValueKind::Choice && node->GetText().empty();
    if (numeric && (values || unlabelled))
        return ShownNodePath(names) + ":=" + std::to_string(node->GetValue());
    return ShownNodePath(names) + "=" + NodeValueText(node);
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
    if (const auto number = ComPortNumber(*port)) {
        if (commands)
            commands->SetPortNumber(*number);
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

std::string CoverageText(const CliDocument& document)
{
    return "covers " + std::to_string(document.CoveredBytes()) + " of the " + std::to_string(document.ImageSize()) +
           " bytes of the image";
}

// A file that leaves parts of the image out is saved whole, the rest from factory data;
// after that nothing tells it from a whole file, so only --allow-partial does it. False
// (after the message) when refused; `filled` gets what to say once it is saved.
bool PartialAllowed(const ParsedArgs& args, const CliDocument& document, const std::string& file, std::string& filled)
{
    filled.clear();
    if (document.CoveredBytes() >= document.ImageSize())
        return true;
    const std::string ranges = document.MissingRanges();
    if (!args.Has("--allow-partial")) {
        Error(file + ": " + CoverageText(document) + "; saved, it would hold factory data at " + ranges);
        Error("nothing was written; --allow-partial saves it all the same");
        return false;
    }
    filled = file + ": factory data filled in at " + ranges;
    return true;
}

using StartData = CliDocument::StartData;
// For the commands whose first step is opening FILE: the document skips decoding the
// factory data that the file's decode would replace.
constexpr StartData kFileFollows = StartData::FileFollows;

class Session {
public:
    explicit Session(const ParsedArgs& args, StartData start = StartData::Factory)
        : m_ui(TerminalUi::Options{args.Has("--yes"), args.Has("--quiet")}), m_profile(m_settings),
          m_document(m_ui, m_profile, start)
    {
    }

    CliDocument& Document() { return m_document; }
    TerminalUi& Ui() { return m_ui; }
    const Profile& Settings() const { return m_profile; }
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
    Session session(args, kFileFollows);
    const FileResult result = session.Document().Open(args.positional[0]);
    std::printf("%s\n", std::string(ResultWord(result)).c_str());
    // The reading rule takes a file that leaves bytes out; say so, as a write refuses it.
    if (result == FileResult::Ok && session.Document().CoveredBytes() < session.Document().ImageSize())
        std::printf("partial: %s; write refuses it without --allow-partial\n",
                    CoverageText(session.Document()).c_str());
    return result == FileResult::Ok ? status::Ok : status::FileRejected;
}

int CmdGet(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, SIZE_MAX, exitStatus))
        return exitStatus;
    Session session(args, kFileFollows);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    std::vector<std::pair<CNode*, std::vector<std::string>>> nodes;
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        std::vector<std::string> names;
        CNode* node = FindNode(session.Document().Root(), args.positional[i], &names);
        if (!node)
            return status::NoSuchNode;
        nodes.emplace_back(node, std::move(names));
    }
    const bool values = args.Has("--value");
    std::string out;
    for (auto& [node, names] : nodes) {
        // A group prints as the assignments that set takes back.
        if (DescribeNode(node).kind == ValueKind::None) {
            std::vector<std::pair<CNode*, std::vector<std::string>>> below;
            CollectValues(node, names, below);
            for (const auto& [leaf, leafNames] : below)
                out += AssignmentLine(leaf, leafNames, values) + "\n";
            continue;
        }
        out += (values ? std::to_string(node->GetValue()) : NodeValueText(node)) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

// Whether a document can be saved where it was read: a regular file (through links),
// not a pipe or a device, which the save would write in place or wait on for ever. False
// after the message.
bool IsChangedInPlace(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return true;  // a missing file is the open's to report
    Error("\"" + ShownInput(path) +
          "\" is not a regular file; a document is changed in a file (-o FILE saves "
          "elsewhere)");
    return false;
}

// Held from the read to the save: commands that change one file take turns, so that no
// edit is lost. Empty, with the message shown, when the file stayed busy too long.
std::optional<FileLock> LockForChange(const std::string& path)
{
    std::string error;
    auto lock = FileLock::Acquire(path, FileLock::kDefaultWaitMs, &error);
    if (!lock)
        Error(error);
    return lock;
}

struct Assignment {
    std::string source;  // as given, for messages: the argument, or "LIST: line N: TEXT"
    std::string path;
    std::string text;
    std::optional<int> value;
};

// One assignment as it came: from the command line, or a line of a --from list.
struct AssignmentSource {
    std::string text;
    std::string where;  // "" for an argument, else "LIST: line N"
};

// "PATH=TEXT" or "PATH:=NUMBER"; nullopt (after the message) for anything else: a usage
// error on the command line, bad content (65) in a list.
std::optional<Assignment> ParseAssignment(const AssignmentSource& in, int& exitStatus)
{
    const std::string& arg = in.text;
    const std::string shown = (in.where.empty() ? "" : in.where + ": ") + ShownInput(arg);
    const auto refuse = [&](const char* form) {
        const std::string message =
            (in.where.empty() ? "" : in.where + ": ") + "'" + ShownInput(arg) + "' is not " + form;
        if (in.where.empty()) {
            exitStatus = UsageError(message);
        } else {
            Error(message);
            exitStatus = status::FileRejected;
        }
        return std::nullopt;
    };
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        return refuse("PATH=TEXT or PATH:=NUMBER");
    if (arg[eq - 1] == ':') {
        const auto value = ParseInt(arg.substr(eq + 1));
        if (!value || eq == 1)
            return refuse("PATH:=NUMBER");
        return Assignment{shown, arg.substr(0, eq - 1), {}, value};
    }
    return Assignment{shown, arg.substr(0, eq), arg.substr(eq + 1), std::nullopt};
}

// A list of assignments is a few kilobytes (every stored value of a radio: about 80 kB).
constexpr std::size_t kAssignmentListMaxBytes = 1024 * 1024;

// The lines of --from FILE ("-": standard input): one assignment a line, as get prints
// a group; empty lines and lines starting with "#" are skipped. False after the message
// for a list that cannot be read, is too large or is no text.
bool ReadAssignmentLines(const std::string& path, std::vector<AssignmentSource>& lines)
{
    std::string text;
    std::string reason;
    const std::string name = path == "-" ? std::string("standard input") : "\"" + ShownInput(path) + "\"";
    // A named pipe is read as "-" is, so that `--from <(command)` and a writer that
    // starts later work.
    switch (ReadInputFile(path, kAssignmentListMaxBytes, text, reason, true, true)) {
    case InputRead::Ok:
        break;
    case InputRead::TooLarge:
        Error(name + ": " + reason + "; no list of assignments is");
        return false;
    case InputRead::CannotRead:
        Error("cannot read " + name + ": " + reason);
        return false;
    }
    std::string_view rest = text;
    CsvError encoding;
    if (!SkipUtf8Mark(rest, encoding)) {
        Error(name + ": " + encoding.message);
        return false;
    }
    for (int number = 1; !rest.empty(); ++number) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos) {
            Error(name + ": line " + std::to_string(number) +
                  ": a NUL byte: UTF-16 text or a binary file, not a list of assignments");
            return false;
        }
        if (!line.empty() && line[0] != '#')
            lines.push_back({std::string(line), (path == "-" ? std::string("standard input") : ShownInput(path)) +
                                                    ": line " + std::to_string(number)});
    }
    return true;
}

// Free channels whose two frequencies were equal: setting only one of them makes the
// channel a split (duplex) one, which is easy to do by mistake.
void WarnAboutSplits(CNode* root, const std::vector<std::vector<std::string>>& assigned,
                     const std::vector<std::pair<int, int>>& before)
{
    CNode* free = root->GetChild("FREECH");
    for (int f = 0; free && f < static_cast<int>(before.size()); ++f) {
        CNode* channel = free->GetChild(ChannelName(f));
        const auto [rx, tx] = before[static_cast<std::size_t>(f)];
        if (!channel || rx != tx)
            continue;
        bool rxSet = false;
        bool txSet = false;
        for (const auto& names : assigned) {
            if (names.size() == 3 && names[0] == "FREECH" && names[1] == ChannelName(f)) {
                rxSet = rxSet || names[2] == "RXFREQ";
                txSet = txSet || names[2] == "TXFREQ";
            }
        }
        const CNode* rxNode = channel->GetChild("RXFREQ");
        const CNode* txNode = channel->GetChild("TXFREQ");
        if (rxSet == txSet || !rxNode || !txNode || rxNode->GetValue() == txNode->GetValue())
            continue;
        const std::string address = ShownNodePath({"FREECH", ChannelName(f)});
        Error("warning: " + address + " receives on " + rxNode->GetText() + " and transmits on " + txNode->GetText() +
              ": it becomes a split (duplex) channel; set " + address + (rxSet ? ".TXFREQ" : ".RXFREQ") +
              " too to keep it simplex");
    }
}

// The file is the judge of what set stores: the nodes go into the image and come back
// out of it, and a value that does not come back as it went (5 in a two-bit field) is
// refused, whatever range the node itself takes. False after the messages.
bool KeptByTheFile(CliDocument& document, const std::vector<Assignment>& assignments, const std::vector<CNode*>& nodes,
                   const std::vector<std::vector<std::string>>& paths)
{
    std::vector<std::pair<int, std::string>> stored;
    for (const CNode* node : nodes)
        stored.emplace_back(node->GetValue(), node->GetText());
    document.Manager().EncodeNodes();
    document.Manager().DecodeNodes();
    bool kept = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Said once for a node that several assignments name.
        if (std::find(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(i), nodes[i]) !=
            nodes.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        if (nodes[i]->GetValue() == stored[i].first && nodes[i]->GetText() == stored[i].second)
            continue;
        const Assignment& a = assignments[i];
        const std::string given = a.value ? std::to_string(*a.value) : "'" + ShownInput(a.text) + "'";
        const NodeRule rule = DescribeNode(nodes[i]);
        Error(a.source + ": the clone data file cannot keep " + given + " in " + ShownNodePath(paths[i]) +
              ": it would read back as '" + ShownInput(NodeValueText(nodes[i])) + "'" +
              (rule.allowed.empty() ? "" : "; it takes " + rule.allowed));
        kept = false;
    }
    return kept;
}

int CmdSet(const ParsedArgs& args)
{
    int exitStatus = 0;
    const auto from = args.Value("--from");
    if (!ExpectPositional(args, from ? 1 : 2, SIZE_MAX, exitStatus))
        return exitStatus;
    const std::string& file = args.positional[0];
    if (!args.Value("-o") && !IsChangedInPlace(file))
        return status::CannotWrite;
    std::vector<AssignmentSource> sources;
    for (auto arg = args.positional.begin() + 1; arg != args.positional.end(); ++arg)
        sources.push_back({*arg, {}});
    const std::size_t given = sources.size();
    if (from && !ReadAssignmentLines(*from, sources))
        return status::FileRejected;
    // An empty list is a writer that failed, or the wrong file: nothing set is no success.
    if (from && sources.size() == given) {
        Error((*from == "-" ? std::string("standard input") : "\"" + ShownInput(*from) + "\"") +
              ": no assignments; nothing was written to " + args.Value("-o").value_or(file));
        return status::FileRejected;
    }
    std::vector<Assignment> assignments;
    for (const AssignmentSource& arg : sources) {
        auto assignment = ParseAssignment(arg, exitStatus);
        if (!assignment)
            return exitStatus;
        assignments.push_back(std::move(*assignment));
    }
    const bool acceptCorrections = args.Has("--accept-corrections");
    const auto lock = LockForChange(file);
    if (!lock)
        return status::CannotWrite;
    Session session(args, kFileFollows);
    CliDocument& document = session.Document();
    if (!OpenFile(document, file))
        return status::FileRejected;
    std::string filled;
    if (!PartialAllowed(args, document, file, filled))
        return status::FileRejected;
    CNode* root = document.Root();

    // Every path and every value is checked before the first change: a typo or a value
    // that the radio cannot hold changes nothing.
    std::vector<CNode*> nodes;
    std::vector<std::vector<std::string>> paths;
    for (const Assignment& a : assignments) {
        std::vector<std::string> names;
        CNode* node = FindNode(root, a.path, &names);
        if (!node)
            return status::NoSuchNode;
        nodes.push_back(node);
        paths.push_back(std::move(names));
    }
    std::vector<AssignmentCheck> checks;
    bool refused = false;
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        const Assignment& a = assignments[i];
        AssignmentCheck check;
        if (!CK7TRadioDataManager::IsStored(paths[i]))
            check.reason = "the clone data file does not keep this node";
        else
            check = a.value ? CheckValue(nodes[i], *a.value) : CheckText(nodes[i], a.text);
        const NodeRule rule = DescribeNode(nodes[i]);
        const bool ruleSaid = rule.allowed.empty() || check.reason.find(rule.allowed) != std::string::npos;
        const std::string allowed = ruleSaid ? "" : "; it takes " + rule.allowed;
        if (check.verdict == AssignmentCheck::Verdict::Refused) {
            Error(a.source + ": " + check.reason + allowed);
            refused = true;
        } else if (check.verdict == AssignmentCheck::Verdict::Corrected && !acceptCorrections) {
            Error(a.source + ": " + check.reason + "; it would be stored as '" + check.result +
                  "' (--accept-corrections stores that)");
            refused = true;
        }
        checks.push_back(std::move(check));
    }
    if (refused) {
        Error("nothing was written to " + args.Value("-o").value_or(file));
        return status::FileRejected;
    }

    std::vector<std::pair<int, int>> frequencies;
    if (CNode* free = root->GetChild("FREECH"))
        for (CNode* channel : free->Children())
            frequencies.emplace_back(channel->GetChild("RXFREQ") ? channel->GetChild("RXFREQ")->GetValue() : 0,
                                     channel->GetChild("TXFREQ") ? channel->GetChild("TXFREQ")->GetValue() : 0);
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        if (checks[i].verdict == AssignmentCheck::Verdict::Corrected)
            Error("corrected: " + assignments[i].source + " stored as '" + checks[i].result + "' (" + checks[i].reason +
                  ")");
        Apply(nodes[i], checks[i]);
    }
    if (!KeptByTheFile(document, assignments, nodes, paths)) {
        Error("nothing was written to " + args.Value("-o").value_or(file));
        return status::FileRejected;
    }
    WarnAboutSplits(root, paths, frequencies);
    const std::string target = args.Value("-o").value_or(file);
    if (!document.Save(target))
        return status::CannotWrite;
    if (!filled.empty())
        Error(filled);
    return status::Ok;
}

// One argument is FILE when a file of that name exists or it ends in ".zcf", else PREFIX.
bool LooksLikeFile(const std::string& arg)
{
    std::error_code ec;
    return std::filesystem::exists(arg, ec) ||
           (arg.size() > 4 && SameIgnoringCase(std::string_view(arg).substr(arg.size() - 4), ".zcf"));
}

int CmdPaths(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 0, 2, exitStatus))
        return exitStatus;
    std::optional<std::string> file;
    std::string prefix;
    if (args.positional.size() == 2) {
        file = args.positional[0];
        prefix = args.positional[1];
    } else if (args.positional.size() == 1) {
        if (LooksLikeFile(args.positional[0]))
            file = args.positional[0];
        else
            prefix = args.positional[0];
    }
    Session session(args);
    if (file && !OpenFile(session.Document(), *file))
        return status::FileRejected;
    CNode* root = session.Document().Root();
    std::vector<std::string> names;
    CNode* from = root;
    if (!prefix.empty() && !(from = FindNode(root, prefix, &names)))
        return status::NoSuchNode;
    std::vector<std::pair<CNode*, std::vector<std::string>>> nodes;
    CollectValues(from, names, nodes);
    std::string out;
    for (const auto& [node, path] : nodes) {
        const NodeRule rule = DescribeNode(node);
        out += ShownNodePath(path) + "\t" + ValueKindName(rule.kind) + "\t" + rule.allowed;
        if (file)
            out += "\t" + NodeValueText(node);
        out += "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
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
    if (!ExpectPositional(args, 1, SIZE_MAX, exitStatus))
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
    if (all && args.positional.size() > 1)
        return UsageError("channels go with --list, not --all");

    Session session(args, kFileFollows);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    const CNode* root = session.Document().Root();
    // Only the channels asked for, addressed as in node paths: 16A, F1, WX3, or the row
    // form CH32.
    std::vector<int> only;
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        const std::string& address = args.positional[i];
        std::optional<int> row = RowFromAddress(*list, address);
        for (int n = 0; !row && n < ListRowCount(*list); ++n)
            if (SameIgnoringCase(address, ChannelName(n)))
                row = n;
        if (!row) {
            Error("no such channel in the " + std::string(ListName(*list)) + " list: " + address);
            return status::NoSuchNode;
        }
        only.push_back(*row);
    }
    const std::string out = !all                 ? FormatList(root, *list, args.Has("--csv"), only)
                            : args.Has("--json") ? FormatAllJson(root)
                                                 : AllTablesCsv(root);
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
    const std::string& file = args.positional[0];
    if (!args.Value("-o") && !IsChangedInPlace(file))
        return status::CannotWrite;
    const auto lock = LockForChange(file);
    if (!lock)
        return status::CannotWrite;
    Session session(args, kFileFollows);
    // The maker adjustments change only with the access code, as a write sends them.
    const auto code = args.Value("--maker-reserve");
    if (code && !IsMakerReserveCode(session.Settings(), *code)) {
        Error("wrong maker-reserve access code");
        return status::Usage;
    }
    if (!OpenFile(session.Document(), file))
        return status::FileRejected;
    std::string filled;
    if (!PartialAllowed(args, session.Document(), file, filled))
        return status::FileRejected;
    ImportRequest request{args.positional[1], list,  args.Value("-o").value_or(file), args.Has("--accept-corrections"),
                          code.has_value(),   filled};
    return ImportTables(session.Document(), file, request);
}

int CmdDiff(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 2, 2, exitStatus))
        return exitStatus;
    Session session(args, kFileFollows);
    CliDocument other(session.Ui(), session.WritableSettings(), kFileFollows);
    if (!OpenFile(session.Document(), args.positional[0]) || !OpenFile(other, args.positional[1]))
        return status::FileRejected;
    return DiffDocuments(session.Document(), other, args.Has("--bytes"));
}

// The channel plan as the desktop program's Export as PDF lays it out. Its QtGui part
// is in the print module, which no other command loads.
int CmdPrint(const ParsedArgs& args)
{
    int exitStatus = 0;
    if (!ExpectPositional(args, 1, 1, exitStatus))
        return exitStatus;
    const auto out = args.Value("-o");
    if (!out)
        return UsageError("'print' needs -o FILE");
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
    if (!toStdout && !CanBeSavedTo(*out))
        return status::CannotWrite;
    std::string pdf;
    std::string error;
    if (!RenderPlanPdf(session.Document().ChannelPlanHtml(), session.Document().Title(), paper, pdf, error)) {
        Error("cannot print: " + error);
        return status::Unavailable;
    }
    if (toStdout) {
        // A failed write shows in the flush that ends every command.
        std::fwrite(pdf.data(), 1, pdf.size(), stdout);
        return status::Ok;
    }
    AtomicFile file(*out);
    file.Write(pdf);
    if (!file.Commit()) {
        Error(file.Error());
        return status::CannotWrite;
    }
    return status::Ok;
}

// What names a file: its device and inode, or for one that does not exist yet its
// folder's and its name. nullopt when neither can be had.
struct Identity {
    dev_t device;
    ino_t inode;
    std::string name;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> FileIdentity(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return Identity{st.st_dev, st.st_ino, {}};
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    if (p.filename().empty() || ::stat(folder.c_str(), &st) != 0)
        return std::nullopt;
    return Identity{st.st_dev, st.st_ino, p.filename().string()};
}

// --trace FILE|-: every frame of the clone command, written when the command is through
// (or when a signal ends the tool), never while bytes are on the line. A file appears
// whole, readable by its owner only.
class TraceOutput {
public:
    ~TraceOutput()
    {
        if (m_trace)
            m_trace->Disarm();
        if (m_fd >= 0 && m_fd != STDERR_FILENO) {
            ::close(m_fd);
            ::unlink(m_temporary.c_str());
        }
    }

    // False (with the message shown, `exitStatus` set) when FILE cannot be written or is
    // one of `files`, the command's own data files: the trace would take its place.
    bool Begin(const ParsedArgs& args, CliDocument& document, const std::vector<std::string>& files, int& exitStatus)
    {
        const auto target = args.Value("--trace");
        CCloneRsIoManager* commands = document.CloneCommands();
        if (!target || !commands)
            return true;
        exitStatus = status::CannotWrite;
        if (*target == "-") {
            m_fd = STDERR_FILENO;
        } else {
            const auto trace = FileIdentity(*target);
            for (const std::string& file : files) {
                if (trace && trace == FileIdentity(file)) {
                    exitStatus = UsageError("--trace " + ShownInput(*target) + " names the data file " +
                                            ShownInput(file) + ": the trace would replace it");
                    return false;
                }
            }
            if (!CanBeSavedTo(*target))
                return false;
            // The trace takes the place of the file by a rename, which a file made
            // read-only does not stop: refuse it as opening it for writing would.
            struct stat st {};
            if (::stat(target->c_str(), &st) == 0 && ::access(target->c_str(), W_OK) != 0) {
                Error("Cannot write \"" + *target + "\": " + std::strerror(errno));
                return false;
            }
            const std::filesystem::path path(*target);
            m_target = *target;
            m_temporary = (path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path()) /
                          ("." + path.filename().string() + ".XXXXXX");
            std::string pattern = m_temporary;
            m_fd = ::mkstemp(pattern.data());  // 0600
            if (m_fd < 0) {
                Error("Cannot write \"" + m_target + "\": " + std::strerror(errno));
                return false;
            }
            m_temporary = pattern;
        }
        m_trace = &commands->EnableTrace("pr-k7t-cli " K7T_VERSION);
        m_trace->ArmForSignal(m_fd, m_fd == STDERR_FILENO ? std::string() : m_temporary,
                              m_fd == STDERR_FILENO ? std::string() : m_target);
        return true;
    }

    // False when the trace could not be written (the reason shown).
    bool Finish()
    {
        if (!m_trace)
            return true;
        m_trace->Disarm();
        std::string text = m_trace->Text();
        m_trace = nullptr;
        // A question declined, say: the file still tells what happened.
        if (text.empty())
            text = "# no exchange with the transceiver took place\n";
        bool ok = true;
        for (std::size_t done = 0; ok && done < text.size();) {
            const ssize_t n = ::write(m_fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += ok ? static_cast<std::size_t>(n) : 0;
        }
        if (m_fd == STDERR_FILENO)
            return ok;
        ok = ok && ::fsync(m_fd) == 0;
        const int errnum = ok ? 0 : (errno ? errno : EIO);
        ok = ::close(m_fd) == 0 && ok;
        m_fd = -1;
        ok = ok && ::rename(m_temporary.c_str(), m_target.c_str()) == 0;
        if (!ok) {
            Error("Cannot write \"" + m_target + "\": " + std::strerror(errnum ? errnum : errno));
            ::unlink(m_temporary.c_str());
        }
        return ok;
    }

private:
    ProtocolTrace* m_trace = nullptr;
    int m_fd = -1;
    std::string m_target;
    std::string m_temporary;
};

// A clone command's status, unless the trace asked for could not be written.
int WithTrace(int exitStatus, TraceOutput& trace)
{
    const bool written = trace.Finish();
    return written || exitStatus != status::Ok ? exitStatus : status::CannotWrite;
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
    if (args->version) {
        std::fputs("pr-k7t-cli " K7T_VERSION "\n", stdout);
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
    if (c == "paths")
        return CmdPaths(*args);
    if (c == "ports")
        return CmdPorts(*args);
    if (c == "dump")
        return CmdDump(*args);
    if (c == "import")
        return CmdImport(*args);
    if (c == "diff")
        return CmdDiff(*args);
    if (c == "print")
        return CmdPrint(*args);
    if (c == "info")
        return CmdInfo(*args);
    if (c == "read")
        return CmdRead(*args);
    if (c == "write")
        return CmdWrite(*args);
    if (c == "backups")
        return CmdBackups(*args);
    if (c == "emulate")
        return RunEmulate(*args);
    return UsageError("unknown command '" + c + "'");
}

}  // namespace

int RunCli(const std::vector<std::string>& argv)
{
    // Whatever the command, a signal that ends it takes our temporary files with it.
    RemoveTemporaryFilesOnSignals();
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
