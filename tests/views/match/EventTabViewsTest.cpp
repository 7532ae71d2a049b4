/*
 * Checks the statistics, innings, lineups and media tabs by loading a real tab view model from
 * canned replies and reading the texts, visibility and geometry of the view built for it. Each tab
 * test keeps one order: the view model handles an event, the fake data service gets its reply, the
 * load is awaited, and only then is the view shown and searched by object name. The helpers at the
 * top build replies whose values differ by position, so a swapped row or side shows up. One
 * further test checks the margin arithmetic of the statistics row without a view.
 */
#include "EventViewsFixture.h"

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventHighlightList.h"
#include "api/model/EventLineups.h"
#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsItem.h"
#include "api/model/EventStatisticsPeriod.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/Player.h"
#include "foundation/async/WaitFor.h"
#include "viewmodels/match/InningsTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"
#include "views/match/StatisticsRowRules.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Tests::TextOf;
using Qorvalynx::Async::WaitFor;

namespace {

// Builds one period whose group holds two statistics, with home and away values that differ so
// that swapped sides would be noticed.
std::shared_ptr<EventStatistics> TabViewsStatisticsReply()
{
    auto group = std::make_shared<EventStatisticsGroup>();
    group->StatisticsItems.emplace();
    for (const auto& [name, home, away] : { std::tuple { u"Shots"_s, u"12"_s, u"7"_s }, std::tuple { u"Corners"_s, u"5"_s, u"3"_s } }) {
        auto item = std::make_shared<EventStatisticsItem>();
        item->Name = name;
        item->Home = home;
        item->Away = away;
        group->StatisticsItems->append(item);
    }
    auto period = std::make_shared<EventStatisticsPeriod>();
    period->Period = u"ALL"_s;
    period->Groups.emplace();
    // The same group object goes in twice, so two statistics in two groups give the four rows the
    // test counts.
    period->Groups->append(group);
    period->Groups->append(group);
    auto statistics = std::make_shared<EventStatistics>();
    statistics->Periods.emplace();
    statistics->Periods->append(period);
    return statistics;
}

// The team name is worked into each batsman's name, so a row tells which inning it came from.
// Number 2 gives team id 72, and the batsmen score 10 and 20.
std::shared_ptr<CricketInning> TabViewsInning(int number, const QString& team)
{
    auto inning = std::make_shared<CricketInning>();
    inning->Number = number;
    inning->BattingTeam = std::make_shared<Team>();
    inning->BattingTeam->Id = 70 + number;
    inning->BattingTeam->Name = team;
    inning->BattingLine.emplace();
    for (int id : { 1, 2 }) {
        auto batsman = std::make_shared<CricketBatsman>();
        batsman->Id = id;
        batsman->Name = team + u" batsman "_s + QString::number(id);
        batsman->Score = 10 * id;
        batsman->Balls = 12;
        // Only the first batsman is out. Both carry a wicket name and a bowler, so the second row
        // can hide its bowler only by going by the type id.
        batsman->WicketTypeId = id == 1 ? 1 : 0;
        batsman->WicketTypeName = u"bowled"_s;
        batsman->WicketBowler = std::make_shared<CricketBowler>();
        batsman->WicketBowler->Name = u"Bowler"_s;
        inning->BattingLine->append(batsman);
    }
    inning->BowlingLine.emplace();
    // An empty bowler is enough here, as only the number of bowling rows is checked.
    inning->BowlingLine->append(std::make_shared<CricketBowler>());
    return inning;
}

// Gives each side three players with ids that cannot collide: 100 to 102 at home, 200 to 202 away.
// Shirt numbers run from 1 to 3 on both sides.
std::shared_ptr<EventLineups> TabViewsLineups()
{
    auto lineups = std::make_shared<EventLineups>();
    for (bool home : { true, false }) {
        EventLineups::PlayerList side;
        for (int i = 0; i < 3; ++i) {
            auto entry = std::make_shared<LineupsPlayer>();
            entry->Id = (home ? 100 : 200) + i;
            entry->ShirtNumber = i + 1;
            entry->Player = std::make_shared<Player>();
            entry->Player->Id = entry->Id;
            entry->Player->Name = (home ? u"Home player "_s : u"Away player "_s) + QString::number(i);
            side.append(entry);
        }
        if (home)
            lineups->SetHome(side);
        else
            lineups->SetAway(side);
    }
    return lineups;
}

class EventTabViewsTest : public EventViewsTesting::EventViewsFixture
{
};

} // namespace

