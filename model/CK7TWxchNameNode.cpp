/*
 * Gives a weather channel's 10-character comment one character rule per position, all the weather
 * comment rule, and hands them with the shared type name to PaddedNameNode.
 */
#include "model/CK7TWxchNameNode.h"

#include "model/K7TCharRules.h"

namespace {
// One entry per position: the array is sized by kLength, so a new length needs this list to match.
const k7t::CharRule* const kRules[CK7TWxchNameNode::kLength] = {
    &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule,
    &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule,
    &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule};
}  // namespace

CK7TWxchNameNode::CK7TWxchNameNode() : PaddedNameNode(k7t::StaticName<"K7TWxchNameNode">(), kLength, kRules) {}
