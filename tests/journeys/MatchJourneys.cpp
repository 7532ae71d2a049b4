#include "Journey.h"

#include "localization/Strings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

class MatchJourney : public Journey
{
protected:
    // The item under `root` (a row, a header) that a screen reader names so.
    static QQuickItem* NamedWithin(QQuickItem* root, const QString& name)
    {
        if (!root)
            return nullptr;
        if (NameOf(root) == name)
            return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = NamedWithin(child, name))
                return found;
        return nullptr;
    }
};

// The live form of a football match in play: its info button explains the graph, every time it is
// pressed.
TEST_F(MatchJourney, TheLiveFormsInfoButtonExplainsTheGraphEachTimeItIsPressed)
{
    using Localization::Strings;
    DismissNotices();
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    Json match;
    for (const Json& event : EventsOf(ServiceGet(u"/list/live/football"_s))) {
        const Json form = ServiceGet(u"/event/"_s + QString::number(event["id"].get<qint64>()) + u"/live-form"_s);
        if (form.is_array() && form.size() > 5) {
            match = event;
            break;
        }
    }
    ASSERT_TRUE(match.is_object());
    Click(ScrollTo(JsonText(match["homeTeam"]["name"])));
    ASSERT_NE(WaitFor(JsonText(match["awayTeam"]["name"])), nullptr);

    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        QQuickItem* info = ScrollTo(Strings::AccessibleMoreInformation());
        ASSERT_NE(info, nullptr) << VisibleTexts().join(u" | ").toStdString();
        Click(info);
        JOURNEY_WAIT_FOR(explanation, Strings::LiveFormInfoAbove());
        EXPECT_NE(Find(Strings::LiveFormInfoBelow()), nullptr);
        Click(Strings::ButtonOkText());
        ASSERT_TRUE(WaitGone(Strings::LiveFormInfoAbove()));
    }
}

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
            if (JsonText(event["status"]["description"]) != u"Halftime"_s && event["startTimestamp"].get<qint64>() < ServiceNow() - 600
                && event.value("coverage", 1) != -1)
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
    // At the list's end nothing lies where the floating chat button shows: the list leaves room
    // for it below its last text.
    {
        // Back at the list's top, where the button shows again (it slides away while the list is
        // scrolled down to an incident).
        QQuickItem* details = ShownList();
        ASSERT_NE(details, nullptr);
        for (int turn = 0; turn < 40 && !details->property("atYBeginning").toBool(); ++turn)
            Wheel(details, 3);
        QQuickItem* chat = WaitFor(Localization::Strings::AccessibleOpenChat(), Match::Exact, 5000);
        ASSERT_NE(chat, nullptr);
        ScrollThrough(details, [] {});
        ASSERT_TRUE(details->property("atYEnd").toBool());
        const QRectF button = chat->parentItem()->mapRectToScene(QRectF(chat->position(), chat->size()));
        const QRectF shown = details->mapRectToScene(QRectF(0, 0, details->width(), details->height()));
        QStringList under;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            const QString text = item->property("text").toString();
            const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersected(shown);
            if (!text.isEmpty() && !area.isEmpty() && area.intersects(button))
                under << text;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(details);
        EXPECT_TRUE(under.isEmpty()) << "under the chat button: " << under.join(u" | ").toStdString();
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
    // The list under the pitch: each side's row with its manager.
    for (const char* side : { "homeManager", "awayManager" }) {
        const QString manager = JsonText(lineups[side]["name"]);
        EXPECT_NE(ScrollTo(manager, Match::StartsWith), nullptr) << manager.toStdString() << " not in the line-ups list";
    }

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
    Click(u"Back"_s);
    ASSERT_TRUE(WaitGone(u"Line-ups"_s));
    ASSERT_NE(WaitFor(home), nullptr);
    list = ShownList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listBefore, list);
    EXPECT_NEAR(list->property("contentY").toReal(), scrolledTo, 1.0);
}

namespace {

using Localization::Strings;

// A match of the live list that is being played, far enough in to have its details (and covered in
// full, not one of the result only); with
// `playerStatistics`, one whose competition does (or does not) keep its players' statistics.
Json LiveMatch(const Json& live, qint64 now, std::optional<bool> playerStatistics = std::nullopt)
{
    for (const auto& tournament : live["tournaments"])
        for (const auto& event : tournament["events"])
            if (JsonText(event["status"]["description"]) != u"Halftime"_s && event["startTimestamp"].get<qint64>() < now - 600
                && event.value("coverage", 1) != -1 && (!playerStatistics || event.value("hasEventPlayerStatistics", false) == *playerStatistics))
                return event;
    return {};
}

} // namespace

