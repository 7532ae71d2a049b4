/*
 * Declares a button that holds two layers of values: the inputs given per state, and the one label
 * and one content picked from them. The base class owns the state and calls ShowCurrentState when
 * it changes, which refreshes the second layer. Label and content can also be written directly,
 * and such a value lasts until a later refresh replaces it.
 */
#pragma once

#include "controls/buttons/ThreeStateButtonBase.h"

#include <QUrl>
#include <QVariant>

namespace Qorvalynx::Controls {

// A command-bar button over three states (see ThreeStateButtonBase): a label and a content (the
// icon) per state. A state whose label is unset keeps the label shown before.
class ThreeStateAppBarButton : public Qorvalynx::Controls::ThreeStateButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant state1Label MEMBER _state1Label NOTIFY LabelsChanged)
    Q_PROPERTY(QVariant state2Label MEMBER _state2Label NOTIFY LabelsChanged)
    Q_PROPERTY(QVariant state3Label MEMBER _state3Label NOTIFY LabelsChanged)
    Q_PROPERTY(QVariant state1Content READ State1Content WRITE SetState1Content NOTIFY ContentsChanged)
    Q_PROPERTY(QVariant state2Content READ State2Content WRITE SetState2Content NOTIFY ContentsChanged)
    Q_PROPERTY(QVariant state3Content READ State3Content WRITE SetState3Content NOTIFY ContentsChanged)
    Q_PROPERTY(QString label READ Label WRITE SetLabel NOTIFY LabelChanged)
    Q_PROPERTY(QVariant content READ Content WRITE SetContent NOTIFY ContentChanged)
public:
    explicit ThreeStateAppBarButton(QQuickItem* parent = nullptr);

    QVariant State1Content() const { return _state1Content; }
    void SetState1Content(const QVariant& content);
    QVariant State2Content() const { return _state2Content; }
    void SetState2Content(const QVariant& content);
    QVariant State3Content() const { return _state3Content; }
    void SetState3Content(const QVariant& content);
    QString Label() const { return _label; }
    void SetLabel(const QString& label);
    QVariant Content() const { return _content; }
    void SetContent(const QVariant& content);

signals:
    void LabelsChanged();
    void ContentsChanged();
    void LabelChanged();
    void ContentChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void ShowCurrentState() override;

private:
    // The field must be the member that belongs to the given state, because the state alone
    // decides whether the content is shown at once.
    void SetStateContent(QVariant& field, const QVariant& content, ButtonState state);

    // Kept as variants rather than strings so that a label not given can be told from one that is
    // given.
    QVariant _state1Label;
    QVariant _state2Label;
    QVariant _state3Label;
    QVariant _state1Content;
    QVariant _state2Content;
    QVariant _state3Content;
    // The label on show; it outlives a change to a state whose own label is unset.
    QString _label;
    QVariant _content;
};

} // namespace Qorvalynx::Controls
