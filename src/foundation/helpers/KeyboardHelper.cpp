/*
 * Passes key queries to the keyboard state held by InstalledFacility, fetched anew for each query,
 * so no state is kept here.
 */
#include "foundation/helpers/KeyboardHelper.h"

#include "foundation/infrastructure/InstalledFacility.h"

namespace Qorvalynx::Helpers {

bool KeyboardHelper::IsKeyDown(VirtualKey key)
{
    const auto state = Infrastructure::InstalledFacility<IKeyboardState>::Get();
    return state && state->IsKeyDown(key);
}

void KeyboardHelper::SetKeyboardState(std::shared_ptr<IKeyboardState> state)
{
    Infrastructure::InstalledFacility<IKeyboardState>::Set(std::move(state));
}

} // namespace Qorvalynx::Helpers
