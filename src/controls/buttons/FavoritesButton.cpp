#include "controls/buttons/FavoritesButton.h"
#include "controls/CommandHelper.h"
#include "foundation/resources/PackageUri.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

FavoritesButton::FavoritesButton(QQuickItem* parent) : ButtonBase(parent) {}

QUrl FavoritesButton::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/FavoritesButtonTemplate.qml"_s);
}

void FavoritesButton::SetInFavoritesImageSource(const QUrl& source)
{
    if (_inFavoritesImageSource == source)
        return;
    _inFavoritesImageSource = source;
    emit ImageSourcesChanged();
    ShowFavoritesImage();
}

void FavoritesButton::SetNotInFavoritesImageSource(const QUrl& source)
{
    if (_notInFavoritesImageSource == source)
        return;
    _notInFavoritesImageSource = source;
    emit ImageSourcesChanged();
    ShowFavoritesImage();
}

void FavoritesButton::SetIsInFavorites(bool value)
{
    if (_isInFavorites == value)
        return;
    _isInFavorites = value;
    emit IsInFavoritesChanged();
    ShowFavoritesImage();
}

void FavoritesButton::OnApplyTemplate()
{
    _image = GetTemplateChild(ImagePartName, "QQuickImage");
    ShowFavoritesImage();
}

void FavoritesButton::ShowFavoritesImage()
{
    if (_image)
        _image->setProperty("source", Resources::PackageUri::Resolve(_isInFavorites ? _inFavoritesImageSource : _notInFavoritesImageSource));
}

void FavoritesButton::OnClick()
{
    CommandHelper::TryExecute(_isInFavorites ? _removeFromFavoritesCommand : _addToFavoritesCommand, QVariant());
}

} // namespace Qorvalynx::Controls
