#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/dialogs/FeedbackDialogViewModel.h"
#include "viewmodels/pages/AppNewsDetailsPageViewModel.h"
#include "viewmodels/pages/AppNewsPageViewModel.h"
#include "viewmodels/pages/BettingPageViewModel.h"
#include "viewmodels/pages/FavoritesEditorPageViewModel.h"
#include "viewmodels/pages/MainPageViewModel.h"
#include "viewmodels/pages/SearchPageViewModel.h"
#include "viewmodels/pages/SettingsPageViewModel.h"
#include "viewmodels/tabs/FavoritesTabViewModel.h"
#include "viewmodels/tabs/FormulaRaceTabViewModel.h"
#include "viewmodels/tabs/FormulaSeasonTabViewModel.h"
#include "viewmodels/tabs/GamesTabViewModel.h"
#include "viewmodels/tabs/LeaguesTabViewModel.h"
#include "viewmodels/pages/LoginPageViewModel.h"
#include "viewmodels/pages/QorvalynxNewsDetailsPageViewModel.h"
#include "viewmodels/pages/QorvalynxNewsPageViewModel.h"
#include "viewmodels/pages/WebContentPageViewModel.h"
#include "viewmodels/tabs/AboutTabViewModel.h"
#include "viewmodels/tabs/PrivacyPolicyTabViewModel.h"
#include "viewmodels/tabs/SettingsTabViewModel.h"
#include "viewmodels/tabs/TermsOfServiceTabViewModel.h"

namespace Qorvalynx::ViewModels {

namespace {

// Makes a view model known by its full class name; the container builds a new one per request.
template<typename... T>
void RegisterMainScreenTypes()
{
    (Infrastructure::ViewModelLocator::Register<T>(QString::fromLatin1(T::staticMetaObject.className())), ...);
}

} // namespace

void ViewModelsRegistration::RegisterMainScreenViewModels()
{
    RegisterMainScreenTypes<
        // home page and its tabs, search, favourites editor
        Pages::MainPageViewModel, Tabs::GamesTabViewModel, Tabs::LeaguesTabViewModel, Tabs::FavoritesTabViewModel,
        Pages::SearchPageViewModel, Tabs::SearchTabViewModel, Pages::FavoritesEditorPageViewModel,
        Tabs::TeamsEditorTabViewModel, Tabs::LeaguesEditorTabViewModel, Tabs::PlayersEditorTabViewModel,
        Pages::SettingsPageViewModel, Tabs::NotificationsTabViewModel,
        // news
        Pages::AppNewsPageViewModel, Pages::QorvalynxNewsPageViewModel, Pages::AppNewsDetailsPageViewModel,
        Pages::QorvalynxNewsDetailsPageViewModel, Tabs::AppNewsTabViewModel, Tabs::QorvalynxNewsTabViewModel,
        Tabs::WebContentTabViewModel,
        // about, feedback and web pages
        Tabs::AboutTabViewModel, Tabs::PrivacyPolicyTabViewModel, Tabs::TermsOfServiceTabViewModel,
        Pages::WebContentPageViewModel, Pages::BettingPageViewModel, Dialogs::FeedbackDialogViewModel,
        // sign-in and settings
        Pages::LoginPageViewModel, Pages::FacebookLoginPageViewModel, Tabs::LoginTabViewModel, Tabs::FacebookLoginTabViewModel,
        Tabs::SettingsTabViewModel>();
}

} // namespace Qorvalynx::ViewModels
