#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// What the match-detail templates need to know about a value that script cannot tell them: a text
// property that is null (hidden) rather than empty (shown, empty). Script turns a null text into an
// empty one, so the templates ask here, by property name, after reading the property themselves
// (which keeps their binding following it).
class DetailTemplateValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // False for no item, an unknown property, a null text, a null object or an empty value; true
    // otherwise (an empty text included).
    Q_INVOKABLE static bool HasValue(const QObject* item, const QString& propertyName);
};

} // namespace Qorvalynx::Resources
