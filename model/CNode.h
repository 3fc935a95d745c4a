#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/CNodeBase.h"

// A tree node. The child list does not own its children: the radio data manager owns
// the nodes it creates, composite nodes own their fixed attribute children.
class CNode : public CNodeBase {
public:
    CNode();
    explicit CNode(std::string_view name);
    explicit CNode(k7t::SharedName name) : CNodeBase(name), m_nSerial(CNodeBase::CreatedCount()) {}
    ~CNode() override
    {
        if (m_bOwnsFamily)
            delete m_pFamily;
    }

    virtual CNode* SetText(std::string_view text);
    virtual CNode* SetValue(int value);
    virtual CNode* Assign(const CNode& other);
    // Serial, level, name, tag and data; appends the other's children (the same objects).
    virtual void CopyFrom(const CNode& other);
    virtual std::string GetText() const;
    virtual int GetValue() const { return m_nData; }
    // Clears every flag below `node` (this node when null), then sets this node's own flag.
    virtual void SetModifiedTree(bool flag, CNode* node = nullptr);
    // This node's flag, or any flag below `node` (this node when null), depth-first.
    virtual bool IsModifiedTree(const CNode* node = nullptr) const;

    CNode* AddChild(CNode* node);
    // AddChild for each, in order.
    void AddChildren(std::span<CNode* const> nodes);
    // Room for `count` children, for builders that know how many come.
    void ReserveChildren(std::size_t count) { OwnFamily().children.reserve(count); }
    const std::vector<CNode*>& Children() const { return m_pFamily ? m_pFamily->children : s_noChildren; }
    // Index of the first child with exactly this name.
    std::optional<std::size_t> FindChild(std::string_view name) const;
    CNode* GetChild(std::string_view name) const;
    // The child at `hint` when it has this name, else the first of that name. Where the
    // caller knows where the tree was built to hold it, a look-up is one comparison;
    // the same child as GetChild(name) wherever sibling names are unique.
    CNode* GetChild(std::string_view name, std::size_t hint) const;
    // Follows a chain of child names from this node; null when a link is missing.
    CNode* GetPath(std::initializer_list<std::string_view> names) const;

    int GetSerial() const { return m_nSerial; }

protected:
    struct ChildIndex;
    // The children and their look-up index. Most nodes of a tree are leaves (the flags of
    // the channels): they hold only a null pointer, where the list and index cost 32 bytes
    // in each of thousands of nodes.
    struct Family {
        Family();
        ~Family();
        std::vector<CNode*> children;
        // Names to positions for nodes with many children (the channel groups): decode
        // and encode look up every channel by name, which a walk makes quadratic. Built
        // once the parent has been looked up more than 16 times (a single typed path is
        // walked), rebuilt when the children or any name have changed since.
        std::unique_ptr<ChildIndex> index;
    };
    // For a node that always has children: they are listed in `family`, a member of the
    // node, instead of in a list of their own allocated with the first child. Before any
    // child is added.
    void KeepFamilyIn(Family& family);

private:
    // Right after the base's members, in its last padding bytes: a leaf node is 48 bytes.
    bool m_bOwnsFamily = false;

protected:
    int m_nSerial = 0;

private:
    Family& OwnFamily();

    static const std::vector<CNode*> s_noChildren;
    Family* m_pFamily = nullptr;
};

namespace k7t {
// "CH%d": the names of numbered children.
std::string ChannelName(int n);
// The same names as shared names, for n in 0 ... kSharedChannelNames - 1: every channel
// group of a tree names its channels "CH0" ... "CH255".
constexpr int kSharedChannelNames = 256;
SharedName SharedChannelName(int n);
// The same name formatted in place, for the thousands of look-ups and creations that
// need no string of their own.
class ChannelNameText {
public:
    explicit ChannelNameText(int n);
    std::string_view View() const { return {m_text, m_length}; }

private:
    char m_text[16] = {'C', 'H'};
    std::size_t m_length;
};
}  // namespace k7t
