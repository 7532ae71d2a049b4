/*
 * Pins down how a tab moves between its load states, by calling BeginLoad and EndLoad by hand and
 * reading the state, the flags and the stale time after each step. The first three tests use
 * LoadingTab, whose refresh leaves its load open until the test ends it with a chosen result. The
 * last test sends search messages to a real search tab and sets the answers on the fake data
 * service. The indicator delay passes when a test fires the fake timers, and the clock moves on
 * when a test advances it.
 */
#include "viewmodels/home/HomeTestSupport.h"

#include "api/model/Player.h"
#include "api/model/UniqueTournamentList.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "platform/fakes/FakeTimerFactory.h"
#include "viewmodels/search/SearchTabViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using ViewModels::BaseTabViewModel;
using LoadStates = ViewModels::BaseTabViewModel::LoadStates;
using LoadResult = ViewModels::BaseTabViewModel::LoadResult;

namespace LoadStateTests {

// A tab whose load the test drives: a refresh begins a load and counts itself.
class LoadingTab final : public ViewModels::ItemsTabViewModel
{
public:
    QString Header() const override { return u"Tab"_s; }
    int Refreshes = 0;

protected:
    void OnRefresh() override
    {
        // Tells a refresh or retry apart from a load the test begins itself, which leaves the
        // count alone.
        ++Refreshes;
        BeginLoad();
    }
};

struct LoadStateFixture : HomeFixture
{
    std::shared_ptr<Platform::FakeTimerFactory> timers = std::make_shared<Platform::FakeTimerFactory>();
    std::shared_ptr<LoadingTab> tab;

    void SetUp() override
    {
        HomeFixture::SetUp();
        // The tab is made after this registration, so a timer factory it takes from the container
        // is the fake one.
        Infrastructure::IoC::RegisterSingleton<Infrastructure::ITimerFactory>(
            std::static_pointer_cast<Infrastructure::ITimerFactory>(timers));
        tab = std::make_shared<LoadingTab>();
    }
};

} // namespace LoadStateTests

using namespace LoadStateTests;

TEST_F(LoadStateFixture, TheIndicatorShowsOnlyOnceALoadHasTakenItsMoment)
{
    tab->BeginLoad();
    EXPECT_EQ(tab->LoadState(), LoadStates::Loading);
    EXPECT_FALSE(tab->ShowLoadingIndicator());
    // One load starts exactly one timer. The assertion also stops the test before the next line
    // could index an empty list.
    ASSERT_EQ(timers->ActiveTimers().size(), 1u);
    EXPECT_EQ(timers->ActiveTimers()[0]->Interval(), BaseTabViewModel::LoadingIndicatorDelay);
    timers->FireAll();
    EXPECT_TRUE(tab->ShowLoadingIndicator());
    tab->EndLoad(LoadResult::Content);
    EXPECT_EQ(tab->LoadState(), LoadStates::Content);
    EXPECT_FALSE(tab->ShowLoadingIndicator());

    // A quick load never shows it, and a refresh of a tab with an answer on screen neither.
    auto quick = std::make_shared<LoadingTab>();
    quick->BeginLoad();
    quick->EndLoad(LoadResult::Empty);
    // Zero means no timer was left to fire: ending the load within the delay also stopped its
    // timer, so nothing can switch the indicator on late.
    EXPECT_EQ(timers->FireAll(), 0);
    EXPECT_FALSE(quick->ShowLoadingIndicator());
    tab->BeginLoad();
    EXPECT_EQ(tab->LoadState(), LoadStates::Content);
    timers->FireAll();
    EXPECT_FALSE(tab->ShowLoadingIndicator());
}

