#include "Journey.h"

#include "data/helpers/RegionHelper.h"
#include "localization/Strings.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {


QString StartTime(const Json& event)
{
    return QDateTime::fromSecsSinceEpoch(event["startTimestamp"].get<qint64>()).toString(u"HH:mm"_s);
}

} // namespace

// The home journeys compare the lists with the service's answers: its clock stands still between
// the moves the journey makes.
class HomeJourney : public Journey
{
protected:
    HomeJourney() { ServiceClockRuns = false; }
};

// Start: today's categories of the stored sport; a category opens into its tournaments and match
// rows (teams, start time or minute, score); the live switch shows the matches in progress, as many
// as its count says.
TEST_F(HomeJourney, TodaysCategoriesOpenIntoMatchesAndTheLiveSwitchShowsWhatIsInProgress)
{
    DismissNotices();
    ClosePinnedLeagues();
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
    // The toggle, or its text (a named button is found before the text it shows).
    EXPECT_EQ(TextsIn(toggle).join(u' ').simplified(), u"Live "_s + QString::number(live.size()));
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
    const auto ids = [](const QList<Json>& events) {
        QList<qint64> list;
        for (const Json& e : events)
            list << e["id"].get<qint64>();
        return list;
    };
    // A match in progress whose score will change within the next half hour of play, while the same
    // matches stay in progress. Which evening minute gives one depends on the day's fixtures: the
    // search starts at the journey's evening and, where no such minute follows it, tries a quarter
    // of an hour earlier or later.
    const qint64 evening = ServiceNow();
    qint64 start = evening;
    QString home;
    int minutes = 0;
    QString scoreAfter, awayName;
    for (const int quarters : {0, -1, 1, -2, 2, -3, 3, -4, 4, -6, 6}) {
        start = evening + qint64(quarters) * 15 * 60;
        AdvanceServiceClock(start - ServiceNow());
        const auto before = EventsOf(ServiceGet(u"/list/live/football"_s));
        if (before.isEmpty())
            continue;
        home.clear();
        minutes = 0;
        // The first minute at which a score moves while the same matches stay in progress (not
        // within the first minute, which runs out while the journey looks). The program reads the
        // list up to a refresh tick (and the journey's own steps) later than the minute chosen: the
        // same matches must still be in progress a minute on.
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
        if (!home.isEmpty())
            break;
    }
    ASSERT_FALSE(home.isEmpty()) << "no home side scores while the same matches are in progress";
    // Back to that minute: the live list and the row as it is then, then the service's clock on to
    // the goal.
    AdvanceServiceClock(start - ServiceNow());
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(u"All games"_s), nullptr);
    QQuickItem* homeText = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (homeText = ScrollTo(home)) != nullptr; }, 30000)) << home.toStdString();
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

