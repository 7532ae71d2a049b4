/*
 * Tests the view models around a list of matches: the header of a group, the filter selector and
 * the head-to-head summary. Headers and selectors come from the view model factory, which passes
 * them a context whose typed properties decide what they show, while the summary is created
 * directly and fed with rows. UpdateCore, which takes over the state of another instance, is
 * checked for what it copies, what it keeps and what it signals.
 */
#include "CompetitionRecords.h"
#include "CompetitionTestFixture.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "viewmodels/match/Head2HeadInfoViewModel.h"
#include "viewmodels/match/LastMatchesFilterSelectorViewModel.h"
#include "viewmodels/match/MatchesHeaderViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items::Matches;
using namespace Qorvalynx::Tests::Competitions;

namespace {

class MatchesItemsTest : public CompetitionFixture
{
protected:
    // Makes a row as a match list would, with Matches as its context. It writes a tournament into
    // the event passed in, replacing one that is already there.
    std::shared_ptr<Items::EventViewModel> Row(const std::shared_ptr<Event>& event)
    {
        event->Tournament = MakeTournament(17, 7);
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        auto context = std::make_shared<ModelWrapperContext<Event>>(event);
        context->WithPropertyOfType<Contexts::ApplicationContext>(Contexts::ApplicationContext::Matches);
        return factory->CreateViewModel<Items::EventViewModel, Event>(context);
    }
};

} // namespace

TEST_F(MatchesItemsTest, AHeaderTakesItsKindTitleAndSideFromTheContext)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<MatchesHeaderType>(MatchesHeaderType::NextMatchesAway);
    // The property is looked up by type, so the team must be stored as a shared_ptr to Team,
    // exactly as written here.
    context->WithPropertyOfType<std::shared_ptr<Team>>(MakeTeam(12, u"Alpha"_s));
    auto header = factory->CreateViewModel<MatchesHeaderViewModel>(context);
    EXPECT_TRUE(header->IsAwayTeam());
    EXPECT_FALSE(header->IsHomeTeam());
    EXPECT_EQ(header->MatchesTypeText(), u"Next matches"_s);
    EXPECT_EQ(header->TeamName(), u"Alpha"_s);
    EXPECT_TRUE(header->TeamImageUri().endsWith(u"/team/12/logo"_s));
    ASSERT_TRUE(header->GroupItems());
    EXPECT_EQ(header->GroupItems()->Count(), 0);

    auto headToHead = std::make_shared<ViewModelContext>();
    headToHead->WithPropertyOfType<MatchesHeaderType>(MatchesHeaderType::Head2HeadMatches);
    auto other = factory->CreateViewModel<MatchesHeaderViewModel>(headToHead);
    EXPECT_FALSE(other->IsHomeTeam() || other->IsAwayTeam());
    // Set before the update, while the other header is left untouched, so a blind copy of all
    // state would lose it.
    header->SetIsExpanded(true);
    header->UpdateCore(other.get());
    EXPECT_EQ(header->MatchesHeaderType(), MatchesHeaderType::Head2HeadMatches);
    EXPECT_TRUE(header->IsExpanded()); // the owner's state stays

    // The kind of header is required, so creation without a context throws. A team is optional, as
    // the head-to-head header above shows.
    EXPECT_THROW(factory->CreateViewModel<MatchesHeaderViewModel>(), Infrastructure::KeyNotFoundException);
}

TEST_F(MatchesItemsTest, FilterChangesRaiseTheirEventsOncePerChange)
{
    using Type = LastMatchesFilterSelectorViewModel::LastMatchesType;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<Type>(Type::Away);
    auto selector = factory->CreateViewModel<LastMatchesFilterSelectorViewModel>(context);
    EXPECT_EQ(selector->TypeFilterText(), u"Away"_s);
    // The spies have to be connected before the first change, since they count only what is raised
    // after that.
    QSignalSpy checked(selector.get(), &LastMatchesFilterSelectorViewModel::TypeFilterChecked);
    QSignalSpy unchecked(selector.get(), &LastMatchesFilterSelectorViewModel::TypeFilterUnchecked);
    QSignalSpy tournamentChecked(selector.get(), &LastMatchesFilterSelectorViewModel::ThisTournamentFilterChecked);
    selector->SetIsTypeFilterChecked(true);
    // Setting the same value again is no change and must not raise the event a second time.
    selector->SetIsTypeFilterChecked(true);
    selector->SetIsTypeFilterChecked(false);
    EXPECT_EQ(checked.count(), 1);
    EXPECT_EQ(unchecked.count(), 1);

    auto other = factory->CreateViewModel<LastMatchesFilterSelectorViewModel>(context);
    other->SetIsThisTournamentFilterChecked(true);
    // The other selector has its tournament filter on, so taking over its state changes this one
    // and has to raise the event as a direct change does.
    selector->UpdateCore(other.get());
    EXPECT_EQ(tournamentChecked.count(), 1);
}

TEST_F(MatchesItemsTest, TheHeadToHeadSummaryCountsFinishedMeetingsOfEachSide)
{
    const auto home = MakeTeam(1, u"Home"_s);
    const auto away = MakeTeam(2, u"Away"_s);
    auto current = Row(MakeEvent(10, 1000, Status::NotStarted(), home, away));

    // Three meetings, all won by the current away side while playing at home.
    std::vector<std::shared_ptr<ViewModel>> meetings;
    // The final 1 lets each event's own home side win, and that is the current away team. Wins
    // must therefore be counted by team and not by side: 3 of 3 gives 1.0.
    for (int i = 0; i < 3; ++i)
        meetings.push_back(Row(MakeEvent(20 + i, 100 + i, Status::Finished(), away, home, 1)));
    // A meeting that has not finished must not count; if it did, the share would be 3 of 4, or
    // 0.75.
    meetings.push_back(Row(MakeEvent(30, 500, Status::NotStarted(), home, away)));
    Head2HeadInfoViewModel summary;
    summary.Initialize(current, meetings);
    EXPECT_TRUE(summary.HasInfo());
    EXPECT_EQ(summary.AwayWins(), u"3"_s);
    EXPECT_EQ(summary.AwayWinsPercentage(), 1.0);
    EXPECT_EQ(summary.HomeWins(), u"0"_s);
    // A side without a win gets the minimum instead of 0, so the three shares need not add up to
    // 1.
    EXPECT_EQ(summary.HomeWinsPercentage(), Head2HeadInfoViewModel::MinimumPercentage);
    EXPECT_EQ(summary.Draws(), u"0"_s);
    EXPECT_EQ(summary.DrawsPercentage(), Head2HeadInfoViewModel::MinimumPercentage);

    // No finished meeting: no information, counts untouched.
    Head2HeadInfoViewModel none;
    none.Initialize(current, std::vector<std::shared_ptr<ViewModel>> { Row(MakeEvent(31, 1, Status::NotStarted(), home, away)) });
    EXPECT_FALSE(none.HasInfo());
    // A null string means that the count was never set, unlike the "0" above.
    EXPECT_TRUE(none.HomeWins().isNull());

    // A sport without draws leaves the draw count alone.
    auto tennis = MakeEvent(11, 1000, Status::NotStarted(), home, away);
    tennis->Sport = Sport::Tennis();
    Head2HeadInfoViewModel noDraws;
    // The same meetings as before, but the sport of the current match decides. The share of draws
    // stays at 0.0 and is not raised to the minimum.
    noDraws.Initialize(Row(tennis), meetings);
    EXPECT_TRUE(noDraws.Draws().isNull());
    EXPECT_EQ(noDraws.DrawsPercentage(), 0.0);
}
