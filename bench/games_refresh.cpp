// The 20-second refresh of a long live list as the person sees it: the home page's games tab, shown
// through its real view and row templates in an offscreen window, with 500 football matches in progress
// in 60 tournaments. Every refresh is a freshly read reply in which 10% of the matches changed their
// score or their minute; the tab loads it as it does every 20 seconds (LoadLiveGamesAsync: the rows
// are built on the thread pool and merged into the list on the main thread), then the next frame is
// drawn.
//
// Times are the main thread's CPU time (the thread pool's work and the waits are not counted):
//   merge_ms      the refresh of a second, identical tab that no view shows (reply handed over, pinned
//                 tournaments read, the merge, the fresh rows released)
//   bindings_ms   what showing the list adds to the refresh: change signals, the list's template
//                 selection and the bindings of the rows on screen (shown refresh - merge_ms)
//   polish_ms, sync_ms   the next frame's polish and scene-graph synchronisation (main thread)
//   render_ms     the software renderer's drawing of that frame (a render thread's work with a GPU)
// The benchmark's own time is the main thread's whole refresh of the shown tab plus polish and sync.
// Counters: delegates_created (new delegate objects per refresh), rows_rebound (rows on screen that
// got another delegate), notifications (property changes the shown rows raised per refresh), and the
// process's resident and anonymous memory with both lists loaded (rss_MB, anon_MB).
#include "Records.h"
#include "Schedule.h"
#include "World.h"

#include "api/client/DataService.h"
#include "api/client/FakeDataService.h"
#include "api/json/JsonRecord.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/LiveChanges.h"
#include "api/model/Score.h"
#include "api/model/StatusTime.h"
#include "data/DataServicesRegistration.h"
#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"
#include "data/helpers/SportExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/BindableStrings.h"
#include "localization/LocalizationQml.h"
#include "localization/LookupTables.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeStatusBar.h"
#include "services/ServicesRegistration.h"
#include "services/navigation/RecordingNavigationService.h"
#include "viewmodels/ViewModelsRegistration.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "views/View.h"
#include "views/ViewLocator.h"

#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>
#include <algorithm>
#include <map>
#include <vector>

Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ResourcesPlugin)

using namespace Qorvalynx;
using namespace Qt::StringLiterals;
using Infrastructure::IoC;

namespace {

constexpr int MatchCount = 500;
constexpr int TournamentCount = 60;
constexpr int FootballIndex = 0;

// The resident and anonymous memory of this process, in MB (from /proc/self/status).
std::pair<double, double> ResidentAndAnonymousMb()
{
    QFile status(u"/proc/self/status"_s);
    double resident = 0, anonymous = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2 && fields[0] == "VmRSS:")
                resident = fields[1].toDouble() / 1024;
            else if (fields.size() >= 2 && fields[0] == "RssAnon:")
                anonymous = fields[1].toDouble() / 1024;
        }
    }
    return { resident, anonymous };
}

// The main thread's CPU time in milliseconds.
double ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The replies of the live list. The first is the sample service's: 500 football matches of 60
// tournaments, all under way at the fixed clock. Every later reply changes 10% of the matches (one in
// ten, another tenth each time), half of them by a goal (announced as a live change) and half by a
// minute of their clock; a match keeps what earlier replies changed.
class LiveReplies
{
public:
    explicit LiveReplies(qint64 now) : _now(now)
    {
        using namespace SampleService;
        const World world(1);
        const Schedule schedule(world);
        const Records records(schedule);
        // Up to 9 matches of each football tournament, from the days before today.
        std::map<int, QList<MatchInfo>> byTournament;
        const int today = Schedule::DayNumber(now);
        for (int day = today; day > today - 400; --day) {
            for (const MatchInfo& match : schedule.Day(FootballIndex, day)) {
                auto& matches = byTournament[match.Tournament];
                if (matches.size() < 9)
                    matches.append(match);
            }
        }
        // Each under way, started between 5 and 85 minutes ago.
        QList<MatchInfo> live;
        for (auto& [tournament, matches] : byTournament)
            live.append(matches);
        for (qsizetype i = 0; i < live.size(); ++i) {
            live[i].Start = now - 60 * (5 + (i * 37) % 80);
            live[i].Fate = MatchFate::Played;
        }
        const QByteArray sample = QByteArray::fromStdString(API::JsonRecord::Write(*records.EventList(FootballIndex, live, now)).dump());

        // The sample world has fewer football tournaments: its groups are taken again, as other
        // tournaments with other matches, until there are 60 tournaments and 500 matches.
        auto list = API::DataService::Read(sample, &API::Readers::Record<API::Model::EventList>);
        QList<std::shared_ptr<API::Model::EventGroup>> groups;
        for (int copy = 0; groups.size() < TournamentCount; ++copy) {
            auto again = API::DataService::Read(sample, &API::Readers::Record<API::Model::EventList>);
            for (const auto& group : *again->Tournaments) {
                if (groups.size() == TournamentCount)
                    break;
                group->Tournament->Id += copy * 100'000;
                group->Tournament->UniqueId = group->Tournament->UniqueId.value_or(0) + copy * 100'000;
                for (const auto& event : *group->Events)
                    event->Id += copy * 10'000'000;
                groups.append(group);
            }
        }
        int matches = 0;
        for (const auto& group : groups)
            matches += int(group->Events->size());
        while (matches > MatchCount) {
            auto largest = std::max_element(groups.begin(), groups.end(),
                [](const auto& a, const auto& b) { return a->Events->size() < b->Events->size(); });
            (*largest)->Events->removeLast();
            --matches;
        }
        if (matches != MatchCount)
            qFatal("The sample world has too few football matches (%d).", matches);
        list->Tournaments = groups;
        list->Rows = matches;
        _text = QByteArray::fromStdString(API::JsonRecord::Write(*list).dump());
        for (const auto& event : Reply()->ToFlatList())
            _ids.append(event->Id);
    }