// The service down: the live list keeps its matches and the person is told the service cannot be
// reached (not that no match is being played); when it is back the list goes on refreshing.
TEST_F(HomeJourney, AServiceThatStopsAnsweringLeavesTheLiveListAndSaysSo)
{
    using Localization::Strings;
    DismissNotices();
    Click(u"Live"_s, Match::StartsWith);
    ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
    const auto live = EventsOf(ServiceGet(u"/list/live/football"_s));
    ASSERT_FALSE(live.isEmpty());
    const QString home = JsonText(live[0]["homeTeam"]["name"]);
    ASSERT_NE(ScrollTo(home), nullptr);

    StopService();
    // The next refresh tick (20 s) finds nobody.
    EXPECT_NE(WaitFor(Strings::ServiceUnreachableMessage(), Match::Exact, 30000), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(Find(home), nullptr) << "the list lost its matches: " << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::MainPageViewNoLiveGames()), nullptr);
    // Once the message has gone, the list still says that its scores are not current, and since when.
    const QString notCurrent = Strings::ListNotCurrentMessage().section(u"%1"_s, 1);
    ASSERT_TRUE(WaitGone(Strings::ServiceUnreachableMessage(), Match::Exact, 15000));
    QQuickItem* staleMark = Find(notCurrent, Match::Contains);
    ASSERT_NE(staleMark, nullptr) << VisibleTexts().join(u" | ").toStdString();
    static const QRegularExpression clockTime(u"\\b\\d\\d:\\d\\d\\b"_s);
    EXPECT_TRUE(clockTime.match(TextOf(staleMark)).hasMatch()) << TextOf(staleMark).toStdString();

    // Back again: the mark goes at the next good refresh, and a goal scored on the service shows
    // at the tick after.
    StartService();
    EXPECT_TRUE(WaitGone(notCurrent, Match::Contains, 30000)) << VisibleTexts().join(u" | ").toStdString();
    const qint64 start = ServiceNow();
    const auto current = EventsOf(ServiceGet(u"/list/live/football"_s));
    QString scorer, away, scoreAfter;
    for (int minute = 1; minute <= 30 && scorer.isEmpty(); ++minute) {
        AdvanceServiceClock(60);
        const auto after = EventsOf(ServiceGet(u"/list/live/football"_s));
        for (const Json& before : current)
            for (const Json& now : after)
                if (scorer.isEmpty() && now["id"] == before["id"] && now["homeScore"]["current"] != before["homeScore"]["current"]) {
                    scorer = JsonText(now["homeTeam"]["name"]);
                    away = JsonText(now["awayTeam"]["name"]);
                    scoreAfter = QString::number(now["homeScore"]["current"].get<int>());
                }
    }
    ASSERT_FALSE(scorer.isEmpty()) << "no home side scores within half an hour";
    const qint64 goal = ServiceNow();
    AdvanceServiceClock(start - ServiceNow());
    QQuickItem* scorerText = ScrollTo(scorer);
    ASSERT_NE(scorerText, nullptr);
    QPointer<QQuickItem> row = RowOf(scorerText);
    ASSERT_TRUE(row);
    // The first number after the away side is the home score. Matches that start or end meanwhile
    // move the rows, and the list reuses a row for another match: the match's row is looked up
    // again whenever the one held no longer shows it.
    const auto homeScore = [&] {
        if (!row || !TextsIn(row).contains(scorer)) {
            QQuickItem* text = ScrollTo(scorer);
            row = text ? RowOf(text) : nullptr;
        }
        const QStringList texts = row ? TextsIn(row) : QStringList();
        for (qsizetype i = texts.indexOf(away) + 1; i > 0 && i < texts.size(); ++i)
            if (!texts[i].isEmpty() && std::all_of(texts[i].begin(), texts[i].end(), [](QChar c) { return c.isDigit(); }))
                return texts[i];
        return QString();
    };
    ASSERT_NE(homeScore(), scoreAfter) << TextsIn(row).join(u" | ").toStdString();
    AdvanceServiceClock(goal - ServiceNow());
    EXPECT_TRUE(WaitUntil([&] { return homeScore() == scoreAfter; }, 30000))
        << scorer.toStdString() << " to score " << scoreAfter.toStdString() << "; row: " << (row ? TextsIn(row).join(u" | ").toStdString() : "gone");
}

