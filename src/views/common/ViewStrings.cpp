/*
 * Gives markup and view models one shared text object, reusing the one already registered with the
 * view models or else making and registering it.
 */
#include "views/common/ViewStrings.h"

#include "foundation/mvvm/ViewModel.h"

#include <QCoreApplication>
#include <QPointer>

namespace Qorvalynx::Views::Pages {

Localization::BindableStrings* ViewStrings::Texts()
{
    if (auto* shared = qobject_cast<Localization::BindableStrings*>(ViewModels::ViewModel::Strings()))
        return shared;
    // The QPointer turns null when the application object deletes its child, so no dangling
    // pointer is returned.
    static QPointer<Localization::BindableStrings> made;
    if (!made)
        made = new Localization::BindableStrings(QCoreApplication::instance());
    ViewModels::ViewModel::SetStrings(made);
    return made;
}

} // namespace Qorvalynx::Views::Pages
