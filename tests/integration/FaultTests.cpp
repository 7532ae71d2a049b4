// The real service client against a sample service that misbehaves: every fault gives a null result
// (never an exception, never a failure read as data), a body larger than any reply is cut off, and
// the right data is back with the first request after the faults stop. The program's own options
// and its run-time switch are checked on a child process.
#include "SampleServiceFixture.h"

#include "api/client/DataService.h"
#include "api/client/HttpHelperTransport.h"
#include "api/model/EventDetails.h"
#include "api/model/EventList.h"
#include "api/model/Info.h"
#include "api/model/InfoNotification.h"
#include "api/model/Team.h"
#include "api/model/TeamColors.h"
#include "api/model/Tournament.h"
#include "foundation/http/HttpHelper.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeSleeper.h"
#include "platform/fakes/FakeTimerFactory.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QNetworkProxy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;
using Qorvalynx::SampleService::FaultMode;
using Qorvalynx::SampleService::FaultSettings;

namespace Qorvalynx::Tests {

namespace {

// Runs the event loop until the task is done; idle runs between rounds (fires fake timers). A
// failure of the task is raised here.
template <class T>
T RunTask(QCoro::Task<T>&& task, const std::function<void()>& idle = {})
{
    std::optional<T> result;
    std::exception_ptr failure;
    auto keep = [](QCoro::Task<T> t, std::optional<T>& out, std::exception_ptr& error) -> QCoro::Task<> {
        try {
            out = co_await t;
        } catch (...) {
            error = std::current_exception();
        }
    }(std::move(task), result, failure);
    QElapsedTimer guard;
    guard.start();
    while (!result && !failure && guard.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (idle && !result)
            idle();
    }
    if (failure)
        std::rethrow_exception(failure);
    EXPECT_TRUE(result.has_value()) << "the request did not complete";
    return result.value_or(T());
}

QList<int> EventIds(const std::shared_ptr<EventList>& list)
{
    QList<int> ids;
    if (list) {
        for (const auto& event : list->ToFlatList())
            ids << event->Id;
    }
    return ids;
}

} // namespace

class FaultTest : public SampleServiceClientTest
{
protected:
    void SetUp() override
    {
        SampleServiceClientTest::SetUp();
        // Back-off waits pass at once; the time limit of an attempt is real unless a test fires it.
        helper = MakeHelper(nullptr);
        service = MakeService(helper);
        // The plain-http switch of the application information, as a running client has it.
        ASSERT_TRUE(RunTask(service->GetAppInfoAsync(u"desktop"_s, u"100"_s, u"4"_s)));

        const auto& schedule = Server().GetSchedule();
        const int day = SampleService::Schedule::DayNumber(Now());
        eventId = QString::number(schedule.Day(0, day).front().Id);
        expectedLive = EventIds(RunTask(service->GetListLiveAsync(u"football"_s)));
        ASSERT_FALSE(expectedLive.isEmpty());
    }

    void TearDown() override
    {
        service.reset();
        SampleServiceClientTest::TearDown();
    }

    std::shared_ptr<Infrastructure::HttpHelper> MakeHelper(std::shared_ptr<Infrastructure::ITimerFactory> timers,
                                                           Infrastructure::ReplyLimits limits = {})
    {
        return std::make_shared<Infrastructure::HttpHelper>(std::make_shared<Platform::FakeSleeper>(), nullptr,
                                                            std::move(timers), limits);
    }
    std::unique_ptr<DataService> MakeService(std::shared_ptr<Infrastructure::HttpHelper> transport)
    {
        return std::make_unique<DataService>(std::make_shared<HttpHelperTransport>(std::move(transport)), hosts, clock,
                                             [] { return true; });
    }

    void SetFaults(QList<FaultMode> modes, double share = 1.0)
    {
        FaultSettings faults;
        faults.Modes = std::move(modes);
        faults.Share = share;
        faults.DelaySeconds = 1;
        Server().SetFaults(faults);
    }

