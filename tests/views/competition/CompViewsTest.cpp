/*
 * Loads competition and team view models from canned model objects, shows the view paired with
 * each in the fixture's window and reads the result back from the item tree. A typical test fills
 * a value of the fake data source, hands the tab its tournament, season or team, activates it,
 * waits until it is loaded and only then shows it. Some tests skip the loading and put ready-made
 * items into the tab, or call a handler directly. Items are looked up by objectName, so those
 * names are a contract between the QML and these tests. Later steps often change a setting or view
 * model while the view is open and check the same item pointers again, so the order of steps
 * within a test matters.
 */
#include "CompViewsFixture.h"

#include <cmath>

#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Score.h"
#include "api/model/Status.h"
#include "api/model/Player.h"
#include "api/model/Promotion.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/TeamPerformance.h"
#include "api/model/TeamPerformanceList.h"
#include "api/model/TopPlayer.h"
#include "api/model/TopPlayerCategory.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentTable.h"
#include "api/model/TournamentTableRow.h"
#include "api/model/UniqueTournamentFact.h"
#include "api/model/UniqueTournamentInfo.h"
#include "api/model/UniqueTournamentMostTitles.h"
#include "controls/lists/CustomListView.h"
#include "controls/panels/WrapPanel.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"
#include "viewmodels/team/SquadPositionHeaderViewModel.h"
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "views/competition/LeagueDetailsTabHandlers.h"
#include "viewmodels/team/TeamPerformanceViewModel.h"
#include "viewmodels/competition/TopPlayerViewModel.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"
#include "viewmodels/competition/LeagueDetailsTabViewModel.h"
#include "viewmodels/competition/LeagueEmptyStateTabViewModel.h"
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"
#include "viewmodels/team/SquadTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"
#include "viewmodels/team/TeamDetailsTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Resources::Constants;
using Qorvalynx::Tests::CompViews::CompViewsFixture;

namespace {

// Sets no column order: the tables below list that separately in their key order lists, so a new
// column needs an entry in both places.
API::JsonMap<QString> CompStandingsMap(std::initializer_list<std::pair<QString, QString>> pairs)
{
    API::JsonMap<QString> map;
    for (const auto& [key, value] : pairs)
        map.Add(key, value);
    return map;
}

// The id matters as much as the name, because the tests use it to mark a match's team and to
// recognise the team passed to navigation.
std::shared_ptr<Team> CompTeam(int id, const QString& name)
{
    auto team = std::make_shared<Team>();
    team->Id = id;
    team->Name = name;
    team->Sport = Sport::Football();
    return team;
}

// The points text is the digit 2 followed by the position, so position 1 gives "21" and position 2
// gives "22". The lower placed team therefore has more points, and a list sorted by points would
// come out the other way round from one sorted by position.
std::shared_ptr<TournamentTableRow> CompStandingsRow(int id, const QString& name, int position)
{
    auto row = std::make_shared<TournamentTableRow>();
    row->Team = CompTeam(id, name);
    row->PositionNumber = position;
    row->Position = QString::number(position);
    row->TotalFields = CompStandingsMap({ { u"p"_s, u"10"_s }, { u"w"_s, u"7"_s }, { u"pts"_s, u"2%1"_s.arg(position) } });
    return row;
}

// A table of two teams: the leader in the first promotion zone, the other without one.
std::shared_ptr<TournamentTable> CompStandingsTable()
{
    auto table = std::make_shared<TournamentTable>();
    table->Name = u"premier league"_s;
    table->Sport = Sport::Football();
    table->Tournament = std::make_shared<Tournament>();
    table->Tournament->Id = 17;
    table->Tournament->Name = u"Premier League"_s;
    table->Season = std::make_shared<Season>();
    table->Season->Id = 2026;
    auto leader = CompStandingsRow(1, u"Alpha"_s, 1);
    leader->Promotion = std::make_shared<Promotion>();
    leader->Promotion->Id = 1;
    leader->Promotion->Name = u"Champions League"_s;
    // The promotions container has to be created before anything can be added to it.
    table->Promotions.emplace();
    // The table and the leader's row share one promotion object, so a change made through one is
    // seen through the other.
    table->Promotions->Add(u"1"_s, leader->Promotion);
    // The rows are stored against their positions, Beta before Alpha, so a view that merely kept
    // the model's order would fail the tests. Tests that reach into TableRows must remember that
    // index 0 is Beta.
    table->TableRows = QList { CompStandingsRow(2, u"Beta"_s, 2), leader };
    table->TotalTableKeys = CompStandingsMap({ { u"p"_s, u"P"_s }, { u"w"_s, u"W"_s }, { u"pts"_s, u"Pts"_s } });
    // The short set leaves out the "w" column, which is how the tests tell short columns from full
    // ones: two values against three.
    table->FilteredTableKeys = CompStandingsMap({ { u"p"_s, u"P"_s }, { u"pts"_s, u"Pts"_s } });
    table->TableKeysOrder = QList<QString> { u"p"_s, u"w"_s, u"pts"_s };
    table->FilteredTableKeysOrder = QList<QString> { u"p"_s, u"pts"_s };
    return table;
}

// The Id of 17 equals the tournament id inside CompStandingsTable, while UniqueId is a different
// number, so mixing up the two ids does not go unnoticed in the data.
std::shared_ptr<Tournament> CompTournament()
{
    auto tournament = std::make_shared<Tournament>();
    tournament->Id = 17;
    tournament->UniqueId = 7;
    tournament->Name = u"Premier League"_s;
    tournament->Category = std::make_shared<Category>();
    tournament->Category->Name = u"England"_s;
    tournament->Category->Flag = u"england"_s;
    tournament->Category->Sport = Sport::Football();
    tournament->SetSport(Sport::Football());
    return tournament;
}

// The flags declare events, standings and tournament info present for the season. The tests pass
// 2026 where the season has to agree with the one in CompStandingsTable.
std::shared_ptr<Season> CompSeason(int id)
{
    auto season = std::make_shared<Season>();
    season->Id = id;
    season->Name = u"Season %1"_s.arg(id);
    season->HasEvents = true;
    season->HasStandings = true;
    season->HasTournamentInfo = true;
    return season;
}

// Keeps the order of the items, so a list from Find gives its texts from top to bottom. An item
// without a text property adds an empty string and is not skipped, which keeps the count equal to
// the number of items.
QStringList Texts(const QList<QQuickItem*>& items)
{
    QStringList texts;
    for (auto* item : items)
        texts.append(item->property("text").toString());
    return texts;
}

// A missing item gives an invalid colour instead of a crash. That colour still has an alpha of
// 255, so a check for a transparent mark fails when the mark's item does not exist.
QColor ColorOf(QQuickItem* item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}

class CompTabViewsTest : public CompViewsFixture
{
protected:
    // The canned table has to be in place before Activate, and the tab needs both its tournament
    // and its season by then. The wait is checked with EXPECT because a gtest ASSERT cannot be
    // used in a function that returns a value; after a failed load the test goes on with an
    // unloaded tab.
    std::shared_ptr<ViewModels::Tabs::StandingsTabViewModel> LoadedStandings()
    {
        data->GetUniqueTournamentSeasonStandingsAsyncValue = QList { CompStandingsTable() };
        auto tab = std::make_shared<ViewModels::Tabs::StandingsTabViewModel>();
        tab->Handle(CompTournament());
        tab->Handle(CompSeason(2026));
        tab->Activate();
        EXPECT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));
        return tab;
    }
};

} // namespace

