/*
 * Tests when a registration is sent, what its body carries and what its outcome changes. The
 * fixture builds the real registration service, but replaces sending, account lookup, favourites,
 * device values and the expiry dialog with lambdas over its own fields. A test sets those fields,
 * awaits a registration and then reads the recorded bodies, the stored error flag, the profile id
 * or the analytics events. The channel needs an address first, because without one nothing is
 * sent.
 */
#include "ShellFixture.h"

#include "api/model/UserProfile.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/async/WaitFor.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "services/push/PushChannelUriProvider.h"
#include "services/registration/RegistrationService.h"
#include "services/social/SocialMediaClient.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;
using ShellTests::ShellFixture;

namespace RegistrationTests {

struct RegistrationFixture : ShellFixture
{
    void SetUp() override
    {
        ShellFixture::SetUp();
        channel = std::make_shared<PushChannelUriProvider>(settingsContainer);
    }

    // The lambdas capture the fixture and read its fields when called, so a test may change
    // status, reply, account or ids after Make and the next registration sees it. For the same
    // reason the service must not be used after the fixture is gone.
    std::shared_ptr<RegistrationService> Make()
    {
        RegistrationService::Facilities f;
        // Body and callback are taken by value so that the coroutine keeps its own copies while
        // suspended. The captured pointer stays in the closure, which must therefore live until
        // the send has finished.
        f.Send = [this](RegistrationBody body, API::StatusCodeCallback callback) -> QCoro::Task<std::shared_ptr<API::Model::UserProfile>> {
            sent.append(body);
            if (onSend)
                onSend();
            // The body is recorded before this wait, so a test can see that the send has begun.
            // The size is 1 for the first send alone, so later ones pass the gate without
            // stopping.
            if (gate && sent.size() == 1) {
                auto wait = gate->Task();
                co_await wait;
            }
            // An empty status stands for a failure without any answer: the callback is not called,
            // and the reply is returned as it is.
            if (status)
                callback(*status);
            co_return reply;
        };
        f.Account = [this] { return account; };
        f.Favorites = [this] { return ids; };
        f.LocalSettings = settingsContainer;
        f.DeviceValues = [](RegistrationBody& b) { b.Uuid = u"device"_s; };
        f.ShowSessionExpired = [this](const QString& type) { expiredDialogs.append(type); };
        return std::make_shared<RegistrationService>(applicationSettings, Infrastructure::IoC::Resolve<Settings::INotificationSettings>(),
                                                     channel, f);
    }

    bool ErrorFlag() const
    {
        // False is the fallback for a missing key, so this cannot tell a cleared flag from one
        // never written. A test that cares about the difference asks the container for the key.
        return Settings::ApplicationDataContainerExtensions::LoadFromContainer(*settingsContainer, u"PushRegistrationError"_s, false);
    }

    std::shared_ptr<PushChannelUriProvider> channel;
    QList<RegistrationBody> sent;
    std::optional<int> status = 200;
    std::shared_ptr<API::Model::UserProfile> reply;
    std::function<void()> onSend;
    std::shared_ptr<SocialMediaClient> account;
    RegistrationService::FavoriteIds ids;
    QStringList expiredDialogs;
    std::shared_ptr<Async::TaskCompletionSource<void>> gate;
};

} // namespace RegistrationTests

using namespace RegistrationTests;

// With no address there was no attempt, so the result is false but no failure is recorded.
TEST_F(RegistrationFixture, WithoutChannelAddressNothingIsSentAndTheFlagIsUntouched)
{
    auto service = Make();
    EXPECT_FALSE(Async::WaitFor(service->RegisterAsync(true)));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(settingsContainer->ContainsKey(u"PushRegistrationError"_s));
}

