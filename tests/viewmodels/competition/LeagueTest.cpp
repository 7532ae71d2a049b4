/*
 * Tests of the league page, its tabs and the fixed entry that leads to it, run against prepared
 * answers. A test puts answers on the shared data object, then opens a page or loads a single tab,
 * lets the pending work finish and compares tab names, colours and the recorded calls. The answers
 * have to be set before the page is opened, refreshed or retried, since those steps send the
 * requests. An answer stays in place until it is replaced, so a second page opened in the same
 * test gets the same seasons as the first. The last test calls a free function on hand-built rows
 * and needs no page.
 */
#include "CompetitionRecords.h"
#include "CompetitionTestFixture.h"

#include "api/model/Promotion.h"
#include "api/model/TournamentTable.h"
#include "api/model/UniqueTournamentFact.h"
#include "api/model/UniqueTournamentInfo.h"
#include "api/model/UniqueTournamentMostTitles.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/home/Euro2016ItemViewModel.h"
#include "viewmodels/competition/LeagueInfoHeaderViewModel.h"
#include "viewmodels/competition/UniqueTournamentFactViewModel.h"
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::Tests::Competitions;
using Qorvalynx::Helpers::DateTimeUtilities;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Pages::LeagueDetailsPageViewModel;
using Qorvalynx::ViewModels::Tabs::FindNearestEventRow;

namespace {

// Adds the steps that the tests share: opening a whole page, listing its tabs by name, and loading
// the details tab by itself when the rest of the page does not matter.
class LeagueTest : public CompetitionFixture
{
protected:
    // The parameter holds either a tournament pointer or ActivationParameters with the id as text;
    // both forms are used below. After Drain the seasons have been answered and the tabs are in
    // place, so a test can look at them at once. Tests that need a tab's own content activate that
    // tab and use WaitFor on its IsLoaded.
    std::shared_ptr<LeagueDetailsPageViewModel> OpenLeague(const QVariant& parameter)
    {
        auto page = Infrastructure::IoC::Resolve<LeagueDetailsPageViewModel>();
        // The parameter goes in before Activate, so that the page knows its competition when it
        // starts to load.
        page->SetParameter(parameter);
        page->Activate();
        Drain();
        return page;
    }

    // Compares kind and order of the tabs in one go. The names come from the Qt meta object, so a
    // tab class that lacks its own Q_OBJECT would appear under the name of its base class.
    static QStringList TabNames(const LeagueDetailsPageViewModel& page)
    {
        QStringList names;
        // Section -1 keeps what follows the last "::", so
        // Qorvalynx::ViewModels::Tabs::StandingsTabViewModel becomes StandingsTabViewModel.
        for (const auto& tab : page.Items())
            names.append(QString::fromLatin1(tab->metaObject()->className()).section(u"::"_s, -1));
        return names;
    }

    // Loads a details tab without a page. The tournament is handed over through Handle, with id 17
    // and unique id 7, before activation sends the request for its details. A null info plays the
    // failed request, and the tab has to report itself as loaded in that case too.
    std::shared_ptr<Tabs::LeagueDetailsTabViewModel> LoadedDetails(const std::shared_ptr<UniqueTournamentInfo>& info)
    {
        data->GetUniqueTournamentDetailsAsyncValue = info;
        auto tab = std::make_shared<Tabs::LeagueDetailsTabViewModel>();
        tab->Handle(MakeTournament(17, 7));
        tab->Activate();
        // EXPECT is needed here because ASSERT leaves the function with a plain return, which does
        // not compile where a value must be returned. After a timeout the tab is still handed
        // back, and the caller's checks then run on a tab that has not loaded.
        EXPECT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));
        return tab;
    }
};

} // namespace

TEST_F(LeagueTest, ATennisTournamentWithoutUniqueIdShowsOnlyItsMatches)
{
    auto tournament = MakeTournament(40, std::nullopt, Sport::Tennis());
    data->GetTournamentEventsAsyncValue = MakeEventList({ MakeEvent(1, 100, Status::Finished()) }, tournament);
    auto page = OpenLeague(QVariant::fromValue(tournament));
    EXPECT_EQ(TabNames(*page), QStringList { u"LeagueMatchesTabViewModel"_s });
    EXPECT_EQ(page->LeagueMatchesTab()->FollowViewVisibility(), Visibility::Collapsed);
    EXPECT_EQ(page->HeaderBackground().Color, Constants::QorvalynxGreenCBrush().Color);
    // Tournaments without a unique id in other tests do get their seasons through this call; the
    // tennis tournament has to skip it.
    EXPECT_FALSE(CallNames().contains(u"GetTournamentSeasonsAsync"_s));
    // The matches come at once from the tournament's events, with no season.
    page->ActivateItem(page->LeagueMatchesTab());
    ASSERT_TRUE(WaitFor([&] { return page->LeagueMatchesTab()->IsLoaded(); }));
    EXPECT_TRUE(CallNames().contains(u"GetTournamentEventsAsync"_s));
    EXPECT_FALSE(page->LeagueMatchesTab()->ShowEmptyState());
}

