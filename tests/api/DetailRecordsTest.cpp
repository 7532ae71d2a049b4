// The statistics, line-up, odds, graph, standings, competition, cricket, motor-racing, ranking
// and team-form records: their own reading rules, derived values and equality.
#include "api/json/JsonParser.h"
#include "RecordReading.h"
#include "api/json/JsonRecord.h"
#include "api/model/CategoryRanking.h"
#include "api/model/CategoryRankingList.h"
#include "api/model/CategoryTournaments.h"
#include "api/model/CategoryTournamentsSection.h"
#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CupTree.h"
#include "api/model/Event.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventHighlightList.h"
#include "api/model/EventLineups.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventOddsUnit.h"
#include "api/model/FifaRankingItem.h"
#include "api/model/FifaRankingList.h"
#include "api/model/FootballStatistics.h"
#include "api/model/FormulaDriver.h"
#include "api/model/FormulaSessionDriver.h"
#include "api/model/FormulaTeam.h"
#include "api/model/FormulaWeather.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/HeatmapLocation.h"
#include "api/model/Incident.h"
#include "api/model/Round.h"
#include "api/model/Block.h"
#include "api/model/Participant.h"
#include "api/model/UniqueTournamentFact.h"
#include "api/model/CricketPartnership.h"
#include "api/model/CricketPlayer.h"
#include "api/model/Tournament.h"
#include "api/model/Season.h"
#include "api/model/Manager.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/Player.h"
#include "api/model/PlayerRatingList.h"
#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "api/model/PlayerRating.h"
#include "api/model/Promotion.h"
#include "api/model/RugbyRankingItem.h"
#include "api/model/Substitute.h"
#include "api/model/Team.h"
#include "api/model/TeamExtraInfo.h"
#include "api/model/TeamPerformance.h"
#include "api/model/TeamPerformanceList.h"
#include "api/model/TennisStatistics.h"
#include "api/model/TournamentTable.h"
#include "api/model/TournamentTableRow.h"
#include "api/model/Transfer.h"
#include "api/model/UefaRankingList.h"
#include "api/model/UniqueTournamentInfo.h"

#include <gtest/gtest.h>

using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;
using namespace Qt::StringLiterals;

namespace {
// Documents stay alive for the whole test run: records read from a tree keep no node, but a
// failed expectation's message may still print the text.
using ApiTests::Stream;
using ApiTests::Tree;
// Reads a top-level array of plain records with no list record around it. The result keeps two
// cases apart: an empty array gives an empty list, while a reply that is not an array gives no
// value.
template <class R>
std::optional<QList<std::shared_ptr<R>>> StreamList(std::string_view json)
{
    auto doc = JsonDocument::Parse(json);
    EXPECT_TRUE(doc) << json;
    using Item = std::shared_ptr<R>;
    // R::Parse takes either a reader or a tree node, so its bare address would be ambiguous; the
    // cast picks the streaming form.
    return JsonParser::ParseArray<Item>(doc->Reader(), static_cast<Item (*)(JsonReader)>(&R::Parse));
}
} // namespace

