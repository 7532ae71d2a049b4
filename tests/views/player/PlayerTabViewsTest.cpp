/*
 * Builds tab view models from hand-made API objects, shows them in their views and checks the
 * items that appear. A test first sets the answers that data is to give, then loads the tab with
 * Handle and Pump or with Open, and Show returns the root item that Find, FindAll and Rows search
 * by object name. Several tests go on to change the view model or the answers and check that the
 * view follows. The three suites are aliases of one fixture and share its members, among them
 * view, which some tests delete and set to null themselves.
 */
#include "PlayerViewsTestSupport.h"

#include "api/model/Category.h"
#include "api/model/CategoryRanking.h"
#include "api/model/CategoryRankingList.h"
#include "api/model/FifaRankingItem.h"
#include "api/model/FifaRankingList.h"
#include "api/model/Player.h"
#include "api/model/PlayerRating.h"
#include "api/model/PlayerRatingList.h"
#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatistics.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "api/model/RugbyRankingItem.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/Transfer.h"
#include "api/model/UefaRankingItem.h"
#include "api/model/UefaRankingList.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "foundation/async/WaitFor.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/player/PlayerRatingViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupViewModel.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"
#include "viewmodels/rankings/RankingsTabViewModel.h"
#include "viewmodels/player/PlayerRatingListViewModel.h"
#include "views/player/TransferChart.h"

#include <QQmlComponent>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using Qorvalynx::ViewModels::Visibility;
using Qorvalynx::ViewModels::Contexts::RankingsType;

namespace PlayerViewsTests {

namespace {

// Midnight UTC of the given day in seconds since the epoch, so the value does not shift with the
// time zone of the machine. The second of January 1970 gives 86400.
qint64 UtcDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

// The name is made from the id, so id 8 gives "Player 8". It serves both as the bare player handed
// to a tab and as the base of the fuller one that the data returns.
std::shared_ptr<Player> FootballPlayer(int id)
{
    auto player = std::make_shared<Player>();
    player->Id = id;
    player->Name = u"Player %1"_s.arg(id);
    player->SetSport(Sport::Football());
    return player;
}

// A football player with statistics in one season of one competition.
std::shared_ptr<Player> PlayerInOneSeason(int id, int tournamentId, const QString& tournamentName, int seasonId, const QString& seasonName)
{
    // The season sits in the list of its competition, and the competition in the list of the
    // player. A test that needs a further competition appends it to the player's Statistics.
    auto season = std::make_shared<Season>();
    season->Id = seasonId;
    season->Name = seasonName;
    auto info = std::make_shared<PlayerStatisticsInfo>();
    info->UniqueTournamentId = tournamentId;
    info->UniqueTournamentName = tournamentName;
    info->Seasons = QList<std::shared_ptr<Season>> { season };
    auto player = FootballPlayer(id);
    player->Statistics = QList<std::shared_ptr<PlayerStatisticsInfo>> { info };
    return player;
}

// Fills in the receiving team and leaves the other side of the move unset. The description is a
// dash whatever the fee, so checks on amounts have to rest on the numeric fee.
std::shared_ptr<Transfer> MoveTo(int teamId, const QString& teamName, qint64 timestamp, qint64 fee, int type = 3)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->Type = type;
    transfer->TransferFee = fee;
    transfer->TransferFeeDescription = u"-"_s;
    transfer->TransferDateTimestamp = timestamp;
    transfer->To = std::make_shared<Team>();
    transfer->To->Id = teamId;
    transfer->To->Name = teamName;
    transfer->To->Sport = Sport::Football();
    return transfer;
}

} // namespace

using PlayerDetailsViewTest = PlayerViewsFixture;

