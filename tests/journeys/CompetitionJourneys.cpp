// Competitions, teams, players and rankings as a person meets them: from the leagues tab into a
// competition and its seasons, on to a team, one of its players and his ratings, and the rankings.
#include "Journey.h"

#include "localization/Strings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {

QString IdOf(const Json& value) { return QString::number(value.get<qint64>()); }

} // namespace

class CompetitionJourney : public Journey
{
protected:
    // The leagues tab, once it shows its own rows (the rankings entries of football).
    void OpenLeaguesTab()
    {
        Click(u"Leagues"_s);
        QQuickItem* fifa = WaitFor(u"FIFA"_s);
        ASSERT_NE(fifa, nullptr) << VisibleTexts().join(u" | ").toStdString();
        WaitStill(fifa);
    }

    // A tab header (or anything) clicked once the page stands still.
    void ClickStill(const QString& text)
    {
        QQuickItem* item = WaitFor(text);
        ASSERT_NE(item, nullptr) << text.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
        WaitStill(item);
        Click(WaitFor(text));
    }

    // An item of a page or tab that may still be sliding in, clicked once it stands still.
    void ClickStill(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr) << VisibleTexts().join(u" | ").toStdString();
        QPointer<QQuickItem> target = item;
        WaitStill(item);
        ASSERT_TRUE(target);
        Click(target);
    }

    // The window's back button, until the page behind shows the text.
    bool GoBackTo(const QString& text)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            QQuickItem* back = WaitFor(u"\u2190"_s);
            if (!back)
                return false;
            WaitStill(back);
            Click(back);
            if (WaitFor(text, Match::Exact, 4000))
                return true;
        }
        return false;
    }

    // The list that holds the item.
    static QQuickItem* ListOf(QQuickItem* item)
    {
        for (QQuickItem* up = item; up; up = up->parentItem())
            if (up->inherits("QQuickListView"))
                return up;
        return nullptr;
    }

    // A shown row that holds both texts.
    QQuickItem* RowWith(const QString& first, const QString& second) const
    {
        for (QQuickItem* item : FindAll(first)) {
            QQuickItem* row = RowOf(item);
            if (row && TextsIn(row).contains(second))
                return row;
        }
        return nullptr;
    }

    // Until the item stands still (a tab sliding in has arrived).
    static void WaitStill(QQuickItem* item)
    {
        QPointer<QQuickItem> watched = item;
        for (int i = 0; i < 40 && watched; ++i) {
            const QPointF before = watched->mapToScene(QPointF());
            WaitUntil([] { return false; }, 150);
            if (watched && watched->mapToScene(QPointF()) == before)
                return;
        }
    }

    // The leagues tab of football, a category opened and the competition chosen in it: the page of
    // the category's first competition. Returns that competition as the service lists it.
    Json OpenFirstLeague()
    {
        DismissNotices();
        OpenLeaguesTab();
        const Json categories = ServiceGet(u"/sport/football/categories"_s);
        EXPECT_TRUE(categories.is_array() && !categories.empty());
        if (!categories.is_array() || categories.empty())
            return {};
        const QString category = JsonText(categories[0]["name"]);
        QQuickItem* categoryRow = ScrollTo(category);
        EXPECT_NE(categoryRow, nullptr) << category.toStdString();
        if (!categoryRow)
            return {};
        ClickStill(categoryRow);
        const Json tournaments = ServiceGet(u"/category/"_s + IdOf(categories[0]["id"]) + u"/tournaments"_s);
        EXPECT_TRUE(tournaments.is_array() && !tournaments.empty());
        if (!tournaments.is_array() || tournaments.empty())
            return {};
        const QString name = JsonText(tournaments[0]["name"]);
        QQuickItem* competition = ScrollTo(name);
        EXPECT_NE(competition, nullptr) << name.toStdString();
        if (!competition)
            return {};
        ClickStill(competition);
        return tournaments[0];
    }

    // The seasons of a competition, the current first.
    Json SeasonsOf(const Json& tournament) const
    {
        return ServiceGet(u"/unique-tournament/"_s + IdOf(tournament["uniqueId"]) + u"/seasons"_s);
    }

    QString ShownSeason() const
    {
        QQuickItem* button = FindName(u"Choose season"_s);
        return button ? button->property("text").toString() : QString();
    }

    // The competition's page has its season.
    bool WaitForSeason() { return WaitUntil([&] { return !ShownSeason().isEmpty(); }); }

    // The sport chosen from the header's sport choice; the header then names it.
    void ChooseSport(const QString& sport)
    {
        DismissNotices();
        ClickStill(WaitFor(u", choose sport"_s, Match::Contains));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (QQuickItem* item : FindAll(sport))
                if (NameOf(item) == sport && item->objectName() == u"SportRow"_s)
                    row = item;
            return row != nullptr;
        })) << sport.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
        QPointer<QQuickItem> chosen = row;
        ClickStill(row);
        ASSERT_TRUE(WaitUntil([&] { return !chosen || !IsShown(chosen); })) << "the sport choice stays open";
        ASSERT_TRUE(WaitUntil([&] {
            QQuickItem* choice = FindName(u", choose sport"_s, Match::Contains);
            return choice && choice->property("text").toString() == sport;
        })) << "the header does not name " << sport.toStdString();
    }

    // A ranking entry of the leagues tab opened; its page shows the title.
    void OpenRanking(const QString& entry, const QString& title)
    {
        Click(u"Leagues"_s);
        // The first entry of that text (the rankings come first); the list may still be filled
        // for the sport just chosen, so the entry is taken again when it went away.
        for (int attempt = 0; attempt < 4; ++attempt) {
            QPointer<QQuickItem> row = WaitFor(entry);
            ASSERT_TRUE(row) << entry.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
            WaitStill(row);
            if (!row)
                continue;
            Click(row);
            if (WaitFor(title, Match::Exact, 4000))
                return;
        }
        FAIL() << title.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
    }

    static QRectF SceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The texts of a row whose ink overlaps that of another text of the row (columns printed
    // over each other); the texts' own widths, not their boxes, count.
    QStringList OverlappingTexts(QQuickItem* row) const
    {
        QList<QPair<QString, QRectF>> inks;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            const QString text = TextOf(item);
            if (!text.isEmpty() && IsShown(item)) {
                QRectF box = SceneRect(item);
                const qreal ink = item->property("contentWidth").toReal();
                const int align = item->property("horizontalAlignment").toInt();
                if (ink > 0 && ink < box.width()) {
                    if (align & Qt::AlignRight)
                        box.setLeft(box.right() - ink);
                    else if (align & Qt::AlignHCenter)
                        box = QRectF(box.center().x() - ink / 2, box.top(), ink, box.height());
                    else
                        box.setWidth(ink);
                }
                inks.append({text, box});
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(row);
        QStringList overlapping;
        for (int i = 0; i < inks.size(); ++i)
            for (int j = i + 1; j < inks.size(); ++j)
                if (inks[i].second.intersects(inks[j].second))
                    overlapping << inks[i].first + u" / "_s + inks[j].first;
        return overlapping;
    }
};

// Journey 1: a league from the leagues tab: its name and season, the details (facts, title holder,
// the featured match in its card, which opens the match), the matches opened at the next match
// under its round, the standings with their colour legend, the top players; an earlier season
// chosen from the page reloads the tabs.
TEST_F(CompetitionJourney, ALeagueShowsItsSeasonTabsAndAnEarlierSeasonReloadsThem)
{
    const Json tournament = OpenFirstLeague();
    ASSERT_TRUE(tournament.is_object());
    const QString name = JsonText(tournament["name"]);
    const Json seasons = SeasonsOf(tournament);
    ASSERT_TRUE(seasons.is_array() && seasons.size() >= 2);
    const QString current = JsonText(seasons[0]["name"]);
    const QString seasonId = IdOf(seasons[0]["id"]);
    const QString uniqueId = IdOf(tournament["uniqueId"]);

    // The page: the competition's name, the season, the details.
    ASSERT_TRUE(WaitUntil([&] { return ShownSeason().startsWith(current); })) << ShownSeason().toStdString();
    EXPECT_GE(FindAll(name).size(), 1);
    JOURNEY_WAIT_FOR(featuredTitle, u"Featured match"_s);
    EXPECT_NE(ScrollTo(u"Info"_s), nullptr);
    EXPECT_NE(ScrollTo(u"Title holder"_s), nullptr);
    const Json details = ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/details"_s);
    EXPECT_NE(ScrollTo(JsonText(details["titleHolder"]["shortName"])), nullptr);
    EXPECT_NE(ScrollTo(u"Facts"_s), nullptr);
    EXPECT_NE(ScrollTo(JsonText(details["facts"][0]["name"])), nullptr);

    // The featured match in its card: the pairing, and its score or a countdown; the card opens it.
    const auto featured = EventsOf(details["featuredMatches"]);
    ASSERT_FALSE(featured.isEmpty());
    const QString home = JsonText(featured[0]["homeTeam"]["name"]);
    const QString away = JsonText(featured[0]["awayTeam"]["name"]);
    QQuickItem* pairing = ScrollTo(home + u" - "_s + away);
    ASSERT_NE(pairing, nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(Find(u"Featured match"_s), nullptr);
    // The card's team buttons open the teams.
    QQuickItem* homeButton = nullptr;
    for (QQuickItem* item : FindAll(home))
        if (item->objectName() == u"HomeTeamButton"_s)
            homeButton = item;
    ASSERT_NE(homeButton, nullptr) << "the featured match's home side has no button";
    ClickStill(homeButton);
    JOURNEY_WAIT_FOR(teamFollow, u"FOLLOW"_s);
    EXPECT_NE(WaitFor(u"Last matches"_s), nullptr);
    WaitStill(teamFollow);
    Click(u"\u2190"_s);
    ASSERT_TRUE(WaitGone(u"Last matches"_s));
    ASSERT_TRUE(WaitForSeason());
    pairing = ScrollTo(home + u" - "_s + away);
    ASSERT_NE(pairing, nullptr) << VisibleTexts().join(u" | ").toStdString();
    ClickStill(pairing);
    JOURNEY_WAIT_FOR(lineups, u"Line-ups"_s);
    EXPECT_NE(Find(home), nullptr);
    WaitStill(lineups);
    Click(u"\u2190"_s);
    ASSERT_TRUE(WaitGone(u"Line-ups"_s));
    ASSERT_TRUE(WaitForSeason());

    // The matches open at the next match, with the bar of its round above them.
    ClickStill(u"Games"_s);
    const auto events = EventsOf(ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/season/"_s + seasonId + u"/events"_s));
    ASSERT_FALSE(events.isEmpty());
    auto next = std::find_if(events.begin(), events.end(), [](const Json& e) { return JsonText(e["status"]["type"]) == u"notstarted"_s; });
    if (next == events.end())
        next = events.end() - 1;
    const int round = (*next)["roundInfo"]["round"].get<int>();
    const QString nextHome = JsonText((*next)["homeTeam"]["name"]);
    const QString nextAway = JsonText((*next)["awayTeam"]["name"]);
    ASSERT_TRUE(WaitUntil([&] { return RowWith(nextHome, nextAway) != nullptr; }))
        << nextHome.toStdString() << " - " << nextAway.toStdString() << " not shown: " << VisibleTexts().join(u" | ").toStdString();
    if (round > 4) {
        EXPECT_EQ(Find(u"Round 1"_s), nullptr) << "the list opens at the next match, not at the top";
    }
    EXPECT_TRUE(Find(u"Round %1"_s.arg(round)) || Find(u"Round %1"_s.arg(round - 1)))
        << round << ": " << VisibleTexts().join(u" | ").toStdString();

    // The standings: every side, and the legend of the colours.
    ClickStill(u"Standings"_s);
    const Json standings = ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/season/"_s + seasonId + u"/standings"_s);
    const QString leader = JsonText(standings[0]["tableRows"][0]["team"]["shortName"]);
    JOURNEY_WAIT_FOR(leaderRow, leader);
    WaitStill(leaderRow);
    // The table's columns stand apart, in the header and in the rows.
    QQuickItem* goalsHeader = WaitFor(u"Goals"_s);
    ASSERT_NE(goalsHeader, nullptr);
    EXPECT_EQ(OverlappingTexts(RowOf(goalsHeader) ? RowOf(goalsHeader) : goalsHeader->parentItem()->parentItem()), QStringList());
    EXPECT_EQ(OverlappingTexts(RowOf(leaderRow)), QStringList());
    // The places of promotion have their colour; the legend tells what the colours mean.
    EXPECT_NE(ScrollTo(u"Colours show the promotion, qualification and relegation places."_s, Match::Exact, ListOf(leaderRow)), nullptr)
        << VisibleTexts().join(u" | ").toStdString();

    // The top players of the season.
    ClickStill(u"Top stats"_s);
    const Json top = ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/season/"_s + seasonId + u"/top-players"_s);
    JOURNEY_WAIT_FOR(goals, u"Goals"_s);
    EXPECT_NE(WaitFor(JsonText(top[0]["topPlayers"][0]["player"]["name"])), nullptr);

    // The page's share command puts the competition on the clipboard and says so.
    QGuiApplication::clipboard()->clear();
    ClickStill(FindName(u"Share"_s));
    EXPECT_NE(WaitFor(u"Copied "_s, Match::StartsWith), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(name)) << QGuiApplication::clipboard()->text().toStdString();

    // An earlier season: the choice closes, the page shows it and every tab holds its data.
    const QString earlier = JsonText(seasons[1]["name"]);
    const QString earlierId = IdOf(seasons[1]["id"]);
    ClickStill(FindName(u"Choose season"_s));
    JOURNEY_WAIT_FOR(earlierRow, earlier);
    // Every season name shows whole, inside the window.
    EXPECT_GE(SceneRect(earlierRow).width(), earlierRow->property("implicitWidth").toReal() - 0.5);
    for (QQuickItem* up = earlierRow; up; up = up->parentItem())
        if (up->objectName() == u"SeasonListView"_s) {
            EXPECT_GE(SceneRect(up).left(), 0);
            EXPECT_LE(SceneRect(up).right(), Window()->width());
            EXPECT_LE(SceneRect(earlierRow).right(), SceneRect(up).right()) << "the season name is cut off";
        }
    ClickStill(earlierRow);
    ASSERT_TRUE(WaitUntil([&] { return ShownSeason().startsWith(earlier); })) << ShownSeason().toStdString();
    EXPECT_TRUE(WaitGone(current)) << "the choice stays open";
    const Json earlierTop = ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/season/"_s + earlierId + u"/top-players"_s);
    EXPECT_NE(WaitFor(JsonText(earlierTop[0]["topPlayers"][0]["player"]["name"])), nullptr);
    ClickStill(u"Standings"_s);
    const Json earlierStandings = ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/season/"_s + earlierId + u"/standings"_s);
    // A finished season: every side has met every other twice (but for a match called off).
    const QString played = JsonText(earlierStandings[0]["tableRows"][0]["totalFields"]["matchesTotal"]);
    const int sides = int(earlierStandings[0]["tableRows"].size());
    EXPECT_LE(played.toInt(), 2 * (sides - 1));
    EXPECT_GE(played.toInt(), 2 * (sides - 1) - 4);
    QQuickItem* earlierLeader = WaitFor(JsonText(earlierStandings[0]["tableRows"][0]["team"]["shortName"]));
    ASSERT_NE(earlierLeader, nullptr);
    EXPECT_TRUE(TextsIn(RowOf(earlierLeader)).contains(played)) << TextsIn(RowOf(earlierLeader)).join(u" | ").toStdString();
    ClickStill(u"Games"_s);
    const auto earlierEvents
        = EventsOf(ServiceGet(u"/unique-tournament/"_s + uniqueId + u"/season/"_s + earlierId + u"/events"_s));
    ASSERT_FALSE(earlierEvents.isEmpty());
    // All of it played: the list stands at its last match.
    EXPECT_NE(WaitFor(JsonText(earlierEvents.last()["awayTeam"]["name"])), nullptr);
    EXPECT_NE(Find(u"Round "_s, Match::StartsWith), nullptr) << VisibleTexts().join(u" | ").toStdString();
}

// Journey 2: the fixed football competition of the leagues tab opens with its name and its follow
// control, though the entry knows only its id.
TEST_F(CompetitionJourney, TheFixedCompetitionEntryOpensWithItsNameAndFollowControl)
{
    DismissNotices();
    OpenLeaguesTab();
    const Json competition = ServiceGet(u"/tournament/2137/info"_s);
    ASSERT_TRUE(competition.is_object());
    const QString name = JsonText(competition["name"]);
    ClickStill(ScrollTo(u"Euro 2016"_s));
    JOURNEY_WAIT_FOR(follow, u"FOLLOW"_s);
    QQuickItem* title = WaitFor(name);
    ASSERT_NE(title, nullptr);
    const Json seasons = ServiceGet(u"/unique-tournament/"_s + IdOf(competition["uniqueId"]) + u"/seasons"_s);
    EXPECT_TRUE(WaitUntil([&] { return ShownSeason().startsWith(JsonText(seasons[0]["name"])); }));
    ClickStill(follow);
    // The dialog that tells it names the competition.
    EXPECT_NE(WaitFor(Localization::Strings::TournamentFollowedDialogMessage().arg(name)), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(WaitFor(u"FOLLOWING"_s), nullptr);
}

// Journey 3: a team from a standings row: its details (follow, the form chart, the featured match
// in its card), its matches opened at the next one, its squad, and the standings with its row.
TEST_F(CompetitionJourney, ATeamFromTheStandingsShowsItsDetailsMatchesSquadAndStandings)
{
    const Json tournament = OpenFirstLeague();
    ASSERT_TRUE(tournament.is_object());
    const Json seasons = SeasonsOf(tournament);
    ASSERT_TRUE(WaitForSeason());
    ClickStill(u"Standings"_s);
    const Json standings = ServiceGet(u"/unique-tournament/"_s + IdOf(tournament["uniqueId"]) + u"/season/"_s
                                      + IdOf(seasons[0]["id"]) + u"/standings"_s);
    const Json row = standings[0]["tableRows"][2];
    const QString team = JsonText(row["team"]["name"]);
    const QString teamId = IdOf(row["team"]["id"]);
    ClickStill(WaitFor(JsonText(row["team"]["shortName"])));

    // Details: the team's name, its follow control, its last matches and its featured match.
    JOURNEY_WAIT_FOR(follow, u"FOLLOW"_s);
    EXPECT_NE(WaitFor(team), nullptr);
    EXPECT_NE(WaitFor(u"Last matches"_s), nullptr);
    const auto teamEvents = EventsOf(ServiceGet(u"/team/"_s + teamId + u"/events"_s));
    ASSERT_FALSE(teamEvents.isEmpty());
    QList<Json> ordered = teamEvents;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Json& a, const Json& b) { return a["startTimestamp"].get<qint64>() < b["startTimestamp"].get<qint64>(); });
    auto featured = std::find_if(ordered.begin(), ordered.end(), [](const Json& e) {
        const QString type = JsonText(e["status"]["type"]);
        return type == u"inprogress"_s || type == u"notstarted"_s;
    });
    const Json match = featured != ordered.end() ? *featured : ordered.last();
    const QString pairing = JsonText(match["homeTeam"]["name"]) + u" - "_s + JsonText(match["awayTeam"]["name"]);
    EXPECT_NE(ScrollTo(u"Featured match"_s), nullptr);
    EXPECT_NE(ScrollTo(pairing), nullptr) << pairing.toStdString();

    // Matches: the list opens at the coming matches.
    ClickStill(u"Matches"_s);
    const Json lastNext = ServiceGet(u"/team/"_s + teamId + u"/lastnext"_s);
    const auto coming = EventsOf(lastNext["next"]);
    ASSERT_FALSE(coming.isEmpty());
    const QString opponent = JsonText(coming[0]["homeTeam"]["id"] == row["team"]["id"] ? coming[0]["awayTeam"]["name"]
                                                                                         : coming[0]["homeTeam"]["name"]);
    EXPECT_TRUE(WaitUntil([&] {
        for (QQuickItem* item : FindAll(opponent))
            if (IsShown(item))
                return true;
        return false;
    })) << opponent.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();

    // Squad: the players under their positions.
    ClickStill(u"Squad"_s);
    const Json squad = ServiceGet(u"/team/"_s + teamId + u"/players"_s);
    ASSERT_TRUE(squad.is_array() && !squad.empty());
    EXPECT_NE(WaitFor(JsonText(squad[0]["name"])), nullptr);

    // Standings: the competition's table with the team's row.
    ClickStill(u"Standings"_s);
    QQuickItem* own = WaitFor(JsonText(row["team"]["shortName"]));
    ASSERT_NE(own, nullptr);
    WaitStill(own);
    EXPECT_TRUE(TextsIn(RowOf(own)).contains(JsonText(row["position"]))) << TextsIn(RowOf(own)).join(u" | ").toStdString();
    // The team's own row is marked, and only that one.
    const auto marks = FindAll(u"Marked team"_s);
    ASSERT_EQ(marks.size(), 1) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(RowOf(marks[0]), RowOf(own));
}

// Journey 4: a player from the squad: his facts and market value, his transfers, his statistics
// by competition and season, his matches; the rating of a match row and a bar of the last ratings
// open his statistics in that match, on his side of the pitch.
TEST_F(CompetitionJourney, APlayerFromTheSquadShowsFactsStatisticsAndMatchesAndHisRatingsOpenTheMatchStatistics)
{
    const Json tournament = OpenFirstLeague();
    ASSERT_TRUE(tournament.is_object());
    ASSERT_TRUE(WaitForSeason());
    ClickStill(u"Standings"_s);
    const Json seasons = SeasonsOf(tournament);
    const Json standings = ServiceGet(u"/unique-tournament/"_s + IdOf(tournament["uniqueId"]) + u"/season/"_s
                                      + IdOf(seasons[0]["id"]) + u"/standings"_s);
    // A team of the table whose fourth player has a rated match in his match list (a side may have
    // played its last match uncovered, without line-ups or ratings).
    Json team;
    Json squad;
    for (const Json& row : standings[0]["tableRows"]) {
        const Json players = ServiceGet(u"/team/"_s + IdOf(row["team"]["id"]) + u"/players"_s);
        if (!players.is_array() || players.size() < 4)
            continue;
        const auto events = EventsOf(ServiceGet(u"/player/"_s + IdOf(players[3]["id"]) + u"/events"_s));
        if (std::any_of(events.begin(), events.end(), [](const Json& e) { return e.contains("playerMatchInfo"); })) {
            team = row["team"];
            squad = players;
            break;
        }
    }
    ASSERT_TRUE(team.is_object()) << "no player of the table has a rated match";
    ClickStill(ScrollTo(JsonText(team["shortName"])));
    JOURNEY_WAIT_FOR(squadTab, u"Squad"_s);
    ClickStill(squadTab);
    const Json player = squad[3];
    const QString playerName = JsonText(player["name"]);
    const QString playerId = IdOf(player["id"]);
    ASSERT_NE(WaitFor(JsonText(squad[0]["name"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
    WaitStill(WaitFor(JsonText(squad[0]["name"])));
    ClickStill(ScrollTo(playerName));

    // Details: facts, market value, transfers.
    JOURNEY_WAIT_FOR(value, u"Market value"_s);
    EXPECT_NE(WaitFor(playerName), nullptr);
    const Json transfers = ServiceGet(u"/player/"_s + playerId + u"/transfer-history"_s);
    if (transfers.is_array() && transfers.size() > 1) {
        EXPECT_NE(ScrollTo(u"(Highest fee)"_s, Match::StartsWith), nullptr);
        EXPECT_NE(ScrollTo(JsonText(transfers[0]["to"]["name"])), nullptr);
    }
    // His team, in the heading of the facts' list (not a transfer's row): it opens the team's
    // page; back returns to him.
    const Json details = ServiceGet(u"/player/"_s + playerId + u"/details"_s);
    const QString teamName = JsonText(details["team"]["name"]);
    ASSERT_FALSE(teamName.isEmpty());
    QQuickItem* facts = Find(u"Market value"_s);
    for (int step = 0; step < 20 && !facts && ShownList(); ++step) {
        Wheel(ShownList(), 3);
        Settle();
        facts = Find(u"Market value"_s);
    }
    ASSERT_NE(facts, nullptr) << VisibleTexts().join(u" | ").toStdString();
    QQuickItem* teamRow = nullptr;
    for (QQuickItem* item : FindAll(teamName))
        if (!teamRow && RowOf(item) == RowOf(facts))
            teamRow = item;
    ASSERT_NE(teamRow, nullptr) << VisibleTexts().join(u" | ").toStdString();
    ClickStill(teamRow);
    ASSERT_NE(WaitFor(u"Squad"_s), nullptr) << VisibleTexts().join(u" | ").toStdString();
    ASSERT_TRUE(GoBackTo(u"Market value"_s));
    ASSERT_EQ(Find(u"Squad"_s), nullptr);

    // Statistics: the competition and season chosen, the groups of the season, the last ratings.
    ClickStill(u"Statistics"_s);
    const Json statisticsInfo = details["statistics"][0];
    JOURNEY_WAIT_FOR(competition, JsonText(statisticsInfo["uniqueTournamentName"]));
    JOURNEY_WAIT_FOR(season, JsonText(statisticsInfo["seasons"][0]["name"]));
    const QString statisticsPath = u"/player/"_s + playerId + u"/unique-tournament/"_s + IdOf(statisticsInfo["uniqueTournamentId"])
                                   + u"/season/"_s;
    const Json statistics = ServiceGet(statisticsPath + IdOf(statisticsInfo["seasons"][0]["id"]) + u"/statistics"_s);
    EXPECT_NE(WaitFor(JsonText(statistics["avgRating"])), nullptr);
    EXPECT_NE(WaitFor(u"Goals"_s), nullptr);
    // Another season from the season picker.
    const QString earlier = JsonText(statisticsInfo["seasons"][1]["name"]);
    ClickStill(season);
    JOURNEY_WAIT_FOR(earlierSeason, earlier);
    ClickStill(earlierSeason);
    const Json earlierStatistics = ServiceGet(statisticsPath + IdOf(statisticsInfo["seasons"][1]["id"]) + u"/statistics"_s);
    EXPECT_TRUE(WaitUntil([&] { return Find(earlier) && Find(JsonText(earlierStatistics["avgRating"])); }))
        << VisibleTexts().join(u" | ").toStdString();

    // A bar of the last ratings: the player's statistics in that match.
    const Json ratings = ServiceGet(statisticsPath + IdOf(statisticsInfo["seasons"][1]["id"]) + u"/last-ratings"_s);
    ASSERT_TRUE(ratings.is_array() && !ratings.empty());
    // (The chart of the season shown before is replaced by this one: the bar is taken once it stays.)
    QPointer<QQuickItem> bar;
    for (int attempt = 0; attempt < 5 && !bar; ++attempt) {
        bar = WaitFor(JsonText(ratings[0]["rating"]));
        if (bar)
            WaitStill(bar);
    }
    ASSERT_TRUE(bar) << VisibleTexts().join(u" | ").toStdString();
    // The crest under the bar tells whom that match was against.
    const QString ratedAgainst = JsonText(ratings[0]["opponent"]["name"]);
    ASSERT_FALSE(ratedAgainst.isEmpty());
    ASSERT_EQ(FindText(ratedAgainst), nullptr) << "the opponent's name shows before it is asked for";
    QQuickItem* crest = FindName(ratedAgainst);
    ASSERT_NE(crest, nullptr) << VisibleTexts().join(u" | ").toStdString();
    Click(crest);
    EXPECT_TRUE(WaitUntil([&] { return FindText(ratedAgainst) != nullptr; })) << VisibleTexts().join(u" | ").toStdString();
    Click(bar);
    JOURNEY_WAIT_FOR(matchDetails, u"MATCH DETAILS"_s);
    EXPECT_TRUE(WaitUntil([&] { return FindAll(playerName).size() >= 2; })) << VisibleTexts().join(u" | ").toStdString();
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitGone(u"MATCH DETAILS"_s));

    // Matches: each played match with his rating; a rating opens his statistics of that match.
    ClickStill(u"Matches"_s);
    const auto matches = EventsOf(ServiceGet(u"/player/"_s + playerId + u"/events"_s));
    auto rated = std::find_if(matches.begin(), matches.end(), [](const Json& e) { return e.contains("playerMatchInfo"); });
    ASSERT_NE(rated, matches.end());
    const QString rating = JsonText((*rated)["playerMatchInfo"]["rating"]);
    // The row of that match: the opponent's name and the rating in one row.
    const bool atHome = (*rated)["homeTeam"]["id"] == team["id"];
    const QString opponent = JsonText((*rated)[atHome ? "awayTeam" : "homeTeam"]["name"]);
    QQuickItem* ownTeam = WaitFor(JsonText(team["name"]));
    ASSERT_NE(ownTeam, nullptr) << VisibleTexts().join(u" | ").toStdString();
    WaitStill(ownTeam);
    ASSERT_NE(ScrollTo(opponent), nullptr) << opponent.toStdString();
    QQuickItem* ratingButton = nullptr;
    for (QQuickItem* name : FindAll(opponent))
        for (QQuickItem* item : FindAll(rating))
            if (RowOf(item) && RowOf(item) == RowOf(name))
                ratingButton = item;
    ASSERT_NE(ratingButton, nullptr) << opponent.toStdString() << " " << rating.toStdString() << ": "
                                     << VisibleTexts().join(u" | ").toStdString();
    ClickStill(ratingButton);
    JOURNEY_WAIT_FOR(dialogButton, u"MATCH DETAILS"_s);
    // The dialog shows the statistics of that match: its rating agrees with the row's.
    EXPECT_TRUE(WaitUntil([&] { return FindAll(rating).size() >= 2; })) << VisibleTexts().join(u" | ").toStdString();
    ClickStill(dialogButton);
    JOURNEY_WAIT_FOR(lineups, u"Line-ups"_s);
    EXPECT_NE(Find(JsonText((*rated)["awayTeam"]["name"])), nullptr);
}

// Journey 5 (football): the FIFA and UEFA rankings from the football leagues tab: rank, movement
// and points of each row; a row opens its team or its competition.
TEST_F(CompetitionJourney, FootballRankingsShowRankMovementAndPointsAndOpenTheirTeamOrCompetition)
{
    DismissNotices();
    OpenLeaguesTab();
    ClickStill(ScrollTo(u"FIFA"_s));
    JOURNEY_WAIT_FOR(fifaTitle, u"FIFA rankings"_s);
    const Json fifa = ServiceGet(u"/list/fifa-ranking"_s);
    ASSERT_TRUE(fifa.is_array() && fifa.size() > 3);
    EXPECT_NE(WaitFor(u"Last updated"_s, Match::StartsWith), nullptr);
    for (int i = 0; i < 3; ++i) {
        QQuickItem* name = WaitFor(JsonText(fifa[i]["team"]["name"]));
        ASSERT_NE(name, nullptr);
        const QStringList texts = TextsIn(RowOf(name));
        EXPECT_TRUE(texts.contains(QString::number(i + 1) + u'.')) << texts.join(u" | ").toStdString();
        EXPECT_TRUE(texts.contains(QString::number(qRound(fifa[i]["points"].get<double>())))) << texts.join(u" | ").toStdString();
        const int change = fifa[i]["positionsChanged"].get<int>();
        if (change != 0) {
            EXPECT_TRUE(texts.contains(change > 0 ? u"\u25B2"_s : u"\u25BC"_s)) << texts.join(u" | ").toStdString();
        }
    }
    const QString first = JsonText(fifa[0]["team"]["name"]);
    ClickStill(WaitFor(first));
    JOURNEY_WAIT_FOR(follow, u"FOLLOW"_s);
    EXPECT_NE(WaitFor(u"Last matches"_s), nullptr) << "the national side's page shows its matches";
    WaitStill(follow);
    ASSERT_TRUE(GoBackTo(u"FIFA rankings"_s)) << VisibleTexts().join(u" | ").toStdString();
    ASSERT_TRUE(GoBackTo(u"FIFA"_s)) << VisibleTexts().join(u" | ").toStdString();

    ClickStill(ScrollTo(u"UEFA association coefficients"_s));
    JOURNEY_WAIT_FOR(uefaTitle, u"UEFA rankings"_s);
    const Json uefa = ServiceGet(u"/list/uefa-ranking"_s);
    ASSERT_TRUE(uefa.is_array() && !uefa.empty());
    const QString competition = JsonText(uefa[0]["uniqueTournament"]["name"]);
    QQuickItem* row = WaitFor(competition);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(TextsIn(RowOf(row)).contains(u"1."_s)) << TextsIn(RowOf(row)).join(u" | ").toStdString();
    ClickStill(row);
    ASSERT_TRUE(WaitForSeason());
    EXPECT_GE(FindAll(competition).size(), 1);
}

// Journey 5 (tennis and rugby): with the sport chosen in the header, its leagues tab offers its
// rankings; each row shows the rank, the movement and the points, and opens the player or side.
TEST_F(CompetitionJourney, TennisAndRugbyRankingsFromTheirLeaguesTabsShowRowsThatOpenTheirPlayerOrSide)
{
    ChooseSport(u"Tennis"_s);
    OpenRanking(u"ATP"_s, u"ATP rankings"_s);
    const Json atp = ServiceGet(u"/category/atp/ranking"_s);
    ASSERT_TRUE(atp.is_array() && atp.size() > 3);
    EXPECT_NE(WaitFor(u"Last updated"_s, Match::StartsWith), nullptr);
    for (int i = 0; i < 3; ++i) {
        const QString player = JsonText(atp[i]["team"]["fullName"]).isEmpty() ? JsonText(atp[i]["team"]["name"])
                                                                                : JsonText(atp[i]["team"]["fullName"]);
        QQuickItem* name = WaitFor(player);
        ASSERT_NE(name, nullptr) << player.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
        const QStringList texts = TextsIn(RowOf(name));
        EXPECT_TRUE(texts.contains(QString::number(atp[i]["ranking"].get<int>())) || texts.contains(QString::number(i + 1) + u'.'))
            << texts.join(u" | ").toStdString();
        EXPECT_TRUE(texts.contains(QString::number(atp[i]["points"].get<int>()))) << texts.join(u" | ").toStdString();
        const int moved = atp[i]["rankingPrevious"].get<int>() - atp[i]["ranking"].get<int>();
        if (moved != 0) {
            EXPECT_TRUE(texts.contains(moved > 0 ? u"\u25B2"_s : u"\u25BC"_s)) << texts.join(u" | ").toStdString();
            EXPECT_TRUE(texts.contains(u"(%1)"_s.arg(std::abs(moved)))) << texts.join(u" | ").toStdString();
        }
        EXPECT_TRUE(texts.contains(JsonText(atp[i]["team"]["country"]))) << texts.join(u" | ").toStdString();
    }
    const QString first = JsonText(atp[0]["team"]["fullName"]).isEmpty() ? JsonText(atp[0]["team"]["name"])
                                                                           : JsonText(atp[0]["team"]["fullName"]);
    ClickStill(WaitFor(first));
    JOURNEY_WAIT_FOR(follow, u"FOLLOW"_s);
    EXPECT_NE(WaitFor(JsonText(atp[0]["team"]["name"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
    WaitStill(follow);
    ASSERT_TRUE(GoBackTo(u"ATP rankings"_s));
    ASSERT_TRUE(GoBackTo(u"ATP"_s));

    ChooseSport(u"Rugby"_s);
    OpenRanking(u"Rugby union"_s, u"Rugby union ranking"_s);
    const Json union_ = ServiceGet(u"/list/rugby-union-ranking"_s);
    ASSERT_TRUE(union_.is_array() && union_.size() > 3);
    for (int i = 0; i < 3; ++i) {
        const QString side = JsonText(union_[i]["country"]);
        QQuickItem* name = WaitFor(side);
        ASSERT_NE(name, nullptr) << side.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
        const QStringList texts = TextsIn(RowOf(name));
        EXPECT_TRUE(texts.contains(QString::number(i + 1)) || texts.contains(QString::number(i + 1) + u'.')) << texts.join(u" | ").toStdString();
        const double points = union_[i]["points"].get<double>();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            bool ok = false;
            const double shown = QLocale().toDouble(t, &ok);
            return ok && std::abs(shown - points) < 0.01;
        })) << points << ": " << texts.join(u" | ").toStdString();
        const int moved = union_[i]["rankingPrevious"].get<int>() - union_[i]["ranking"].get<int>();
        if (moved != 0) {
            EXPECT_TRUE(texts.contains(moved > 0 ? u"\u25B2"_s : u"\u25BC"_s)) << texts.join(u" | ").toStdString();
        }
    }
    ClickStill(WaitFor(JsonText(union_[0]["country"])));
    JOURNEY_WAIT_FOR(sideFollow, u"FOLLOW"_s);
    EXPECT_NE(WaitFor(JsonText(union_[0]["team"]["name"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
}

// Journey 6: motor racing. The race tab shows the next race weekend and opens its page (schedule,
// facts, results by session); the season tab lists the standings entries and the races, an
// entry opens the standings of the season, a past race its results; an earlier season reloads it.
TEST_F(CompetitionJourney, MotorRacingShowsTheNextRaceTheSeasonItsStandingsAndRaceResults)
{
    ChooseSport(u"Formula 1"_s);
    const Json next = ServiceGet(u"/formula/race/next"_s);
    ASSERT_TRUE(next.is_object());
    const QString nextName = JsonText(next["name"]);

    // The race tab: the next race, its circuit and where the weekend stands.
    JOURNEY_WAIT_FOR(nextRace, nextName);
    EXPECT_NE(WaitFor(JsonText(next["circuitName"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
    // The head's picture, once loaded, draws the circuit on the head's own colour: it does not cover
    // its side of the head with a block of one colour.
    QQuickItem* card = nextRace;
    while (card && card->objectName() != u"RaceHeaderCard"_s)
        card = card->parentItem();
    ASSERT_NE(card, nullptr);
    auto* picture = card->findChild<QQuickItem*>(u"PART_Image"_s);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return picture->property("status").toInt() == 1; })) << "the race's picture did not load";
    Settle(40);
    const QRectF area = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
    const QImage shot = Window()->grabWindow();
    const qreal scale = shot.width() / qreal(Window()->width());
    const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toRect().intersected(shot.rect());
    ASSERT_FALSE(pixels.isEmpty());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const QRgb ground = shot.pixel(QPointF(card->mapToScene(QPointF(2, 2)) * scale).toPoint());
    const auto commonest = std::max_element(counts.cbegin(), counts.cend());
    EXPECT_EQ(commonest.key(), ground) << "the picture covers the head with #" << QString::number(commonest.key(), 16).toStdString()
                                       << " over " << commonest.value() << " of " << pixels.width() * pixels.height() << " pixels";
    ClickStill(nextRace);
    // Its page: the weekend's schedule by session and the circuit's facts.
    JOURNEY_WAIT_FOR(schedule, u"Schedule"_s);
    for (const QString& session : {u"Practice 1"_s, u"Qualifying"_s, u"Race"_s})
        EXPECT_NE(ScrollTo(session), nullptr) << session.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(ScrollTo(u"Circuit length"_s), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(ScrollTo(u"Lap record"_s), nullptr);
    ASSERT_TRUE(GoBackTo(nextName));

    // The season tab: the standings entries, the races with the winners of those run.
    ClickStill(u"Season"_s);
    const Json seasons = ServiceGet(u"/formula/seasons"_s);
    ASSERT_TRUE(seasons.is_array() && seasons.size() >= 2);
    const int year = seasons[0].get<int>();
    const Json races = ServiceGet(u"/formula/season/%1/races"_s.arg(year));
    ASSERT_TRUE(races.is_array() && !races.empty());
    JOURNEY_WAIT_FOR(drivers, u"Drivers"_s);
    EXPECT_NE(WaitFor(u"Teams"_s), nullptr);
    EXPECT_NE(WaitFor(JsonText(races[0]["name"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
    // (In December, once the year's races are run, the season listed first is the next one, whose
    // races are still to come.)
    const bool firstRun = races[0].contains("winner") && !JsonText(races[0]["winner"]).isEmpty();

    // The drivers' standings of the season.
    const Json ranking = ServiceGet(u"/formula/ranking/%1"_s.arg(year));
    ClickStill(drivers);
    JOURNEY_WAIT_FOR(posHeader, u"Pos"_s);
    const QString leader = JsonText(ranking["drivers"][0]["driver"]["name"]);
    const QString leaderPoints = QString::number(ranking["drivers"][0]["points"].get<int>());
    ASSERT_TRUE(WaitUntil([&] { return RowWith(leader, leaderPoints) != nullptr; }))
        << leader.toStdString() << " " << leaderPoints.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
    EXPECT_TRUE(TextsIn(RowWith(leader, leaderPoints)).contains(JsonText(ranking["drivers"][0]["team"]["name"])))
        << TextsIn(RowWith(leader, leaderPoints)).join(u" | ").toStdString();
    WaitStill(posHeader);
    ASSERT_TRUE(GoBackTo(u"Drivers"_s));

    // A race already run: its page's results, session by session, in their rows.
    if (firstRun) {
        ASSERT_TRUE(WaitUntil([&] { return RowWith(JsonText(races[0]["name"]), JsonText(races[0]["winner"])) != nullptr; }))
            << VisibleTexts().join(u" | ").toStdString();
        QQuickItem* race = RowWith(JsonText(races[0]["name"]), JsonText(races[0]["winner"]));
        ClickStill(race);
        JOURNEY_WAIT_FOR(results, u"Results"_s);
        ClickStill(results);
        const Json raceDetails = ServiceGet(u"/formula/race/"_s + IdOf(races[0]["id"]));
        const Json winner = raceDetails["race"]["drivers"][0];
        // A weekend that is over opens on its race, laid out as a race.
        JOURNEY_WAIT_FOR(gridHeader, u"Grid"_s);
        const QString winnerName = JsonText(winner["driver"]["name"]);
        const QString laps = QString::number(winner["laps"].get<int>());
        EXPECT_TRUE(WaitUntil([&] { return RowWith(winnerName, laps) != nullptr; })) << VisibleTexts().join(u" | ").toStdString();
        const Json second = raceDetails["race"]["drivers"][1];
        EXPECT_TRUE(WaitUntil([&] { return RowWith(JsonText(second["driver"]["name"]), JsonText(second["gap"])) != nullptr; }))
            << VisibleTexts().join(u" | ").toStdString();
        for (const QString& column : {u"Pos"_s, u"Driver"_s, u"Grid"_s, u"Pits"_s, u"Laps"_s, u"Time"_s})
            EXPECT_NE(WaitFor(column), nullptr) << column.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
        ASSERT_TRUE(GoBackTo(u"Drivers"_s));
    }

    // An earlier season: its races and its standings.
    const int earlier = seasons[1].get<int>();
    ClickStill(FindName(u"Choose season"_s));
    JOURNEY_WAIT_FOR(earlierRow, QString::number(earlier));
    ClickStill(earlierRow);
    ASSERT_TRUE(WaitUntil([&] {
        QQuickItem* choice = FindName(u"Choose season"_s);
        return choice && choice->property("text").toString().startsWith(QString::number(earlier));
    }));
    const Json earlierRaces = ServiceGet(u"/formula/season/%1/races"_s.arg(earlier));
    const QString lastRace = JsonText(earlierRaces[int(earlierRaces.size()) - 1]["name"]);
    // (The races of every season are named alike: the winners tell the season.)
    ASSERT_TRUE(WaitUntil([&] { return RowWith(JsonText(earlierRaces[0]["name"]), JsonText(earlierRaces[0]["winner"])) != nullptr; }))
        << VisibleTexts().join(u" | ").toStdString();
    Settle();
    QQuickItem* last = ScrollTo(lastRace);
    ASSERT_NE(last, nullptr) << lastRace.toStdString();
    EXPECT_TRUE(TextsIn(RowOf(last)).contains(JsonText(earlierRaces[int(earlierRaces.size()) - 1]["winner"])));
    ClickStill(ScrollTo(u"Teams"_s));
    const Json earlierRanking = ServiceGet(u"/formula/ranking/%1"_s.arg(earlier));
    const QString champion = JsonText(earlierRanking["teams"][0]["team"]["name"]);
    const QString championPoints = QString::number(earlierRanking["teams"][0]["points"].get<int>());
    EXPECT_TRUE(WaitUntil([&] { return RowWith(champion, championPoints) != nullptr; }))
        << champion.toStdString() << " " << championPoints.toStdString() << ": " << VisibleTexts().join(u" | ").toStdString();
}

} // namespace Qorvalynx::Journeys
