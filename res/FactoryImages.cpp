#include "res/FactoryImages.h"

namespace k7t {

namespace factory {
// Generated from res/factory/*.txt at build time.
extern const std::uint8_t kImages[4][4096];
}  // namespace factory

const std::uint8_t* FactoryImage(int variant)
{
    if (variant < 0 || variant > 3)
        return nullptr;
    return factory::kImages[variant];
}

}  // namespace k7t
