/*
 * Tests DocumentChange, the record that undo and redo use for a CK7TDoc. Take captures the
 * document's state, and Between compares two captures into a change that names which kinds differ.
 * ApplyBefore and ApplyAfter then put the document back on either side of the change. Each case
 * edits a fresh document one way and checks the kinds, whether the edit counts as a data change,
 * and that both directions restore the captured bytes and state. Bytes reads the raw image, while
 * Encoded first writes the node tree into it, giving what a save would hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/DocumentChange.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"

namespace {

using k7t::DocumentChange;
namespace changed = k7t::changed;

// The whole image is copied, so later edits to the document cannot alter a value already taken.
std::vector<std::uint8_t> Bytes(CK7TDoc& doc)
{
    const CEepromImage& image = *doc.GetCloneManager()->GetImage();
    return {image.Data(), image.Data() + image.GetSize()};
}

// What the file would hold: the nodes encoded over the image.
std::vector<std::uint8_t> Encoded(CK7TDoc& doc)
{
    // Node edits reach the image only through EncodeNodes, so the bytes read afterwards include
    // the tree.
    doc.GetCloneManager()->EncodeNodes();
    return Bytes(doc);
}

CNode* Node(CK7TDoc& doc, std::initializer_list<std::string_view> path)
{
    CNode* node = doc.GetRoot()->GetPath(path);
    EXPECT_NE(node, nullptr);
    return node;
}

// kinds is a mask of k7t::changed bits, and data is the expected ChangesData result.
struct ChangeCase {
    const char* name;
    std::function<void(CK7TDoc&)> edit;
    unsigned kinds;
    bool data;
};

// Each kind of edit: what the change names, whether it is an edit of data, and that undo
// and redo bring back the same bytes, values and flags.
TEST(DocumentChange, KindsAndRoundTrip)
{
    // A value or text edit is a Nodes change that counts as data, while setting only the modified
    // mark is Nodes but not data. A raw image byte is Image but not data, a variant switch is
    // data, and an empty edit yields kinds 0.
    const ChangeCase cases[] = {
        {"node value",
         [](CK7TDoc& d) {
             Node(d, {"CH", "USA", "CH32", "SKIP"})->SetValue(1);
         },
         changed::Nodes, true},
        {"node text",
         [](CK7TDoc& d) {
             Node(d, {"CHCOMMENT", "CH16"})->SetText("DISTRESS");
         },
         changed::Nodes, true},
        {"flag only",
         [](CK7TDoc& d) {
             Node(d, {"CH", "USA", "CH32", "SKIP"})->SetModified(true);
         },
         changed::Nodes, false},
        {"image bytes", [](CK7TDoc& d) { d.GetCloneManager()->GetImage()->SetByte(0x3B3, 0x5A); }, changed::Image,
         false},
        {"variant", [](CK7TDoc& d) { d.GetCloneManager()->GetModelManager()->SetVariant(2, false); }, changed::Variant,
         true},
        {"nothing", [](CK7TDoc&) {}, 0u, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own profile and document, so no edit carries over into the next case.
        k7t::MemoryProfile profile;
        CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
        const auto before = DocumentChange::Take(doc);
        const auto bytesBefore = Bytes(doc);
        c.edit(doc);
        const auto after = DocumentChange::Take(doc);
        const auto bytesAfter = Bytes(doc);
        // The change is built from the two captures alone; the document is not consulted again.
        const DocumentChange change = DocumentChange::Between(before, after);
        EXPECT_EQ(change.Kinds(), c.kinds);
        EXPECT_EQ(change.ChangesData(), c.data);
        // An empty change is one that names no kind at all.
        EXPECT_EQ(change.IsEmpty(), c.kinds == 0);

        // Undo and then redo are each checked two ways: a fresh capture must equal the stored one,
        // which covers nodes, flags and variant, and the bytes must match the image.
        change.ApplyBefore(doc);
        EXPECT_TRUE(DocumentChange::Between(before, DocumentChange::Take(doc)).IsEmpty());
        EXPECT_EQ(Bytes(doc), bytesBefore);
        change.ApplyAfter(doc);
        EXPECT_TRUE(DocumentChange::Between(after, DocumentChange::Take(doc)).IsEmpty());
        EXPECT_EQ(Bytes(doc), bytesAfter);
    }
}

// Undo of an edit gives back the very file the document would have saved before it.
TEST(DocumentChange, UndoRestoresTheSavedBytes)
{
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    // The saved bytes are taken after encoding, so they reflect the tree before any edit.
    const auto saved = Encoded(doc);
    const auto before = DocumentChange::Take(doc);
    Node(doc, {"CHCOMMENT", "CH16"})->SetText("DISTRESS");
    Node(doc, {"CH", "INT", "CH40", "SKIP"})->SetValue(1);
    // Encoding after the two edits puts them into the image too, which is why the change carries
    // both Nodes and Image.
    doc.GetCloneManager()->EncodeNodes();
    const auto edited = Bytes(doc);
    ASSERT_NE(edited, saved);
    const DocumentChange change = DocumentChange::Between(before, DocumentChange::Take(doc));
    EXPECT_EQ(change.Kinds(), changed::Nodes | changed::Image);
    change.ApplyBefore(doc);
    // Undo alone restores the tree and the image, so encoding again reproduces the saved file
    // exactly.
    EXPECT_EQ(Encoded(doc), saved);
    change.ApplyAfter(doc);
    // Redo likewise brings back the edited bytes after encoding.
    EXPECT_EQ(Encoded(doc), edited);
}

}  // namespace