// The value keys are built from a side and a statistic's name: "homeaces" is the home value of
// "aces", and "statisticsItems" gives the text to show for it.
TEST(StatisticsRecords, FlatStatisticsPairHomeAndAwayValuesWithTheirNames)
{
    // Only the home key is present, so the row must still appear, with a null away value rather
    // than an empty text.
    constexpr std::string_view json = R"({"statisticsItems": {"aces": "Aces"}, "homeaces": "3"})";
    // The casts to the shared base let one loop check both sports when streamed and one of them
    // from the tree. A null record stays null through the cast, so the first assertion still
    // catches a failed read.
    for (const auto& stats : {std::static_pointer_cast<Statistics>(Stream<TennisStatistics>(json)),
                              std::static_pointer_cast<Statistics>(Stream<FootballStatistics>(json)),
                              std::static_pointer_cast<Statistics>(Tree<TennisStatistics>(json))}) {
        ASSERT_TRUE(stats);
        ASSERT_TRUE(stats->Items);
        ASSERT_EQ(stats->Items->size(), 1);
        const auto& item = stats->Items->at(0);
        EXPECT_EQ(item->HomeValue, u"3"_s);
        EXPECT_TRUE(item->AwayValue.isNull());
        EXPECT_EQ(item->Description, u"Aces"_s);
    }
    // A number as a value is read as its text; several statistics keep the order of the names.
    auto two = Stream<TennisStatistics>(R"({"awayb": 2, "statisticsItems": {"b": "B", "a": "A"}, "homea": "1"})");
    ASSERT_TRUE(two && two->Items && two->Items->size() == 2);
    // "awayb" comes before the names and "homea" after them, so values have to be matched up
    // whichever comes first. The rows follow "statisticsItems", b then a, and neither the alphabet
    // nor the order of the values.
    EXPECT_EQ(two->Items->at(0)->Description, u"B"_s);
    EXPECT_EQ(two->Items->at(0)->AwayValue, u"2"_s);
    EXPECT_EQ(two->Items->at(1)->HomeValue, u"1"_s);
}

TEST(StatisticsRecords, FlatStatisticsWithoutNamesOrWithBadValues)
{
    // Without the "statisticsItems" key there is no record at all, even though both values are
    // there.
    EXPECT_FALSE(Stream<TennisStatistics>(R"({"homeaces": "3", "awayaces": "1"})"));
    EXPECT_FALSE(Stream<FootballStatistics>(R"([1])"));
    // A key that is present but null is a different case from a missing one: the record exists and
    // its list is absent.
    auto nullNames = Stream<TennisStatistics>(R"({"statisticsItems": null, "homeaces": "3"})");
    ASSERT_TRUE(nullNames);
    EXPECT_FALSE(nullNames->Items);
    // The name list is empty here, so neither reply could give a row, yet a repeated value key and
    // an object in place of a value still fail the read.
    EXPECT_THROW(Stream<TennisStatistics>(R"({"statisticsItems": {}, "homea": "1", "homea": "2"})"), JsonReadError);
    EXPECT_THROW(Stream<TennisStatistics>(R"({"statisticsItems": {}, "homea": {"x": 1}})"), JsonReadError);
}

// A player group mixes its values with its own keys, so the list of names decides which of the
// other keys count as statistics.
TEST(StatisticsRecords, PlayerGroupKeepsOnlyListedValues)
{
    // "goals" and "secret" arrive before the list that would allow them, so they cannot be judged
    // until the list has been read.
    auto group = Stream<PlayerStatisticGroup>(R"({
        "groupName": "Attack", "goals": "4", "secret": "x", "shots": "10",
        "statisticsItems": [{"shots": "Shots"}, {"goals": "Goals", "assists": "Assists"}],
        "more": {"groupName": "More", "statisticsItems": [], "passes": "9"}})");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GroupName, u"Attack"_s);
    ASSERT_TRUE(group->StatisticsItems);
    // The name list is an array of objects; their pairs are joined into one list in reply order,
    // so "goals" and "assists" from the second object follow "shots" from the first.
    const QList<std::pair<QString, QString>> items{{u"shots"_s, u"Shots"_s}, {u"goals"_s, u"Goals"_s}, {u"assists"_s, u"Assists"_s}};
    EXPECT_EQ(*group->StatisticsItems, items);
    ASSERT_TRUE(group->StatisticsValues);
    // The values keep the order of the reply, goals before shots, although the names list shots
    // first. "assists" is listed but has no value, so it gets no entry.
    EXPECT_EQ(group->StatisticsValues->Keys(), (QList<QString>{u"goals"_s, u"shots"_s}));
    EXPECT_FALSE(group->StatisticsValues->Contains(u"secret"_s));
    ASSERT_TRUE(group->More);
    // The nested group is filtered by its own list. That list is empty, so "passes" is dropped and
    // both containers are present but empty.
    EXPECT_TRUE(group->More->StatisticsItems->isEmpty());
    EXPECT_TRUE(group->More->StatisticsValues->IsEmpty());

    auto empty = Stream<PlayerStatisticGroup>(R"({"statisticsItems": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->StatisticsItems->isEmpty());
    EXPECT_TRUE(empty->StatisticsValues->IsEmpty());
    // Values with no list to check them against, and a repeated value, make the reply unreadable.
    EXPECT_THROW(Stream<PlayerStatisticGroup>(R"({"groupName": "G", "goals": "4"})"), JsonReadError);
    // The repeat is an error even though "a" is not in the list and would have been dropped
    // anyway.
    EXPECT_THROW(Stream<PlayerStatisticGroup>(R"({"statisticsItems": [], "a": "1", "a": "2"})"), JsonReadError);
}