TEST_F(PlayerDetailsViewTest, ShowsTheFactsThreeToARowTheTransfersAndTheirChart)
{
    // Two players with id 8 take part: this one with all its facts is the answer of the data,
    // while the tab is handed a bare one. Facts found in the view therefore come from the loaded
    // player.
    auto loaded = FootballPlayer(8);
    loaded->Nationality = u"Spain"_s;
    loaded->Flag = u"spain"_s;
    loaded->Height = 183;
    loaded->ShirtNumber = 7;
    // Lies between the lowest fee of 0 and the highest of 20 million, so the current value falls
    // within the range of the fees.
    loaded->MarketValue = 15'000'000;
    loaded->MarketValueCurrency = u"EUR"_s;
    loaded->HasTransferHistory = true;
    data->GetPlayerDetailsAsyncValue = loaded;
    // Newest first, as the service sends them.
    data->GetPlayerTransferHistoryValue = QList<std::shared_ptr<Transfer>> {
        MoveTo(3, u"Third FC"_s, UtcDay(2022, 7, 1), 20'000'000),
        MoveTo(2, u"Second FC"_s, UtcDay(2020, 7, 1), 5'000'000),
        MoveTo(1, u"First FC"_s, UtcDay(2016, 7, 1), 0),
    };
    ::Qorvalynx::ViewModels::Tabs::PlayerDetailsTabViewModel tab;
    // Starts the loading, and the pump lets it finish. The assertion after it makes sure that the
    // view is shown on a loaded tab.
    tab.Handle(FootballPlayer(8));
    Pump();
    ASSERT_TRUE(tab.IsLoaded());

    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);

    const auto tiles = FindAll(shown, u"PlayerInfoTile"_s);
    // Taken from the view model, not written as a number, so the check holds when the list of
    // facts changes. It is an assertion because tiles are indexed below.
    ASSERT_EQ(tiles.size(), tab.PlayerInfoItems()->Count());
    QQuickItem* panel = Find(shown, u"PlayerInfoListPanel"_s);
    ASSERT_TRUE(panel);
    // Three tiles to a row, with the width cut to whole pixels twice, by the cast and by the
    // integer division: a panel 470 wide gives tiles of 156.
    EXPECT_EQ(panel->property("itemWidth").toInt(), int(panel->width()) / 3);
    EXPECT_EQ(tiles[0]->width(), panel->property("itemWidth").toDouble());
    // The nationality tile has no main text (null: hidden) and its flag; the height tile has no image.
    EXPECT_EQ(TextOf(tiles[0], u"PlayerInfoSubTextBlock"_s), u"Spain"_s);
    EXPECT_FALSE(Find(tiles[0], u"PlayerInfoMainTextBlock"_s)->isVisible());
    EXPECT_TRUE(Find(tiles[0], u"PlayerInfoImage"_s)->isVisible());
    // A flag the package lacks shows the flag placeholder: a picture fades in, the box is not left empty.
    QQuickItem* flag = Find(tiles[0], u"PlayerInfoImage"_s);
    // True once one of the three pictures is loaded and nearly opaque. Status 1 is Ready for a QML
    // Image, and the limit of 0.9 accepts a fade in its last moments. The pictures are looked up
    // again on each call, since the wait calls this repeatedly.
    const auto painted = [&] {
        for (const char* part : { "PART_Image", "PART_PlaceholderImage", "PART_ErrorImage" }) {
            QQuickItem* picture = Find(flag, QString::fromLatin1(part));
            if (picture && picture->opacity() > 0.9 && picture->property("status").toInt() == 1)
                return true;
        }
        return false;
    };
    // Returns as soon as a picture is there and gives up after two seconds.
    EXPECT_TRUE(QTest::qWaitFor(painted, 2000)) << "the flag's box is empty";
    EXPECT_EQ(TextOf(tiles[1], u"PlayerInfoMainTextBlock"_s), u"183"_s);
    EXPECT_FALSE(Find(tiles[1], u"PlayerInfoImage"_s)->isVisible());

    const auto rows = FindAll(shown, u"TransferRow"_s);
    // The rows keep the order of the service, newest first: Third FC on top and First FC at the
    // bottom. The chart checked below runs the other way.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(TextOf(rows[0], u"TransferTeamNameTextBlock"_s), u"Third FC"_s);
    EXPECT_EQ(TextOf(rows[2], u"TransferTeamNameTextBlock"_s), u"First FC"_s);

    // The cast gives null both when the item is missing and when it is of another type, so the
    // assertion covers both.
    auto* chart = qobject_cast<Views::TransferChart*>(Find(shown, u"TransferChartContainer"_s));
    ASSERT_TRUE(chart);
    ASSERT_TRUE(chart->ChartLoaded());
    ASSERT_EQ(chart->Transfers().size(), 3);
    // The move of 2016 came last in the answer and is the first one in the chart.
    EXPECT_EQ(chart->Transfers().first().Timestamp, UtcDay(2016, 7, 1)) << "the chart runs oldest first";
    // Each of the three transfers has one period cell and one point.
    EXPECT_EQ(FindAll(shown, u"TransferPeriodCell"_s).size(), 3);
    EXPECT_EQ(FindAll(shown, u"TransferChartPoint"_s).size(), 3);
    const auto points = chart->LinePoints();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].x(), 0.0);
    const double drawing = chart->DrawingHeight();
    // The y axis runs downwards, so the base line has the large value. The fee of 0 in 2016 is
    // drawn 1.5 above the bottom, and the 20 million of 2022 is drawn 1.5 below the top.
    EXPECT_DOUBLE_EQ(points[0].y(), drawing - 1.5) << "the lowest fee sits on the base line";
    EXPECT_DOUBLE_EQ(points[2].y(), 1.5) << "the highest fee tops the chart";
    EXPECT_TRUE(Find(shown, u"CurrentValueAxis"_s)->isVisible());
    // The caption of the end year starts where the first two columns end, so its position is the
    // sum of their widths.
    EXPECT_DOUBLE_EQ(Find(shown, u"TransferHistoryEndYearTextBlock"_s)->property("x").toDouble(),
                     chart->ColumnWidths()[0] + chart->ColumnWidths()[1]);

    // A wider tab keeps the snapshot but lays the line out on the new columns.
    const auto before = chart->ColumnWidths();
    // The settling lets the new width reach the chart before it is read again. The old widths were
    // copied beforehand for the comparison.
    view->setWidth(720);
    Settle();
    EXPECT_EQ(chart->Transfers().size(), 3);
    EXPECT_GT(chart->ColumnWidths()[0], before[0]);
    // The second point lies on the right edge of the first column, so it must move along when that
    // column grows.
    EXPECT_DOUBLE_EQ(chart->LinePoints()[1].x(), chart->ColumnWidths()[0]);
}

