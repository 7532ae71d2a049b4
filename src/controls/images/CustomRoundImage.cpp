/*
 * Shows a picture inside a circle, with the work split between two kinds of template parts. The
 * ellipses carry the outline and the opacity that is faded, while the brushes that fill them carry
 * the source and the loading status. Opening the picture fades between the two ellipses, but a
 * failure switches back to the placeholder without a fade.
 */
#include "controls/images/CustomRoundImage.h"
#include "controls/images/Ellipse.h"
#include "controls/images/ImageBrush.h"
#include "foundation/resources/PackageUri.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

CustomRoundImage::CustomRoundImage(QQuickItem* parent) : PlaceholderImageBase(parent) {}

QUrl CustomRoundImage::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/CustomRoundImageTemplate.qml"_s);
}

void CustomRoundImage::SetStroke(const QColor& stroke)
{
    if (_stroke == stroke)
        return;
    _stroke = stroke;
    emit StrokeChanged();
    CopyStroke();
}

void CustomRoundImage::SetStrokeThickness(double thickness)
{
    if (_strokeThickness == thickness)
        return;
    _strokeThickness = thickness;
    emit StrokeThicknessChanged();
    CopyStroke();
}

void CustomRoundImage::CopyStroke()
{
    // Both circles get the same outline, so it does not change when one fades into the other. A
    // missing part is null, which the cast passes on and the test skips.
    for (QQuickItem* part : {_placeholderImage.data(), _image.data()}) {
        if (auto* ellipse = qobject_cast<Ellipse*>(part)) {
            ellipse->SetStroke(_stroke);
            ellipse->SetStrokeThickness(_strokeThickness);
        }
    }
}

void CustomRoundImage::OnApplyTemplate()
{
    // The old brush is released before the lookups replace it. The sources and the outline are
    // then written again, since the new parts have not received the values set earlier.
    UnsubscribePicture();
    ClearStoryboards();
    _placeholderImage = GetTemplateChildAs<Ellipse>(PlaceholderImagePartName);
    _image = GetTemplateChildAs<Ellipse>(ImagePartName);
    _placeholderImageBrush = GetTemplateChildAs<ImageBrush>(PlaceholderImageBrushPartName);
    _imageBrush = GetTemplateChildAs<ImageBrush>(ImageBrushPartName);
    OnPlaceholderSourceChanged();
    OnImageSourceChanged();
    OnUriSourceChanged();
    CopyStroke();
}

QObject* CustomRoundImage::PicturePart() const
{
    // The brush is the part that loads, not the ellipse in _image, which only shows the result.
    return _imageBrush;
}

void CustomRoundImage::OnPlaceholderSourceChanged()
{
    if (_placeholderImageBrush)
        _placeholderImageBrush->SetImageSource(Resources::PackageUri::Resolve(PlaceholderImageSource()));
}

QUrl CustomRoundImage::PicturePartSource() const
{
    return _imageBrush ? _imageBrush->ImageSource() : QUrl();
}

void CustomRoundImage::SetPicturePartSource(const QUrl& source)
{
    if (_imageBrush)
        _imageBrush->SetImageSource(source);
}

int CustomRoundImage::PicturePartStatus() const
{
    // The status is passed on as a plain number, with 0 while there is no brush.
    return _imageBrush ? static_cast<int>(_imageBrush->CurrentStatus()) : 0;
}

void CustomRoundImage::ResetToPlaceholder()
{
    StopCurrentStoryboards();
    if (_image)
        _image->setOpacity(0.0);
    if (_placeholderImage)
        _placeholderImage->setOpacity(1.0);
}

void CustomRoundImage::OnImageOpened()
{
    // Without the picture ellipse there is nothing to fade in, so the placeholder is left showing.
    if (!_image)
        return;
    StopCurrentStoryboards();
    FadeOutImage(_placeholderImage);
    FadeInImage(_image);
}

void CustomRoundImage::OnImageFailed()
{
    if (!_image)
        return;
    // The fades are stopped first; otherwise a running one would overwrite the opacities set here.
    StopCurrentStoryboards();
    _image->setOpacity(0.0);
    if (_placeholderImage)
        _placeholderImage->setOpacity(1.0);
}

} // namespace Qorvalynx::Controls
