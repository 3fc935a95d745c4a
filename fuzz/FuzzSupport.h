// Shared by the deep fuzz targets: their check, a scratch folder, and what they compare
// between two moments of a document: what every node shows and the image's bytes. A
// tree's shape never changes once it is built, and documents built alike have the same
// shape, so a walk in tree order lines the nodes up without naming them by path.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "model/CBitNode.h"
#include "model/CEepromImage.h"
#include "model/CNode.h"
#include "model/CNumNode.h"
#include "model/CRadioDataManager.h"

// The targets' own checks add nothing to steer by: left out of the coverage, their
// comparisons cost no tracing and their branches make no features.
#if defined(__clang__)
#define K7T_FUZZ_CHECK_CODE __attribute__((no_sanitize("coverage", "undefined")))
#else
#define K7T_FUZZ_CHECK_CODE
#endif

namespace k7t::fuzz {

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A folder of this run's own, in memory where the system has that: a save syncs the file
// and its folder, which on a disk costs more than the whole run. It goes when the run
// ends (a finding's abort leaves it to look at).
inline const std::string& ScratchDir(const char* name)
{
    static const std::string dir = [name] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/" + name + "-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    static const bool removeAtExit = [] {
        return std::atexit([] {
                   std::error_code ignored;
                   std::filesystem::remove_all(dir, ignored);
               }) == 0;
    }();
    Check(removeAtExit);
    return dir;
}

namespace detail {

// Number nodes (CNumNode's GetText shows the label of the value) are most of a tree:
// thousands of flags. Their value is kept and compared, which says at least as much as
// their text and costs neither a copy nor a label look-up. The types are told apart by
// the address of their type_info, one per class in a program linked statically:
// type_info's == compares names with strcmp, which libFuzzer intercepts.
K7T_FUZZ_CHECK_CODE inline bool IsNumber(const CNode* node)
{
    const std::type_info* type = &typeid(*node);
    return type == &typeid(CNumNode) || type == &typeid(CBitNode);
}

}  // namespace detail

// What each node of a tree shows, in tree order, kept to compare later trees with: a
// number node's value, any other node's text (a plain node's is its name; subclasses
// say theirs through GetText), and whether it counts as edited.
struct NodeState {
    int value = 0;
    std::string text;
    bool modified = false;
};
using NodeTexts = std::vector<NodeState>;

K7T_FUZZ_CHECK_CODE inline void Collect(const CNode* node, NodeTexts& out, std::vector<const CNode*>* nodes = nullptr)
{
    for (const CNode* child : node->Children()) {
        if (detail::IsNumber(child))
            out.push_back({child->GetValue(), {}, child->IsModified()});
        else
            out.push_back({0, child->GetText(), child->IsModified()});
        if (nodes)
            nodes->push_back(child);
        Collect(child, out, nodes);
    }
}

// A tree's state together with its nodes, for checking the same tree again: its shape
// never changes, so a later check reads the nodes from the list instead of walking the
// tree, thousands of calls fewer per run.
struct Snapshot {
    const CNode* root = nullptr;
    std::vector<const CNode*> nodes;
    NodeTexts texts;
};

K7T_FUZZ_CHECK_CODE inline Snapshot Capture(const CNode* root)
{
    Snapshot snapshot{root, {}, {}};
    Collect(root, snapshot.texts, &snapshot.nodes);
    return snapshot;
}

namespace detail {

// Byte by byte: std::string's == calls memcmp, which libFuzzer intercepts and records.
K7T_FUZZ_CHECK_CODE inline bool Same(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Whether a node shows what was kept of it; a plain node's name is compared where it
// lies, without a copy.
K7T_FUZZ_CHECK_CODE inline bool Shows(const CNode* node, const NodeState& state)
{
    if (node->IsModified() != state.modified)
        return false;
    if (IsNumber(node))
        return node->GetValue() == state.value;
    if (&typeid(*node) == &typeid(CNode))
        return Same(node->GetName(), state.text);
    return Same(node->GetText(), state.text);
}

K7T_FUZZ_CHECK_CODE inline bool Matches(const CNode* node, const NodeTexts& texts, std::size_t& at)
{
    for (const CNode* child : node->Children()) {
        if (at >= texts.size() || !Shows(child, texts[at]))
            return false;
        ++at;
        if (!Matches(child, texts, at))
            return false;
    }
    return true;
}

}  // namespace detail

// True when every node of the tree shows what was collected, and no node is left over on
// either side.
K7T_FUZZ_CHECK_CODE inline bool Matches(const CNode* root, const NodeTexts& texts)
{
    std::size_t at = 0;
    return detail::Matches(root, texts, at) && at == texts.size();
}

K7T_FUZZ_CHECK_CODE inline bool Matches(const CNode* root, const Snapshot& snapshot)
{
    if (root != snapshot.root)
        return Matches(root, snapshot.texts);
    for (std::size_t i = 0; i < snapshot.nodes.size(); ++i)
        if (!detail::Shows(snapshot.nodes[i], snapshot.texts[i]))
            return false;
    return true;
}

K7T_FUZZ_CHECK_CODE inline std::vector<std::uint8_t> ImageBytes(const CEepromImage& image)
{
    return {image.Data(), image.Data() + image.GetSize()};
}

K7T_FUZZ_CHECK_CODE inline bool SameImage(const CEepromImage& image, const std::vector<std::uint8_t>& bytes)
{
    return image.GetSize() == bytes.size() && std::memcmp(image.Data(), bytes.data(), bytes.size()) == 0;
}

// The bits an encode writes whatever the image held: the ones nodes cover.
inline std::vector<std::uint8_t> CoveredBits(CRadioDataManager& radio)
{
    CEepromImage zeros(0x1000);
    CEepromImage ones(0x1000);
    for (std::uint32_t a = 0; a < 0x1000; ++a)
        ones.SetByte(a, 0xFF);
    radio.Encode(radio.GetRoot(), zeros);
    radio.Encode(radio.GetRoot(), ones);
    std::vector<std::uint8_t> mask(0x1000);
    for (std::uint32_t a = 0; a < 0x1000; ++a)
        mask[a] = static_cast<std::uint8_t>(~(zeros.GetByte(a) ^ ones.GetByte(a)));
    return mask;
}

// Whether an edit changed the image only in bits that nodes cover: the bytes no node
// covers are never touched.
K7T_FUZZ_CHECK_CODE inline bool OnlyCoveredBitsChanged(const CEepromImage& image,
                                                       const std::vector<std::uint8_t>& start,
                                                       const std::vector<std::uint8_t>& covered)
{
    for (std::size_t a = 0; a < start.size(); ++a)
        if (((image.Data()[a] ^ start[a]) & ~covered[a]) != 0)
            return false;
    return true;
}

}  // namespace k7t::fuzz
