/*
 * Keeps one object that C++ and QML share, which stores the back button's visibility and passes
 * back requests to the current view's navigation manager.
 */
#include "controls/paging/NavigationChrome.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/services/SystemNavigationManager.h"

#include <QQmlEngine>

namespace Qorvalynx::Controls {

NavigationChrome& NavigationChrome::Instance()
{
    static auto* instance = new NavigationChrome();
    return *instance;
}

NavigationChrome* NavigationChrome::create(QQmlEngine*, QJSEngine*)
{
    auto* instance = &Instance();
    // Keeps the QML engine from deleting the object, which Instance() goes on handing out to C++
    // callers.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void NavigationChrome::SetAppViewBackButtonVisible(bool visible)
{
    if (_backButtonVisible == visible)
        return;
    _backButtonVisible = visible;
    emit AppViewBackButtonVisibleChanged();
}

bool NavigationChrome::RequestBack()
try {
    return Services::SystemNavigationManager::GetForCurrentView().RequestBack();
}
QORV_QML_CATCH(false)

} // namespace Qorvalynx::Controls
