#pragma once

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

    Q_INVOKABLE bool CanExecute(const QVariant&) const { return true; }
    Q_INVOKABLE void Execute(const QVariant& item) { emit selected(item); }

signals:
    void selected(const QVariant& item);
};

} // namespace Qorvalynx::Views