    // The next reply changes another tenth of the matches.
    void Advance()
    {
        const int tenth = ++_step % 10;
        for (qsizetype index = tenth; index < _ids.size(); index += 10)
            ++((index / 10) % 2 == 0 ? _goals : _minutes)[_ids[index]];
    }

    // The current reply, freshly read.
    std::shared_ptr<API::Model::EventList> Reply() const
    {
        auto list = API::DataService::Read(_text, &API::Readers::Record<API::Model::EventList>);
        for (const auto& event : list->ToFlatList()) {
            if (const int goals = _goals.value(event->Id); goals > 0 && event->HomeScore) {
                event->HomeScore->Current = event->HomeScore->Current.value_or(0) + goals;
                event->Changes = std::make_shared<API::Model::LiveChanges>();
                event->Changes->Changes = QList<QString> { QString::fromLatin1(API::Model::LiveChanges::ChangeHomeScoreCurrent) };
                event->Changes->ChangeTimestamp = _now - 5;
            }
            if (const int minutes = _minutes.value(event->Id); minutes > 0 && event->StatusTime)
                event->StatusTime->Initial += 60 * minutes;
        }
        return list;
    }

    qsizetype Bytes() const { return _text.size(); }

private:
    qint64 _now;
    QByteArray _text;
    QList<int> _ids;
    int _step = 0;
    QHash<int, int> _goals;
    QHash<int, int> _minutes;
};

// One games tab with its live list, shown in a window or not shown at all.
struct LiveTab
{
    std::shared_ptr<ViewModels::Tabs::GamesTabViewModel> Tab;
    QPointer<QQuickItem> View;
    QPointer<QQuickItem> List;

    int Rows() const { return Tab->LiveItems() ? Tab->LiveItems()->Count() : 0; }
};

class Scene
{
public:
    Scene()
    {
        IoC::Reset();
        _settings = Platform::LocalSettingsStore::CreateInMemory();
        Settings::ApplicationData::SetLocalSettings(_settings);
        IoC::RegisterSingleton<Infrastructure::IClock>(_clock);
        IoC::RegisterSingleton<API::IDataService>(_data);
        IoC::RegisterSingleton<Platform::IStatusBar>(std::make_shared<Platform::FakeStatusBar>());
        Repositories::DataServicesRegistration::RegisterServices();
        _database = std::make_shared<Database::DatabaseContext>(_folder.path(), _clock);
        IoC::RegisterSingleton<Database::DatabaseContext>(_database);
        Services::ServicesRegistration::RegisterServices();
        ViewModels::ViewModelsRegistration::RegisterViewModels();
        IoC::RegisterSingleton<Services::INavigationService>(std::make_shared<Services::RecordingNavigationService>());
        IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(false);

        Localization::RegisterQmlTypes();
        _strings = new Localization::BindableStrings(qApp);
        ViewModels::ViewModel::SetStrings(_strings);
        Helpers::SportExtensions::SetSportNameTranslator(
            [](const QString& name) { return Localization::StringResources::LocalizedSportNames().Get(name); });

        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath(u"qrc:/"_s);
        _window = std::make_unique<QQuickWindow>();
        _window->resize(1100, 700);
        QObject::connect(_window.get(), &QQuickWindow::afterAnimating, [this] { _afterPolish = ThreadCpuMs(); });
        QObject::connect(_window.get(), &QQuickWindow::afterSynchronizing, [this] { _afterSync = ThreadCpuMs(); });
        QObject::connect(_window.get(), &QQuickWindow::afterRendering, [this] { _afterRender = ThreadCpuMs(); });

        _data->GetListLiveAsyncValue = _replies.Reply();
        Open(_shown, true);
        Open(_headless, false);
        DrawFrame();
    }

