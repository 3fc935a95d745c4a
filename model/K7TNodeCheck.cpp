/*
 * Decides what a node would store for a given text or number, and spells out the rule it applies.
 * CheckText and CheckValue find the node's kind with dynamic_cast: frequency, number, ATIS digits,
 * memory channel name, padded name or plain string, tried in that order, the first that fits
 * winning. They return an AssignmentCheck that is AsGiven, Corrected with a reason or Refused with
 * a reason, together with the value or text to store and the result as shown. DescribeNode sorts
 * nodes into the same kinds for messages, and Apply writes a check into its node; nothing else
 * here changes the tree.
 */
#include "model/K7TNodeCheck.h"

#include <vector>

#include "model/CFreqNode.h"
#include "model/CK7TAtisCodeNode.h"
#include "model/CK7TMchNameNode.h"
#include "model/CNumNode.h"
#include "model/CStringNode.h"
#include "model/K7TCharRules.h"
#include "model/PaddedNameNode.h"
#include "platform/InputFile.h"
#include "platform/Text.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

using Verdict = AssignmentCheck::Verdict;

// The clone comment goes into 16 bytes of the image and of the information block.
constexpr std::size_t kCloneCommentLength = 16;

// Labels that only spell out their values ("1" ... "255") make no choice of a number.
bool SpellsValues(const CLabeledValue::Labels& labels)
{
    // Empty labels count as spelling their values; callers test for emptiness first.
    for (const auto& [text, value] : labels)
        if (text != std::to_string(value))
            return false;
    return true;
}

std::string JoinLabels(const CLabeledValue::Labels& labels)
{
    std::string joined;
    for (const auto& [text, value] : labels)
        joined += (joined.empty() ? "" : "|") + text;
    return joined;
}

std::string Range(int min, int max)
{
    return std::to_string(min) + ".." + std::to_string(max);
}

constexpr const char* kFrequencyOutside = K7T_TR_NOOP("Core", "%1 MHz is outside %2");
constexpr const char* kLongerThan = K7T_TR_NOOP("Core", "longer than %1 characters");
constexpr const char* kDigits = K7T_TR_NOOP("Core", "%1 digits 0-9");

int StepOf(const CFreqNode& node)
{
    // CK7TFreqNode nodes keep to its kStepHz raster; other frequency nodes keep to 1 Hz.
    return dynamic_cast<const CK7TFreqNode*>(&node) ? CK7TFreqNode::kStepHz : 1;
}

std::string FrequencyRule(const CFreqNode& node)
{
    std::string rule =
        CFreqNode::FormatFrequency(node.m_nMin) + ".." + CFreqNode::FormatFrequency(node.m_nMax) + " MHz";
    if (StepOf(node) == CK7TFreqNode::kStepHz)
        rule = k7t::Translated(K7T_TR_NOOP("Core", "%1 in steps of 6.25 kHz"), {rule});
    return rule;
}

// "space * + - . / 0-9 = A-Z a-z", then what the rule changes: "(v becomes V)".
std::string DescribeRule(const CharRule& rule)
{
    std::string kept;
    std::string changed;
    // Walks the printable ASCII characters 0x20..0x7E. A kept character that starts a run of three
    // or more in one class is written as a range, while two in a row are written one by one. A
    // changed character appears as "v>V", and one the rule turns into a space appears in neither
    // part.
    for (int c = 0x20; c < 0x7F; ++c) {
        const char ch = static_cast<char>(c);
        if (rule.Convert(ch) == ch) {
            // Runs only within digits, capitals or small letters: "0-9", "a-u".
            const auto runClass = [](int code) {
                return code >= '0' && code <= '9'   ? 1
                       : code >= 'A' && code <= 'Z' ? 2
                       : code >= 'a' && code <= 'z' ? 3
                                                    : 0;
            };
            int last = c;
            while (runClass(c) != 0 && runClass(last + 1) == runClass(c) &&
                   rule.Convert(static_cast<char>(last + 1)) == static_cast<char>(last + 1))
                ++last;
            if (!kept.empty())
                kept += ' ';
            if (c == ' ')
                kept += k7t::Translated(K7T_TR_NOOP("Core", "space"));
            else if (last - c >= 2)
                kept += std::string(1, ch) + "-" + static_cast<char>(last);
            else
                kept += ch;
            // Skips to the end of the run; the loop's increment then moves past it.
            if (c != ' ' && last - c >= 2)
                c = last;
        } else if (rule.Convert(ch) != ' ') {
            changed += std::string(changed.empty() ? "" : " ") + ch + ">" + rule.Convert(ch);
        }
    }
    return changed.empty() ? kept : kept + " (" + changed + ")";
}

