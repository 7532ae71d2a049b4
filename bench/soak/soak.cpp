// A long run of the whole program: the application host (the one main() runs) in an offscreen window
// against the sample service in this process, with the refresh period shortened to
// QORV_SOAK_INTERVAL_MS (100 ms by default; the development setting QORV_REFRESH_INTERVAL_MS). A
// driver goes round home -> a match in progress -> that match's league -> home, QORV_SOAK_ROUNDS times
// (200), and stays on home and on the match page for QORV_SOAK_REFRESHES_PER_VISIT loads each (10):
// 2,000 loads of the live list and 2,000 of a match page's details. Each round opens another match
// of the live list, the way a person opens one from a notification or a link.
//
// Reported, both measured on the home page after the pending work settled:
//   rss_warm_MB, rss_end_MB, rss_growth_pct   resident memory after the warm-up rounds
//                                             (QORV_SOAK_WARMUP, 10) and at the end
//   view_models_*, pages_*, screens_*         live view models (every ViewModel and screen), pages
//                                             and screens (pages and tabs) after the warm-up and at the end
//   quick_items_*, window_items_*             live Qt Quick items in the process and in the window
//   live_loads, details_loads, league_loads   the loads the service answered
//
// The same figures, measured the same way, go to stderr at the warm-up, at QORV_SOAK_SAMPLES (5)
// points in between and at the end: a count that levels off is a cache, one that keeps rising a leak.
//
// The service hosts and the refresh period come from the environment only in a development build:
// the bench preset is one (`bench/run soak` builds it and runs build/bench/bench/bench_soak).
#include "SampleServer.h"

#include "api/client/Hosts.h"
#include "app/AppHost.h"
#include "foundation/infrastructure/IoC.h"
#include "services/launch/AppLaunchHandlers.h"
#include "services/navigation/INavigationService.h"
#include "services/refresh/RefreshService.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHttpServerRequest>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

// Qt's hook table for tools that follow QObjects (exported by QtCore; the indices are fixed).
extern Q_CORE_EXPORT quintptr qtHookData[];

using namespace Qorvalynx;
using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace {

int EnvInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Every QObject alive in the process, so that what is left after a round can be counted by type.
class ObjectCensus
{
public:
    enum : int { AddQObjectHook = 3, RemoveQObjectHook = 4 };

    static void Install()
    {
        qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&Added);
        qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&Removed);
    }

    // Before the process ends: QObjects that Qt deletes while the program's statics are torn down
    // must not call into the census any more.
    static void Uninstall()
    {
        qtHookData[AddQObjectHook] = 0;
        qtHookData[RemoveQObjectHook] = 0;
    }

    struct Counts
    {
        int ViewModels = 0;
        int Screens = 0;
        int Pages = 0;
        int QuickItems = 0;
        int Objects = 0;
    };

    static Counts Count()
    {
        QMutexLocker lock(&Mutex());
        Counts counts;
        for (QObject* object : Live()) {
            ++counts.Objects;
            const bool screen = object->inherits("Qorvalynx::ViewModels::BaseScreen");
            if (screen || object->inherits("Qorvalynx::ViewModels::ViewModel"))
                ++counts.ViewModels;
            if (screen)
                ++counts.Screens;
            if (object->inherits("Qorvalynx::ViewModels::BasePageViewModel"))
                ++counts.Pages;
            if (object->inherits("QQuickItem"))
                ++counts.QuickItems;
        }
        return counts;
    }

    // The live Qt Quick items by kind: class, and where they hang (in a window, outside any).
    static QMap<QString, int> QuickItemKinds()
    {
        QMutexLocker lock(&Mutex());
        QMap<QString, int> kinds;
        for (QObject* object : Live()) {
            auto* item = qobject_cast<QQuickItem*>(object);
            if (!item)
                continue;
            QString kind = QString::fromLatin1(item->metaObject()->className());
            if (!item->window())
                kind += item->parentItem() ? u" (outside a window)"_s : u" (no parent item, outside a window)"_s;
            if (QObject* owner = item->parent(); owner && !item->parentItem())
                kind += u" owned by "_s + QString::fromLatin1(owner->metaObject()->className());
            ++kinds[kind];
        }
        return kinds;
    }

private:
    // Never destroyed, so that a hook still called during the teardown finds them intact.
    static QMutex& Mutex()
    {
        static auto* mutex = new QMutex;
        return *mutex;
    }
    static QSet<QObject*>& Live()
    {
        static auto* live = new QSet<QObject*>;
        return *live;
    }
    static void Added(QObject* object)
    {
        QMutexLocker lock(&Mutex());
        Live().insert(object);
    }
    static void Removed(QObject* object)
    {
        QMutexLocker lock(&Mutex());
        Live().remove(object);
    }
};

