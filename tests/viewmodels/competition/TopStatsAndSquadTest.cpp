/*
 * Runs the league top-stats tab and the squad tab on canned answers and checks the rows they build
 * from them. A test puts the answer into the fixture's data object, hands the tab its models
 * through Handle, calls Activate and waits for IsLoaded before it reads Items. The answer has to
 * be in place before Activate, because that is where loading begins. Afterwards data->Calls tells
 * which request went out and with which arguments, while dialogs and dialogViewModels record what
 * a selection opened. The helpers at the top derive ids and values from a running index, so
 * expected numbers can be worked out by hand.
 */
#include "CompetitionTestFixture.h"

#include "api/model/Player.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/TopPlayer.h"
#include "api/model/TopPlayerCategory.h"
#include "api/model/Tournament.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/competition/TopPlayerCategoryDialogViewModel.h"
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "viewmodels/competition/TopPlayerViewModel.h"
#include "viewmodels/team/SquadPositionHeaderViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"
#include "viewmodels/team/SquadTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using Qorvalynx::Resources::Constants;
using Qorvalynx::Tests::Competitions::CompetitionFixture;
using Qorvalynx::ViewModels::Items::TeamDetails::PlayerPositionType;
using Qorvalynx::ViewModels::Items::TeamDetails::SquadPositionHeaderViewModel;
using Qorvalynx::ViewModels::Items::TopStats::TopPlayerCategoryViewModel;
using Qorvalynx::ViewModels::Items::TopStats::TopPlayerViewModel;

namespace {

// Sets no sport on the player, so a test that finds one later knows it was filled in during
// loading.
std::shared_ptr<Player> MakeSquadPlayer(int id, const QString& position)
{
    auto player = std::make_shared<Player>();
    player->Id = id;
    player->Name = u"Player %1"_s.arg(id);
    player->Position = position;
    return player;
}

// Builds a category whose numbers follow from the index: i = 0 gives player 1 with 10 matches,
// value "20" and team 100, while i = 2 gives player 3 with 12 matches, value "18" and team 102.
std::shared_ptr<TopPlayerCategory> MakeCategory(const QString& name, int players)
{
    auto category = std::make_shared<TopPlayerCategory>();
    category->Name = name;
    // The list must exist before the loop appends to it. With players == 0 the category therefore
    // carries a present but empty list, not a missing one.
    category->TopPlayers.emplace();
    for (int i = 0; i < players; ++i) {
        auto topPlayer = std::make_shared<TopPlayer>();
        topPlayer->Player = MakeSquadPlayer(i + 1, u"F"_s);
        topPlayer->Matches = 10 + i;
        topPlayer->FormattedValue = QString::number(20 - i);
        // The second player is left without a team on purpose, which gives the tests one row where
        // Team() has to be null.
        if (i != 1) {
            topPlayer->Team = std::make_shared<Team>();
            topPlayer->Team->Id = 100 + i;
        }
        category->TopPlayers->append(topPlayer);
    }
    return category;
}

class TopStatsAndSquadTest : public CompetitionFixture
{
protected:
    // Returns a tab that has finished loading for a football tournament and a season. Whatever
    // answer the test wants must already be set in data, since Activate is called in here.
    std::shared_ptr<Tabs::LeagueTopStatsTabViewModel> LoadedTopStats()
    {
        auto tournament = std::make_shared<Tournament>();
        // Id and UniqueId differ so that a request made with the wrong one shows up: the recorded
        // arguments are expected to be "7" and "2026", not "17".
        tournament->Id = 17;
        tournament->UniqueId = 7;
        tournament->SetSport(Sport::Football());
        auto season = std::make_shared<Season>();
        season->Id = 2026;
        auto tab = std::make_shared<Tabs::LeagueTopStatsTabViewModel>();
        tab->Handle(tournament);
        tab->Handle(season);
        tab->Activate();
        // The ASSERT macros return without a value and so cannot be used in a function with a
        // result. A timeout is recorded as a failure here, but the caller still gets the tab.
        EXPECT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));
        return tab;
    }
};

} // namespace