TEST_F(CompTabViewsTest, StandingsShowHeaderRowsInPositionOrderWithPromotionColours)
{
    // The short columns are set explicitly, since the test switches the same setting on further
    // down and the layout follows it.
    Settings()->SetIsFullStandingsEnabled(false);
    auto tab = LoadedStandings();
    auto* view = Show(tab.get());
    ASSERT_TRUE(view);
    auto* list = FindOne(view, u"StandingsListView"_s);
    ASSERT_TRUE(list);
    // The order of these names is irrelevant because RowTemplates sorts what it finds by position.
    // The description template is searched for but not expected below, so such a row appearing
    // would fail the comparison.
    const QStringList rowKinds { u"StandingsHeaderTemplate"_s, u"StandingsRowTemplate"_s, u"StandingsDescriptionTemplate"_s,
                                 u"InfoItemRow"_s };
    EXPECT_EQ(RowTemplates(list, rowKinds),
              (QStringList { u"StandingsHeaderTemplate"_s, u"StandingsRowTemplate"_s, u"StandingsRowTemplate"_s, u"InfoItemRow"_s }));

    auto* header = FindOne(list, u"StandingsHeaderTemplate"_s);
    // The model's name is in lower case, so this also checks that the header shows it in capitals.
    EXPECT_EQ(Text(header, u"TableName"_s), u"PREMIER LEAGUE"_s);
    EXPECT_EQ(Text(header, u"PositionCaption"_s), u"#"_s);
    EXPECT_FALSE(FindOne(header, u"LivePanel"_s)) << "no row is live";
    ASSERT_TRUE(FindOne(header, u"FullStandingsBorder"_s)) << "the short columns show";

    const auto rows = Find(list, u"StandingsRowTemplate"_s);
    ASSERT_EQ(rows.size(), 2);
    // Alpha comes second in the model and first here, which proves the sorting by position.
    EXPECT_EQ(Text(rows[0], u"FilteredTeamName"_s), u"Alpha"_s);
    EXPECT_EQ(Text(rows[0], u"PositionText"_s), u"1"_s);
    EXPECT_EQ(ColorOf(FindOne(rows[0], u"PromotionDot"_s)), Constants::GetPromotionBrush(1)->Color);
    EXPECT_EQ(ColorOf(FindOne(rows[0], u"PositionText"_s)), Constants::QorvalynxWhiteBrush().Color);
    // The dot must exist and be transparent; ColorOf would report a missing dot as opaque.
    EXPECT_EQ(ColorOf(FindOne(rows[1], u"PromotionDot"_s)).alpha(), 0) << "no promotion, no mark";
    EXPECT_EQ(ColorOf(FindOne(rows[1], u"PositionText"_s)), Constants::QorvalynxBlack40Brush().Color);
    EXPECT_FALSE(FindOne(rows[0], u"FullPanel"_s));
    EXPECT_FALSE(FindOne(rows[0], u"HomeTeamMarker"_s));

    // The promotion mark names the team's zone.
    auto* button = FindOne(rows[0], u"PromotionButton"_s);
    ASSERT_TRUE(button);
    QMetaObject::invokeMethod(button, "clicked");
    // The whole list is compared, so a second toast from the same click would fail too.
    EXPECT_EQ(toasts, QStringList { u"Alpha - Champions League"_s });

    // Full columns, switched on the tab: header and rows change in place.
    auto* fullSwitch = FindOne(view, u"FullStandingsSwitch"_s);
    ASSERT_TRUE(fullSwitch);
    // Setting the property from code is not a user's toggle, so the signal is invoked by hand to
    // run what the view attaches to it.
    fullSwitch->setProperty("checked", true);
    QMetaObject::invokeMethod(fullSwitch, "toggled");
    Settle();
    EXPECT_TRUE(Settings()->IsFullStandingsEnabled());
    // This compares item pointers, not contents. The checks after it go on using the old rows and
    // header, which is only valid as long as the list keeps its delegates.
    EXPECT_EQ(Find(list, u"StandingsRowTemplate"_s).front(), rows[0]) << "rows are not rebuilt";
    EXPECT_TRUE(FindOne(rows[0], u"FullPanel"_s));
    EXPECT_FALSE(FindOne(rows[0], u"FilteredPanel"_s));
    EXPECT_EQ(Text(rows[0], u"FullTeamName"_s), u"Alpha"_s);
    EXPECT_FALSE(FindOne(header, u"FullStandingsBorder"_s));
}

