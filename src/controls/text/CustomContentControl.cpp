/*
 * Copies content, template and selector into a presented set that the look reads. SetContent and
 * OnApplyTemplate both refresh it through UpdateContent, and PresentedTemplate picks the component
 * from it.
 */
#include "controls/text/CustomContentControl.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

// A variant holding a null QObject pointer counts as no content too; a zero is still content.
bool IsNoContent(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) && !value.value<QObject*>();
}

} // namespace

CustomContentControl::CustomContentControl(QQuickItem* parent) : TemplatedControl(parent) {}

QUrl CustomContentControl::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/CustomContentControlTemplate.qml"_s);
}

void CustomContentControl::SetContent(const QVariant& content)
{
    // A QJSValue is unwrapped first, so that a script's null or undefined is recognised by
    // IsNoContent.
    _content = content.metaType() == QMetaType::fromType<QJSValue>() ? content.value<QJSValue>().toVariant() : content;
    emit ContentChanged();
    UpdateContent();
}

void CustomContentControl::OnApplyTemplate()
{
    UpdateContent();
}

// Takes a snapshot: a template or selector changed later is not presented until the next call.
void CustomContentControl::UpdateContent()
{
    _presentedContent = _content;
    if (IsNoContent(_content)) {
        _presentedTemplate = nullptr;
        _presentedSelector = nullptr;
    } else {
        _presentedTemplate = _contentTemplate;
        _presentedSelector = _contentTemplateSelector;
    }
    emit PresentedChanged();
}

// The selector is asked again on each read; if its call fails, chosen stays null.
QQmlComponent* CustomContentControl::PresentedTemplate() const
{
    if (_presentedTemplate)
        return _presentedTemplate;
    if (!_presentedSelector)
        return nullptr;
    QQmlComponent* chosen = nullptr;
    QMetaObject::invokeMethod(_presentedSelector, "SelectTemplate", Qt::DirectConnection,
                              Q_RETURN_ARG(QQmlComponent*, chosen), Q_ARG(QVariant, _presentedContent));
    return chosen;
}

} // namespace Qorvalynx::Controls
