#include "foundation/helpers/KeyboardHelper.h"

#include <QMutex>

namespace Qorvalynx::Helpers {

namespace {

QMutex& KeyboardStateMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<IKeyboardState>& InstalledKeyboardState()
{
    static std::shared_ptr<IKeyboardState> state;
    return state;
}

} // namespace

bool KeyboardHelper::IsKeyDown(VirtualKey key)
{
    std::shared_ptr<IKeyboardState> state;
    {
        QMutexLocker lock(&KeyboardStateMutex());
        state = InstalledKeyboardState();
    }
    return state && state->IsKeyDown(key);
}

void KeyboardHelper::SetKeyboardState(std::shared_ptr<IKeyboardState> state)
{
    QMutexLocker lock(&KeyboardStateMutex());
    InstalledKeyboardState() = std::move(state);
}

} // namespace Qorvalynx::Helpers
