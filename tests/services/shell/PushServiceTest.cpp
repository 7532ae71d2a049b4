/*
 * Tests how the push channel's address is renewed and how messages arriving on the channel are
 * handled. The fixture joins the real push service, address provider and account client to fakes
 * for the channel manager, the toast notifier and the waiting. A test queues addresses in the
 * manager, runs the update and then delivers messages through the channel which that update
 * opened. Results are read from the fakes' logs and from the settings container that the provider
 * and the account share.
 */
#include "ShellFixture.h"

#include "foundation/async/WaitFor.h"
#include "platform/fakes/FakePushNotificationChannelManager.h"
#include "platform/fakes/FakeToastNotifier.h"
#include "services/push/PushChannelUriProvider.h"
#include "services/push/PushService.h"
#include "services/push/ToastNotificationService.h"
#include "services/social/SocialMediaClient.h"

#include <QCoreApplication>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;
using ShellTests::ShellFixture;

namespace PushTests {

struct PushFixture : ShellFixture
{
    void SetUp() override
    {
        // The base set-up comes first because the objects built below take the shared settings,
        // credentials, sync and registration from it.
        ShellFixture::SetUp();
        provider = std::make_shared<PushChannelUriProvider>(settingsContainer);
        SocialMediaClientFacilities f;
        f.LocalSettings = settingsContainer;
        f.CredentialStore = credentials;
        account = std::make_shared<SocialMediaClient>(sync, registration, nullptr, applicationSettings, f);
    }

    std::shared_ptr<PushService> Make()
    {
        // The sleeper keeps a list of the waits asked of it, so the tests can check the pauses
        // between channel requests.
        return std::make_shared<PushService>(account, sync, registration, applicationSettings, provider,
                                             PushService::Facilities{manager, notifier, sleeper});
    }

    std::shared_ptr<PushChannelUriProvider> provider;
    std::shared_ptr<SocialMediaClient> account;
    std::shared_ptr<Platform::FakePushNotificationChannelManager> manager = std::make_shared<Platform::FakePushNotificationChannelManager>();
    std::shared_ptr<Platform::FakeToastNotifier> notifier = std::make_shared<Platform::FakeToastNotifier>();
};

// The ampersand is escaped in the attribute and must come out decoded in the launch text. The
// event number 123 in it becomes the toast's group, and the first text becomes its title.
const QString ToastXml = u"<toast launch=\"openTarget=details&amp;eventId=123\"><visual><binding template=\"ToastText02\">"
                         "<text id=\"1\">Goal</text><text id=\"2\">1 - 0</text></binding></visual></toast>"_s;

} // namespace PushTests

using namespace PushTests;

// An address equal to the stored one counts as unchanged. A wait follows every such answer, the
// fourth included, so four requests make four waits; then the update gives up without a value and
// without registering.
TEST_F(PushFixture, UnchangedAddressIsRequestedFourTimesTenSecondsApart)
{
    provider->SetChannelUri(u"http://127.0.0.1:1/a"_s);
    manager->Uris = {u"http://127.0.0.1:1/a"_s};
    auto service = Make();
    EXPECT_FALSE(Async::WaitFor(service->UpdateChannelUri()).has_value());
    EXPECT_EQ(manager->Requests, 4);
    EXPECT_EQ(sleeper->Waits(), std::vector<std::chrono::milliseconds>(4, std::chrono::seconds(10)));
    EXPECT_TRUE(registration->Calls.isEmpty());
}

TEST_F(PushFixture, ChangedAddressIsKeptRegisteredAndReturned)
{
    provider->SetChannelUri(u"http://127.0.0.1:1/a"_s);
    // The first answer repeats the stored address and costs one wait; the second differs and ends
    // the loop, so a single wait is expected below.
    manager->Uris = {u"http://127.0.0.1:1/a"_s, u"http://127.0.0.1:2/b"_s};
    auto service = Make();
    int updates = 0;
    QObject::connect(service.get(), &IPushService::ChannelUriUpdated, [&] { ++updates; });
    EXPECT_EQ(Async::WaitFor(service->UpdateChannelUri()), u"http://127.0.0.1:2/b"_s);
    EXPECT_EQ(sleeper->Waits().size(), 1u);
    EXPECT_EQ(registration->Calls, QList<bool>{false});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(provider->ChannelUri(), u"http://127.0.0.1:2/b"_s);
    // The address holds the endpoint's secret path: it never reaches the settings file.
    EXPECT_FALSE(settingsContainer->ContainsKey(u"ChannelUri"_s));
}

// Repeating is meant for unchanged addresses. A request that fails ends the update at once, and
// the exception reaches whoever awaits it.
TEST_F(PushFixture, FailedChannelRequestIsNotRepeated)
{
    manager->Fail = true;
    auto service = Make();
    EXPECT_THROW(Async::WaitFor(service->UpdateChannelUri()), std::runtime_error);
    EXPECT_EQ(manager->Requests, 1);
}

