#pragma once

#include "controls/buttons/ButtonBase.h"

#include <QPointer>

namespace Qorvalynx::Controls {

// A button that shows one of three states owned by a view model and, when clicked, runs the command
// of the current state (asked and run with no parameter) and then raises that state's tap. It never
// changes its own state: the bound value does. What a state shows is the subclass's part.
class ThreeStateButtonBase : public Qorvalynx::Controls::ButtonBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* state1Command MEMBER _state1Command NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* state2Command MEMBER _state2Command NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* state3Command MEMBER _state3Command NOTIFY CommandsChanged)
    Q_PROPERTY(ButtonState currentState READ CurrentState WRITE SetCurrentState NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState1 READ IsInState1 NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState2 READ IsInState2 NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState3 READ IsInState3 NOTIFY CurrentStateChanged)
public:
    enum ButtonState { State1 = 0, State2 = 1, State3 = 2 };
    Q_ENUM(ButtonState)

    explicit ThreeStateButtonBase(QQuickItem* parent = nullptr);

    ButtonState CurrentState() const { return _currentState; }
    void SetCurrentState(ButtonState state);
    bool IsInState1() const { return _currentState == State1; }
    bool IsInState2() const { return _currentState == State2; }
    bool IsInState3() const { return _currentState == State3; }

signals:
    void CommandsChanged();
    void CurrentStateChanged();
    void tap();
    void state1Tap();
    void state2Tap();
    void state3Tap();

protected:
    void OnClick() override;
    // Shows the current state (after a change of state and whenever the subclass asks).
    virtual void ShowCurrentState() {}

    // The one of three values that belongs to the current state.
    template<typename T>
    const T& OfCurrentState(const T& state1, const T& state2, const T& state3) const
    {
        return _currentState == State1 ? state1 : _currentState == State2 ? state2 : state3;
    }
    // Stores a state's value; shows it when that state is the current one. False when unchanged.
    template<typename T>
    bool SetStateValue(T& field, const T& value, ButtonState state)
    {
        if (field == value)
            return false;
        field = value;
        if (_currentState == state)
            ShowCurrentState();
        return true;
    }

private:
    QPointer<QObject> _state1Command;
    QPointer<QObject> _state2Command;
    QPointer<QObject> _state3Command;
    ButtonState _currentState = State1;
};

} // namespace Qorvalynx::Controls
