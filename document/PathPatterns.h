#pragma once

#include <string>
#include <string_view>
#include <vector>

class CNode;

namespace k7t {

// Node paths that stand for many nodes, so that one line changes forty channels:
//   *          every child at that place         CH.USA.*.SKIP, CHCOMMENT.*
//   FROM..TO   a run of channels in list order   CH.USA.60..88.SKIP (60, 60A, 61, ... 88),
//                                                FREECH.F1..F5.NAME
// The other names, and the ends of a run, are taken as a plain path takes them (exact
// name, channel label, row name, name in other letter case).

// Whether the path has a "*" name or a "FROM..TO" run in it.
bool IsPathPattern(std::string_view path);

struct PathMatch {
    CNode* node = nullptr;
    std::vector<std::string> names;  // the node names from the root
};

struct PatternMatches {
    std::vector<PathMatch> matches;  // in tree order, each node once
    std::string error;               // why nothing matched, for people; empty when something did
};

// The nodes that the pattern covers. A branch that cannot go on is passed over
// (CH.USA.*.SKIP passes over PRIOCH, which has no SKIP), and so is a node that the clone
// data file does not keep, as a group leaves it out: a pattern never names a node that
// cannot be stored. A run whose FROM comes after its TO, or whose ends are no channels
// there, covers nothing.
PatternMatches MatchPathPattern(CNode* root, std::string_view pattern);

}  // namespace k7t