TEST_F(PushFixture, ToastIsShownInTheGroupOfItsEventOnlyWhilePushIsEnabled)
{
    manager->Uris = {u"http://127.0.0.1:1/a"_s};
    auto service = Make();
    // The update must run before the next line, since it is what opens the channel that the
    // messages are delivered through.
    Async::WaitFor(service->UpdateChannelUri());
    auto channel = manager->Channels.at(0);

    EXPECT_TRUE(channel->Deliver(Platform::PushNotificationType::Toast, ToastXml));
    ASSERT_EQ(notifier->Shown.size(), 1);
    EXPECT_EQ(notifier->Shown[0].Group, u"123"_s);
    EXPECT_EQ(notifier->Shown[0].Title, u"Goal"_s);
    EXPECT_EQ(notifier->Shown[0].Launch, u"openTarget=details&eventId=123"_s);

    applicationSettings->SetIsPushEnabled(false);
    // Cancelled for the platform all the same.
    EXPECT_TRUE(channel->Deliver(Platform::PushNotificationType::Toast, ToastXml));
    EXPECT_EQ(notifier->Shown.size(), 1);

    // Push is switched on again so that the following toasts are dropped for their content and not
    // for the setting: one has no launch text, one is cut off and one is empty. The count staying
    // at 1 shows this.
    applicationSettings->SetIsPushEnabled(true);
    for (const QString& bad : {u"<toast><visual/></toast>"_s, u"<toast launch='x'"_s, u""_s})
        EXPECT_TRUE(channel->Deliver(Platform::PushNotificationType::Toast, bad));
    EXPECT_EQ(notifier->Shown.size(), 1);
    // Tile and badge messages are reported as handled too, but show no toast.
    EXPECT_TRUE(channel->Deliver(Platform::PushNotificationType::Tile, u"<tile/>"_s));
    EXPECT_TRUE(channel->Deliver(Platform::PushNotificationType::Badge, u"<badge/>"_s));
    EXPECT_EQ(notifier->Shown.size(), 1);
}

TEST_F(PushFixture, RawSyncStartsOneCancellableSynchronisationOnlyWhenSignedIn)
{
    manager->Uris = {u"http://127.0.0.1:1/a"_s};
    auto service = Make();
    Async::WaitFor(service->UpdateChannelUri());
    auto channel = manager->Channels.at(0);
    channel->Deliver(Platform::PushNotificationType::Raw, u"<sync>"_s);
    // A synchronisation might still be queued, so the event loop runs before its absence is
    // checked; otherwise the check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sync->Calls.isEmpty());

    account->SetIsLoggedIn(true);
    channel->Deliver(Platform::PushNotificationType::Raw, u"<sync/>"_s);
    channel->Deliver(Platform::PushNotificationType::Raw, u"<sync>"_s);
    QCoreApplication::processEvents();
    // Both messages were delivered before the event loop ran, and together they lead to a single
    // call.
    ASSERT_EQ(sync->Calls.size(), 1);
    EXPECT_EQ(sync->Calls[0], qMakePair(false, true));
}

TEST_F(PushFixture, TheChannelAddressIsKeptInMemoryOnly)
{
    // An address an earlier version stored is removed, not read: the endpoint is made anew each run.
    settingsContainer->Insert(u"ChannelUri"_s, u"http://127.0.0.1:5/push/0123456789abcdef"_s);
    // Constructing the provider is enough to remove the stored key; no other call is needed.
    PushChannelUriProvider fresh(settingsContainer);
    EXPECT_TRUE(fresh.ChannelUri().isNull());
    EXPECT_FALSE(settingsContainer->ContainsKey(u"ChannelUri"_s));

    fresh.SetChannelUri(u"http://127.0.0.1:6/push/secret"_s);
    EXPECT_EQ(fresh.ChannelUri(), u"http://127.0.0.1:6/push/secret"_s);
    // Searching the key names for a part of the word also catches an address saved under a similar
    // key.
    EXPECT_TRUE(settingsContainer->Keys().filter(u"Channel"_s).isEmpty());
    // A second provider on the same container knows no address, so the value lives in the provider
    // object and must be shared through it.
    EXPECT_TRUE(PushChannelUriProvider(settingsContainer).ChannelUri().isNull());
}

TEST_F(PushFixture, RemoveToastIgnoresBlankTags)
{
    ToastNotificationService toasts(notifier);
    toasts.RemoveToast(u"  "_s);
    toasts.RemoveToast(QString());
    toasts.RemoveToast(u"42"_s);
    // Comparing the full list shows that the whitespace and null tags never reached the notifier.
    EXPECT_EQ(notifier->RemovedGroups, QStringList{u"42"_s});
}