// The sides go through Home() and Away() instead of plain fields because reading them also filters
// and sorts the players.
TEST(LineupRecords, SidesAreSortedByPositionAndUnplacedPlayersDropped)
{
    // Players 3 (no position) and 6 (position 0) count as unplaced. The others have positions 3,
    // 1, 2 and 1, and the two that share position 1 show what happens on a tie.
    auto lineups = Stream<EventLineups>(R"({
        "home": [{"id": 1, "position": 3}, {"id": 2, "position": 1}, {"id": 3}, {"id": 4, "position": 2},
                 {"id": 5, "position": 1}, {"id": 6, "position": 0}],
        "away": null,
        "homeSubstitutes": {"77": {"playerOut": {"id": 9, "name": "Out"}}},
        "homeIncidents": {"2": [{"incidentType": "goal", "time": 12}]},
        "homeManager": {"id": 4, "name": "Boss"}})");
    ASSERT_TRUE(lineups && lineups->Home());
    QList<int> ids;
    for (const auto& p : *lineups->Home())
        ids.append(p->Id);
    // Sorted by position this is 1, 1, 2, 3. Players 2 and 5 tie and keep their reply order, so
    // the sort has to be stable.
    EXPECT_EQ(ids, (QList<int>{2, 5, 4, 1}));
    // A null side gives no list, unlike the empty array further down, which gives an empty one.
    EXPECT_FALSE(lineups->Away());
    ASSERT_TRUE(lineups->HomeSubstitutes);
    // Find returns a pointer to the stored value, so both the pointer and the record it leads to
    // are checked before use.
    const auto* substitute = lineups->HomeSubstitutes->Find(u"77"_s);
    ASSERT_TRUE(substitute && *substitute);
    // The substitution has no "time" key, and the missing time stays absent instead of turning
    // into minute 0.
    EXPECT_FALSE((*substitute)->Time);
    EXPECT_EQ((*substitute)->PlayerOut->Id, 9);
    ASSERT_TRUE(lineups->HomeIncidents);
    const auto* incidents = lineups->HomeIncidents->Find(u"2"_s);
    ASSERT_TRUE(incidents && *incidents);
    EXPECT_EQ((*incidents)->size(), 1);
    EXPECT_EQ(lineups->HomeManager->Name, u"Boss"_s);

    // From the tree an empty side stays a present, empty list, so callers can tell it from a side
    // that was not sent.
    auto empty = Tree<EventLineups>(R"({"home": [], "away": [{"id": 1, "position": 2}]})");
    ASSERT_TRUE(empty && empty->Home() && empty->Away());
    EXPECT_TRUE(empty->Home()->isEmpty());
    EXPECT_EQ(empty->Away()->size(), 1);

    // Setting a side from code keeps the same distinction: an empty list that is set is still a
    // list.
    EventLineups set;
    set.SetHome(QList<std::shared_ptr<LineupsPlayer>>{});
    EXPECT_TRUE(set.Home() && set.Home()->isEmpty());
}