TEST_F(LoadStateFixture, AFailedLoadIsNotAnEmptyListAndTriesAgainOnItsRetryAndAtTheNextRefresh)
{
    tab->BeginLoad();
    // Asked for while the load is still open. The failure has to hold the empty state back, and
    // the same request takes effect at the end of the test, once a load ends as Empty.
    tab->SetShowEmptyState(true);
    tab->EndLoad(LoadResult::Failed);
    EXPECT_EQ(tab->LoadState(), LoadStates::Failed);
    EXPECT_TRUE(tab->ShowLoadFailed());
    EXPECT_FALSE(tab->ShowEmptyState());
    // No answer came before the failure, so there is nothing on screen that could be stale.
    EXPECT_TRUE(tab->StaleSince().isEmpty());

    // Looked up by property name, so the test also covers that the command is exposed there. A
    // missing property or another type gives null.
    auto* retry = qobject_cast<Infrastructure::ICommand*>(tab->property("RetryCommand").value<QObject*>());
    ASSERT_NE(retry, nullptr);
    retry->Execute();
    // The retry runs OnRefresh, which takes the count from 0 to 1 and, with no answer on screen,
    // the state from Failed back to Loading.
    EXPECT_EQ(tab->Refreshes, 1);
    EXPECT_EQ(tab->LoadState(), LoadStates::Loading);
    tab->EndLoad(LoadResult::Failed);
    tab->Refresh();
    EXPECT_EQ(tab->Refreshes, 2);

    // The service answers that there is nothing: now the tab's own empty state shows.
    tab->EndLoad(LoadResult::Empty);
    EXPECT_EQ(tab->LoadState(), LoadStates::Empty);
    EXPECT_FALSE(tab->ShowLoadFailed());
    EXPECT_TRUE(tab->ShowEmptyState());
}

TEST_F(LoadStateFixture, AFailedRefreshKeepsTheAnswerShownAndSaysSinceWhenUntilAnAnswerComes)
{
    tab->BeginLoad();
    tab->EndLoad(LoadResult::Content);
    // The answer came at 12:00 and the failure comes at 12:07. The mark expected below is 12:00,
    // the time of the last answer and not that of the failure.
    clock->Advance(std::chrono::minutes(7));
    tab->BeginLoad();
    tab->EndLoad(LoadResult::Failed);
    EXPECT_EQ(tab->LoadState(), LoadStates::Content);
    EXPECT_FALSE(tab->ShowLoadFailed());
    EXPECT_EQ(tab->StaleSince(), u"12:00"_s);
    EXPECT_EQ(tab->property("StaleSince").toString(), u"12:00"_s);

    // The next refresh is a retry; its answer ends the stale mark.
    tab->Refresh();
    EXPECT_EQ(tab->Refreshes, 1);
    tab->EndLoad(LoadResult::Content);
    EXPECT_TRUE(tab->StaleSince().isEmpty());

    // Another subject forgets every answer.
    tab->EndLoad(LoadResult::Failed);
    tab->ResetViewModelState();
    EXPECT_EQ(tab->LoadState(), LoadStates::NotLoaded);
    EXPECT_TRUE(tab->StaleSince().isEmpty());
}

TEST_F(LoadStateFixture, ASearchWithoutAnswerSaysSoRatherThanNoResultsAndFindsOnRetry)
{
    auto search = std::make_shared<ViewModels::Tabs::SearchTabViewModel>();
    // The fake service has been given no search values yet, so this search ends without an answer.
    search->Handle(ViewModels::Tabs::InitiateSearchMessage { u"arsenal"_s });
    ASSERT_TRUE(WaitUntil([&] { return !search->IsLoading(); }));
    Pump();
    EXPECT_TRUE(search->ShowLoadFailed());
    EXPECT_FALSE(search->ShowNoResultsState());

    auto team = std::make_shared<API::Model::Team>();
    team->Id = 7;
    team->Name = u"Arsenal"_s;
    team->Sport = API::Model::Sport::Football();
    data->GetSearchTeamsAsyncValue = QList<std::shared_ptr<API::Model::Team>> { team };
    // Tournaments and players are answered with empty lists, so the one team is enough to make the
    // result Content.
    data->GetSearchUniqueTournamentsAsyncValue = std::make_shared<API::Model::UniqueTournamentList>();
    data->GetSearchPlayersAsyncValue = QList<std::shared_ptr<API::Model::Player>> {};
    // Retry takes no term, so the tab has to repeat the one from the message above.
    search->Retry();
    ASSERT_TRUE(WaitUntil([&] { return !search->IsLoading(); }));
    Pump();
    EXPECT_EQ(search->LoadState(), LoadStates::Content);
    EXPECT_FALSE(search->ShowNoResultsState());
    EXPECT_GT(search->Items()->Count(), 0);

    // An answer with nothing in it is "no results".
    data->GetSearchTeamsAsyncValue = QList<std::shared_ptr<API::Model::Team>> {};
    search->Handle(ViewModels::Tabs::InitiateSearchMessage { u"zzz"_s });
    ASSERT_TRUE(WaitUntil([&] { return !search->IsLoading(); }));
    Pump();
    EXPECT_EQ(search->LoadState(), LoadStates::Empty);
    EXPECT_TRUE(search->ShowNoResultsState());
}