namespace {

using Localization::Strings;

// The sports as the service names them by slug, and as the program shows them.
QList<QPair<QString, QString>> SportNames()
{
    return {
        { u"football"_s, Strings::SportDescriptionFootball() }, { u"tennis"_s, Strings::SportDescriptionTennis() },
        { u"basketball"_s, Strings::SportDescriptionBasketball() }, { u"ice-hockey"_s, Strings::SportDescriptionIceHockey() },
        { u"volleyball"_s, Strings::SportDescriptionVolleyball() }, { u"handball"_s, Strings::SportDescriptionHandball() },
        { u"formula"_s, Strings::SportDescriptionFormula() }, { u"cricket"_s, Strings::SportDescriptionCricket() },
        { u"rugby"_s, Strings::SportDescriptionRugby() }, { u"american-football"_s, Strings::SportDescriptionAmFootball() },
        { u"baseball"_s, Strings::SportDescriptionBaseball() }, { u"badminton"_s, Strings::SportDescriptionBadminton() },
        { u"darts"_s, Strings::SportDescriptionDarts() }, { u"futsal"_s, Strings::SportDescriptionFutsal() },
        { u"waterpolo"_s, Strings::SportDescriptionWaterpolo() }, { u"aussie-rules"_s, Strings::SportDescriptionAussieRules() },
        { u"snooker"_s, Strings::SportDescriptionSnooker() },
    };
}

} // namespace

class SportChoiceJourney : public Journey
{
protected:
    // The sport counts the list shows are compared with the service's.
    SportChoiceJourney() { ServiceClockRuns = false; }

    // The row of the sport list that a screen reader names after the sport (not the header's text).
    QQuickItem* SportRow(const QString& name) const
    {
        for (QQuickItem* item : FindAll(name))
            if (NameOf(item) == name && TextOf(item).isEmpty())
                return item;
        return nullptr;
    }

    // Any row of the sport list that shows; null while the list is shut.
    QQuickItem* AnySportRow() const
    {
        for (const auto& sport : SportNames())
            if (QQuickItem* row = SportRow(sport.second))
                return row;
        return nullptr;
    }

    // Opens the sport choice from the header; the list of sports once it has opened and stands
    // still, or null when it did not open. The list opens on the sport shown, wherever that is.
    QQuickItem* OpenSportChoice()
    {
        QQuickItem* choice = FindName(Strings::AccessibleSportChoice().section(u"%1"_s, 1), Match::Contains);
        if (!choice)
            return nullptr;
        Click(choice);
        QQuickItem* row = nullptr;
        WaitUntil([&] { return (row = AnySportRow()) != nullptr; });
        for (QQuickItem* parent = row ? row->parentItem() : nullptr; parent; parent = parent->parentItem())
            if (parent->inherits("QQuickFlickable"))
                return HoldsStill(parent) ? parent : nullptr;
        return nullptr;
    }

    // Turns the wheel over the open sport list, as a person looks for a sport in it, up to its top
    // and then down to its end, until the sport's row shows; null when it is in neither part.
    QQuickItem* ScrollToSport(QQuickItem* list, const QString& name)
    {
        for (const int direction : {1, -1}) {
            for (int step = 0; step < 40; ++step) {
                if (QQuickItem* row = SportRow(name))
                    return row;
                if (list->property(direction > 0 ? "atYBeginning" : "atYEnd").toBool())
                    break;
                Wheel(list, direction);
                WaitUntil([&] { return !list->property("moving").toBool(); }, 3000);
            }
        }
        return SportRow(name);
    }

    // Chooses the sport in the sport list (scrolling it as needed); waits for the list to close.
    void ChooseSport(const QString& name)
    {
        QQuickItem* list = OpenSportChoice();
        ASSERT_NE(list, nullptr) << "the sport choice did not open";
        QQuickItem* row = ScrollToSport(list, name);
        ASSERT_NE(row, nullptr) << qPrintable(name) << " is not in the sport choice";
        Click(row);
        ASSERT_TRUE(WaitUntil([&] { return AnySportRow() == nullptr; })) << "the sport choice stayed open";
    }

    // The header's sport choice shows the sport, and says it to a screen reader ("Football, choose
    // sport").
    bool HeaderShows(const QString& name) const
    {
        QQuickItem* choice = FindName(Strings::AccessibleSportChoice().arg(name));
        return choice && TextsIn(choice).contains(name);
    }
};