// List records read as null when the array is empty, so their callers test one pointer. A plain
// list of records has no such rule and comes back present and empty.
TEST(ListRecords, EmptyArraysGiveNoListRecordButAnEmptyPlainList)
{
    EXPECT_FALSE(Stream<HeatmapLocationList>("[]"));
    EXPECT_FALSE(Stream<LiveFormItemList>("[]"));
    EXPECT_FALSE(Stream<EventOddsList>("[]"));
    EXPECT_FALSE(Stream<EventHighlightList>("[]"));
    EXPECT_FALSE(Stream<FifaRankingList>("[]"));
    EXPECT_FALSE(Stream<UefaRankingList>("[]"));
    EXPECT_FALSE(Stream<CategoryRankingList>("[]"));
    EXPECT_FALSE(Stream<PlayerRatingList>("[]"));
    EXPECT_FALSE(Stream<TeamPerformanceList>("[]"));
    // The same text "[]" that gave null for the list records above gives a present list here,
    // because ParseArray is called directly.
    const auto rugby = StreamList<RugbyRankingItem>("[]");
    ASSERT_TRUE(rugby);
    EXPECT_TRUE(rugby->isEmpty());
    // An object in place of the array gives nothing in either form.
    EXPECT_FALSE(Stream<EventOddsList>(R"({"a": 1})"));
    EXPECT_FALSE(StreamList<RugbyRankingItem>(R"({"a": 1})"));

    // Coordinates may come as numbers or as texts, so "30" reads as 30.0. A null y falls back to
    // 0.0 and the point stays in the list.
    auto heat = Stream<HeatmapLocationList>(R"([{"x": 10.5, "y": 20}, {"x": "30", "y": null}])");
    ASSERT_TRUE(heat);
    ASSERT_EQ(heat->size(), 2);
    EXPECT_DOUBLE_EQ(heat->at(0)->X, 10.5);
    EXPECT_DOUBLE_EQ(heat->at(1)->X, 30.0);
    EXPECT_DOUBLE_EQ(heat->at(1)->Y, 0.0);
}

// A market holds lines under "regular" and "live", and each line holds its odds. The bet slip link
// is the one field here that is filtered by its scheme.
TEST(OddsRecords, MarketsLinesAndWebOnlyBetSlips)
{
    auto odds = Stream<EventOddsList>(R"([{"sourceId": "s1", "type": 1, "name": "Full time",
        "regular": [{"handicap": "0", "odds": [
            {"decimalValue": "1.50", "fractionalValue": "1/2", "americanValue": "-200", "change": -2,
             "betSlipLink": "https://book.example/slip?c=1", "choice": "1", "winning": true},
            {"decimalValue": "2.50", "change": 0, "betSlipLink": "javascript:void", "choice": "2"}]}],
        "live": []}, {"name": "No live"}])");
    ASSERT_TRUE(odds);
    ASSERT_EQ(odds->size(), 2);
    const auto& market = odds->at(0);
    // An empty "live" array gives an empty list, while the second market, with no such key, gives
    // no list.
    ASSERT_TRUE(market->Live);
    EXPECT_TRUE(market->Live->isEmpty());
    EXPECT_FALSE(odds->at(1)->Live);
    const auto& units = *market->Regular->at(0)->Odds;
    // The change is a signed number, so a falling value has to keep its minus sign.
    EXPECT_EQ(units.at(0)->Change, -2);
    EXPECT_TRUE(units.at(0)->Winning);
    EXPECT_EQ(units.at(0)->BetSlipLink, u"https://book.example/slip?c=1"_s);
    // A link with another scheme is replaced by null, and the odds unit itself stays, as its
    // change is still checked on the next line.
    EXPECT_TRUE(units.at(1)->BetSlipLink.isNull());
    EXPECT_EQ(units.at(1)->Change, 0);
}

