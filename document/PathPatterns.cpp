#include "document/PathPatterns.h"

#include <algorithm>
#include <optional>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TNodePath.h"

namespace k7t {

namespace {

// One place of a pattern: a name, every child, or a run FROM..TO.
struct Step {
    enum class Kind { Name, Every, Run } kind = Kind::Name;
    std::string_view name;  // Name; Run: FROM
    std::string_view to;    // Run: TO
    std::string_view text;  // as written, for messages
};

// The places of the pattern: names split at single dots, ".." kept inside a place as
// the run operator. nullopt, with the reason, for a pattern that is no path.
std::optional<std::vector<Step>> ParseSteps(std::string_view pattern, std::string& error)
{
    std::vector<std::string_view> places;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '.')
            continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '.') {
            ++i;  // a run: its dots belong to the place
            continue;
        }
        places.push_back(pattern.substr(start, i - start));
        start = i + 1;
    }
    places.push_back(pattern.substr(start));

    std::vector<Step> steps;
    for (std::string_view place : places) {
        Step step;
        step.text = place;
        step.name = place;
        const auto run = place.find("..");
        if (place == "*") {
            step.kind = Step::Kind::Every;
        } else if (run != std::string_view::npos) {
            step.kind = Step::Kind::Run;
            step.name = place.substr(0, run);
            step.to = place.substr(run + 2);
            if (step.name.empty() || step.to.empty() || step.to.find('.') != std::string_view::npos) {
                error = "'" + std::string(place) + "' is no run of channels FROM..TO";
                return std::nullopt;
            }
        } else if (place.empty()) {
            error = "empty name in the path";
            return std::nullopt;
        }
        steps.push_back(step);
    }
    return steps;
}

// Whether the child is a channel (a numbered row "CH%d"), which a run may start or end on.
bool IsChannel(const CNode* child)
{
    const std::string& name = child->GetName();
    if (name.size() < 3 || name.size() > 5 || name.compare(0, 2, "CH") != 0)
        return false;
    int n = 0;
    for (std::size_t i = 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
        n = n * 10 + (name[i] - '0');
    }
    return ChannelName(n) == name;
}

// The children of one node that a step takes, in child order; empty with the reason in
// `error` when it takes none.
std::vector<CNode*> Children(CNode* node, const std::vector<std::string>& names, const Step& step, std::string& error)
{
    switch (step.kind) {
    case Step::Kind::Every:
        if (node->Children().empty())
            error = (names.empty() ? std::string("the top level") : ShownNodePath(names)) + " has no nodes below it";
        return node->Children();
    case Step::Kind::Name:
        if (CNode* child = ResolveChildName(node, names, step.name, error))
            return {child};
        return {};
    case Step::Kind::Run:
        break;
    }
    CNode* from = ResolveChildName(node, names, step.name, error);
    CNode* to = from ? ResolveChildName(node, names, step.to, error) : nullptr;
    if (!from || !to)
        return {};
    const std::string where = ShownNodePath(names);
    if (!IsChannel(from) || !IsChannel(to)) {
        error = "'" + std::string(step.text) + "' in " + where + " is no run of channels";
        return {};
    }
    const std::vector<CNode*>& all = node->Children();
    const auto first = std::find(all.begin(), all.end(), from);
    const auto last = std::find(all.begin(), all.end(), to);
    if (last < first) {
        error = "in " + where + ", " + std::string(step.name) + " comes after " + std::string(step.to) +
                "; a run goes from the first channel in list order to the last";
        return {};
    }
    return std::vector<CNode*>(first, last + 1);
}

}  // namespace

bool IsPathPattern(std::string_view path)
{
    for (std::size_t start = 0;;) {
        const auto dot = path.find('.', start);
        const std::string_view place = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
        if (place == "*")
            return true;
        if (dot == std::string_view::npos)
            return false;
        if (dot + 1 < path.size() && path[dot + 1] == '.')
            return true;
        start = dot + 1;
    }
}

PatternMatches MatchPathPattern(CNode* root, std::string_view pattern)
{
    PatternMatches result;
    const auto steps = ParseSteps(pattern, result.error);
    if (!steps || !root)
        return result;
    std::vector<PathMatch> branches{{root, {}}};
    std::string written;  // the pattern up to the current place, for messages
    for (const Step& step : *steps) {
        std::vector<PathMatch> next;
        std::string firstError;
        for (PathMatch& branch : branches) {
            std::string error;
            for (CNode* child : Children(branch.node, branch.names, step, error)) {
                PathMatch match{child, branch.names};
                match.names.push_back(child->GetName());
                next.push_back(std::move(match));
            }
            if (firstError.empty())
                firstError = error;
        }
        if (next.empty()) {
            // One branch says it as a plain path would; many say where they all ended.
            result.error = branches.size() == 1 ? firstError
                                                : "nothing below " + written + " matches '" + std::string(step.text) +
                                                      "' (" + firstError + ")";
            return result;
        }
        written += (written.empty() ? "" : ".") + std::string(step.text);
        branches = std::move(next);
    }
    for (PathMatch& match : branches)
        if (CK7TRadioDataManager::IsStored(match.names))
            result.matches.push_back(std::move(match));
    if (result.matches.empty())
        result.error = "the clone data file keeps none of the nodes that " + std::string(pattern) + " matches";
    return result;
}

}  // namespace k7t
