// The rule every control of the program keeps for assistive technology: an item whose accessible
// role is that of a control a person activates (a button, a tab, a check box, a radio button, a
// list item, a menu item) answers its accessible action as a click does, or is marked as doing
// nothing when activated ("qorvNotActionable: true" in its markup).
#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>

namespace Qorvalynx::Journeys {

// Is the role one of a control a person activates (the roles the rule is about)?
bool IsActionRole(QAccessible::Role role);
// Is it one of a control that is checked and unchecked (its toggle action counts too)?
bool IsToggleRole(QAccessible::Role role);
// The role set on the item (its "Accessible.role"), or NoRole for an item without one.
QAccessible::Role AccessibleRoleOf(QQuickItem* item);
// Does the item answer its accessible press action (a toggle control: press or toggle action)?
// True when the signal of its accessible object is connected to something that acts.
bool AnswersAccessibleAction(QQuickItem* item);
// Is the item marked as doing nothing when activated ("qorvNotActionable: true")?
bool IsMarkedNotActionable(const QQuickItem* item);
// Whether the item breaks the rule, described for a failure message ("" when it keeps it).
QString ActionRuleBreach(QQuickItem* item);
// Every visible and enabled item under the root that breaks the rule, described; `consider` (a
// journey's IsShown, say) leaves out items a person cannot reach, without leaving out what they hold.
QStringList ControlsWithoutAction(QQuickItem* root, const std::function<bool(QQuickItem*)>& consider = {});

// Acts on the item as a screen reader's bridge does: its accessible interface's action by name
// (QAccessibleActionInterface::pressAction(), toggleAction()). False when the item offers no such
// action (the action is then not done).
bool DoAccessibleAction(QQuickItem* item, const QString& action);

} // namespace Qorvalynx::Journeys