TEST_F(CompTabViewsTest, AWideStandingsTabShowsEveryColumn)
{
    // The setting stays off, so the extra columns in this test come from the width of 900 alone.
    Settings()->SetIsFullStandingsEnabled(false);
    auto tab = LoadedStandings();
    auto* view = Show(tab.get(), { 900, 800 });
    ASSERT_TRUE(view);
    auto* list = FindOne(view, u"StandingsListView"_s);
    // The wide layout uses its own row and header templates, so the names differ from those of the
    // narrow list.
    const auto rows = Find(list, u"FullStandingsRowTemplate"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(Text(rows[1], u"TeamName"_s), u"Beta"_s);
    auto* header = FindOne(list, u"FullStandingsHeaderTemplate"_s);
    ASSERT_TRUE(header);
    QStringList captions;
    for (auto* child : FindOne(header, u"ColumnCaptions"_s)->childItems())
        if (child->isVisible() && child->property("text").isValid())
            captions.append(child->property("text").toString());
    EXPECT_EQ(captions, (QStringList { u"P"_s, u"W"_s, u"Pts"_s }));
    // At this width there is no choice between short and full columns, so the switch is not shown.
    EXPECT_FALSE(FindOne(view, u"FullStandingsSwitch"_s));
}

TEST_F(CompTabViewsTest, ALiveTableMarksItsHeaderAndLiveValuesAndTheMatchsTeams)
{
    Settings()->SetIsFullStandingsEnabled(false);
    auto table = CompStandingsTable();
    // The flag is set before the items are created from the table, so they are built from a live
    // row.
    table->TableRows->at(0)->IsLive = true; // Beta, second
    table->Name = QString();
    // Builds the items directly instead of loading the tab. Beta is passed as the home team and
    // there is no away team, so exactly one marker is expected: the home one, on Beta's row.
    const auto items = ViewModels::Tabs::StandingsTabViewModel::CreateStandingsItems(
        QList { table }, TournamentTableRow::Type::All, CompTeam(2, u"Beta"_s), nullptr);
    auto tab = std::make_shared<ViewModels::Tabs::StandingsTabViewModel>();
    tab->SetItems(std::make_shared<ViewModels::ViewModelCollection>(items));
    auto* view = Show(tab.get());
    ASSERT_TRUE(view);
    auto* list = FindOne(view, u"StandingsListView"_s);
    auto* header = FindOne(list, u"StandingsHeaderTemplate"_s);
    ASSERT_TRUE(header);
    // Text returns a "<missing ...>" string for an item that is not found, so this passes only
    // when the name's item is shown and empty.
    EXPECT_EQ(Text(header, u"TableName"_s), QString()) << "no name, no text";
    ASSERT_TRUE(FindOne(header, u"LivePanel"_s));
    EXPECT_FALSE(Text(header, u"LiveText"_s).isEmpty());

    const auto rows = Find(list, u"StandingsRowTemplate"_s);
    ASSERT_EQ(rows.size(), 2);
    // Beta is index 0 in the model but index 1 on screen; the live flag and the marker have to
    // follow the row through the sorting.
    EXPECT_EQ(Text(rows[1], u"FilteredTeamName"_s), u"Beta"_s);
    EXPECT_TRUE(FindOne(rows[1], u"HomeTeamMarker"_s));
    EXPECT_FALSE(FindOne(rows[1], u"AwayTeamMarker"_s));
    EXPECT_FALSE(FindOne(rows[0], u"HomeTeamMarker"_s));
    auto* liveValues = FindOne(rows[1], u"FilteredValues"_s);
    auto* quietValues = FindOne(rows[0], u"FilteredValues"_s);
    ASSERT_TRUE(liveValues && quietValues);
    // Children without a text property are passed over, so only value cells count. The colour is
    // overwritten on each pass and ends as that of the last cell, the points.
    QStringList shown;
    QColor liveColour;
    for (auto* cell : liveValues->childItems()) {
        if (cell->property("text").isValid()) {
            shown.append(cell->property("text").toString());
            liveColour = ColorOf(cell);
        }
    }
    // These are the two short columns of Beta's row: "p" is 10, and "pts" is the digit 2 followed
    // by position 2.
    EXPECT_EQ(shown, (QStringList { u"10"_s, u"22"_s }));
    EXPECT_EQ(liveColour, Constants::QorvalynxRed1Brush().Color);
    for (auto* cell : quietValues->childItems()) {
        if (cell->property("text").isValid()) {
            EXPECT_EQ(ColorOf(cell), Constants::QorvalynxBlack40Brush().Color);
        }
    }
}

TEST_F(CompTabViewsTest, LeagueDetailsShowFactsTeamsAndTheTitleCardWithItsTileWidth)
{
    // One title holder, two teams sharing the most titles, one newcomer and one fact: the first
    // two feed the card, the others each give a header with one row below it.
    auto info = std::make_shared<UniqueTournamentInfo>();
    info->TitleHolder = CompTeam(1, u"Holder FC"_s);
    info->MostTitles = std::make_shared<UniqueTournamentMostTitles>();
    info->MostTitles->Count = u"5"_s;
    info->MostTitles->Teams = QList { CompTeam(2, u"Alpha United"_s), CompTeam(3, u"Beta City"_s) };
    info->NewcomersFromLower = QList { CompTeam(4, u"Gamma Town"_s) };
    info->Facts = QList { std::make_shared<UniqueTournamentFact>() };
    info->Facts->front()->Name = u"Goals per match"_s;
    info->Facts->front()->Value = u"2.8"_s;
    // Activate starts the loading, so the answer has to be set first.
    data->GetUniqueTournamentDetailsAsyncValue = info;
    auto tab = std::make_shared<ViewModels::Tabs::LeagueDetailsTabViewModel>();
    tab->Handle(CompTournament());
    tab->Activate();
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));

    // A height of 1200 instead of the fixture's default 800 gives the card and the four rows below
    // it more room in the view.
    auto* view = Show(tab.get(), { 400, 1200 });
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view, u"LeagueName"_s), u"Premier League"_s);
    EXPECT_EQ(Text(view, u"LeagueCountry"_s), u"England"_s);
    auto* list = FindOne(view, u"ListView"_s);
    ASSERT_TRUE(list);
    // The names are listed in a different order from the expected result, which comes from the
    // rows' positions: the card first with no header of its own, then newcomers and facts, each
    // under a header.
    EXPECT_EQ(RowTemplates(list, { u"LeagueInfoHeaderTemplate"_s, u"LeagueInfoTemplate"_s, u"LeagueInfoTeamTemplate"_s,
                                   u"LeagueInfoFactTemplate"_s }),
              (QStringList { u"LeagueInfoTemplate"_s, u"LeagueInfoHeaderTemplate"_s, u"LeagueInfoTeamTemplate"_s,
                             u"LeagueInfoHeaderTemplate"_s, u"LeagueInfoFactTemplate"_s }));
    EXPECT_EQ(Texts(Find(list, u"Title"_s)),
              (QStringList { Localization::Strings::Newcomers_from_lower_division(), Localization::Strings::Facts() }));
    EXPECT_EQ(Text(FindOne(list, u"LeagueInfoTeamTemplate"_s), u"Name"_s), u"Gamma Town"_s);
    EXPECT_EQ(Text(list, u"FactName"_s), u"Goals per match"_s);
    EXPECT_EQ(Text(list, u"FactValue"_s), u"2.8"_s);

    // Three entries in the card: three tiles to a row.
    auto* card = FindOne(list, u"LeagueInfoTemplate"_s);
    EXPECT_EQ(Text(card, u"InfoCaption"_s), Localization::Strings::DetailsPageViewInfo());
    auto* panel = qobject_cast<Controls::WrapPanel*>(FindOne(card, u"LeagueInfoListPanel"_s));
    ASSERT_TRUE(panel);
    EXPECT_EQ(Find(panel, u"LeagueInfoEntry"_s).size(), 3);
    // The width is cut to whole pixels before the division, which is then an integer division too.
    // A panel 370.5 wide would give 370 / 3 = 123.
    EXPECT_EQ(panel->ItemWidth(), static_cast<int>(panel->width()) / 3);
}

