#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CCloneSupportDoc;
class CNode;

namespace k7t {

// What the "document changed" event names: the parts of the document that a follower
// (a list, the tree, the actions, the title, a window) may have to show anew.
namespace changed {
inline constexpr unsigned Nodes = 1u << 0;     // node values, texts or modified flags
inline constexpr unsigned Image = 1u << 1;     // bytes of the image
inline constexpr unsigned Variant = 1u << 2;   // the model variant
inline constexpr unsigned File = 1u << 3;      // the document's file (opened, new, saved as)
inline constexpr unsigned Modified = 1u << 4;  // the modified state
inline constexpr unsigned History = 1u << 5;   // the undo steps
inline constexpr unsigned Exchange = 1u << 6;  // a clone exchange ran (it may have kept backups)
inline constexpr unsigned Data = Nodes | Image | Variant;
}  // namespace changed

// What an edit changed in a document: the image bytes, the variant, and the value, text
// and modified flag of each node it touched, before and after. Taken by comparing two
// captures, so any edit path, present or future, can be undone without knowing it.
class DocumentChange {
public:
    // Everything an edit can change, as it stands now.
    struct Capture;
    static Capture Take(const CCloneSupportDoc& document);
    static DocumentChange Between(const Capture& before, const Capture& after);

    bool IsEmpty() const { return m_nodes.empty() && !m_imageChanged && m_variantBefore == m_variantAfter; }
    // Puts the document back as it was before the edit, or again as after it. Node flags
    // come back as they were; the caller settles the document's modified state.
    void ApplyBefore(CCloneSupportDoc& document) const { Apply(document, false); }
    void ApplyAfter(CCloneSupportDoc& document) const { Apply(document, true); }

    std::size_t NodeCount() const { return m_nodes.size(); }
    // The changed::Nodes, Image and Variant bits of what this change touched.
    unsigned Kinds() const;
    // True when a node's value or text or the variant differs: what a person edits and a
    // file keeps. Not when only modified flags moved, nor bytes of the image that are
    // made anew from the nodes (a write's default and derived bytes).
    bool ChangesData() const;

private:
    struct NodeState {
        int value = 0;
        std::string text;
        bool modified = false;
    };
    struct NodeChange {
        CNode* node;
        NodeState before;
        NodeState after;
    };
    void Apply(CCloneSupportDoc& document, bool after) const;

    std::vector<NodeChange> m_nodes;
    bool m_imageChanged = false;
    std::vector<std::uint8_t> m_imageBefore;
    std::vector<std::uint8_t> m_imageAfter;
    int m_variantBefore = 0;
    int m_variantAfter = 0;

public:
    struct Capture {
        std::vector<std::uint8_t> image;
        int variant = 0;
        std::vector<CNode*> nodes;
        std::vector<NodeState> states;
    };
};

}  // namespace k7t
