#pragma once

#include "controls/buttons/ButtonBase.h"

#include <QPointer>
#include <QUrl>

namespace Qorvalynx::Controls {

// A two-state image button: runs the remove command while the item is in the favourites, else the
// add command (each asked and run with no parameter). Part: "PART_Image" (an Image).
class FavoritesButton : public Qorvalynx::Controls::ButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableVibration MEMBER _enableVibration NOTIFY EnableVibrationChanged)
    Q_PROPERTY(QObject* addToFavoritesCommand MEMBER _addToFavoritesCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* removeFromFavoritesCommand MEMBER _removeFromFavoritesCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QUrl inFavoritesImageSource READ InFavoritesImageSource WRITE SetInFavoritesImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(QUrl notInFavoritesImageSource READ NotInFavoritesImageSource WRITE SetNotInFavoritesImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(bool isInFavorites READ IsInFavorites WRITE SetIsInFavorites NOTIFY IsInFavoritesChanged)
    Q_PROPERTY(double imageWidth MEMBER _imageWidth NOTIFY ImageSizeChanged)
    Q_PROPERTY(double imageHeight MEMBER _imageHeight NOTIFY ImageSizeChanged)
public:
    static inline const QString ImagePartName = QStringLiteral("PART_Image");

    explicit FavoritesButton(QQuickItem* parent = nullptr);

    QUrl InFavoritesImageSource() const { return _inFavoritesImageSource; }
    void SetInFavoritesImageSource(const QUrl& source);
    QUrl NotInFavoritesImageSource() const { return _notInFavoritesImageSource; }
    void SetNotInFavoritesImageSource(const QUrl& source);
    bool IsInFavorites() const { return _isInFavorites; }
    void SetIsInFavorites(bool value);

    QQuickItem* ImagePart() const { return _image; }

signals:
    void EnableVibrationChanged();
    void CommandsChanged();
    void ImageSourcesChanged();
    void IsInFavoritesChanged();
    void ImageSizeChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void OnClick() override;

private:
    void ShowFavoritesImage();

    bool _enableVibration = true;
    QPointer<QObject> _addToFavoritesCommand;
    QPointer<QObject> _removeFromFavoritesCommand;
    QUrl _inFavoritesImageSource;
    QUrl _notInFavoritesImageSource;
    bool _isInFavorites = false;
    double _imageWidth = 30.0;
    double _imageHeight = 30.0;
    QPointer<QQuickItem> _image;
};

} // namespace Qorvalynx::Controls