TEST_F(CompTabViewsTest, TheTileWidthHandlerLeavesOtherPanelsAndTooNarrowPanelsAlone)
{
    // The handler is called directly with a sender and a data context, without a view, so widths
    // can be chosen to the fraction of a pixel.
    Views::Tabs::LeagueDetailsTabHandlers handlers;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto info = std::make_shared<UniqueTournamentInfo>();
    info->TitleHolder = CompTeam(1, u"Holder FC"_s);
    info->MostTitles = std::make_shared<UniqueTournamentMostTitles>();
    info->MostTitles->Count = u"5"_s;
    info->MostTitles->Teams = QList { CompTeam(2, u"Alpha United"_s), CompTeam(3, u"Beta City"_s) };
    auto card = factory->CreateViewModel<ViewModels::Items::LeagueDetails::UniqueTournamentInfoViewModel, UniqueTournamentInfo>(
        std::make_shared<ViewModels::ModelWrapperContext<UniqueTournamentInfo>>(info));
    // The expected tile width depends on this count, so the test stops here if the card does not
    // have three entries.
    ASSERT_EQ(card->Items()->size(), 3u);

    Controls::WrapPanel panel;
    // 301.9 is cut to 301, and 301 / 3 gives 100. Rounding 100.63 up to 101 would need 303 pixels
    // for three tiles, more than the panel has, and the last one would wrap to the next row.
    panel.setWidth(301.9);
    EXPECT_TRUE(handlers.LeagueInfoListPanel_OnSizeChanged(&panel, card.get()));
    EXPECT_EQ(panel.ItemWidth(), 100);

    // Another data context or another sender changes nothing.
    Controls::WrapPanel other;
    other.setWidth(300);
    // The panel is of the right type, but the data context is the panel itself and not the card's
    // view model.
    EXPECT_FALSE(handlers.LeagueInfoListPanel_OnSizeChanged(&other, &other));
    // An item width that was never set is NaN, which compares unequal even to itself, so it has to
    // be tested with isnan.
    EXPECT_TRUE(std::isnan(other.ItemWidth()));
    QQuickItem notAPanel;
    EXPECT_FALSE(handlers.LeagueInfoListPanel_OnSizeChanged(&notAPanel, card.get()));

    // A panel too narrow to give three tiles a pixel keeps its width instead of failing.
    panel.setWidth(2);
    EXPECT_FALSE(handlers.LeagueInfoListPanel_OnSizeChanged(&panel, card.get()));
    EXPECT_EQ(panel.ItemWidth(), 100);
}

