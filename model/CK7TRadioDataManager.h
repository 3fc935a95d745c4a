#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "model/CRadioDataManager.h"

// Builds the OZ-K7T node tree once and moves every stored node between the tree and
// the EEPROM image. The tree never changes shape after construction. Its tables are in
// K7TNodeTables.h, the image map in K7TImageMap.h, where a tree's nodes are in
// K7TNodeLayout.h; Decode and Encode in K7TImageCodec.cpp.
class CK7TRadioDataManager : public CRadioDataManager {
public:
    // The destination (model variant) byte of the image.
    static constexpr std::uint32_t kVariantAddress = 0x3F9;

    CK7TRadioDataManager();
    // Destroys the register's nodes first to last.
    ~CK7TRadioDataManager() override;

    // Writes every stored node and the fixed bytes; returns 1.
    int Encode(CNode* root, CEepromImage& image) override;
    // Sets every stored node, and the variant when a model manager is reachable; returns 1.
    int Decode(CNode* root, const CEepromImage& image) override;

    // The settings that the image holds ("COMMON.NORMAL.Beep", ...), in tree order: the
    // nodes under COMMON, ATIS and MakerReserved less the scratch and unstored ones.
    static std::vector<std::string> StoredSettingPaths();

    // Every node this manager created, in creation order. The attribute children of the
    // channel nodes belong to those nodes and are not listed.
    // The memory is the manager's arena: deleting one only ends its life.
    struct NodeDeleter {
        void operator()(CNode* node) const { node->~CNode(); }
    };
    using NodePtr = std::unique_ptr<CNode, NodeDeleter>;
    const std::vector<NodePtr>& Register() const { return m_register; }

    // Whether Encode keeps the value of the node at this path (names from the root) in
    // the image, so that a file holds it. False for the scratch and adjustment nodes that
    // no image byte holds, and for "MEMOCH", which the radio sets itself.
    static bool IsStored(const std::vector<std::string>& names);

private:
    struct Layout;

    // `name`: a std::string_view, or a k7t::SharedName where the name is one of the tree's
    // fixed names.
    template <class T, class Name>
    T* Create(CNode* parent, Name name);
    void BuildTree();
    // Where the nodes that Decode and Encode move are in `root`'s tree: the own tree's
    // from the last look-up while no name or child has changed since, else found by name.
    const Layout& LayoutOf(CNode* root, std::unique_ptr<Layout>& scratch);

    // All nodes side by side in a few large blocks: one allocation instead of a thousand
    // per tree, and the channels that decode walks lie next to each other. Declared before
    // the register, so it outlives the nodes.
    std::pmr::monotonic_buffer_resource m_arena;
    std::vector<NodePtr> m_register;
    // Decode and encode find the tree's few thousand nodes here instead of by name.
    std::unique_ptr<Layout> m_layout;
};
