#include "Journey.h"

#include <QDateTime>
#include <QSet>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {


// The matches of an event list reply, tournament by tournament.
QList<Json> EventsOf(const Json& list)
{
    QList<Json> events;
    if (list.is_object() && list.contains("tournaments"))
        for (const auto& tournament : list["tournaments"])
            for (const auto& event : tournament["events"])
                events << event;
    return events;
}

QString StartTime(const Json& event)
{
    return QDateTime::fromSecsSinceEpoch(event["startTimestamp"].get<qint64>()).toString(u"HH:mm"_s);
}

} // namespace

class HomeJourney : public Journey
{
};

// Start: today's categories of the stored sport; a category opens into its tournaments and match
// rows (teams, start time or minute, score); the live switch shows the matches in progress, as many
// as its count says.
TEST_F(HomeJourney, TodaysCategoriesOpenIntoMatchesAndTheLiveSwitchShowsWhatIsInProgress)
{
    DismissNotices();
    EXPECT_NE(WaitFor(u"Football"_s), nullptr);
    const Json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(categories.is_array() && categories.size() > 3);
    for (const auto& category : categories)
        EXPECT_NE(ScrollTo(JsonText(category["name"])), nullptr) << JsonText(category["name"]).toStdString();

    // The first category, opened.
    const Json& first = categories[0];
    Click(ScrollTo(JsonText(first["name"])));
    const Json day = ServiceGet(u"/list/scheduled/football/"_s + QString::number(first["id"].get<int>()) + u'/' + Today());
    const auto events = EventsOf(day);
    ASSERT_FALSE(events.isEmpty());
    JOURNEY_WAIT_FOR(tournament, JsonText(day["tournaments"][0]["tournament"]["name"]));
    for (const Json& event : events) {
        const QString home = JsonText(event["homeTeam"]["name"]);
        QQuickItem* homeText = ScrollTo(home);
        ASSERT_NE(homeText, nullptr) << home.toStdString();
        const QStringList row = TextsIn(RowOf(homeText));
        EXPECT_TRUE(row.contains(JsonText(event["awayTeam"]["name"]))) << row.join(u" | ").toStdString();
        EXPECT_TRUE(row.contains(StartTime(event))) << row.join(u" | ").toStdString();
        const QString type = JsonText(event["status"]["type"]);
        if (type == u"inprogress"_s || type == u"finished"_s) {
            EXPECT_TRUE(row.contains(QString::number(event["homeScore"]["current"].get<int>()))) << row.join(u" | ").toStdString();
            EXPECT_TRUE(row.contains(QString::number(event["awayScore"]["current"].get<int>()))) << row.join(u" | ").toStdString();
        }
        if (type == u"inprogress"_s && JsonText(event["status"]["description"]) != u"Halftime"_s) {
            EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](const QString& t) { return t.endsWith(u'\''); }))
                << row.join(u" | ").toStdString();
        }
    }

    // The live switch: its count, and exactly the matches in progress.
    const auto live = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(live.isEmpty());
    QQuickItem* toggle = WaitFor(u"Live"_s, Match::StartsWith);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(TextOf(toggle).simplified(), u"Live "_s + QString::number(live.size()));
    Click(toggle);
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);
    QSet<QString> expected;
    for (const Json& event : live)
        expected << JsonText(event["homeTeam"]["name"]);
    ASSERT_TRUE(WaitUntil([&] {
        const auto texts = VisibleTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return expected.contains(t); });
    }));
    QSet<QString> shown;
    QQuickItem* liveList = ShownList();
    ASSERT_NE(liveList, nullptr);
    ScrollThrough(liveList, [&] {
        for (const QString& text : VisibleTexts())
            if (expected.contains(text))
                shown << text;
    });
    QStringList shownNames(shown.begin(), shown.end()), expectedNames(expected.begin(), expected.end());
    shownNames.sort();
    expectedNames.sort();
    EXPECT_EQ(shownNames.join(u", ").toStdString(), expectedNames.join(u", ").toStdString());
}

// A refresh moves a score in place: the row keeps its delegate.
TEST_F(HomeJourney, ARefreshMovesAScoreInPlace)
{
    DismissNotices();
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);
    // A match in progress whose score will change within the next hour of play.
    const auto before = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(before.isEmpty());
    const qint64 start = ServiceNow();
    QString home;
    int minutes = 0;
    QString scoreAfter, awayName;
    const auto ids = [](const QList<Json>& events) {
        QList<qint64> list;
        for (const Json& e : events)
            list << e["id"].get<qint64>();
        return list;
    };
    // The first minute at which a score moves while the same matches stay in progress (not within
    // the first minute, which runs out while the journey looks).
    // The program reads the list up to a refresh tick (and the journey's own steps) later than the
    // minute chosen: the same matches must still be in progress a minute on.
    for (int step = 1; step <= 30; ++step) {
        AdvanceServiceClock(60);
        const auto after = EventsOf(ServiceGet(u"/list/live/football"_s));
        if (ids(after) != ids(before)) {
            if (minutes == step - 1)
                home.clear();
            break;
        }
        if (!home.isEmpty())
            break;
        for (qsizetype i = 0; i < after.size() && home.isEmpty() && step >= 2; ++i)
            if (before[i]["homeScore"]["current"] != after[i]["homeScore"]["current"]) {
                home = JsonText(before[i]["homeTeam"]["name"]);
                awayName = JsonText(before[i]["awayTeam"]["name"]);
                minutes = step;
                scoreAfter = QString::number(after[i]["homeScore"]["current"].get<int>());
            }
    }
    ASSERT_FALSE(home.isEmpty()) << "no home side scores while the same matches are in progress";
    // Back to now: the row as it is, then the service's clock on to the goal.
    AdvanceServiceClock(start - ServiceNow());
    QQuickItem* homeText = ScrollTo(home);
    ASSERT_NE(homeText, nullptr);
    QPointer<QQuickItem> row = RowOf(homeText);
    ASSERT_TRUE(row);
    // The scores follow the teams in a row: the first number after the away side is the home score.
    const auto homeScore = [&] {
        const QStringList texts = row ? TextsIn(row) : QStringList();
        const qsizetype away = texts.indexOf(awayName);
        if (!texts.contains(home) || away < 0)
            return QString();
        for (qsizetype i = away + 1; i < texts.size(); ++i)
            if (!texts[i].isEmpty() && std::all_of(texts[i].begin(), texts[i].end(), [](QChar c) { return c.isDigit(); }))
                return texts[i];
        return QString();
    };
    ASSERT_NE(homeScore(), scoreAfter) << home.toStdString() << ": " << TextsIn(row).join(u" | ").toStdString();
    AdvanceServiceClock(qint64(minutes) * 60);
    // The next refresh tick (20 s) shows it in the same row.
    EXPECT_TRUE(WaitUntil([&] { return homeScore() == scoreAfter; }, 30000))
        << home.toStdString() << " to score " << scoreAfter.toStdString() << " after " << minutes << " min; row: "
        << (row ? TextsIn(row).join(u" | ").toStdString() : std::string("row was deleted"));
}

} // namespace Qorvalynx::Journeys