TEST_F(PlayerDetailsViewTest, TheChartIsBuiltWhenTheHistoryArrivesAfterTheTabIsShown)
{
    // The same data as an ordinary load, with the order turned round: the view is shown on an
    // empty tab and the player is handed over afterwards.
    auto loaded = FootballPlayer(8);
    loaded->HasTransferHistory = true;
    loaded->MarketValue = 15'000'000;
    data->GetPlayerDetailsAsyncValue = loaded;
    data->GetPlayerTransferHistoryValue = QList<std::shared_ptr<Transfer>> {
        MoveTo(2, u"Second FC"_s, UtcDay(2020, 7, 1), 5'000'000),
        MoveTo(1, u"First FC"_s, UtcDay(2016, 7, 1), 0),
    };
    ::Qorvalynx::ViewModels::Tabs::PlayerDetailsTabViewModel tab;
    // As on the player's page: the tab shows first, the player and his history come later.
    QQuickItem* shown = Show(&tab);
    // Only the root view is required at this stage, because the tab has no player yet.
    ASSERT_TRUE(shown);
    tab.Handle(FootballPlayer(8));
    Pump();
    ASSERT_TRUE(tab.IsLoaded());
    // Pump has completed the loading; this gives the view time to build the chart from the history
    // that has now arrived.
    Settle();
    auto* chart = qobject_cast<Views::TransferChart*>(Find(shown, u"TransferChartContainer"_s));
    ASSERT_TRUE(chart);
    ASSERT_TRUE(chart->ChartLoaded());
    // Both transfers must be in the snapshot, and the cells and points counted below must have
    // been created for them as well.
    EXPECT_EQ(chart->Transfers().size(), 2);
    EXPECT_EQ(FindAll(shown, u"TransferPeriodCell"_s).size(), 2);
    EXPECT_EQ(FindAll(shown, u"TransferChartPoint"_s).size(), 2);
}

TEST_F(PlayerDetailsViewTest, APlayerWithoutTransfersShowsNoChart)
{
    // Neither the history flag nor a list of transfers is set, in contrast to the tests above.
    auto loaded = FootballPlayer(9);
    loaded->Nationality = u"Italy"_s;
    data->GetPlayerDetailsAsyncValue = loaded;
    ::Qorvalynx::ViewModels::Tabs::PlayerDetailsTabViewModel tab;
    tab.Handle(FootballPlayer(9));
    Pump();
    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    EXPECT_EQ(FindAll(shown, u"TransferRow"_s).size(), 0);
    // The section is still found in the tree, only hidden.
    EXPECT_FALSE(Find(shown, u"TransferChartSection"_s)->isVisible());
    // The chart item exists even inside the hidden section, so the test can ask it whether it was
    // ever built.
    auto* chart = qobject_cast<Views::TransferChart*>(Find(shown, u"TransferChartContainer"_s));
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->ChartLoaded()) << "a chart never shown is not built";
    EXPECT_EQ(FindAll(shown, u"TransferChartPoint"_s).size(), 0);
}

using PlayerStatisticsViewTest = PlayerViewsFixture;