TEST(StatisticsRowRulesTest, TheNameKeepsClearOfTheWiderValueBoxAndNeverShrinks)
{
    using Views::StatisticsRowRules;
    // The box is compared with the current margin itself, and 32 is added only when the box is
    // wider. That is why 40 against 68 stays 68, although 40 + 32 would be 72, while 78 against 68
    // becomes 110.
    const struct
    {
        double box;
        double current;
        double expected;
    } cases[] = {
        { 36, 0, 68 },      // the first box
        { 78, 68, 110 },    // a box 10 wider than the margin
        { 40, 68, 68 },     // a narrower box leaves it
        { 68, 68, 68 },     // not wider: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatisticsRowRules::descriptionMargin(c.box, c.current), c.expected) << c.box << " " << c.current;
}

TEST_F(EventTabViewsTest, StatisticsTabShowsEachStatisticWithBothValues)
{
    ViewModels::Tabs::StatisticsTabViewModel tab;
    tab.Handle(MakeEvent(1));
    data->GetEventStatisticsAsyncValue = TabViewsStatisticsReply();
    WaitFor(tab.LoadStatisticsAsync());

    auto* view = ShowView(&tab);
    ASSERT_TRUE(view);
    const auto rows = Shown(view, u"StatisticRow"_s);
    // The first group's rows come first, so row 0 is the first statistic of the reply. The size is
    // asserted because the lines below index into the list.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(TextOf(rows[0], u"HomeValueTextBlock"_s), u"12"_s);
    EXPECT_EQ(TextOf(rows[0], u"DescriptionTextBlock"_s), u"Shots"_s);
    EXPECT_EQ(TextOf(rows[0], u"AwayValueTextBlock"_s), u"7"_s);
    auto* box = Find(rows[0], u"HomeValueBorder"_s);
    auto* name = Find(rows[0], u"DescriptionTextBlock"_s);
    ASSERT_TRUE(box && name);
    // The anchors are read as an object property and the margin by name from it, so the check
    // covers the margin the laid-out row really has.
    EXPECT_GE(name->property("anchors").value<QObject*>()->property("leftMargin").toDouble(), box->width() + 32);
}

TEST_F(EventTabViewsTest, InningsTabListsTheChosenInningAndChangesWithTheChooser)
{
    ViewModels::Tabs::InningsTabViewModel tab;
    tab.Handle(MakeEvent(9, Status::Finished(), Sport::Cricket()));
    data->GetEventInningsAsyncValue = QList<std::shared_ptr<CricketInning>> { TabViewsInning(1, u"India"_s), TabViewsInning(2, u"Kenya"_s) };
    WaitFor(tab.LoadInningsAsync());

    auto* view = ShowView(&tab);
    ASSERT_TRUE(view);
    auto* chooser = Find(view, u"InningsComboBox"_s);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->property("count").toInt(), 2);
    EXPECT_EQ(chooser->property("currentIndex").toInt(), 0);
    auto batting = Shown(view, u"BattingLineRow"_s);
    ASSERT_EQ(batting.size(), 2);
    EXPECT_EQ(TextOf(batting[0], u"BatsmanNameTextBlock"_s), u"India batsman 1"_s);
    // The second batsman's score is 10 * 2.
    EXPECT_EQ(TextOf(batting[1], u"RunsTextBlock"_s), u"20"_s);
    // Not out: no dismissal texts.
    EXPECT_FALSE(Find(batting[1], u"BowlerTextBlock"_s)->isVisible());
    EXPECT_TRUE(Find(batting[0], u"BowlerTextBlock"_s)->isVisible());
    EXPECT_EQ(Shown(view, u"BowlingLineRow"_s).size(), 1);
    // The reply sets no extras, yet the inning still has its one extras row.
    EXPECT_EQ(Shown(view, u"BattingExtrasRow"_s).size(), 1);

    // The choice is made on the view model, not in the combo box, so the chooser has to follow it.
    // Settling comes first to let the view catch up, and the rows are then looked up again because
    // the earlier list was taken for the first inning.
    tab.SelectInning(1);
    Settle();
    EXPECT_EQ(chooser->property("currentIndex").toInt(), 1);
    batting = Shown(view, u"BattingLineRow"_s);
    ASSERT_FALSE(batting.isEmpty());
    EXPECT_TRUE(TextOf(batting[0], u"BatsmanNameTextBlock"_s).startsWith(u"Kenya"_s));
}

