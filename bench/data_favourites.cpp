// The favourites checks one event row makes, and following/unfollowing events in a row, with a
// realistic store: 5,000 followed events, 500 teams and 200 leagues.
#include "data/FakeFavoritesDataService.h"
#include "data/RecordBuilders.h"

#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "platform/fakes/FakeClock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace Qorvalynx;

namespace {

constexpr int StoredEvents = 5000;
constexpr int StoredTeams = 500;
constexpr int StoredLeagues = 200;

// Members are initialised in the order they are declared, so Folder and Clock have to stand above
// Context, whose initialiser uses both. Destruction runs the other way round: the helper, the
// repositories and the context let go of their shares before the temporary folder is deleted.
struct Store
{
    QTemporaryDir Folder;
    std::shared_ptr<Platform::FakeClock> Clock = std::make_shared<Platform::FakeClock>();
    std::shared_ptr<Database::DatabaseContext> Context =
        std::make_shared<Database::DatabaseContext>(Folder.path(), Clock);
    std::shared_ptr<Repositories::UnitOfWork> Uow;
    std::shared_ptr<Infrastructure::EventAggregator> Bus = std::make_shared<Infrastructure::EventAggregator>();
    std::unique_ptr<Helpers::FavoritesHelper> Helper;
    QList<std::shared_ptr<API::Model::Event>> Rows;

    Store()
    {
        Uow = Repositories::UnitOfWork::Create(Context);
        QList<std::shared_ptr<API::Model::Team>> teams;
        for (int i = 0; i < StoredTeams; ++i)
            teams.push_back(Tests::MakeTeam(10'000 + i));
        Uow->TeamsRepository()->Add(teams);
        QList<std::shared_ptr<API::Model::Tournament>> leagues;
        for (int i = 0; i < StoredLeagues; ++i)
            leagues.push_back(Tests::MakeTournament(20'000 + i, 30'000 + i));
        Uow->LeaguesRepository()->Add(leagues);
        // Rows with i = 510 and i = 520 show both rules: 510 gets team 10'010 but its own league
        // 40'510, while 520 gets team 10'020 and stored league 30'120. Multiples of ten modulo 500
        // reach 50 of the 500 teams, and multiples of twenty modulo 200 reach 10 of the 200
        // leagues. The fallback ranges (50'000, 60'000 and 40'000 upwards) never meet the stored
        // ids, so those rows are sure misses.
        for (int i = 0; i < StoredEvents; ++i) {
            // Every tenth event belongs to a followed team, every twentieth to a followed league.
            const int home = i % 10 == 0 ? 10'000 + i % StoredTeams : 50'000 + i;
            const int unique = i % 20 == 0 ? 30'000 + i % StoredLeagues : 40'000 + i;
            Rows.push_back(Tests::MakeEvent(1 + i, home, 60'000 + i, 20'000 + i % 400, unique));
        }
        Uow->EventsRepository()->Add(Rows);
        // 20'001 is the tournament number of the rows with i % 400 == 1, which are 13 of the
        // 5,000; 7 is the number of the single row with i = 6. Both checks therefore mostly answer
        // no.
        Uow->PinnedLeaguesRepository()->Add({Repositories::PinnedLeagueDomainModel(20'001)});
        Uow->MutedEventsRepository()->Add({Repositories::MutedEventDomainModel(7)});
        Helper = std::make_unique<Helpers::FavoritesHelper>(
            Uow, std::make_shared<Tests::FakeFavoritesDataService>(), Bus, Clock);
    }
};

// Filled on the first call and then kept, because the library may call a benchmark function
// several times with growing iteration counts. The first call comes from a running benchmark,
// after main has created the application object.
Store& SharedStore()
{
    static Store store;
    return store;
}

// What one event row asks: followed, muted, its tournament pinned, each team followed.
void BM_EventRowChecks(benchmark::State& state)
{
    Store& store = SharedStore();
    auto& helper = *store.Helper;
    const auto connection = store.Context->GetConnection();
    // Read after the store is filled, so the inserts of the set-up stay out of db_statements. The
    // counter is the total of the run, not divided by iterations.
    const quint64 before = connection->StatementsRun();
    qsizetype index = 0;
    for (auto _ : state) {
        const auto& event = *store.Rows[index];
        index = (index + 1) % store.Rows.size();
        // XOR evaluates both sides, so all six checks run for each row; with || the first yes
        // would skip the rest.
        bool any = helper.IsEventFollowed(event);
        any ^= helper.IsEventMuted(event.Id);
        any ^= helper.IsTournamentPinned(event.Tournament->Id);
        any ^= helper.IsTeamFollowed(*event.HomeTeam);
        any ^= helper.IsTeamFollowed(*event.AwayTeam);
        any ^= helper.IsTournamentFollowed(*event.Tournament);
        benchmark::DoNotOptimize(any);
    }
    state.counters["db_statements"] = double(connection->StatementsRun() - before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventRowChecks);

// Following 100 events one by one, then unfollowing them one by one (each a write and a message).
void BM_FollowThenUnfollow100Events(benchmark::State& state)
{
    Store& store = SharedStore();
    auto& helper = *store.Helper;
    QList<std::shared_ptr<API::Model::Event>> batch;
    // Numbers 900'000 to 900'099 lie outside the stored 1 to 5,000, so these events never coincide
    // with a followed one.
    for (int i = 0; i < 100; ++i)
        batch.push_back(Tests::MakeEvent(900'000 + i, 1, 2, 3, 4));
    for (auto _ : state) {
        for (const auto& event : batch)
            QCoro::waitFor(helper.FollowEvent(event));
        for (const auto& event : batch)
            QCoro::waitFor(helper.UnfollowEvent(event->Id));
    }
    QThreadPool::globalInstance()->waitForDone(); // the messages' deliveries, after the timed loop
    // One iteration is 100 follows and 100 unfollows, hence 200 items.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FollowThenUnfollow100Events)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QCoro::waitFor spins a Qt event loop, which needs the application object to exist first.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