// "up to 10 characters: RULE", or with several rules "...: position 1: RULE; positions 2-3: RULE".
std::string CharactersRule(std::size_t length, std::string_view rules)
{
    return rules.empty()
               ? k7t::Translated(K7T_TR_NOOP("Core", "up to %1 characters"), {std::to_string(length)})
               : k7t::Translated(K7T_TR_NOOP("Core", "up to %1 characters: %2"), {std::to_string(length), rules});
}

std::string PaddedRule(const PaddedNameNode& node)
{
    // Positions that share a rule are described once.
    std::size_t from = 0;
    std::string parts;
    for (std::size_t i = 1; i <= node.Length(); ++i) {
        // Positions belong together while RuleAt returns the same object, compared by address.
        // With position 1 under its own rule and positions 2..10 under another, this gives
        // "position 1: ...; positions 2-10: ...". When one rule covers every position, only the
        // rule is written.
        if (i < node.Length() && &node.RuleAt(i) == &node.RuleAt(from))
            continue;
        const std::string rule = DescribeRule(node.RuleAt(from));
        const std::string part =
            from == 0 && i == node.Length() ? rule
            : i - from == 1 ? k7t::Translated(K7T_TR_NOOP("Core", "position %1: %2"), {std::to_string(from + 1), rule})
                            : k7t::Translated(K7T_TR_NOOP("Core", "positions %1-%2: %3"),
                                              {std::to_string(from + 1), std::to_string(i), rule});
        parts += (parts.empty() ? "" : "; ") + part;
        from = i;
    }
    return CharactersRule(node.Length(), parts);
}

// Why a text changes on its way into a fixed-width name: characters that the rule
// turns into others, and a text too long.
std::string TextReason(std::string_view given, std::string_view stored, std::size_t length)
{
    std::string reason;
    if (given.size() > length)
        reason = k7t::Translated(kLongerThan, {std::to_string(length)});
    std::string changed;
    // Only the first `length` characters are compared, and each distinct change is listed once.
    for (std::size_t i = 0; i < given.size() && i < length; ++i) {
        if (given[i] == stored[i])
            continue;
        const std::string item =
            stored[i] == ' '
                ? k7t::Translated(K7T_TR_NOOP("Core", "%1 shows as a space"), {Quoted(std::string(1, given[i]), '\'')})
                : k7t::Translated(K7T_TR_NOOP("Core", "%1 becomes %2"),
                                  {Quoted(std::string(1, given[i]), '\''), Quoted(std::string(1, stored[i]), '\'')});
        if (changed.find(item) == std::string::npos)
            changed += (changed.empty() ? "" : ", ") + item;
    }
    if (!changed.empty())
        reason += (reason.empty() ? "" : "; ") +
                  k7t::Translated(K7T_TR_NOOP("Core", "the radio cannot show every character: %1"), {changed});
    return reason;
}

AssignmentCheck TextResult(std::string_view given, std::string stored, std::size_t length)
{
    AssignmentCheck check;
    std::string padded(given.substr(0, length));
    padded.resize(length, ' ');
    // Padding with spaces is no correction: "HARBOR" in 10 places is AsGiven when stored as
    // "HARBOR" and four spaces, while a longer text or a converted character makes it Corrected.
    check.verdict = given.size() <= length && padded == stored ? Verdict::AsGiven : Verdict::Corrected;
    if (check.verdict == Verdict::Corrected)
        check.reason = TextReason(given, stored, length);
    check.text = stored;
    check.result = std::move(stored);
    return check;
}

AssignmentCheck Refused(std::string reason)
{
    AssignmentCheck check;
    // Only the reason is set; the verdict, value and text keep AssignmentCheck's defaults.
    check.reason = std::move(reason);
    return check;
}

// A plain decimal number of megahertz ("156.8", " 157.000 "): hertz, and whether the
// text names a whole number of hertz. nullopt for anything else ("156,8", "abc", "1e2").
struct ExactHertz {
    long long hertz;
    bool wholeHertz;
};

