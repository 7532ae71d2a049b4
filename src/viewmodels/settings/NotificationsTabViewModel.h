/*
 * Declares a tab with two row collections: the inherited items, whose switches follow the push
 * setting, and the player switches, which do not. The push setting itself is not kept here but
 * read from the shared application settings.
 */
#pragma once

#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/INotificationSettings.h"

namespace Qorvalynx::Services {
// A forward declaration is enough, as the header only holds a shared pointer to the service.
class IRegistrationService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The notification switches per sport (in the fixed sport order); the player switches are listed
// apart and stay usable while push is off.
class NotificationsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* PlayerSettingItems READ PlayerSettingItemsObject NOTIFY PlayerSettingItemsChanged)
    Q_PROPERTY(bool IsPushEnabled READ IsPushEnabled WRITE SetIsPushEnabled NOTIFY IsPushEnabledChanged)

public:
    explicit NotificationsTabViewModel(QObject* parent = nullptr);
    ~NotificationsTabViewModel() override;

    QString Header() const override;

    // Null until the first activation has built the rows.
    std::shared_ptr<ViewModelCollection> PlayerSettingItems() const { return _playerSettingItems; }
    bool IsPushEnabled() const;
    void SetIsPushEnabled(bool value);

    // Copies the current push state onto the switches in the main items; does nothing before they
    // exist.
    void UpdateSettingItemsIsEnabled();

signals:
    void PlayerSettingItemsChanged();
    void IsPushEnabledChanged();

protected:
    void OnActivate() override;

private:
    // Gives the property system a plain pointer; ownership stays with the tab.
    QObject* PlayerSettingItemsObject() const { return _playerSettingItems.get(); }

    std::shared_ptr<Settings::INotificationSettings> _notificationSettings;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<Services::IRegistrationService> _registrationService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<ViewModelCollection> _playerSettingItems;
};

} // namespace Qorvalynx::ViewModels::Tabs
