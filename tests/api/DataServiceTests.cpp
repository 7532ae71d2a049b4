// The service client pipeline: addresses, hosts and schemes, replies, server time, application
// information and the request bodies.
#include "FakeHttpTransport.h"
#include "AwaitHelper.h"

#include "api/client/DataService.h"
#include "api/client/FakeDataService.h"
#include "api/client/SharedConfig.h"
#include "api/model/Chat.h"
#include "api/model/InfoNotification.h"
#include "api/model/SSL.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"

#include <QBuffer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::API;
using namespace Qt::StringLiterals;
using ApiTests::FakeHttpTransport;

namespace {

const QStringList TestHosts = {u"primary.test/mobile/v4/"_s, u"second.test/mobile/v4/"_s, u"third.test/mobile/v4/"_s};

// The service and the test share the same store, clock and transport, so a test can write a
// setting, move the time or script a reply and see the effect on the next call. GoogleTest builds
// a new fixture for each test, which gives each one an empty store.
struct Pipeline : ::testing::Test
{
    // Declaration order matters: hosts is initialised from settings and clock, so both must stand
    // above it.
    std::shared_ptr<Settings::IApplicationDataContainer> settings = Platform::LocalSettingsStore::CreateInMemory();
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>();
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    std::shared_ptr<Hosts> hosts = std::make_shared<Hosts>(settings, clock, TestHosts);
    // The service reads this through a lambda rather than by value, so a test can change it after
    // SetUp. The lambda holds a pointer to the fixture; service is declared last and so is
    // destroyed before this flag.
    bool connected = true;
    std::unique_ptr<DataService> service;

    void SetUp() override
    {
        // The SharedConfig getters take no store argument. Pointing the application-wide settings
        // at this test's store lets values be checked both through the getters and through the raw
        // keys.
        Settings::ApplicationData::SetLocalSettings(settings);
        service = std::make_unique<DataService>(transport, hosts, clock, [this] { return connected; });
    }

