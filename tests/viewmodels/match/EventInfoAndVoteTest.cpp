/*
 * Exercises the view models behind the match info panel and the vote panel on matches assembled in
 * memory. Each test fills API models, wraps them in a ModelWrapperContext and lets the container's
 * IViewModelFactory build the view model, so it depends on the registrations made in the base
 * fixture's SetUp. Vote state crosses from one object to another through the voted-events
 * repository, which is keyed by event id: a vote stored there shows up in a vote view model built
 * afterwards, and a vote cast through a command is read back from it. The fake data service's call
 * log shows what was sent.
 */
#include "EventTestSupport.h"

#include "api/model/City.h"
#include "api/model/Country.h"
#include "api/model/Referee.h"
#include "api/model/Stadium.h"
#include "api/model/Venue.h"
#include "api/model/Vote.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventInfoViewModel.h"
#include "viewmodels/match/VoteViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Sport;
using API::Model::Status;
using ViewModels::Visibility;
using ViewModels::Items::EventInfoViewModel;
using ViewModels::Items::VoteViewModel;

namespace Qorvalynx::Tests {
namespace {

class EventInfoAndVoteTest : public EventPageTestBase
{
protected:
    // The context holds the same event object as the test, not a copy. Tests that change the event
    // still build a new view model before asserting, so they do not depend on an existing one
    // noticing the change.
    std::shared_ptr<EventInfoViewModel> BuildInfo(const std::shared_ptr<API::Model::Event>& event)
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<EventInfoViewModel>(
            std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(event));
    }

    // A nullopt count stands for a number the service left out, while 0 is a real count of no
    // votes.
    std::shared_ptr<VoteViewModel> BuildVote(const std::shared_ptr<API::Model::Event>& event, std::optional<int> home,
                                             std::optional<int> away, std::optional<int> draw)
    {
        auto vote = std::make_shared<API::Model::Vote>();
        vote->Vote1 = home;
        vote->Vote2 = away;
        vote->VoteX = draw;
        auto context = std::make_shared<ViewModels::ModelWrapperContext<API::Model::Vote>>(vote);
        // The Vote model is given no link to its match here, so the event travels as an extra
        // property of the context. Sport, status and event id, which decide the draw share,
        // whether voting is open and which stored vote applies, come from it.
        context->WithPropertyOfType(event);
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<VoteViewModel>(context);
    }

    // Writes straight to the repository and bypasses the view model, so nothing is sent to the
    // data service. The event id has to match that of the match passed to BuildVote.
    void StoreVote(int eventId, Repositories::VoteType type)
    {
        Infrastructure::IoC::Resolve<Repositories::IUnitOfWork>()->VotedEventsRepository()->AddVote(eventId, type);
    }
};

TEST_F(EventInfoAndVoteTest, RefereeRowWithFlagAndCards)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    event->Referee = std::make_shared<API::Model::Referee>();
    event->Referee->Name = u"A. Referee"_s;
    event->Referee->Country = std::make_shared<API::Model::Country>();
    event->Referee->Country->Name = u"England"_s;
    // The expected asset name uses an underscore where the flag code has a hyphen: gb-eng becomes
    // gb_eng.png.
    event->Referee->Country->Flag = u"gb-eng"_s;
    event->Referee->YellowCardsPerGame = u"3.4"_s;
    auto info = BuildInfo(event);
    EXPECT_TRUE(info->HasEventInfo());
    EXPECT_EQ(info->RefereeCountryFlag(), u"ms-appx:///Assets/Images/Flags/gb_eng.png"_s);
    EXPECT_EQ(info->RefereeAverageCardsVisibility(), Visibility::Visible);
    EXPECT_EQ(info->YellowCardVisibility(), Visibility::Visible);
    // No red card average was set, so this icon is hidden while the row itself stays visible on
    // the strength of the yellow average alone.
    EXPECT_EQ(info->RedCardVisibility(), Visibility::Collapsed);