    std::shared_ptr<Infrastructure::HttpHelper> helper;
    std::unique_ptr<DataService> service;
    QString eventId;
    QList<int> expectedLive;
};

TEST_F(FaultTest, EveryFaultGivesANullResultAndTheDataIsBackOnceItStops)
{
    const FaultMode modes[] = {FaultMode::ServerError, FaultMode::Unavailable, FaultMode::Reset, FaultMode::Truncate,
                               FaultMode::Garble, FaultMode::Html, FaultMode::Huge};
    for (FaultMode mode : modes) {
        const QString name = FaultSettings::Name(mode);
        SetFaults({mode});
        const int before = Server().FaultsServed();
        EXPECT_FALSE(RunTask(service->GetListLiveAsync(u"football"_s))) << qPrintable(name);
        EXPECT_FALSE(RunTask(service->GetEventDetailsAsync(eventId))) << qPrintable(name);
        EXPECT_GE(Server().FaultsServed() - before, 2) << qPrintable(name);

        Server().ClearFaults();
        EXPECT_EQ(EventIds(RunTask(service->GetListLiveAsync(u"football"_s))), expectedLive) << qPrintable(name);
        const auto details = RunTask(service->GetEventDetailsAsync(eventId));
        ASSERT_TRUE(details && details->Game) << qPrintable(name);
        EXPECT_EQ(details->Game->ToFlatList().value(0)->Id, eventId.toInt()) << qPrintable(name);
    }
}

TEST_F(FaultTest, FailureStatusesAndBrokenConnectionsAreTriedThreeTimesAndBrokenBodiesOnce)
{
    // A connection that breaks may be tried once more by the network layer itself before the
    // attempt counts as failed: those modes reach the service three to six times.
    struct Case
    {
        FaultMode mode;
        int least, most;
    };
    const Case attempts[] = {
        {FaultMode::ServerError, 3, 3}, {FaultMode::Unavailable, 3, 3}, {FaultMode::Reset, 3, 6},
        {FaultMode::Truncate, 3, 6},    {FaultMode::Garble, 1, 1},      {FaultMode::Html, 1, 1},
        {FaultMode::Huge, 1, 1},
    };
    for (const auto& [mode, least, most] : attempts) {
        SetFaults({mode});
        const int before = Server().FaultsServed();
        EXPECT_FALSE(RunTask(service->GetListLiveAsync(u"football"_s)));
        EXPECT_GE(Server().FaultsServed() - before, least) << qPrintable(FaultSettings::Name(mode));
        EXPECT_LE(Server().FaultsServed() - before, most) << qPrintable(FaultSettings::Name(mode));
    }
}

TEST_F(FaultTest, ABodyLargerThanAnyReplyIsCutOffWhileItArrives)
{
    // What the client held is counted, not what left the service: the kernel's socket buffers on
    // both sides take tens of megabytes of a fast sender's data whatever the client does.
    constexpr qint64 hugeBytes = 256LL * 1024 * 1024;
    FaultSettings faults;
    faults.Modes = {FaultMode::Huge};
    faults.HugeBytes = hugeBytes;
    Server().SetFaults(faults);
    EXPECT_FALSE(RunTask(service->GetListLiveAsync(u"football"_s)));
    EXPECT_GT(helper->LargestContentHeld(), Infrastructure::ReplyLimits::DefaultMaxReplySize);
    EXPECT_LE(helper->LargestContentHeld(),
              Infrastructure::ReplyLimits::DefaultMaxReplySize + 2 * Infrastructure::HttpHelper::ReadAheadBytes);
    // The client hung up long before the end.
    EXPECT_LT(Server().HugeBytesSent(), hugeBytes / 2);

    // A smaller limit cuts a plain 20 MB reply early, and a reply within it is read whole.
    const qint64 smallLimit = 4 * 1024 * 1024;
    auto smallHelper = MakeHelper(nullptr, {smallLimit, Infrastructure::ReplyLimits::DefaultTransferTimeout});
    auto small = MakeService(smallHelper);
    faults.HugeBytes = FaultSettings::DefaultHugeBytes;
    Server().SetFaults(faults);
    EXPECT_FALSE(RunTask(small->GetListLiveAsync(u"football"_s)));
    EXPECT_GT(smallHelper->LargestContentHeld(), smallLimit);
    EXPECT_LE(smallHelper->LargestContentHeld(), smallLimit + 2 * Infrastructure::HttpHelper::ReadAheadBytes);
    Server().ClearFaults();
    EXPECT_EQ(EventIds(RunTask(small->GetListLiveAsync(u"football"_s))), expectedLive);
}

TEST_F(FaultTest, ALateReplyIsReadAndOneLaterThanTheTimeLimitGivesNull)
{
    SetFaults({FaultMode::Delay});
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(EventIds(RunTask(service->GetListLiveAsync(u"football"_s))), expectedLive);
    EXPECT_GE(elapsed.elapsed(), 900);

    // Past the limit: each attempt is aborted when its timer fires (fired here at once).
    auto timers = std::make_shared<Platform::FakeTimerFactory>();
    auto limited = MakeService(MakeHelper(timers));
    FaultSettings faults = Server().Faults();
    faults.DelaySeconds = 600;
    Server().SetFaults(faults);
    const int before = Server().FaultsServed();
    // Each attempt's time runs out once the service holds its request.
    int held = before;
    EXPECT_FALSE(RunTask(limited->GetListLiveAsync(u"football"_s), [&] {
        if (Server().FaultsServed() > held) {
            held = Server().FaultsServed();
            timers->FireAll();
        }
    }));
    EXPECT_EQ(Server().FaultsServed() - before, 3);
}

TEST_F(FaultTest, AMixOfFaultsNeverShowsAFailureAsData)
{
    SetFaults({FaultMode::ServerError, FaultMode::Unavailable, FaultMode::Reset, FaultMode::Truncate,
               FaultMode::Garble, FaultMode::Html, FaultMode::Huge, FaultMode::Delay},
              0.5);
    int nulls = 0;
    for (int i = 0; i < 12; ++i) {
        const auto live = RunTask(service->GetListLiveAsync(u"football"_s));
        if (!live)
            ++nulls;
        else
            EXPECT_EQ(EventIds(live), expectedLive) << i;
        const auto details = RunTask(service->GetEventDetailsAsync(eventId));
        if (details) {
            ASSERT_TRUE(details->Game) << i;
            EXPECT_EQ(details->Game->ToFlatList().value(0)->Id, eventId.toInt()) << i;
        }
    }
    EXPECT_GT(Server().FaultsServed(), 0);
    Server().ClearFaults();
    EXPECT_EQ(EventIds(RunTask(service->GetListLiveAsync(u"football"_s))), expectedLive);
}

// A service whose texts carry markup: the client reads every reply as before, each name, title and
// notification text ends in the markup and nothing else changed; a search for a name as shown finds
// it. The mode is in every reply, never drawn like a fault.
TEST_F(FaultTest, TheMarkupModeEndsEveryReadableTextInMarkupAndNothingElse)
{
    const QString suffix = SampleService::MarkupSuffix();
    const auto plain = RunTask(service->GetListLiveAsync(u"football"_s));
    ASSERT_TRUE(plain);
    SetFaults({FaultMode::Markup});
    const auto marked = RunTask(service->GetListLiveAsync(u"football"_s));
    ASSERT_TRUE(marked);
    EXPECT_EQ(EventIds(marked), expectedLive);
    const auto before = plain->ToFlatList().value(0);
    const auto after = marked->ToFlatList().value(0);
    ASSERT_TRUE(before && after && before->HomeTeam && after->HomeTeam && after->Tournament);
    EXPECT_EQ(after->HomeTeam->Name, before->HomeTeam->Name + suffix);
    EXPECT_EQ(after->HomeTeam->ShortName, before->HomeTeam->ShortName + suffix);
    EXPECT_EQ(after->Tournament->Name, before->Tournament->Name + suffix);
    EXPECT_EQ(after->HomeTeam->Slug, before->HomeTeam->Slug);
    EXPECT_EQ(after->HomeTeam->Id, before->HomeTeam->Id);

    // The notice of the application information, its buttons included.
    const auto info = RunTask(service->GetAppInfoAsync(u"desktop"_s, u"100"_s, u"4"_s));
    ASSERT_TRUE(info && info->Notifications && !info->Notifications->isEmpty());
    const auto& notice = *info->Notifications->constFirst();
    for (const QString& text : {notice.Title, notice.Message, notice.OkText})
        EXPECT_TRUE(text.endsWith(suffix)) << text.toStdString();

    // A side's colours are no words.
    const auto team = Server().GetRecords().Team(before->HomeTeam->Id, true);
    const auto body = SampleService::AddMarkup(QByteArray::fromStdString(SampleService::Write(team).dump()), "application/json");
    const auto read = ReadRecord<Model::Team>(body);
    ASSERT_TRUE(read && read->TeamColors && team->TeamColors);
    EXPECT_EQ(read->TeamColors->Text, team->TeamColors->Text);
    EXPECT_EQ(read->FullName, team->FullName + suffix);

    // Feeds: the titles, escaped as feed text.
    const auto rss = GetUrl(Url(u"/feeds/app.rss"_s));
    EXPECT_TRUE(rss.Body.contains("&lt;img src=x&gt;&lt;b&gt;bold&lt;/b&gt;&amp;amp;&lt;a href=")) << rss.Body.left(400).toStdString();

    // A search for the side by the name it shows.
    const auto found = RunTask(service->GetSearchTeamsAsync(after->HomeTeam->Name, false));
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::any_of(found->begin(), found->end(), [&](const auto& t) { return t->Id == before->HomeTeam->Id; }));
    EXPECT_EQ(Server().FaultsServed(), 0);

