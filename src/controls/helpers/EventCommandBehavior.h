#pragma once

#include "controls/helpers/Behavior.h"

#include <QPointer>

namespace Qorvalynx::Controls {

// A behaviour that runs its actions whenever its source raises one fixed signal; the source is
// `sourceObject`, or the element it is attached to when that is none. The actions run with the
// source as sender and no parameter. `handleEvent` is kept for markup written against it: a Qt
// Quick tap or click is already consumed by the handler or control that reports it.
class EventCommandBehavior : public Qorvalynx::Controls::ActionBehavior
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool handleEvent READ HandleEvent WRITE SetHandleEvent NOTIFY handleEventChanged)
    Q_PROPERTY(QObject* sourceObject READ SourceObject WRITE SetSourceObject NOTIFY sourceObjectChanged)

public:
    // eventName is the name the failure message gives ("Click"); signalName the Qt signal.
    EventCommandBehavior(const char* eventName, const char* signalName, QObject* parent = nullptr);

    bool HandleEvent() const { return _handleEvent; }
    void SetHandleEvent(bool handle);
    QObject* SourceObject() const { return _sourceObject; }
    // Resolves the source again.
    void SetSourceObject(QObject* source);

    // Fails with "Unable to attach behavior." while attached; a source without the signal fails
    // with "Can not find event <event> in <class>".
    void Attach(QObject* element) override;
    void Detach() override;
    QObject* AssociatedObject() const override { return _associatedObject; }

signals:
    void handleEventChanged();
    void sourceObjectChanged();

private slots:
    void OnEvent();

private:
    void ResolveSource();

    const char* _eventName;
    const char* _signalName;
    bool _handleEvent = true;
    QPointer<QObject> _sourceObject;
    QPointer<QObject> _associatedObject;
    QPointer<QObject> _resolvedSource;
    QList<QMetaObject::Connection> _connections;
};

// Runs its actions on every click (the `clicked` signal) of its source.
class ClickCommandBehavior : public Qorvalynx::Controls::EventCommandBehavior
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ClickCommandBehavior(QObject* parent = nullptr) : EventCommandBehavior("Click", "clicked", parent) {}
};

// Runs its actions on every tap (the `tapped` signal of a TapHandler) of its source.
class TappedCommandBehavior : public Qorvalynx::Controls::EventCommandBehavior
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TappedCommandBehavior(QObject* parent = nullptr) : EventCommandBehavior("Tapped", "tapped", parent) {}
};

} // namespace Qorvalynx::Controls
