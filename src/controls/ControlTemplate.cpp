/*
 * Creates a template item for a control: the address form finds the engine and loads the
 * component, then hands over to the component form.
 */
#include "controls/ControlTemplate.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Qorvalynx::Controls {

QQuickItem* ApplyControlTemplate(QQuickItem* control, QQmlComponent& component)
{
    QObject* created = component.beginCreate(qmlContext(control));
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        delete created;
        qWarning("%s: the template cannot be created: %s", control->metaObject()->className(),
                 qPrintable(component.errorString()));
        return nullptr;
    }
    // Set between beginCreate and completeCreate, so that the template's bindings already see the
    // control when they are first evaluated.
    root->setProperty("control", QVariant::fromValue(static_cast<QObject*>(control)));
    component.completeCreate();
    // Keeps the script engine's garbage collector off the root; the control deletes it as its
    // QObject parent.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    root->setParent(control);
    root->setParentItem(control);
    root->setSize(control->size());
    return root;
}

QQuickItem* ApplyControlTemplate(QQuickItem* control, const QUrl& templateUrl)
{
    QQmlEngine* engine = qmlEngine(control);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, templateUrl, QQmlComponent::PreferSynchronous);
    return ApplyControlTemplate(control, component);
}

} // namespace Qorvalynx::Controls
