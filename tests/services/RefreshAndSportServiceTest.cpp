/*
 * Checks the periodic refresh, the stored choice of sport and the live changes timestamp without
 * real time passing. The refresh tests fire a fake timer by hand and count what the registered
 * action did. The sport tests keep settings in memory; a second service built on the same
 * container plays the next run of the program and must find the slug the first one stored.
 */
#include "platform/desktop/LocalSettingsStore.h"
#include "platform/fakes/FakeTimerFactory.h"
#include "services/refresh/LiveChangesService.h"
#include "services/refresh/RefreshService.h"
#include "services/refresh/SportService.h"

#include "foundation/infrastructure/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using API::Model::Sport;
using namespace Qt::StringLiterals;

namespace RefreshSportTests {

struct RefreshFixture : ::testing::Test
{
    std::shared_ptr<Platform::FakeTimerFactory> timers = std::make_shared<Platform::FakeTimerFactory>();
    RefreshService service{timers};

    // The service creates its timer while it is constructed, so the first entry exists as soon as
    // the fixture does.
    Platform::FakeTimer& Timer() { return *timers->Timers().at(0); }
};

} // namespace RefreshSportTests

using namespace RefreshSportTests;

TEST_F(RefreshFixture, OneTwentySecondTimerRunsOnlyWhileAnActionIsRegistered)
{
    ASSERT_EQ(timers->CreatedCount(), 1);
    EXPECT_EQ(Timer().Interval(), std::chrono::seconds(20));
    EXPECT_FALSE(Timer().IsActive());

    int calls = 0;
    service.RegisterAction([&] { ++calls; });
    EXPECT_TRUE(Timer().IsActive());
    Timer().Fire();
    Timer().Fire();
    EXPECT_EQ(calls, 2);

    // A null action is the way to unregister: it stops the timer, and the tick fired next must
    // reach nothing.
    service.RegisterAction(nullptr);
    EXPECT_FALSE(Timer().IsActive());
    Timer().Fire();
    EXPECT_EQ(calls, 2);

    service.RegisterAction([&] { calls += 10; });
    Timer().Fire();
    // 2 from before plus 10 from the new action. Had the old action stayed registered too, the
    // result would be 13.
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(timers->CreatedCount(), 1);
}

TEST_F(RefreshFixture, EveryRegistrationRestartsThePeriodEvenForTheSameAction)
{
    int calls = 0;
    const std::function<void()> action = [&] { ++calls; };
    // Two std::function objects cannot be compared with each other, so registering the same action
    // again is handled like registering a new one.
    service.RegisterAction(action);
    service.RegisterAction(action);
    // Stopped and started again each time: the next tick is a full period after the registration.
    EXPECT_EQ(Timer().StartCount(), 2);
    EXPECT_TRUE(Timer().IsActive());
    Timer().Fire();
    // One call for one tick: the second registration replaced the first instead of adding to it.
    EXPECT_EQ(calls, 1);
}

TEST_F(RefreshFixture, AnActionMayReplaceItselfWhileItRuns)
{
    QStringList calls;
    std::function<void()> second = [&] { calls << u"second"_s; };
    // Registering from inside the action replaces the stored function while it is running. The
    // running closure has to outlive that, because it would otherwise be destroyed in the middle
    // of its own call.
    service.RegisterAction([&] {
        calls << u"first"_s;
        service.RegisterAction(second);
    });
    Timer().Fire();
    Timer().Fire();
    // The replacement waits for the next tick; it does not run within the tick that registered it.
    EXPECT_EQ(calls, (QStringList{u"first"_s, u"second"_s}));
}