    // Runs the task to its end and hands back its result; an exception inside the task comes out
    // here, which the EXPECT_THROW checks rely on. It takes an rvalue, so a task kept in a
    // variable has to be moved in.
    template <class T>
    T Wait(QCoro::Task<T>&& task) { return QorvTest::AwaitTask(std::move(task)); }
};

// The default QUrl::toString shows some escapes decoded, such as %20 as a space. Full encoding
// makes the escapes visible to the comparisons.
QString Live(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

} // namespace

TEST_F(Pipeline, AddressesFillTemplatesByPosition)
{
    EXPECT_EQ(Live(service->CreateUri(u"/list/live/{sport}"_s, {u"football"_s})), u"https://primary.test/mobile/v4/list/live/football"_s);
    // token names play no part, surplus parameters are ignored
    EXPECT_EQ(Live(service->CreateUri(u"/event/{eventId}/graph/{x}"_s, {u"1"_s, u"2"_s, u"3"_s})),
              u"https://primary.test/mobile/v4/event/1/graph/2"_s);
    EXPECT_EQ(Live(service->CreateUri(u"/app/register"_s, true)), u"https://primary.test/mobile/v4/app/register"_s);
    // one encoded segment, whatever the argument holds
    EXPECT_EQ(Live(service->CreateUri(u"/list/live/{sport}"_s, {u"a/b?c#d%e f"_s})),
              u"https://primary.test/mobile/v4/list/live/a%2Fb%3Fc%23d%25e%20f"_s);
    // Characters outside ASCII are escaped byte by byte in UTF-8: ü is C3 BC and becomes %C3%BC.
    EXPECT_EQ(Live(service->CreateUri(u"/search/{q}"_s, {u"Müller"_s})), u"https://primary.test/mobile/v4/search/M%C3%BCller"_s);
    // Only a segment that is exactly one or two dots counts as a dot segment. A name that merely
    // starts with dots passes unchanged.
    EXPECT_EQ(service->CreateUri(u"/list/live/{sport}"_s, {u"...a"_s}).path(), u"/mobile/v4/list/live/...a"_s);
    // dot segments and missing parameters are refused
    for (const QStringList& params : {QStringList{u"."_s}, QStringList{u".."_s}, QStringList{}}) {
        // A try block is used instead of EXPECT_THROW because the message is checked too. Reaching
        // FAIL means the parameters were accepted, and the streamed text tells which ones.
        try {
            service->CreateUri(u"/list/live/{sport}"_s, params);
            FAIL() << params.join(u',').toStdString();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The number of parameters does not match the url pattern or the parameters are invalid");
        }
    }
    // Two placeholders and one parameter: too few is an error, while the surplus third parameter
    // above was ignored.
    EXPECT_THROW(service->CreateUri(u"/a/{x}/{y}"_s, {u"1"_s}), std::invalid_argument);
}

TEST_F(Pipeline, TemplatesAreConvertedOnce)
{
    service->CreateUri(u"/list/live/{sport}"_s, {u"a"_s});
    service->CreateUri(u"/list/live/{sport}"_s, {u"b"_s});
    // Both calls use the same template with different arguments, so one entry shows that the cache
    // goes by template and not by finished address.
    EXPECT_EQ(service->UriPatternCacheSize(), 1);
}

TEST_F(Pipeline, OperationsFailTheirTaskOnBadArguments)
{
    // The call stands outside EXPECT_THROW on purpose. The bad argument must not throw here but
    // when the task is awaited, so callers need only one place to handle errors.
    auto task = service->GetListLiveAsync(u".."_s);
    EXPECT_THROW(Wait(std::move(task)), std::invalid_argument);
    EXPECT_TRUE(transport->Sent.isEmpty());
}

TEST_F(Pipeline, EveryRequestUsesTlsWhateverTheServiceSays)
{
    // The lambda is called on the spot to build the argument. Both flags are off, the case in
    // which a scheme taken from the service's settings would turn to http; the checks below still
    // expect https.
    service->ApplyInfo([] {
        Model::Info info;
        info.SSL = std::make_shared<Model::SSL>();
        info.SSL->Important = false;
        info.SSL->Normal = false;
        return info;
    }());
    EXPECT_EQ(service->CreateUri(u"/app/register"_s, true).scheme(), u"https"_s);
    // The normal class carries user ids in its paths: it stays on TLS too.
    EXPECT_EQ(service->CreateUri(u"/list/live/{s}"_s, {u"x"_s}).scheme(), u"https"_s);
    EXPECT_EQ(service->CreateUri(u"/user/{id}/events"_s, {u"42"_s}).scheme(), u"https"_s);

    for (const QString& loopback : {u"127.0.0.1:8080"_s, u"localhost"_s, u"[::1]:9000"_s, u"127.5.5.5"_s}) {
        auto local = std::make_shared<Hosts>(settings, clock, QStringList{Hosts::Entry(loopback)});
        DataService dev(transport, local, clock, [] { return true; });
        EXPECT_EQ(dev.CreateUri(u"/app/register"_s, true).scheme(), u"http"_s) << loopback.toStdString();
    }
    // The web site's pages, opened in the browser or shared, are https addresses as well.
    EXPECT_EQ(service->BaseWebUrl().scheme(), u"https"_s);
    // A host that only looks local is not.
    auto lookalike = std::make_shared<Hosts>(settings, clock, QStringList{Hosts::Entry(u"127.0.0.1.example"_s)});
    // The name starts with the text of a loopback address but is an ordinary domain name. A
    // comparison by prefix would wrongly choose http for it.
    EXPECT_EQ(DataService(transport, lookalike, clock, [] { return true; }).CreateUri(u"/list/live/{s}"_s, {u"x"_s}).scheme(), u"https"_s);
}

TEST_F(Pipeline, AStoredHostIsUsedOnlyWhenItIsAKnownOne)
{
    // A recent switch to a host that is not one of the entries (written by someone else, or left by
    // a build with other hosts) sends nothing there.
    settings->Insert(u"CurrentHostSettingsKey"_s, u"attacker.example/mobile/v4/"_s);
    // The switch is stamped with the present time, so the seven-day limit cannot be what discards
    // the host; only its absence from the list can.
    settings->Insert(u"CurrentHostUpdatedSettingsKey"_s, clock->UtcNow().toSecsSinceEpoch());
    EXPECT_EQ(hosts->Current(), TestHosts[0]);
    EXPECT_EQ(service->CreateUri(u"/list/live/{s}"_s, {u"x"_s}).host(), u"primary.test"_s);
    // The time stamp stays as it was and only the host changes. The same Hosts object now answers
    // differently, so it reads the store again on each of these calls instead of keeping an
    // earlier result.
    settings->Insert(u"CurrentHostSettingsKey"_s, TestHosts[2]);
    EXPECT_EQ(hosts->Current(), TestHosts[2]);
}

TEST(HostsTest, TheEnvironmentChoosesHostsOnlyInADevelopmentBuild)
{
    // An empty override gives the built-in list, which serves as the reference for the checks
    // below.
    const QStringList built = Hosts::AvailableHostsFor(QString(), false);
    ASSERT_EQ(built.size(), 3);
    // A release build passes false: the override is never read.
    EXPECT_EQ(Hosts::AvailableHostsFor(u"127.0.0.1:9"_s, false), built);
    // The override is split at commas, trimmed, and given the base path. Two entries fill three
    // places by starting over: 9, 10, then 9 again.
    EXPECT_EQ(Hosts::AvailableHostsFor(u"127.0.0.1:9, 127.0.0.1:10"_s, true),
              (QStringList{u"127.0.0.1:9/mobile/v4/"_s, u"127.0.0.1:10/mobile/v4/"_s, u"127.0.0.1:9/mobile/v4/"_s}));
    // Nothing is left after splitting and trimming, so this counts as no override at all.
    EXPECT_EQ(Hosts::AvailableHostsFor(u" , "_s, true), built);
    // The tests run in a development build (the dev preset), where the variable counts.
    EXPECT_TRUE(Hosts::DevelopmentBuild);
    // The variable belongs to the whole process, so it has to be removed again before other tests
    // run. The check in between is an EXPECT, which carries on after a failure; an ASSERT would
    // return and leave the variable set.
    qputenv("QORV_SERVICE_HOSTS", "127.0.0.1:7");
    EXPECT_EQ(Hosts::DefaultAvailableHosts().first(), u"127.0.0.1:7/mobile/v4/"_s);
    qunsetenv("QORV_SERVICE_HOSTS");
    // The built-in list is back as soon as the variable is gone, so the environment is read on
    // each call and not remembered.
    EXPECT_EQ(Hosts::DefaultAvailableHosts(), built);
}

TEST_F(Pipeline, RepliesThatCannotBeReadGiveNull)
{
    // An empty body, blanks only, JSON cut off in the middle, and a page that is not JSON. Each
    // must end in null and not in an exception.
    for (const QByteArray& body : {QByteArray(), QByteArray("   \n"), QByteArray("{\"sport\": "), QByteArray("<html>")}) {
        transport->AnswerAll(body);
        EXPECT_EQ(Wait(service->GetListLiveAsync(u"football"_s)), nullptr) << body.constData();
    }
    // A reply with status 200 but no body, followed below by no reply at all. The caller gets null
    // for both.
    transport->Answer = [](const auto&) { return std::optional(HttpResponse{200, {}, std::nullopt}); };
    EXPECT_EQ(Wait(service->GetListLiveAsync(u"football"_s)), nullptr);
    transport->Answer = [](const auto&) { return std::nullopt; };
    EXPECT_EQ(Wait(service->GetListLiveAsync(u"football"_s)), nullptr);

    // "[]" reaches the reader: a list reader gives an empty list, a list record null; an object gives null for both
    transport->AnswerAll("[]");
    // The result is an optional, which keeps "the list is empty" apart from "the reply was no
    // list". It must be checked before it is dereferenced.
    auto list = Wait(service->GetListDefaultTournamentsAsync(u"219"_s));
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(Wait(service->GetListCategoriesAsync(u"football"_s, u"2024-03-01"_s, u"3600"_s)), nullptr);
    transport->AnswerAll("{\"a\": 1}");
    EXPECT_FALSE(Wait(service->GetListDefaultTournamentsAsync(u"219"_s)).has_value());
    // a UTF-8 byte-order mark is skipped
    transport->AnswerAll("\xEF\xBB\xBF{\"rows\": 3}");
    EXPECT_EQ(Wait(service->GetListLiveAsync(u"football"_s))->Rows, 3);
    // A GET is recorded with 3 attempts, while the registration POST further down carries 1.
    EXPECT_EQ(transport->Sent.last().Attempts, 3);
    EXPECT_EQ(transport->Sent.last().Uri.toString(), u"https://primary.test/mobile/v4/list/live/football"_s);
}

TEST_F(Pipeline, DictionariesAndStatusCallbacks)
{
    // The status is 404 but the body is readable. The dictionary is still returned, and the status
    // reaches the caller only through the callback.
    transport->AnswerAll(R"({"football": {"slug": "football", "live": 12}, "tennis": {"slug": "tennis"}})", {}, 404);
    int status = 0;
    auto sports = Wait(service->GetDataAsync<DictionaryOf<Model::Sport>>(
        service->CreateUri(u"/list/sports/{d}/{t}"_s, {u"2024-03-01"_s, u"0"_s}), &Readers::Dictionary<Model::Sport>, {},
        [&](int code) { status = code; }));
    EXPECT_EQ(status, 404);
    ASSERT_TRUE(sports);
    EXPECT_EQ(sports->Keys(), (QList<QString>{u"football"_s, u"tennis"_s}));
    EXPECT_EQ(sports->Value(u"football"_s)->Live, 12);

    // The dictionary's values can be plain number lists as well as records; the second date has an
    // empty one.
    transport->AnswerAll(R"({"2024-03-01": [1, 2], "2024-03-02": []})");
    auto dates = Wait(service->GetListEventDatesAsync(u"football"_s, u"2024-03-01"_s, u"0"_s));
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->Value(u"2024-03-01"_s), (QList<int>{1, 2}));
}

