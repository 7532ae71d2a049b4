#pragma once

#include "controls/buttons/ButtonBase.h"

#include <QPointer>
#include <QUrl>

namespace Qorvalynx::Controls {

// An image button that shows one of three states owned by a view model and, when clicked, runs the
// command of the current state (asked and run with no parameter) and then raises that state's
// tap. It never changes its own state: the bound value does. Part: "PART_Image" (an Image).
class ThreeStateButton : public ButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableVibration MEMBER _enableVibration NOTIFY EnableVibrationChanged)
    Q_PROPERTY(QObject* state1Command MEMBER _state1Command NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* state2Command MEMBER _state2Command NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* state3Command MEMBER _state3Command NOTIFY CommandsChanged)
    Q_PROPERTY(QUrl state1ImageSource READ State1ImageSource WRITE SetState1ImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(QUrl state2ImageSource READ State2ImageSource WRITE SetState2ImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(QUrl state3ImageSource READ State3ImageSource WRITE SetState3ImageSource NOTIFY ImageSourcesChanged)
    Q_PROPERTY(ButtonState currentState READ CurrentState WRITE SetCurrentState NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState1 READ IsInState1 NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState2 READ IsInState2 NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState3 READ IsInState3 NOTIFY CurrentStateChanged)
    Q_PROPERTY(double imageWidth MEMBER _imageWidth NOTIFY ImageSizeChanged)
    Q_PROPERTY(double imageHeight MEMBER _imageHeight NOTIFY ImageSizeChanged)
public:
    enum ButtonState { State1 = 0, State2 = 1, State3 = 2 };
    Q_ENUM(ButtonState)

    static inline const QString ImagePartName = QStringLiteral("PART_Image");

    explicit ThreeStateButton(QQuickItem* parent = nullptr);

    QUrl State1ImageSource() const { return _state1ImageSource; }
    void SetState1ImageSource(const QUrl& source);
    QUrl State2ImageSource() const { return _state2ImageSource; }
    void SetState2ImageSource(const QUrl& source);
    QUrl State3ImageSource() const { return _state3ImageSource; }
    void SetState3ImageSource(const QUrl& source);
    ButtonState CurrentState() const { return _currentState; }
    void SetCurrentState(ButtonState state);
    bool IsInState1() const { return _currentState == State1; }
    bool IsInState2() const { return _currentState == State2; }
    bool IsInState3() const { return _currentState == State3; }

    QQuickItem* ImagePart() const { return _image; }

signals:
    void EnableVibrationChanged();
    void CommandsChanged();
    void ImageSourcesChanged();
    void CurrentStateChanged();
    void ImageSizeChanged();
    void tap();
    void state1Tap();
    void state2Tap();
    void state3Tap();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void OnClick() override;

private:
    void ShowStateImage();

    bool _enableVibration = true;
    QPointer<QObject> _state1Command;
    QPointer<QObject> _state2Command;
    QPointer<QObject> _state3Command;
    QUrl _state1ImageSource;
    QUrl _state2ImageSource;
    QUrl _state3ImageSource;
    ButtonState _currentState = State1;
    double _imageWidth = 30.0;
    double _imageHeight = 30.0;
    QPointer<QQuickItem> _image;
};

} // namespace Qorvalynx::Controls
