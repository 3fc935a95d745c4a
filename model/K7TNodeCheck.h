#pragma once

#include <optional>
#include <string>
#include <string_view>

class CNode;

namespace k7t {

// What a node of the OZ-K7T tree takes, for front ends that let people type values
// (the command-line tool's set, an import): the nodes themselves correct silently, so
// the question "would the node store this as given?" is answered here, before anything
// is stored.

enum class ValueKind {
    None,       // a group or a channel: no value of its own
    Choice,     // one of its labels
    Number,     // a whole number in a range
    Frequency,  // megahertz on the synthesizer's raster
    Text,       // characters of a rule, up to a length
    Digits,     // the ATIS code: exactly ten digits
};

// "choice", "number", "frequency", "text", "digits", "group".
const char* ValueKindName(ValueKind kind);

struct NodeRule {
    ValueKind kind = ValueKind::None;
    std::string allowed;  // for people: "OFF|ON", "20..255", "up to 10 characters: ..."
};

NodeRule DescribeNode(const CNode* node);

// The node's value as a text that CheckText takes back unchanged: the label of a
// choice (its decimal value where it has no label), the decimal value of a number, the
// frequency, the text.
std::string NodeValueText(const CNode* node);

struct AssignmentCheck {
    enum class Verdict {
        AsGiven,    // stored exactly as given
        Corrected,  // the node would store a near value instead (cut, converted, clamped, rounded)
        Refused,    // nothing sensible to store: unknown label, not a number, a group
    };
    Verdict verdict = Verdict::Refused;
    // What to store: a text for SetText, or a value for SetValue. For AsGiven the given
    // value (a label in the node's spelling, a memory channel comment padded to its 10
    // characters as the Edit CH dialog stores it); for Corrected the correction.
    std::string text;
    std::optional<int> value;
    // The node's text after storing it (for Refused: empty).
    std::string result;
    // Why the value is not stored as given; empty for AsGiven.
    std::string reason;
};

// PATH=TEXT. Labels match in any letter case; a number node also takes a decimal number,
// a choice one for a value without a label.
AssignmentCheck CheckText(const CNode* node, std::string_view text);
// PATH:=NUMBER.
AssignmentCheck CheckValue(const CNode* node, int value);

// Stores a checked assignment (AsGiven or Corrected) in the node.
void Apply(CNode* node, const AssignmentCheck& check);

}  // namespace k7t
