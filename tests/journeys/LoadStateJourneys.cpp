// Screens whose requests get no answer (the service answers every request with a 500) say that the
// service cannot be reached and offer to try again, rather than that there is nothing to show;
// once the service answers again, trying again shows their content; a screen that showed content
// before keeps it after a refresh without answer and says since when it is not current.
#include "Journey.h"

#include "localization/Strings.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::Journeys {

namespace {

QString LoadStateText(const Json& value) { return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString(); }

} // namespace

class LoadStateJourney : public Journey
{
protected:
    // A short refresh period, so that a refresh without answer comes within moments.
    LoadStateJourney() { qputenv("QORV_REFRESH_INTERVAL_MS", "4000"); }
    ~LoadStateJourney() override { qunsetenv("QORV_REFRESH_INTERVAL_MS"); }

    void FailEveryRequest()
    {
        SampleService::FaultSettings faults;
        faults.Modes = {SampleService::FaultMode::ServerError};
        Service().SetFaults(faults);
    }

    // Starts the program anew on the launch argument, with the service failing every request from
    // its start when so asked.
    void Launch(const QString& arguments, bool failing = false)
    {
        StopApp();
        if (failing)
            FailEveryRequest();
        StartApp(arguments);
    }

    // The service answers again, and the program's requests that wait to try again have done so:
    // a program closed meanwhile would leave them waiting on what it owned.
    void Quiesce()
    {
        Service().ClearFaults();
        WaitUntil([] { return false; }, 7000);
    }

    void TearDown() override
    {
        Quiesce();
        Journey::TearDown();
    }

    // The screen says that the service cannot be reached, offers to try again, and shows none of
    // the texts that say there is nothing.
    void ExpectFailureNotEmptiness(const QStringList& emptyTexts)
    {
        EXPECT_NE(WaitFor(Strings::EmptyStateServiceUnreachableHeader()), nullptr) << VisibleTexts().join(u" | ").toStdString();
        EXPECT_NE(WaitFor(Strings::LoadStateRetry()), nullptr) << VisibleTexts().join(u" | ").toStdString();
        for (const QString& empty : emptyTexts)
            EXPECT_EQ(Find(empty), nullptr) << "\"" << empty.toStdString() << "\" for a request without answer: "
                                            << VisibleTexts().join(u" | ").toStdString();
    }

    // The service answers again and the person tries again.
    void RetryWithTheServiceBack()
    {
        QQuickItem* retry = WaitFor(Strings::LoadStateRetry());
        ASSERT_NE(retry, nullptr) << VisibleTexts().join(u" | ").toStdString();
        Service().ClearFaults();
        Click(retry);
    }

    // The mark of rows that are not current ("Last updated 09:49, the service cannot be reached").
    static QString NotCurrentMark() { return Strings::ListNotCurrentMessage().section(u"%1"_s, 1); }

    // A match in play of the live list and its home side.
    Json LiveMatch()
    {
        const Json live = ServiceGet(u"/list/live/football"_s);
        for (const auto& tournament : live["tournaments"])
            for (const auto& event : tournament["events"])
                if (LoadStateText(event["status"]["type"]) == u"inprogress"_s)
                    return event;
        return nullptr;
    }
};

// A competition opened while the service fails: the failure and a retry, not "No details for this
// season yet"; the retry with the service back shows its tabs.
TEST_F(LoadStateJourney, ACompetitionPageWithoutAnswerSaysSoAndLoadsOnRetry)
{
    DismissNotices();
    const Json live = ServiceGet(u"/list/live/football"_s);
    const Json tournament = live["tournaments"][0]["tournament"];
    ASSERT_TRUE(tournament.is_object());
    Launch(u"openTarget=tournament&openId=%1"_s.arg(tournament["id"].get<int>()), true);
    ExpectFailureNotEmptiness({Strings::LeagueDetailsNoDetailsForSeason()});
    RetryWithTheServiceBack();
    EXPECT_NE(WaitFor(u"Standings"_s), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(WaitFor(LoadStateText(tournament["name"])), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::EmptyStateServiceUnreachableHeader()), nullptr) << VisibleTexts().join(u" | ").toStdString();
}

// A search while the service fails: the failure, not "No results"; the retry lists the teams; a
// team opened while the service fails says so on its page, and its retry shows the team.
TEST_F(LoadStateJourney, ASearchAndATeamPageWithoutAnswerSaySoAndLoadOnRetry)
{
    DismissNotices();
    const QString teamName = LoadStateText(ServiceGet(u"/search/teams/real"_s)[0]["name"]);
    ASSERT_FALSE(teamName.isEmpty());
    FailEveryRequest();
    Click(u"Search"_s);
    Settle();
    TypeText(u"real"_s);
    PressKey(Qt::Key_Return);
    ExpectFailureNotEmptiness({Strings::SearchPageViewNoResults()});
    RetryWithTheServiceBack();
    EXPECT_NE(WaitFor(u"Teams"_s), nullptr) << VisibleTexts().join(u" | ").toStdString();
    QQuickItem* team = ScrollTo(teamName);
    ASSERT_NE(team, nullptr) << VisibleTexts().join(u" | ").toStdString();

    FailEveryRequest();
    Click(team);
    ExpectFailureNotEmptiness({});
    RetryWithTheServiceBack();
    EXPECT_NE(WaitFor(u"Last matches"_s), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::EmptyStateServiceUnreachableHeader()), nullptr) << VisibleTexts().join(u" | ").toStdString();
}