    // A flag of nothing but spaces counts as no flag and must give a null address, not a path
    // built from blanks. With the yellow average gone as well, no average is left and the whole
    // cards row collapses.
    event->Referee->Country->Flag = u"  "_s;
    event->Referee->YellowCardsPerGame = QString();
    info = BuildInfo(event);
    EXPECT_TRUE(info->RefereeCountryFlag().isNull());
    EXPECT_EQ(info->RefereeAverageCardsVisibility(), Visibility::Collapsed);
}

TEST_F(EventInfoAndVoteTest, VenueAttendanceAndEmptyInfo)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    // MakeMatch sets no referee, venue, attendance or umpire, so this is the case with nothing to
    // show.
    EXPECT_FALSE(BuildInfo(event)->HasEventInfo());

    event->Venue = std::make_shared<API::Model::Venue>();
    event->Venue->Stadium = std::make_shared<API::Model::Stadium>();
    event->Venue->Stadium->Name = u"Old Ground"_s;
    auto info = BuildInfo(event);
    EXPECT_TRUE(info->HasEventInfo());
    EXPECT_EQ(info->VenueVisibility(), Visibility::Visible);
    // The venue has a stadium name but no city or country, so the stadium row shows without a
    // location row.
    EXPECT_EQ(info->LocationVisibility(), Visibility::Collapsed);
    EXPECT_EQ(info->AttendanceVisibility(), Visibility::Collapsed);

    // A refreshed match takes the new umpire over.
    event->TvUmpire = u"First"_s;
    info = BuildInfo(event);
    auto refreshed = MakeMatch(Sport::Football(), Status::Finished());
    refreshed->TvUmpire = u"Second"_s;
    refreshed->Attendance = 41000;
    // The refreshed view model is held here by a temporary that ends with this statement, so
    // values asserted below must have been taken over before Update returns.
    info->Update(BuildInfo(refreshed).get());
    EXPECT_EQ(info->TvUmpire(), u"Second"_s);
    // The attendance is plain digits, with no thousands separator.
    EXPECT_EQ(info->Attendance(), u"41000"_s);
}

TEST_F(EventInfoAndVoteTest, VoteSharesAndBars)
{
    struct Case
    {
        std::shared_ptr<API::Model::Sport> sport;
        int home, away, draw;
        int total;
        QString homePercent, awayPercent, drawPercent;
        double homeRatio, awayRatio, drawRatio;
    };
    // Row one is a plain split of 10 votes. In row two 1 of 200 is 0.5%, which gives no text, and
    // its bar is lifted to a ratio of 0.05, as is the draw bar with 0 votes; 199 of 200 shows as
    // 100% while its ratio stays 0.995. In row three tennis has no draw, so the 2 draw votes are
    // left out: the total is 8, 5/8 is 62.5% shown as 62%, 3/8 is 37.5% shown as 38%, and the draw
    // ratio is 0 without the 0.05 minimum.
    const Case cases[] = {
        { Sport::Football(), 5, 3, 2, 10, u"50%"_s, u"30%"_s, u"20%"_s, 0.5, 0.3, 0.2 },
        { Sport::Football(), 1, 199, 0, 200, QString(), u"100%"_s, QString(), 0.05, 0.995, 0.05 },
        { Sport::Tennis(), 5, 3, 2, 8, u"62%"_s, u"38%"_s, QString(), 0.625, 0.375, 0.0 },
    };
    for (const Case& c : cases) {
        auto vote = BuildVote(MakeMatch(c.sport, Status::NotStarted()), c.home, c.away, c.draw);
        EXPECT_EQ(vote->TotalNumberOfVotes(), c.total);
        EXPECT_EQ(vote->HomeTeamVotesPercentage(), c.homePercent);
        EXPECT_EQ(vote->AwayTeamVotesPercentage(), c.awayPercent);
        EXPECT_EQ(vote->DrawVotesPercentage(), c.drawPercent);
        EXPECT_DOUBLE_EQ(vote->HomeTeamVotesRatio(), c.homeRatio);
        EXPECT_DOUBLE_EQ(vote->AwayTeamVotesRatio(), c.awayRatio);
        EXPECT_DOUBLE_EQ(vote->DrawVotesRatio(), c.drawRatio);
        EXPECT_TRUE(vote->CanVote());
    }

    // With no votes there is nothing to divide by: the count still reads 0, but the percentage is
    // null and the status text asks the user to vote.
    auto empty = BuildVote(MakeMatch(Sport::Football(), Status::NotStarted()), 0, 0, 0);
    EXPECT_EQ(empty->TotalNumberOfVotes(), 0);
    EXPECT_EQ(empty->NumberOfHomeTeamVotes(), u"0"_s);
    EXPECT_TRUE(empty->HomeTeamVotesPercentage().isNull());
    EXPECT_EQ(empty->VoteStatusText(), Localization::Strings::DetailsPageViewVoteToViewResults());
}

