#pragma once

#include "controls/buttons/ButtonBase.h"

#include <QPointer>
#include <QUrl>
#include <QVariant>

namespace Qorvalynx::Controls {

// The same idea as a command-bar button: a label and a content (the icon) per state. A state whose
// label is unset keeps the label shown before.
class ThreeStateAppBarButton : public ButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* state1Command MEMBER _state1Command NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* state2Command MEMBER _state2Command NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* state3Command MEMBER _state3Command NOTIFY CommandsChanged)
    Q_PROPERTY(QVariant state1Label MEMBER _state1Label NOTIFY LabelsChanged)
    Q_PROPERTY(QVariant state2Label MEMBER _state2Label NOTIFY LabelsChanged)
    Q_PROPERTY(QVariant state3Label MEMBER _state3Label NOTIFY LabelsChanged)
    Q_PROPERTY(QVariant state1Content READ State1Content WRITE SetState1Content NOTIFY ContentsChanged)
    Q_PROPERTY(QVariant state2Content READ State2Content WRITE SetState2Content NOTIFY ContentsChanged)
    Q_PROPERTY(QVariant state3Content READ State3Content WRITE SetState3Content NOTIFY ContentsChanged)
    Q_PROPERTY(ButtonState currentState READ CurrentState WRITE SetCurrentState NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState1 READ IsInState1 NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState2 READ IsInState2 NOTIFY CurrentStateChanged)
    Q_PROPERTY(bool isInState3 READ IsInState3 NOTIFY CurrentStateChanged)
    Q_PROPERTY(QString label READ Label WRITE SetLabel NOTIFY LabelChanged)
    Q_PROPERTY(QVariant content READ Content WRITE SetContent NOTIFY ContentChanged)
public:
    enum ButtonState { State1 = 0, State2 = 1, State3 = 2 };
    Q_ENUM(ButtonState)

    explicit ThreeStateAppBarButton(QQuickItem* parent = nullptr);

    QVariant State1Content() const { return _state1Content; }
    void SetState1Content(const QVariant& content);
    QVariant State2Content() const { return _state2Content; }
    void SetState2Content(const QVariant& content);
    QVariant State3Content() const { return _state3Content; }
    void SetState3Content(const QVariant& content);
    ButtonState CurrentState() const { return _currentState; }
    void SetCurrentState(ButtonState state);
    bool IsInState1() const { return _currentState == State1; }
    bool IsInState2() const { return _currentState == State2; }
    bool IsInState3() const { return _currentState == State3; }
    QString Label() const { return _label; }
    void SetLabel(const QString& label);
    QVariant Content() const { return _content; }
    void SetContent(const QVariant& content);

signals:
    void CommandsChanged();
    void LabelsChanged();
    void ContentsChanged();
    void CurrentStateChanged();
    void LabelChanged();
    void ContentChanged();
    void tap();
    void state1Tap();
    void state2Tap();
    void state3Tap();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void OnClick() override;

private:
    void ApplyCurrentState();

    QPointer<QObject> _state1Command;
    QPointer<QObject> _state2Command;
    QPointer<QObject> _state3Command;
    QVariant _state1Label;
    QVariant _state2Label;
    QVariant _state3Label;
    QVariant _state1Content;
    QVariant _state2Content;
    QVariant _state3Content;
    ButtonState _currentState = State1;
    QString _label;
    QVariant _content;
};

} // namespace Qorvalynx::Controls