// The sample service, counting the loads the program makes.
class CountingServer final : public SampleService::SampleServer
{
public:
    std::atomic<int> LiveLoads{0};
    std::atomic<int> DetailsLoads{0};
    std::atomic<int> LeagueLoads{0};
    QString MatchId;
    QString TournamentId;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        const QString path = request.url().path();
        if (path.contains(u"/list/live/"_s))
            ++LiveLoads;
        else if (!MatchId.isEmpty() && path.contains(u"/event/"_s + MatchId + u"/details"_s))
            ++DetailsLoads;
        else if (!TournamentId.isEmpty() && path.contains(u"/tournament/"_s + TournamentId + u'/'))
            ++LeagueLoads;
        return SampleServer::handleRequest(request, socket);
    }
};

void Pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        Pause(5);
    }
    return true;
}

double ResidentMb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item)
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, visit);
}

int WindowItems(QQuickWindow* window)
{
    int count = 0;
    if (window)
        Walk(window->contentItem(), [&](QQuickItem*) { ++count; });
    return count;
}

// A click on the first item of the window that shows the text (or a text starting with it).
bool ClickText(QQuickWindow* window, const QString& text, bool startsWith = false)
{
    QQuickItem* found = nullptr;
    Walk(window->contentItem(), [&](QQuickItem* item) {
        if (found || !item->isVisible())
            return;
        const QString shown = item->property("text").toString();
        if (startsWith ? shown.startsWith(text) : shown == text)
            found = item;
    });
    if (!found)
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, found->mapToScene(QPointF(found->width() / 2, found->height() / 2)).toPoint());
    return true;
}

// A match in progress of the live list and its tournament, taking another one each round.
std::pair<QString, QString> PickMatch(const SampleService::SampleServer& server, int round)
{
    const auto reply = server.Dispatch("GET", QString::fromLatin1(SampleService::SampleServer::BasePath) + u"/list/live/football"_s,
                                       {}, u"http://127.0.0.1:"_s + QString::number(server.Port()), {});
    const Json live = Json::parse(reply.Body.constData(), reply.Body.constData() + reply.Body.size(), nullptr, false);
    std::vector<std::pair<QString, QString>> matches;
    if (live.is_object() && live.contains("tournaments"))
        for (const auto& tournament : live["tournaments"])
            for (const auto& event : tournament["events"])
                matches.emplace_back(QString::number(event["id"].get<qint64>()),
                                     QString::number(tournament["tournament"]["id"].get<qint64>()));
    if (matches.empty())
        return {};
    return matches[size_t(round) % matches.size()];
}

// What the program holds once it is back home and its pending work is done.
struct Snapshot
{
    double ResidentMb = 0;
    ObjectCensus::Counts Objects;
    int WindowItems = 0;
    QMap<QString, int> QuickItemKinds;
};

