#pragma once

#include "controls/TemplatedControl.h"
#include "controls/images/FadeStoryboards.h"

#include <QUrl>

namespace Qorvalynx::Controls {

// What the two image controls share: a picture from an explicit source or from an address is
// loaded into the picture part while the placeholder shows; when it opens it fades in over the
// placeholder, and on failure the control falls back (see the two controls). An explicit picture
// always wins over the address. Package addresses ("ms-appx:///...") read the application's
// resources.
class PlaceholderImageBase : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool animate READ Animate WRITE SetAnimate NOTIFY AnimateChanged)
    Q_PROPERTY(int stretch READ StretchMode WRITE SetStretchMode NOTIFY StretchChanged)
    Q_PROPERTY(QUrl placeholderImageSource READ PlaceholderImageSource WRITE SetPlaceholderImageSource NOTIFY PlaceholderImageSourceChanged)
    Q_PROPERTY(QUrl imageSource READ ImageSource WRITE SetImageSource NOTIFY ImageSourceChanged)
    Q_PROPERTY(QUrl uriSource READ UriSource WRITE SetUriSource NOTIFY UriSourceChanged)
public:
    static constexpr std::chrono::milliseconds FadeInDuration{500};

    explicit PlaceholderImageBase(QQuickItem* parent = nullptr);

    bool Animate() const { return _animate; }
    void SetAnimate(bool animate);
    int StretchMode() const { return _stretch; }
    void SetStretchMode(int stretch);
    QUrl PlaceholderImageSource() const { return _placeholderImageSource; }
    void SetPlaceholderImageSource(const QUrl& source);
    QUrl ImageSource() const { return _imageSource; }
    void SetImageSource(const QUrl& source);
    QUrl UriSource() const { return _uriSource; }
    void SetUriSource(const QUrl& source);

    // Whether the picture part currently reports its load to the control.
    bool IsListeningToPicture() const { return static_cast<bool>(_pictureConnection); }
    const FadeStoryboards& Storyboards() const { return _storyboards; }

signals:
    void AnimateChanged();
    void StretchChanged();
    void PlaceholderImageSourceChanged();
    void ImageSourceChanged();
    void UriSourceChanged();

protected:
    // The part that receives the picture (an Image, or an image brush), its source and its load
    // status (0 none, 1 ready, 2 loading, 3 failed).
    virtual QObject* PicturePart() const = 0;
    virtual QUrl PicturePartSource() const = 0;
    virtual void SetPicturePartSource(const QUrl& source) = 0;
    virtual int PicturePartStatus() const = 0;
    virtual void ResetToPlaceholder() = 0;
    virtual void OnImageOpened() = 0;
    virtual void OnImageFailed() = 0;
    virtual void OnPlaceholderSourceChanged() = 0;
    // Whether every write of the address runs the change (true), or only a different address.
    virtual bool RunsUriChangeOnEveryWrite() const = 0;

    void OnUriSourceChanged();
    void OnImageSourceChanged();
    void FadeInImage(QQuickItem* element) { _storyboards.FadeIn(element, _animate); }
    void FadeOutImage(QQuickItem* element) { _storyboards.FadeOut(element, _animate); }
    void StopCurrentStoryboards() { _storyboards.StopAll(); }
    void ClearStoryboards() { _storyboards.Clear(); }
    void UnsubscribePicture();

private slots:
    void OnPicturePartStatusChanged();

private:
    void SubscribePicture();
    // Puts the source into the picture part with the handlers attached. A part that already holds
    // that source reports nothing; after a reset its state is then taken as it stands.
    void LoadIntoPicture(const QUrl& source, bool afterReset);

    bool _animate = true;
    int _stretch = 2;
    QUrl _placeholderImageSource;
    QUrl _imageSource;
    QUrl _uriSource;
    QMetaObject::Connection _pictureConnection;
    bool _pictureStatusReported = false;
    FadeStoryboards _storyboards{this, FadeInDuration};
};

} // namespace Qorvalynx::Controls
