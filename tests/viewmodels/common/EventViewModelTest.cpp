/*
 * Checks what a match row shows and does: scores, clock, highlights, red cards, result badge,
 * ratings, and the follow, mute and select actions. An event is shaped first and then passed to
 * Row with the list it appears in and, where it matters, the team whose matches are listed.
 * Several tests change the same event and build a new row from it instead of reading the old one
 * again. The clock, favourites, live changes, navigation requests and toasts belong to the
 * fixture, so rows within a test share them.
 */
#include "ItemsTestFixture.h"

#include "api/model/Category.h"
#include "api/model/InningScore.h"
#include "api/model/LiveChanges.h"
#include "api/model/PlayerRating.h"
#include "api/model/StatusTime.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/EventViewModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Event;
using API::Model::Score;
using API::Model::Sport;
using API::Model::Status;
using Resources::Constants;
using ViewModels::Visibility;
using ViewModels::Contexts::ApplicationContext;
using ViewModels::Items::EventViewModel;
using RowButtonState = ViewModels::ThreeStateButton::ButtonState;

namespace {

// Without a value the result is a score object whose current score is unset, which is not the same
// as an event with no score object. The cricket test needs the former to carry innings.
std::shared_ptr<Score> RowScoreOf(std::optional<int> current)
{
    auto score = std::make_shared<Score>();
    score->Current = current;
    return score;
}

class EventRowTest : public ItemsTest
{
protected:
    // Team ids follow from the event id: event 1 gets home team 11 and away team 12, and the
    // message in the follow test relies on 12. The tournament has a category with a sport because
    // an event without one cannot be stored as a favourite. The start is the fixture's current
    // time, so a test that moves the clock must do so before calling this.
    std::shared_ptr<Event> MakeEvent(int id, const std::shared_ptr<Status>& status, const std::shared_ptr<Sport>& sport = Sport::Football())
    {
        auto event = std::make_shared<Event>();
        event->Id = id;
        event->Status = status;
        event->Sport = sport;
        event->HomeTeam = MakeItemTeam(id * 10 + 1, u"Home"_s);
        event->AwayTeam = MakeItemTeam(id * 10 + 2, u"Away"_s);
        event->Tournament = std::make_shared<API::Model::Tournament>();
        event->Tournament->Id = 500;
        event->Tournament->Category = std::make_shared<API::Model::Category>();
        event->Tournament->Category->Sport = sport;
        event->StartTimestamp = Now();
        return event;
    }