TEST_F(RegistrationFixture, StatusDecidesSuccessAndTheFlag)
{
    channel->SetChannelUri(u"http://127.0.0.1:1/push/x"_s);
    auto service = Make();
    // The rows sit on both edges of the success range: 200 and 299 succeed, 199 and 300 fail. The
    // flag is rewritten each time, as the opposite of the result.
    const QList<QPair<int, bool>> cases{{200, true}, {201, true}, {299, true}, {199, false}, {300, false}, {500, false}};
    for (const auto& [code, expected] : cases) {
        status = code;
        EXPECT_EQ(Async::WaitFor(service->RegisterAsync(false)), expected) << code;
        EXPECT_EQ(ErrorFlag(), !expected) << code;
    }
    // A failure without a reply status also counts as failure.
    status.reset();
    EXPECT_FALSE(Async::WaitFor(service->RegisterAsync(false)));
    EXPECT_TRUE(ErrorFlag());
    // Every non-2xx status was reported once.
    int reports = 0;
    for (const auto& s : analytics->AllSent())
        if (s.Category == u"Push Notification Error"_s && s.Action == u"Status Code"_s && s.Value == 1)
            ++reports;
    // The codes 199, 300 and 500 give the three reports. The failure without a status sets the
    // flag but adds no report, since there is no code to name.
    EXPECT_EQ(reports, 3);
}

