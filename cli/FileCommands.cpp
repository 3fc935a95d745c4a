#include "cli/FileCommands.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <strings.h>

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

namespace k7t::cli {

namespace {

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
            if (::strcasecmp(address.c_str(), ChannelName(n).c_str()) == 0)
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

}  // namespace

Command NewCommand()
{
    return {.name = "new", .valueOptions = {"--variant", "-o", "--output"}, .run = CmdNew};
}

Command CheckCommand()
{
    return {.name = "check", .run = CmdCheck};
}

Command DumpCommand()
{
    return {.name = "dump", .valueOptions = {"--list"}, .switches = {"--csv", "--json", "--all"}, .run = CmdDump};
}

Command ImportCommand()
{
    return {.name = "import",
            .valueOptions = {"--list", "-o", "--output", "--maker-reserve"},
            .switches = {"--all", "--accept-corrections", "--allow-partial"},
            .run = CmdImport};
}

Command DiffCommand()
{
    return {.name = "diff", .switches = {"--bytes"}, .run = CmdDiff};
}

Command PrintCommand()
{
    return {.name = "print", .valueOptions = {"-o", "--output", "--page"}, .run = CmdPrint};
}

}  // namespace k7t::cli