// Both http and https links are kept. The "file" and "ms-appx" links of the second highlight
// become null without losing the highlight or its other fields.
TEST(HighlightRecords, OnlyWebAddressesAreKept)
{
    auto list = Stream<EventHighlightList>(R"([
        {"id": 1, "title": "Goal", "url": "https://video.example/1", "thumbnailUrl": "http://img.example/1.jpg"},
        {"id": 2, "url": "file:///etc/passwd", "thumbnailUrl": "ms-appx:///x.png", "createdAtTimestamp": 1700000000}])");
    ASSERT_TRUE(list && list->size() == 2);
    EXPECT_EQ(list->at(0)->Url, u"https://video.example/1"_s);
    EXPECT_EQ(list->at(0)->ThumbnailUrl, u"http://img.example/1.jpg"_s);
    // The time is a plain number with no absent state, so a missing key reads as 0.
    EXPECT_EQ(list->at(0)->CreatedAtTimestamp, 0);
    EXPECT_TRUE(list->at(1)->Url.isNull());
    EXPECT_TRUE(list->at(1)->ThumbnailUrl.isNull());
    EXPECT_EQ(list->at(1)->CreatedAtTimestamp, 1700000000);
}

// Positions arrive as texts and are also offered as numbers; column maps must keep the order in
// which the reply lists them.
TEST(StandingsRecords, PositionsNumbersAndOrderedColumnMaps)
{
    // The three rows cover a readable position, unreadable ones ("-" and "x"), and none at all.
    // The column keys z, a, m and the promotion keys 2, 1 are out of sorted order on purpose, so a
    // sorting map would be noticed.
    auto table = Stream<TournamentTable>(R"({"id": 3, "name": "Group A",
        "tableRows": [{"position": "3", "homePosition": " -2 ", "team": {"id": 1}, "totalFields": {"w": "1", "d": "0"}},
                      {"position": "-", "awayPosition": "x"}, {"points": "7"}],
        "totalTableKeys": {"z": "Z", "a": "A", "m": "M"},
        "promotions": {"2": {"id": 2, "name": "Relegation"}, "1": {"id": 1, "name": "Champions League"}},
        "tableKeysOrder": ["z", "a", "m"]})");
    ASSERT_TRUE(table && table->TableRows && table->TableRows->size() == 3);
    const auto& rows = *table->TableRows;
    EXPECT_EQ(rows[0]->PositionNumber, 3);
    // Spaces around the digits are ignored and the sign is kept, so " -2 " becomes -2.
    EXPECT_EQ(rows[0]->HomePositionNumber, -2);
    EXPECT_EQ(rows[0]->TotalFields->Keys(), (QList<QString>{u"w"_s, u"d"_s}));
    // A position that is not a number gives no number, neither 0 nor an error, and the row is
    // still read.
    EXPECT_FALSE(rows[1]->PositionNumber);
    EXPECT_FALSE(rows[1]->AwayPositionNumber);
    EXPECT_FALSE(rows[2]->PositionNumber);
    // The keys come back as z, a, m. A map sorted by key would give a, m, z and put the columns in
    // the wrong order.
    EXPECT_EQ(table->TotalTableKeys->Keys(), (QList<QString>{u"z"_s, u"a"_s, u"m"_s}));
    EXPECT_EQ(table->Promotions->Keys(), (QList<QString>{u"2"_s, u"1"_s}));
    EXPECT_FALSE(table->HasHomeAwayStandings);
    // 99999999999 is above the largest int, 2147483647, so the conversion gives no value instead
    // of a wrapped one.
    EXPECT_EQ(TournamentTableRow::StringToInt(u"99999999999"_s), std::nullopt);
    // A leading plus sign is accepted.
    EXPECT_EQ(TournamentTableRow::StringToInt(u"+12"_s), 12);

    // Here the position is a JSON number instead of a text, and the derived number comes out the
    // same.
    auto tree = Tree<TournamentTableRow>(R"({"position": 4})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->PositionNumber, 4);
}

// The name is checked more strictly than a usual text: null is allowed, but a number or a boolean
// fails the read.
TEST(StandingsRecords, CupTreeNameMustBeAText)
{
    auto tree = Stream<CupTree>(R"({"name": "Cup", "rounds": [{"type": 2, "blocks": [{"blockId": 7, "events": [1, 2],
        "participants": [{"winner": true, "team": {"id": 5}}]}]}]})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Name, u"Cup"_s);
    const auto& block = tree->Rounds->at(0)->Blocks->at(0);
    // The block's events are bare numbers, so they are read as a list of ints and not as event
    // records.
    EXPECT_EQ(block->Events, (QList<int>{1, 2}));
    EXPECT_TRUE(block->Participants->at(0)->Winner);
    // The name is null but "id" is given, and a record still comes out.
    EXPECT_TRUE(Stream<CupTree>(R"({"name": null, "id": 2})"));
    EXPECT_THROW(Stream<CupTree>(R"({"name": 5, "id": 2})"), JsonReadError);
    // One bad name fails the whole array, even though the element before it was readable.
    EXPECT_THROW(StreamList<CupTree>(R"([{"name": "ok"}, {"name": true}])"), JsonReadError);
}

