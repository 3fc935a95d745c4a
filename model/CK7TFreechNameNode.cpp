/*
 * Builds the free-channel name node from a table of character rules, one per position.
 */
#include "model/CK7TFreechNameNode.h"

#include "model/K7TCharRules.h"

namespace {
// Positions 0 and 1 use the free-name rule; position 2 uses the narrower last-position rule.
const k7t::CharRule* const kRules[CK7TFreechNameNode::kLength] = {&k7t::kFreeNameRule, &k7t::kFreeNameRule,
                                                                  &k7t::kFreeNameLastRule};
}  // namespace

CK7TFreechNameNode::CK7TFreechNameNode() : PaddedNameNode(k7t::StaticName<"K7TFreechNameNode">(), kLength, kRules) {}