TEST_F(EventInfoAndVoteTest, StoredVoteIsFoldedInAndClosesVoting)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted(), 555);
    // The vote is stored before the view model is built, because the assertions follow
    // construction directly with no refresh in between.
    StoreVote(555, Repositories::VoteType::Draw);
    auto vote = BuildVote(event, 6, 4, 0);
    EXPECT_TRUE(vote->HasVoted());
    EXPECT_FALSE(vote->CanVote());
    EXPECT_TRUE(vote->HasVotedForDraw());
    // The service counts 6 + 4 + 0 = 10 and the user's own stored draw vote is added on top,
    // giving 11. The draw label therefore reads 1 plus the "you" text although the service
    // reported 0.
    EXPECT_EQ(vote->TotalNumberOfVotes(), 11);
    EXPECT_EQ(vote->NumberOfDrawVotes(), u"1 "_s + Localization::Strings::DetailsPageViewUserVoteYou());
}

TEST_F(EventInfoAndVoteTest, VotingStoresSendsAndCounts)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted(), 556);
    auto vote = BuildVote(event, 0, 0, 0);
    // The spy has to be connected before the command runs, or the signals raised by voting would
    // be missed.
    QSignalSpy everything(vote.get(), &Infrastructure::PropertyChangedBase::PropertyChanged);
    vote->VoteForAwayTeamCommand()->Execute();
    EXPECT_TRUE(vote->HasVotedForAwayTeam());
    EXPECT_FALSE(vote->CanVote());
    EXPECT_EQ(vote->TotalNumberOfVotes(), 1);
    EXPECT_EQ(vote->AwayTeamVotesPercentage(), u"100%"_s);
    EXPECT_EQ(Infrastructure::IoC::Resolve<Repositories::IUnitOfWork>()->VotedEventsRepository()->GetVote(556),
              Repositories::VoteType::AwayTeamWin);
    // Stops the test before last() is called on an empty list.
    ASSERT_FALSE(DataService->Calls.isEmpty());
    EXPECT_EQ(DataService->Calls.last().first, u"PostEventVoteAsync"_s);
    EXPECT_EQ(DataService->Calls.last().second.at(0), u"556"_s);
    // Argument 0 is the event id and argument 2 is the code sent for an away win; the log keeps
    // both as strings.
    EXPECT_EQ(DataService->Calls.last().second.at(2), u"2"_s);
    // Looks for a notification that carries a null property name instead of the name of one
    // property. Other notifications may come before or after it.
    EXPECT_TRUE(everything.contains(QVariantList { QString() }));

    // A started match closes voting even without a stored vote.
    EXPECT_FALSE(BuildVote(MakeMatch(Sport::Football(), Status::InProgress(), 557), 1, 1, 1)->CanVote());
}

} // namespace
} // namespace Qorvalynx::Tests
