/*
 * Judges whether Qt Quick items answer the action their accessible role promises, and performs
 * such an action by name. ControlsWithoutAction walks the item tree and passes items to
 * ActionRuleBreach, which reads the role and the signal connections from the accessible attached
 * object and describes the item only when it breaks the rule. That check emits nothing, whereas
 * DoAccessibleAction goes through the item's QAccessible interface and really triggers it. No
 * state is kept between calls, so a result holds for the scene as it stood when asked.
 */
#include "AccessibleActionRule.h"

#include "controls/AccessibleActions.h"

#include <QMetaMethod>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

// QObject::isSignalConnected is for the object itself; the rule asks it of Qt's accessible
// attached object from outside.
struct SignalConnections : QObject
{
    static bool IsConnected(const QObject* object, const char* signature)
    {
        const int index = object->metaObject()->indexOfSignal(signature);
        // indexOfSignal gives -1 for a signature the class does not have, which counts as not
        // connected.
        if (index < 0)
            return false;
        // isSignalConnected is protected in QObject. Naming it through the derived struct is
        // allowed, and the pointer's type is still a member of QObject, so it can be called on an
        // object that is no SignalConnections.
        const auto isConnected = &SignalConnections::isSignalConnected;
        return (object->*isConnected)(object->metaObject()->method(index));
    }
};

QString DescribeControl(QQuickItem* item, QAccessible::Role role)
{
    QString name;
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item))
        name = node->text(QAccessible::Name);
    QString where;
    for (QQuickItem* up = item; up && where.isEmpty(); up = up->parentItem())
        if (!up->objectName().isEmpty())
            where = up->objectName();
    // The role is printed in hexadecimal: a Button, 43, reads as role 0x2b.
    return u"%1 \"%2\" (role 0x%3, in %4)"_s.arg(QString::fromLatin1(item->metaObject()->className()), name,
                                                QString::number(int(role), 16), where.isEmpty() ? u"?"_s : where);
}

} // namespace

bool IsActionRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

bool IsToggleRole(QAccessible::Role role)
{
    return role == QAccessible::CheckBox || role == QAccessible::RadioButton;
}

QAccessible::Role AccessibleRoleOf(QQuickItem* item)
{
    QObject* attached = Controls::AccessibleAttachedOf(item, false);
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
}

bool AnswersAccessibleAction(QQuickItem* item)
{
    QObject* attached = Controls::AccessibleAttachedOf(item, false);
    if (!attached)
        return false;
    if (SignalConnections::IsConnected(attached, "pressAction()"))
        return true;
    // A check box or toggle button answers with either; so does a checkable button.
    const QAccessible::Role role = QAccessible::Role(attached->property("role").toInt());
    // A property the object lacks reads as an invalid QVariant, whose toBool is false, so such
    // items must answer the press action.
    const bool checkable = IsToggleRole(role) || attached->property("checkable").toBool() || item->property("checkable").toBool();
    return checkable && SignalConnections::IsConnected(attached, "toggleAction()");
}

bool IsMarkedNotActionable(const QQuickItem* item)
{
    return item && item->property("qorvNotActionable").toBool();
}

QString ActionRuleBreach(QQuickItem* item)
{
    const QAccessible::Role role = AccessibleRoleOf(item);
    if (!IsActionRole(role) || AnswersAccessibleAction(item) || IsMarkedNotActionable(item))
        return {};
    return DescribeControl(item, role);
}

QStringList ControlsWithoutAction(QQuickItem* root, const std::function<bool(QQuickItem*)>& consider)
{
    QStringList breaches;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // Stops at the whole subtree: in Qt Quick, children of a hidden or disabled item are
        // hidden or disabled too.
        if (!item || !item->isVisible() || !item->isEnabled())
            return;
        const QString breach = !consider || consider(item) ? ActionRuleBreach(item) : QString();
        if (!breach.isEmpty())
            breaches << breach;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return breaches;
}

bool DoAccessibleAction(QQuickItem* item, const QString& action)
{
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    // doAction returns nothing, so the offered names are checked first; true means the action was
    // requested, not that it had an effect.
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

} // namespace Qorvalynx::Journeys
