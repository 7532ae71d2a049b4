/*
 * Tests how SocialMediaClient turns a sign-in into stored state, messages and signals. The
 * provider step is scripted, and an own-account sign-in goes through a fake data service instead.
 * The steps after it run for real against the shared fakes: storing the tokens, registering,
 * pausing and synchronising. Clients built in one test share settings and credentials, so a second
 * one stands for the next run of the application.
 */
#include "ShellFixture.h"

#include "api/client/FakeDataService.h"
#include "api/model/AuthLoginResponse.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/IoC.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "localization/Strings.h"
#include "services/social/SignInCommon.h"
#include "services/social/SocialMediaClient.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;
using ShellTests::ShellFixture;

namespace SocialTests {

// The provider flows replaced by a scripted session.
class ScriptedClient final : public SocialMediaClient
{
public:
    using SocialMediaClient::SocialMediaClient;
    std::optional<ProviderSession> Session;
    std::function<void()> DuringFlow;
    QString Refusal; // not null: the provider refuses with this message

protected:
    // Takes the place of the real provider flow; the cancellation token is not looked at. A
    // refusal wins over a scripted session.
    QCoro::Task<std::optional<ProviderSession>> SignInWithProviderAsync(SocialMediaType, Async::CancellationToken) override
    {
        if (DuringFlow)
            DuringFlow();
        // Tests for null and not for empty, so an empty Refusal still refuses, just without words.
        if (!Refusal.isNull())
            throw SignIn::SignInRefusedException(Refusal);
        // A copy is returned, so the script stays in place for further sign-ins.
        auto session = Session;
        co_return session;
    }
};

struct SocialFixture : ShellFixture
{
    // Builds a client on the fixture's own fakes. Script it before calling LoginAsync; what it
    // stores remains visible to the next client made here.
    std::shared_ptr<ScriptedClient> Make()
    {
        SocialMediaClientFacilities f;
        f.LocalSettings = settingsContainer;
        f.CredentialStore = credentials;
        f.TransientMessages = messages;
        f.Sleeper = sleeper;
        f.Configuration = SignInConfiguration{};
        return std::make_shared<ScriptedClient>(sync, registration, data, applicationSettings, f);
    }

    std::shared_ptr<API::FakeDataService> data = std::make_shared<API::FakeDataService>();
};

} // namespace SocialTests

using namespace SocialTests;

TEST_F(SocialFixture, SocialMediaTypesCompareByKindText)
{
    EXPECT_EQ(SocialMediaType::Facebook.Type(), u"facebook"_s);
    EXPECT_EQ(SocialMediaType::GooglePlus.Type(), u"google"_s);
    EXPECT_EQ(SocialMediaType::Twitter.Type(), u"twitter"_s);
    EXPECT_EQ(SocialMediaType::Qorvalynx.Type(), u"qorv"_s);
    EXPECT_NE(SocialMediaType::Facebook, SocialMediaType::Twitter);
    // Equal types must have equal hashes; both equality and hash go by the kind text.
    EXPECT_EQ(qHash(SocialMediaType::Twitter), qHash(u"twitter"_s));
}

TEST_F(SocialFixture, ProviderSignInStoresTheSessionAndTokensOutsideTheSettings)
{
    auto client = Make();
    // In order: token, token secret, user name and picture address, here left null.
    client->Session = SocialMediaClient::ProviderSession{u"tok"_s, u"sec"_s, u"Ann"_s, QString()};
    int successes = 0;
    QObject::connect(client.get(), &SocialMediaClient::LoginSuccess, [&] { ++successes; });
    EXPECT_TRUE(Async::WaitFor(client->LoginAsync(SocialMediaType::Twitter)));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(client->IsLoggedIn());
    EXPECT_EQ(client->LoginState(), LoginState::LoggedIn);
    EXPECT_EQ(client->CurrentUser(), u"Ann"_s);
    // A picture-less session gets the default picture.
    EXPECT_EQ(client->ProfilePictureUrl(), QString::fromLatin1(SocialMediaClient::DefaultProfilePictureUrl));
    EXPECT_EQ(registration->Calls, QList<bool>{false});
    ASSERT_EQ(sync->Calls.size(), 1);
    // The first synchronisation neither checks the profile nor can be cancelled.
    EXPECT_EQ(sync->Calls[0], qMakePair(false, false));
    // The two-second pause before the synchronisation.
    ASSERT_FALSE(sleeper->Waits().empty());
    EXPECT_EQ(sleeper->Waits().back(), std::chrono::milliseconds(2000));
    // Tokens live in the credential store, never in the settings.
    EXPECT_EQ(credentials->Read(u"AccessToken"_s), u"tok"_s);
    EXPECT_EQ(credentials->Read(u"AccessTokenSecret"_s), u"sec"_s);
    // The settings are checked as well, since a token written to both places would pass the two
    // checks above.
    EXPECT_FALSE(settingsContainer->ContainsKey(u"AccessToken"_s));
    EXPECT_EQ(messages->Shown.last().first, Localization::Strings::LoginPageViewStateLoggedIn());

    // The next run remembers the session.
    auto again = Make();
    EXPECT_TRUE(again->IsLoggedIn());
    EXPECT_EQ(again->AccessToken(), u"tok"_s);
    EXPECT_EQ(again->LoggedInType(), u"twitter"_s);
}