TEST_F(Pipeline, GetRepliesCorrectTheServerTime)
{
    // The fake clock is not advanced in this test, so differences from this moment are exact to
    // the second.
    const QDateTime device = clock->UtcNow();
    // Builds an HTTP date header. The C locale keeps day and month names in English whatever the
    // system language is, and the quotes make GMT literal text in the format.
    auto dated = [](QDateTime t) {
        return QList<QPair<QByteArray, QByteArray>>{{"date", QLocale::c().toString(t, u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s).toLatin1()}};
    };
    // The correction is server time minus device time: a reply dated 2 seconds ahead gives 2, and
    // the corrected time is the device time plus 2.
    transport->AnswerAll("{}", dated(device.addSecs(2)));
    Wait(service->GetListLiveAsync(u"football"_s));
    EXPECT_EQ(service->UtcServerTimeCorrection(), 2);
    EXPECT_EQ(service->UtcServerTime(), device.addSecs(2));

    // The vote is a POST. Its date is 90 seconds ahead, yet the correction stays at 2, because
    // only GET replies set it.
    transport->AnswerAll("{}", dated(device.addSecs(90)));
    Wait(service->PostEventVoteAsync(u"1"_s, u"u"_s, u"1"_s));
    EXPECT_EQ(service->UtcServerTimeCorrection(), 2);

    // A reply dated exactly at device time brings the correction back to 0, so each new value
    // replaces the last one and is not added to it.
    transport->AnswerAll("{}", dated(device));
    Wait(service->GetListLiveAsync(u"football"_s));
    EXPECT_EQ(service->UtcServerTimeCorrection(), 0);
    // Text that cannot be read as a date must not produce a correction, so the value remains 0.
    // The header name is capitalised here and lower-case above.
    transport->AnswerAll("{}", {{"Date", "not a date"}});
    Wait(service->GetListLiveAsync(u"football"_s));
    EXPECT_EQ(service->UtcServerTimeCorrection(), 0);
}

