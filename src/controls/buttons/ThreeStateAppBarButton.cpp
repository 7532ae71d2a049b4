#include "controls/buttons/ThreeStateAppBarButton.h"
#include "controls/CommandHelper.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

bool IsUnsetLabel(const QVariant& label)
{
    return !label.isValid() || label.isNull();
}

} // namespace

ThreeStateAppBarButton::ThreeStateAppBarButton(QQuickItem* parent) : ButtonBase(parent) {}

QUrl ThreeStateAppBarButton::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/ThreeStateAppBarButtonTemplate.qml"_s);
}

void ThreeStateAppBarButton::SetState1Content(const QVariant& content)
{
    _state1Content = content;
    emit ContentsChanged();
    if (_currentState == State1)
        SetContent(content);
}

void ThreeStateAppBarButton::SetState2Content(const QVariant& content)
{
    _state2Content = content;
    emit ContentsChanged();
    if (_currentState == State2)
        SetContent(content);
}

void ThreeStateAppBarButton::SetState3Content(const QVariant& content)
{
    _state3Content = content;
    emit ContentsChanged();
    if (_currentState == State3)
        SetContent(content);
}

void ThreeStateAppBarButton::SetCurrentState(ButtonState state)
{
    if (_currentState == state)
        return;
    _currentState = state;
    emit CurrentStateChanged();
    ApplyCurrentState();
}

void ThreeStateAppBarButton::SetLabel(const QString& label)
{
    if (_label == label)
        return;
    _label = label;
    emit LabelChanged();
}

void ThreeStateAppBarButton::SetContent(const QVariant& content)
{
    _content = content;
    emit ContentChanged();
}

void ThreeStateAppBarButton::OnApplyTemplate()
{
    ApplyCurrentState();
}

void ThreeStateAppBarButton::ApplyCurrentState()
{
    const QVariant* content = nullptr;
    const QVariant* label = nullptr;
    switch (_currentState) {
    case State1: content = &_state1Content; label = &_state1Label; break;
    case State2: content = &_state2Content; label = &_state2Label; break;
    case State3: content = &_state3Content; label = &_state3Label; break;
    }
    if (!content)
        return;
    SetContent(*content);
    if (!IsUnsetLabel(*label))
        SetLabel(label->toString());
}

void ThreeStateAppBarButton::OnClick()
{
    emit tap();
    switch (_currentState) {
    case State1:
        CommandHelper::TryExecute(_state1Command, QVariant());
        emit state1Tap();
        break;
    case State2:
        CommandHelper::TryExecute(_state2Command, QVariant());
        emit state2Tap();
        break;
    case State3:
        CommandHelper::TryExecute(_state3Command, QVariant());
        emit state3Tap();
        break;
    }
}

} // namespace Qorvalynx::Controls
