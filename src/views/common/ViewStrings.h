#pragma once

#include "localization/BindableStrings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views::Pages {

// The localized texts for markup: `ViewStrings.texts.SettingsPageViewSettings`. One instance serves
// every view and is the one the view models hand out as their Strings, so texts follow a change of
// language everywhere at once.
class ViewStrings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Qorvalynx::Localization::BindableStrings* texts READ Texts CONSTANT)
public:
    using QObject::QObject;

    // The view models' texts; when none were given to them, an instance made here (living as long
    // as the application object) that they are given as well.
    static Localization::BindableStrings* Texts();
};

// The texts' class as the tools know it, so that markup reading `texts.X` is checked by name (the
// program registers it by name for QML itself).
struct BindableStringsType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Localization::BindableStrings)
    QML_ANONYMOUS
};

} // namespace Qorvalynx::Views::Pages