// Following: the star of a row follows the match and the favourites tab lists it, also after a
// restart; on the match page the favourites button of a followed match offers removing and muting
// it, removing unfollows it, and the button follows it again.
TEST_F(MatchJourney, AStarFollowsAMatchAndTheMatchPageOffersToRemoveOrMuteIt)
{
    DismissNotices();
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    const Json match = LiveMatch(ServiceGet(u"/list/live/football"_s), ServiceNow());
    ASSERT_TRUE(match.is_object());
    const QString home = JsonText(match["homeTeam"]["name"]);
    const QString away = JsonText(match["awayTeam"]["name"]);

    // The row's star.
    QQuickItem* homeText = ScrollTo(home);
    ASSERT_NE(homeText, nullptr);
    QPointer<QQuickItem> star = NamedWithin(RowOf(homeText), Strings::AccessibleFollowMatch());
    ASSERT_TRUE(star) << "the row has no star to follow the match";
    Click(star);
    EXPECT_TRUE(WaitUntil([&] { return star && NameOf(star) == Strings::AccessibleFollowedMatchOptions(); }));

    // The favourites tab lists it; after a restart it still does.
    Click(Strings::MainPageViewFavorites());
    EXPECT_NE(WaitFor(home), nullptr) << VisibleTexts().join(u" | ").toStdString();
    Restart();
    DismissNotices();
    Click(Strings::MainPageViewFavorites());
    JOURNEY_WAIT_FOR(followed, home);

    // Its page: the button of a followed match opens the options; removing unfollows the match.
    Click(followed);
    ASSERT_NE(WaitFor(away), nullptr);
    Click(Strings::AccessibleFollowedMatchOptions());
    JOURNEY_WAIT_FOR(remove, Strings::Remove_from_Favorites());
    EXPECT_NE(Find(Strings::Mute_this_event()), nullptr);
    Click(remove);
    EXPECT_TRUE(WaitGone(Strings::Remove_from_Favorites()));
    JOURNEY_WAIT_FOR(follow, Strings::AccessibleFollowMatch());

    // The page's button follows it again; muting turns the button to unmuting, which follows it
    // with its notifications again; the options remove it again.
    Click(follow);
    ASSERT_NE(WaitFor(Strings::AccessibleFollowedMatchOptions()), nullptr);
    Click(Strings::AccessibleFollowedMatchOptions());
    Click(Strings::Mute_this_event());
    JOURNEY_WAIT_FOR(unmute, Strings::AccessibleUnmuteMatch());
    Click(unmute);
    ASSERT_NE(WaitFor(Strings::AccessibleFollowedMatchOptions()), nullptr);
    Click(Strings::AccessibleFollowedMatchOptions());
    Click(Strings::Remove_from_Favorites());
    ASSERT_NE(WaitFor(Strings::AccessibleFollowMatch()), nullptr);

    // Back on the favourites tab the match is gone.
    Click(u"\u2190"_s);
    EXPECT_TRUE(WaitGone(home)) << VisibleTexts().join(u" | ").toStdString();
}

