#pragma once

#include <optional>

namespace k7t {

struct LockStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's Caps, Num and Scroll Lock as the X server reports them; nothing where
// the system does not tell (Wayland, offscreen).
std::optional<LockStates> ReadLockStates();

}  // namespace k7t
