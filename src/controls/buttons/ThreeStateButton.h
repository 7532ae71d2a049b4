/*
 * Declares a button that keeps an image source per state and a weak pointer to the template item
 * that displays one of them. The base class decides when the state changes, and the
 * ShowCurrentState override moves the matching source into that item. All three sources share one
 * change signal, so a listener can't tell from it which one changed.
 */
#pragma once

#include "controls/buttons/ThreeStateButtonBase.h"

#include <QPointer>
#include <QUrl>

namespace Qorvalynx::Controls {

// An image button over three states (see ThreeStateButtonBase): each state shows its own image.
// Part: "PART_Image" (an Image).
class ThreeStateButton : public Qorvalynx::Controls::ThreeStateButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableVibration MEMBER _enableVibration NOTIFY EnableVibrationChanged)
    Q_PROPERTY(QUrl state1ImageSource READ State1ImageSource WRITE SetState1ImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(QUrl state2ImageSource READ State2ImageSource WRITE SetState2ImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(QUrl state3ImageSource READ State3ImageSource WRITE SetState3ImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(double imageWidth MEMBER _imageWidth NOTIFY ImageSizeChanged)
    Q_PROPERTY(double imageHeight MEMBER _imageHeight NOTIFY ImageSizeChanged)
public:
    // The name by which OnApplyTemplate looks the image up; a template must use exactly this name
    // for its image.
    static inline const QString ImagePartName = QStringLiteral("PART_Image");

    explicit ThreeStateButton(QQuickItem* parent = nullptr);

    QUrl State1ImageSource() const { return _state1ImageSource; }
    void SetState1ImageSource(const QUrl& source);
    QUrl State2ImageSource() const { return _state2ImageSource; }
    void SetState2ImageSource(const QUrl& source);
    QUrl State3ImageSource() const { return _state3ImageSource; }
    void SetState3ImageSource(const QUrl& source);

    // Null before a template is applied and after the image item is destroyed.
    QQuickItem* ImagePart() const { return _image; }

signals:
    void EnableVibrationChanged();
    void ImageSourcesChanged();
    void ImageSizeChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void ShowCurrentState() override;

private:
    // The field and the state must belong together, or the wrong change would refresh the image.
    void SetImageSource(QUrl& field, const QUrl& source, ButtonState state);

    bool _enableVibration = true;
    QUrl _state1ImageSource;
    QUrl _state2ImageSource;
    QUrl _state3ImageSource;
    double _imageWidth = 30.0;
    double _imageHeight = 30.0;
    QPointer<QQuickItem> _image;
};

} // namespace Qorvalynx::Controls