TEST_F(PlayerStatisticsViewTest, ShowsTheGroupsAndTheirStatistics)
{
    // The competition name given here is what the picker has to show at the end of the test.
    auto player = PlayerInOneSeason(4, 17, u"Premier League"_s, 5, u"2023/2024"_s);

    // Makes a group in which every statistic has the value 12. The first string of a pair is the
    // key under which the value is stored, the second is its label. With more set, the group also
    // gets a nested group, and it is that group whose row shows the icon.
    auto group = [](const QString& name, QList<std::pair<QString, QString>> rows, bool more) {
        auto g = std::make_shared<PlayerStatisticGroup>();
        g->GroupName = name;
        g->StatisticsItems = rows;
        API::JsonMap<QString> values;
        for (const auto& [key, unused] : rows)
            values.Set(key, u"12"_s);
        g->StatisticsValues = values;
        if (more) {
            g->More = std::make_shared<PlayerStatisticGroup>();
            g->More->StatisticsItems = QList<std::pair<QString, QString>> { { u"shotsOnTarget"_s, u"Shots on target"_s } };
        }
        return g;
    };
    auto statistics = std::make_shared<PlayerStatistics>();
    statistics->Groups = QList<std::shared_ptr<PlayerStatisticGroup>> {
        group(u"Matches"_s, { { u"appearances"_s, u"Appearances"_s }, { u"minutesPlayed"_s, u"Minutes"_s } }, false),
        group(u"Attacking"_s, { { u"goals"_s, u"Goals"_s } }, true),
    };
    data->GetPlayerUniqueTournamentSeasonStatisticsAsyncValue = statistics;

    ::Qorvalynx::ViewModels::Tabs::PlayerStatisticsTabViewModel tab;
    // Loads the tab for the player. Statistics must be there before the view is shown, since the
    // row checks depend on them.
    Open(tab, player);
    ASSERT_TRUE(tab.Statistics());

    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    QQuickItem* list = Find(shown, u"ListView"_s);
    // Groups and statistics form one flat list, each group followed by its own items. Groups with
    // two items and one item make 1 + 2 + 1 + 1 = 5 rows, which puts the second group at index 3.
    ASSERT_EQ(RowNames(list), (QStringList { u"StatisticsGroupTemplate"_s, u"StatisticItemTemplate"_s, u"StatisticItemTemplate"_s,
                                             u"StatisticsGroupTemplate"_s, u"StatisticItemTemplate"_s }));
    const auto rows = Rows(list);
    EXPECT_EQ(TextOf(rows[1], u"StatisticValueTextBlock"_s), u"12"_s);
    EXPECT_FALSE(TextOf(rows[1], u"StatisticNameTextBlock"_s).isEmpty());
    // Row 0 is the group built without further statistics, row 3 the one built with them.
    EXPECT_FALSE(Find(rows[0], u"MoreIcon"_s)->isVisible());
    EXPECT_TRUE(Find(rows[3], u"MoreIcon"_s)->isVisible());
    EXPECT_TRUE(Find(rows[3], u"Divider"_s)->isVisible());

    // The divider follows its view model while shown.
    auto* attacking = static_cast<ViewModels::Items::PlayerStatisticsGroupViewModel*>(tab.Statistics()->At(3).get());
    // The index in the view model's list matches the index of the row, so this is the object
    // behind rows[3]. No pump is needed: the divider has to change with the property itself.
    attacking->SetDividerVisibility(Visibility::Collapsed);
    EXPECT_FALSE(Find(rows[3], u"Divider"_s)->isVisible());
    EXPECT_EQ(Find(shown, u"TournamentPicker"_s)->property("displayText").toString(), u"Premier League"_s);
}

TEST_F(PlayerStatisticsViewTest, TheLastRatingsStandAboveTheGroupsOnlyWhileThePlayerHasSome)
{
    auto player = PlayerInOneSeason(5, 18, u"Cup"_s, 6, u"2024/2025"_s);
    auto group = std::make_shared<PlayerStatisticGroup>();
    group->GroupName = u"Matches"_s;
    group->StatisticsItems = QList<std::pair<QString, QString>> { { u"appearances"_s, u"Appearances"_s } };
    group->StatisticsValues = API::JsonMap<QString>();
    // The map is reached through a pointer-like member, so an empty map was assigned before this
    // first value is set.
    group->StatisticsValues->Set(u"appearances"_s, u"9"_s);
    auto statistics = std::make_shared<PlayerStatistics>();
    // The average gives the chart its horizontal line, which is checked further down.
    statistics->AvgRating = u"7.1"_s;
    statistics->Groups = QList<std::shared_ptr<PlayerStatisticGroup>> { group };
    data->GetPlayerUniqueTournamentSeasonStatisticsAsyncValue = statistics;
    auto ratings = std::make_shared<PlayerRatingList>();
    // Three events with ids 71 to 73. Subtracting 60 from the id gives the 11th, 12th and 13th of
    // September, so the ratings are in order of time.
    for (const auto& [eventId, rating] : { std::pair { 71, u"6.4"_s }, std::pair { 72, u"8.2"_s }, std::pair { 73, u"7.0"_s } }) {
        auto entry = std::make_shared<PlayerRating>();
        entry->EventId = eventId;
        entry->Rating = rating;
        entry->StartTimestamp = UtcDay(2024, 9, eventId - 60);
        ratings->append(entry);
    }
    data->GetPlayerUniqueTournamentSeasonLastRatingsAsyncValue = ratings;

    ::Qorvalynx::ViewModels::Tabs::PlayerStatisticsTabViewModel tab;
    Open(tab, player);
    // The section depends on this list, so the test stops here if the ratings were not loaded.
    ASSERT_TRUE(tab.LastRatings());
    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);

    QQuickItem* section = Find(shown, u"LastRatingsSection"_s);
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->isVisible());
    EXPECT_GT(section->height(), 0);
    QQuickItem* chart = Find(section, u"LastRatingsView"_s);
    ASSERT_TRUE(chart);
    // Both sides are compared as QObject pointers: the chart must be bound to the very list that
    // the tab holds, not to a copy.
    EXPECT_EQ(chart->property("dataContext").value<QObject*>(), static_cast<QObject*>(tab.LastRatings().get()));
    const auto buttons = FindAll(section, u"RatingButton"_s);
    ASSERT_EQ(buttons.size(), 3);
    // The middle one of three ratings, so the expected text does not depend on which end the chart
    // starts from.
    EXPECT_EQ(buttons[1]->property("text").toString(), u"8.2"_s);
    EXPECT_TRUE(Find(section, u"AverageRatingLine"_s)->isVisible()) << "the season average is drawn";
    // Above the first group, whose divider gives way to the chart.
    const auto rows = Rows(Find(shown, u"ListView"_s));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0]->objectName(), u"StatisticsGroupTemplate"_s);
    // The section and the row have different parents, so both edges are turned into scene
    // coordinates first. Half a pixel is allowed for rounding in the layout.
    EXPECT_LE(section->mapToScene(QPointF(0, section->height())).y(), rows[0]->mapToScene(QPointF()).y() + 0.5);
    EXPECT_FALSE(Find(rows[0], u"Divider"_s)->isVisible());

    // Another season without ratings: the chart goes, the rows stay.
    data->GetPlayerUniqueTournamentSeasonLastRatingsAsyncValue = nullptr;
    // Reloads with the same parameters, now that the answer for the ratings is null, and blocks
    // until the load has finished. The settling lets the view lay itself out again.
    Qorvalynx::Async::WaitFor(tab.LoadStatisticsForCurrentParameters());
    Settle();
    EXPECT_FALSE(tab.LastRatings());
    // The section remains in the tree but is hidden, and its height must be 0 so that it leaves no
    // gap above the rows.
    section = Find(shown, u"LastRatingsSection"_s);
    ASSERT_TRUE(section);
    EXPECT_FALSE(section->isVisible());
    EXPECT_EQ(section->height(), 0);
    const auto after = Rows(Find(shown, u"ListView"_s));
    ASSERT_FALSE(after.isEmpty());
    // With the chart gone, the first group shows its divider again.
    EXPECT_TRUE(Find(after[0], u"Divider"_s)->isVisible());
    EXPECT_EQ(TextOf(after[1], u"StatisticValueTextBlock"_s), u"9"_s);
    // The view goes before its view model, as a page's view goes before its tabs.
    delete view;
    // The fixture still has this member, so it must not be left pointing at the deleted view.
    view = nullptr;
}