// The period a development build may take from the environment: only a positive number of
// milliseconds replaces the 20 seconds, never below the minimum, and never when not allowed.
TEST(RefreshIntervalTest, AnOverrideShortensThePeriodOnlyWhenAllowedAndValid)
{
    using std::chrono::milliseconds;
    // Spaces around a number are accepted. A period of 1 is raised to the minimum, whereas 0 and
    // -5 are not taken as periods at all and give the full 20000.
    const struct
    {
        QString text;
        bool allowed;
        milliseconds expected;
    } cases[] = {
        {u"250"_s, true, milliseconds(250)},
        {u" 1000 "_s, true, milliseconds(1000)},
        {u"1"_s, true, RefreshService::MinimumInterval},
        {u"250"_s, false, milliseconds(20000)},
        {QString(), true, milliseconds(20000)},
        {u"0"_s, true, milliseconds(20000)},
        {u"-5"_s, true, milliseconds(20000)},
        {u"fast"_s, true, milliseconds(20000)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefreshService::IntervalFor(c.text, c.allowed), c.expected) << c.text.toStdString() << " " << c.allowed;

    auto timers = std::make_shared<Platform::FakeTimerFactory>();
    RefreshService shortened(timers, milliseconds(250));
    EXPECT_EQ(timers->Timers().at(0)->Interval(), milliseconds(250));
}

namespace RefreshSportTests {

struct SportFixture : ::testing::Test
{
    // The test framework builds a new fixture for each test, so every test starts with nothing
    // stored.
    std::shared_ptr<Settings::IApplicationDataContainer> settings = Platform::LocalSettingsStore::CreateInMemory();
};

} // namespace RefreshSportTests

TEST_F(SportFixture, TheStoredSlugPicksTheSportAndAnUnknownOneIsKept)
{
    struct Case
    {
        QVariant stored;
        QString slug;
        QString name;
    };
    // An invalid variant means that nothing is stored. The number 42 could be converted to the
    // text "42", but only a stored string counts as a slug, so it gives the default, as the empty
    // string does.
    const std::vector<Case> cases{
        {QVariant(), u"football"_s, Sport::Football()->Name()},
        {QVariant(u"tennis"_s), u"tennis"_s, Sport::Tennis()->Name()},
        // A sport from an older version still yields a usable sport, not the default.
        {QVariant(u"curling"_s), u"curling"_s, u""_s},
        {QVariant(u""_s), u"football"_s, Sport::Football()->Name()},
        {QVariant(42), u"football"_s, Sport::Football()->Name()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // Each row gets its own store, so a slug from the row before cannot decide the result.
        auto store = Platform::LocalSettingsStore::CreateInMemory();
        if (c.stored.isValid())
            store->Insert(SportService::SelectedSportSlugKeyName, c.stored);
        SportService service(store);
        ASSERT_TRUE(service.CurrentSport());
        EXPECT_EQ(service.CurrentSport()->Slug, c.slug);
        EXPECT_EQ(service.CurrentSport()->Name(), c.name);
    }
}

TEST_F(SportFixture, ChangesAreStoredAndAnnouncedOnceEachWithOldAndNewSport)
{
    SportService service(settings);
    std::vector<std::tuple<QObject*, QString, QString>> changes;
    // Copies the slugs out, so the checks below do not depend on how long the args object lives.
    QObject::connect(&service, &ISportService::OnSportChanged, [&](QObject* sender, SportChangedEventArgs* args) {
        changes.emplace_back(sender, args->OldSport->Slug, args->NewSport->Slug);
    });

    service.ChangeCurrentSport(Sport::Tennis());
    service.ChangeCurrentSport(Sport::Basketball());
    ASSERT_EQ(changes.size(), 2u);
    // The old sport is football because the empty store gave the default.
    EXPECT_EQ(changes[0], std::make_tuple(static_cast<QObject*>(&service), u"football"_s, u"tennis"_s));
    EXPECT_EQ(changes[1], std::make_tuple(static_cast<QObject*>(&service), u"tennis"_s, u"basketball"_s));
    EXPECT_EQ(settings->Lookup(SportService::SelectedSportSlugKeyName).toString(), u"basketball"_s);

    // The next run starts with the choice.
    EXPECT_EQ(SportService(settings).CurrentSport()->Slug, u"basketball"_s);

    EXPECT_THROW(service.ChangeCurrentSport(nullptr), Infrastructure::ArgumentNullException);
}

TEST_F(SportFixture, ChoosingTheCurrentSportAgainStoresNothingAndRaisesNothing)
{
    SportService service(settings);
    int raised = 0;
    QObject::connect(&service, &ISportService::OnSportChanged, [&] { ++raised; });
    // Another object with the same slug is the same sport.
    service.ChangeCurrentSport(std::make_shared<Sport>(u"football"_s, u"Soccer"_s));
    EXPECT_EQ(raised, 0);
    // Nothing is written, so the default is only assumed in memory: neither building the service
    // nor choosing the same slug stores it.
    EXPECT_FALSE(settings->ContainsKey(SportService::SelectedSportSlugKeyName));
}

TEST_F(SportFixture, EveryReadOfTheSportsIsANewListInTheFixedOrder)
{
    SportService service(settings);
    auto first = service.Sports();
    const auto second = service.Sports();
    ASSERT_EQ(first.size(), 17);
    ASSERT_EQ(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i]->Slug, second[i]->Slug);
    EXPECT_EQ(first.front()->Slug, u"football"_s);
    // Emptying the returned list must leave the service's own sports alone, hence 17 again below.
    first.clear();
    EXPECT_EQ(service.Sports().size(), 17);
}

TEST(LiveChangesServiceTest, StartsAtZeroAndKeepsWhatIsSet)
{
    LiveChangesService service;
    EXPECT_EQ(service.LatestLiveChangesTimestamp(), 0);
    // This value needs more than 32 bits, so storing it in a narrower type would show.
    service.SetLatestLiveChangesTimestamp(1'700'000'000'123LL);
    EXPECT_EQ(service.LatestLiveChangesTimestamp(), 1'700'000'000'123LL);
    // Zero is a value like any other here, not a request to keep the last one.
    service.SetLatestLiveChangesTimestamp(0);
    EXPECT_EQ(service.LatestLiveChangesTimestamp(), 0);
}