    Server().ClearFaults();
    const auto again = RunTask(service->GetListLiveAsync(u"football"_s));
    ASSERT_TRUE(again && !again->ToFlatList().isEmpty());
    EXPECT_EQ(again->ToFlatList().value(0)->HomeTeam->Name, before->HomeTeam->Name);
}

TEST(SampleServiceFaults, SettingsReadTheirNamesAndRefuseUnknownOnes)
{
    EXPECT_EQ(FaultSettings::ParseModes(u"500, reset,HTML"_s),
              (QList<FaultMode>{FaultMode::ServerError, FaultMode::Reset, FaultMode::Html}));
    EXPECT_EQ(FaultSettings::ParseModes(u"all"_s)->size(), 9);
    EXPECT_EQ(FaultSettings::ParseModes(u""_s)->size(), 0);
    EXPECT_FALSE(FaultSettings::ParseModes(u"500,teapot"_s));

    QString error;
    const FaultSettings base;
    const auto set = FaultSettings::FromJson(R"({"modes": ["503", "delay"], "share": 0.25, "delay": 3})", base, &error);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Modes, (QList<FaultMode>{FaultMode::Unavailable, FaultMode::Delay}));
    EXPECT_EQ(set->Share, 0.25);
    EXPECT_EQ(set->DelaySeconds, 3);
    EXPECT_TRUE(set->Active());
    const auto off = FaultSettings::FromJson(R"({"modes": []})", *set, &error);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->Active());
    EXPECT_EQ(off->Share, 0.25);
    for (const char* bad : {"[]", R"({"modes": ["x"]})", R"({"share": 2})", R"({"delay": -1})", "not json"}) {
        EXPECT_FALSE(FaultSettings::FromJson(bad, base, &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(SampleServiceFaults, TheProgramTakesFaultsFromItsOptionsAndSwitchesThemOffWhileRunning)
{
    QProcess process;
    QByteArray line;
    const int port = StartSampleServiceProgram(process, { u"--port"_s, u"0"_s, u"--faults"_s, u"503"_s, u"--fault-share"_s, u"1"_s }, line);
    ASSERT_GT(port, 0) << line.toStdString();
    const QUrl live(u"http://127.0.0.1:%1/mobile/v4/list/live/tennis"_s.arg(port));
    const QUrl control(u"http://127.0.0.1:%1/dev/faults"_s.arg(port));

    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    EXPECT_EQ(Await(nam.get(QNetworkRequest(live))).Status, 503);
    const auto shown = Await(nam.get(QNetworkRequest(control)));
    EXPECT_EQ(shown.Status, 200);
    EXPECT_TRUE(shown.Body.contains(R"("modes":["503"])")) << shown.Body.toStdString();

    QNetworkRequest off(control);
    off.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    EXPECT_EQ(Await(nam.post(off, QByteArrayLiteral(R"({"modes": []})"))).Status, 200);
    const auto healthy = Await(nam.get(QNetworkRequest(live)));
    EXPECT_EQ(healthy.Status, 200);
    EXPECT_TRUE(ReadRecord<EventList>(healthy.Body));
    EXPECT_EQ(Await(nam.post(off, QByteArrayLiteral(R"({"modes": ["teapot"]})"))).Status, 400);

    process.kill();
    process.waitForFinished(10000);

    QProcess refused;
    refused.start(QStringLiteral(QORV_SAMPLE_SERVICE_PATH), {u"--port"_s, u"0"_s, u"--faults"_s, u"teapot"_s});
    ASSERT_TRUE(refused.waitForFinished(10000));
    EXPECT_EQ(refused.exitCode(), 2);
}

} // namespace Qorvalynx::Tests