// A page may drop or replace a tab while the tab's view is still hosted: the view has then let go of
// every list of the tab (the pickers hold no model) before the tab's last part is gone, and it is
// torn down afterwards without reaching into the tab.
TEST_F(PlayerStatisticsViewTest, AHostedViewOutlivingItsTabHoldsNoneOfTheTabsLists)
{
    auto season = [](int id, const QString& name) {
        auto s = std::make_shared<Season>();
        s->Id = id;
        s->Name = name;
        return s;
    };
    // The first competition has one season and the one added below has two, so the count in the
    // season picker tells which of them is selected.
    auto player = PlayerInOneSeason(6, 17, u"Premier League"_s, 5, u"2023/2024"_s);
    auto cup = std::make_shared<PlayerStatisticsInfo>();
    cup->UniqueTournamentId = 18;
    cup->UniqueTournamentName = u"Cup"_s;
    cup->Seasons = QList<std::shared_ptr<Season>> { season(7, u"2022/2023"_s), season(8, u"2021/2022"_s) };
    player->Statistics->append(cup);
    auto group = std::make_shared<PlayerStatisticGroup>();
    group->GroupName = u"Matches"_s;
    group->StatisticsItems = QList<std::pair<QString, QString>> { { u"appearances"_s, u"Appearances"_s } };
    auto statistics = std::make_shared<PlayerStatistics>();
    statistics->Groups = QList<std::shared_ptr<PlayerStatisticGroup>> { group };
    data->GetPlayerUniqueTournamentSeasonStatisticsAsyncValue = statistics;

    // Held by pointer so that the test can destroy the tab at a chosen moment, while the view is
    // still hosted.
    auto tab = std::make_unique<::Qorvalynx::ViewModels::Tabs::PlayerStatisticsTabViewModel>();
    Open(*tab, player);

    // Hosted through View.model, as a page's pivot hosts its tabs.
    QQmlComponent component(&viewHost->engine);
    // The host binds View.model to its own pageItem property, which starts as null. Nothing is
    // hosted until the property is set from outside.
    component.setData("import QtQuick\nimport Qorvalynx.Views\n"
                      "Item { width: 480; height: 900; property var pageItem: null; View.model: pageItem }",
                      QUrl(u"qrc:/TabHost.qml"_s));
    std::unique_ptr<QQuickItem> host(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(host) << component.errorString().toStdString();
    // This sets the visual parent only. The unique_ptr remains the owner and decides when the host
    // and its view go.
    host->setParentItem(viewHost->window.contentItem());
    host->setProperty("pageItem", QVariant::fromValue<QObject*>(tab.get()));
    // The false asks for an existing attached object without creating one, so null would mean that
    // the QML above attached nothing.
    auto* attached = qobject_cast<Views::ViewAttached*>(qmlAttachedPropertiesObject<Views::View>(host.get(), false));
    ASSERT_TRUE(attached);
    // A QPointer turns null when the item is deleted, which lets the test tell at any later step
    // whether the view is still alive.
    QPointer<QQuickItem> shown = attached->ViewItem();
    ASSERT_TRUE(shown);
    Pump();
    QQuickItem* tournaments = Find(shown, u"TournamentPicker"_s);
    QQuickItem* seasons = Find(shown, u"SeasonPicker"_s);
    ASSERT_TRUE(tournaments && seasons);
    EXPECT_EQ(tournaments->property("count").toInt(), 2);
    // The first competition is selected at the start, and it has a single season.
    EXPECT_EQ(seasons->property("count").toInt(), 1);

    // Another competition: the tab replaces its list of seasons and the picker follows.
    QMetaObject::invokeMethod(shown, "selectTournament", Q_ARG(QVariant, 1));
    Pump();
    EXPECT_EQ(seasons->property("count").toInt(), 2);
    // After the switch the picker stands on the first season of the new list.
    EXPECT_EQ(seasons->property("displayText").toString(), u"2022/2023"_s);

    // The tab goes first. (Reading a picker's model as a null test never follows its pointer.)
    auto holdsAModel = [](QQuickItem* picker) {
        const QVariant model = picker->property("model");
        return model.isValid() && !model.isNull();
    };
    bool heldWhenTheTabWent = false;
    // QObject emits this signal from its own destructor, when the members of the derived tab are
    // already destroyed. A picker that still had a model at this moment would be holding a list
    // that no longer exists. The result is stored and checked after the reset, when the pump has
    // run.
    QObject::connect(tab.get(), &QObject::destroyed, [&] { heldWhenTheTabWent = holdsAModel(tournaments) || holdsAModel(seasons); });
    tab.reset();
    Pump();
    EXPECT_FALSE(heldWhenTheTabWent);
    // The view must have survived its tab, since its pickers are read next.
    ASSERT_TRUE(shown);
    // With its model gone, the view has no data context, both pickers are empty and the host
    // reports no model.
    EXPECT_EQ(shown->property("dataContext").value<QObject*>(), nullptr);
    EXPECT_EQ(tournaments->property("count").toInt(), 0);
    EXPECT_EQ(seasons->property("count").toInt(), 0);
    EXPECT_EQ(Views::View::GetModel(host.get()), nullptr);

    // Then its view, with its host.
    host.reset();
    Pump();
    // Objects released with deleteLater go only when their DeferredDelete event is delivered.
    // Sending these events explicitly completes the deletion before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
}

using RankingsViewTest = PlayerViewsFixture;

TEST_F(RankingsViewTest, FootballRowsShowRankAndTheirUpOrDownMark)
{
    auto list = std::make_shared<FifaRankingList>();
    // The ranking also gives the team its id, 11 to 13 here, so the teams stay distinct. All rows
    // carry the same date of update.
    auto row = [](int ranking, int change, const QString& name) {
        auto item = std::make_shared<FifaRankingItem>();
        item->Ranking = ranking;
        item->Points = 1800.5;
        item->PositionsChanged = change;
        item->UpdatedAtTimestamp = UtcDay(2024, 2, 15);
        item->Team = std::make_shared<Team>();
        item->Team->Id = ranking + 10;
        item->Team->Name = name;
        return item;
    };
    // One team that rose by two places, one that fell by one and one that stayed: the three cases
    // the marks have to tell apart.
    list->append(row(1, 2, u"Argentina"_s));
    list->append(row(2, -1, u"France"_s));
    list->append(row(3, 0, u"England"_s));
    data->GetListFifaRankingAsyncValue = list;
    ::Qorvalynx::ViewModels::Tabs::FootballRankingsTabViewModel tab;
    Open(tab, RankingsType::FIFA);
    ASSERT_TRUE(tab.Items());

    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    QQuickItem* listView = Find(shown, u"ListView"_s);
    ASSERT_TRUE(listView);
    // Two leading rows, the date and the header, stand before the teams, so the first team is at
    // index 2.
    ASSERT_EQ(RowNames(listView), (QStringList { u"LastUpdatedTemplate"_s, u"FifaRankingHeaderTemplate"_s, u"FifaRankingItemTemplate"_s,
                                                 u"FifaRankingItemTemplate"_s, u"FifaRankingItemTemplate"_s }));
    const auto rows = Rows(listView);
    // Checks the month alone and leaves the rest of the date format open.
    EXPECT_TRUE(TextOf(rows[0], u"LastUpdatedTextBlock"_s).contains(u"Feb"_s));
    EXPECT_EQ(TextOf(rows[1], u"PointsCaption"_s), u"Points"_s);
    EXPECT_EQ(TextOf(rows[2], u"TeamNameTextBlock"_s), u"Argentina"_s);
    // Compares only the start, so the view may add something after the number.
    EXPECT_TRUE(TextOf(rows[2], u"RankTextBlock"_s).startsWith(u"1"_s));
    // One line for each team, with the up mark first and the down mark second. The changes 2, -1
    // and 0 give up, down and neither.
    const bool marks[3][2] = { { true, false }, { false, true }, { false, false } };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Find(rows[2 + i], u"RankUpImage"_s)->isVisible(), marks[i][0]) << i;
        EXPECT_EQ(Find(rows[2 + i], u"RankDownImage"_s)->isVisible(), marks[i][1]) << i;
    }
}

