/*
 * Checks the settings tab, the login tab and the account menu entry against fake services. The
 * fixture registers the fakes and a scripted sign-in client in the container, from which the view
 * models obtain them, and keeps its own pointers to steer and inspect them. Tests change a
 * property or run a command, pump events where the effect arrives later, and then read the stored
 * settings and recorded calls. Because the container is filled during set-up, view models have to
 * be created inside the test body.
 */
#include "foundation/settings/IDeveloperSettings.h"
#include "viewmodels/home/HomeTestSupport.h"

#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/resources/Assets.h"
#include "localization/Strings.h"
#include "platform/InMemoryCredentialStore.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/social/SignInConfiguration.h"
#include "data/sync/ISyncService.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/ILiveTileService.h"
#include "viewmodels/shell/AccountMenuItemViewModel.h"
#include "viewmodels/account/LoginTabViewModel.h"
#include "viewmodels/settings/SettingsTabViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using Localization::Strings;
using ViewModels::Visibility;

namespace SettingsAndAccountTests {

// A sign-in that answers as told and records what it was asked.
class AnsweringClient final : public Services::SocialMediaClient
{
public:
    using SocialMediaClient::SocialMediaClient;

    // Result of the next sign-ins. Tests switch it to false to play a refused one.
    bool Answer = true;
    QStringList Kinds;
    QString SeenUsername;
    int Logouts = 0;

    // Records the kind and the user name at the moment of the call, which proves that the
    // credentials were filled in beforehand. It leaves the signed-in state alone, so tests that
    // need that state set it themselves.
    QCoro::Task<bool> LoginAsync(Services::SocialMediaType type) override
    {
        Kinds << type.Type();
        SeenUsername = LoginCredientials().Username();
        co_return Answer;
    }
    void Logout() override
    {
        ++Logouts;
        // The state changes before the signal is raised, so listeners that read it in response
        // already find the user signed out.
        SetIsLoggedIn(false);
        RaiseLogoutSuccess();
    }
};

struct ShellServicesFixture : HomeFixture
{
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::shared_ptr<Services::Fakes::FakeLiveTileService> tile = std::make_shared<Services::Fakes::FakeLiveTileService>();
    std::shared_ptr<Services::Fakes::FakeTransientMessagePresenter> messages = std::make_shared<Services::Fakes::FakeTransientMessagePresenter>();
    std::shared_ptr<AnsweringClient> client;

    void SetUp() override
    {
        HomeFixture::SetUp();
        using Infrastructure::IoC;
        // Comes before the client is built, so the notification fakes are registered by the time
        // the client's other services are resolved.
        RegisterNotificationServices(registration, tile, messages);
        client = std::make_shared<AnsweringClient>(IoC::Resolve<Sync::ISyncService>(), registration, data,
                                                   IoC::Resolve<Settings::IApplicationSettings>(), SignInFacilities(messages));
        // Registered under the base type, which is what the view models ask for. Both pointers
        // refer to the same object, so what a test sets on the client is what the view models see.
        IoC::RegisterSingleton<Services::SocialMediaClient>(std::static_pointer_cast<Services::SocialMediaClient>(client));
    }
};

} // namespace SettingsAndAccountTests

using namespace SettingsAndAccountTests;

TEST_F(ShellServicesFixture, OddsFormatChoicesAreExclusiveAndUnselectingChangesNothing)
{
    ViewModels::Tabs::SettingsTabViewModel tab;
    auto settingsObject = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();
    tab.SetIsDecimaOddsSelected(true);
    EXPECT_EQ(settingsObject->OddsFormat(), Settings::EventOddsFormats::Decimal);
    tab.SetIsFractionalOddsSelected(true);
    EXPECT_EQ(settingsObject->OddsFormat(), Settings::EventOddsFormats::Fractional);
    EXPECT_TRUE(tab.IsFractionalOddsSelected());
    EXPECT_FALSE(tab.IsDecimaOddsSelected());
    // Passing false is not a choice. It changes nothing for the selected format, nor for one that
    // was not selected, so the setting always holds one of the formats.
    tab.SetIsFractionalOddsSelected(false);
    tab.SetIsAmericanOddsSelected(false);
    EXPECT_EQ(settingsObject->OddsFormat(), Settings::EventOddsFormats::Fractional);
}

TEST_F(ShellServicesFixture, PushTileAndMutingGoThroughTheirServices)
{
    ViewModels::Tabs::SettingsTabViewModel tab;
    tab.SetIsPushEnabled(false);
    // The registration call arrives through the event loop, so it can only be checked after
    // pumping.
    Pump();
    EXPECT_FALSE(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->IsPushEnabled());
    EXPECT_EQ(registration->Calls, QList<bool> { false });

    tab.SetIsTileTransparent(true);
    EXPECT_TRUE(tile->Value);

    EXPECT_TRUE(tab.AreNotificationsNotBlocked());
    // The muting options form one group: choosing "until 8" turns "not blocked" off.
    tab.SetAreNotificationsBlockedUntil8(true);
    EXPECT_TRUE(tab.AreNotificationsBlockedUntil8());
    EXPECT_FALSE(tab.AreNotificationsNotBlocked());
    EXPECT_EQ(tab.BlockNotificationsStatusDescription(), tab.DisableNotificationsHelper()->CurrentStatusDescription());
    // Switching off an option that is not active must not end the muting that is. Only choosing
    // "not blocked" does that.
    tab.SetAreNotificationsBlocked2Hours(false);
    EXPECT_TRUE(tab.AreNotificationsBlockedUntil8());
    tab.SetAreNotificationsNotBlocked(true);
    EXPECT_TRUE(tab.AreNotificationsNotBlocked());
}