// The sport choice: every sport with its icon, name and counts; a chosen sport brings its tabs
// (motor racing: race, season, favourites; any other: games, favourites, leagues) and its matches,
// and the choice is kept for the next start.
TEST_F(SportChoiceJourney, EverySportIsOfferedAndTheChosenOneBringsItsTabsAndMatchesAndIsKept)
{
    DismissNotices();
    ASSERT_TRUE(WaitUntil([&] { return HeaderShows(Strings::SportDescriptionFootball()); }));

    // All seventeen, each row with the counts of the service.
    const Json counts = ServiceGet(u"/list/sports/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(counts.is_object());
    QQuickItem* list = OpenSportChoice();
    ASSERT_NE(list, nullptr);
    // A row's icon: a picture that loaded (Image.Ready).
    const std::function<bool(QQuickItem*)> hasIcon = [&](QQuickItem* item) {
        if (item->inherits("QQuickImage") && IsShown(item) && item->property("status").toInt() == 1)
            return true;
        const auto children = item->childItems();
        return std::any_of(children.begin(), children.end(), hasIcon);
    };
    // Sport by sport, wherever the list stands: its row brought wholly into view and read there.
    for (const auto& sport : SportNames()) {
        const QString& slug = sport.first;
        const QString& name = sport.second;
        QQuickItem* row = ScrollToSport(list, name);
        ASSERT_NE(row, nullptr) << qPrintable(name) << " is not offered";
        ScrollIntoView(row);
        const Json& expected = counts[slug.toStdString()];
        const int live = expected.value("live", 0);
        const int total = expected.value("total", 0);
        // Motor racing says "Live" while a race is on; the others their live and total matches.
        const auto showsCounts = [&](const QStringList& texts) {
            if (slug == u"formula"_s)
                return texts.contains(Strings::MainPageViewLive()) == (live > 0);
            if (live > 0)
                return texts.contains(QString::number(live)) && texts.contains(u"/"_s + QString::number(total));
            return total == 0 || texts.contains(QString::number(total));
        };
        // A row the list reuses takes its sport's texts and icon as it comes into view.
        QStringList texts;
        bool icon = false;
        WaitUntil([&] {
            QQuickItem* shown = SportRow(name);
            texts = shown ? TextsIn(shown) : QStringList();
            icon = shown && hasIcon(shown);
            return texts.contains(name) && showsCounts(texts) && icon;
        }, 3000);
        EXPECT_TRUE(texts.contains(name)) << texts.join(u" | ").toStdString();
        EXPECT_TRUE(showsCounts(texts)) << qPrintable(name) << ": " << texts.join(u" | ").toStdString();
        EXPECT_TRUE(icon) << qPrintable(name) << " shows no icon";
    }
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return AnySportRow() == nullptr; }));

    // Each chosen sport: its tabs, and its day (a category no other sport had) or its next race.
    QSet<QString> earlierCategories;
    for (const auto& category : ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s))
        earlierCategories << JsonText(category["name"]);
    const auto names = SportNames();
    for (const QString& slug : { u"tennis"_s, u"basketball"_s, u"formula"_s, u"football"_s, u"cricket"_s }) {
        const QString name = std::find_if(names.begin(), names.end(), [&](const auto& p) { return p.first == slug; })->second;
        SCOPED_TRACE(name.toStdString());
        ChooseSport(name);
        EXPECT_TRUE(WaitUntil([&] { return HeaderShows(name); }));
        if (slug == u"formula"_s) {
            EXPECT_NE(WaitFor(Strings::FormulaRaceViewRace()), nullptr);
            EXPECT_NE(Find(Strings::FormulaSeasonViewSeason()), nullptr);
            EXPECT_NE(Find(Strings::MainPageViewFavorites()), nullptr);
            EXPECT_EQ(Find(Strings::MainPageViewAllGames()), nullptr);
            EXPECT_EQ(Find(Strings::MainPageViewLeagues()), nullptr);
            const QString race = JsonText(ServiceGet(u"/formula/race/next"_s)["name"]);
            EXPECT_NE(WaitFor(race), nullptr) << race.toStdString();
            continue;
        }
        EXPECT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
        EXPECT_NE(Find(Strings::MainPageViewFavorites()), nullptr);
        EXPECT_NE(Find(Strings::MainPageViewLeagues()), nullptr);
        EXPECT_EQ(Find(Strings::FormulaRaceViewRace()), nullptr);
        QSet<QString> categories;
        QString own;
        for (const auto& category : ServiceGet(u"/list/categories/"_s + slug + u'/' + Today() + u"/0"_s)) {
            categories << JsonText(category["name"]);
            if (own.isEmpty() && !earlierCategories.contains(JsonText(category["name"])))
                own = JsonText(category["name"]);
        }
        ASSERT_FALSE(categories.isEmpty());
        const QString shown = own.isEmpty() ? *categories.begin() : own;
        EXPECT_TRUE(WaitUntil([&] { return ScrollTo(shown) != nullptr; })) << shown.toStdString();
        earlierCategories = categories;
    }

    // The next start opens on cricket.
    Restart();
    DismissNotices();
    EXPECT_TRUE(WaitUntil([&] { return HeaderShows(Strings::SportDescriptionCricket()); }));
    EXPECT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
}

