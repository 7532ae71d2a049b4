/*
 * Copies the label and content of the current state into the single label and content that the
 * button exposes. A change of state and the applying of a template both go through
 * ShowCurrentState. A new content for the state on show takes a shorter way, straight from
 * SetStateContent to SetContent.
 */
#include "controls/buttons/ThreeStateAppBarButton.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

bool IsUnsetLabel(const QVariant& label)
{
    // True for a label that was not given and for one given as null.
    return !label.isValid() || label.isNull();
}

} // namespace

ThreeStateAppBarButton::ThreeStateAppBarButton(QQuickItem* parent) : ThreeStateButtonBase(parent) {}

QUrl ThreeStateAppBarButton::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/ThreeStateAppBarButtonTemplate.qml"_s);
}

void ThreeStateAppBarButton::SetStateContent(QVariant& field, const QVariant& content, ButtonState state)
{
    field = content;
    emit ContentsChanged();
    // A content for another state is just stored: setting state 2 while state 1 shows leaves the
    // shown content alone until the state changes.
    if (CurrentState() == state)
        SetContent(content);
}

void ThreeStateAppBarButton::SetState1Content(const QVariant& content) { SetStateContent(_state1Content, content, State1); }
void ThreeStateAppBarButton::SetState2Content(const QVariant& content) { SetStateContent(_state2Content, content, State2); }
void ThreeStateAppBarButton::SetState3Content(const QVariant& content) { SetStateContent(_state3Content, content, State3); }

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
    ShowCurrentState();
}

void ThreeStateAppBarButton::ShowCurrentState()
{
    SetContent(OfCurrentState(_state1Content, _state2Content, _state3Content));
    const QVariant& label = OfCurrentState(_state1Label, _state2Label, _state3Label);
    if (!IsUnsetLabel(label))
        SetLabel(label.toString());
}

} // namespace Qorvalynx::Controls