TEST_F(RankingsViewTest, TennisRowsHideAMissingRankChangeAndBindOnce)
{
    auto list = std::make_shared<CategoryRankingList>();
    // Tennis rows carry the previous ranking in place of a ready-made change, so the difference
    // has to be worked out from the two. FullName differs from Name to show which of them the view
    // uses.
    auto row = [](int ranking, int previous, const QString& name) {
        auto item = std::make_shared<CategoryRanking>();
        item->Ranking = ranking;
        item->RankingPrevious = previous;
        item->Points = 9000 - ranking;
        item->UpdatedAtTimestamp = UtcDay(2024, 2, 26);
        item->Team = std::make_shared<Team>();
        item->Team->Id = ranking + 100;
        item->Team->Name = name;
        item->Team->FullName = name + u" Full"_s;
        return item;
    };
    // Equal rankings mean no change; the second player went from 4 to 2, a rise of two places.
    list->append(row(1, 1, u"Sinner"_s));
    list->append(row(2, 4, u"Alcaraz"_s));
    data->GetCategoryRankingsAsyncValue = list;
    ::Qorvalynx::ViewModels::Tabs::TennisRankingsTabViewModel tab;
    Open(tab, RankingsType::ATP);
    ASSERT_TRUE(tab.Items());

    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    const auto rows = Rows(Find(shown, u"ListView"_s));
    // One leading row and two players, so the players are at indexes 1 and 2.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1]->objectName(), u"TennisRankingItemTemplate"_s);
    // Without a change the text and both marks are hidden, so the row does not show a zero.
    EXPECT_FALSE(Find(rows[1], u"RankChangeTextBlock"_s)->isVisible());
    EXPECT_FALSE(Find(rows[1], u"MovedUpImage"_s)->isVisible());
    EXPECT_FALSE(Find(rows[1], u"MovedDownImage"_s)->isVisible());
    EXPECT_TRUE(Find(rows[2], u"RankChangeTextBlock"_s)->isVisible());
    // The distance from 4 to 2 is shown in brackets, and the direction is left to the mark beside
    // it.
    EXPECT_EQ(TextOf(rows[2], u"RankChangeTextBlock"_s), u"(2)"_s);
    EXPECT_TRUE(Find(rows[2], u"MovedUpImage"_s)->isVisible());
    // The row shows the full name, not the short one.
    EXPECT_EQ(TextOf(rows[2], u"PlayerNameTextBlock"_s), u"Alcaraz Full"_s);
}