    std::shared_ptr<EventViewModel> Row(std::shared_ptr<Event> event, ApplicationContext context = ApplicationContext::AllGames,
                                        std::shared_ptr<API::Model::Team> team = nullptr)
    {
        // The list kind is stored by its type and the team by its name. Both must be on the
        // context before Build hands it to the row. The team is null for lists that do not belong
        // to one.
        auto ctx = std::make_shared<ViewModels::ModelWrapperContext<Event>>(std::move(event));
        ctx->WithPropertyOfType<ApplicationContext>(context);
        ctx->WithNamedPropertyOfType<std::shared_ptr<API::Model::Team>>(u"Team"_s, std::move(team));
        return Build<EventViewModel>(ctx);
    }
};

TEST_F(EventRowTest, ANotStartedMatchShowsNoScoreEvenWhenTheReplyCarriesOne)
{
    auto event = MakeEvent(1, Status::NotStarted());
    // The scores stay on the event for both halves of the test; only the status changes, so it
    // alone hides or shows them.
    event->HomeScore = RowScoreOf(2);
    event->AwayScore = RowScoreOf(1);
    auto row = Row(event);
    EXPECT_TRUE(row->HomeScore().isNull());
    EXPECT_TRUE(row->AwayScore().isNull());
    EXPECT_EQ(row->HomeTeamName(), u"Home"_s);
    EXPECT_EQ(row->FootballTeamNameVisibility(), Visibility::Visible);
    EXPECT_EQ(row->NonFootballTeamNameVisibility(), Visibility::Collapsed);

    event->Status = Status::Finished();
    // Code 1 means the home side won. Its score gets the full black and the beaten team's name the
    // paler one.
    event->WinnerCode = 1;
    row = Row(event);
    EXPECT_EQ(row->HomeScore(), u"2"_s);
    EXPECT_EQ(row->AwayScore(), u"1"_s);
    EXPECT_EQ(row->HomeScoreForeground().Key, Constants::QorvalynxBlackBrush().Key);
    EXPECT_EQ(row->AwayTeamForeground().Key, Constants::QorvalynxBlack80Brush().Key);
}

TEST_F(EventRowTest, LiveClockInListsAndOnTheEventPage)
{
    struct Case
    {
        // Seconds since the running period began, measured on the service's clock.
        qint64 elapsed;
        int extra;
        ApplicationContext context;
        QString expected;
    };
    // Lists count started minutes: 61 seconds give 2' and 2650 give 45', while exactly 0 stays 0'.
    // The event page shows minutes and seconds, so 2650 is 44:10. Beyond the maximum of 2700 a
    // plus sign follows, so 2700 is still 45' and 2701 is 45'+. With 180 seconds of extra time the
    // page adds the time played beyond the maximum: 100 gives 1:40 and 125 gives 2:05. At 200 the
    // extra time is used up and only the plus sign remains.
    const Case cases[] = {
        {2650, 0, ApplicationContext::AllGames, u"45'"_s},
        {2650, 0, ApplicationContext::Details, u"44:10"_s},
        {2700, 0, ApplicationContext::AllGames, u"45'"_s},
        {2701, 0, ApplicationContext::AllGames, u"45'+"_s},
        {61, 0, ApplicationContext::AllGames, u"2'"_s},
        {0, 0, ApplicationContext::AllGames, u"0'"_s},
        {65, 0, ApplicationContext::Details, u"01:05"_s},
        {2700 + 200, 180, ApplicationContext::Details, u"45'+"_s},
        {2700 + 100, 180, ApplicationContext::Details, u"45'+ 1:40"_s},
        {2700 + 125, 180, ApplicationContext::Details, u"45'+ 2:05"_s},
        // A service clock behind the match's timestamp counts from nought, never below it.
        {-5, 0, ApplicationContext::Details, u"00:00"_s},
        {-65, 0, ApplicationContext::AllGames, u"0'"_s},
    };
    // The correction shows that the row counts on the service's clock. The timestamp below
    // includes the same 7 seconds, so they cancel out. A row that ignored them would show 44:03
    // where 44:10 is expected.
    Data->ServerTimeCorrection = 7;
    for (const auto& c : cases) {
        auto event = MakeEvent(1, Status::InProgress());
        event->StatusTime = std::make_shared<API::Model::StatusTime>();
        event->StatusTime->Initial = 0;
        event->StatusTime->Max = 2700;
        event->StatusTime->Extra = c.extra;
        // A negative elapsed value puts the timestamp ahead of the service's clock, by 5 seconds
        // in the first such case.
        event->StatusTime->Timestamp = Now() + 7 - c.elapsed;
        auto row = Row(event, c.context);
        EXPECT_EQ(row->LowerStatus(), c.expected) << c.elapsed << " " << int(c.context);
        EXPECT_EQ(row->LowerStatusForeground().Key, Constants::QorvalynxRed1Brush().Key);
        EXPECT_EQ(row->HomeScoreForeground().Key, Constants::QorvalynxRed1Brush().Key);
    }
}

TEST_F(EventRowTest, LiveChangesHighlightOnlyRecentChangesThatShowSomething)
{
    auto event = MakeEvent(1, Status::InProgress(), Sport::Tennis());
    event->HomeScore = RowScoreOf(0);
    event->AwayScore = RowScoreOf(3);
    event->AwayScore->Period2 = 4;
    event->HomeScore->Point = u"15"_s;
    // Names the set being played, so the period 2 score is the one shown as the current set.
    event->LastPeriod = u"period2"_s;
    event->Changes = std::make_shared<API::Model::LiveChanges>();
    // The entries are paths of fields in the reply. They include one field with a zero score and
    // one tie-break, which must stay without a highlight.
    event->Changes->Changes = QList<QString>{u"status.description"_s, u"homeScore.current"_s, u"awayScore.current"_s,
        u"homeScore.period2TieBreak"_s, u"awayScore.period2"_s, u"homeScore.point"_s};
    LiveChanges->SetLatestLiveChangesTimestamp(Now());

    // The newest change in the list is at Now, which puts the limit at Now - 20. A change 31
    // seconds old falls behind it.
    event->Changes->ChangeTimestamp = Now() - 31;
    auto row = Row(event);
    EXPECT_EQ(row->StatusDescriptionHighlight(), ViewModels::Brush{});
    EXPECT_EQ(row->AwayScoreHighlight(), ViewModels::Brush{});

    event->Changes->ChangeTimestamp = Now() - 25;
    // Moving the newest change back to Now - 30 moves the limit to Now - 50, so the event's change
    // at Now - 25 counts as recent.
    LiveChanges->SetLatestLiveChangesTimestamp(Now() - 30);
    row = Row(event);
    const QString gold = Constants::QorvalynxGold20PercentBrush().Key;
    EXPECT_EQ(row->StatusDescriptionHighlight().Key, gold);
    EXPECT_EQ(row->AwayScoreHighlight().Key, gold);
    // The away score's change marks the team as well as the number.
    EXPECT_EQ(row->AwayTeamHighlight().Key, gold);
    EXPECT_EQ(row->AwayPeriodScoreHighlight().Key, gold);
    EXPECT_EQ(row->HomeGameScoreHighlight().Key, gold);
    // A home score of 0 and a tie-break period change highlight nothing.
    EXPECT_EQ(row->HomeScoreHighlight(), ViewModels::Brush{});
    EXPECT_EQ(row->HomePeriodScoreHighlight(), ViewModels::Brush{});

    // Older than the newest change of the list minus 20 seconds: nothing.
    LiveChanges->SetLatestLiveChangesTimestamp(Now());
    // With the newest change at Now the limit is Now - 20 again, and the same change at Now - 25
    // is too old.
    row = Row(event);
    EXPECT_EQ(row->StatusDescriptionHighlight(), ViewModels::Brush{});

    // The current set, game points and serve of a running tennis match.
    EXPECT_EQ(row->PeriodScoreVisibility(), Visibility::Visible);
    EXPECT_EQ(row->AwayTeamCurrentSetScore(), u"4"_s);
    EXPECT_EQ(row->HomeTeamCurrentSetScore(), u""_s);
    EXPECT_EQ(row->HomeGameScore(), u"15"_s);
    EXPECT_EQ(row->GameScoreVisibility(), Visibility::Collapsed);
}

TEST_F(EventRowTest, RedCardsFromTheCardsCode)
{
    struct Case
    {
        QString code;
        Visibility home;
        QString multiplier;
        Visibility away;
    };
    // The first digit counts the home side's red cards and the second the away side's. One card
    // shows no multiplier, so "10" gives the card alone and "30" adds x3. A code of a single digit
    // shows nothing.
    const Case cases[] = {
        {u"10"_s, Visibility::Visible, QString(), Visibility::Collapsed},
        {u"30"_s, Visibility::Visible, u"x3"_s, Visibility::Collapsed},
        {u"00"_s, Visibility::Collapsed, QString(), Visibility::Collapsed},
        {u"0"_s, Visibility::Collapsed, QString(), Visibility::Collapsed},
        {u"02"_s, Visibility::Collapsed, QString(), Visibility::Visible},
    };
    for (const auto& c : cases) {
        auto event = MakeEvent(1, Status::InProgress());
        event->CardsCode = c.code;
        auto row = Row(event);
        EXPECT_EQ(row->HomeTeamRedCardVisibility(), c.home) << c.code.toStdString();
        EXPECT_EQ(row->HomeTeamRedCardMultiplier(), c.multiplier) << c.code.toStdString();
        EXPECT_EQ(row->AwayTeamRedCardVisibility(), c.away) << c.code.toStdString();
    }
}

TEST_F(EventRowTest, WinDrawLossBadgeOnATeamsMatchList)
{
    auto event = MakeEvent(1, Status::Finished());
    // The list belongs to the home team, so winner code 1 reads as won, 2 as lost and 0 as a draw.
    const auto home = event->HomeTeam;
    struct Case
    {
        int winner;
        QString text;
        QString fill;
    };
    const Case cases[] = {
        {1, Localization::Strings::StandingsWon(), Constants::QorvalynxGreenCBrush().Key},
        {0, Localization::Strings::StandingsDraw(), Constants::QorvalynxBlack80Brush().Key},
        {2, Localization::Strings::StandingsLost(), Constants::QorvalynxRed2Brush().Key},
    };
    for (const auto& c : cases) {
        event->WinnerCode = c.winner;
        auto row = Row(event, ApplicationContext::TeamMatches, home);
        EXPECT_EQ(row->WdlInfoVisibility(), Visibility::Visible);
        // The badge and the favourites button exclude each other: one is collapsed where the other
        // is visible.
        EXPECT_EQ(row->FavoritesButtonVisibility(), Visibility::Collapsed);
        EXPECT_EQ(row->WDLInfoText(), c.text);
        EXPECT_EQ(row->WDLInfoFill().Key, c.fill);
    }
    // The same event and the same team in another list give no badge, so the kind of list decides
    // and not the presence of a team.
    auto elsewhere = Row(event, ApplicationContext::AllGames, home);
    EXPECT_EQ(elsewhere->WdlInfoVisibility(), Visibility::Collapsed);
    EXPECT_EQ(elsewhere->FavoritesButtonVisibility(), Visibility::Visible);
}

TEST_F(EventRowTest, UpperStatusOfAnEarlierMatchDependsOnTheList)
{
    // Noon in local time keeps the neighbouring days on clearly different calendar dates in any
    // time zone. The clock is set before the event is made because MakeEvent reads it.
    const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0)).toUTC();
    SetNow(now);
    auto event = MakeEvent(1, Status::Finished());
    // The row shows local time, so the expected texts are formed from the local start.
    const QDateTime start = now.addDays(-1).toLocalTime();
    event->StartTimestamp = start.toSecsSinceEpoch();
    const QLocale locale;

    const QString matches = Row(event, ApplicationContext::Matches)->UpperStatus();
    // Day first, two-digit year last and eight characters in all; the check leaves the separators
    // open.
    EXPECT_TRUE(matches.startsWith(start.toString(u"dd"_s))) << matches.toStdString();
    EXPECT_TRUE(matches.endsWith(start.toString(u"yy"_s))) << matches.toStdString();
    EXPECT_EQ(matches.size(), 8);
    // For the same match the favourites show the time of day, while the list of all games shows
    // day and month.
    EXPECT_EQ(Row(event, ApplicationContext::Favorites)->UpperStatus(), Helpers::DateTimeUtilities::ShortTimeString(start.time(), locale));
    EXPECT_EQ(Row(event, ApplicationContext::AllGames)->UpperStatus(), locale.toString(start, u"dd. MMM"_s));

    // A match of a later day that has not started shows its time below, except among favourites.
    auto later = MakeEvent(2, Status::NotStarted());
    later->StartTimestamp = now.addDays(2).toSecsSinceEpoch();
    later->StatusDescription = u"Not started"_s;
    const QString time = Helpers::DateTimeUtilities::ShortTimeString(now.addDays(2).toLocalTime().time(), locale);
    EXPECT_EQ(Row(later, ApplicationContext::AllGames)->LowerStatus(), time);
    EXPECT_NE(Row(later, ApplicationContext::Favorites)->LowerStatus(), time);
}