    ~Scene()
    {
        delete _shown.View.data();
        _window.reset();
        _engine.reset();
        _shown.Tab.reset();
        _headless.Tab.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        IoC::Reset();
        Database::SqliteConnection::Release(_database->DatabasePath());
        Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    struct Frame
    {
        double Polish = 0;
        double Sync = 0;
        double Render = 0;
    };

    // Draws the next frame of the window and gives the main thread's time of its steps.
    [[gnu::noinline]] Frame DrawFrame()
    {
        const double start = ThreadCpuMs();
        _afterPolish = _afterSync = _afterRender = start;
        const QImage image = _window->grabWindow();
        benchmark::DoNotOptimize(image.constBits());
        return { _afterPolish - start, _afterSync - _afterPolish, _afterRender - _afterSync };
    }

    // The main thread's time of one live refresh of the tab with the given reply. (Not inlined: a
    // profiler can collect just this, e.g. valgrind --tool=callgrind --toggle-collect='*Scene::Refresh*'.)
    [[gnu::noinline]] double Refresh(LiveTab& tab, std::shared_ptr<API::Model::EventList> reply)
    {
        _data->GetListLiveAsyncValue = std::move(reply);
        const double start = ThreadCpuMs();
        QCoro::waitFor(tab.Tab->LoadLiveGamesAsync());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ThreadCpuMs() - start;
    }

    // The delegates now in the shown list, by the row they show.
    std::map<int, QQuickItem*> Delegates() const
    {
        std::map<int, QQuickItem*> delegates;
        QQuickItem* list = _shown.List;
        if (!list)
            return delegates;
        for (int row = 0; row < _shown.Rows(); ++row) {
            QQuickItem* delegate = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
            if (delegate)
                delegates.emplace(row, delegate);
        }
        return delegates;
    }

    // Counts the property changes the shown list's rows raise from now on.
    void CountNotifications()
    {
        for (auto& connection : _counting)
            QObject::disconnect(connection);
        _counting.clear();
        _notifications = 0;
        for (const auto& row : _shown.Tab->LiveItems()->ItemList())
            _counting << QObject::connect(row.get(), &Infrastructure::PropertyChangedBase::PropertyChanged, [this] { ++_notifications; });
    }
    int Notifications() const { return _notifications; }

    LiveTab& Shown() { return _shown; }
    LiveTab& Headless() { return _headless; }
    LiveReplies& Replies() { return _replies; }

private:
    void Open(LiveTab& tab, bool show)
    {
        tab.Tab = std::make_shared<ViewModels::Tabs::GamesTabViewModel>();
        if (show) {
            tab.View = Views::ViewLocator::LocateForModel(tab.Tab.get(), _engine.get());
            if (!tab.View)
                qFatal("The games tab has no view.");
            tab.View->setParentItem(_window->contentItem());
            tab.View->setSize(_window->size());
            Infrastructure::ViewModelBinder::Bind(tab.Tab.get(), tab.View);
        }
        tab.Tab->OnLiveToggled();
        QElapsedTimer waited;
        waited.start();
        while (tab.Rows() < MatchCount && waited.elapsed() < 60'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        if (tab.Rows() < MatchCount)
            qFatal("The live list did not load (%d rows).", tab.Rows());
        if (show) {
            auto* custom = tab.View->findChild<QQuickItem*>(u"LiveListView"_s);
            tab.List = custom ? custom->property("listView").value<QQuickItem*>() : nullptr;
            if (!tab.List)
                qFatal("The live list view has no inner list.");
        }
    }

    QTemporaryDir _folder;
    std::shared_ptr<Settings::IApplicationDataContainer> _settings;
    std::shared_ptr<Platform::FakeClock> _clock = std::make_shared<Platform::FakeClock>(QDateTime::currentDateTimeUtc());
    std::shared_ptr<API::FakeDataService> _data = std::make_shared<API::FakeDataService>();
    std::shared_ptr<Database::DatabaseContext> _database;
    QObject* _strings = nullptr;
    LiveReplies _replies { _clock->UtcNow().toSecsSinceEpoch() };
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    LiveTab _shown;
    LiveTab _headless;
    double _afterPolish = 0;
    double _afterSync = 0;
    double _afterRender = 0;
    QList<QMetaObject::Connection> _counting;
    int _notifications = 0;
};

Scene& TheScene()
{
    static Scene* scene = new Scene;
    return *scene;
}

void Report(benchmark::State& state, double merge, double shown, Scene::Frame frame, int created, int rebound, int notifications)
{
    using benchmark::Counter;
    state.counters["merge_ms"] = Counter(merge, Counter::kAvgIterations);
    state.counters["bindings_ms"] = Counter(shown - merge, Counter::kAvgIterations);
    state.counters["polish_ms"] = Counter(frame.Polish, Counter::kAvgIterations);
    state.counters["sync_ms"] = Counter(frame.Sync, Counter::kAvgIterations);
    state.counters["render_ms"] = Counter(frame.Render, Counter::kAvgIterations);
    state.counters["delegates_created"] = Counter(created, Counter::kAvgIterations);
    state.counters["rows_rebound"] = Counter(rebound, Counter::kAvgIterations);
    state.counters["notifications"] = Counter(notifications, Counter::kAvgIterations);
}

// One refresh of both tabs with replies whose matches changed (10%) or did not change at all.
void RefreshOnce(benchmark::State& state, bool changed)
{
    Scene& scene = TheScene();
    double mergeSum = 0, shownSum = 0;
    Scene::Frame frameSum;
    int createdSum = 0, reboundSum = 0, notificationsSum = 0;
    int iteration = 0;
    for (auto _ : state) {
        if (changed)
            scene.Replies().Advance();
        auto headlessReply = scene.Replies().Reply();
        auto shownReply = scene.Replies().Reply();

        // The two tabs take turns at going first, so that neither always finds the caches warm.
        const bool headlessFirst = (iteration++ % 2) == 0;
        double merge = headlessFirst ? scene.Refresh(scene.Headless(), std::move(headlessReply)) : 0;

        const auto before = scene.Delegates();
        QSet<QQuickItem*> known;
        for (const auto& [row, delegate] : before)
            known.insert(delegate);
        scene.CountNotifications();
        const double shown = scene.Refresh(scene.Shown(), std::move(shownReply));
        const Scene::Frame frame = scene.DrawFrame();
        const auto after = scene.Delegates();
        if (!headlessFirst)
            merge = scene.Refresh(scene.Headless(), std::move(headlessReply));

        int created = 0, rebound = 0;
        for (const auto& [row, delegate] : after) {
            if (!known.contains(delegate))
                ++created;
            const auto old = before.find(row);
            if (old != before.end() && old->second != delegate)
                ++rebound;
        }
        state.SetIterationTime((shown + frame.Polish + frame.Sync) / 1e3);
        mergeSum += merge;
        shownSum += shown;
        frameSum.Polish += frame.Polish;
        frameSum.Sync += frame.Sync;
        frameSum.Render += frame.Render;
        createdSum += created;
        reboundSum += rebound;
        notificationsSum += scene.Notifications();
    }
    Report(state, mergeSum, shownSum, frameSum, createdSum, reboundSum, notificationsSum);
    state.counters["rows"] = double(scene.Shown().Rows());
    state.counters["reply_MB"] = double(scene.Replies().Bytes()) / 1e6;
    // The whole process: both tabs with their 560 rows, the window and its delegates, the replies.
    const auto [resident, anonymous] = ResidentAndAnonymousMb();
    state.counters["rss_MB"] = resident;
    state.counters["anon_MB"] = anonymous;
}

void LiveRefreshTenPercentChanged(benchmark::State& state)
{
    RefreshOnce(state, true);
}

void LiveRefreshNothingChanged(benchmark::State& state)
{
    RefreshOnce(state, false);
}

} // namespace

// A fixed count of refreshes: each takes far longer than what it measures (two replies read, a second
// tab refreshed, the delegates looked up, the frame drawn), so a minimum of measured time would run for
// minutes. Repeat with --benchmark_repetitions and compare medians.
BENCHMARK(LiveRefreshTenPercentChanged)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(LiveRefreshNothingChanged)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same drawing on every machine: Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
