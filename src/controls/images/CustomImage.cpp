/*
 * Shows a picture by changing the opacity of three optional template images: the placeholder, the
 * picture and the error picture. The overrides give access to the picture part's source and
 * status, answering with an empty URL or 0 while the part is missing. Sources set before the
 * template exists are kept in properties and written to the parts once it is applied.
 */
#include "controls/images/CustomImage.h"
#include "foundation/resources/PackageUri.h"

#include <QPropertyAnimation>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

CustomImage::CustomImage(QQuickItem* parent) : PlaceholderImageBase(parent) {}

QUrl CustomImage::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/CustomImageTemplate.qml"_s);
}

void CustomImage::SetErrorImageSource(const QUrl& source)
{
    if (_errorImageSource == source)
        return;
    _errorImageSource = source;
    emit ErrorImageSourceChanged();
    CopyErrorSource();
}

void CustomImage::SetErrorBackground(const QColor& color)
{
    if (_errorBackground == color)
        return;
    _errorBackground = color;
    emit ErrorBackgroundChanged();
}

void CustomImage::SetBackground(const QColor& color)
{
    if (_background == color)
        return;
    _background = color;
    emit BackgroundChanged();
}

void CustomImage::OnApplyTemplate()
{
    // The old picture part is released first, while _image still points to it. The source handlers
    // come after the lookups because they write into the new parts.
    UnsubscribePicture();
    ClearStoryboards();
    _placeholderImage = GetTemplateChild(PlaceholderImagePartName, "QQuickImage");
    _image = GetTemplateChild(ImagePartName, "QQuickImage");
    _errorImage = GetTemplateChild(ErrorImagePartName, "QQuickImage");
    OnPlaceholderSourceChanged();
    OnImageSourceChanged();
    OnUriSourceChanged();
    CopyErrorSource();
}

void CustomImage::OnPlaceholderSourceChanged()
{
    if (_placeholderImage)
        _placeholderImage->setProperty("source", Resources::PackageUri::Resolve(PlaceholderImageSource()));
}

void CustomImage::CopyErrorSource()
{
    if (_errorImage)
        _errorImage->setProperty("source", Resources::PackageUri::Resolve(_errorImageSource));
}

QUrl CustomImage::PicturePartSource() const
{
    return _image ? _image->property("source").toUrl() : QUrl();
}

void CustomImage::SetPicturePartSource(const QUrl& source)
{
    if (_image)
        _image->setProperty("source", source);
}

int CustomImage::PicturePartStatus() const
{
    return _image ? _image->property("status").toInt() : 0;
}

void CustomImage::ResetToPlaceholder()
{
    // A fade still running would overwrite the opacities set below.
    StopCurrentStoryboards();
    if (_errorImage)
        _errorImage->setOpacity(0.0);
    if (_image)
        _image->setOpacity(0.0);
    if (_placeholderImage)
        _placeholderImage->setOpacity(1.0);
}

void CustomImage::OnImageOpened()
{
    if (!_image)
        return;
    StopCurrentStoryboards();
    FadeOutImage(_placeholderImage);
    FadeOutImage(_errorImage);
    FadeInImage(_image);
    emit imageOpened();
}

void CustomImage::OnImageFailed()
{
    if (!_image)
        return;
    StopCurrentStoryboards();
    // Without an error source no part is faded here, so a visible placeholder stays. The
    // background tint below does not depend on this.
    if (_errorImage && !_errorImage->property("source").toUrl().isEmpty()) {
        FadeOutImage(_image);
        FadeOutImage(_placeholderImage);
        FadeInImage(_errorImage);
    }
    // A default QColor is invalid, so the tint runs only when both colours have been set.
    if (_background.isValid() && _errorBackground.isValid()) {
        // With no start value, the animation begins at the current background. It writes through
        // SetBackground, so bindings follow the change, and it deletes itself when it stops.
        auto* tint = new QPropertyAnimation(this, "background", this);
        tint->setEndValue(_errorBackground);
        tint->setDuration(static_cast<int>(FadeInDuration.count()));
        tint->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

} // namespace Qorvalynx::Controls