TEST_F(Pipeline, HostsFallBackAfterSevenDays)
{
    EXPECT_EQ(hosts->Current(), TestHosts[0]);
    // Asking for the current host writes nothing; the store is filled only by a switch.
    EXPECT_TRUE(settings->Keys().isEmpty());

    hosts->UseNextHost();
    // A switch stores two values that belong together: the host, and the moment of the switch in
    // seconds since the epoch.
    EXPECT_EQ(settings->Lookup(u"CurrentHostSettingsKey"_s).toString(), TestHosts[1]);
    EXPECT_EQ(settings->Lookup(u"CurrentHostUpdatedSettingsKey"_s).toLongLong(), clock->UtcNow().toSecsSinceEpoch());
    // The limit is inclusive: at exactly 7 days, or 604800 seconds, the switch still holds, and
    // one second later the first host is back.
    clock->Advance(std::chrono::hours(24 * 7));
    EXPECT_EQ(hosts->Current(), TestHosts[1]);
    clock->Advance(std::chrono::seconds(1));
    EXPECT_EQ(hosts->Current(), TestHosts[0]);
    // a later run keeps the stored switch; a clock moved back by more than 7 days falls back too
    Hosts nextRun(settings, clock, TestHosts);
    nextRun.UseNextHost();
    // This is a new object over the same store. It finds the second host, so the switch lives in
    // the settings and not in the object.
    EXPECT_EQ(Hosts(settings, clock, TestHosts).Current(), TestHosts[1]);
    // The stored moment now lies 8 days in the future. The distance counts in both directions, so
    // the switch is dropped here too.
    clock->Advance(-std::chrono::hours(24 * 8));
    EXPECT_EQ(nextRun.Current(), TestHosts[0]);

    // The stored switch no longer counts, so the cycle starts from the first host. Three switches
    // store the second, the third and, after wrapping round, the first.
    Hosts cycling(settings, clock, TestHosts);
    QStringList stored;
    for (int i = 0; i < 3; ++i) {
        cycling.UseNextHost();
        stored << settings->Lookup(u"CurrentHostSettingsKey"_s).toString();
    }
    EXPECT_EQ(stored, (QStringList{TestHosts[1], TestHosts[2], TestHosts[0]}));
}

