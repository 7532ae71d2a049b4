// Can a screen reader, switch access or voice control use what the window shows? Read from the
// window's items and their accessible objects: every control a person can reach (buttons, tabs,
// pickers, toggles, text fields, and areas that answer a click or a tap outside list rows) and every
// list row carries a role and a name, a row's name says all the row shows, and every control and row
// answers its accessible action as a click does, or is marked as doing nothing.
#pragma once

#include "AccessibleActionRule.h"

#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QQuickItem;
class QQuickWindow;

namespace Qorvalynx::Journeys {

struct AccessibilityOptions
{
    // Apply the action rule (below) besides the role-and-name rule.
    bool Actions = true;
    // A row's name says every text the row shows (a match row: the teams, the score, the minute or
    // the kick-off, the status).
    bool RowContent = true;
    // Every text shown is on the accessible tree once (a static text of its own, or said by the
    // control, row or alert around it), and what is on the tree and showing to assistive
    // technology is painted and named; a toast shown is an alert named by its text, announced.
    bool Texts = true;
};

// The action rule's tests (AnswersAccessibleAction, IsMarkedNotActionable) are those of
// AccessibleActionRule.h.

// The accessible tree of the window as a screen reader walks it: every object, depth first, with
// whether it shows (neither invisible nor off screen).
struct AccessibleNode
{
    QAccessibleInterface* node = nullptr;
    QQuickItem* item = nullptr;
    bool showing = false;
};
QList<AccessibleNode> AccessibleTree(QQuickWindow* window);

// Every finding on what the window shows now, one line each (empty when all is well). Under an open
// dialog only the dialog is read: what lies under its dimming layer is out of reach.
QStringList CheckAccessibility(QQuickWindow* window, const AccessibilityOptions& options = {});

} // namespace Qorvalynx::Journeys
