/*
 * Connects one signal, chosen by name at run time, to a slot that runs the behaviour's actions.
 * ResolveSource does the wiring both for Attach and for a change of sourceObject, and drops the
 * old connection first, so at most one is held. Detach undoes it and leaves the object ready for
 * another Attach.
 */
#include "controls/helpers/EventCommandBehavior.h"

#include "foundation/infrastructure/Exceptions.h"

#include <QMetaMethod>
#include <QQmlInfo>

namespace Qorvalynx::Controls {

EventCommandBehavior::EventCommandBehavior(const char* eventName, const char* signalName, QObject* parent)
    : ActionBehavior(parent), _eventName(eventName), _signalName(signalName)
{
}

void EventCommandBehavior::SetHandleEvent(bool handle)
{
    if (_handleEvent == handle)
        return;
    _handleEvent = handle;
    emit handleEventChanged();
}

void EventCommandBehavior::SetSourceObject(QObject* source)
{
    if (_sourceObject == source)
        return;
    _sourceObject = source;
    emit sourceObjectChanged();
    if (!_associatedObject)
        return;
    // Attach lets this exception reach its caller, but here it becomes a QML warning; the new
    // sourceObject stays set even so.
    try {
        ResolveSource();
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
    }
}

void EventCommandBehavior::Attach(QObject* element)
{
    if (_associatedObject)
        throw Infrastructure::InvalidOperationException(QStringLiteral("Unable to attach behavior."));
    // Must be set before ResolveSource, which falls back to it when there is no sourceObject.
    _associatedObject = element;
    emit associatedObjectChanged();
    ResolveSource();
}

void EventCommandBehavior::Detach()
{
    for (const auto& connection : std::as_const(_connections))
        disconnect(connection);
    _connections.clear();
    _resolvedSource = nullptr;
    _associatedObject = nullptr;
    emit associatedObjectChanged();
}

void EventCommandBehavior::ResolveSource()
{
    for (const auto& connection : std::as_const(_connections))
        disconnect(connection);
    _connections.clear();
    QObject* source = _sourceObject ? _sourceObject.data() : _associatedObject.data();
    _resolvedSource = source;
    if (!source)
        return;
    const QMetaObject* meta = source->metaObject();
    // The slot is looked up by its text signature, so renaming OnEvent or changing its parameters
    // must be matched here.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("OnEvent()"));
    // methodCount includes inherited methods, so a signal declared in a base class is found as
    // well.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // One connection, whatever the overloads: the actions take no argument of the signal.
        if (method.methodType() == QMetaMethod::Signal && method.name() == _signalName) {
            _connections.append(connect(source, method, this, slot));
            return;
        }
    }
    throw Infrastructure::InvalidOperationException(
        QStringLiteral("Can not find event %1 in %2").arg(QLatin1String(_eventName), QLatin1String(meta->className())));
}

void EventCommandBehavior::OnEvent()
{
    BehaviorAction::ExecuteActions(Actions(), _resolvedSource, {});
}

} // namespace Qorvalynx::Controls