// No answer is not "no seasons": the page's only tab says that the service cannot be reached, and
// its retry (or the next refresh) asks again; an answer without seasons is the empty state.
TEST_F(LeagueTest, AFailedSeasonsRequestSaysSoAndItsRetryShowsTheSeasonsTabs)
{
    auto page = OpenLeague(QVariant::fromValue(MakeTournament(17, 7)));
    // The first recorded call asks by the unique id 7, not by the tournament id 17. The extra
    // parentheses keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(data->Calls.front(), (QPair<QString, QStringList> { u"GetUniqueTournamentSeasonsAsync"_s, { u"7"_s } }));
    // No seasons answer has been set so far, and the page has to treat that as a failed request.
    EXPECT_EQ(TabNames(*page), QStringList { u"LeagueEmptyStateTabViewModel"_s });
    EXPECT_FALSE(page->ShowEmptyState());
    EXPECT_TRUE(page->LeagueEmptyStateTab()->ShowLoadFailed());
    EXPECT_EQ(page->ActiveItem(), page->LeagueEmptyStateTab());
    EXPECT_EQ(page->HeaderBackground().Color, Constants::QorvalynxGreenCBrush().Color);

    // As the resulting tabs show, the flags after the id stand for matches, standings, details and
    // top stats, in that order, and the last may be left out. With matches and standings on, two
    // tabs are expected, and the page lists the standings first.
    data->GetUniqueTournamentSeasonsAsyncValue = QList { MakeSeason(1, true, true, false) };
    page->Refresh();
    Drain();
    EXPECT_EQ(TabNames(*page), (QStringList { u"StandingsTabViewModel"_s, u"LeagueMatchesTabViewModel"_s }));
    EXPECT_EQ(page->ActiveItem(), page->StandingsTab());

    // An empty list is an answer, unlike the unset value at the start of this test. The two cases
    // share the same tab and differ in ShowEmptyState and ShowLoadFailed.
    data->GetUniqueTournamentSeasonsAsyncValue = QList<std::shared_ptr<Season>> {};
    auto empty = OpenLeague(QVariant::fromValue(MakeTournament(18, 8)));
    EXPECT_EQ(TabNames(*empty), QStringList { u"LeagueEmptyStateTabViewModel"_s });
    EXPECT_TRUE(empty->ShowEmptyState());
    EXPECT_FALSE(empty->LeagueEmptyStateTab()->ShowLoadFailed());
}

TEST_F(LeagueTest, SeasonsAreFilteredAndTheTournamentsOwnSeasonIsChosenWhenListed)
{
    // Season 1 has all four flags, season 2 just the last and season 3 just the first. Season 3
    // comes second in the filtered list, so its choice below cannot be confused with falling back
    // to the first season.
    data->GetUniqueTournamentSeasonsAsyncValue = QList { MakeSeason(1, true, true, true, true), MakeSeason(2, false, false, false, true),
                                                         MakeSeason(3, true, false, false) };
    auto tournament = MakeTournament(17, 7);
    // This season is made anew and not taken from the list above, so the page has to find it by
    // its id and not by its pointer.
    tournament->Season = MakeSeason(3, true, false, false);
    auto page = OpenLeague(QVariant::fromValue(tournament));
    ASSERT_TRUE(page->Seasons());
    EXPECT_EQ(page->Seasons()->Count(), 2); // the season with only top players is not offered
    EXPECT_EQ(page->CurrentSeason()->Model()->Id, 3);
    // Season 3 has matches alone, so one tab is left. Had the page taken season 1, four tabs would
    // be here.
    EXPECT_EQ(TabNames(*page), QStringList { u"LeagueMatchesTabViewModel"_s });
    // The follow control sits on the matches tab: no standings, no information.
    EXPECT_EQ(page->LeagueMatchesTab()->FollowViewVisibility(), Visibility::Visible);

    // A tournament whose season is not listed opens on the first listed season.
    auto other = MakeTournament(18, 8);
    // Season 99 lacks the top stats flag that season 1 has. The top stats tab expected below
    // therefore also proves that the listed season shapes the tabs, not the one on the tournament.
    other->Season = MakeSeason(99, true, true, true);
    auto second = OpenLeague(QVariant::fromValue(other));
    EXPECT_EQ(second->CurrentSeason()->Model()->Id, 1);
    EXPECT_EQ(TabNames(*second), (QStringList { u"LeagueDetailsTabViewModel"_s, u"StandingsTabViewModel"_s,
                                                u"LeagueMatchesTabViewModel"_s, u"LeagueTopStatsTabViewModel"_s }));
    // One tab carries the follow control. These tests expect it on the details tab if there is
    // one, else on the standings, else on the matches, so here both later tabs hide theirs.
    EXPECT_EQ(second->StandingsTab()->FollowViewVisibility(), Visibility::Collapsed);
    EXPECT_EQ(second->LeagueMatchesTab()->FollowViewVisibility(), Visibility::Collapsed);
    EXPECT_FALSE(second->ShowEmptyState());
}

