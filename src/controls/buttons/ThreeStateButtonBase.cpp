/*
 * Turns a click into a general tap, the current state's command and that state's own tap, in this
 * order, and refreshes the display when the state changes.
 */
#include "controls/buttons/ThreeStateButtonBase.h"
#include "controls/CommandHelper.h"

namespace Qorvalynx::Controls {

ThreeStateButtonBase::ThreeStateButtonBase(QQuickItem* parent) : ButtonBase(parent) {}

void ThreeStateButtonBase::SetCurrentState(ButtonState state)
{
    if (_currentState == state)
        return;
    _currentState = state;
    emit CurrentStateChanged();
    ShowCurrentState();
}

void ThreeStateButtonBase::OnClick()
{
    // Comes before the state is read, so a handler that changes the state here also changes which
    // command and which state tap follow.
    emit tap();
    // The tap belongs to the state clicked, whatever state the command leaves behind.
    const ButtonState clicked = _currentState;
    CommandHelper::TryExecute(OfCurrentState(_state1Command, _state2Command, _state3Command), QVariant());
    switch (clicked) {
    case State1: emit state1Tap(); break;
    case State2: emit state2Tap(); break;
    case State3: emit state3Tap(); break;
    }
}

} // namespace Qorvalynx::Controls