TEST_F(RegistrationFixture, BodyCarriesTheCurrentState)
{
    channel->SetChannelUri(u"http://127.0.0.1:1/push/x"_s);
    ids.Events = {1, 2};
    ids.PinnedLeagues = {7};
    applicationSettings->SetMuteNotificationsUntil(1'700'000'000);
    applicationSettings->SetIsPushEnabled(false);
    auto service = Make();
    reply = std::make_shared<API::Model::UserProfile>();
    reply->Id = u"profile-9"_s;
    EXPECT_TRUE(Async::WaitFor(service->RegisterAsync(true)));
    ASSERT_EQ(sent.size(), 1);
    // This refers into the list of sent bodies, and the second registration appends to that list
    // and may move its elements. It must not be used after that call, which is why the later
    // checks index the list again.
    const RegistrationBody& b = sent[0];
    EXPECT_EQ(b.RegistrationId, u"http://127.0.0.1:1/push/x"_s);
    EXPECT_EQ(b.DeviceType, u"wp"_s);
    EXPECT_EQ(b.MuteUntil, 1'700'000'000);
    EXPECT_EQ(b.Events, (QList<int>{1, 2}));
    EXPECT_EQ(b.PinnedLeagues, (QList<int>{7}));
    EXPECT_TRUE(b.TileEvents.isEmpty());
    // With push switched off the notification choices are left out of the body altogether;
    // switching it on below brings them back.
    EXPECT_FALSE(b.Notifications.has_value());
    // The flag repeats the argument of RegisterAsync: true here, false for the second
    // registration.
    EXPECT_TRUE(b.Sync);
    EXPECT_FALSE(b.Provider.has_value());
    EXPECT_EQ(applicationSettings->ProfileId(), u"profile-9"_s);

    applicationSettings->SetIsPushEnabled(true);
    Async::WaitFor(service->RegisterAsync(false));
    EXPECT_TRUE(sent[1].Notifications.has_value());
    EXPECT_FALSE(sent[1].Sync);
}

// The reply carries a new id together with status 500. The stored id stays, so a reply's id is
// taken over on success but not merely because a reply arrived.
TEST_F(RegistrationFixture, FailedRegistrationKeepsTheProfileId)
{
    channel->SetChannelUri(u"http://127.0.0.1:1/push/x"_s);
    applicationSettings->SetProfileId(u"old"_s);
    auto service = Make();
    status = 500;
    reply = std::make_shared<API::Model::UserProfile>();
    reply->Id = u"new"_s;
    Async::WaitFor(service->RegisterAsync(false));
    EXPECT_EQ(applicationSettings->ProfileId(), u"old"_s);
}

// Status 422 on a signed-in account signs it out, shows the dialog with the login type and still
// counts as a failed registration.
TEST_F(RegistrationFixture, ExpiredSessionSignsOutOnceAndRecordsTheFailure)
{
    channel->SetChannelUri(u"http://127.0.0.1:1/push/x"_s);
    SocialMediaClientFacilities facilities;
    facilities.LocalSettings = settingsContainer;
    facilities.CredentialStore = credentials;
    account = std::make_shared<SocialMediaClient>(sync, registration, nullptr, applicationSettings, facilities);
    account->SetIsLoggedIn(true);
    account->SetIsSocialLoggedIn(true);
    account->SetLoggedInType(u"facebook"_s);
    account->SetAccessToken(u"tok"_s);
    int logouts = 0;
    QObject::connect(account.get(), &SocialMediaClient::LogoutSuccess, [&] { ++logouts; });
    auto service = Make();
    status = 422;
    EXPECT_FALSE(Async::WaitFor(service->RegisterAsync(false)));
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(expiredDialogs, QStringList{u"facebook"_s});
    EXPECT_FALSE(account->IsLoggedIn());
    EXPECT_TRUE(ErrorFlag());
    // The provider was still in the body of that registration.
    ASSERT_TRUE(sent[0].Provider.has_value());
    // The token is found in the recorded body because the body was put together before the answer
    // caused the sign-out.
    EXPECT_EQ(sent[0].Provider->Value(u"accessToken"_s), u"tok"_s);

    // Signed out: only the failure and the analytics event.
    Async::WaitFor(service->RegisterAsync(false));
    EXPECT_EQ(expiredDialogs.size(), 1);
    int reports = 0;
    for (const auto& s : analytics->AllSent())
        if (s.Label == u"422"_s)
            ++reports;
    // Both registrations got 422 and both are reported, although the second found the account
    // signed out and opened no further dialog.
    EXPECT_EQ(reports, 2);
}

// The count runs 1, 1, 2, 3: a success, a skipped repeat, the failure with 503, and the repeat
// that this failure allows. The last one succeeds and clears the flag.
TEST_F(RegistrationFixture, RegisterIfErrorSendsOnlyAfterAFailure)
{
    channel->SetChannelUri(u"http://127.0.0.1:1/push/x"_s);
    auto service = Make();
    Async::WaitFor(service->RegisterAsync(false));
    Async::WaitFor(service->RegisterIfErrorAsync());
    EXPECT_EQ(sent.size(), 1);
    status = 503;
    Async::WaitFor(service->RegisterAsync(false));
    status = 200;
    Async::WaitFor(service->RegisterIfErrorAsync());
    EXPECT_EQ(sent.size(), 3);
    EXPECT_FALSE(ErrorFlag());
}

TEST_F(RegistrationFixture, RegistrationsRunOneAtATimeWithTheStateOfTheirTurn)
{
    channel->SetChannelUri(u"http://127.0.0.1:1/push/x"_s);
    auto service = Make();
    // The first send waits until released; meanwhile a second registration is started and the
    // favourites change.
    gate = std::make_shared<Async::TaskCompletionSource<void>>();
    ids.Events = {1};
    // A task starts running as soon as it is created, so the first send is already recorded and
    // held at the gate when the next lines run.
    auto first = service->RegisterAsync(false);
    auto second = service->RegisterAsync(false);
    // The second registration waits for its turn and has sent nothing yet.
    EXPECT_EQ(sent.size(), 1);
    ids.Events = {5};
    gate->TrySetResult();
    EXPECT_TRUE(Async::WaitFor(std::move(first)));
    EXPECT_TRUE(Async::WaitFor(std::move(second)));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].Events, QList<int>{1});
    // The second body holds 5, the value set while it was waiting. Had it been built when the call
    // was made, it would hold 1 and send outdated favourites.
    EXPECT_EQ(sent[1].Events, QList<int>{5});
}