TEST_F(SocialFixture, LoginProviderObject)
{
    auto client = Make();
    // Nobody is signed in yet, so there is nothing to describe.
    EXPECT_FALSE(client->CreateLoginProvider().has_value());
    client->SetIsSocialLoggedIn(true);
    client->SetLoggedInType(u"twitter"_s);
    client->SetAccessToken(u"tok"_s);
    // Twitter without its token secret: none.
    EXPECT_FALSE(client->CreateLoginProvider().has_value());
    client->SetAccessTokenSecret(u"sec"_s);
    auto twitter = client->CreateLoginProvider();
    ASSERT_TRUE(twitter.has_value());
    // The order of the keys is checked too, not just their presence.
    EXPECT_EQ(twitter->Keys(), (QList<QString>{u"type"_s, u"accessToken"_s, u"tokenSecret"_s}));
    client->SetLoggedInType(u"facebook"_s);
    auto facebook = client->CreateLoginProvider();
    ASSERT_TRUE(facebook.has_value());
    // The Twitter secret is still set on the client, but for Facebook just the type and the token
    // are passed on.
    EXPECT_EQ(facebook->Size(), 2u);
}

TEST_F(SocialFixture, OwnAccountRefusalShowsTheServiceMessage)
{
    auto client = Make();
    // The service refuses with its own explanation in the body of a 401.
    data->AuthLoginResult = std::make_shared<API::Model::AuthLoginResponse>();
    // The message in the body has to reach the user even though the status is a failure.
    data->AuthLoginResult->Message = u"Wrong password"_s;
    data->AuthLoginStatus = 401;
    client->LoginCredientials().SetUsername(u"a@b.c"_s);
    client->LoginCredientials().SetPassword(u"pw"_s);
    int failures = 0;
    QObject::connect(client.get(), &SocialMediaClient::LoginFailed, [&] { ++failures; });
    EXPECT_FALSE(Async::WaitFor(client->LoginAsync(SocialMediaType::Qorvalynx)));
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(messages->Shown.size(), 1);
    // Each entry is the text and its display time, 3000 milliseconds.
    EXPECT_EQ(messages->Shown[0], qMakePair(u"Wrong password"_s, 3000));
    EXPECT_EQ(client->LoginState(), LoginState::LoggedOut);
    // The entered name and password must not remain in the client after a failed attempt.
    EXPECT_TRUE(client->LoginCredientials().Username().isEmpty());
    EXPECT_TRUE(client->LoginCredientials().Password().isEmpty());
}

TEST_F(SocialFixture, AProviderRefusalEndsTheSignInWithTheProvidersMessage)
{
    auto client = Make();
    client->Refusal = u"Blocked by your administrator"_s;
    int failures = 0;
    QObject::connect(client.get(), &SocialMediaClient::LoginFailed, [&] { ++failures; });
    EXPECT_FALSE(Async::WaitFor(client->LoginAsync(SocialMediaType::GooglePlus)));
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(messages->Shown.size(), 1);
    // The provider's text is shown unchanged, and the exception does not leave LoginAsync.
    EXPECT_EQ(messages->Shown[0], qMakePair(u"Blocked by your administrator"_s, 3000));
    EXPECT_EQ(client->LoginState(), LoginState::LoggedOut);
    // A refusal without words shows the general text.
    client->Refusal = u""_s;
    EXPECT_FALSE(Async::WaitFor(client->LoginAsync(SocialMediaType::Facebook)));
    // The list was not cleared, so this is the second message. value() gives an empty pair if it
    // is missing, which fails the comparison without a crash.
    EXPECT_EQ(messages->Shown.value(1).first, Localization::Strings::LoginPageViewLoginErrorMessage());
}

