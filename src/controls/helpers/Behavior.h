#pragma once

#include "controls/helpers/BehaviorAction.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// A behaviour: an object that markup declares inside an element and that works on that element.
// When the markup is complete it attaches itself to the object that holds it (its parent); code
// may attach it to another element. Attach to an element while attached fails.
class Behavior : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(QObject* associatedObject READ AssociatedObject NOTIFY associatedObjectChanged)

public:
    using QObject::QObject;

    virtual void Attach(QObject* element) = 0;
    virtual void Detach() = 0;
    virtual QObject* AssociatedObject() const = 0;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void associatedObjectChanged();
};

// A behaviour that runs a list of actions; the actions are its default property in markup.
class ActionBehavior : public Qorvalynx::Controls::Behavior
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<Qorvalynx::Controls::BehaviorAction> actions READ ActionsProperty)
    Q_CLASSINFO("DefaultProperty", "actions")

public:
    using Behavior::Behavior;

    // Never missing: an empty list runs nothing.
    QList<BehaviorAction*>& Actions() { return _actions; }
    QQmlListProperty<BehaviorAction> ActionsProperty();

    // Runs every action with the associated element as sender.
    void ExecuteActions(const QVariant& parameter = {});

private:
    QList<BehaviorAction*> _actions;
};

} // namespace Qorvalynx::Controls
