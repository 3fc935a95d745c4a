#pragma once

#include <cstddef>

#include "model/PaddedNameNode.h"

// The 10-character comment of a weather channel. Every position is shown, so a short
// comment is filled with spaces.
class CK7TWxchNameNode : public k7t::PaddedNameNode {
public:
    static constexpr std::size_t kLength = 10;

    CK7TWxchNameNode();
};
