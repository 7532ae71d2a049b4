/*
 * Keeps one process-wide object that holds the back button's visibility and passes a back request
 * to its listeners, returning their answer to the caller.
 */
#include "controls/paging/SystemNavigationManager.h"

#include <QQmlEngine>

namespace Qorvalynx::Controls {

SystemNavigationManager& SystemNavigationManager::Instance()
{
    static auto* instance = new SystemNavigationManager();
    return *instance;
}

SystemNavigationManager* SystemNavigationManager::create(QQmlEngine*, QJSEngine*)
{
    auto* instance = &Instance();
    // Without C++ ownership the QML engine could delete the object that Instance() still hands
    // out.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void SystemNavigationManager::SetAppViewBackButtonVisible(bool visible)
{
    if (_backButtonVisible == visible)
        return;
    _backButtonVisible = visible;
    emit AppViewBackButtonVisibleChanged();
}

bool SystemNavigationManager::RequestBack()
{
    BackRequestedEventArgs args;
    // Directly connected handlers run before emit returns, so the answer can be read from args on
    // the stack; they must not keep the pointer.
    emit BackRequested(&args);
    return args.Handled();
}

} // namespace Qorvalynx::Controls
