/*
 * Tells whether a named property of an object holds something to show, testing text, object
 * pointers and other values in that order.
 */
#include "DetailTemplateValues.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QVariant>

namespace Qorvalynx::Resources {

bool DetailTemplateValues::HasValue(const QObject* item, const QString& propertyName)
try {
    if (!item || propertyName.isEmpty())
        return false;
    const QVariant value = item->property(propertyName.toUtf8().constData());
    if (!value.isValid())
        return false;
    // In Qt 6 a QVariant holding a null QString is not itself null, so the text is asked.
    if (value.metaType() == QMetaType::fromType<QString>())
        return !value.toString().isNull();
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return value.value<QObject*>() != nullptr;
    return !value.isNull();
}
QORV_QML_CATCH(false)

} // namespace Qorvalynx::Resources
