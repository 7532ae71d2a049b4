#pragma once

#include "controls/images/PlaceholderImageBase.h"

#include <QColor>

namespace Qorvalynx::Controls {

// A rectangular picture loaded behind a placeholder that fades in when it opens. On failure the
// error picture (when one is set) replaces the placeholder, and the background turns to the error
// background. Parts: "PART_PlaceholderImage", "PART_Image", "PART_ErrorImage" (all Images, all
// optional).
class CustomImage : public Qorvalynx::Controls::PlaceholderImageBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl errorImageSource READ ErrorImageSource WRITE SetErrorImageSource NOTIFY ErrorImageSourceChanged)
    Q_PROPERTY(QColor errorBackground READ ErrorBackground WRITE SetErrorBackground NOTIFY ErrorBackgroundChanged)
    Q_PROPERTY(QColor background READ Background WRITE SetBackground NOTIFY BackgroundChanged)
public:
    static inline const QString PlaceholderImagePartName = QStringLiteral("PART_PlaceholderImage");
    static inline const QString ImagePartName = QStringLiteral("PART_Image");
    static inline const QString ErrorImagePartName = QStringLiteral("PART_ErrorImage");

    explicit CustomImage(QQuickItem* parent = nullptr);

    QUrl ErrorImageSource() const { return _errorImageSource; }
    void SetErrorImageSource(const QUrl& source);
    QColor ErrorBackground() const { return _errorBackground; }
    void SetErrorBackground(const QColor& color);
    QColor Background() const { return _background; }
    void SetBackground(const QColor& color);

    QQuickItem* PlaceholderImagePart() const { return _placeholderImage; }
    QQuickItem* ImagePart() const { return _image; }
    QQuickItem* ErrorImagePart() const { return _errorImage; }

signals:
    void ErrorImageSourceChanged();
    void ErrorBackgroundChanged();
    void BackgroundChanged();
    // A picture from either source has opened and is fading in.
    void imageOpened();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    QObject* PicturePart() const override { return _image; }
    QUrl PicturePartSource() const override;
    void SetPicturePartSource(const QUrl& source) override;
    int PicturePartStatus() const override;
    void ResetToPlaceholder() override;
    void OnImageOpened() override;
    void OnImageFailed() override;
    void OnPlaceholderSourceChanged() override;
    bool RunsUriChangeOnEveryWrite() const override { return false; }

private:
    void CopyErrorSource();

    QUrl _errorImageSource;
    QColor _errorBackground;
    QColor _background;
    QPointer<QQuickItem> _placeholderImage;
    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _errorImage;
};

} // namespace Qorvalynx::Controls