TEST_F(Pipeline, AppInfoMovesOnOnlyWithoutReplyWhileConnected)
{
    // connected: a missing reply moves to the next host, whose reply is taken
    transport->Answer = [](const ApiTests::SentRequest& r) -> std::optional<HttpResponse> {
        // Only the first host stays silent, so success proves that the request moved on.
        if (r.Uri.host() == u"primary.test"_s)
            return std::nullopt;
        return HttpResponse{200, {}, QByteArray(R"({"chat": {"socket": "wss://chat.test/ws"}})")};
    };
    // The spy must exist before the request, since it counts only signals sent after its creation.
    QSignalSpy updated(service.get(), &IDataService::AppInfoUpdated);
    auto info = Wait(service->GetAppInfoAsync(u"desktop"_s, u"10"_s, u"4"_s));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(updated.count(), 1);
    // One request for each host: a single missing reply is enough to move on while connected.
    ASSERT_EQ(transport->Sent.size(), 2);
    EXPECT_EQ(transport->Sent[0].Uri.toString(), u"https://primary.test/mobile/v4/app/info/desktop/10/4"_s);
    EXPECT_EQ(transport->Sent[1].Uri.host(), u"second.test"_s);
    EXPECT_EQ(SharedConfig::ChatSocket(), u"wss://chat.test/ws"_s);

    // without a connection: three attempts on the same host, no switch, null
    settings->Remove(u"CurrentHostSettingsKey"_s);
    transport->Sent.clear();
    transport->Answer = [](const auto&) { return std::nullopt; };
    connected = false;
    EXPECT_EQ(Wait(service->GetAppInfoAsync(u"d"_s, u"v"_s, u"a"_s)), nullptr);
    ASSERT_EQ(transport->Sent.size(), 3);
    for (const auto& r : transport->Sent)
        EXPECT_EQ(r.Uri.host(), u"primary.test"_s);
    // The count is still 1 from the first part, so a failed call does not announce new
    // information.
    EXPECT_EQ(updated.count(), 1);
    // "{}" has no known key and counts as a failed attempt
    transport->AnswerAll("{}");
    EXPECT_EQ(Wait(service->GetAppInfoAsync(u"d"_s, u"v"_s, u"a"_s)), nullptr);
}

TEST_F(Pipeline, AppInfoKeepsItsArgumentsAcrossAttempts)
{
    // The caller's strings die before the second attempt is sent.
    transport->Deferred = true;
    // No reply from the first host forces a second request, which has to build its address from
    // the arguments again.
    transport->Answer = [](const ApiTests::SentRequest& r) -> std::optional<HttpResponse> {
        if (r.Uri.host() == u"primary.test"_s)
            return std::nullopt;
        return HttpResponse{200, {}, QByteArray(R"({"chat": {"socket": "wss://chat.test/ws"}})")};
    };
    // The string lives on the heap so that it can be destroyed while the task is pending. The two
    // QString::number temporaries end with the statement that starts the task.
    auto device = std::make_unique<QString>(u"desktop"_s);
    // The task must own copies of its arguments. If it kept references, the second address would
    // be built from changed or freed text.
    auto task = service->GetAppInfoAsync(*device, QString::number(10), QString::number(4));
    *device = u"changed"_s;
    device.reset();
    auto info = Wait(std::move(task));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(transport->Sent.size(), 2);
    // The second request still carries desktop, 10 and 4, not the text written over the caller's
    // string.
    EXPECT_EQ(transport->Sent[1].Uri.path(), u"/mobile/v4/app/info/desktop/10/4"_s);
}

TEST_F(Pipeline, AppInfoStoresTheSharedConfiguration)
{
    transport->AnswerAll(R"({"rss": {"url": "https://news.test/feed", "lastPublished": 1700000000},
        "newsRss": {"url": "http://editorial.test/rss", "excludeTags": ["video", "live"]},
        "ssl": {"important": true, "normal": "yes"}, "notifications": [{"title": "t"}]})");
    auto info = Wait(service->GetAppInfoAsync(u"d"_s, u"v"_s, u"a"_s));
    ASSERT_NE(info, nullptr);
    // The notification in the reply has no id, and the missing number reads as 0.
    EXPECT_EQ(info->Notifications->at(0)->Id, 0);
    // The values are read by their raw keys, which fixes the container and key names. Renaming one
    // would lose what earlier runs have stored.
    auto container = settings->CreateContainer(u"SharedAPIConfig"_s);
    EXPECT_EQ(container->Lookup(u"RssFeedUrl"_s).toString(), u"https://news.test/feed"_s);
    EXPECT_EQ(container->Lookup(u"RssFeedLastPublished"_s).toLongLong(), 1700000000);
    EXPECT_EQ(container->Lookup(u"NewsRssFeedUrl"_s).toString(), u"http://editorial.test/rss"_s);
    // The tags are stored as one comma-separated text, "video,live", and the getter splits it into
    // a list again.
    EXPECT_EQ(container->Lookup(u"NewsRssExcludeTagsUrl"_s).toString(), u"video,live"_s);
    EXPECT_EQ(SharedConfig::NewsRSSFeedExcludeTags(), (QStringList{u"video"_s, u"live"_s}));
    EXPECT_TRUE(service->SslImportantEnabled());
    // The reply holds the text "yes" where a boolean is expected, and that counts as false. These
    // flags report what the service sent; the scheme of the addresses does not follow them.
    EXPECT_FALSE(service->SslNormalEnabled());

    // only http(s) feed addresses are taken; a reply without a part leaves what was stored
    transport->AnswerAll(R"j({"rss": {"url": "file:///etc/passwd", "lastPublished": 5}, "newsRss": {"url": "javascript:alert(1)"}, "ssl": {}})j");
    ASSERT_NE(Wait(service->GetAppInfoAsync(u"d"_s, u"v"_s, u"a"_s)), nullptr);
    EXPECT_EQ(SharedConfig::RSSFeedUrl(), QUrl(u"https://news.test/feed"_s));
    // The refused address takes its whole section with it: lastPublished 5 is not stored, and
    // 1700000000 remains.
    EXPECT_EQ(SharedConfig::RSSFeedLastPublished(), 1700000000);
    EXPECT_EQ(SharedConfig::NewsRSSFeedUrl(), QUrl(u"http://editorial.test/rss"_s));
    // An ssl section that is present but empty turns both flags off, unlike the feeds, whose
    // stored values were kept.
    EXPECT_FALSE(service->SslImportantEnabled() || service->SslNormalEnabled());

    transport->AnswerAll(R"({"newsRss": {"url": "https://editorial.test/v2"}})");
    Wait(service->GetAppInfoAsync(u"d"_s, u"v"_s, u"a"_s));
    // An accepted feed address without excludeTags replaces the earlier tags; video and live do
    // not carry over to the new feed.
    EXPECT_EQ(SharedConfig::NewsRSSFeedExcludeTags(), (QStringList{u""_s}));
}

TEST_F(Pipeline, RegistrationBodyHasItsTwentyMembersInOrder)
{
    transport->AnswerAll(R"({"id": "p1", "devicesToSync": ["d2"]})");
    JsonMap<QList<QString>> notifications;
    notifications.Add(u"football"_s, {u"goal"_s, u"start"_s});
    // An absent list and an empty list are passed on purpose: teams is nullopt and becomes null in
    // the body, while mutedEvents is an empty list and becomes [].
    auto profile = Wait(service->PostAppRegisterAsync(u"uuid1"_s, u"http://127.0.0.1:1/push"_s, u"wp"_s, 10, 0, QList<int>{1, 2},
        QList<int>{}, std::nullopt, QList<int>{3}, QList<int>{}, QList<int>{3}, QList<int>{}, notifications, u"en"_s, u"6.1"_s, 219,
        3600, u""_s, false, std::nullopt));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Id, u"p1"_s);
    const auto& sent = transport->Sent.last();
    EXPECT_EQ(sent.Method, u"POST"_s);
    // A POST is sent once, because repeating it could carry out the action twice.
    EXPECT_EQ(sent.Attempts, 1);
    EXPECT_EQ(sent.Uri.toString(), u"https://primary.test/mobile/v4/app/register"_s);
    // ordered_json keeps the members in the order of the text. The plain json type sorts them by
    // name, which would make the check of the order meaningless.
    const auto body = nlohmann::ordered_json::parse(sent.Body.toStdString());
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "registrationId", "deviceType", "version", "muteUntil", "events", "mutedEvents",
                        "teams", "leagues", "players", "pinnedLeagues", "tileEvents", "notifications", "language", "sdk", "mcc",
                        "timezone", "devMod", "sync", "provider"}));
    EXPECT_TRUE(body["provider"].is_null());
    EXPECT_TRUE(body["teams"].is_null());
    EXPECT_EQ(body["mutedEvents"], nlohmann::ordered_json::array());
    EXPECT_EQ(body["notifications"].dump(), R"({"football":["goal","start"]})");
}

TEST_F(Pipeline, OtherBodiesAndTheirReplies)
{
    // Returns the member names of a body in the order they were sent, so a comparison covers
    // names, number and order together.
    auto keysOf = [](const QString& text) {
        const auto body = nlohmann::ordered_json::parse(text.toStdString());
        std::vector<std::string> keys;
        for (auto it = body.begin(); it != body.end(); ++it)
            keys.push_back(it.key());
        return keys;
    };
    transport->AnswerAll(R"({"id": "p"})");
    Wait(service->PostAppFeedbackAsync(u"u"_s, 1, {}, {}, {}, {}, {}, {}, std::nullopt, u"a@b.c"_s, u"Linux"_s, u"PC"_s, 219, u"Nice"_s));
    // The members are present even where the argument was empty or nullopt; leaving out a value
    // does not shorten the body.
    EXPECT_EQ(keysOf(transport->Sent.last().Body), (std::vector<std::string>{"uuid", "version", "events", "mutedEvents", "teams",
                                                        "leagues", "players", "tileEvents", "notifications", "email", "os", "phoneModel",
                                                        "countryCode", "feedback"}));
    EXPECT_EQ(transport->Sent.last().Uri.path(), u"/mobile/v4/app/feedback"_s);

    // The event id goes into the path only; the body holds just the device and the vote.
    Wait(service->PostEventVoteAsync(u"123"_s, u"dev"_s, u"X"_s));
    EXPECT_EQ(transport->Sent.last().Uri.toString(), u"https://primary.test/mobile/v4/event/123/vote"_s);
    EXPECT_EQ(transport->Sent.last().Body, uR"({"uuid":"dev","vote":"X"})"_s);

    // a refused login is read for the service's explanation, and its status goes to the caller
    transport->AnswerAll(R"({"message": "Wrong password"})", {}, 401);
    int loginStatus = 0;
    // The callback writes to a local variable by reference, which works because Wait finishes the
    // task before the variable is read.
    const auto refusedLogin = Wait(service->PostAuthLoginAsync(u"a@b.c"_s, u"pw"_s, [&](int status) { loginStatus = status; }));
    ASSERT_NE(refusedLogin, nullptr);
    EXPECT_EQ(refusedLogin->Message, u"Wrong password"_s);
    EXPECT_EQ(loginStatus, 401);
    EXPECT_EQ(transport->Sent.last().Body, uR"({"email":"a@b.c","password":"pw"})"_s);
    // nickname replies count only with a success status
    transport->AnswerAll(R"({"token": "t", "id": "1"})");
    // The status callback is optional; here the login is called without one.
    EXPECT_EQ(Wait(service->PostAuthLoginAsync(u"a@b.c"_s, u"pw"_s))->Token, u"t"_s);
    transport->AnswerAll(R"({"error": "nope"})", {}, 500);
    // The body is readable JSON, but status 500 alone makes the result null. The login above
    // differs: it returns its body even with 401.
    EXPECT_EQ(Wait(service->PostUserNicknameAsync(u"7"_s, u"Nick"_s)), nullptr);
    transport->AnswerAll(R"({"nickname": "Nick"})");
    EXPECT_NE(Wait(service->PostUserNicknameAsync(u"7"_s, u"Nick"_s)), nullptr);
    EXPECT_EQ(transport->Sent.last().Uri.toString(), u"https://primary.test/mobile/v4/user/7/nickname"_s);
    EXPECT_EQ(transport->Sent.last().Body, uR"({"nickname":"Nick"})"_s);
    transport->AnswerAll("{}");
    // A success status is not enough either: a reply without any known member also gives null.
    EXPECT_EQ(Wait(service->PostUserNicknameAsync(u"7"_s, u"Nick"_s)), nullptr);

    // account registration: an array of field errors, or the account
    transport->AnswerAll(R"([{"property": "email", "message": "taken"}, null])", {}, 422);
    auto refused = Wait(service->PostAuthRegisterAsync(u"Ann"_s, u"a@b.c"_s, u"pw"_s));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(keysOf(transport->Sent.last().Body), (std::vector<std::string>{"fullName", "email", "password"}));
    // The null element in the array is skipped, so two elements give one error.
    ASSERT_EQ(refused->PropertyErrors->size(), 1);
    EXPECT_EQ(refused->PropertyErrors->at(0)->Property, u"email"_s);
    EXPECT_TRUE(refused->Token.isNull());
    transport->AnswerAll("[]");
    // An empty array holds neither an error nor an account, so there is nothing to return.
    EXPECT_EQ(Wait(service->PostAuthRegisterAsync(u"Ann"_s, u"a@b.c"_s, u"pw"_s)), nullptr);
    transport->AnswerAll(R"({"token": "tok"})");
    EXPECT_EQ(Wait(service->PostAuthRegisterAsync(u"Ann"_s, u"a@b.c"_s, u"pw"_s))->Token, u"tok"_s);
}

TEST_F(Pipeline, PostAndPutArgumentErrors)
{
    // The body is optional, so the missing case can be passed through the same call as a real one.
    auto post = [&](std::optional<nlohmann::ordered_json> body) {
        return service->PostDataAsync<std::shared_ptr<Model::Vote>>(QUrl(u"https://x.test/"_s), &Readers::Record<Model::Vote>, body);
    };
    try {
        Wait(post(std::nullopt));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid post request. No post arguments specified.");
    }
    // The missing body is noticed before anything reaches the transport.
    EXPECT_TRUE(transport->Sent.isEmpty());

    using Node = std::shared_ptr<Model::Vote> (*)(const JsonNode&);
    // This buffer is never opened, so it cannot be read, and the upload is refused like one
    // without data.
    auto closed = std::make_shared<QBuffer>();
    try {
        // Parse is overloaded, and the cast picks the version that takes a JsonNode; the compiler
        // could not choose from the bare name.
        Wait(service->PutDataAsync<std::shared_ptr<Model::Vote>>(QUrl(u"https://x.test/"_s), static_cast<Node>(&Model::Vote::Parse), closed));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No put data specified.");
    }
    auto data = std::make_shared<QBuffer>();
    // The data must be set before the buffer is opened, since QBuffer ignores setData while it is
    // open.
    data->setData("image");
    data->open(QIODevice::ReadOnly);
    transport->AnswerAll(R"({"vote1": 4})");
    auto vote = Wait(service->PutDataAsync<std::shared_ptr<Model::Vote>>(QUrl(u"https://x.test/"_s), static_cast<Node>(&Model::Vote::Parse), data));
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->Vote1, 4);
    // The bytes of the device are sent as they are, without being wrapped in JSON.
    EXPECT_EQ(transport->Sent.last().Body, u"image"_s);
}

TEST(FakeDataServiceTest, RecordsCallsAndAnswersFromItsSlots)
{
    FakeDataService fake;
    // The slot is named after the method with Value added. Whatever is put there is what the
    // method's task returns.
    fake.GetListLiveAsyncValue = std::make_shared<Model::EventList>();
    auto list = QCoro::waitFor(fake.GetListLiveAsync(u"tennis"_s));
    // This compares pointers: the caller receives the very object from the slot, not a copy.
    EXPECT_EQ(list, fake.GetListLiveAsyncValue);
    ASSERT_EQ(fake.Calls.size(), 1);
    // A call is recorded as a pair of the method name and its arguments as text, so tests can
    // check both what was called and with what.
    EXPECT_EQ(fake.Calls[0].first, u"GetListLiveAsync"_s);
    EXPECT_EQ(fake.Calls[0].second, QStringList{u"tennis"_s});
}