TEST_F(CompTabViewsTest, TopStatsShowCategoriesInTheirColourAndFollowAReplacedPlayer)
{
    auto category = std::make_shared<TopPlayerCategory>();
    category->Name = u"goals"_s;
    // The list of players has to be created before the loop can append to it.
    category->TopPlayers.emplace();
    // The first pass gives Striker 1 of Club 1 with the value 20, the second Striker 2 of Club 2
    // with 19, so the rows can be told apart by any of the three texts.
    for (int i = 0; i < 2; ++i) {
        auto leader = std::make_shared<TopPlayer>();
        leader->Player = std::make_shared<Player>();
        leader->Player->Id = i + 1;
        leader->Player->Name = u"Striker %1"_s.arg(i + 1);
        leader->Team = CompTeam(10 + i, u"Club %1"_s.arg(i + 1));
        leader->FormattedValue = QString::number(20 - i);
        leader->Matches = 10;
        category->TopPlayers->append(leader);
    }
    data->GetUniqueTournamentSeasonTopPlayersAsyncValue = QList { category };
    auto tab = std::make_shared<ViewModels::Tabs::LeagueTopStatsTabViewModel>();
    tab->Handle(CompTournament());
    tab->Handle(CompSeason(2026));
    tab->Activate();
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));

    auto* view = Show(tab.get());
    ASSERT_TRUE(view);
    auto* list = FindOne(view, u"ListView"_s);
    EXPECT_EQ(RowTemplates(list, { u"TopPlayerHeaderTemplate"_s, u"TopPlayerTemplate"_s }),
              (QStringList { u"TopPlayerHeaderTemplate"_s, u"TopPlayerTemplate"_s, u"TopPlayerTemplate"_s }));
    auto* header = FindOne(list, u"TopPlayerHeaderTemplate"_s);
    // Item 0 is the category header and items 1 and 2 are its players, in the order of the rows on
    // screen. The casts below rely on these indexes.
    auto categoryItem = std::dynamic_pointer_cast<ViewModels::Items::TopStats::TopPlayerCategoryViewModel>(tab->Items()->At(0));
    ASSERT_TRUE(categoryItem);
    // The view is compared with the view model's own heading, so the test does not depend on how
    // the category name is worded.
    EXPECT_EQ(Text(header, u"Header"_s), categoryItem->Header());
    // The competition's colour: the icon takes it, the heading too where it reads on the list;
    // a colour that does not read (this red on the light grey) gives a dark heading.
    const ViewModels::Brush navy { {}, QColor(u"#1a237e"_s) };
    // The colour is changed while the view is open and read back without Settle, so the bindings
    // have to follow the change notification at once.
    categoryItem->SetForeground(navy);
    EXPECT_EQ(ColorOf(FindOne(header, u"Header"_s)), navy.Color);
    EXPECT_EQ(FindOne(header, u"CategoryIcon"_s)->property("foreground").value<QColor>(), navy.Color);
    categoryItem->SetForeground(Constants::QorvalynxRed1Brush());
    // The two items part ways here: the heading falls back to dark grey while the icon keeps the
    // red.
    EXPECT_EQ(ColorOf(FindOne(header, u"Header"_s)), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(FindOne(header, u"CategoryIcon"_s)->property("foreground").value<QColor>(), Constants::QorvalynxRed1Brush().Color);

    const auto rows = Find(list, u"TopPlayerTemplate"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(Text(rows[0], u"PlayerName"_s), u"Striker 1"_s);
    EXPECT_EQ(Text(rows[0], u"TeamName"_s), u"Club 1"_s);
    EXPECT_EQ(Text(rows[0], u"Value"_s), u"20"_s);
    // Another player in the same row shows at once.
    auto first = std::dynamic_pointer_cast<ViewModels::Items::TopStats::TopPlayerViewModel>(tab->Items()->At(1));
    // Takes the player of the second row and puts it into the first row's view model. The row
    // pointer found earlier is read again, so the open delegate itself has to update.
    first->SetPlayer(std::dynamic_pointer_cast<ViewModels::Items::TopStats::TopPlayerViewModel>(tab->Items()->At(2))->Player());
    EXPECT_EQ(Text(rows[0], u"PlayerName"_s), u"Striker 2"_s);
}

TEST_F(CompTabViewsTest, TheSquadShowsPositionHeadersAndPlayersThatFollowTheirValues)
{
    // The shirt number is optional, so a player without one can be told from a player with any
    // real number.
    auto makePlayer = [](int id, const QString& position, std::optional<int> shirt) {
        auto player = std::make_shared<Player>();
        player->Id = id;
        player->Name = u"Player %1"_s.arg(id);
        player->Position = position;
        player->ShirtNumber = shirt;
        return player;
    };
    // The two players have different positions, which gives two groups of a header and a single
    // player each.
    data->GetTeamPlayersAsyncValue = QList { makePlayer(1, u"G"_s, 1), makePlayer(2, u"D"_s, std::nullopt) };
    auto tab = std::make_shared<ViewModels::Tabs::SquadTabViewModel>();
    tab->Handle(CompTeam(3, u"Alpha"_s));
    tab->Activate();
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));

    auto* view = Show(tab.get());
    ASSERT_TRUE(view);
    auto* list = FindOne(view, u"ListView"_s);
    EXPECT_EQ(RowTemplates(list, { u"HeaderTemplate"_s, u"PlayerTemplate"_s }),
              (QStringList { u"HeaderTemplate"_s, u"PlayerTemplate"_s, u"HeaderTemplate"_s, u"PlayerTemplate"_s }));
    const auto headers = Find(list, u"HeaderTemplate"_s);
    auto headerItem = std::dynamic_pointer_cast<ViewModels::Items::TeamDetails::SquadPositionHeaderViewModel>(tab->Items()->At(0));
    // The name and the colour of the bar are compared with the view model, so this checks the
    // binding and not which text or brush belongs to a position.
    EXPECT_EQ(Text(headers[0], u"PositionName"_s), headerItem->PositionName());
    EXPECT_EQ(ColorOf(FindOne(headers[0], u"PositionBar"_s)), headerItem->PositionBrush().Color);

    const auto players = Find(list, u"PlayerTemplate"_s);
    EXPECT_EQ(Text(players[0], u"Name"_s), u"Player 1"_s);
    EXPECT_EQ(Text(players[0], u"ShirtNumber"_s), u"1"_s);
    // The item has to be there with an empty text; if it were missing, Text would return its
    // "<missing ...>" string and the check would fail.
    EXPECT_EQ(Text(players[1], u"ShirtNumber"_s), QString()) << "no shirt number, no text";
    auto goalkeeper = std::dynamic_pointer_cast<ViewModels::Items::PlayerViewModel>(tab->Items()->At(1));
    // The value is set after the view is shown and read without Settle, so the text has to follow
    // the change directly.
    goalkeeper->SetMarketValue(u"€ 2.5m"_s);
    EXPECT_EQ(Text(players[0], u"MarketValue"_s), u"€ 2.5m"_s);
}

TEST_F(CompTabViewsTest, TheSeasonFlyoutHandsThePickToThePageAndClosesAtOnce)
{
    // The first season in the list becomes the current one, so 2026 is selected at the start and
    // index 1 is the other choice.
    data->GetUniqueTournamentSeasonsAsyncValue = QList { CompSeason(2026), CompSeason(2025) };
    auto page = Infrastructure::IoC::Resolve<ViewModels::Pages::LeagueDetailsPageViewModel>();
    // The page learns its tournament from the parameter, which is therefore set before Activate.
    page->SetParameter(QVariant::fromValue(CompTournament()));
    page->Activate();
    Drain();
    ASSERT_TRUE(page->Seasons());
    ASSERT_EQ(page->Seasons()->Count(), 2);
    ASSERT_EQ(page->CurrentSeason()->Model()->Id, 2026);

    // Create returns the root item, and an id inside the markup cannot be reached from C++. The
    // alias makes the flyout readable as a property of the root.
    auto* root = qobject_cast<QQuickItem*>(
        Create("import QtQuick\nimport Qorvalynx.Views\nItem { width: 400; height: 600; property alias flyout: f; SeasonSelecFlyout { id: f } }"));
    ASSERT_TRUE(root);
    auto* flyout = root->property("flyout").value<QObject*>();
    ASSERT_TRUE(flyout);
    // The values are wrapped explicitly as QObject pointers so that the QML properties can take
    // them. Ownership stays with the page, which has to live as long as the flyout is used.
    flyout->setProperty("seasons", QVariant::fromValue<QObject*>(page->Seasons().get()));
    flyout->setProperty("currentSeason", QVariant::fromValue<QObject*>(page->CurrentSeason().get()));
    flyout->setProperty("seasonSelectedCommand", QVariant::fromValue<QObject*>(page->SeasonSelectedCommand()));
    QMetaObject::invokeMethod(flyout, "open");
    Settle();
    // A popup reports itself as opened only when its enter transition is over, hence the Settle
    // before this.
    EXPECT_TRUE(flyout->property("opened").toBool());
    auto* list = qobject_cast<Controls::CustomListView*>(flyout->property("contentItem").value<QQuickItem*>());
    ASSERT_TRUE(list);
    // Picks index 1, the 2025 season, through the list's own selection method instead of a
    // simulated click.
    list->OnItemSelected(1);
    // The page's work is run first and the view's after it, so both the new season and the closing
    // of the flyout are finished before the checks.
    Drain();
    Settle();
    ASSERT_TRUE(page->CurrentSeason());
    EXPECT_EQ(page->CurrentSeason()->Model()->Id, 2025);
    // A popup stays visible during its exit transition, so this also requires the closing to have
    // ended.
    EXPECT_FALSE(flyout->property("visible").toBool());
}

