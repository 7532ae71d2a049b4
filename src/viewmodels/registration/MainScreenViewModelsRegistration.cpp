/*
 * Makes the view models of the home, search, favourites editor, news, web content, sign-in and
 * settings screens available to the locator. The one method passes a list of types to a template
 * that expands into one Register call per type. The key is the class name moc writes, namespaces
 * included, so whoever asks the locator for one of these by name must use that full name.
 */
#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/shell/FeedbackDialogViewModel.h"
#include "viewmodels/news/AppNewsDetailsPageViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/common/BettingPageViewModel.h"
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"
#include "viewmodels/home/MainPageViewModel.h"
#include "viewmodels/search/SearchPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"
#include "viewmodels/account/LoginPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsDetailsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"
#include "viewmodels/settings/AboutTabViewModel.h"
#include "viewmodels/settings/PrivacyPolicyTabViewModel.h"
#include "viewmodels/settings/SettingsTabViewModel.h"
#include "viewmodels/settings/TermsOfServiceTabViewModel.h"

namespace Qorvalynx::ViewModels {

namespace {

// Makes a view model known by its full class name; the container builds a new one per request.
template<typename... T>
void RegisterMainScreenTypes()
{
    (Infrastructure::ViewModelLocator::Register<T>(QString::fromLatin1(T::staticMetaObject.className())), ...);
}

} // namespace

// The keys follow the code: SearchPageViewModel, for one, is registered as
// "Qorvalynx::ViewModels::Pages::SearchPageViewModel", so renaming or moving a class changes its
// key with it.
void ViewModelsRegistration::RegisterMainScreenViewModels()
{
    // A type in this list needs its own Q_OBJECT: without it staticMetaObject is the inherited
    // one, and the type would be registered under its base class's name. The comma fold registers
    // the types in the order written.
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
