#pragma once

#include <QtGlobal>

namespace Qorvalynx::Helpers {

// The platform's virtual-key codes of the keys the application asks about.
enum class VirtualKey : qint32
{
    None = 0,
    Back = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Escape = 27,
    Space = 32,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Number0 = 48,
    A = 65,
    F1 = 112,
    LeftShift = 160,
    RightShift = 161,
    LeftControl = 162,
    RightControl = 163,
    LeftMenu = 164,
    RightMenu = 165,
    GoBack = 166,
    GoForward = 167,
};

// Which keys are held down on the current window.
class IKeyboardState
{
public:
    virtual ~IKeyboardState() = default;
    virtual bool IsKeyDown(VirtualKey key) const = 0;
};

} // namespace Qorvalynx::Helpers