TEST_F(SocialFixture, AnOwnAccountSignInWithoutATokenFailsAndSaysWhetherTheServiceAnswered)
{
    using Localization::Strings;
    // One row per answer of the service. For example, 502 with a reply but no message should show
    // the unreachable text, whereas 503 with "Down for maintenance" should show those words.
    struct Case
    {
        const char* what;
        // False means that the data service returns no response object at all.
        bool reply;
        int status;
        QString message;
        QString shown;
    };
    const QList<Case> cases = {
        // The service answered, without a token or a reason of its own.
        { "a success without token", true, 200, {}, Strings::LoginPageViewLoginErrorMessage() },
        { "a refusal without reason", true, 403, {}, Strings::LoginPageViewLoginErrorMessage() },
        // No answer of the service's own: nobody answered, or the service or what stands before it failed.
        { "no reply", false, 0, {}, Strings::ServiceUnreachableMessage() },
        { "a failure status", true, 500, {}, Strings::ServiceUnreachableMessage() },
        { "a gateway's failure", true, 502, {}, Strings::ServiceUnreachableMessage() },
        // Its own words win whenever it gave them.
        { "a failure with a reason", true, 503, u"Down for maintenance"_s, u"Down for maintenance"_s },
    };
    auto client = Make();
    for (const auto& c : cases) {
        // One client runs through all rows, so messages and the reply are reset to make each row
        // count for itself.
        messages->Shown.clear();
        data->AuthLoginResult.reset();
        if (c.reply) {
            data->AuthLoginResult = std::make_shared<API::Model::AuthLoginResponse>();
            data->AuthLoginResult->Message = c.message;
            // A failure status never signs in, whatever it carries.
            if (c.status >= 500)
                data->AuthLoginResult->Token = u"t"_s;
        }
        data->AuthLoginStatus = c.status;
        EXPECT_FALSE(Async::WaitFor(client->LoginAsync(SocialMediaType::Qorvalynx))) << c.what;
        EXPECT_FALSE(client->IsSocialLoggedIn()) << c.what;
        // For the rows from 500 upwards the reply did carry a token, so this shows that it was
        // discarded.
        EXPECT_TRUE(client->AccessToken().isEmpty()) << c.what;
        ASSERT_EQ(messages->Shown.size(), 1) << c.what;
        EXPECT_EQ(messages->Shown[0], qMakePair(c.shown, 3000)) << c.what;
    }

    // A success with a token signs in, also when the service adds a note to it.
    data->AuthLoginResult = std::make_shared<API::Model::AuthLoginResponse>();
    // The same client succeeds after six failures, so none of them may leave it stuck.
    data->AuthLoginResult->Token = u"t"_s;
    // A message alone is no sign of failure; with status 200 the token decides.
    data->AuthLoginResult->Message = u"OK"_s;
    data->AuthLoginResult->FullName = u"Test User"_s;
    data->AuthLoginStatus = 200;
    EXPECT_TRUE(Async::WaitFor(client->LoginAsync(SocialMediaType::Qorvalynx)));
    EXPECT_TRUE(client->IsLoggedIn());
    EXPECT_EQ(client->CurrentUser(), u"Test User"_s);
    EXPECT_EQ(client->AccessToken(), u"t"_s);
}

TEST_F(SocialFixture, ASignInEndsWithAMessageAlsoWhenThePresenterCameAfterTheClient)
{
    // Made before the window registered its presenter (the services are made first).
    SocialMediaClientFacilities f;
    // The presenter is left out of the facilities, so the client has to find it in the container
    // when it has something to show.
    f.LocalSettings = settingsContainer;
    f.CredentialStore = credentials;
    f.Sleeper = sleeper;
    f.Configuration = SignInConfiguration{};
    // Without this precondition the client could have picked up a presenter while being built, and
    // the test would prove nothing.
    ASSERT_FALSE(Infrastructure::IoC::IsRegistered<ITransientMessagePresenter>());
    auto client = std::make_shared<ScriptedClient>(sync, registration, data, applicationSettings, f);
    Infrastructure::IoC::RegisterSingleton<ITransientMessagePresenter>(std::static_pointer_cast<ITransientMessagePresenter>(messages));
    // No response object, so the sign-in fails and a message is due.
    data->AuthLoginResult.reset();
    EXPECT_FALSE(Async::WaitFor(client->LoginAsync(SocialMediaType::Qorvalynx)));
    ASSERT_EQ(messages->Shown.size(), 1);
    EXPECT_EQ(messages->Shown[0].first, Localization::Strings::ServiceUnreachableMessage());
}