std::optional<ExactHertz> ParseMegahertz(std::string_view text)
{
    // Spaces and tabs around the number are ignored; a sign or an exponent makes the text no
    // frequency.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // A lone "." or an empty text is refused, as is a whole part of more than six digits.
    if ((whole.empty() && fraction.empty()) || whole.size() > 6)
        return std::nullopt;
    ExactHertz result{0, true};
    for (char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        result.hertz = result.hertz * 10 + (c - '0');
    }
    // Fraction digits add from 100000 Hz down, so "156.8" gives 156800000. Past the sixth digit
    // the scale is 0, and a nonzero digit there only clears wholeHertz: "156.8000001" keeps
    // 156800000 but is not a whole number of hertz.
    result.hertz *= 1000000;
    long long scale = 100000;
    for (char c : fraction) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (scale > 0)
            result.hertz += (c - '0') * scale;
        else if (c != '0')
            result.wholeHertz = false;
        scale /= 10;
    }
    return result;
}

AssignmentCheck CheckFrequency(const CFreqNode& node, long long hertz, bool wholeHertz, std::string_view given)
{
    // The range is checked on the value as given, before rounding.
    if (hertz < node.m_nMin || hertz > node.m_nMax)
        return Refused(k7t::Translated(kFrequencyOutside, {given, FrequencyRule(node)}));
    const int step = StepOf(node);
    AssignmentCheck check;
    // Rounds down to a multiple of the step. With a step of 1 Hz nothing moves, so only digits
    // below 1 Hz make a 1 Hz node Corrected.
    const int onRaster = static_cast<int>(hertz / step * step);
    check.value = onRaster;
    check.result = CFreqNode::FormatFrequency(onRaster);
    if (onRaster == hertz && wholeHertz) {
        check.verdict = Verdict::AsGiven;
        return check;
    }
    // Rounding down can fall below a minimum that lies off the raster; that is refused, not
    // corrected.
    if (onRaster < node.m_nMin)
        return Refused(k7t::Translated(kFrequencyOutside, {given, FrequencyRule(node)}));
    check.verdict = Verdict::Corrected;
    check.reason =
        k7t::Translated(step == CK7TFreqNode::kStepHz
                            ? K7T_TR_NOOP("Core", "%1 MHz is off the 6.25 kHz raster; the channel below it is %2")
                            : K7T_TR_NOOP("Core", "%1 MHz is off the 1 Hz step; the channel below it is %2"),
                        {given, check.result});
    return check;
}

AssignmentCheck CheckNumber(const CNumNode& node, int value)
{
    // Labels that only spell numbers make a plain number, not a choice.
    const bool choice = !node.GetLabels().empty() && !SpellsValues(node.GetLabels());
    // A value without a label is still the node's to keep when its range takes it (the
    // radio shows its own text for it); only what the node would change is refused.
    const int corrected = node.Correct(value);
    AssignmentCheck check;
    check.value = corrected;
    // A choice shows its label when the corrected value has one, and the number otherwise.
    check.result = choice && !node.GetLabel(corrected).empty() ? node.GetLabel(corrected) : std::to_string(corrected);
    if (corrected == value) {
        check.verdict = Verdict::AsGiven;
        return check;
    }
    // The reason tells apart a value inside the range that the node still changes and a value
    // outside the range.
    const std::string why =
        node.m_nMin <= value && value <= node.m_nMax
            ? k7t::Translated(K7T_TR_NOOP("Core", "%1 is not allowed here"), {std::to_string(value)})
            : k7t::Translated(K7T_TR_NOOP("Core", "%1 is outside %2"),
                              {std::to_string(value), Range(node.m_nMin, node.m_nMax)});
    // Clamping keeps close to what was meant; falling back to the default does not.
    if (node.m_nMode != CRangeValue::ModeClamp)
        return Refused(why);
    check.verdict = Verdict::Corrected;
    check.reason = why;
    return check;
}

std::optional<int> ParseInteger(std::string_view text)
{
    // Only spaces are trimmed here, unlike in ParseMegahertz; at most nine digits keep the value
    // within int.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

const char* ValueKindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Choice:
        return "choice";
    case ValueKind::Number:
        return "number";
    case ValueKind::Frequency:
        return "frequency";
    case ValueKind::Text:
        return "text";
    case ValueKind::Digits:
        return "digits";
    case ValueKind::None:
        break;
    }
    // ValueKind::None leaves the switch and reads as "group".
    return "group";
}

