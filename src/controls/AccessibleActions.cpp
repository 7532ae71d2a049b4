#include "controls/AccessibleActions.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMetaType>

#include <algorithm>
#include <QtQml/qqml.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

QObject* AccessibleAttachedOf(QQuickItem* item, bool create)
{
    // Qt keeps the attached type private; its meta-object is found by its registered name.
    static const QQmlAttachedPropertiesFunc attachedFunction = [] {
        const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
        return type ? qmlAttachedPropertiesFunction(nullptr, type) : QQmlAttachedPropertiesFunc(nullptr);
    }();
    if (!item || !attachedFunction)
        return nullptr;
    return qmlAttachedPropertiesObject(item, attachedFunction, create);
}

bool ConnectPressAction(QQuickItem* item, QObject* receiver, const char* slot)
{
    QObject* attached = AccessibleAttachedOf(item, true);
    if (!attached || !receiver)
        return false;
    const QByteArray slotSignature = QByteArray::number(QSLOT_CODE) + slot;
    return QObject::connect(attached, SIGNAL(pressAction()), receiver, slotSignature.constData(), Qt::UniqueConnection);
}

QString ShownText(const QQuickItem* item, const QString& separator)
{
    QStringList parts;
    const auto collect = [&parts](const auto& self, const QQuickItem* at) -> void {
        if (!at || !at->isVisible())
            return;
        const QVariant text = at->property("text");
        // An item with a text of its own says it (a button whose text is empty shows what its
        // content holds, read below).
        if (text.typeId() == QMetaType::QString && at->property("font").isValid() && !text.toString().trimmed().isEmpty()) {
            const QString shown = text.toString().trimmed();
            const bool saysSomething = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); });
            if (shown.size() > 1 || saysSomething)
                parts << shown;
            return;
        }
        for (const QQuickItem* child : at->childItems())
            self(self, child);
    };
    collect(collect, item);
    return parts.join(separator);
}

RowAccessibleName::RowAccessibleName(QQuickItem* row) : QObject(row), _row(row)
{
    if (QObject* attached = AccessibleAttachedOf(row, true); attached && attached->property("role").toInt() == QAccessible::NoRole)
        attached->setProperty("role", int(QAccessible::ListItem));
    ScheduleUpdate();
}

void RowAccessibleName::Follow(QObject* source)
{
    if (_source == source)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(_connections))
        disconnect(connection);
    _connections.clear();
    _source = source;
    if (source) {
        const QMetaObject* meta = source->metaObject();
        const QMetaMethod update = metaObject()->method(metaObject()->indexOfSlot("ScheduleUpdate()"));
        for (int i = 0; i < meta->propertyCount(); ++i)
            if (const QMetaProperty property = meta->property(i); property.hasNotifySignal())
                _connections << connect(source, property.notifySignal(), this, update);
    }
    ScheduleUpdate();
}

void RowAccessibleName::ScheduleUpdate()
try {
    // The row's texts follow the item through bindings: the name is read once they have.
    if (_pending)
        return;
    _pending = true;
    QMetaObject::invokeMethod(this, &RowAccessibleName::Update, Qt::QueuedConnection);
}
QORV_QML_CATCH()

void RowAccessibleName::Update()
{
    _pending = false;
    QObject* attached = _row ? AccessibleAttachedOf(_row, false) : nullptr;
    if (!attached)
        return;
    const QString name = ShownText(_row);
    if (attached->property("name").toString() != name)
        attached->setProperty("name", name);
}

void AccessibleActions::Click(QObject* control)
try {
    auto* item = qobject_cast<QQuickItem*>(control);
    if (!item || !item->isEnabled())
        return;
    if (control->property("checkable").toBool()) {
        const bool checked = control->property("checked").toBool();
        // A checked button of an exclusive group stays checked, as under the pointer.
        if (!checked || !control->property("autoExclusive").toBool()) {
            // The button's own toggle keeps a binding of its check (a view model's value) in place.
            QMetaObject::invokeMethod(control, "toggle");
            if (control->property("checked").toBool() != checked)
                QMetaObject::invokeMethod(control, "toggled");
        }
    }
    QMetaObject::invokeMethod(control, "clicked");
}
QORV_QML_CATCH()

PressAction::PressAction(QObject* parent) : QObject(parent)
{
}

void PressAction::SetTarget(QQuickItem* target)
{
    _targetSet = true;
    if (_target == target)
        return;
    _target = target;
    Link();
    emit TargetChanged();
}

void PressAction::componentComplete()
{
    if (!_targetSet && !_target) {
        _target = qobject_cast<QQuickItem*>(parent());
        Link();
        emit TargetChanged();
    }
}

void PressAction::Link()
{
    if (_linked)
        disconnect(_linked, nullptr, this, nullptr);
    _linked = nullptr;
    if (!_target)
        return;
    if (ConnectPressAction(_target, this, "OnPress()"))
        _linked = AccessibleAttachedOf(_target, false);
}

void PressAction::OnPress()
{
    if (_target && _target->isEnabled() && _target->isVisible())
        emit triggered();
}

void RowPressActions::SetView(QQuickItem* view)
{
    if (_view == view)
        return;
    if (_content)
        disconnect(_content, nullptr, this, nullptr);
    _view = view;
    _content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (_content)
        connect(_content, &QQuickItem::childrenChanged, this, &RowPressActions::ScheduleLinkRows);
    LinkRows();
    emit ViewChanged();
}

void RowPressActions::ScheduleLinkRows()
{
    // Rows arrive one by one, and a row's markup may be completed after it joined the list: they
    // are linked once the list has made what it is making.
    if (_linkPending)
        return;
    _linkPending = true;
    QMetaObject::invokeMethod(this, &RowPressActions::LinkRows, Qt::QueuedConnection);
}

void RowPressActions::LinkRows()
{
    _linkPending = false;
    if (!_content)
        return;
    for (QQuickItem* row : _content->childItems()) {
        // A row without an accessible role is not a control to a screen reader.
        QObject* attached = AccessibleAttachedOf(row, false);
        if (!attached || attached->property("role").toInt() == 0)
            continue;
        // A row that answers the action itself (a clickable area of its own) keeps to that.
        const auto actions = row->findChildren<PressAction*>();
        if (std::any_of(actions.begin(), actions.end(), [row](const PressAction* action) { return action->Target() == row; }))
            continue;
        auto* action = new PressAction(row);
        action->SetTarget(row);
        connect(action, &PressAction::triggered, this, [this, row] { Press(row); });
    }
}

void RowPressActions::Press(QQuickItem* row)
{
    if (!_view || !row)
        return;
    // A reused row stands for another element than when it was made: its place says which.
    int index = -1;
    QMetaObject::invokeMethod(_view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    if (index >= 0)
        emit rowPressed(index);
}

} // namespace Qorvalynx::Controls