// A match page shows what its sport has: a football match its media, a tennis match its points set
// by set on the details tab, a cricket match its innings.
TEST_F(SportChoiceJourney, EachSportsMatchPageShowsWhatItsSportHas)
{
    DismissNotices();
    ASSERT_TRUE(WaitUntil([&] { return HeaderShows(Strings::SportDescriptionFootball()); }));
    // The first match in the sport's live list whose details have the flag; its home side.
    const auto liveMatchWith = [&](const QString& slug, const char* flag) -> Json {
        for (const Json& event : EventsOf(ServiceGet(u"/list/live/"_s + slug))) {
            const Json details = ServiceGet(u"/event/"_s + QString::number(event["id"].get<qint64>()) + u"/details"_s);
            if (details.is_object() && details.value(flag, false))
                return event;
        }
        return {};
    };
    // The live switch ("Live" and its count) while the day shows; the live list stays for the next.
    const auto openFromLiveList = [&](const Json& match) {
        if (QQuickItem* toggle = WaitFor(u"Live "_s, Match::StartsWith, 3000))
            Click(toggle);
        ASSERT_NE(WaitFor(Strings::MainPageViewAllGames()), nullptr);
        Click(ScrollTo(JsonText(match["homeTeam"]["name"])));
        ASSERT_NE(WaitFor(Strings::AccessibleShare()), nullptr);
        ASSERT_NE(WaitFor(JsonText(match["awayTeam"]["name"])), nullptr);
    };
    const auto backToTheDay = [&] {
        Click(u"\u2190"_s);
        ASSERT_TRUE(WaitGone(Strings::AccessibleShare()));
        ASSERT_NE(WaitFor(Strings::AccessibleSportChoice().section(u"%1"_s, 1), Match::Contains), nullptr);
    };

    {
        SCOPED_TRACE("football: media");
        const Json match = liveMatchWith(u"football"_s, "hasHighlights");
        ASSERT_TRUE(match.is_object());
        openFromLiveList(match);
        const Json media = ServiceGet(u"/event/"_s + QString::number(match["id"].get<qint64>()) + u"/highlights"_s);
        ASSERT_TRUE(media.is_array() && !media.empty());
        Click(Strings::DetailsPageViewMedia());
        EXPECT_NE(WaitFor(JsonText(media[0]["title"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
        // A news story without a picture carries the news mark, the bookmaker's stream the odds mark,
        // each in its own row.
        for (const Json& entry : media) {
            const int kind = entry.value("mediaType", 0);
            if (kind != 2 && kind != 4)
                continue;
            QQuickItem* title = ScrollTo(JsonText(entry["title"]));
            ASSERT_NE(title, nullptr) << JsonText(entry["title"]).toStdString();
            const QString mark = kind == 2 ? Strings::HighlightNewsBadge() : Strings::HighlightOddsBadge();
            EXPECT_TRUE(TextsIn(RowOf(title)).contains(mark)) << TextsIn(RowOf(title)).join(u" | ").toStdString();
        }
        // A video asks first, in the message dialog, before it leaves for the video's page.
        Click(ScrollTo(JsonText(media[0]["title"])));
        JOURNEY_WAIT_FOR(leaving, Strings::HighlightsDisclaimerHeader());
        // (The layer that shows a dialog names the dialog it shows.)
        bool inMessageDialog = false;
        for (QQuickItem* item = leaving; item && !inMessageDialog; item = item->parentItem()) {
            const auto* dialog = item->property("dialog").value<QObject*>();
            inMessageDialog = dialog && dialog->objectName() == u"MessageDialogView"_s;
        }
        EXPECT_TRUE(inMessageDialog) << "the notice is not the message dialog";
        Click(Strings::ButtonCancelText());
        EXPECT_TRUE(WaitGone(Strings::HighlightsDisclaimerHeader()));
        backToTheDay();
    }
    {
        SCOPED_TRACE("tennis: point by point");
        ChooseSport(Strings::SportDescriptionTennis());
        // A match whose first set has a game won: the set's heading shows from its first game on.
        Json match;
        for (const Json& event : EventsOf(ServiceGet(u"/list/live/tennis"_s))) {
            const QString eventId = QString::number(event["id"].get<qint64>());
            const Json details = ServiceGet(u"/event/"_s + eventId + u"/details"_s);
            if (!details.is_object() || !details.value("hasPointByPoint", false))
                continue;
            const Json played = ServiceGet(u"/event/"_s + eventId + u"/pointbypoint"_s);
            if (played.is_array() && !played.empty() && played[0].contains("score")
                && played[0]["score"].value("homeScore", 0) + played[0]["score"].value("awayScore", 0) > 0) {
                match = event;
                break;
            }
        }
        if (!match.is_object())
            match = liveMatchWith(u"tennis"_s, "hasPointByPoint");
        ASSERT_TRUE(match.is_object());
        openFromLiveList(match);
        // The first set's heading with its games, as the service counts them.
        const Json sets = ServiceGet(u"/event/"_s + QString::number(match["id"].get<qint64>()) + u"/pointbypoint"_s);
        ASSERT_TRUE(sets.is_array() && !sets.empty() && sets[0].contains("score"));
        const QString firstSet = Strings::DetailsViewTennisFirstSet() + u" %1 - %2"_s.arg(sets[0]["score"]["homeScore"].get<int>())
                                                                             .arg(sets[0]["score"]["awayScore"].get<int>());
        // (A set without a game won yet has no heading to show.)
        if (sets[0]["score"].value("homeScore", 0) + sets[0]["score"].value("awayScore", 0) > 0) {
            EXPECT_NE(ScrollTo(firstSet), nullptr) << firstSet.toStdString() << " not in " << VisibleTexts().join(u" | ").toStdString();
        }
        backToTheDay();
    }
    {
        SCOPED_TRACE("cricket: innings");
        ChooseSport(Strings::SportDescriptionCricket());
        // A match of the day that has its innings (played or in play), opened from its category.
        Json match;
        QString category;
        for (const auto& c : ServiceGet(u"/list/categories/cricket/"_s + Today() + u"/0"_s)) {
            const Json day = ServiceGet(u"/list/scheduled/cricket/"_s + QString::number(c["id"].get<int>()) + u'/' + Today());
            for (const Json& event : EventsOf(day)) {
                const Json details = ServiceGet(u"/event/"_s + QString::number(event["id"].get<qint64>()) + u"/details"_s);
                if (match.is_null() && details.is_object() && details.value("hasInnings", false) && event["homeScore"].contains("innings")) {
                    match = event;
                    category = JsonText(c["name"]);
                }
            }
        }
        ASSERT_TRUE(match.is_object()) << "no cricket match with innings today";
        if (QQuickItem* toggle = Find(Strings::MainPageViewAllGames()); toggle && RowOf(toggle) == nullptr && !FindText(category))
            Click(toggle);
        QQuickItem* categoryRow = ScrollTo(category);
        ASSERT_NE(categoryRow, nullptr) << category.toStdString() << " not in " << VisibleTexts().join(u" | ").toStdString();
        Click(categoryRow);
        Click(ScrollTo(JsonText(match["homeTeam"]["name"])));
        ASSERT_NE(WaitFor(Strings::AccessibleShare()), nullptr);
        // The details tab: the side's innings as the service counts it (runs/wickets and overs), and
        // no mark of half-time or full time, which cricket does not have.
        const Json& inning = match["homeScore"]["innings"]["inning1"];
        ASSERT_TRUE(inning.is_object()) << match["homeScore"].dump();
        const QString inningText = u"%1/%2 (%3)"_s.arg(inning["score"].get<int>()).arg(inning["wickets"].get<int>())
                                       .arg(QLocale().toString(inning["overs"].get<double>(), 'f', 1));
        EXPECT_NE(WaitFor(inningText, Match::Exact, 5000), nullptr) << inningText.toStdString() << " not in " << VisibleTexts().join(u" | ").toStdString();
        for (const QString& half : {u"HT"_s, u"FT"_s})
            EXPECT_EQ(Find(half), nullptr) << VisibleTexts().join(u" | ").toStdString();
        const Json innings = ServiceGet(u"/event/"_s + QString::number(match["id"].get<qint64>()) + u"/innings"_s);
        ASSERT_TRUE(innings.is_array() && !innings.empty());
        Click(Strings::InningsViewInnings());
        // The innings tab opens at the innings being played (the latest).
        const QString batsman = JsonText(innings[innings.size() - 1]["battingLine"][0]["name"]);
        EXPECT_TRUE(WaitFor(batsman, Match::Contains) || ScrollTo(batsman, Match::Contains))
            << batsman.toStdString() << " not in " << VisibleTexts().join(u" | ").toStdString();
    }
}

// Pinning: the pin of a tournament row pins the league; it shows in the group of pinned leagues, above
// the day's categories.
TEST_F(HomeJourney, APinnedLeagueShowsUnderPinnedLeaguesAboveTheCategories)
{
    using Localization::Strings;
    DismissNotices();
    ClosePinnedLeagues();
    const Json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(categories.is_array() && !categories.empty());
    QSet<QString> categoryNames;
    for (const auto& category : categories)
        categoryNames << JsonText(category["name"]);

    // A league of one of the last categories that is not pinned yet.
    QString league;
    for (auto it = categories.rbegin(); it != categories.rend() && league.isEmpty(); ++it) {
        const Json day = ServiceGet(u"/list/scheduled/football/"_s + QString::number((*it)["id"].get<int>()) + u'/' + Today());
        if (!day.is_object() || day["tournaments"].empty())
            continue;
        Click(ScrollTo(JsonText((*it)["name"])));
        const QString name = JsonText(day["tournaments"][0]["tournament"]["name"]);
        QQuickItem* header = ScrollTo(name);
        ASSERT_NE(header, nullptr) << name.toStdString();
        QQuickItem* pin = nullptr;
        const std::function<void(QQuickItem*)> findPin = [&](QQuickItem* item) {
            if (!pin && NameOf(item) == Strings::AccessiblePinLeague())
                pin = item;
            for (QQuickItem* child : item->childItems())
                findPin(child);
        };
        findPin(RowOf(header));
        if (!pin)
            continue;
        Click(pin);
        EXPECT_TRUE(WaitUntil([&] { return NameOf(pin) == Strings::AccessibleUnpinLeague(); })) << NameOf(pin).toStdString();
        league = name;
    }
    ASSERT_FALSE(league.isEmpty()) << "every league shown is pinned already";
    // Back at the top of the list, the group of pinned leagues opens again.
    QQuickItem* top = ShownList();
    ASSERT_NE(top, nullptr);
    for (int turn = 0; turn < 60 && !Find(Strings::MainPageViewPinnedLeagues()); ++turn) {
        Wheel(top, 10);
        Settle();
    }
    Click(Strings::MainPageViewPinnedLeagues());

    // From the top: the pinned leagues' heading, the league, and only then the first category. The
    // group fetches the league's matches (and the leagues pinned from the start): a person reads the
    // list again when it has not come in yet.
    QQuickItem* list = ShownList();
    ASSERT_NE(list, nullptr);
    int headingSeen = -1, leagueSeen = -1, categorySeen = -1;
    qreal leagueY = 0, categoryY = 0;
    const auto inOrder = [&] {
        return headingSeen >= 0 && leagueSeen >= 0 && categorySeen >= 0 && headingSeen <= leagueSeen
               && (leagueSeen < categorySeen || (leagueSeen == categorySeen && leagueY < categoryY));
    };
    for (int reading = 0; reading < 5 && !inOrder(); ++reading) {
        if (reading > 0)
            QTest::qWait(1000);
        int step = 0;
        headingSeen = leagueSeen = categorySeen = -1;
        ScrollThrough(list, [&] {
            if (headingSeen < 0 && Find(Strings::MainPageViewPinnedLeagues()))
                headingSeen = step;
            if (leagueSeen < 0)
                if (QQuickItem* shown = FindText(league)) {
                    leagueSeen = step;
                    leagueY = shown->mapToScene(QPointF(0, 0)).y();
                }
            if (categorySeen < 0) {
                for (const QString& text : VisibleTexts())
                    if (categoryNames.contains(text)) {
                        const qreal y = FindText(text)->mapToScene(QPointF(0, 0)).y();
                        if (categorySeen < 0 || y < categoryY)
                            categoryY = y;
                        categorySeen = step;
                    }
            }
            ++step;
        });
    }
    EXPECT_TRUE(inOrder()) << league.toStdString() << ": heading at step " << headingSeen << "; league at step " << leagueSeen
                           << ", y " << leagueY << "; first category at step " << categorySeen << ", y " << categoryY;
}

// A first start (the journey's data folder is empty, nothing is pinned): the group of pinned leagues
// opens with the matches of the country's default leagues, which the program pins as it starts,
// without waiting for the list's 20-second refresh.
TEST_F(HomeJourney, AFirstStartShowsTheDefaultLeaguesMatchesAtOnce)
{
    QElapsedTimer shown;
    shown.start();
    // The default leagues of the program's country (no pin of the person's yet) and a match of the
    // first of them that plays today.
    const auto [league, home] = DefaultLeagueOfToday();
    ASSERT_FALSE(home.isEmpty()) << "no default league plays today";

    // The categories of the day are closed: the match shows only in the group of pinned leagues.
    JOURNEY_WAIT_FOR(heading, Localization::Strings::MainPageViewPinnedLeagues(), Match::Exact, 10000);
    EXPECT_NE(WaitFor(league, Match::Exact, 10000), nullptr) << "the default league " << league.toStdString() << " is not in the group";
    EXPECT_NE(WaitFor(home, Match::Exact, 10000), nullptr) << "no match of " << league.toStdString();
    // Well before the first refresh (20 seconds).
    EXPECT_LT(shown.elapsed(), 15000);
    EXPECT_EQ(FindText(Localization::Strings::EmptyStatePinnedLeaguesSubheader()), nullptr) << "the group says it is empty";
}

} // namespace Qorvalynx::Journeys