NodeRule DescribeNode(const CNode* node)
{
    // A node of none of these kinds keeps NodeRule's default; CheckValue treats kind None as a
    // group.
    NodeRule rule;
    if (const auto* freq = dynamic_cast<const CFreqNode*>(node)) {
        rule.kind = ValueKind::Frequency;
        rule.allowed = FrequencyRule(*freq);
    } else if (const auto* number = dynamic_cast<const CNumNode*>(node)) {
        const auto& labels = number->GetLabels();
        if (!labels.empty() && !SpellsValues(labels)) {
            rule.kind = ValueKind::Choice;
            rule.allowed = JoinLabels(labels);
        } else {
            rule.kind = ValueKind::Number;
            rule.allowed = Range(number->m_nMin, number->m_nMax);
        }
    } else if (const auto* atis = dynamic_cast<const CK7TAtisCodeNode*>(node)) {
        rule.kind = ValueKind::Digits;
        rule.allowed = k7t::Translated(kDigits, {std::to_string(atis->m_nDigits)});
    } else if (dynamic_cast<const CK7TMchNameNode*>(node)) {
        rule.kind = ValueKind::Text;
        rule.allowed = CharactersRule(CK7TMchNameNode::kLength, DescribeRule(kMemoryNameRule));
    } else if (const auto* padded = dynamic_cast<const PaddedNameNode*>(node)) {
        rule.kind = ValueKind::Text;
        rule.allowed = PaddedRule(*padded);
    } else if (const auto* text = dynamic_cast<const CStringNode*>(node)) {
        rule.kind = ValueKind::Text;
        // A string node's limit goes by its name only: "CloneComment" takes up to 16 characters,
        // any other string any length.
        rule.allowed = text->GetName() == "CloneComment" ? CharactersRule(kCloneCommentLength, {})
                                                         : k7t::Translated(K7T_TR_NOOP("Core", "any text"));
    }
    return rule;
}

std::string NodeValueText(const CNode* node)
{
    if (!node)
        return {};
    // Numbers always show as digits, and a choice shows its text unless that is empty, so
    // CheckText takes either form back.
    const ValueKind kind = DescribeNode(node).kind;
    // A choice whose value has no label shows as its number: never as nothing.
    if (kind == ValueKind::Number || (kind == ValueKind::Choice && node->GetText().empty()))
        return std::to_string(node->GetValue());
    return node->GetText();
}