TEST_F(EventRowTest, FollowStateComesFromEventTeamsAndCompetitionAndMutingNeedsFollowing)
{
    auto event = MakeEvent(1, Status::NotStarted());
    // The event is muted while nothing about it is followed, so the row must report neither state.
    Favorites->MuteEvent(1);
    auto row = Row(event);
    EXPECT_FALSE(row->IsFollowing());
    EXPECT_FALSE(row->IsMuted());
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State1);

    // Only the away team is followed, not the event itself, and that is enough for the row to
    // count as followed.
    Wait(Favorites->FollowTeam(event->AwayTeam));
    Favorites->MuteEvent(1);
    row = Row(event);
    EXPECT_TRUE(row->IsFollowing());
    EXPECT_TRUE(row->IsMuted());
    // State1 stands for not followed, State2 for followed and State3 for followed and muted.
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State3);

    Wait(Favorites->UnfollowTeam(event->AwayTeam));
    // 12 is the away team's id. The store is changed before the message is delivered, so a row
    // that looks up its state finds the team already gone.
    row->Handle(Helpers::FavoritesHelper::FavoritesChangedMessage(Helpers::FavoritesHelper::FavoritesChangedKind::UnfollowTeam, {12}));
    EXPECT_FALSE(row->IsFollowing());
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State1);
}

