#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace Qorvalynx::Services {

// The seam through which view models open a dialog view of their own (a content dialog paired
// with a dialog view model): the view layer installs an action that creates the view named
// viewName ("TeamFollowedDialogView"), sets the view model as its data context and shows it
// without waiting for it to close. Until then opening does nothing.
class ContentDialogHooks
{
public:
    using ShowAction = std::function<void(const QString& viewName, std::shared_ptr<QObject> viewModel)>;

    ContentDialogHooks() = delete;

    static void SetShow(ShowAction show);
    static void Show(const QString& viewName, std::shared_ptr<QObject> viewModel);
};

} // namespace Qorvalynx::Services
