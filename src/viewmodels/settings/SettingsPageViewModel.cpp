/*
 * Collects the five settings tabs into one page and lets a navigation parameter choose the
 * notification tab as the opening one. The choice is made during initialization and repeated once
 * on activation, because the page base selects its first tab in between.
 */
#include "viewmodels/settings/SettingsPageViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

SettingsPageViewModel::SettingsPageViewModel(std::shared_ptr<Tabs::SettingsTabViewModel> settingsTab,
    std::shared_ptr<Tabs::NotificationsTabViewModel> notificationsTab, std::shared_ptr<Tabs::PrivacyPolicyTabViewModel> privacyPolicyTab,
    std::shared_ptr<Tabs::TermsOfServiceTabViewModel> termsOfServiceTab, std::shared_ptr<Tabs::AboutTabViewModel> aboutTab)
    : _settingsTab(std::move(settingsTab))
    , _notificationsTab(std::move(notificationsTab))
    , _privacyPolicyTab(std::move(privacyPolicyTab))
    , _termsOfServiceTab(std::move(termsOfServiceTab))
    , _aboutTab(std::move(aboutTab))
{
}

void SettingsPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    // The order of these calls is the order of the tabs, and the first one is the base's default.
    Items().Add(_settingsTab);
    Items().Add(_notificationsTab);
    Items().Add(_privacyPolicyTab);
    Items().Add(_termsOfServiceTab);
    Items().Add(_aboutTab);
    const QVariant parameter = Parameter();
    // Without a NavigationParameter the page keeps its default tab.
    if (parameter.metaType() != QMetaType::fromType<NavigationParameter>())
        return;
    const auto navigation = parameter.value<NavigationParameter>();
    // An unset InitialTabType or any other tab type leaves the flag false.
    _openNotificationsTab = navigation.InitialTabType && *navigation.InitialTabType == std::type_index(typeid(Tabs::NotificationsTabViewModel));
    if (_openNotificationsTab)
        ActivateItem(_notificationsTab);
}

void SettingsPageViewModel::OnActivate()
{
    BasePageViewModel::OnActivate();
    // The page base opens on its first tab the first time; the asked-for tab wins.
    if (_openNotificationsTab) {
        // Cleared so that later activations keep the tab the user has chosen since.
        _openNotificationsTab = false;
        ActivateItem(_notificationsTab);
    }
}

} // namespace Qorvalynx::ViewModels::Pages
