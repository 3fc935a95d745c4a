#pragma once

#include <cstddef>

#include "model/PaddedNameNode.h"

// The 3-character name of a free channel. Every position is shown by the radio, so
// a short name is filled with spaces; the third position can show only a few letters.
class CK7TFreechNameNode : public k7t::PaddedNameNode {
public:
    static constexpr std::size_t kLength = 3;

    CK7TFreechNameNode();
};