TEST_F(CompTabViewsTest, TeamPerformanceBarsTheFormLineAndTheSwitchBetweenThem)
{
    // The bars are made the active panel before the view model is created, so the test starts from
    // a known side of the switch.
    Settings()->SetIsPerformancePanelActive(true);
    auto list = std::make_shared<TeamPerformanceList>();
    // Points and flags vary independently: a win with 3, a draw that loses 1 and a defeat with 0.
    // This covers a bar above the middle, one below it and one without height.
    const QList<QPair<double, QString>> results { { 3, u"W"_s }, { -1, u"D"_s }, { 0, u"L"_s } };
    for (const auto& [points, flag] : results) {
        auto performance = std::make_shared<TeamPerformance>();
        performance->Points = points;
        performance->WinFlag = flag;
        performance->Opponent = CompTeam(9, u"Rival"_s);
        list->append(performance);
    }
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto performance = factory->CreateViewModel<ViewModels::Items::TeamDetails::TeamPerformanceViewModel, TeamPerformanceList>(
        std::make_shared<ViewModels::ModelWrapperContext<TeamPerformanceList>>(list));
    auto tab = std::make_shared<ViewModels::Tabs::TeamDetailsTabViewModel>();
    tab->SetTeamPerformance(performance);

    auto* view = Show(tab.get());
    ASSERT_TRUE(view);
    auto* chart = FindOne(view, u"TeamPerformanceView"_s);
    ASSERT_TRUE(chart);
    auto* bars = FindOne(chart, u"PerformanceGraphGrid"_s);
    ASSERT_TRUE(bars);
    // The bars are recognised as children with a colour but no objectName. Giving them a name, or
    // adding another unnamed coloured child to the grid, would break the count.
    QList<QQuickItem*> drawn;
    for (auto* child : bars->childItems())
        if (child->objectName().isEmpty() && child->property("color").isValid())
            drawn.append(child);
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(ColorOf(drawn[0]), Constants::QorvalynxGreenCBrush().Color);
    // The win's 3 points give a bar of 60 pixels.
    EXPECT_DOUBLE_EQ(drawn[0]->height(), 60);
    EXPECT_EQ(ColorOf(drawn[1]), Constants::QorvalynxBlack80Brush().Color);
    // In Qt Quick y grows downwards, so a larger y means lower on the screen.
    EXPECT_GT(drawn[1]->y(), drawn[0]->y()) << "the draw with lost points hangs below the middle";
    // A result of zero points still has its own item, only without height, which is why three bars
    // are counted.
    EXPECT_EQ(drawn[2]->height(), 0);
    EXPECT_FALSE(FindOne(chart, u"FormPanel"_s));
    auto* performanceRadio = FindOne(chart, u"PerformanceRadioButton"_s);
    auto* formRadio = FindOne(chart, u"FormRadioButton"_s);
    EXPECT_TRUE(performanceRadio->property("checked").toBool());
    // The button of the active panel does not react to clicks, so only the other one can switch.
    EXPECT_FALSE(performanceRadio->property("isHitTestVisible").toBool());
    EXPECT_TRUE(formRadio->property("isHitTestVisible").toBool());

    // A tap on the graph shows the form line; its sums stay at or above zero, so the axis sits low.
    QMetaObject::invokeMethod(chart, "graphContainer_OnTapped");
    Settle();
    // The tap has to reach the stored setting, the view model and the visible panels; the three
    // are checked one after the other.
    EXPECT_FALSE(Settings()->IsPerformancePanelActive());
    EXPECT_TRUE(performance->IsFormPanelActive());
    EXPECT_FALSE(FindOne(chart, u"PerformancePanel"_s));
    auto* line = FindOne(chart, u"FormChart"_s);
    ASSERT_TRUE(line);
    // The line shows running sums of the points: 3, then 3 - 1 = 2, then 2 + 0 = 2.
    EXPECT_EQ(line->property("values").toList(), (QVariantList { 3.0, 2.0, 2.0 }));
    auto* axis = FindOne(chart, u"HorizontalZeroAxis"_s);
    EXPECT_TRUE(axis->property("alignBottom").toBool());
    EXPECT_TRUE(formRadio->property("checked").toBool());
    EXPECT_TRUE(performanceRadio->property("isHitTestVisible").toBool());

    // A second tap returns to the bars, which are not built again.
    QMetaObject::invokeMethod(chart, "graphContainer_OnTapped");
    Settle();
    EXPECT_TRUE(Settings()->IsPerformancePanelActive());
    EXPECT_TRUE(FindOne(chart, u"PerformancePanel"_s));
    EXPECT_TRUE(performanceRadio->property("checked").toBool());

    // The radio button of the other panel switches too.
    QMetaObject::invokeMethod(formRadio, "clicked");
    EXPECT_FALSE(Settings()->IsPerformancePanelActive());
}

