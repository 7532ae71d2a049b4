/*
 * Registers the type with QML, which must happen before loading QML that imports the module;
 * creating one there fails with the given message.
 */
#include "localization/LocalizationQml.h"

#include "localization/BindableStrings.h"

#include <QtQml/qqml.h>

namespace Qorvalynx::Localization {

void RegisterQmlTypes()
{
    qmlRegisterUncreatableType<BindableStrings>(
        "Qorvalynx.Localization", 1, 0, "BindableStrings",
        QStringLiteral("BindableStrings is provided by the application"));
}

} // namespace Qorvalynx::Localization
