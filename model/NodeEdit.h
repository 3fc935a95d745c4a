#pragma once

#include <cstdint>
#include <vector>

class CCloneManager;

namespace k7t {

// An edit of the node tree that reaches the image as exactly the bits it changes. A
// plain encode also rewrites every byte a node covers in the form the program stores
// it, which changes an image read from a transceiver in places nobody edited (a power
// byte of 5 becomes 1, unused flag bits are cleared); an import must leave those alone.
class NodeEdit {
public:
    // Notes how the nodes encode before the edit.
    explicit NodeEdit(CCloneManager& manager);

    // Writes into the image the bits that the nodes now encode otherwise than before.
    void Commit();

private:
    std::vector<std::uint8_t> EncodeNow() const;

    CCloneManager& m_manager;
    std::vector<std::uint8_t> m_before;
};

}  // namespace k7t