class ShareJourney : public MatchJourney
{
protected:
    // Clicks the page's (or the dialog's) share button and waits for the message; the clipboard's text.
    QString Share(QQuickItem* button)
    {
        QGuiApplication::clipboard()->clear();
        Click(button);
        if (!WaitFor(Strings::ShareCopiedWithPictureToClipboard(), Match::Exact, 10000)) {
            ADD_FAILURE() << "no message after sharing; shown: " << VisibleTexts().join(u" | ").toStdString();
            return {};
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        EXPECT_TRUE(data && data->hasImage()) << "no picture on the clipboard";
        return QGuiApplication::clipboard()->text();
    }
    QString Share() { return Share(WaitFor(Strings::AccessibleShare())); }
};

// Sharing: the league page, the match page and its tabs, the player statistics dialog, the player's
// and the team's pages each offer a share button; sharing puts the post and its picture on the
// clipboard and says so.
TEST_F(ShareJourney, EveryPageThatSharesPutsItsPostAndPictureOnTheClipboard)
{
    DismissNotices();
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    const Json live = ServiceGet(u"/list/live/football"_s);
    // A match of a competition that keeps its players' statistics: a line-up's player opens his
    // statistics in the match.
    const Json match = LiveMatch(live, ServiceNow(), true);
    ASSERT_TRUE(match.is_object()) << "no match in play keeps its players' statistics";
    const QString home = JsonText(match["homeTeam"]["name"]);
    const QString away = JsonText(match["awayTeam"]["name"]);
    const QString id = QString::number(match["id"].get<qint64>());

    // The league page, from a tournament heading of the list.
    const QString league = JsonText(live["tournaments"][0]["tournament"]["name"]);
    Click(ScrollTo(league));
    JOURNEY_WAIT_FOR(shareLeague, Strings::AccessibleShare());
    const QString leagueName = JsonText(live["tournaments"][0]["tournament"]["uniqueName"]);
    EXPECT_TRUE(Share(shareLeague).contains(leagueName.isEmpty() ? league : leagueName));
    Click(u"\u2190"_s);
    ASSERT_TRUE(WaitGone(Strings::AccessibleShare()));

    // The match page: every tab it has shares the match.
    Click(ScrollTo(home));
    ASSERT_NE(WaitFor(away), nullptr);
    QString shared = Share();
    EXPECT_TRUE(shared.contains(home) && shared.contains(away)) << shared.toStdString();
    ASSERT_NE(WaitFor(Strings::DetailsPageViewMatches()), nullptr);
    for (const QString& tab : { Strings::DetailsPageViewMedia(), Strings::DetailsPageViewStatistics(), Strings::DetailsPageViewStandings(),
                                Strings::DetailsPageViewMatches(), Strings::DetailsPageViewLineups() }) {
        if (!Find(tab))
            continue;
        SCOPED_TRACE(tab.toStdString());
        Click(tab);
        shared = Share();
        EXPECT_TRUE(shared.contains(home) && shared.contains(away)) << shared.toStdString();
    }

    // The line-ups: a player's statistics in the match (a dialog), then the player's page.
    const Json lineups = ServiceGet(u"/event/"_s + id + u"/lineups"_s);
    const QString player = JsonText(lineups["home"][0]["player"]["name"]);
    const QString shortName = JsonText(lineups["home"][0]["player"]["shortName"]);
    QQuickItem* playerText = nullptr;
    WaitUntil([&] { return (playerText = Find(player, Match::Contains)) || (playerText = Find(shortName, Match::Contains)); }, 5000);
    if (!playerText)
        playerText = ScrollTo(player, Match::Contains);
    ASSERT_NE(playerText, nullptr) << player.toStdString();
    Click(playerText);
    const QString playerDetails = Strings::PlayerDetailsPageViewPlayerDetails().toUpper();
    JOURNEY_WAIT_FOR(toPlayer, playerDetails);
    // The dialog's own share button: the one that shows the word.
    QQuickItem* dialogShare = FindText(Strings::AccessibleShare());
    ASSERT_NE(dialogShare, nullptr);
    shared = Share(dialogShare);
    EXPECT_TRUE(shared.contains(u" statistics on "_s)) << shared.toStdString();
    Click(toPlayer);
    ASSERT_TRUE(WaitGone(playerDetails));
    JOURNEY_WAIT_FOR(sharePlayer, Strings::AccessibleShare());
    shared = Share(sharePlayer);
    EXPECT_FALSE(shared.isEmpty());

    // The team page, from the home side's row of the line-ups.
    Click(u"\u2190"_s);
    ASSERT_NE(WaitFor(u"Line-ups"_s), nullptr);
    // The side's row of the list (below the pitch), not the page's heading or the pitch's.
    QQuickItem* lineupsList = ShownList();
    ASSERT_NE(lineupsList, nullptr);
    QPointer<QQuickItem> team;
    ScrollThrough(lineupsList, [&] {
        const auto pitch = lineupsList->property("headerItem").value<QQuickItem*>();
        for (QQuickItem* item : FindAll(home))
            if (QQuickItem* row = RowOf(item); row && row != pitch)
                team = item;
    });
    ASSERT_TRUE(team) << VisibleTexts().join(u" | ").toStdString();
    Click(team);
    if (WaitUntil([&] { return FindAll(Strings::AccessibleShare()).size() == 1 && !Find(u"Line-ups"_s); }, 5000)) {
        shared = Share();
        EXPECT_TRUE(shared.contains(home)) << shared.toStdString();
    } else {
        ADD_FAILURE() << "the home side's row did not open its team page; shown: " << VisibleTexts().join(u" | ").toStdString();
    }
}

// A line-up's player opens his statistics in the match only where the match's competition keeps
// them; elsewhere he opens his own page.
TEST_F(MatchJourney, ALineUpPlayerOfAMatchWithoutPlayerStatisticsOpensHisPage)
{
    DismissNotices();
    Click(Strings::MainPageViewLive(), Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    const Json live = ServiceGet(u"/list/live/football"_s);
    const Json match = LiveMatch(live, ServiceNow(), false);
    ASSERT_TRUE(match.is_object()) << "every match in play keeps its players' statistics";
    const QString home = JsonText(match["homeTeam"]["name"]);
    Click(ScrollTo(home));
    JOURNEY_WAIT_FOR(lineupsTab, Strings::DetailsPageViewLineups());
    Click(lineupsTab);

    const Json lineups = ServiceGet(u"/event/"_s + QString::number(match["id"].get<qint64>()) + u"/lineups"_s);
    ASSERT_TRUE(lineups.contains("home") && !lineups["home"].empty());
    const QString player = JsonText(lineups["home"][0]["player"]["name"]);
    const QString shortName = JsonText(lineups["home"][0]["player"]["shortName"]);
    QQuickItem* playerText = nullptr;
    WaitUntil([&] { return (playerText = Find(player, Match::Contains)) || (playerText = Find(shortName, Match::Contains)); }, 5000);
    if (!playerText)
        playerText = ScrollTo(player, Match::Contains);
    ASSERT_NE(playerText, nullptr) << player.toStdString();
    Click(playerText);
    // His page: his name as its heading, his follow button and its tabs; no statistics dialog.
    JOURNEY_WAIT_FOR(follow, Strings::FOLLOW());
    EXPECT_NE(WaitFor(player), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::PlayerDetailsPageViewPlayerDetails().toUpper()), nullptr);
    EXPECT_EQ(Find(Strings::DetailsPageViewLineups()), nullptr) << "still on the match";
}

} // namespace Qorvalynx::Journeys
