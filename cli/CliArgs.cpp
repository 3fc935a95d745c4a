/*
 * Turns the argument list into a ParsedArgs in three stages. First come leading options, which may
 * only be help or version. Next comes a command name looked up with FindCommand. Last come options
 * checked against that command's valueOptions and switches. A "help" command takes at most one
 * command name, and a passThrough command keeps every argument except -h/--help as positional.
 * Values are keyed so that -o and --output share one entry; only --port may repeat, its values
 * gathered in `repeated` while `values` keeps the first.
 */
#include "cli/CliArgs.h"

#include <algorithm>

#include "cli/Command.h"
#include "model/CK7TModelManager.h"
#include "platform/Text.h"
#include "res/FactoryImages.h"

namespace k7t::cli {

bool ParsedArgs::Has(const std::string& option) const
{
    // True for a listed switch or for any value option given, even one given an empty value.
    return std::find(switches.begin(), switches.end(), option) != switches.end() || values.count(option) != 0;
}

std::optional<std::string> ParsedArgs::Value(const std::string& option) const
{
    auto it = values.find(option);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> ParsedArgs::Values(const std::string& option) const
{
    // Only --port is stored in `repeated`, so every other option yields at most one value.
    if (const auto it = repeated.find(option); it != repeated.end())
        return it->second;
    if (const auto value = Value(option))
        return {*value};
    return {};
}

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// "-o" and "--output" are one option.
std::string Canonical(const std::string& option)
{
    return option == "--output" ? "-o" : option;
}
}  // namespace

// The variants by name that have factory data to start from (JAPAN has none).
std::optional<int> ParseVariant(std::string name)
{
    const auto& labels = CK7TModelManager::kVariantLabels;
    // A label matches only if FactoryImage returns something for its index, so a label without
    // factory data gives nullopt.
    for (std::size_t v = 0; v < labels.size(); ++v)
        if (SameIgnoringCase(name, labels[v]) && FactoryImage(static_cast<int>(v)))
            return static_cast<int>(v);
    return std::nullopt;
}

std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& args, std::string& error)
{
    ParsedArgs parsed;
    std::size_t i = 0;
    // Options before the command: only help and the version.
    for (; i < args.size() && args[i].size() > 1 && args[i][0] == '-'; ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            parsed.help = true;
        } else if (args[i] == "--version") {
            parsed.version = true;
        } else {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
    }
    if (i == args.size()) {
        if (parsed.help || parsed.version)
            return parsed;
        error = "no command given";
        return std::nullopt;
    }
    parsed.command = args[i++];
    if (parsed.command == "help") {
        parsed.help = true;
        // With no name after "help" the command stays empty.
        parsed.command = i < args.size() ? args[i++] : "";
        if (i < args.size()) {
            error = "too many arguments for help";
            return std::nullopt;
        }
        if (!parsed.command.empty() && !FindCommand(parsed.command)) {
            error = "unknown command '" + parsed.command + "'";
            return std::nullopt;
        }
        return parsed;
    }
    const Command* spec = FindCommand(parsed.command);
    if (!spec) {
        error = "unknown command '" + parsed.command + "'";
        return std::nullopt;
    }
    if (spec->passThrough) {
        for (; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h")
                parsed.help = true;
            else
                parsed.positional.push_back(args[i]);
        }
        return parsed;
    }
    bool optionsEnded = false;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single "-" is positional, as is everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" split at '=': "--variant=UK" gives name "--variant"
        // and value "UK", while "-o=x" stays one unknown name.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        if (Contains(spec->valueOptions, name)) {
            if (!inlineValue) {
                if (i + 1 == args.size()) {
                    error = "option '" + name + "' needs a value";
                    return std::nullopt;
                }
                // The next argument is taken even if it starts with '-', so "-o -x" sets -o to
                // "-x".
                inlineValue = args[++i];
            }
            const std::string key = Canonical(name);
            // Several ports: the clone commands run on all of them at once.
            if (key == "--port") {
                parsed.repeated[key].push_back(*inlineValue);
                parsed.values.emplace(key, *inlineValue);
                continue;
            }
            // Keys are canonical, so "-o a --output b" is refused as given twice.
            if (parsed.values.count(key)) {
                error = "option '" + name + "' given twice";
                return std::nullopt;
            }
            parsed.values[key] = *inlineValue;
        } else if (Contains(spec->switches, name) && !inlineValue) {
            parsed.switches.push_back(name);
        } else {
            error = "unknown option '" + arg + "' for '" + parsed.command + "'";
            return std::nullopt;
        }
    }
    return parsed;
}

}  // namespace k7t::cli
