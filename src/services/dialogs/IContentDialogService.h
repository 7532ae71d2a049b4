#pragma once

#include <QObject>

#include <memory>

namespace Qorvalynx::Services {

// Shows a content dialog for a dialog view model: the view layer pairs it with its view by name
// ("...DialogViewModel" with "...DialogView") and shows it without the caller waiting for it to
// close. Where no implementation is registered, view models show nothing.
class IContentDialogService
{
public:
    virtual ~IContentDialogService() = default;
    virtual void ShowDialog(std::shared_ptr<QObject> dialogViewModel) = 0;
};

} // namespace Qorvalynx::Services
