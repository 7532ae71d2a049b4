#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "localization/BindableStrings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views::Pages {

// The localized texts for markup whose data context offers none (pages, tabs, dialogs):
// `ViewStrings.texts.SettingsPageViewSettings`. The shared texts of the view models.
class ViewStrings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Qorvalynx::Localization::BindableStrings* texts READ Texts CONSTANT)
public:
    using QObject::QObject;

    static Localization::BindableStrings* Texts()
    {
        return qobject_cast<Localization::BindableStrings*>(ViewModels::ViewModel::Strings());
    }
};

} // namespace Qorvalynx::Views::Pages
