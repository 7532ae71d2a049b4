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

} // namespace Qorvalynx::Views::Pages