TEST_F(TopStatsAndSquadTest, ACategoryShowsItsFirstThreePlayersAndItsDialogShowsAll)
{
    // The sizes cover three cases: five players are cut to three, none drops the category together
    // with its header, and two are shown in full. That makes 1 + 3 + 1 + 2 = 7 rows, with the
    // second header at index 4.
    data->GetUniqueTournamentSeasonTopPlayersAsyncValue =
        QList { MakeCategory(u"goals"_s, 5), MakeCategory(u"empty"_s, 0), MakeCategory(u"unknown stat"_s, 2) };
    auto tab = LoadedTopStats();
    EXPECT_EQ(data->Calls.back().second, (QStringList { u"7"_s, u"2026"_s }));
    ASSERT_TRUE(tab->Items());
    QStringList kinds;
    for (const auto& item : tab->Items()->ItemList())
        kinds.append(item->TypeName());
    EXPECT_EQ(kinds, (QStringList { u"TopPlayerCategoryViewModel"_s, u"TopPlayerViewModel"_s, u"TopPlayerViewModel"_s,
                                    u"TopPlayerViewModel"_s, u"TopPlayerCategoryViewModel"_s, u"TopPlayerViewModel"_s,
                                    u"TopPlayerViewModel"_s }));
    auto category = std::dynamic_pointer_cast<TopPlayerCategoryViewModel>(tab->Items()->At(0));
    // A name without a localized text is shown as delivered.
    EXPECT_EQ(std::dynamic_pointer_cast<TopPlayerCategoryViewModel>(tab->Items()->At(4))->Header(), u"unknown stat"_s);
    // Row 1 is the player built with i = 0, hence value 20 - 0 and 10 + 0 matches. Row 2 is the
    // one built with i = 1, which has no team.
    auto first = std::dynamic_pointer_cast<TopPlayerViewModel>(tab->Items()->At(1));
    EXPECT_EQ(first->Value(), u"20"_s);
    EXPECT_EQ(first->Matches(), u"10"_s);
    EXPECT_TRUE(first->Team());
    EXPECT_FALSE(std::dynamic_pointer_cast<TopPlayerViewModel>(tab->Items()->At(2))->Team());
    // The player was built without a sport, so Football has to come from the tournament the tab
    // was given.
    EXPECT_EQ(first->Model()->Player->Sport(), Sport::Football());

    ASSERT_TRUE(category->CanSelect());
    category->OnSelected();
    // This also guards the front() call below, which needs at least one recorded dialog.
    ASSERT_EQ(dialogs, QStringList { u"TopPlayerCategoryDialogView"_s });
    auto dialog = std::dynamic_pointer_cast<Dialogs::TopPlayerCategoryDialogViewModel>(dialogViewModels.front());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsLoaded());
    EXPECT_EQ(dialog->CategoryName(), category->Header());
    // The dialog works from the whole category, not from the three rows in the tab, so all five
    // players are back.
    EXPECT_EQ(dialog->Items()->Count(), 5);

    // A category view model that was never given a model has nothing to open and must refuse
    // selection.
    auto emptyCategory = std::make_shared<TopPlayerCategoryViewModel>();
    EXPECT_FALSE(emptyCategory->CanSelect());
}

TEST_F(TopStatsAndSquadTest, TheSecondaryColourReachesHeadersBeforeAndAfterTheLoad)
{
    data->GetUniqueTournamentSeasonTopPlayersAsyncValue = QList { MakeCategory(u"goals"_s, 1) };
    auto early = std::make_shared<Tabs::LeagueTopStatsTabViewModel>();
    // The colour arrives before the tournament and before any header exists, so the tab has to
    // remember it and apply it to the headers it creates during the load.
    early->Handle(Tabs::LeagueTopStatsTabViewModel::SecondaryColorWrapper(QColor(10, 20, 30)));
    auto tournament = std::make_shared<Tournament>();
    tournament->UniqueId = 7;
    early->Handle(tournament);
    early->Activate();
    ASSERT_TRUE(WaitFor([&] { return early->IsLoaded(); }));
    auto header = std::dynamic_pointer_cast<TopPlayerCategoryViewModel>(early->Items()->At(0));
    EXPECT_EQ(header->Foreground().Color, QColor(10, 20, 30));

    auto late = LoadedTopStats();
    auto lateHeader = std::dynamic_pointer_cast<TopPlayerCategoryViewModel>(late->Items()->At(0));
    // Without a colour the header falls back to the default green brush. The same header object is
    // read again after Handle, which proves that existing rows are recoloured in place and need no
    // reload.
    EXPECT_EQ(lateHeader->Foreground(), Constants::QorvalynxGreenCBrush());
    late->Handle(Tabs::LeagueTopStatsTabViewModel::SecondaryColorWrapper(QColor(200, 0, 0)));
    EXPECT_EQ(lateHeader->Foreground().Color, QColor(200, 0, 0));
}

TEST_F(TopStatsAndSquadTest, AFailedTopPlayersRequestKeepsTheListAndAPlayerWithoutIdCannotBeSelected)
{
    // No answer is set for the request in this test. The tab still reports IsLoaded, but Items
    // stays null, so code that reads it has to check first.
    auto tab = LoadedTopStats();
    EXPECT_FALSE(tab->Items());

    auto topPlayer = std::make_shared<TopPlayer>();
    // An id of 0 counts as no id, and such a row cannot be selected.
    topPlayer->Player = MakeSquadPlayer(0, u"F"_s);
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto context = std::make_shared<ModelWrapperContext<TopPlayer>>(topPlayer);
    // The sport travels as a context property found by its type. The last check reads topPlayer
    // itself, not the item, because creating the view model writes the sport back into the model.
    context->WithPropertyOfType<std::shared_ptr<Sport>>(Sport::Basketball());
    auto item = factory->CreateViewModel<TopPlayerViewModel, TopPlayer>(context);
    EXPECT_FALSE(item->CanSelect());
    EXPECT_EQ(topPlayer->Sport, Sport::Basketball());
}