// A match page opened while the service fails: the failure and a retry, not one empty tab; the retry
// shows the match; a refresh that gets no answer then keeps it on screen and marks it as not
// current, until the service answers again. The favourites tab marks its followed match so too.
TEST_F(LoadStateJourney, AMatchPageWithoutAnswerSaysSoLoadsOnRetryAndMarksAFailedRefresh)
{
    DismissNotices();
    const Json match = LiveMatch();
    ASSERT_TRUE(match.is_object());
    const QString home = LoadStateText(match["homeTeam"]["name"]);
    const QString away = LoadStateText(match["awayTeam"]["name"]);
    Launch(u"openTarget=details&openId=%1"_s.arg(match["id"].get<qint64>()), true);
    ExpectFailureNotEmptiness({});
    RetryWithTheServiceBack();
    EXPECT_NE(WaitFor(away), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::EmptyStateServiceUnreachableHeader()), nullptr) << VisibleTexts().join(u" | ").toStdString();

    // The live form's explanation opens by itself the first times a page shows the graph.
    if (WaitUntil([&] { return TopDialogLayer() != nullptr; }, 4000)) {
        Click(Strings::ButtonOkText());
        EXPECT_TRUE(WaitUntil([&] { return TopDialogLayer() == nullptr; }));
    }

    // Follow it; the refreshes of its page then get no answer.
    QQuickItem* follow = WaitFor(Strings::AccessibleFollowMatch());
    ASSERT_NE(follow, nullptr) << VisibleTexts().join(u" | ").toStdString();
    Click(follow);
    ASSERT_NE(WaitFor(Strings::AccessibleFollowedMatchOptions()), nullptr);
    FailEveryRequest();
    QQuickItem* mark = WaitFor(NotCurrentMark(), Match::Contains, 20000);
    EXPECT_NE(mark, nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(Find(away), nullptr) << "the page lost its match: " << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::EmptyStateServiceUnreachableHeader()), nullptr);
    Service().ClearFaults();
    EXPECT_TRUE(WaitGone(NotCurrentMark(), Match::Contains, 20000)) << VisibleTexts().join(u" | ").toStdString();

    // The favourites tab: its match stays, marked, once its stored copy is due again and the
    // request for it gets no answer.
    Quiesce();
    Launch({}, true);
    Click(Strings::MainPageViewFavorites());
    EXPECT_NE(WaitFor(home), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(WaitFor(NotCurrentMark(), Match::Contains, 60000), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(Find(home), nullptr) << VisibleTexts().join(u" | ").toStdString();
}

// Replies that come late: the match page and the competition page say that they load, not nothing,
// and show their content when the replies arrive.
TEST_F(LoadStateJourney, SlowPagesSayThatTheyLoadAndThenShowTheirContent)
{
    DismissNotices();
    const Json match = LiveMatch();
    ASSERT_TRUE(match.is_object());
    const Json tournament = ServiceGet(u"/list/live/football"_s)["tournaments"][0]["tournament"];
    ASSERT_TRUE(tournament.is_object());
    SampleService::FaultSettings late;
    late.Modes = {SampleService::FaultMode::Delay};
    late.DelaySeconds = 3;

    StopApp();
    Service().SetFaults(late);
    StartApp(u"openTarget=details&openId=%1"_s.arg(match["id"].get<qint64>()));
    EXPECT_NE(WaitFor(Strings::LoadStateLoading()), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(WaitFor(LoadStateText(match["awayTeam"]["name"]), Match::Exact, 30000), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_TRUE(WaitGone(Strings::LoadStateLoading(), Match::Exact, 30000)) << VisibleTexts().join(u" | ").toStdString();

    Quiesce();
    StopApp();
    Service().SetFaults(late);
    StartApp(u"openTarget=tournament&openId=%1"_s.arg(tournament["id"].get<int>()));
    EXPECT_NE(WaitFor(Strings::LoadStateLoading()), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_EQ(Find(Strings::LeagueDetailsNoDetailsForSeason()), nullptr) << VisibleTexts().join(u" | ").toStdString();
    EXPECT_NE(WaitFor(u"Standings"_s, Match::Exact, 45000), nullptr) << VisibleTexts().join(u" | ").toStdString();
}

} // namespace Qorvalynx::Journeys
