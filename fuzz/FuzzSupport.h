// Shared by the deep fuzz targets: their check, a scratch folder, and what they compare
// between two moments of a document: the text of every node and the image's bytes. A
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

// The targets' own checks add nothing to steer by: left out of the coverage, their
// comparisons cost no tracing and their branches make no features.
#if defined(__clang__)
#define K7T_FUZZ_CHECK_CODE __attribute__((no_sanitize("coverage")))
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

// The texts of a tree in tree order, kept to compare later trees with.
using NodeTexts = std::vector<std::string>;

K7T_FUZZ_CHECK_CODE inline void Collect(const CNode* node, NodeTexts& out)
{
    for (const CNode* child : node->Children()) {
        out.push_back(child->GetText());
        Collect(child, out);
    }
}

K7T_FUZZ_CHECK_CODE inline NodeTexts Capture(const CNode* root)
{
    NodeTexts texts;
    Collect(root, texts);
    return texts;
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

// Whether a node shows `text`. A number node shows the label of its value (CNumNode's
// GetText) and a plain node its name (CNode's): they are compared where they lie, which
// spares a copy for each of the thousands of flags and structure nodes in a tree. Other
// kinds, subclasses of those among them, say so through GetText. The types are told
// apart by the address of their type_info, one per class in a program linked
// statically: type_info's == compares names with strcmp, which libFuzzer intercepts.
K7T_FUZZ_CHECK_CODE inline bool Shows(const CNode* node, const std::string& text)
{
    const std::type_info* type = &typeid(*node);
    if (type == &typeid(CNumNode) || type == &typeid(CBitNode)) {
        const auto* number = static_cast<const CNumNode*>(node);
        const int value = number->GetValue();
        for (const auto& [label, v] : number->GetLabels())
            if (v == value)
                return Same(label, text);
        return text.empty();
    }
    if (type == &typeid(CNode))
        return Same(node->GetName(), text);
    return Same(node->GetText(), text);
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

// True when every node of the tree shows the text captured, and no node is left over on
// either side.
K7T_FUZZ_CHECK_CODE inline bool Matches(const CNode* root, const NodeTexts& texts)
{
    std::size_t at = 0;
    return detail::Matches(root, texts, at) && at == texts.size();
}

K7T_FUZZ_CHECK_CODE inline std::vector<std::uint8_t> ImageBytes(const CEepromImage& image)
{
    return {image.Data(), image.Data() + image.GetSize()};
}

K7T_FUZZ_CHECK_CODE inline bool SameImage(const CEepromImage& image, const std::vector<std::uint8_t>& bytes)
{
    return image.GetSize() == bytes.size() && std::memcmp(image.Data(), bytes.data(), bytes.size()) == 0;
}

}  // namespace k7t::fuzz
