/*
 * Implements three command-line commands on a clone data file's node tree: get prints node texts
 * or values, set checks and stores assignments and saves, and paths lists the settable nodes with
 * their kinds and allowed values. FindNode and FindNodes resolve plain paths and patterns.
 * CollectValues expands a group into its stored leaves, and AssignmentLine formats them so that
 * set --from reads get's output back. Set keeps a strict order: parse every assignment, lock and
 * open the file, resolve and check every node, apply, confirm by a round trip through the image,
 * then save.
 */
#include "cli/Assignments.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/Command.h"
#include "cli/CommandSupport.h"
#include "document/PathPatterns.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"
#include "model/K7TNodeCheck.h"
#include "model/K7TNodePath.h"
#include "platform/Csv.h"
#include "platform/InputFile.h"
#include "platform/Text.h"

namespace k7t::cli {

namespace {

// A node path as people type it (channels as the lists label them, names in any letter
// case); null after the message when it names nothing.
CNode* FindNode(CNode* root, const std::string& path, std::vector<std::string>* names = nullptr)
{
    // The message names the typed path and the resolver's reason; names is filled only on success.
    ResolvedPath resolved = ResolveNodePath(root, path);
    if (!resolved.node) {
        Error("no such node: " + ShownInput(path) + " (" + ShownInput(resolved.error, 120) + ")");
        return nullptr;
    }
    if (names)
        *names = std::move(resolved.names);
    return resolved.node;
}

// The nodes a path names: its node, or every node that a pattern matches; empty after
// the message when it names nothing.
std::vector<PathMatch> FindNodes(CNode* root, const std::string& path)
{
    // A plain path goes through FindNode, so it gives the same message and names as a single path
    // does, and at most one match.
    if (!IsPathPattern(path)) {
        PathMatch match;
        match.node = FindNode(root, path, &match.names);
        return match.node ? std::vector<PathMatch>{std::move(match)} : std::vector<PathMatch>{};
    }
    PatternMatches found = MatchPathPattern(root, path);
    // A pattern that matches nothing is reported here; the empty vector tells the caller to stop.
    if (found.matches.empty())
        Error("no such node: " + ShownInput(path) + " (" + ShownInput(found.error, 120) + ")");
    return std::move(found.matches);
}

// The nodes below `node` that hold a value kept in the file, depth-first in child
// order, with their names from the root.
void CollectValues(CNode* node, std::vector<std::string>& names,
                   std::vector<std::pair<CNode*, std::vector<std::string>>>& out)
{
    // A node with a value kind ends the descent: it is listed only if the file stores it, and its
    // children are not visited.
    if (DescribeNode(node).kind != ValueKind::None) {
        if (CK7TRadioDataManager::IsStored(names))
            out.emplace_back(node, names);
        return;
    }
    for (CNode* child : node->Children()) {
        // names works as a stack, pushed before the recursion and popped after, so it again holds
        // the node's own path when the loop ends.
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
    // Only these three kinds have a number that set's := form takes back; every other kind prints
    // as PATH=TEXT.
    const bool numeric =
        rule.kind == ValueKind::Choice || rule.kind == ValueKind::Number || rule.kind == ValueKind::Frequency;
    // A choice whose value has no label goes back as the value.
    const bool unlabelled = rule.kind == ValueKind::Choice && node->GetText().empty();
    // Example: a choice of value 2 with no label prints as PATH:=2 even without --value, because
    // PATH= with an empty text would not bring it back.
    if (numeric && (values || unlabelled))
        return ShownNodePath(names) + ":=" + std::to_string(node->GetValue());
    return ShownNodePath(names) + "=" + NodeValueText(node);
}

int CmdGet(const ParsedArgs& args)
{
    int exitStatus = 0;
    // FILE and at least one PATH are required; ExpectPositional sets exitStatus when they are not
    // given.
    if (!ExpectPositional(args, 2, SIZE_MAX, exitStatus))
        return exitStatus;
    Session session(args, kFileFollows);
    if (!OpenFile(session.Document(), args.positional[0]))
        return status::FileRejected;
    std::vector<PathMatch> nodes;
    std::vector<bool> matched;  // by a pattern: printed with its path, as a group's nodes are
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        std::vector<PathMatch> found = FindNodes(session.Document().Root(), args.positional[i]);
        // Every path is resolved before any output, so one bad path prints nothing and gives the
        // no-such-node status.
        if (found.empty())
            return status::NoSuchNode;
        // matched runs parallel to nodes: one flag for each match, true when the match came from a
        // pattern.
        matched.insert(matched.end(), found.size(), IsPathPattern(args.positional[i]));
        std::move(found.begin(), found.end(), std::back_inserter(nodes));
    }
    // --value applies to every printed node, grouped or not.
    const bool values = args.Has("--value");
    std::string out;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        auto& [node, names] = nodes[i];
        // A group prints as the assignments that set takes back.
        if (DescribeNode(node).kind == ValueKind::None) {
            std::vector<std::pair<CNode*, std::vector<std::string>>> below;
            // names is bound by reference; CollectValues pushes and pops on it and leaves it as it
            // was.
            CollectValues(node, names, below);
            for (const auto& [leaf, leafNames] : below)
                out += AssignmentLine(leaf, leafNames, values) + "\n";
            continue;
        }
        // A node reached by a pattern prints as an assignment, so each line shows which node it
        // belongs to; a node named directly prints only its text or value.
        if (matched[i])
            out += AssignmentLine(node, names, values) + "\n";
        else
            out += (values ? std::to_string(node->GetValue()) : NodeValueText(node)) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status::Ok;
}

// value is set for the := form and text is then empty; otherwise text holds everything after the
// '='.
struct Assignment {
    std::string source;  // as given, for messages: the argument, or "LIST: line N: TEXT"
    std::string path;
    std::string text;
    std::optional<int> value;
};

// One assignment as it came: from the command line, or a line of a --from list.
struct AssignmentSource {
    std::string text;
    // Whether it is empty also decides how ParseAssignment reports an error.
    std::string where;  // "" for an argument, else "LIST: line N"
};

// "PATH=TEXT" or "PATH:=NUMBER"; nullopt (after the message) for anything else: a usage
// error on the command line, bad content (65) in a list.
std::optional<Assignment> ParseAssignment(const AssignmentSource& in, int& exitStatus)
{
    const std::string& arg = in.text;
    // shown is the source kept for later messages: the list location, if any, then the argument as
    // shown.
    const std::string shown = (in.where.empty() ? "" : in.where + ": ") + ShownInput(arg);
    // An argument gives a usage error and a list line gives the file-rejected status; either way
    // nothing is returned.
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
    // eq == 0 refuses an empty path, as in "=ON".
    if (eq == std::string::npos || eq == 0)
        return refuse("PATH=TEXT or PATH:=NUMBER");
    // Example: in "A.B:=5" eq is 4 and arg[3] is ':', so the path is "A.B" and the value 5; in
    // ":=5" eq is 1, so there is no path and it is refused.
    if (arg[eq - 1] == ':') {
        const auto value = ParseInt(arg.substr(eq + 1));
        if (!value || eq == 1)
            return refuse("PATH:=NUMBER");
        return Assignment{shown, arg.substr(0, eq - 1), {}, value};
    }
    // Everything after the first '=' is the text, so a text may contain '=' itself or be empty.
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
    // A named file is quoted in messages; standard input is not.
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
    // A leading UTF-8 byte order mark is dropped; when SkipUtf8Mark fails, the read ends with its
    // message.
    if (!SkipUtf8Mark(rest, encoding)) {
        Error(name + ": " + encoding.message);
        return false;
    }
    // number counts every line, blank and comment lines included, so messages point at the line as
    // an editor shows it.
    for (int number = 1; !rest.empty(); ++number) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // The last line needs no newline: with none left, the whole rest is taken.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Lines that end in CRLF lose the carriage return.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Any NUL byte rejects the whole list, not only its line.
        if (line.find('\0') != std::string_view::npos) {
            Error(name + ": line " + std::to_string(number) +
                  ": a NUL byte: UTF-16 text or a binary file, not a list of assignments");
            return false;
        }
        // A line is skipped as a comment only when '#' is its first character; each kept line
        // carries its location for later messages.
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
    // before holds the free channels' (RX, TX) values in child order, as CmdSet took them before
    // applying; index f is matched to the channel named ChannelName(f).
    CNode* free = root->GetChild("FREECH");
    // With no FREECH node in the tree, free && ends the loop at once.
    for (int f = 0; free && f < static_cast<int>(before.size()); ++f) {
        CNode* channel = free->GetChild(ChannelName(f));
        const auto [rx, tx] = before[static_cast<std::size_t>(f)];
        // Only channels whose two frequencies were equal before the change are checked.
        if (!channel || rx != tx)
            continue;
        bool rxSet = false;
        bool txSet = false;
        for (const auto& names : assigned) {
            // An assignment counts when its resolved path is FREECH, this channel, then RXFREQ or
            // TXFREQ.
            if (names.size() == 3 && names[0] == "FREECH" && names[1] == ChannelName(f)) {
                rxSet = rxSet || names[2] == "RXFREQ";
                txSet = txSet || names[2] == "TXFREQ";
            }
        }
        const CNode* rxNode = channel->GetChild("RXFREQ");
        const CNode* txNode = channel->GetChild("TXFREQ");
        // No warning when both or neither frequency was set, or when the two values still match,
        // as when one was set to the other's value.
        if (rxSet == txSet || !rxNode || !txNode || rxNode->GetValue() == txNode->GetValue())
            continue;
        // The warning names the channel and the frequency that was not set.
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
    // stored keeps what Apply put in each node, to compare after the round trip.
    std::vector<std::pair<int, std::string>> stored;
    for (const CNode* node : nodes)
        stored.emplace_back(node->GetValue(), node->GetText());
    // The nodes are written into the image and read back from it, so a field that cannot hold a
    // value changes that node's value or text.
    document.Manager().EncodeNodes();
    document.Manager().DecodeNodes();
    bool kept = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Said once for a node that several assignments name.
        if (std::find(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(i), nodes[i]) !=
            nodes.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        // Both value and text must come back unchanged; a difference in either is reported.
        if (nodes[i]->GetValue() == stored[i].first && nodes[i]->GetText() == stored[i].second)
            continue;
        const Assignment& a = assignments[i];
        // The message shows the assignment in the form it was given: the number for :=, the quoted
        // text otherwise.
        const std::string given = a.value ? std::to_string(*a.value) : "'" + ShownInput(a.text) + "'";
        const NodeRule rule = DescribeNode(nodes[i]);
        Error(a.source + ": the clone data file cannot keep " + given + " in " + ShownNodePath(paths[i]) +
              ": it would read back as '" + ShownInput(NodeValueText(nodes[i])) + "'" +
              (rule.allowed.empty() ? "" : "; it takes " + rule.allowed));
        // Every failing node is reported before returning, not only the first.
        kept = false;
    }
    return kept;
}

int CmdSet(const ParsedArgs& args)
{
    int exitStatus = 0;
    const auto from = args.Value("--from");
    // With --from the assignments may all come from the list, so only FILE is required.
    if (!ExpectPositional(args, from ? 1 : 2, SIZE_MAX, exitStatus))
        return exitStatus;
    const std::string& file = args.positional[0];
    // Without -o the file is changed in place, which IsChangedInPlace checks first.
    if (!args.Value("-o") && !IsChangedInPlace(file))
        return status::CannotWrite;
    std::vector<AssignmentSource> sources;
    for (auto arg = args.positional.begin() + 1; arg != args.positional.end(); ++arg)
        sources.push_back({*arg, {}});
    // given counts the command-line assignments; the list added assignments only when sources
    // grows past it.
    const std::size_t given = sources.size();
    // List lines are appended after the command-line assignments, so those apply first.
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
        // Parsing stops at the first malformed assignment and returns the status it set.
        auto assignment = ParseAssignment(arg, exitStatus);
        if (!assignment)
            return exitStatus;
        assignments.push_back(std::move(*assignment));
    }
    const bool acceptCorrections = args.Has("--accept-corrections");
    // The lock is taken only after every assignment has parsed; lock lives until CmdSet returns,
    // past the save.
    const auto lock = LockForChange(file);
    if (!lock)
        return status::CannotWrite;
    // The document is opened only once the lock is held, so it reads what another set may just
    // have saved.
    Session session(args, kFileFollows);
    CliDocument& document = session.Document();
    if (!OpenFile(document, file))
        return status::FileRejected;
    std::string filled;
    // filled receives a note about ranges filled from factory data; it is printed only after a
    // successful save.
    if (!PartialAllowed(args, document, file, filled))
        return status::FileRejected;
    CNode* root = document.Root();

    // Every path and every value is checked before the first change: a typo or a value
    // that the radio cannot hold changes nothing. A pattern stands for the assignments
    // of every node it matches, each checked as if typed.
    std::vector<CNode*> nodes;
    std::vector<std::vector<std::string>> paths;
    std::vector<Assignment> expanded;
    for (const Assignment& a : assignments) {
        const std::vector<PathMatch> found = FindNodes(root, a.path);
        // Any path or pattern that matches nothing stops the command before any check or change.
        if (found.empty())
            return status::NoSuchNode;
        for (const PathMatch& match : found) {
            // Each match gets its own copy of the assignment, so expanded, nodes and paths stay
            // index-aligned.
            Assignment one = a;
            // Example: 'CH.USA.*.SKIP=ON' gives each matched channel a source made of that node's
            // path, "=ON" and "(from" the original source, so every refusal names its node.
            if (IsPathPattern(a.path))
                one.source = ShownNodePath(match.names) +
                             (a.value ? ":=" + std::to_string(*a.value) : "=" + ShownInput(a.text)) + " (from " +
                             a.source + ")";
            expanded.push_back(std::move(one));
            nodes.push_back(match.node);
            paths.push_back(match.names);
        }
    }
    // From here on, assignments, nodes, paths and checks share one index.
    assignments = std::move(expanded);
    std::vector<AssignmentCheck> checks;
    bool refused = false;
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        const Assignment& a = assignments[i];
        AssignmentCheck check;
        // A node that the file does not keep is refused whatever its value.
        if (!CK7TRadioDataManager::IsStored(paths[i]))
            check.reason = "the clone data file does not keep this node";
        else
            check = a.value ? CheckValue(nodes[i], *a.value) : CheckText(nodes[i], a.text);
        const NodeRule rule = DescribeNode(nodes[i]);
        // The allowed values are added only when the reason does not already contain them.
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
    // Refusals stop the command before Apply, so neither the tree nor the file has changed.
    if (refused) {
        Error("nothing was written to " + args.Value("-o").value_or(file));
        return status::FileRejected;
    }

    // The free channels' frequencies are taken before any change, for WarnAboutSplits; a missing
    // frequency node counts as 0.
    std::vector<std::pair<int, int>> frequencies;
    if (CNode* free = root->GetChild("FREECH"))
        for (CNode* channel : free->Children())
            frequencies.emplace_back(channel->GetChild("RXFREQ") ? channel->GetChild("RXFREQ")->GetValue() : 0,
                                     channel->GetChild("TXFREQ") ? channel->GetChild("TXFREQ")->GetValue() : 0);
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        // Each correction is reported as it is applied, with its source and the stored result.
        if (checks[i].verdict == AssignmentCheck::Verdict::Corrected)
            Error("corrected: " + assignments[i].source + " stored as '" + checks[i].result + "' (" + checks[i].reason +
                  ")");
        // Assignments apply in order, so a node named twice ends with the last value.
        Apply(nodes[i], checks[i]);
    }
    // A failed round trip returns before Save, so the file on disk keeps its content.
    if (!KeptByTheFile(document, assignments, nodes, paths)) {
        Error("nothing was written to " + args.Value("-o").value_or(file));
        return status::FileRejected;
    }
    // Warnings come after the round trip, so they describe the values that the file will hold.
    WarnAboutSplits(root, paths, frequencies);
    // The save goes to -o when it is given, else back to FILE.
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
    // With the error_code form, a failing existence check does not throw and counts as no file.
    // Example: "BOAT.ZCF" matches in any letter case, while ".zcf" alone, four characters long,
    // does not.
    return std::filesystem::exists(arg, ec) ||
           (arg.size() > 4 && SameIgnoringCase(std::string_view(arg).substr(arg.size() - 4), ".zcf"));
}

int CmdPaths(const ParsedArgs& args)
{
    int exitStatus = 0;
    // Zero, one or two positional arguments.
    if (!ExpectPositional(args, 0, 2, exitStatus))
        return exitStatus;
    std::optional<std::string> file;
    std::string prefix;
    // Example: "paths boat.zcf CH.USA.16" opens the file and lists below CH.USA.16; "paths
    // WXCH.WX1" is a prefix unless a file of that name exists.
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
    // Without FILE no file is opened and the text column is left out.
    if (file && !OpenFile(session.Document(), *file))
        return status::FileRejected;
    CNode* root = session.Document().Root();
    // With no prefix the walk starts at the root with an empty path; a prefix, which may be a
    // pattern, replaces that start with its matches inside the condition.
    std::vector<PathMatch> below{{root, {}}};
    if (!prefix.empty() && (below = FindNodes(root, prefix)).empty())
        return status::NoSuchNode;
    std::vector<std::pair<CNode*, std::vector<std::string>>> nodes;
    for (PathMatch& from : below)
        CollectValues(from.node, from.names, nodes);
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

}  // namespace

// The command table entry for get: its switch, summary line, manual text and handler.
Command GetCommand()
{
    return {
        .name = "get",
        .switches = {"--value"},
        .overview =
            "get FILE PATH... [--value]         print node texts (or values); a group\n"
            "                                   prints as PATH=TEXT lines\n",
        .help = R"(NAME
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
)",
        .run = CmdGet,
    };
}

// set takes -o, --output and --from with a value, plus two switches.
Command SetCommand()
{
    return {
        .name = "set",
        .valueOptions = {"-o", "--output", "--from"},
        .switches = {"--accept-corrections", "--allow-partial"},
        .overview =
            "set FILE ASSIGNMENT... [-o OUT] [--from LIST] [--accept-corrections]\n"
            "    [--allow-partial]              change nodes and save\n",
        .help = R"(NAME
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
)",
        .run = CmdSet,
    };
}

// paths takes neither switches nor options with a value.
Command PathsCommand()
{
    return {
        .name = "paths",
        .overview =
            "paths [FILE] [PREFIX]              list what can be set, with the values\n"
            "                                   each node takes (and its text in FILE)\n",
        .help = R"(NAME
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
)",
        .run = CmdPaths,
    };
}

}  // namespace k7t::cli
