#include "controls/AccessibleActions.h"

#include "foundation/infrastructure/QmlCallGuard.h"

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