TEST_F(RankingsViewTest, RugbyRowWithoutItsTeamDimsFlagAndCountryOnly)
{
    // Ireland is the row with a team and Fiji the one without. Both have a country and a flag, so
    // a difference in opacity can only come from the team.
    auto row = [](int ranking, int previous, bool withTeam) {
        auto item = std::make_shared<RugbyRankingItem>();
        item->Ranking = ranking;
        item->RankingPrevious = previous;
        item->Points = 90.5;
        item->Country = withTeam ? u"Ireland"_s : u"Fiji"_s;
        item->Flag = withTeam ? u"ireland"_s : u"fiji"_s;
        if (withTeam) {
            item->Team = std::make_shared<Team>();
            item->Team->Id = 4;
        }
        return item;
    };
    // Ireland moves from 2 to 1 and Fiji from 1 to 2, so one row has to show the up mark and the
    // other the down mark.
    data->GetListRugbyUnionRankingAsyncValue = QList<std::shared_ptr<RugbyRankingItem>> { row(1, 2, true), row(2, 1, false) };
    ::Qorvalynx::ViewModels::Tabs::RugbyRankingsTabViewModel tab;
    Open(tab, RankingsType::RugbyUnion);
    ASSERT_TRUE(tab.Items());

    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    const auto rows = Rows(Find(shown, u"ListView"_s));
    QStringList names;
    for (auto* r : rows)
        names << r->objectName();
    // Checks the last name in the list; on failure the names of all rows are printed.
    ASSERT_TRUE(names.endsWith(u"RugbyRankingItemTemplate"_s)) << names.join(u',').toStdString();
    // Counted from the end, so the number of rows standing before the teams does not matter.
    QQuickItem* ireland = rows[rows.size() - 2];
    QQuickItem* fiji = rows.last();
    EXPECT_TRUE(Find(ireland, u"RankUpImage"_s)->isVisible());
    EXPECT_TRUE(Find(fiji, u"RankDownImage"_s)->isVisible());
    // Flag and country are drawn at half strength, while the points of the same row keep their
    // full opacity.
    EXPECT_DOUBLE_EQ(Find(fiji, u"CountryFlag"_s)->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(Find(fiji, u"CountryTextBlock"_s)->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(Find(fiji, u"PointsTextBlock"_s)->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(Find(ireland, u"CountryTextBlock"_s)->opacity(), 1.0);
}

// Every rankings list shows its info line with the lists' own template, which follows later
// changes of the item's text and symbol.
TEST_F(RankingsViewTest, TheInfoLineOfEveryRankingFollowsItsItem)
{
    // The rows hold little more than a ranking, because this test needs lists that load, not their
    // contents.
    auto uefa = std::make_shared<UefaRankingList>();
    uefa->append(std::make_shared<UefaRankingItem>());
    uefa->front()->Ranking = 1;
    uefa->front()->Country = u"Spain"_s;
    data->GetListUefaRankingAsyncValue = uefa;
    auto rugbyRow = std::make_shared<RugbyRankingItem>();
    rugbyRow->Ranking = 1;
    data->GetListRugbyUnionRankingAsyncValue = QList<std::shared_ptr<RugbyRankingItem>> { rugbyRow };
    auto tennisList = std::make_shared<CategoryRankingList>();
    tennisList->append(std::make_shared<CategoryRanking>());
    tennisList->front()->Ranking = 1;
    data->GetCategoryRankingsAsyncValue = tennisList;

    ::Qorvalynx::ViewModels::Tabs::FootballRankingsTabViewModel football;
    Open(football, RankingsType::UEFA);
    ::Qorvalynx::ViewModels::Tabs::RugbyRankingsTabViewModel rugby;
    Open(rugby, RankingsType::RugbyUnion);
    ::Qorvalynx::ViewModels::Tabs::TennisRankingsTabViewModel tennis;
    Open(tennis, RankingsType::ATP);
    // The service's lists give only the UEFA coefficients an info line; the others show one as well.
    auto factory = ::Qorvalynx::Infrastructure::IoC::Resolve<::Qorvalynx::Infrastructure::IViewModelFactory>();
    // Both tabs are addressed through their common base class, which is where the list of items is
    // reached.
    for (auto* tab : { static_cast<::Qorvalynx::ViewModels::ItemsTabViewModel*>(&rugby), static_cast<::Qorvalynx::ViewModels::ItemsTabViewModel*>(&tennis) }) {
        ASSERT_TRUE(tab->Items());
        // Appended after the rows of the service, so the line is the last item in these lists too.
        // The loop below relies on that when it takes the item at Count() - 1.
        tab->Items()->Add(factory->CreateViewModel<::Qorvalynx::ViewModels::Items::InfoItemViewModel>(
            std::make_shared<::Qorvalynx::ViewModels::Contexts::InfoItemViewModelContext>(u"About this list"_s, true)));
    }

    for (auto* tab : { static_cast<::Qorvalynx::ViewModels::ItemsTabViewModel*>(&football), static_cast<::Qorvalynx::ViewModels::ItemsTabViewModel*>(&rugby),
                       static_cast<::Qorvalynx::ViewModels::ItemsTabViewModel*>(&tennis) }) {
        // Adds the class name of the tab to each failure, since the same checks run for three
        // tabs.
        SCOPED_TRACE(tab->metaObject()->className());
        ASSERT_TRUE(tab->Items());
        // The cast gives null if the last item is anything else than an info line, and the
        // assertion then stops the test.
        auto line = std::dynamic_pointer_cast<::Qorvalynx::ViewModels::Items::InfoItemViewModel>(tab->Items()->At(tab->Items()->Count() - 1));
        ASSERT_TRUE(line);
        QQuickItem* shown = Show(tab);
        ASSERT_TRUE(shown);
        const auto rows = Rows(Find(shown, u"ListView"_s));
        // The row is found by the name of its template, so the search does not depend on its
        // position in the view.
        auto found = std::find_if(rows.begin(), rows.end(), [](QQuickItem* row) { return row->objectName() == u"InfoItemTemplate"_s; });
        ASSERT_NE(found, rows.end());
        QQuickItem* info = Find(*found, u"InfoView"_s);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->property("displayText").toString(), line->Text());

        // Changed while the line is on screen. Text and symbol are read back without a pump, so
        // the bindings have to react at once.
        line->SetText(u"Updated weekly"_s);
        EXPECT_EQ(info->property("displayText").toString(), u"Updated weekly"_s);
        line->SetInfoImageVisibility(::Qorvalynx::ViewModels::Visibility::Collapsed);
        EXPECT_FALSE(info->property("imageVisible").toBool());
        // Switched back on as well, so that the binding is shown to work in both directions and to
        // survive the first change.
        line->SetInfoImageVisibility(::Qorvalynx::ViewModels::Visibility::Visible);
        EXPECT_TRUE(info->property("imageVisible").toBool());
        // Each pass shows another tab, so the view of this one is removed first, while its view
        // model is still alive. The null keeps the member from pointing at a deleted item.
        delete view;
        view = nullptr;
    }
}

} // namespace PlayerViewsTests