TEST_F(EventTabViewsTest, LineupsTabShowsTeamsAndPlayers)
{
    ViewModels::Tabs::LineupsTabViewModel tab;
    tab.Handle(MakeEvent(3));
    data->GetEventLineupsAsyncValue = TabViewsLineups();
    WaitFor(tab.LoadLineups());

    auto* view = ShowView(&tab);
    ASSERT_TRUE(view);
    const auto teams = Shown(view, u"TeamNameTextBlock"_s);
    ASSERT_EQ(teams.size(), 2);
    EXPECT_EQ(teams[0]->property("text").toString(), u"Home FC"_s);
    // The item list can hold rows of other types, so the expected number of names is counted from
    // the view model by type name.
    int playerRows = 0;
    for (const auto& row : tab.Items()->ItemList())
        playerRows += row->TypeName() == u"LineupsPlayerViewModel"_s ? 1 : 0;
    EXPECT_EQ(Shown(view, u"PlayerNameTextBlock"_s).size(), playerRows);
    EXPECT_TRUE(Shown(view, u"GoalImage"_s).isEmpty()) << "no goals, no goal icons";
}

TEST_F(EventTabViewsTest, MediaTabShowsTheHighlightsWithTheirPlayNewsAndOddsMarks)
{
    ViewModels::Tabs::MediaTabViewModel tab;
    tab.Handle(MakeEvent(4));
    auto highlights = std::make_shared<EventHighlightList>();
    // A video, a news story without a picture, a bookmaker's offer, an item of a kind without a mark.
    for (const int mediaType : { 1, 2, 4, 5 }) {
        // Ids count up from 1 as the list grows, so the item with id 2 is row 1. Only media type 1
        // gets a thumbnail address.
        auto highlight = std::make_shared<EventHighlight>();
        highlight->Id = highlights->size() + 1;
        highlight->Title = u"Item "_s + QString::number(highlight->Id);
        highlight->MediaType = mediaType;
        highlight->ThumbnailUrl = mediaType == 1 ? u"https://example.com/1.jpg"_s : QString();
        highlights->append(highlight);
    }
    data->GetEventHighlightsAsyncValue = highlights;
    WaitFor(tab.LoadMediaAsync());

    auto* view = ShowView(&tab);
    ASSERT_TRUE(view);
    const auto rows = Shown(view, u"HighlightRow"_s);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(TextOf(rows[1], u"TitleText"_s), u"Item 2"_s);
    // Each mark is looked for in all four rows and must appear in its own row alone. Row 3 is
    // paired with no mark, so it must show none of the three.
    for (const auto& [part, row] : { std::pair{ "PlayMark", 0 }, std::pair{ "NewsLogo", 1 }, std::pair{ "BookmakerLogo", 2 } }) {
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Shown(rows[i], QString::fromLatin1(part)).size(), i == row ? 1 : 0) << part << " in row " << i;
        // The mark of a row without a picture of its own fills the picture's place, left of the texts.
        const auto marks = Shown(rows[row], QString::fromLatin1(part));
        // A missing mark has already failed the count above, and skipping it avoids indexing an
        // empty list. Row 0 has its own picture, so the size rule does not apply to it.
        if (marks.isEmpty() || row == 0)
            continue;
        // The mark and the title may sit under different parents, so both are mapped to the row
        // before their positions are compared.
        const QRectF mark = marks[0]->mapRectToItem(rows[row], QRectF(0, 0, marks[0]->width(), marks[0]->height()));
        EXPECT_GE(mark.width(), 80) << part;
        EXPECT_GE(mark.height(), 40) << part;
        EXPECT_GE(Find(rows[row], u"TitleText"_s)->mapToItem(rows[row], QPointF()).x(), mark.right()) << part;
    }
    // Nothing to show in the picture's place: no empty box, the texts start at the row's edge.
    EXPECT_LT(Find(rows[3], u"TitleText"_s)->mapToItem(rows[3], QPointF()).x(), 40);
}