TEST_F(LeagueTest, AllSeasonsFilteredLeaveNoTabAndAGreenHeader)
{
    // The one season has nothing but the top stats flag and is filtered out. The service did
    // answer, and with a season, so neither the failure nor the empty state applies and the page
    // ends up with no tab at all. Seasons() is still set, as a list of length 0, while
    // CurrentSeason() is null.
    data->GetTournamentSeasonsAsyncValue = QList { MakeSeason(1, false, false, false, true) };
    auto page = OpenLeague(QVariant::fromValue(MakeTournament(17, std::nullopt)));
    EXPECT_EQ(page->Seasons()->Count(), 0);
    EXPECT_FALSE(page->CurrentSeason());
    EXPECT_TRUE(page->Items().Count() == 0);
    EXPECT_FALSE(page->ShowEmptyState());
    EXPECT_EQ(page->HeaderBackground().Color, Constants::QorvalynxGreenCBrush().Color);
}

TEST_F(LeagueTest, ChangingTheSeasonResetsTheSeasonBoundTabsAndReshapesTheTabs)
{
    // Season 1 gives standings and matches, season 2 matches and top stats. The matches tab
    // belongs to both, so it can stay active through the change while the standings tab drops out.
    auto withStandings = MakeSeason(1, true, true, false);
    auto withoutStandings = MakeSeason(2, true, false, false, true);
    data->GetUniqueTournamentSeasonsAsyncValue = QList { withStandings, withoutStandings };
    auto page = OpenLeague(QVariant::fromValue(MakeTournament(17, 7)));
    EXPECT_EQ(TabNames(*page), (QStringList { u"StandingsTabViewModel"_s, u"LeagueMatchesTabViewModel"_s }));
    EXPECT_EQ(page->StandingsTab()->FollowViewVisibility(), Visibility::Visible);
    page->ActivateItem(page->LeagueMatchesTab());
    ASSERT_TRUE(WaitFor([&] { return page->LeagueMatchesTab()->IsLoaded(); }));
    // Sets the loaded state by hand, without a standings answer, so that the later check for false
    // proves that the season change reset the tab.
    page->StandingsTab()->SetIsLoaded(true);

    // Counted before the change: without a new call, the last recorded one would still belong to
    // the first season.
    const auto before = data->Calls.size();
    // The command takes the season item as a plain QObject pointer. The page's season list still
    // owns the item, so the pointer stays valid while the command runs.
    page->SeasonSelectedCommand()->Execute(QVariant::fromValue<QObject*>(page->Seasons()->At(1).get()));
    Drain();
    EXPECT_EQ(page->CurrentSeason()->Model()->Id, 2);
    EXPECT_EQ(TabNames(*page), (QStringList { u"LeagueMatchesTabViewModel"_s, u"LeagueTopStatsTabViewModel"_s }));
    EXPECT_FALSE(page->StandingsTab()->IsLoaded());
    // The active matches tab reloaded the new season's matches.
    ASSERT_GT(data->Calls.size(), before);
    EXPECT_EQ(data->Calls.back(), (QPair<QString, QStringList> { u"GetUniqueTournamentSeasonEventsAsync"_s, { u"7"_s, u"2"_s } }));
}