// Covers which parts of a competition's details may be absent or empty, including a section list
// whose two reading forms treat an empty array differently.
TEST(CompetitionRecords, InformationAndTennisSections)
{
    auto info = Stream<UniqueTournamentInfo>(R"({"tier": "1", "media": [], "facts": [{"name": "Founded", "value": "1888"}]})");
    ASSERT_TRUE(info);
    // "mostTitles" is not in the reply and stays absent, while the empty "media" array below gives
    // a present, empty list.
    EXPECT_FALSE(info->MostTitles);
    ASSERT_TRUE(info->Media);
    EXPECT_TRUE(info->Media->isEmpty());
    EXPECT_EQ(info->Facts->at(0)->Value, u"1888"_s);

    auto sections = Stream<CategoryTournaments>(R"({"type": "list-sections", "sections": [
        {"title": "Empty", "tournaments": []}, {"title": "Full", "tournaments": [{"id": 1, "name": "Open"}]}]})");
    ASSERT_TRUE(sections && sections->Sections);
    EXPECT_EQ(sections->Type, CategoryTournaments::SectionsType);
    // When streamed, a section with an empty "tournaments" array has no list at all, so code that
    // walks the sections has to check for that.
    EXPECT_FALSE(sections->Sections->at(0)->Tournaments);
    EXPECT_EQ(sections->Sections->at(1)->Tournaments->size(), 1);
    auto treeSection = Tree<CategoryTournamentsSection>(R"({"tournaments": []})");
    // The tree form keeps the same empty array as a present, empty list, so the two forms must not
    // be treated as equal on this point.
    ASSERT_TRUE(treeSection && treeSection->Tournaments);
    EXPECT_TRUE(treeSection->Tournaments->isEmpty());
}

// The batting, bowling and partnership lists are read independently of each other, so an innings
// may have some of them and lack others.
TEST(CricketRecords, OptionalFallOfWicketAndIndependentCards)
{
    auto inning = Stream<CricketInning>(R"({"number": 1, "overs": 19.4, "battingLine": null,
        "bowlingLine": [{"id": 1, "over": "4"}], "partnerships": [{"player1": {"id": 3, "name": "A"}}]})");
    ASSERT_TRUE(inning);
    // A null batting line leaves that list absent without affecting the bowling line or the
    // partnerships after it.
    EXPECT_FALSE(inning->BattingLine);
    // The overs come as the text "4" and are read as a number.
    EXPECT_DOUBLE_EQ(inning->BowlingLine->at(0)->Over, 4.0);
    EXPECT_EQ(inning->Partnerships->at(0)->Player1->Name, u"A"_s);
    auto batsman = Stream<CricketBatsman>(R"({"id": 2, "fowOver": null, "wicketBowler": {"id": 9}})");
    ASSERT_TRUE(batsman);
    // The over of the fall of wicket is optional, so null means not known, while the score next to
    // it is a plain number and falls back to 0.
    EXPECT_FALSE(batsman->FowOver);
    EXPECT_EQ(batsman->FowScore, 0);
    EXPECT_EQ(batsman->WicketBowler->Id, 9);
}

