#pragma once

#include "controls/TemplatedControl.h"

#include <QPointer>
#include <QVariant>

namespace Qorvalynx::Controls {

// A content host: its content, content template and template selector reach the presenter of its
// look together. While it has no content the presenter has neither template nor selector, so
// nothing is built; content set again brings back the template and selector bound at that time.
// A template selector is an object with an invokable SelectTemplate(item) returning a component.
class CustomContentControl : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant content READ Content WRITE SetContent NOTIFY ContentChanged)
    Q_PROPERTY(QQmlComponent* contentTemplate MEMBER _contentTemplate NOTIFY ContentTemplateChanged)
    Q_PROPERTY(QObject* contentTemplateSelector MEMBER _contentTemplateSelector NOTIFY ContentTemplateSelectorChanged)
    Q_PROPERTY(QVariant presentedContent READ PresentedContent NOTIFY PresentedChanged)
    Q_PROPERTY(QQmlComponent* presentedTemplate READ PresentedTemplate NOTIFY PresentedChanged)
public:
    explicit CustomContentControl(QQuickItem* parent = nullptr);

    QVariant Content() const { return _content; }
    void SetContent(const QVariant& content);

    // What the presenter shows: the content and the template chosen for it (the content template,
    // else the selector's choice), or none while there is no content.
    QVariant PresentedContent() const { return _presentedContent; }
    QQmlComponent* PresentedTemplate() const;
    QQmlComponent* PresentedContentTemplate() const { return _presentedTemplate; }
    QObject* PresentedContentTemplateSelector() const { return _presentedSelector; }

signals:
    void ContentChanged();
    void ContentTemplateChanged();
    void ContentTemplateSelectorChanged();
    void PresentedChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;

private:
    void UpdateContent();

    QVariant _content;
    QPointer<QQmlComponent> _contentTemplate;
    QPointer<QObject> _contentTemplateSelector;
    QVariant _presentedContent;
    QPointer<QQmlComponent> _presentedTemplate;
    QPointer<QObject> _presentedSelector;
};

} // namespace Qorvalynx::Controls