TEST_F(ShellServicesFixture, TrackDevNameSwitchedOffRegistersAgain)
{
    ViewModels::Tabs::SettingsTabViewModel tab;
    auto developer = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->DeveloperSettings();
    // The name is set before tracking is turned on, because the header then includes it.
    developer->SetDevName(u"lab-7"_s);
    tab.SetTrackDevName(true);
    EXPECT_EQ(tab.TrackDevNameHeader(), u"Current DevName: lab-7"_s);
    EXPECT_TRUE(registration->Calls.isEmpty());
    // Turning tracking on only changed the header. Turning it off restores the plain header and
    // causes exactly one registration.
    tab.SetTrackDevName(false);
    Pump();
    EXPECT_EQ(tab.TrackDevNameHeader(), u"DevName"_s);
    EXPECT_EQ(registration->Calls.size(), 1);
}

TEST_F(ShellServicesFixture, OwnAccountSignInChecksFieldsAndRemembersOnlyTheUserName)
{
    ViewModels::Tabs::LoginTabViewModel tab;
    // Both fields are refused, and both errors appear after a single attempt. The client is not
    // asked at all, so the checks run before any sign-in.
    tab.SetQorvUsername(u"fan@club"_s);
    tab.SetQorvPassword(u"x"_s);
    Async::Detach(tab.Login(Services::SocialMediaType::Qorvalynx));
    Pump();
    EXPECT_TRUE(client->Kinds.isEmpty());
    EXPECT_EQ(tab.QorvUsernameError(), Strings::LoginPageViewSigninInvalidEmail());
    EXPECT_EQ(tab.QorvPasswordError(), Strings::LoginPageViewSigninInvalidPassword());

    tab.SetQorvUsername(u"fan@club.org"_s);
    tab.SetQorvPassword(u"secret"_s);
    Async::Detach(tab.Login(Services::SocialMediaType::Qorvalynx));
    Pump();
    // The tab's own account kind is recorded under the text "qorv".
    EXPECT_EQ(client->Kinds, QStringList { u"qorv"_s });
    EXPECT_EQ(client->SeenUsername, u"fan@club.org"_s);
    // A successful attempt resets the earlier error to a null string, not merely to an empty one.
    EXPECT_TRUE(tab.QorvUsernameError().isNull());
    EXPECT_EQ(navigation->GoHomeCount, 1);
    EXPECT_EQ(Settings::LocalSettings::Load<QString>(u"QorvUsername"_s, QString()), u"fan@club.org"_s);
    // Goes through every stored key instead of a particular one, so the password would be noticed
    // under whatever name it was saved.
    for (const auto& key : settings->Keys())
        EXPECT_NE(settings->Lookup(key).toString(), u"secret"_s);

    // A failed social sign-in stays on the page.
    client->Answer = false;
    Async::Detach(tab.Login(Services::SocialMediaType::Twitter));
    Pump();
    // The count is still 1 from the earlier success, so the refused sign-in caused no navigation.
    EXPECT_EQ(navigation->GoHomeCount, 1);
}

TEST_F(ShellServicesFixture, TheBackKeyCancelsARunningSignIn)
{
    ViewModels::Tabs::LoginTabViewModel tab;
    // Activation comes first, so that the tab takes part in back requests.
    tab.Activate();
    client->SetIsLoggingIn(true);
    // True means the request was handled. While a sign-in runs the tab takes the back key, and
    // once it has ended the same request is left unhandled.
    EXPECT_TRUE(Services::SystemNavigationManager::GetForCurrentView().RequestBack());
    client->SetIsLoggingIn(false);
    EXPECT_FALSE(Services::SystemNavigationManager::GetForCurrentView().RequestBack());
}

TEST_F(ShellServicesFixture, TheAccountEntryFollowsTheSignedInState)
{
    ViewModels::Menu::AccountMenuItemViewModel entry;
    EXPECT_EQ(entry.Label(), Strings::LoginPageViewLogin());
    EXPECT_EQ(entry.IconVisibility(), Visibility::Visible);
    EXPECT_EQ(entry.UsernameVisibility(), Visibility::Collapsed);
    // Selecting the entry does one of two things: signed out it opens the login page, signed in it
    // logs out.
    entry.OnSelected();
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::FacebookLoginPageViewModel"_s);

    // State, name and picture are set before success is announced, so the entry finds complete
    // data when it updates.
    client->SetIsLoggedIn(true);
    client->SetCurrentUser(u"Fan"_s);
    // Without a picture address the entry falls back to a built-in image, which is shown in place
    // of the icon.
    client->SetProfilePictureUrl(QString());
    client->RaiseLoginSuccess();
    EXPECT_EQ(entry.Label(), Strings::QorvalynxMenuLogout());
    EXPECT_EQ(entry.Username(), u"Fan"_s);
    EXPECT_EQ(entry.ProfilePictureUri(), Resources::Assets::man_one_white());
    EXPECT_EQ(entry.ProfilePictureVisibility(), Visibility::Visible);
    EXPECT_EQ(entry.IconVisibility(), Visibility::Collapsed);

    entry.OnSelected();
    EXPECT_EQ(client->Logouts, 1);
    // Still the one request from before: logging out does not navigate. The label returns to the
    // login text through the client's logout signal, without further action by the test.
    EXPECT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(entry.Label(), Strings::LoginPageViewLogin());
}