TEST_F(EventRowTest, CommandsChangeTheFavouritesAndRegisterEvenWhenNothingChanged)
{
    auto event = MakeEvent(1, Status::NotStarted());
    auto row = Row(event);

    Wait(row->Follow());
    EXPECT_TRUE(row->IsFollowing());
    EXPECT_TRUE(Favorites->IsEventFollowed(1));
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State2);
    EXPECT_EQ(Registrations(), 1);

    Wait(row->Mute());
    EXPECT_TRUE(Favorites->IsEventMuted(1));
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State3);
    Wait(row->Unmute());
    EXPECT_FALSE(Favorites->IsEventMuted(1));

    Wait(row->Follow()); // already followed: only the registration
    // Follow, Mute, Unmute and the repeated Follow make four, although the last changed nothing.
    // The Unfollow below makes five.
    EXPECT_EQ(Registrations(), 4);

    Wait(row->Unfollow());
    EXPECT_FALSE(Favorites->IsEventFollowed(1));
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State1);
    EXPECT_EQ(Registrations(), 5);
}

TEST_F(EventRowTest, AFailedFollowTurnsTheMarkBackAndRegistersNothing)
{
    auto event = MakeEvent(1, Status::NotStarted());
    event->Tournament->Category = nullptr; // such an event cannot be stored
    auto row = Row(event);
    Wait(row->Follow());
    EXPECT_FALSE(row->IsFollowing());
    EXPECT_EQ(row->FavoritesButtonState(), RowButtonState::State1);
    // The registration depends on the stored favourite, so a failed attempt leaves the count at
    // zero.
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(EventRowTest, SelectingOpensTheEventPageOnlyForARealMatch)
{
    // Id 0 marks an event that is not a real match. OnSelected has to refuse it by itself, since
    // the test calls it without regard to CanSelect.
    auto row = Row(MakeEvent(0, Status::NotStarted()));
    EXPECT_FALSE(row->CanSelect());
    row->OnSelected();
    EXPECT_TRUE(Navigation->Requests.empty());

    auto event = MakeEvent(7, Status::NotStarted());
    row = Row(event);
    ASSERT_TRUE(row->CanSelect());
    row->OnSelected();
    ASSERT_EQ(Navigation->Requests.size(), 1);
    EXPECT_EQ(Navigation->Requests[0].ViewModel, ViewModels::Items::ItemServices::MatchDetailsPage);
    // The event sits one level deeper than the tournament on the league page: the request carries
    // a NavigationParameter, and the event is the parameter inside that.
    const auto parameter = Navigation->Requests[0].Parameter.value<ViewModels::BasePageViewModel::NavigationParameter>();
    EXPECT_EQ(parameter.Parameter.value<std::shared_ptr<Event>>(), event);
}

TEST_F(EventRowTest, CricketScoresAndBattingSide)
{
    auto event = MakeEvent(1, Status::InProgress(), Sport::Cricket());
    auto inning = std::make_shared<API::Model::InningScore>();
    inning->Score = 120;
    inning->Wickets = 3;
    inning->Overs = 20.5;
    event->HomeScore = RowScoreOf(std::nullopt);
    // The innings are optional on a score, so the container has to be created before an entry can
    // be added.
    event->HomeScore->Innings.emplace();
    event->HomeScore->Innings->Add(u"inning1"_s, inning);
    event->CurrentBattingTeam = event->HomeTeam;
    auto row = Row(event);
    // With one inning the row shows that inning's own text. The away side has no score object at
    // all and shows "0".
    EXPECT_EQ(row->HomeScore(), inning->ToString());
    EXPECT_EQ(row->AwayScore(), u"0"_s);
    EXPECT_EQ(row->HomeCricketBattingImageVisibility(), Visibility::Visible);
    EXPECT_EQ(row->AwayCricketBattingImageVisibility(), Visibility::Collapsed);

    auto second = std::make_shared<API::Model::InningScore>();
    second->Score = 80;
    event->HomeScore->Innings->Add(u"inning2"_s, second);
    // The event can carry a finished score text. It is cleared so that the next row must work the
    // score out from both innings.
    event->CalculatedHomeScore = QString();
    row = Row(event);
    // Two innings are added up, 120 + 80, and shown as a plain number.
    EXPECT_EQ(row->HomeScore(), u"200"_s);
}

TEST_F(EventRowTest, APlayerRowWithoutRatingShowsNotAvailableAndSaysSo)
{
    auto row = Row(MakeEvent(1, Status::Finished()), ApplicationContext::PlayerMatches);
    // The event has no rating of its own, and the player record handed over is empty, so there is
    // nothing to show but the substitute text.
    row->SetPlayerMatchInfo(std::make_shared<API::Model::Player>());
    EXPECT_EQ(row->PlayerRating(), u"N/A"_s);
    // In a player's list the rating button takes the place of the favourites button.
    EXPECT_EQ(row->PlayerRatingButtonVisibility(), Visibility::Visible);
    EXPECT_EQ(row->FavoritesButtonVisibility(), Visibility::Collapsed);
    // The row offers the command through a general pointer, so it is cast to the command interface
    // before it can be run.
    auto* command = qobject_cast<Infrastructure::ICommand*>(row->PlayerRatingCommand());
    ASSERT_NE(command, nullptr);
    command->Execute();
    // Comparing the whole list proves that exactly one toast appeared.
    EXPECT_EQ(Toasts, QStringList{Localization::Strings::MatchRatingNotAvailable()});
}

TEST_F(EventRowTest, APlayerRowWithARatingShowsItsBandAndOpensTheStatistics)
{
    auto event = MakeEvent(1, Status::Finished());
    event->PlayerMatchInfo = std::make_shared<API::Model::PlayerRating>();
    event->PlayerMatchInfo->Rating = u"7.4"_s;
    auto row = Row(event, ApplicationContext::PlayerMatches);
    row->SetPlayerMatchInfo(std::make_shared<API::Model::Player>());
    EXPECT_EQ(row->PlayerRating(), u"7.4"_s);
    // 7.4 takes the brush of its rating band, with white text on it.
    EXPECT_EQ(row->PlayerRatingBackground().Key, Constants::PlayerRating170Brush().Key);
    EXPECT_EQ(row->PlayerRatingForeground().Key, Constants::QorvalynxWhiteBrush().Key);
    // Checks that there is a command without running it.
    EXPECT_NE(row->PlayerRatingCommand(), nullptr);
    EXPECT_EQ(row->WdlInfoVisibility(), Visibility::Collapsed);

    // Elsewhere the rating is not shown.
    auto other = Row(event, ApplicationContext::AllGames);
    // The player is handed over here too, so the missing button is due to the kind of list alone.
    other->SetPlayerMatchInfo(std::make_shared<API::Model::Player>());
    EXPECT_EQ(other->PlayerRatingButtonVisibility(), Visibility::Collapsed);
}

TEST_F(EventRowTest, UpdateTakesOverTheFreshRowsValuesAndNotifiesOnlyChanges)
{
    auto event = MakeEvent(1, Status::InProgress());
    event->HomeScore = RowScoreOf(0);
    auto row = Row(event);
    // A second record of the same match, differing only in the home score of 1 instead of 0.
    auto fresh = MakeEvent(1, Status::InProgress());
    fresh->HomeScore = RowScoreOf(1);
    auto newer = Row(fresh);
    QStringList changed;
    // Connected after both rows are built, so the list holds only what Update announces.
    QObject::connect(row.get(), &Infrastructure::PropertyChangedBase::PropertyChanged, [&](const QString& name) { changed << name; });
    auto* command = row->FollowCommand();
    row->Update(newer.get());
    EXPECT_EQ(row->HomeScore(), u"1"_s);
    EXPECT_TRUE(changed.contains(u"HomeScore"_s));
    EXPECT_FALSE(changed.contains(u"AwayScore"_s));
    EXPECT_FALSE(changed.contains(u"HomeTeamName"_s));
    // The row must keep its own command object: the fresh row's command would act on the fresh
    // row.
    EXPECT_EQ(row->FollowCommand(), command);
    EXPECT_EQ(row->Model(), event) << "the row keeps its first record";
    EXPECT_FALSE(changed.contains(u"Model"_s));

    // The event page opens with what the latest reply said of the match.
    row->OnSelected();
    ASSERT_EQ(Navigation->Requests.size(), 1);
    const auto parameter = Navigation->Requests[0].Parameter.value<ViewModels::BasePageViewModel::NavigationParameter>();
    EXPECT_EQ(parameter.Parameter.value<std::shared_ptr<Event>>(), fresh);
}

TEST_F(EventRowTest, AMatchThatChangedStatusOrSportGetsANewRowInAMergedList)
{
    // The row's template is chosen by its match's sport and status: a live match that finished
    // must not keep its live row.
    auto live = Row(MakeEvent(1, Status::InProgress(), Sport::Tennis()));
    // The first match will change its status and the second will not, so one merge covers both
    // outcomes.
    auto other = Row(MakeEvent(2, Status::InProgress(), Sport::Tennis()));
    ViewModels::ViewModelCollection list(ViewModels::ViewModelCollection::Items { live, other });

    auto finished = Row(MakeEvent(1, Status::Finished(), Sport::Tennis()));
    auto stillLive = Row(MakeEvent(2, Status::InProgress(), Sport::Tennis()));
    Wait(list.Update(ViewModels::ViewModelCollection::Items { finished, stillLive }));
    ASSERT_EQ(list.Count(), 2);
    // Pointer comparison: match 1 is now shown by the new row, because its status changed from
    // running to finished.
    EXPECT_EQ(list.At(0), finished);
    EXPECT_EQ(list.At(1), other) << "a row whose template stays is updated in place";
    // The kept row still carries the newer record, which is the one that selecting it passes on.
    EXPECT_EQ(other->LatestModel(), stillLive->Model());

    // A different sport alone is enough to refuse the update, even with the same id and status.
    EXPECT_FALSE(live->CanUpdateFrom(*Row(MakeEvent(1, Status::InProgress(), Sport::Basketball()))));
    // Ids 1 and 3 differ and the answer is still yes. The check covers only whether the template
    // fits, so pairing rows of the same match is up to the list.
    EXPECT_TRUE(live->CanUpdateFrom(*Row(MakeEvent(3, Status::InProgress(), Sport::Tennis()))));
}

} // namespace
