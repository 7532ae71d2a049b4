/*
 * Builds the notification switches once, on first activation, by matching the configured sports
 * against the full sport list. Ordinary switches go under their sport's row in the main items,
 * player switches into a collection of their own. Later activations only refresh the push state.
 * Changing the push switch stores it, starts a registration and enables or disables the rows of
 * the main items.
 */
#include "viewmodels/settings/NotificationsTabViewModel.h"

#include "api/model/Sport.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "services/registration/IRegistrationService.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/settings/NotificationSettingsItemViewModel.h"

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::NotificationSettings::NotificationSettingsItemViewModel;

NotificationsTabViewModel::NotificationsTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _notificationSettings(IoC::Resolve<Settings::INotificationSettings>())
    , _applicationSettings(IoC::Resolve<Settings::IApplicationSettings>())
    , _registrationService(IoC::Resolve<Services::IRegistrationService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
{
}

NotificationsTabViewModel::~NotificationsTabViewModel() = default;

QString NotificationsTabViewModel::Header() const
{
    return Localization::Strings::Notifications();
}

bool NotificationsTabViewModel::IsPushEnabled() const
{
    return _applicationSettings->IsPushEnabled();
}

void NotificationsTabViewModel::SetIsPushEnabled(bool value)
{
    // Stored first, because the getter, the registration and the row update that follow should all
    // start from the new value.
    _applicationSettings->SetIsPushEnabled(value);
    NotifyOfPropertyChange(QStringLiteral("IsPushEnabled"));
    Async::Detach(_registrationService->RegisterAsync(false));
    UpdateSettingItemsIsEnabled();
}

void NotificationsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // Existing rows are kept. Push may have been switched on another tab in the meantime, so its
    // state is announced and applied again.
    if (Items()) {
        NotifyOfPropertyChange(QStringLiteral("IsPushEnabled"));
        UpdateSettingItemsIsEnabled();
        return;
    }
    ViewModelCollection::Items rows;
    ViewModelCollection::Items playerRows;
    const auto configured = _notificationSettings->GetNotificationsBySport();
    const auto& descriptions = Localization::StringResources::LocalizedNotificationSettingsDescriptions();
    // The outer loop runs over the sport list, not the configuration, and this fixes the row
    // order. A configured slug that matches no sport yields no rows.
    for (const auto& sport : API::Model::Sport::All()) {
        const auto entry = std::find_if(configured.begin(), configured.end(),
                                        [&sport](const Settings::NotificationsBySport& s) { return s.SportSlug == sport->Slug; });
        if (entry == configured.end())
            continue;
        auto context = std::make_shared<ModelWrapperContext<API::Model::Sport>>(API::Model::Sport::FromSlug(entry->SportSlug));
        rows.push_back(_viewModelFactory->CreateViewModel<Items::SportViewModel, API::Model::Sport>(context));
        for (const QString& kind : entry->NotificationTypes) {
            // The settings key is slug and kind joined without a separator: "tennis" and "start"
            // give "tennisstart". Changing either part detaches the switch from its stored value.
            auto item = std::make_shared<NotificationSettingsItemViewModel>(entry->SportSlug + kind,
                entry->NotificationDefaultValues.value(kind), descriptions.Get(entry->NotificationDescriptions.value(kind)));
            // The match is case-sensitive and finds "player" anywhere in the kind, so
            // "playerStart" goes to the separate list and "start" stays under the sport's row.
            if (kind.contains(QStringLiteral("player")))
                playerRows.push_back(item);
            else
                rows.push_back(item);
        }
    }
    _playerSettingItems = std::make_shared<ViewModelCollection>(playerRows);
    NotifyOfPropertyChange(QStringLiteral("PlayerSettingItems"));
    SetItems(std::make_shared<ViewModelCollection>(rows));
    // Has to follow SetItems, since the update returns early while there are no items.
    UpdateSettingItemsIsEnabled();
}

// Walks only the main items, which is why player switches keep their enabled state. Sport rows
// fail the cast and are skipped.
void NotificationsTabViewModel::UpdateSettingItemsIsEnabled()
{
    // Push can be switched before the first activation, when no rows exist yet.
    if (!Items())
        return;
    const bool enabled = _applicationSettings->IsPushEnabled();
    for (const auto& row : Items()->ItemList()) {
        if (auto* item = dynamic_cast<NotificationSettingsItemViewModel*>(row.get()))
            item->SetIsEnabled(enabled);
    }
}

} // namespace Qorvalynx::ViewModels::Tabs
