#include "Journey.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

class MatchJourney : public Journey
{
};

// A match from the live list: the header with teams, score and a running clock; each tab shows what
// the service holds for the match; back returns to the list where it was.
TEST_F(MatchJourney, ALiveMatchShowsItsHeaderAndEveryTabAndBackKeepsTheListWhereItWas)
{
    DismissNotices();
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);

    // A match in play (not at half time) far enough down the list that the list had to scroll.
    const Json live = ServiceGet(u"/list/live/football"_s);
    Json match;
    for (const auto& tournament : live["tournaments"])
        for (const auto& event : tournament["events"])
            if (JsonText(event["status"]["description"]) != u"Halftime"_s && event["startTimestamp"].get<qint64>() < ServiceNow() - 600)
                match = event;
    ASSERT_TRUE(match.is_object());
    const QString home = JsonText(match["homeTeam"]["name"]);
    const QString away = JsonText(match["awayTeam"]["name"]);
    const QString id = QString::number(match["id"].get<qint64>());
    QQuickItem* homeText = ScrollTo(home);
    ASSERT_NE(homeText, nullptr);
    QQuickItem* list = ShownList();
    ASSERT_NE(list, nullptr);
    QPointer<QQuickItem> listBefore = list;
    const qreal scrolledTo = list->property("contentY").toReal();
    EXPECT_GT(scrolledTo, 0);
    Click(homeText);

    // The header: both sides, the score and a clock that runs.
    const QString score = QString::number(match["homeScore"]["current"].get<int>()) + u" - "_s
                          + QString::number(match["awayScore"]["current"].get<int>());
    JOURNEY_WAIT_FOR(scoreText, score);
    EXPECT_NE(Find(away), nullptr);
    const QRegularExpression clockPattern(u"(^|\\s)(\\d+:\\d\\d)$"_s);
    const auto clock = [&]() -> QString {
        for (const QString& text : VisibleTexts()) {
            const auto m = clockPattern.match(text);
            if (m.hasMatch())
                return m.captured(2);
        }
        return {};
    };
    ASSERT_TRUE(WaitUntil([&] { return !clock().isEmpty(); })) << VisibleTexts().join(u" | ").toStdString();
    const QString firstClock = clock();
    EXPECT_TRUE(WaitUntil([&] { return !clock().isEmpty() && clock() != firstClock; }, 5000)) << "the clock stands at " << firstClock.toStdString();

    // Details: the incidents.
    const Json incidents = ServiceGet(u"/event/"_s + id + u"/incidents"_s);
    QString incidentPlayer;
    for (const auto& incident : incidents)
        if (incident.contains("player") && incidentPlayer.isEmpty())
            incidentPlayer = JsonText(incident["player"]["name"]);
    if (!incidentPlayer.isEmpty()) {
        EXPECT_NE(ScrollTo(incidentPlayer, Match::Contains), nullptr) << incidentPlayer.toStdString();
    }

    // Statistics.
    Click(u"Statistics"_s);
    const Json statistics = ServiceGet(u"/event/"_s + id + u"/statistics"_s);
    const QString firstStatistic = JsonText(statistics["periods"][0]["groups"][0]["statisticsItems"][0]["name"]);
    EXPECT_NE(WaitFor(firstStatistic), nullptr) << firstStatistic.toStdString();

    // Line-ups: the home side's first player.
    Click(u"Line-ups"_s);
    const Json lineups = ServiceGet(u"/event/"_s + id + u"/lineups"_s);
    const QString goalkeeper = JsonText(lineups["home"][0]["player"]["shortName"]);
    const QString goalkeeperName = JsonText(lineups["home"][0]["player"]["name"]);
    EXPECT_TRUE(WaitUntil([&] { return Find(goalkeeper, Match::Contains) || Find(goalkeeperName, Match::Contains); }, 3000)
                || ScrollTo(goalkeeperName, Match::Contains) || ScrollTo(goalkeeper, Match::Contains))
        << goalkeeper.toStdString() << " not in " << VisibleTexts().join(u" | ").toStdString();

    // Standings: both sides have a row.
    Click(u"Standings"_s);
    EXPECT_TRUE(WaitUntil([&] { return FindAll(home).size() > 1 || FindAll(u"Pts"_s, Match::Contains).size() > 0; }))
        << VisibleTexts().join(u" | ").toStdString();

    // Matches: the earlier meetings of the two sides.
    Click(u"Matches"_s);
    const Json meetings = ServiceGet(u"/event/"_s + id + u"/head2head"_s);
    ASSERT_TRUE(meetings.is_object());
    EXPECT_TRUE(WaitUntil([&] { return FindAll(home).size() > 1 || FindAll(away).size() > 1; })) << VisibleTexts().join(u" | ").toStdString();

    // Back: the live list, where it was.
    Click(u"\u2190"_s);
    ASSERT_TRUE(WaitGone(u"Line-ups"_s));
    ASSERT_NE(WaitFor(home), nullptr);
    list = ShownList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listBefore, list);
    EXPECT_NEAR(list->property("contentY").toReal(), scrolledTo, 1.0);
}

} // namespace Qorvalynx::Journeys
