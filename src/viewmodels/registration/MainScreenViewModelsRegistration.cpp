#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/dialogs/FeedbackDialogViewModel.h"
#include "viewmodels/pages/AppNewsDetailsPageViewModel.h"
#include "viewmodels/pages/AppNewsPageViewModel.h"
#include "viewmodels/pages/BettingPageViewModel.h"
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