Snapshot Settle(App::AppHost& host)
{
    Pause(300);
    host.Engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Pause(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return {ResidentMb(), ObjectCensus::Count(), WindowItems(host.Window()), ObjectCensus::QuickItemKinds()};
}

void PrintSample(int round, const Snapshot& snapshot)
{
    fprintf(stderr, "round %4d: rss %.1f MB, view models %d, pages %d, quick items %d, window items %d, qobjects %d\n", round,
            snapshot.ResidentMb, snapshot.Objects.ViewModels, snapshot.Objects.Pages, snapshot.Objects.QuickItems,
            snapshot.WindowItems, snapshot.Objects.Objects);
}

void Soak(benchmark::State& state)
{
    const int intervalMs = EnvInt("QORV_SOAK_INTERVAL_MS", 100);
    const int rounds = EnvInt("QORV_SOAK_ROUNDS", 200);
    const int perVisit = EnvInt("QORV_SOAK_REFRESHES_PER_VISIT", 10);
    const int warmup = std::min(rounds - 1, EnvInt("QORV_SOAK_WARMUP", 10));
    const int sampleEvery = std::max(1, (rounds - warmup) / EnvInt("QORV_SOAK_SAMPLES", 5));
    qputenv("QORV_REFRESH_INTERVAL_MS", QByteArray::number(intervalMs));
    if (!API::Hosts::DevelopmentBuild
        || Services::RefreshService::ConfiguredInterval() != std::chrono::milliseconds(intervalMs)) {
        state.SkipWithError("needs a development build (the bench preset: bench/run soak)");
        return;
    }

    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(u"data"_s)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(u"cache"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(u"config"_s)));

    // The service's clock starts at this evening, when matches of every sport are in progress.
    const qint64 evening = QDateTime(QDate::currentDate(), QTime(20, 30), Qt::UTC).toSecsSinceEpoch();
    QElapsedTimer running;
    running.start();
    CountingServer server;
    server.SetClock([&] { return evening + running.elapsed() / 1000; });
    const quint16 port = server.Listen(0);
    qputenv("QORV_SERVICE_HOSTS", "127.0.0.1:" + QByteArray::number(port));

    App::AppHost::ConfigureApplication();
    App::AppHost host;
    if (!host.Start()) {
        state.SkipWithError("the window did not load");
        return;
    }
    QQuickWindow* window = host.Window();
    window->resize(1024, 768);
    // The service's greeting, then the live list of the games tab.
    WaitUntil([&] { return ClickText(window, u"OK"_s); }, 5000);
    WaitUntil([&] { return ClickText(window, u"Live"_s, true); }, 10000);

    Snapshot warm;
    bool failed = false;
    for (auto _ : state) {
        for (int round = 0; round < rounds && !failed; ++round) {
            const int live = server.LiveLoads;
            if (!WaitUntil([&] { return server.LiveLoads >= live + perVisit; }, 60000)) {
                state.SkipWithError("the live list stopped refreshing");
                failed = true;
                break;
            }
            if (round == warmup) {
                warm = Settle(host);
                PrintSample(round, warm);
            }
            // A few snapshots in between show whether what the program holds keeps growing or levels off.
            if (round > warmup && (round - warmup) % sampleEvery == 0)
                PrintSample(round, Settle(host));

            const auto [matchId, tournamentId] = PickMatch(server, round);
            if (matchId.isEmpty()) {
                state.SkipWithError("no match in progress");
                failed = true;
                break;
            }
            server.MatchId = matchId;
            server.TournamentId = tournamentId;
            const int details = server.DetailsLoads;
            Services::AppLaunchRouter::HandleLaunchArguments(u"openTarget=details&openId="_s + matchId);
            if (!WaitUntil([&] { return server.DetailsLoads >= details + perVisit; }, 60000)) {
                state.SkipWithError("the match page stopped refreshing");
                failed = true;
                break;
            }
            const int league = server.LeagueLoads;
            Services::AppLaunchRouter::HandleLaunchArguments(u"openTarget=tournament&openId="_s + tournamentId);
            if (!WaitUntil([&] { return server.LeagueLoads > league; }, 30000)) {
                state.SkipWithError("the league page did not load");
                failed = true;
                break;
            }
            Pause(intervalMs);
            Services::AppLaunchRouter::HandleLaunchArguments(u"openTarget=main"_s);
        }
    }
    if (failed)
        return;
    // Back home after the last round: the pages it left are gone.
    const int live = server.LiveLoads;
    WaitUntil([&] { return server.LiveLoads >= live + 2; }, 60000);
    const Snapshot end = Settle(host);
    PrintSample(rounds, end);

    // QORV_SOAK_DETAIL=1: the kinds of Qt Quick items whose number changed since the warm-up.
    if (qEnvironmentVariableIsSet("QORV_SOAK_DETAIL")) {
        QSet<QString> kinds;
        for (auto it = warm.QuickItemKinds.cbegin(); it != warm.QuickItemKinds.cend(); ++it)
            kinds.insert(it.key());
        for (auto it = end.QuickItemKinds.cbegin(); it != end.QuickItemKinds.cend(); ++it)
            kinds.insert(it.key());
        for (const QString& kind : kinds) {
            const int before = warm.QuickItemKinds.value(kind);
            const int after = end.QuickItemKinds.value(kind);
            if (before != after)
                fprintf(stderr, "quick items %+5d (%d -> %d) %s\n", after - before, before, after, qPrintable(kind));
        }
    }
    state.counters["rss_warm_MB"] = warm.ResidentMb;
    state.counters["rss_end_MB"] = end.ResidentMb;
    state.counters["rss_growth_pct"] = warm.ResidentMb > 0 ? 100.0 * (end.ResidentMb - warm.ResidentMb) / warm.ResidentMb : 0;
    state.counters["view_models_warm"] = warm.Objects.ViewModels;
    state.counters["view_models_end"] = end.Objects.ViewModels;
    state.counters["screens_warm"] = warm.Objects.Screens;
    state.counters["screens_end"] = end.Objects.Screens;
    state.counters["pages_warm"] = warm.Objects.Pages;
    state.counters["pages_end"] = end.Objects.Pages;
    state.counters["quick_items_warm"] = warm.Objects.QuickItems;
    state.counters["quick_items_end"] = end.Objects.QuickItems;
    state.counters["window_items_warm"] = warm.WindowItems;
    state.counters["window_items_end"] = end.WindowItems;
    state.counters["qobjects_warm"] = warm.Objects.Objects;
    state.counters["qobjects_end"] = end.Objects.Objects;
    state.counters["live_loads"] = server.LiveLoads.load();
    state.counters["details_loads"] = server.DetailsLoads.load();
    state.counters["league_loads"] = server.LeagueLoads.load();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ObjectCensus::Install();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("soak", Soak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ObjectCensus::Uninstall();
    return 0;
}