TEST_F(LeagueTest, ATournamentKnownByIdIsFetchedAndPublished)
{
    auto tournament = MakeTournament(17, std::nullopt);
    data->GetTournamentInfoAsyncValue = tournament;
    // Only the standings flag is set, so the page gets the standings tab alone.
    data->GetTournamentSeasonsAsyncValue = QList { MakeSeason(5, false, true, false) };
    // An empty list of tables is a valid answer: the tab counts as loaded, shows its empty state
    // and hides the picker for home and away.
    data->GetTournamentSeasonStandingsAsyncValue = QList<std::shared_ptr<API::Model::TournamentTable>> {};
    auto page = OpenLeague(QVariant::fromValue(LeagueDetailsPageViewModel::ActivationParameters { u"17"_s }));
    // The record has to come first, because the id alone does not tell whether the competition has
    // a unique id, and that decides which seasons request follows.
    EXPECT_EQ(data->Calls.front(), (QPair<QString, QStringList> { u"GetTournamentInfoAsync"_s, { u"17"_s } }));
    EXPECT_EQ(TabNames(*page), QStringList { u"StandingsTabViewModel"_s });
    // The standings tab of a tournament without unique id asks for the tournament's own standings.
    page->ActivateItem(page->StandingsTab());
    ASSERT_TRUE(WaitFor([&] { return page->StandingsTab()->IsLoaded(); }));
    EXPECT_EQ(data->Calls.back(), (QPair<QString, QStringList> { u"GetTournamentSeasonStandingsAsync"_s, { u"17"_s, u"5"_s } }));
    EXPECT_TRUE(page->StandingsTab()->ShowEmptyState());
    EXPECT_EQ(page->StandingsTab()->HomeAwayPickerVisibility(), Visibility::Collapsed);
}

TEST_F(LeagueTest, ACompetitionRecordWithOnlyItsIdIsCompletedBeforeThePageShowsIt)
{
    // The record pairs id 2137 with unique id 42. The page is opened with the first and learns the
    // second from this answer.
    auto complete = MakeTournament(2137, 42);
    complete->Name = u"Euro 2016"_s;
    complete->UniqueName = u"Euro 2016"_s;
    data->GetTournamentInfoAsyncValue = complete;
    data->GetUniqueTournamentSeasonsAsyncValue = QList { MakeSeason(5, true, true, true) };
    // Name and unique id stay unset, as in the parameter that the fixed entry passes on when it
    // gets no answer.
    auto idOnly = std::make_shared<Tournament>();
    idOnly->Id = 2137;
    auto page = OpenLeague(QVariant::fromValue(idOnly));
    EXPECT_EQ(data->Calls.front(), (QPair<QString, QStringList> { u"GetTournamentInfoAsync"_s, { u"2137"_s } }));
    // One call in total: once completed, the record must not be fetched again.
    EXPECT_EQ(CallNames().count(u"GetTournamentInfoAsync"_s), 1);
    EXPECT_EQ(page->Title(), u"Euro 2016"_s);
    // The competition's seasons are read by its unique id, and its follow control shows.
    EXPECT_TRUE(CallNames().contains(u"GetUniqueTournamentSeasonsAsync"_s));
    EXPECT_FALSE(CallNames().contains(u"GetTournamentSeasonsAsync"_s));
    ASSERT_NE(page->LeagueDetailsTab()->Tournament(), nullptr);
    EXPECT_EQ(page->LeagueDetailsTab()->Tournament()->Name(), u"Euro 2016"_s);
    EXPECT_EQ(page->LeagueDetailsTab()->FollowViewVisibility(), Visibility::Visible);
    // The tabs came with the seasons, after the page was activated: the first becomes active and loads.
    EXPECT_EQ(page->ActiveItem(), page->LeagueDetailsTab());
    // No tab is activated by hand in this test, so this request shows that the page activated the
    // first tab by itself.
    EXPECT_TRUE(CallNames().contains(u"GetUniqueTournamentDetailsAsync"_s));
}

// A competition whose record gets no answer: the page's only tab says so (not that the
// competition has nothing), and its retry asks again and shows the competition.
TEST_F(LeagueTest, ACompetitionWhoseRecordGetsNoAnswerSaysSoAndItsRetryShowsIt)
{
    // No tournament answer is set, so the request for the record comes back with nothing and the
    // page never gets as far as the seasons.
    auto idOnly = std::make_shared<Tournament>();
    idOnly->Id = 2137;
    auto page = OpenLeague(QVariant::fromValue(idOnly));
    EXPECT_FALSE(page->ShowEmptyState());
    EXPECT_EQ(TabNames(*page), QStringList { u"LeagueEmptyStateTabViewModel"_s });
    EXPECT_EQ(page->ActiveItem(), page->LeagueEmptyStateTab());
    EXPECT_TRUE(page->LeagueEmptyStateTab()->ShowLoadFailed());
    EXPECT_EQ(page->HeaderBackground().Color, Constants::QorvalynxGreenCBrush().Color);

    // The same failure reached through ActivationParameters, so that both ways of opening the page
    // by id are covered. The first page stays as it is; the retry below runs on this one.
    auto byParameters = OpenLeague(QVariant::fromValue(LeagueDetailsPageViewModel::ActivationParameters { u"99"_s }));
    EXPECT_TRUE(byParameters->LeagueEmptyStateTab()->ShowLoadFailed());
    EXPECT_EQ(TabNames(*byParameters), QStringList { u"LeagueEmptyStateTabViewModel"_s });
    auto complete = MakeTournament(99, 42);
    complete->Name = u"Euro 2016"_s;
    data->GetTournamentInfoAsyncValue = complete;
    data->GetUniqueTournamentSeasonsAsyncValue = QList { MakeSeason(5, true, true, true) };
    // Both answers are replaced before Retry, so that the repeated requests find them. One retry
    // has to carry the page through the record and the seasons up to its tabs.
    byParameters->LeagueEmptyStateTab()->Retry();
    Drain();
    EXPECT_EQ(byParameters->Title(), u"Euro 2016"_s);
    EXPECT_EQ(TabNames(*byParameters).first(), u"LeagueDetailsTabViewModel"_s);
    // The failure tab must go once the competition is there, and not stay beside the real tabs.
    EXPECT_FALSE(TabNames(*byParameters).contains(u"LeagueEmptyStateTabViewModel"_s));
}