// Two session lines are equal when driver and team match, whatever their ranks, so a line can be
// recognised after its place has changed.
TEST(MotorRacingRecords, EqualityHashAndWeather)
{
    // Builds a line from bare ids. An empty team leaves Team null, which is the case the checks
    // further down need.
    auto line = [](int driver, std::optional<int> team, int rank) {
        auto l = std::make_shared<FormulaSessionDriver>();
        l->Driver = std::make_shared<FormulaDriver>();
        l->Driver->Id = driver;
        if (team) {
            l->Team = std::make_shared<FormulaTeam>();
            l->Team->Id = *team;
        }
        l->Rank = rank;
        return l;
    };
    EXPECT_TRUE(*line(1, 2, 1) == *line(1, 2, 5));
    // Equal lines must give equal hashes, so the rank must stay out of the hash as well as out of
    // the comparison.
    EXPECT_EQ(line(1, 2, 1)->GetHashCode(), line(1, 2, 5)->GetHashCode());
    // Driver 1 and team 2 give 397 ^ 2 = 399, which fixes the way the two ids are combined.
    EXPECT_EQ(line(1, 2, 1)->GetHashCode(), (1 * 397) ^ 2);
    // Two lines without a team are equal if the drivers match, but a missing team never equals a
    // present one.
    EXPECT_TRUE(*line(1, std::nullopt, 1) == *line(1, std::nullopt, 2));
    EXPECT_TRUE(*line(1, std::nullopt, 1) != *line(1, 2, 1));
    // ObjectEquals accepts null on either side: null against a record is unequal and null against
    // null is equal.
    EXPECT_FALSE(ObjectEquals(line(1, 2, 1)->Driver, std::shared_ptr<FormulaDriver>()));
    EXPECT_TRUE(ObjectEquals(std::shared_ptr<FormulaDriver>(), std::shared_ptr<FormulaDriver>()));

    // HasIcon is true when the icon is missing and also for "Unknown"; of these three replies only
    // the exact lower-case "unknown" makes it false.
    EXPECT_TRUE(Stream<FormulaWeather>(R"({"description": "Sunny"})")->HasIcon());
    EXPECT_FALSE(Stream<FormulaWeather>(R"({"icon": "unknown"})")->HasIcon());
    EXPECT_TRUE(Stream<FormulaWeather>(R"({"icon": "Unknown"})")->HasIcon());
    // An empty description counts as none.
    EXPECT_FALSE(Stream<FormulaWeather>(R"({"icon": "sun", "description": ""})")->HasDescription());
}

// Covers codes turned into derived values, and which rankings can be absent.
TEST(RankingRecords, TransferTypesDrawsAndOptionalRankings)
{
    // Codes without a meaning, here 7 and 0, give Unknown instead of an enum value nobody handles.
    EXPECT_EQ(Stream<Transfer>(R"({"type": 7})")->TransferType(), TransferType::Unknown);
    EXPECT_EQ(Stream<Transfer>(R"({"type": 0})")->TransferType(), TransferType::Unknown);
    EXPECT_EQ(Stream<Transfer>(R"({"type": 1})")->TransferType(), TransferType::Loan);
    EXPECT_EQ(Stream<Transfer>(R"({"type": 4, "from": {"id": 8}})")->TransferType(), TransferType::EndOfCareer);

    // Only the capital "D" means a draw; a small "d" or a missing flag does not.
    EXPECT_TRUE(Stream<TeamPerformance>(R"({"winFlag": "D"})")->IsDraw());
    EXPECT_FALSE(Stream<TeamPerformance>(R"({"winFlag": "d"})")->IsDraw());
    EXPECT_FALSE(Stream<TeamPerformance>(R"({"eventId": 3})")->IsDraw());

    auto category = Stream<CategoryRankingList>(R"([{"points": 100}])");
    ASSERT_TRUE(category);
    // A category ranking can be absent, while a missing FIFA ranking reads as 0, so code showing
    // the two needs different checks for "no ranking".
    EXPECT_FALSE(category->at(0)->Ranking);
    EXPECT_EQ(Stream<FifaRankingList>(R"([{"points": 1.5}])")->at(0)->Ranking, 0);
}

