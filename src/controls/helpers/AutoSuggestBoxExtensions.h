#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Qorvalynx::Controls {

// Views reach it as `AutoSuggestBoxExtensions.selectAll(searchBox)`.
class AutoSuggestBoxExtensions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Selects the whole text of the first text field inside the search box; nothing when it has
    // none (yet).
    static void SelectAll(QQuickItem* searchBox);
    Q_INVOKABLE static void selectAll(QQuickItem* searchBox) { try { SelectAll(searchBox); } QORV_QML_CATCH() }
};

} // namespace Qorvalynx::Controls
