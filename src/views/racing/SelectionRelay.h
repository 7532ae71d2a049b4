#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// A command a list runs with the chosen row's item; it hands the item on as the signal "selected",
// so that markup can handle a choice in a function of its own.
class SelectionRelay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE bool CanExecute(const QVariant&) const noexcept { return true; }
    Q_INVOKABLE void Execute(const QVariant& item) { try { emit selected(item); } QORV_QML_CATCH() }

signals:
    void selected(const QVariant& item);
};

} // namespace Qorvalynx::Views