// Checks that the records tested alone above are also filled when they sit inside a match, a team
// or a player.
TEST(RecordFamily, NestedRecordsJoinTheMatchTeamAndPlayer)
{
    auto event = Stream<Event>(R"({"id": 1, "currentBatsman": {"id": 4, "score": 50}, "currentBowler": {"id": 5},
        "manOfMatch": {"id": 6, "name": "M"}, "playerMatchInfo": {"eventId": 1, "rating": "7.5"}})");
    ASSERT_TRUE(event && event->CurrentBatsman && event->CurrentBowler && event->ManOfMatch && event->PlayerMatchInfo);
    EXPECT_EQ(event->CurrentBatsman->Score, 50);
    // The rating stays a text, so "7.5" is compared as written and not as a number.
    EXPECT_EQ(event->PlayerMatchInfo->Rating, u"7.5"_s);
    auto team = Stream<Team>(R"({"id": 2, "extraInfo": {"plays": "Right", "tennisRanking": {"ranking": 3}},
        "lineups": [{"id": 1, "position": 1}]})");
    ASSERT_TRUE(team && team->ExtraInfo && team->Lineups);
    EXPECT_EQ(team->ExtraInfo->TennisRanking->Ranking, 3);
    auto player = Stream<Player>(R"({"id": 3, "statistics": [{"uniqueTournamentId": 17, "seasons": [{"id": 9}]}]})");
    ASSERT_TRUE(player && player->Statistics);
    EXPECT_EQ(player->Statistics->at(0)->UniqueTournamentId, 17);
}

namespace {
// Every byte of each reply replaced by a few others: each variant reads into a record, into null,
// or fails with a reading error (which the service client turns into null); nothing else.
template <class R>
void ReadEveryVariant(const std::string& reply)
{
    // Mostly characters that carry structure in JSON. The digit, the n that starts null and the
    // space damage values and the gaps between them.
    const char replacements[] = {'"', '{', '[', ']', '}', '1', ',', ':', 'n', ' '};
    for (size_t i = 0; i < reply.size(); ++i) {
        for (char c : replacements) {
            std::string variant = reply;
            variant[i] = c;
            // Besides the changed reply, the one cut off before byte i is tried too, starting with
            // an empty text at i = 0.
            for (const std::string& text : {variant, reply.substr(0, i)}) {
                auto doc = JsonDocument::Parse(std::string_view(text));
                // Most damage already breaks the JSON itself, and such a text never reaches the
                // record readers.
                if (!doc)
                    continue;
                // Only JsonReadError is accepted. An exception of another type leaves the function
                // and fails the test.
                try {
                    R::Parse(doc->Reader());
                    R::Parse(doc->Node());
                } catch (const JsonReadError&) {
                }
            }
        }
    }
}
} // namespace

// A reply of n bytes is parsed 20 * n times, ten replacements with two texts each, so the replies
// are kept short. They still cover name lists, sorted sides, keyed maps, nested arrays and links.
TEST(RecordRobustness, DamagedRepliesGiveARecordNullOrAReadingError)
{
    ReadEveryVariant<TennisStatistics>(R"({"statisticsItems": {"aces": "Aces", "df": "DF"}, "homeaces": "3", "awaydf": 1})");
    ReadEveryVariant<PlayerStatisticGroup>(R"({"groupName": "G", "goals": "4", "statisticsItems": [{"goals": "Goals"}], "more": {"statisticsItems": []}})");
    ReadEveryVariant<EventLineups>(R"({"home": [{"id": 1, "position": 2, "player": {"id": 3}}], "homeIncidents": {"3": [{"time": 4}]}, "homeSubstitutes": {"3": {"time": 5}}})");
    ReadEveryVariant<CupTree>(R"({"name": "Cup", "rounds": [{"blocks": [{"events": [1, 2], "participants": [{"team": {"id": 1}}]}]}]})");
    ReadEveryVariant<TournamentTable>(R"({"tableRows": [{"position": "1", "totalFields": {"w": "1"}}], "promotions": {"1": {"id": 1}}, "tableKeysOrder": ["w"]})");
    ReadEveryVariant<EventOddsList>(R"([{"regular": [{"odds": [{"change": 1, "betSlipLink": "https://b.example/"}]}]}])");
}
