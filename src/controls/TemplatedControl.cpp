#include "controls/TemplatedControl.h"
#include "controls/ControlTemplate.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Qorvalynx::Controls {

TemplatedControl::TemplatedControl(QQuickItem* parent) : QQuickItem(parent) {}

// The look goes first. By now the derived control is gone, so nothing of the look may call back
// into it: its connections to this control are cut and its bindings, while they still run, lose
// the control first.
TemplatedControl::~TemplatedControl()
{
    for (const auto& connection : _rootConnections)
        disconnect(connection);
    QQuickItem* root = _templateRoot;
    if (!root)
        return;
    disconnect(root, nullptr, this, nullptr);
    for (QObject* part : root->findChildren<QObject*>())
        disconnect(part, nullptr, this, nullptr);
    // Once the engine (or the look's context) is gone, the look's markup data is gone too and no
    // binding of it runs any more: its "control" is then left as it is.
    const QQmlContext* context = QQmlEngine::contextForObject(root);
    if (context && context->isValid())
        root->setProperty("control", QVariant::fromValue<QObject*>(nullptr));
    delete root;
}

void TemplatedControl::SetTemplate(QQmlComponent* component)
{
    if (_template == component)
        return;
    _template = component;
    emit TemplateChanged();
    if (isComponentComplete())
        ApplyTemplate();
}

void TemplatedControl::componentComplete()
{
    QQuickItem::componentComplete();
    ApplyTemplate();
}

void TemplatedControl::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Made in code: no markup completes it, so it borrows the context of the scene it joins.
    if (change != ItemParentHasChanged || _templateApplied || !isComponentComplete() || !data.item
        || QQmlEngine::contextForObject(this))
        return;
    for (QQuickItem* ancestor = data.item; ancestor; ancestor = ancestor->parentItem()) {
        if (QQmlContext* context = qmlContext(ancestor)) {
            QQmlEngine::setContextForObject(this, context);
            ApplyTemplate();
            return;
        }
    }
}

void TemplatedControl::ApplyTemplate()
{
    _templateApplied = true;
    for (const auto& connection : _rootConnections)
        disconnect(connection);
    _rootConnections.clear();
    delete _templateRoot.data();

    QQuickItem* root = nullptr;
    if (_template)
        root = ApplyControlTemplate(this, *_template);
    else
        root = ApplyControlTemplate(this, DefaultTemplateUrl());
    _templateRoot = root;
    if (root) {
        auto syncImplicitSize = [this, root] {
            setImplicitSize(root->implicitWidth(), root->implicitHeight());
        };
        _rootConnections << connect(root, &QQuickItem::implicitWidthChanged, this, syncImplicitSize)
                         << connect(root, &QQuickItem::implicitHeightChanged, this, syncImplicitSize);
        syncImplicitSize();
    }
    OnApplyTemplate();
}

QObject* TemplatedControl::FindPart(const QString& name) const
{
    if (!_templateRoot)
        return nullptr;
    if (_templateRoot->objectName() == name)
        return _templateRoot;
    return _templateRoot->findChild<QObject*>(name);
}

QQuickItem* TemplatedControl::GetTemplateChild(const QString& name, const char* className) const
{
    auto* item = qobject_cast<QQuickItem*>(FindPart(name));
    return item && item->inherits(className) ? item : nullptr;
}

void TemplatedControl::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_templateRoot)
        _templateRoot->setSize(newGeometry.size());
}

} // namespace Qorvalynx::Controls
