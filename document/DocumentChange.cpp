/*
 * Records an edit as the difference between two captures of a document. Take copies the image
 * bytes, the variant, and each reachable node's value, text and modified flag. Between, given
 * captures taken before and after the edit, keeps only what differs, and Apply writes either side
 * back. Nodes are paired by their position in the walk, so both captures must come from the same
 * tree.
 */
#include "document/DocumentChange.h"

#include <algorithm>
#include <unordered_set>

#include "document/CCloneSupportDoc.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"

namespace k7t {

namespace {

// Walks depth-first, parent before children. seen skips a node met a second time, so a node
// reachable by two paths is captured once. nodes and states grow together, so index i of one
// matches index i of the other.
void Walk(CNode* node, std::unordered_set<CNode*>& seen, DocumentChange::Capture& capture, auto&& state)
{
    if (!node || !seen.insert(node).second)
        return;
    capture.nodes.push_back(node);
    capture.states.push_back(state(*node));
    for (CNode* child : node->Children())
        Walk(child, seen, capture, state);
}

}  // namespace

DocumentChange::Capture DocumentChange::Take(const CCloneSupportDoc& document)
{
    Capture capture;
    const CEepromImage& image = *document.GetCloneManager()->GetImage();
    capture.image.assign(image.Data(), image.Data() + image.GetSize());
    capture.variant = document.GetCloneManager()->GetModelManager()->GetVariant();
    std::unordered_set<CNode*> seen;
    Walk(document.GetRoot(), seen, capture, [](const CNode& n) {
        return NodeState{n.GetValue(), n.GetText(), n.IsModified()};
    });
    return capture;
}

DocumentChange DocumentChange::Between(const Capture& before, const Capture& after)
{
    DocumentChange change;
    change.m_variantBefore = before.variant;
    change.m_variantAfter = after.variant;
    // Whole copies of both images are kept, and only when some byte differs.
    if (before.image != after.image) {
        change.m_imageChanged = true;
        change.m_imageBefore = before.image;
        change.m_imageAfter = after.image;
    }
    // The tree's shape never changes after it is built: the captures list the same nodes
    // in the same order.
    const std::size_t count = std::min(before.nodes.size(), after.nodes.size());
    for (std::size_t i = 0; i < count; ++i) {
        const NodeState& b = before.states[i];
        const NodeState& a = after.states[i];
        // A move of the modified flag alone is recorded as well, so a change can be non-empty
        // while ChangesData is false.
        if (b.value != a.value || b.text != a.text || b.modified != a.modified)
            change.m_nodes.push_back({before.nodes[i], b, a});
    }
    return change;
}

unsigned DocumentChange::Kinds() const
{
    unsigned kinds = 0;
    if (!m_nodes.empty())
        kinds |= changed::Nodes;
    if (m_imageChanged)
        kinds |= changed::Image;
    if (m_variantBefore != m_variantAfter)
        kinds |= changed::Variant;
    return kinds;
}

bool DocumentChange::ChangesData() const
{
    if (m_variantBefore != m_variantAfter)
        return true;
    return std::any_of(m_nodes.begin(), m_nodes.end(), [](const NodeChange& c) {
        return c.before.value != c.after.value || c.before.text != c.after.text;
    });
}

void DocumentChange::Apply(CCloneSupportDoc& document, bool after) const
{
    CK7TCloneManager* clone = document.GetCloneManager();
    if (m_imageChanged) {
        const auto& bytes = after ? m_imageAfter : m_imageBefore;
        // The whole captured image is written back from offset 0.
        clone->GetImage()->WriteBytes(0, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    if (m_variantBefore != m_variantAfter)
        clone->GetModelManager()->SetVariant(after ? m_variantAfter : m_variantBefore, false);
    for (const NodeChange& change : m_nodes) {
        // Applying the after side goes from the before state to the after state; applying the
        // before side swaps the two.
        const NodeState& from = after ? change.before : change.after;
        const NodeState& to = after ? change.after : change.before;
        // Only what differs is set, through the node, so its own rules see the same text.
        if (from.value != to.value)
            change.node->SetValue(to.value);
        // The text is also compared with what the node holds now, so a text the node already shows
        // is not set a second time.
        if (from.text != to.text && change.node->GetText() != to.text)
            change.node->SetText(to.text);
        // The flag is set on every recorded node, even when only its value or its text differed.
        change.node->SetModified(to.modified);
    }
}

}  // namespace k7t
