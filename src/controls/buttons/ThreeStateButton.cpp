#include "controls/buttons/ThreeStateButton.h"
#include "controls/CommandHelper.h"
#include "foundation/resources/PackageUri.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

ThreeStateButton::ThreeStateButton(QQuickItem* parent) : ButtonBase(parent) {}

QUrl ThreeStateButton::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/ThreeStateButtonTemplate.qml"_s);
}

void ThreeStateButton::SetState1ImageSource(const QUrl& source)
{
    if (_state1ImageSource == source)
        return;
    _state1ImageSource = source;
    emit ImageSourcesChanged();
    if (_currentState == State1)
        ShowStateImage();
}

void ThreeStateButton::SetState2ImageSource(const QUrl& source)
{
    if (_state2ImageSource == source)
        return;
    _state2ImageSource = source;
    emit ImageSourcesChanged();
    if (_currentState == State2)
        ShowStateImage();
}

void ThreeStateButton::SetState3ImageSource(const QUrl& source)
{
    if (_state3ImageSource == source)
        return;
    _state3ImageSource = source;
    emit ImageSourcesChanged();
    if (_currentState == State3)
        ShowStateImage();
}

void ThreeStateButton::SetCurrentState(ButtonState state)
{
    if (_currentState == state)
        return;
    _currentState = state;
    emit CurrentStateChanged();
    ShowStateImage();
}

void ThreeStateButton::OnApplyTemplate()
{
    _image = GetTemplateChild(ImagePartName, "QQuickImage");
    ShowStateImage();
}

void ThreeStateButton::ShowStateImage()
{
    if (!_image)
        return;
    switch (_currentState) {
    case State1: _image->setProperty("source", Resources::PackageUri::Resolve(_state1ImageSource)); break;
    case State2: _image->setProperty("source", Resources::PackageUri::Resolve(_state2ImageSource)); break;
    case State3: _image->setProperty("source", Resources::PackageUri::Resolve(_state3ImageSource)); break;
    }
}

void ThreeStateButton::OnClick()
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