TEST_F(TopStatsAndSquadTest, AFootballSquadGetsAHeaderPerRunOfPositionsAndOtherSportsNone)
{
    auto team = std::make_shared<Team>();
    team->Id = 3;
    team->Sport = Sport::Football();
    // Six players in five runs of equal positions give 5 + 6 = 11 rows. The two defenders follow
    // each other and share the header at index 2, so the next one comes at 2 + 1 + 2 = 5. The
    // order of the list matters, since a header starts wherever the position changes.
    data->GetTeamPlayersAsyncValue = QList { MakeSquadPlayer(1, u"G"_s), MakeSquadPlayer(2, u"D"_s), MakeSquadPlayer(3, u"D"_s),
                                             MakeSquadPlayer(4, u"M"_s), MakeSquadPlayer(5, u"F"_s),
                                             MakeSquadPlayer(6, u""_s) };
    auto squad = std::make_shared<Tabs::SquadTabViewModel>();
    squad->Handle(team);
    squad->Activate();
    ASSERT_TRUE(WaitFor([&] { return squad->IsLoaded(); }));
    EXPECT_EQ(data->Calls.back(), (QPair<QString, QStringList> { u"GetTeamPlayersAsync"_s, { u"3"_s } }));
    // One expected header: its row index, its brush, and whether it shows a position name. The
    // last one, at index 9, still gets a header but with no name.
    struct Expected
    {
        int index;
        Brush brush;
        bool named;
    };
    const QList<Expected> headers { { 0, Constants::QorvalynxOrangeBrush(), true }, { 2, Constants::QorvalynxBlueDBrush(), true },
                                    { 5, Constants::QorvalynxGreenDBrush(), true }, { 7, Constants::QorvalynxRed2Brush(), true },
                                    { 9, Constants::QorvalynxBlackB0Brush(), false } };
    ASSERT_EQ(squad->Items()->Count(), 11);
    for (const auto& expected : headers) {
        // The cast gives null when a player row sits at this index, and the assertion then stops
        // the test before the pointer is used. The row stays owned by the collection.
        auto* header = dynamic_cast<SquadPositionHeaderViewModel*>(squad->Items()->At(expected.index).get());
        ASSERT_TRUE(header) << expected.index;
        EXPECT_EQ(header->PositionBrush(), expected.brush) << expected.index;
        EXPECT_EQ(!header->PositionName().isEmpty(), expected.named) << expected.index;
    }
    EXPECT_FALSE(squad->ShowEmptyState());

    // The answer in data is unchanged, so the same six players come back. For basketball they are
    // listed without headers, which leaves exactly six rows.
    auto basketball = std::make_shared<Team>();
    basketball->Id = 4;
    basketball->Sport = Sport::Basketball();
    auto plain = std::make_shared<Tabs::SquadTabViewModel>();
    plain->Handle(basketball);
    plain->Activate();
    ASSERT_TRUE(WaitFor([&] { return plain->IsLoaded(); }));
    EXPECT_EQ(plain->Items()->Count(), 6);

    // No team: empty state.
    auto lonely = std::make_shared<Tabs::SquadTabViewModel>();
    // Handle is never called here. Activate must still bring the tab to the loaded state,
    // otherwise the wait would run out before the empty state could be seen.
    lonely->Activate();
    ASSERT_TRUE(WaitFor([&] { return lonely->IsLoaded(); }));
    EXPECT_TRUE(lonely->ShowEmptyState());
}

TEST_F(TopStatsAndSquadTest, PositionCodesMapToPositionTypes)
{
    // The whole code has to match, not just its first letter: "FW" is Unknown although "F" is
    // Forward.
    const QList<QPair<QString, PlayerPositionType>> cases { { u"F"_s, PlayerPositionType::Forward },
                                                            { u"M"_s, PlayerPositionType::Midfielder },
                                                            { u"D"_s, PlayerPositionType::Defender },
                                                            { u"G"_s, PlayerPositionType::Goalkeeper },
                                                            { QString(), PlayerPositionType::Unknown },
                                                            { u""_s, PlayerPositionType::Unknown },
                                                            { u"FW"_s, PlayerPositionType::Unknown } };
    for (const auto& [code, type] : cases)
        EXPECT_EQ(Tabs::SquadTabViewModel::GetPositionTypeFromString(code), type) << code.toStdString();
}