TEST_F(LeagueTest, TheFixedCompetitionEntryReadsItsCompetitionBeforeOpeningItsPage)
{
    auto complete = MakeTournament(2137, 42);
    data->GetTournamentInfoAsyncValue = complete;
    Items::Euro2016ItemViewModel entry;
    entry.OnSelected();
    Drain();
    // ASSERT stops the test here if nothing was requested, before index 0 is read.
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::LeagueDetailsPageViewModel"_s);
    // This compares pointers: the page gets the very record that was fetched, not a copy, and so
    // need not complete it again.
    EXPECT_EQ(navigation->Requests[0].Parameter.value<std::shared_ptr<Tournament>>(), complete);
    EXPECT_EQ(data->Calls.front(), (QPair<QString, QStringList> { u"GetTournamentInfoAsync"_s, { u"2137"_s } }));

    // Without an answer the page is given the id and completes the competition itself.
    data->GetTournamentInfoAsyncValue = nullptr;
    entry.OnSelected();
    Drain();
    // The first request stays in the list, so the second one stands at index 1.
    ASSERT_EQ(navigation->Requests.size(), 2);
    const auto idOnly = navigation->Requests[1].Parameter.value<std::shared_ptr<Tournament>>();
    ASSERT_NE(idOnly, nullptr);
    // The entry knows its competition by this id alone. Passing it on lets the page ask again, and
    // show its own failure tab with a retry if that fails too.
    EXPECT_EQ(idOnly->Id, 2137);
}

TEST_F(LeagueTest, TheStandingsOfALeagueWithUniqueIdAndTheViewsOfTheTab)
{
    // Standings are the only flag set, so the page consists of the one tab under test.
    data->GetUniqueTournamentSeasonsAsyncValue = QList { MakeSeason(2026, false, true, false) };
    auto table = std::make_shared<TournamentTable>();
    table->Name = u"League"_s;
    // With this flag the tab is expected to show the picker for all, home and away.
    table->HasHomeAwayStandings = true;
    data->GetUniqueTournamentSeasonStandingsAsyncValue = QList { table };
    auto page = OpenLeague(QVariant::fromValue(MakeTournament(17, 7)));
    auto standings = page->StandingsTab();
    // Choosing another view before anything was loaded only changes the flags.
    standings->ShowHomeStandingsCommand()->Execute();
    EXPECT_TRUE(standings->ShowHomeStandings());
    EXPECT_FALSE(standings->ShowAllStandings());
    page->ActivateItem(standings);
    ASSERT_TRUE(WaitFor([&] { return standings->IsLoaded(); }));
    // The season is asked for by the unique id 7 and the season id 2026; a tournament without a
    // unique id uses the other standings call, with its own id.
    EXPECT_EQ(data->Calls.back(), (QPair<QString, QStringList> { u"GetUniqueTournamentSeasonStandingsAsync"_s, { u"7"_s, u"2026"_s } }));
    EXPECT_EQ(standings->HomeAwayPickerVisibility(), Visibility::Visible);
    ASSERT_TRUE(standings->Items());
    // The table has no rows, which leaves its header as the one item.
    EXPECT_EQ(standings->Items()->Count(), 1);
    // Taken after the load, so a request caused by either of the two commands below would raise
    // the count. The away view is chosen twice, because choosing the current view again has to be
    // harmless as well.
    const auto calls = data->Calls.size();
    standings->ShowAwayStandingsCommand()->Execute();
    standings->ShowAwayStandingsCommand()->Execute();
    EXPECT_EQ(standings->CurrentView(), TournamentTableRow::Type::Away);
    EXPECT_EQ(data->Calls.size(), calls); // views are rebuilt without a request
}