AssignmentCheck CheckText(const CNode* node, std::string_view text)
{
    if (const auto* freq = dynamic_cast<const CFreqNode*>(node)) {
        const auto hertz = ParseMegahertz(text);
        if (!hertz)
            return Refused(k7t::Translated(K7T_TR_NOOP("Core", "%1 is not a frequency in MHz (like 156.80000)"),
                                           {Quoted(text, '\'')}));
        return CheckFrequency(*freq, hertz->hertz, hertz->wholeHertz, text);
    }
    if (const auto* number = dynamic_cast<const CNumNode*>(node)) {
        const NodeRule rule = DescribeNode(node);
        std::optional<int> value = number->FindLabel(text);
        if (!value) {
            // Any letter case, where only one label fits.
            int matches = 0;
            // Exact spelling was tried first. Labels "On" and "ON" leave "on" matching two, so it
            // stays unmatched.
            for (const auto& [label, v] : number->GetLabels())
                if (SameIgnoringCase(label, text)) {
                    value = v;
                    ++matches;
                }
            if (matches > 1)
                value.reset();
        }
        // A plain number is parsed only when no label matched. Below, a choice takes a number only
        // for a value without a label, so "1" is refused where 1 has a label.
        if (!value && rule.kind == ValueKind::Number)
            value = ParseInteger(text);
        // A choice shows a value without a label as its number; that number comes back.
        if (const auto parsed = ParseInteger(text);
            !value && rule.kind == ValueKind::Choice && parsed && number->GetLabel(*parsed).empty())
            value = parsed;
        if (!value) {
            // The hint to PATH:=NUMBER is added only when the refused text is a number.
            if (rule.kind == ValueKind::Choice)
                return Refused(k7t::Translated(
                    ParseInteger(text) ? K7T_TR_NOOP("Core", "%1 is not one of %2 (a value goes with PATH:=NUMBER)")
                                       : K7T_TR_NOOP("Core", "%1 is not one of %2"),
                    {Quoted(text, '\''), rule.allowed}));
            return Refused(
                k7t::Translated(K7T_TR_NOOP("Core", "%1 is not a number in %2"), {Quoted(text, '\''), rule.allowed}));
        }
        AssignmentCheck check = CheckNumber(*number, *value);
        if (check.verdict == Verdict::AsGiven && rule.kind == ValueKind::Choice && !number->GetLabel(*value).empty()) {
            // Stored through the label in the node's own spelling, as the program does.
            check.text = number->GetLabel(*value);
            // Without a value, Apply stores the label through SetText.
            check.value.reset();
        }
        return check;
    }
    if (const auto* atis = dynamic_cast<const CK7TAtisCodeNode*>(node)) {
        // The node checks the digits; an accepted code is stored unchanged as text.
        if (atis->CheckString(text) != 0)
            return Refused(k7t::Translated(K7T_TR_NOOP("Core", "%1 is not %2 digits 0-9"),
                                           {Quoted(text, '\''), std::to_string(atis->m_nDigits)}));
        AssignmentCheck check;
        check.verdict = Verdict::AsGiven;
        check.text = check.result = std::string(text);
        return check;
    }
    if (dynamic_cast<const CK7TMchNameNode*>(node)) {
        // Padded with spaces to its 10 characters, as the Edit CH dialog stores a comment:
        // the same edit gives the same file in either program.
        constexpr std::size_t length = CK7TMchNameNode::kLength;
        // Cut to kLength and padded before the rule converts each character, so the padding also
        // goes through the rule.
        std::string stored(text.substr(0, length));
        stored.resize(length, ' ');
        for (char& c : stored)
            c = kMemoryNameRule.Convert(c);
        // TextResult compares this with the text as given to tell AsGiven from Corrected.
        return TextResult(text, std::move(stored), length);
    }
    if (const auto* padded = dynamic_cast<const PaddedNameNode*>(node))
        return TextResult(text, padded->Converted(text), padded->Length());
    if (const auto* string = dynamic_cast<const CStringNode*>(node)) {
        AssignmentCheck check;
        check.verdict = Verdict::AsGiven;
        check.text = check.result = std::string(text);
        // Only "CloneComment" has a limit: a longer text keeps its first 16 characters and is
        // Corrected. Other strings take any text as given.
        if (string->GetName() == "CloneComment" && text.size() > kCloneCommentLength) {
            check.verdict = Verdict::Corrected;
            check.text = check.result = std::string(text.substr(0, kCloneCommentLength));
            check.reason = k7t::Translated(kLongerThan, {std::to_string(kCloneCommentLength)});
        }
        return check;
    }
    // A node of none of the kinds above is a group and is refused.
    return Refused(k7t::Translated(K7T_TR_NOOP("Core", "a group has no value of its own")));
}

AssignmentCheck CheckValue(const CNode* node, int value)
{
    // For a frequency the number is taken as whole hertz, and the reason shows it formatted in
    // MHz.
    if (const auto* freq = dynamic_cast<const CFreqNode*>(node))
        return CheckFrequency(*freq, value, true, CFreqNode::FormatFrequency(value));
    if (const auto* number = dynamic_cast<const CNumNode*>(node))
        return CheckNumber(*number, value);
    // A text kind refuses a number; a node of kind None is a group.
    if (DescribeNode(node).kind != ValueKind::None)
        return Refused(k7t::Translated(K7T_TR_NOOP("Core", "takes text (PATH=TEXT), not a number")));
    return Refused(k7t::Translated(K7T_TR_NOOP("Core", "a group has no value of its own")));
}

void Apply(CNode* node, const AssignmentCheck& check)
{
    // A null node or a refused check changes nothing. A check with a value goes through SetValue;
    // any other stores its text.
    if (!node || check.verdict == Verdict::Refused)
        return;
    if (check.value)
        node->SetValue(*check.value);
    else
        node->SetText(check.text);
}

}  // namespace k7t
