#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/CNode.h"

namespace k7t {

class CharRule;

// A fixed-width name of which the radio shows every position: a short text is filled
// with spaces and each position is converted by its own character rule. Free-channel
// names and weather comments differ only in width and rules.
class PaddedNameNode : public CNode {
public:
    // `rules` holds one rule per position; it must outlive the node (static tables).
    PaddedNameNode(SharedName nodeName, std::size_t length, const CharRule* const* rules);

    virtual std::string GetStringText() const { return GetString(); }
    // Stores the converted first `length` characters; non-zero when a character changed.
    virtual int SetString(std::string_view text);
    virtual std::string GetString() const { return m_szName; }
    // Non-zero when storing the text would change a character; stores nothing.
    virtual int CheckString(std::string_view text) const;

    CNode* SetText(std::string_view text) override;
    std::string GetText() const override { return GetString(); }

    // What SetString would store for `text`, without storing it.
    std::string Converted(std::string_view text) const;
    std::size_t Length() const { return m_szName.size(); }
    const CharRule& RuleAt(std::size_t position) const { return *m_rules[position]; }

private:
    const CharRule* const* m_rules;
    std::string m_szName;
};

}  // namespace k7t