TEST_F(LeagueTest, TheFirstColourSetsTheHeaderAndBrightColoursTurnItLight)
{
    struct Case
    {
        QColor color;
        bool light;
    };
    // The first case is white with an alpha of 10 out of 255: nearly transparent, yet it has to
    // count as bright, so the alpha must not darken the result. The other two are a pale and a
    // dark colour that are fully opaque.
    for (const auto& c : QList<Case> { { QColor(255, 255, 255, 10), true }, { QColor(250, 240, 200), true }, { QColor(20, 40, 90), false } }) {
        // Each case needs a new page, since a page keeps the first colour it is given. The colours
        // go straight to Handle, so no parameter and no activation are needed.
        auto page = Infrastructure::IoC::Resolve<LeagueDetailsPageViewModel>();
        page->Handle(c.color);
        // Black comes second and must be ignored. If it were taken, the colour would differ in all
        // three cases and the two light ones would turn dark.
        page->Handle(QColor(0, 0, 0));
        EXPECT_EQ(page->HeaderBackground().Color, c.color);
        EXPECT_EQ(page->HeaderTheme(), c.light ? u"Light"_s : u"Dark"_s);
        EXPECT_EQ(page->HeaderForeground(), c.light ? Constants::QorvalynxBlack40Brush() : Constants::QorvalynxTitleBarWhiteBrush());
    }
}

TEST_F(LeagueTest, SharingNamesTheCompetitionOrItsSeason)
{
    data->GetTournamentSeasonsAsyncValue = QList { MakeSeason(5, true, false, false) };
    auto tournament = MakeTournament(17, std::nullopt);
    // A null name and a unique name of two spaces both count as missing, so the shared text has to
    // fall back to the season.
    tournament->Name = QString();
    tournament->UniqueName = u"  "_s;
    auto page = OpenLeague(QVariant::fromValue(tournament));
    page->ShareCommand()->Execute();
    // Section 1 to the end drops the first line of the shared text and keeps the rest, so the
    // wording of that first line is not tested here.
    EXPECT_EQ(share->Text.section(u'\n', 1), u"Season 5"_s);
    EXPECT_TRUE(share->WithScreenshot);

    // This competition has a unique id, for which no seasons are set in this test. Sharing has to
    // work from the name alone, with no season to fall back to.
    auto named = MakeTournament(18, 8);
    named->UniqueName = u"Premier League"_s;
    auto second = OpenLeague(QVariant::fromValue(named));
    second->ShareCommand()->Execute();
    EXPECT_EQ(share->Text.section(u'\n', 1), u"Premier League"_s);
}

TEST_F(LeagueTest, APageFurtherDownTheStackKeepsItsCompetition)
{
    data->GetUniqueTournamentSeasonsAsyncValue = QList { MakeSeason(1, true, false, true) };
    auto page = OpenLeague(QVariant::fromValue(MakeTournament(17, 7)));
    auto details = page->LeagueDetailsTab();
    ASSERT_TRUE(details->Tournament());
    EXPECT_EQ(details->FollowViewVisibility(), Visibility::Visible);
    // The first page is deactivated but stays alive while the second one opens. A details tab
    // receives its tournament through Handle, so the tournament of the newer page must not reach
    // the older tab and replace 17 with 18.
    page->Deactivate();
    auto newer = OpenLeague(QVariant::fromValue(MakeTournament(18, 8)));
    EXPECT_EQ(details->Tournament()->Model()->Id, 17);
    EXPECT_EQ(newer->LeagueDetailsTab()->Tournament()->Model()->Id, 18);
}

