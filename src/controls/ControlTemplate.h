#pragma once

#include <QUrl>

class QQmlComponent;
class QQuickItem;

namespace Qorvalynx::Controls {

// Builds a control's visual template: creates the component in the control's context, hands it the
// control as its "control" property, and makes it a C++-owned child item filling the control.
// Returns the template's root, or null (with a warning naming the control) when it cannot be created.
QQuickItem* ApplyControlTemplate(QQuickItem* control, QQmlComponent& component);

// The same for a template given by its resource address.
QQuickItem* ApplyControlTemplate(QQuickItem* control, const QUrl& templateUrl);

} // namespace Qorvalynx::Controls