TEST_F(SocialFixture, FailedFirstSynchronisationClearsTheSession)
{
    auto client = Make();
    client->Session = SocialMediaClient::ProviderSession{u"tok"_s, {}, u"Ann"_s, u"http://p"_s};
    // The provider step succeeds and just the synchronisation after it fails, so there is a
    // session to undo.
    sync->Result = false;
    EXPECT_FALSE(Async::WaitFor(client->LoginAsync(SocialMediaType::Facebook)));
    EXPECT_EQ(client->LoginState(), LoginState::LoggedOut);
    EXPECT_FALSE(client->IsSocialLoggedIn());
    // The token must leave the credential store too, or the next client would find it there.
    EXPECT_FALSE(credentials->Read(u"AccessToken"_s).has_value());
}

TEST_F(SocialFixture, CancelDuringThePauseIsSilentAndSkipsTheSynchronisation)
{
    auto client = Make();
    client->Session = SocialMediaClient::ProviderSession{u"tok"_s, {}, u"Ann"_s, {}};
    // The registration is the last step before the pause; cancel there.
    registration->Result = true;
    sync->OnSync = [] {};
    SocialMediaClientFacilities f;
    f.LocalSettings = settingsContainer;
    f.CredentialStore = credentials;
    f.TransientMessages = messages;
    f.Configuration = SignInConfiguration{};
    // Cancels from inside the pause, a point that a test could not otherwise hit reliably, because
    // the fake sleeper does not wait.
    struct CancellingSleeper final : Infrastructure::ISleeper
    {
        // Not owned. It is set after the client exists, since the client needs the sleeper for its
        // construction.
        SocialMediaClient* client = nullptr;
        QCoro::Task<void> SleepAsync(std::chrono::milliseconds) override
        {
            client->CancelLogin();
            co_return;
        }
    };
    auto cancelling = std::make_shared<CancellingSleeper>();
    f.Sleeper = cancelling;
    auto scripted = std::make_shared<ScriptedClient>(sync, registration, data, applicationSettings, f);
    // Has to happen before LoginAsync, because SleepAsync uses the pointer without a check.
    cancelling->client = scripted.get();
    scripted->Session = client->Session;
    EXPECT_FALSE(Async::WaitFor(scripted->LoginAsync(SocialMediaType::Facebook)));
    EXPECT_TRUE(sync->Calls.isEmpty());
    // The user asked for the cancellation, so no error is shown, unlike for the other failures.
    EXPECT_TRUE(messages->Shown.isEmpty());
    EXPECT_EQ(scripted->LoginState(), LoginState::LoggedOut);
    EXPECT_FALSE(scripted->IsSocialLoggedIn());
    // The busy state must end as well, or the client would still look occupied after the
    // cancellation.
    EXPECT_FALSE(scripted->IsLoggingIn());
}

TEST_F(SocialFixture, LogoutWhenSignedOutDoesNothing)
{
    auto client = Make();
    // A marker: Logout clears the current user when it really runs, so the kept name shows that it
    // returned early.
    client->SetCurrentUser(u"kept"_s);
    int logouts = 0;
    QObject::connect(client.get(), &SocialMediaClient::LogoutSuccess, [&] { ++logouts; });
    client->Logout();
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(client->CurrentUser(), u"kept"_s);
    EXPECT_TRUE(registration->Calls.isEmpty());

    // Now the same call has to do its work: one signal, the user cleared, and one registration
    // call with false.
    client->SetIsLoggedIn(true);
    client->Logout();
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(client->CurrentUser().isNull());
    EXPECT_EQ(registration->Calls, QList<bool>{false});
}

TEST_F(SocialFixture, TokenLeftInTheSettingsMovesIntoTheCredentialStore)
{
    // Inserted before the client is made, so that it looks like a token left by an earlier run.
    settingsContainer->Insert(u"AccessToken"_s, u"legacy"_s);
    auto client = Make();
    EXPECT_EQ(client->AccessToken(), u"legacy"_s);
    EXPECT_EQ(credentials->Read(u"AccessToken"_s), u"legacy"_s);
    // It is a move and not a copy: the settings must not keep the token once the credential store
    // has it.
    EXPECT_FALSE(settingsContainer->ContainsKey(u"AccessToken"_s));
}