TEST_F(LeagueTest, TheSeasonProgressAndColoursFollowTheDates)
{
    // Read once, so that the dates below keep their distance to each other. They are in seconds,
    // and 86400 of them make a day.
    const qint64 now = DateTimeUtilities::CurrentTimestamp();
    auto future = std::make_shared<UniqueTournamentInfo>();
    // The season starts in one day and ends in ten, so it lasts nine days. Taken as elapsed time
    // over length, the progress is -1/9, about -0.11, hence below 0.
    future->StartDate = now + 86400;
    future->EndDate = now + 10 * 86400;
    future->SecondaryColor = u"#112233"_s;
    auto notStarted = LoadedDetails(future);
    EXPECT_LT(notStarted->LeagueFinishPercentage(), 0);
    // The start keeps its neutral grey although a secondary colour is set: the competition's
    // colour is for the part of the season that has been reached.
    EXPECT_EQ(notStarted->LeagueStartBrush(), Constants::QorvalynxGray2Brush());
    EXPECT_EQ(notStarted->StartDateBrush(), Constants::QorvalynxBlack80Brush());
    EXPECT_EQ(notStarted->HeaderVisibility(), Visibility::Visible);
    EXPECT_EQ(notStarted->LeagueName(), u"Tournament 17"_s);
    EXPECT_EQ(notStarted->LeagueCountry(), u"England"_s);
    EXPECT_EQ(data->Calls.front(), (QPair<QString, QStringList> { u"GetUniqueTournamentDetailsAsync"_s, { u"7"_s } }));

    auto past = std::make_shared<UniqueTournamentInfo>();
    // Ten days have passed of a season that lasted nine, so the same sum gives 10/9, about 1.11,
    // hence above 1.
    past->StartDate = now - 10 * 86400;
    past->EndDate = now - 86400;
    past->SecondaryColor = u"#112233"_s;
    auto finished = LoadedDetails(past);
    EXPECT_GT(finished->LeagueFinishPercentage(), 1);
    // Once the season is over, both ends of the bar and both dates take the secondary colour,
    // which is parsed from the text #112233.
    for (const Brush& brush : { finished->LeagueStartBrush(), finished->LeagueEndBrush(), finished->StartDateBrush(), finished->EndDateBrush() })
        EXPECT_EQ(brush.Color, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(finished->SecondaryColor().Color, QColor(0x11, 0x22, 0x33));

    auto empty = std::make_shared<UniqueTournamentInfo>();
    // Start and end are equal, so the length is 0 and no share of it can be worked out; the
    // progress is hidden instead.
    empty->StartDate = empty->EndDate = now;
    EXPECT_EQ(LoadedDetails(empty)->LeagueProgressVisibility(), Visibility::Collapsed);

    // A failed request shows only the logo.
    auto failed = LoadedDetails(nullptr);
    EXPECT_FALSE(failed->LeagueLogoUri().isEmpty());
    EXPECT_EQ(failed->HeaderVisibility(), Visibility::Collapsed);
    // The list is null here, not merely empty.
    EXPECT_FALSE(failed->Items());
}

// The season's dates show month and day in the culture's own order.
TEST_F(LeagueTest, TheSeasonDatesTakeTheCulturesMonthAndDay)
{
    auto info = std::make_shared<UniqueTournamentInfo>();
    // QDateTime takes this as local time. Noon keeps well away from the change of day, so turning
    // the seconds back into a date gives the same day.
    info->StartDate = QDateTime(QDate(2024, 8, 16), QTime(12, 0)).toSecsSinceEpoch();
    info->EndDate = QDateTime(QDate(2025, 5, 25), QTime(12, 0)).toSecsSinceEpoch();
    // A default-constructed QLocale is a copy of the current default, which is put back at the
    // end. The loop uses EXPECT, because leaving the test early would pass the changed locale on
    // to later tests.
    const QLocale saved;
    const struct
    {
        // The expected texts differ in order, in the dot after the day and in the month's name, so
        // a fixed pattern or untranslated months would fail at least one case.
        QLocale locale;
        QString start;
        QString end;
    } cases[] = {
        { QLocale(QLocale::English, QLocale::UnitedStates), u"August 16"_s, u"May 25"_s },
        { QLocale(QLocale::English, QLocale::UnitedKingdom), u"16 August"_s, u"25 May"_s },
        { QLocale(QLocale::German, QLocale::Germany), u"16. August"_s, u"25. Mai"_s },
    };
    for (const auto& c : cases) {
        // Adds the locale's name, such as de_DE, to a failure message, since all cases share the
        // same lines.
        SCOPED_TRACE(c.locale.name().toStdString());
        // The locale is set before the tab is made, and each case gets a new tab, so the result
        // does not depend on when the tab builds its texts.
        QLocale::setDefault(c.locale);
        auto details = LoadedDetails(info);
        EXPECT_EQ(details->StartDate(), c.start);
        EXPECT_EQ(details->EndDate(), c.end);
    }
    QLocale::setDefault(saved);
}

TEST_F(LeagueTest, TheDetailsListShowsFactsAndTitleHolders)
{
    auto info = std::make_shared<UniqueTournamentInfo>();
    info->Facts = QList { std::make_shared<UniqueTournamentFact>() };
    info->Facts->front()->Name = u"Some fact"_s;
    info->Facts->front()->Value = u"42"_s;
    auto factsOnly = LoadedDetails(info);
    ASSERT_TRUE(factsOnly->Items());
    // One fact gives two items: the heading and the fact itself. No title holder is set, so no
    // block for titles is added.
    ASSERT_EQ(factsOnly->Items()->Count(), 2);
    EXPECT_EQ(dynamic_cast<Items::LeagueDetails::LeagueInfoHeaderViewModel*>(factsOnly->Items()->At(0).get())->Title(), u"Facts"_s);
    auto* fact = dynamic_cast<Items::LeagueDetails::UniqueTournamentFactViewModel*>(factsOnly->Items()->At(1).get());
    EXPECT_EQ(fact->Name(), u"Some fact"_s);
    EXPECT_EQ(fact->Value(), u"42"_s);

    // Without facts the heading is left out too, and the holder and the record winners share one
    // block.
    auto titles = std::make_shared<UniqueTournamentInfo>();
    titles->TitleHolder = MakeTeam(1, u"Holder FC"_s);
    titles->MostTitles = std::make_shared<UniqueTournamentMostTitles>();
    // The count is text and is put in brackets after the team's short name, so team A with 5 reads
    // "A (5)".
    titles->MostTitles->Count = u"5"_s;
    auto a = MakeTeam(2, u"Alpha United"_s);
    a->ShortName = u"A"_s;
    auto b = MakeTeam(3, u"Beta City"_s);
    b->ShortName = u"B"_s;
    titles->MostTitles->Teams = QList { a, b };
    auto tab = LoadedDetails(titles);
    ASSERT_EQ(tab->Items()->Count(), 1);
    auto* block = dynamic_cast<Items::LeagueDetails::UniqueTournamentInfoViewModel*>(tab->Items()->At(0).get());
    ASSERT_TRUE(block);
    const auto& entries = *block->Items();
    // The holder comes first, then the two teams that share the record, in the order of the list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->SubText, u"Holder FC"_s);
    EXPECT_EQ(entries[1]->SubText, u"A (5)"_s);
    EXPECT_EQ(entries[2]->SubText, u"B (5)"_s);
    EXPECT_TRUE(entries[2]->CanBeSelected());
    // Selecting a team's entry has to lead to the page of a team, not of a competition.
    entries[2]->SelectedCommand->Execute();
    ASSERT_FALSE(navigation->Requests.isEmpty());
    EXPECT_EQ(navigation->Requests.back().ViewModel, u"Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel"_s);
}

TEST_F(LeagueTest, TheNearestRowStandsThreeRowsAboveTheNextMatch)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    // Builds a row as the league's match list does, with LeagueMatches as its context. Mind the
    // order: this helper takes the status before the start, MakeEvent the start before the status.
    const auto row = [&](int id, const std::shared_ptr<Status>& status, qint64 start) -> std::shared_ptr<ViewModel> {
        auto event = MakeEvent(id, start, status);
        event->Tournament = MakeTournament(17, 7);
        auto context = std::make_shared<ModelWrapperContext<Event>>(event);
        context->WithPropertyOfType<Contexts::ApplicationContext>(Contexts::ApplicationContext::LeagueMatches);
        return factory->CreateViewModel<Items::EventViewModel, Event>(context);
    };
    const auto header = [&]() -> std::shared_ptr<ViewModel> {
        return factory->CreateViewModel<Items::TournamentViewModel, Tournament>(
            std::make_shared<Contexts::BaseTournamentViewModelContext<Tournament>>(MakeTournament(17, 7), Sport::Football()));
    };
    // Gives -1 when no row was found; the event ids used here are positive, so the two cannot be
    // confused.
    const auto id = [](const std::shared_ptr<Items::EventViewModel>& item) { return item ? item->Model()->Id : -1; };

    // All played: the last row.
    ViewModelCollection::Items played { header(), row(1, Status::Finished(), 10), row(2, Status::Finished(), 20) };
    // The last argument decides what happens when no match is to come: with true the last played
    // row is taken, with false there is no result.
    EXPECT_EQ(id(FindNearestEventRow(played, nullptr, true)), 2);
    EXPECT_EQ(id(FindNearestEventRow(played, nullptr, false)), -1);
    // The next match is the second row: the walk starts at index 0, a header, and finds nothing.
    ViewModelCollection::Items early { header(), row(3, Status::NotStarted(), 30), row(4, Status::NotStarted(), 40) };
    // Event 3 is the next match and stands at index 1. Three rows above would be -2, which is why
    // the walk begins at 0.
    EXPECT_EQ(id(FindNearestEventRow(early, nullptr, true)), -1);
    // Three rows above the earliest coming match.
    ViewModelCollection::Items later { header(), row(1, Status::Finished(), 10), row(2, Status::Finished(), 20), header(),
                                       row(5, Status::NotStarted(), 60), row(3, Status::NotStarted(), 50) };
    // Event 5 stands first at index 4 but starts at 60; event 3 at index 5 starts at 50 and is
    // therefore the next match. Three rows above it is index 2, the row of event 2.
    EXPECT_EQ(id(FindNearestEventRow(later, nullptr, true)), 2);
}