// The absence of warnings is checked by the fixture's TearDown, which fails the test if QML
// reported any.
TEST_F(CompTabViewsTest, ATeamWithoutPerformanceDataAndTheEmptyStateTabShowWithoutWarnings)
{
    auto tab = std::make_shared<ViewModels::Tabs::TeamDetailsTabViewModel>();
    auto* view = Show(tab.get());
    ASSERT_TRUE(view);
    EXPECT_FALSE(FindOne(view, u"PerformanceContentControl"_s));
    EXPECT_FALSE(FindOne(view, u"FeaturedMatchContentControl"_s));

    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto empty = factory->CreateViewModel<ViewModels::Items::TeamDetails::TeamPerformanceViewModel, TeamPerformanceList>(
        std::make_shared<ViewModels::ModelWrapperContext<TeamPerformanceList>>(std::make_shared<TeamPerformanceList>()));
    // The view model arrives while the view is already open, so the part that was absent above has
    // to appear now.
    tab->SetTeamPerformance(empty);
    Settle();
    auto* chart = FindOne(view, u"TeamPerformanceView"_s);
    ASSERT_TRUE(chart);
    auto* grid = FindOne(chart, u"PerformanceGraphGrid"_s);
    ASSERT_TRUE(grid);
    // Unlike in the test with results, any unnamed child counts here, whether or not it has a
    // colour. An empty list must therefore add nothing unnamed to the grid.
    int drawn = 0;
    for (auto* child : grid->childItems())
        drawn += child->objectName().isEmpty() ? 1 : 0;
    EXPECT_EQ(drawn, 0);

    auto emptyState = std::make_shared<ViewModels::Tabs::LeagueEmptyStateTabViewModel>();
    auto* emptyView = Show(emptyState.get());
    ASSERT_TRUE(emptyView);
    EXPECT_FALSE(Text(emptyView, u"EmptyStateText"_s).isEmpty());
}

TEST_F(CompTabViewsTest, TheFeaturedMatchShowsItsTemplateOnTheLeagueAndTheTeamDetails)
{
    // One match played, one to come: the first shows its score, the second a countdown.
    const auto match = [](int id, const std::shared_ptr<Status>& status) {
        auto event = std::make_shared<Event>();
        event->Id = id;
        // A match to come starts in 86400 seconds, one day from now; any other started 7200
        // seconds, two hours, ago. The status is compared as a shared pointer, so this relies on
        // Status::NotStarted() handing out the same object each time.
        event->StartTimestamp = QDateTime::currentSecsSinceEpoch() + (status == Status::NotStarted() ? 86400 : -7200);
        event->Status = status;
        // Team ids are built from the match id: match 2 has home team 12 and away team 22, the id
        // expected after the click on the logo below.
        event->HomeTeam = CompTeam(10 + id, u"Home %1"_s.arg(id));
        event->AwayTeam = CompTeam(20 + id, u"Away %1"_s.arg(id));
        // Both matches get a score of 2 to 1, even the one that has not started, so the card must
        // choose its panel by the status and not by whether a score exists.
        event->HomeScore = std::make_shared<Score>();
        event->HomeScore->Current = 2;
        event->AwayScore = std::make_shared<Score>();
        event->AwayScore->Current = 1;
        return event;
    };
    auto group = std::make_shared<EventGroup>();
    group->Tournament = CompTournament();
    group->Category = group->Tournament->Category;
    group->Events = QList { match(1, Status::Finished()), match(2, Status::NotStarted()) };
    auto featured = std::make_shared<EventList>();
    featured->Sport = Sport::Football();
    featured->Tournaments = QList { group };
    auto info = std::make_shared<UniqueTournamentInfo>();
    info->FeaturedMatches = featured;
    data->GetUniqueTournamentDetailsAsyncValue = info;
    auto tab = std::make_shared<ViewModels::Tabs::LeagueDetailsTabViewModel>();
    tab->Handle(CompTournament());
    tab->Activate();
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));

    auto* view = Show(tab.get(), { 400, 1000 });
    ASSERT_TRUE(view);
    const auto cards = Find(FindOne(view, u"ListView"_s), u"LeagueInfoFeaturedMatchTemplate"_s);
    // The cards follow the order of the events in the group: index 0 is the finished match, index
    // 1 the one to come.
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(Text(cards[0], u"TitleText"_s), Localization::Strings::TeamDetailsFeaturedMatch());
    EXPECT_EQ(Text(cards[0], u"MatchText"_s), u"Home 1 - Away 1"_s);
    EXPECT_TRUE(FindOne(cards[0], u"StartedPanel"_s));
    EXPECT_EQ(Text(cards[0], u"HomeScoreText"_s), u"2"_s);
    EXPECT_EQ(Text(cards[0], u"AwayScoreText"_s), u"1"_s);
    EXPECT_FALSE(FindOne(cards[0], u"NotStartedPanel"_s));
    EXPECT_TRUE(FindOne(cards[1], u"NotStartedPanel"_s));
    EXPECT_FALSE(FindOne(cards[1], u"StartedPanel"_s));
    EXPECT_TRUE(FindOne(cards[0], u"HomeLogo"_s));
    EXPECT_TRUE(FindOne(cards[0], u"AwayLogo"_s));

    // The card opens the match, a logo its team's page.
    const auto click = [this](QQuickItem* item) {
        // A failed ASSERT leaves only this lambda, not the test. The checks on the number of
        // requests after each click stop the test in that case.
        ASSERT_TRUE(item);
        // A real mouse event is sent to the middle of the item in window coordinates, so the item
        // on top at that point receives it, as with a user's click.
        QTest::mouseClick(&host->window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        Settle();
    };
    click(FindOne(cards[0], u"MatchText"_s));
    // The count is asserted before the request is read, since indexing an empty list would crash.
    ASSERT_EQ(navigation->Requests.size(), 1);
    // Only the end of the name is compared, so a qualifier in front of it does not matter.
    EXPECT_TRUE(navigation->Requests[0].ViewModel.endsWith(u"MatchDetailsPageViewModel"_s));
    click(FindOne(cards[1], u"AwayTeamButton"_s));
    // The count grows by exactly one per click. If the click on the logo also reached the card
    // behind it, the match would open as well and there would be three requests.
    ASSERT_EQ(navigation->Requests.size(), 2);
    EXPECT_TRUE(navigation->Requests[1].ViewModel.endsWith(u"TeamDetailsPageViewModel"_s));
    EXPECT_EQ(navigation->Requests[1].Parameter.value<std::shared_ptr<Team>>()->Id, 22);

    // The team page's details show the same card.
    auto teamTab = std::make_shared<ViewModels::Tabs::TeamDetailsTabViewModel>();
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    // Uses the second event, so the team page has to show the countdown and the names ending in 2.
    teamTab->SetFeaturedMatch(factory->CreateViewModel<ViewModels::Items::TeamDetails::FeaturedMatchViewModel, Event>(
        std::make_shared<ViewModels::ModelWrapperContext<Event>>(group->Events->at(1))));
    auto* teamView = Show(teamTab.get());
    ASSERT_TRUE(teamView);
    auto* card = FindOne(teamView, u"FeaturedMatchContentControl"_s);
    ASSERT_TRUE(card);
    EXPECT_EQ(Text(card, u"MatchText"_s), u"Home 2 - Away 2"_s);
    EXPECT_TRUE(FindOne(card, u"Countdown"_s));
    click(FindOne(card, u"MatchText"_s));
    // The requests add up over the whole test, so the two from the league view are still in the
    // list.
    ASSERT_EQ(navigation->Requests.size(), 3);
    EXPECT_TRUE(navigation->Requests[2].ViewModel.endsWith(u"MatchDetailsPageViewModel"_s));
}

