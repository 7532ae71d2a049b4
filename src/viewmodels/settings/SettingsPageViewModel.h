/*
 * Declares a page that receives its tabs ready-made and shares their ownership. Initialization
 * adds them to the page and reads the navigation parameter; activation then applies a pending
 * request for the notification tab. The two steps communicate through a single flag.
 */
#pragma once

#include "foundation/mvvm/BasePageViewModel.h"
#include "viewmodels/settings/AboutTabViewModel.h"
#include "viewmodels/settings/NotificationsTabViewModel.h"
#include "viewmodels/settings/PrivacyPolicyTabViewModel.h"
#include "viewmodels/settings/SettingsTabViewModel.h"
#include "viewmodels/settings/TermsOfServiceTabViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The settings page: general settings, notification switches, privacy policy, terms and about.
// Opened with a NavigationParameter whose InitialTabType is NotificationsTabViewModel, it shows the
// notification tab first.
class SettingsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT

public:
    using Dependencies = std::tuple<Tabs::SettingsTabViewModel, Tabs::NotificationsTabViewModel, Tabs::PrivacyPolicyTabViewModel,
                                    Tabs::TermsOfServiceTabViewModel, Tabs::AboutTabViewModel>;

    // Takes one tab for each type in Dependencies, in the same order; a new tab has to be added to
    // both.
    SettingsPageViewModel(std::shared_ptr<Tabs::SettingsTabViewModel> settingsTab,
                          std::shared_ptr<Tabs::NotificationsTabViewModel> notificationsTab,
                          std::shared_ptr<Tabs::PrivacyPolicyTabViewModel> privacyPolicyTab,
                          std::shared_ptr<Tabs::TermsOfServiceTabViewModel> termsOfServiceTab,
                          std::shared_ptr<Tabs::AboutTabViewModel> aboutTab);

    // Returns a reference to the page's own pointer, so a caller that needs the tab beyond the
    // page's lifetime must copy it.
    const std::shared_ptr<Tabs::NotificationsTabViewModel>& NotificationsTab() const { return _notificationsTab; }

protected:
    void OnInitialize() override;
    void OnActivate() override;

private:
    // Set by OnInitialize when the notification tab was asked for, and consumed by the next
    // OnActivate.
    bool _openNotificationsTab = false;
    std::shared_ptr<Tabs::SettingsTabViewModel> _settingsTab;
    std::shared_ptr<Tabs::NotificationsTabViewModel> _notificationsTab;
    std::shared_ptr<Tabs::PrivacyPolicyTabViewModel> _privacyPolicyTab;
    std::shared_ptr<Tabs::TermsOfServiceTabViewModel> _termsOfServiceTab;
    std::shared_ptr<Tabs::AboutTabViewModel> _aboutTab;
};

} // namespace Qorvalynx::ViewModels::Pages
