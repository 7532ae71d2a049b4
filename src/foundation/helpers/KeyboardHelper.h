#pragma once

#include "foundation/helpers/VirtualKey.h"

#include <memory>

namespace Qorvalynx::Helpers {

// Whether a key is held down on the current window. Until the platform installs its keyboard
// state no key counts as held.
class KeyboardHelper
{
public:
    KeyboardHelper() = delete;

    static bool IsKeyDown(VirtualKey key);
    static bool IsControlKeyDown() { return IsKeyDown(VirtualKey::Control); }
    static bool IsShiftKeyDown() { return IsKeyDown(VirtualKey::Shift); }
    // The left Alt key only.
    static bool IsAltKeyDown() { return IsKeyDown(VirtualKey::LeftMenu); }

    static void SetKeyboardState(std::shared_ptr<IKeyboardState> state);
};

} // namespace Qorvalynx::Helpers