namespace {

// The cells of a row of values or captions, left to right.
QList<QQuickItem*> Cells(QQuickItem* row)
{
    QList<QQuickItem*> cells;
    // A row that was not found gives an empty list, so the caller's size check reports it instead
    // of a null pointer being followed.
    if (!row)
        return cells;
    for (auto* child : row->childItems())
        if (child->isVisible() && child->property("text").isValid())
            cells.append(child);
    // The order of child items need not be the order on screen, so the cells are sorted by x. They
    // share one parent, which makes their x values comparable.
    std::sort(cells.begin(), cells.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
    return cells;
}

} // namespace

TEST_F(CompTabViewsTest, StandingsColumnsNeverWriteOverEachOtherAndLineUpWithTheirCaptions)
{
    auto table = CompStandingsTable();
    // Replaces the three columns of the standard table with five. The key order must name the same
    // keys, and the rows get the two new fields, "l" and "goals", below.
    table->TotalTableKeys = CompStandingsMap({ { u"p"_s, u"P"_s }, { u"w"_s, u"W"_s }, { u"l"_s, u"L"_s },
                                               { u"goals"_s, u"Goals"_s }, { u"pts"_s, u"Pts"_s } });
    table->TableKeysOrder = QList<QString> { u"p"_s, u"w"_s, u"l"_s, u"goals"_s, u"pts"_s };
    table->FilteredTableKeys = CompStandingsMap({ { u"p"_s, u"P"_s }, { u"goals"_s, u"Goals"_s }, { u"pts"_s, u"Pts"_s } });
    table->FilteredTableKeysOrder = QList<QString> { u"p"_s, u"goals"_s, u"pts"_s };
    // One long and one short text share the goals column: Beta, at index 0, gets "145:130" and
    // Alpha "9:8". A column sized for each row alone would not line up between the two.
    const QString goals[] = { u"145:130"_s, u"9:8"_s };
    for (int i = 0; i < 2; ++i) {
        // The reference makes the additions land in the row's own fields; a copy would leave the
        // table unchanged.
        auto& fields = table->TableRows->at(i)->TotalFields;
        fields->Add(u"l"_s, u"12"_s);
        fields->Add(u"goals"_s, goals[i]);
    }
    // LoadedStandings would put the standard table here, so this test repeats its loading steps
    // with the changed one.
    data->GetUniqueTournamentSeasonStandingsAsyncValue = QList { table };
    // The narrow list shows all five columns only with this setting on, and that is its tightest
    // case.
    Settings()->SetIsFullStandingsEnabled(true);
    auto tab = std::make_shared<ViewModels::Tabs::StandingsTabViewModel>();
    tab->Handle(CompTournament());
    tab->Handle(CompSeason(2026));
    tab->Activate();
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));

    // The narrow list with every column, and the wide one.
    for (const QSizeF size : { QSizeF(400, 800), QSizeF(900, 800) }) {
        // Adds the width to failure messages, since the same checks run for both sizes.
        SCOPED_TRACE(size.width());
        auto* view = Show(tab.get(), size);
        ASSERT_TRUE(view);
        Settle();
        // False for the width of 400 and true for 900; it selects the template and panel names,
        // which differ between the two layouts.
        const bool wide = size.width() > 720;
        auto* header = FindOne(view, wide ? u"FullStandingsHeaderTemplate"_s : u"StandingsHeaderTemplate"_s);
        ASSERT_TRUE(header);
        const auto captions = Cells(FindOne(header, u"ColumnCaptions"_s));
        // The five columns are p, w, l, goals and pts. The check also protects the indexing of the
        // captions below.
        ASSERT_EQ(captions.size(), 5);
        const auto rows = Find(view, wide ? u"FullStandingsRowTemplate"_s : u"StandingsRowTemplate"_s);
        ASSERT_EQ(rows.size(), 2);
        for (auto* row : rows) {
            const auto cells = Cells(FindOne(row, wide ? u"Values"_s : u"FullValues"_s));
            ASSERT_EQ(cells.size(), 5);
            // Index k means the same column in the cells and the captions because both come sorted
            // from Cells. They are compared by their right edges, in scene coordinates as they
            // have different parents, with half a pixel of tolerance.
            for (int k = 0; k < cells.size(); ++k) {
                const auto text = cells[k]->property("text").toString();
                // The implicit width is what the text needs on its own, so a narrower cell would
                // cut the text or let it run into its neighbour.
                EXPECT_GE(cells[k]->width(), cells[k]->implicitWidth()) << text.toStdString();
                if (k > 0) {
                    // The right edge of the previous cell may pass the left edge of this one by at
                    // most half a pixel. The first cell has no neighbour on its left and is
                    // skipped.
                    EXPECT_LE(cells[k - 1]->mapToScene(QPointF(cells[k - 1]->width(), 0)).x(),
                              cells[k]->mapToScene(QPointF()).x() + 0.5) << text.toStdString();
                }
                // Each value stands under its caption.
                EXPECT_NEAR(cells[k]->mapToScene(QPointF(cells[k]->width(), 0)).x(),
                            captions[k]->mapToScene(QPointF(captions[k]->width(), 0)).x(), 0.5) << text.toStdString();
            }
        }
    }
}
