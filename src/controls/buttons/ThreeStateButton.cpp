/*
 * Puts the image of the current state into the template's image part. A new source passes through
 * the base's SetStateValue, which calls back into ShowCurrentState when its state is the current
 * one.
 */
#include "controls/buttons/ThreeStateButton.h"
#include "foundation/resources/PackageUri.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

ThreeStateButton::ThreeStateButton(QQuickItem* parent) : ThreeStateButtonBase(parent) {}

QUrl ThreeStateButton::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/ThreeStateButtonTemplate.qml"_s);
}

void ThreeStateButton::SetImageSource(QUrl& field, const QUrl& source, ButtonState state)
{
    // The image is refreshed before the signal goes out, and an equal source causes neither.
    if (SetStateValue(field, source, state))
        emit ImageSourcesChanged();
}

void ThreeStateButton::SetState1ImageSource(const QUrl& source) { SetImageSource(_state1ImageSource, source, State1); }
void ThreeStateButton::SetState2ImageSource(const QUrl& source) { SetImageSource(_state2ImageSource, source, State2); }
void ThreeStateButton::SetState3ImageSource(const QUrl& source) { SetImageSource(_state3ImageSource, source, State3); }

void ThreeStateButton::OnApplyTemplate()
{
    _image = GetTemplateChild(ImagePartName, "QQuickImage");
    ShowCurrentState();
}

void ThreeStateButton::ShowCurrentState()
{
    // There is no image before a template is applied, so sources set earlier are just stored and
    // OnApplyTemplate shows them.
    if (_image)
        _image->setProperty("source", Resources::PackageUri::Resolve(OfCurrentState(_state1ImageSource, _state2ImageSource, _state3ImageSource)));
}

} // namespace Qorvalynx::Controls
