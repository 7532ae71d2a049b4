/*
 * Tests that build the match details tab, the live form chart and the statistics period selector
 * as real QML over a fake data service, then compare what the items show with the view models and
 * with literal values. A tab test fills an event and the fake's answers first, then opens the tab,
 * shows its view and looks items up by object name. That order matters, because the tab asks for
 * its data when it is opened. The two tests of single views make their view model themselves and
 * set the fixture's view pointer directly, so that the same lookups work for them. At the end each
 * test checks the warnings gathered by the host, so a broken binding fails it even when the
 * visible values are right.
 */
#include "common/ViewTestHost.h"
#include "viewmodels/match/EventTestSupport.h"

#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventOddsUnit.h"
#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "api/model/EventStatisticsPeriod.h"
#include "api/model/Incident.h"
#include "api/model/LiveFormItem.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/Player.h"
#include "api/model/PointByPointGame.h"
#include "api/model/PointByPointPoint.h"
#include "api/model/PointByPointSet.h"
#include "api/model/Referee.h"
#include "api/model/TennisStatistics.h"
#include "api/model/Vote.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/navigation/RecordingNavigationService.h"
#include "viewmodels/match/PointByPointGameViewModel.h"
#include "viewmodels/match/PointByPointPointViewModel.h"
#include "viewmodels/match/statistics/EventStatisticsViewModel.h"
#include "viewmodels/match/DetailsTabViewModel.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"
#include "viewmodels/match/LiveFormViewModel.h"
#include "views/match/ChatButtonScrollTracker.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <array>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Incident;
using API::Model::Sport;
using API::Model::Status;
using ViewModels::Tabs::DetailsTabViewModel;

namespace Qorvalynx::Tests {
namespace {

// Stands in for the message presenter and keeps the texts in order of arrival. Plain messages and
// warnings go into one list, so a test can check what was said and how often, but not which of the
// two calls said it.
class RecordingMessages final : public Services::ITransientMessagePresenter
{
public:
    void Show(const QString& text, int) override { Shown.append(text); }
    void ShowWarning(const QString& text, const ViewModels::Brush&, int) override { Shown.append(text); }
    QStringList Shown;
};

using DetailsNavigationRecorder = Qorvalynx::Services::RecordingNavigationService;

std::shared_ptr<API::Model::Player> NamedPlayer(int id, QString name)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = id;
    player->Name = std::move(name);
    return player;
}

// Sets only the type and the time. The side, players, score and text keep their defaults, so each
// test fills in just what its template needs and can check that the rest stays hidden.
std::shared_ptr<Incident> MakeIncident(QString type, int time)
{
    auto incident = std::make_shared<Incident>();
    incident->SetIncidentType(std::move(type));
    incident->Time = time;
    return incident;
}

// The details tab over the fake service, shown in a window; any QML warning fails the test.
class DetailsTabViewTest : public EventPageTestBase
{
protected:
    // The base class sets up first, then the recorder is registered before a test creates its view
    // models. The window is 3000 high because a QML ListView creates delegates only around its
    // visible part; Rows() counts on all the rows existing at once.
    void SetUp() override
    {
        EventPageTestBase::SetUp();
        Infrastructure::IoC::RegisterSingleton<Services::ITransientMessagePresenter>(Messages);
        host = std::make_unique<ViewTestHost>(QSize(800, 3000), false);
    }

    // The view belongs to the host, so the pointer is dropped before the host goes. The host goes
    // before the tab, so that the tab's view model still exists while the items bound to it are
    // destroyed. The base class comes last.
    void TearDown() override
    {
        view = nullptr;
        host.reset();
        Tab.reset();
        EventPageTestBase::TearDown();
    }

    // The tab's view as the application pairs it with the tab.
    QQuickItem* Show(const std::shared_ptr<DetailsTabViewModel>& tab)
    {
        view = host->ShowView(tab.get(), QSizeF(800, 3000), ViewTestHost::Context::BeforePlacing);
        Settle();
        return view;
    }

    // A short run of the event loop, used after a view is shown or a model changes. Where items
    // take time to move into place, the live form test adds a longer QTest::qWait.
    static void Settle() { ViewTestHost::Pump(5); }

    // Searches below the given item, or below the current view when none is given, so a view must
    // have been set before the short form is used. Items are looked up through the host; other
    // types go through findChild, which walks the QObject tree. The chat button's scroll tracker
    // is found in this second way. Passing a start item also keeps apart equal names in different
    // sections.
    template<typename T = QQuickItem>
    T* Find(const QString& name, QQuickItem* from = nullptr) const
    {
        QQuickItem* root = from ? from : view;
        if constexpr (std::is_same_v<T, QQuickItem>)
            return ViewTestHost::FindItem(root, name);
        else
            return root->findChild<T*>(name);
    }

    // The list's rows top to bottom: the QML type of each row's template.
    std::vector<QQuickItem*> Rows() const
    {
        // Without a list the result is empty, so a test's check of the row count fails before a
        // row is used.
        auto* list = Find<QQuickItem>(u"ListView"_s);
        std::vector<QQuickItem*> rows;
        if (!list)
            return rows;
        // A ListView puts its delegates under contentItem, where other items such as a header can
        // also sit. The class name of a QML type starts with the name of the type, so looking for
        // "Template" or "PointByPoint" in it picks out the rows.
        auto* content = list->property("contentItem").value<QQuickItem*>();
        for (auto* child : content->childItems()) {
            const QString type = QString::fromLatin1(child->metaObject()->className());
            if (type.contains(u"Template"_s) || type.contains(u"PointByPoint"_s))
                rows.push_back(child);
        }
        // The order of childItems is not the order on screen, so the rows are sorted by their
        // vertical position. Only then does an index here match the index in the tab's Items().
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return rows;
    }
    static QString TemplateOf(const QQuickItem* row) { return ViewTestHost::TemplateOf(row); }

    // The event is handed over before the tab is activated, and the fake's answers must be in
    // place before this call. The tab is kept in a member because the view is given only a raw
    // pointer to it; a second call replaces the tab of the first.
    std::shared_ptr<DetailsTabViewModel> OpenTab(const std::shared_ptr<API::Model::Event>& event)
    {
        Tab = std::make_shared<DetailsTabViewModel>();
        Tab->Handle(event);
        Tab->Activate();
        return Tab;
    }

    // The test framework builds a new fixture for each test, so the list starts empty. The
    // registered presenter and this member are the same object, which lets a test read what the
    // code under test has shown.
    std::shared_ptr<RecordingMessages> Messages = std::make_shared<RecordingMessages>();
    std::unique_ptr<ViewTestHost> host;
    QQuickItem* view = nullptr; // the host's
    std::shared_ptr<DetailsTabViewModel> Tab;
};

TEST_F(DetailsTabViewTest, FootballMatchShowsHeadIncidentsVoteAndFacts)
{
    auto event = MakeMatch(Sport::Football(), Status::InProgress());
    event->HomeScore = MakeEventScore(1);
    event->AwayScore = MakeEventScore(0);
    event->Attendance = 41250;
    event->Referee = std::make_shared<API::Model::Referee>();
    event->Referee->Name = u"M. Oliver"_s;
    event->Referee->YellowCardsPerGame = u"3.4"_s;
    auto details = MakeEventDetails(event);
    // The details say only that there are incidents. The incidents themselves are a separate
    // answer of the fake service, set further down.
    details->HasIncidents = true;
    details->Vote = std::make_shared<API::Model::Vote>();
    // The counts add up to 100, and they differ from each other so that a bar or label bound to
    // the wrong side would show up.
    details->Vote->Vote1 = 50;
    details->Vote->VoteX = 15;
    details->Vote->Vote2 = 35;
    DataService->GetEventDetailsAsyncValue = details;

    auto goal = MakeIncident(u"goal"_s, 12);
    goal->ScoringTeam = 1;
    goal->Player = NamedPlayer(9, u"Kane"_s);
    goal->Assist1 = NamedPlayer(7, u"Son"_s);
    goal->HomeScore = 1;
    auto card = MakeIncident(u"card"_s, 30);
    card->Type = u"Yellow"_s;
    card->PlayerTeam = 2;
    card->Player = NamedPlayer(41, u"Rice"_s);
    auto substitution = MakeIncident(u"substitution"_s, 60);
    substitution->PlayerTeam = 1;
    substitution->PlayerIn = NamedPlayer(20, u"Kulusevski"_s);
    substitution->PlayerOut = NamedPlayer(21, u"Richarlison"_s);
    auto period = MakeIncident(u"period"_s, 45);
    period->Text = u"HT"_s;
    // Latest first: minutes 60, 45, 30 and 12. The rows are expected in just this order, so a view
    // that sorted them by rising time would fail.
    DataService->GetEventIncidentsAsyncValue = QList { substitution, period, card, goal };

    auto tab = OpenTab(event);
    // Four incidents give four items. This is checked on the view model first, so that a failure
    // here is told apart from one in the list's rows.
    ASSERT_EQ(tab->Items()->Count(), 4);
    ASSERT_TRUE(Show(tab));

    // Head: teams, score, status.
    auto* header = Find(u"EventHeader"_s);
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(TextOf(header, u"HomeNameText"_s), u"Home"_s);
    EXPECT_EQ(TextOf(header, u"AwayNameText"_s), u"Away"_s);
    EXPECT_TRUE(IsShown(header, u"StartedPanel"_s));
    EXPECT_FALSE(IsShown(header, u"NotStartedPanel"_s));
    // Checked twice on purpose: against the view model, which shows that the text is bound to it,
    // and against the literal, which shows that the value itself is right.
    EXPECT_EQ(TextOf(header, u"HomeScoreText"_s), tab->EventHeader()->HomeScore());
    EXPECT_EQ(TextOf(header, u"HomeScoreText"_s), u"1"_s);
    EXPECT_EQ(TextOf(header, u"AwayScoreText"_s), u"0"_s);
    EXPECT_EQ(TextOf(header, u"StatusText"_s), tab->EventHeader()->StatusDescription());
    EXPECT_EQ(TextOf(header, u"TournamentNameText"_s), tab->EventHeader()->TournamentDetailsName());
    EXPECT_TRUE(IsShown(header, u"HomeTeamButton"_s)); // whole sides, not doubles
    EXPECT_FALSE(IsShown(header, u"FirstSubTeamPanel"_s));
    // The names are the header's main text, darker than the caption of the start under the score.
    const auto lightnessOf = [&](QAnyStringView name) {
        // The check is an EXPECT because an ASSERT cannot be used in a lambda that returns a
        // value. A missing text has already failed the test by then; the -1.0 only lets it go on
        // without reading a null pointer.
        QObject* text = FindNamed(header, name);
        EXPECT_TRUE(text) << name.toString().toStdString();
        return text ? text->property("color").value<QColor>().lightnessF() : -1.0;
    };
    EXPECT_LT(lightnessOf(u"HomeNameText"), lightnessOf(u"SecondStartText"));
    EXPECT_LT(lightnessOf(u"AwayNameText"), lightnessOf(u"SecondStartText"));

    // Incidents in the service's order, each with its template.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // The side in a template's name comes from the incident's team: PlayerTeam 1 makes the
    // substitution a home one, PlayerTeam 2 makes the card an away one, and ScoringTeam 1 makes
    // the goal a home one. The period has no side.
    EXPECT_EQ(TemplateOf(rows[0]), u"HomeSubstitutionIncidentTemplate"_s);
    EXPECT_EQ(TemplateOf(rows[1]), u"PeriodIncidentTemplate"_s);
    EXPECT_EQ(TemplateOf(rows[2]), u"AwayCardIncidentTemplate"_s);
    EXPECT_EQ(TemplateOf(rows[3]), u"HomeGoalIncidentTemplate"_s);
    EXPECT_EQ(TextOf(rows[1], u"HeaderText"_s), u"HT"_s);
    EXPECT_EQ(TextOf(rows[3], u"MainText"_s), u"Kane"_s);
    EXPECT_TRUE(IsShown(rows[3], u"SubText"_s));       // the assist
    EXPECT_FALSE(IsShown(rows[3], u"SubText2"_s));     // no second assist
    EXPECT_FALSE(IsShown(rows[2], u"SubText"_s));      // a card without a reason
    EXPECT_TRUE(IsShown(rows[0], u"SubText"_s));       // the player going off, always shown
    // The goal carries only a home score of 1; the away score was left unset and reads as 0.
    EXPECT_EQ(TextOf(rows[3], u"ScoreText"_s), u"1 - 0"_s);
    // Row 2 and item 2 are both the card, since the rows follow the items one to one.
    EXPECT_EQ(TextOf(rows[2], u"TimeText"_s), tab->Items()->At(2)->property("Time").toString());

    // Fans' vote: the match has started, so the results show, in proportion.
    auto* vote = Find(u"Vote"_s);
    ASSERT_TRUE(vote);
    EXPECT_TRUE(vote->isVisible());
    EXPECT_FALSE(IsShown(vote, u"VotingGrid"_s));
    EXPECT_TRUE(IsShown(vote, u"ResultsGrid"_s));
    const double home = Find(u"HomeBar"_s, vote)->width();
    const double draw = Find(u"DrawBar"_s, vote)->width();
    const double away = Find(u"AwayBar"_s, vote)->width();
    // Guards the divisions below. Ratios are compared instead of widths, so the check holds
    // whatever width the section gets: 15 votes against 50 must give a bar 0.3 times as long, and
    // 35 against 50 one 0.7 times as long.
    ASSERT_GT(home, 0);
    EXPECT_NEAR(draw / home, 15.0 / 50.0, 1e-6);
    EXPECT_NEAR(away / home, 35.0 / 50.0, 1e-6);
    // Each result row names its side (the match's teams, the draw) and says it all to a screen reader.
    const auto accessibleName = [](QQuickItem* item) {
        // A missing item or interface gives an empty name, so the comparison below fails with a
        // message instead of crashing the run.
        QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    const QString homeName = tab->EventHeader()->HomeTeam()->property("Name").toString();
    const QString awayName = tab->EventHeader()->AwayTeam()->property("Name").toString();
    // With an empty name the comparisons below could pass on a label that shows nothing.
    ASSERT_FALSE(homeName.isEmpty());
    for (const auto& [side, name] : {std::pair{u"Home"_s, homeName}, std::pair{u"Draw"_s, Localization::Strings::TeamDetailsDraw()},
                                     std::pair{u"Away"_s, awayName}}) {
        // The item names are built from the side, for example "Home" + "NameText". The search has
        // to start at the vote section, because the header has a HomeNameText and an AwayNameText
        // of its own.
        EXPECT_EQ(TextOf(vote, side + u"NameText"_s), name) << side.toStdString();
        // The spoken name is put together from the side's name and the count and percentage as
        // they stand on screen, so what is read out cannot drift from what is seen.
        EXPECT_EQ(accessibleName(Find(side + u"Result"_s, vote)),
                  Localization::Strings::AccessibleVoteResult().arg(name, TextOf(vote, side + u"CountText"_s),
                                                                    TextOf(vote, side + u"PercentageText"_s)))
            << side.toStdString();
    }

    // Facts: attendance and referee rows, nothing else.
    auto* info = Find(u"EventInfo"_s);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(IsShown(info, u"AttendanceRow"_s));
    // "Value" is looked up inside its own row, as the name says nothing about which fact it
    // belongs to. The number is expected as plain digits, without a group separator.
    EXPECT_EQ(TextOf(Find(u"AttendanceRow"_s, info), u"Value"_s), u"41250"_s);
    EXPECT_TRUE(IsShown(info, u"RefereeRow"_s));
    EXPECT_EQ(TextOf(info, u"RefereeNameText"_s), u"M. Oliver"_s);
    // The referee was given a yellow card average but no red card one, so only the first text may
    // show.
    EXPECT_TRUE(IsShown(info, u"YellowCardText"_s));
    EXPECT_FALSE(IsShown(info, u"RedCardText"_s));
    EXPECT_FALSE(IsShown(info, u"VenueRow"_s));
    EXPECT_FALSE(IsShown(info, u"TossWinRow"_s));
    EXPECT_EQ(TextOf(info, u"TitleText"_s), Localization::Strings::DetailsPageViewInfo());

    // A live change reaches the head in place.
    tab->EventHeader()->SetHomeScore(u"2"_s);
    // There is no Settle() before this check: a QML binding is evaluated again as soon as the
    // property's change signal is emitted.
    EXPECT_EQ(TextOf(header, u"HomeScoreText"_s), u"2"_s);

    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

// A note of the list's head that shows says something: that only the final result comes, the link
// to the player ratings once the match runs, the note that they come after kick-off before it.
TEST_F(DetailsTabViewTest, TheHeadsNotesShowTheirWords)
{
    using Localization::Strings;
    // One state of the match, with the ratings panel that must show in it and the words that panel
    // must begin with.
    struct Case
    {
        std::shared_ptr<API::Model::Status> status;
        QString ratingsPanel;
        QString ratingsText;
    };
    // The message for a match not yet started holds a %1 that is filled in when it is shown. Only
    // the part before it is fixed, so section() cuts the text there and the check below uses
    // startsWith.
    const Case cases[] = {
        {Status::InProgress(), u"PlayerRatingInfo"_s, Strings::Qorvalynx_ratings()},
        {Status::NotStarted(), u"PlayerRatingsNotAvailable"_s, Strings::PlayerRatingsInfoMessage().section(u"%1"_s, 0, 0)},
    };
    for (const auto& [status, ratingsPanel, ratingsText] : cases) {
        SCOPED_TRACE(ratingsPanel.toStdString());
        auto event = MakeMatch(Sport::Football(), status);
        // These two values are what bring up the notes: the coverage of -1 the one about the final
        // result, the player statistics the one about ratings. Both panels must show together.
        event->Coverage = -1;
        event->HasEventPlayerStatistics = true;
        DataService->GetEventDetailsAsyncValue = MakeEventDetails(event);
        ASSERT_TRUE(Show(OpenTab(event)));
        for (const auto& [panel, words] : {std::pair{u"CoverageInfo"_s, Strings::DetailsPageViewFinalResultOnlyMessage()},
                                           std::pair{ratingsPanel, ratingsText}}) {
            ASSERT_TRUE(IsShown(view, panel)) << panel.toStdString();
            QStringList texts;
            // Gathers each visible text under the panel. An item without a text property gives an
            // invalid variant, which reads as an empty string and is skipped.
            ViewTestHost::ForEachItem(Find(panel), [&](QQuickItem* item) {
                if (item->isVisible() && !item->property("text").toString().isEmpty())
                    texts << item->property("text").toString();
            });
            // Exactly one text is wanted: none would mean a panel that shows but says nothing, two
            // would mean that wordings for different states show at once.
            ASSERT_EQ(texts.size(), 1) << panel.toStdString() << ": " << texts.join(u" | ").toStdString();
            EXPECT_TRUE(texts[0].startsWith(words)) << panel.toStdString() << ": " << texts[0].toStdString();
        }
        // The next pass replaces the tab and creates a new view, so the pointer to the old one is
        // not carried over.
        view = nullptr;
    }
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(DetailsTabViewTest, TennisMatchShowsSetsGamesAndPointsAndNoVoteAfterTheEnd)
{
    auto event = MakeMatch(Sport::Tennis(), Status::Finished());
    event->HomeScore = MakeEventScore(2, 6);
    event->AwayScore = MakeEventScore(0, 3);
    auto details = MakeEventDetails(event);
    details->HasPointByPoint = true;
    DataService->GetEventDetailsAsyncValue = details;

    auto set = std::make_shared<API::Model::PointByPointSet>();
    set->Set = 1;
    auto game = std::make_shared<API::Model::PointByPointGame>();
    game->Game = 1;
    auto point = std::make_shared<API::Model::PointByPointPoint>();
    point->HomePoint = u"15"_s;
    point->AwayPoint = u"0"_s;
    game->Points = QList { point };
    // The second game has no points and still must get a row. Sets and games are laid out in one
    // flat list: one set row plus two game rows makes the three rows expected below.
    set->Games = QList { game, std::make_shared<API::Model::PointByPointGame>() };
    DataService->GetEventPointByPointAsyncValue = QList { set };

    auto tab = OpenTab(event);
    ASSERT_TRUE(Show(tab));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->objectName(), u"PointByPointSetRow"_s);
    EXPECT_EQ(rows[1]->objectName(), u"PointByPointGameRow"_s);
    EXPECT_EQ(rows[2]->objectName(), u"PointByPointGameRow"_s);
    EXPECT_EQ(TextOf(rows[0], u"HeaderText"_s), tab->Items()->At(0)->property("HeaderText").toString());

    // The points of a game, and a point added later without the row being built again.
    auto* gameItem = qobject_cast<ViewModels::Items::PointByPointGameViewModel*>(tab->Items()->At(1).get());
    ASSERT_TRUE(gameItem);
    auto* points = Find(u"PointsList"_s, rows[1]);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->property("count").toInt(), 1);
    auto* firstCell = ViewTestHost::FindItem(points, u"PointCell"_s);
    ASSERT_TRUE(firstCell);
    EXPECT_EQ(TextOf(firstCell, u"HomePointText"_s), u"15"_s);
    // The points are reached through the property, as the QML reaches them. Adding to this same
    // collection is how a point arrives during a match.
    auto* pointItems = qobject_cast<ViewModels::ViewModelCollection*>(gameItem->property("Points").value<QObject*>());
    ASSERT_TRUE(pointItems);
    auto second = std::make_shared<API::Model::PointByPointPoint>();
    second->HomePoint = u"30"_s;
    second->AwayPoint = u"0"_s;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    pointItems->Add(factory->CreateViewModel<ViewModels::Items::PointByPointPointViewModel>(
        std::make_shared<ViewModels::ModelWrapperContext<API::Model::PointByPointPoint>>(second)));
    Settle();
    EXPECT_EQ(points->property("count").toInt(), 2);
    // The same pointer as before the change means that the row took in the new point. A row built
    // again would be another item, although it could look the same.
    EXPECT_EQ(Rows()[1], rows[1]);

    EXPECT_TRUE(IsShown(view, u"ResultTable"_s));
    EXPECT_FALSE(IsShown(view, u"Vote"_s)); // finished, nobody voted
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(DetailsTabViewTest, TennisMatchShowsItsStatisticsRowsAndTheOddsSection)
{
    // Registered before the tab is opened, so that view models created from here on find the
    // recorder and no real navigation takes place.
    auto navigation = std::make_shared<DetailsNavigationRecorder>();
    Infrastructure::IoC::RegisterSingleton<Services::INavigationService>(
        std::static_pointer_cast<Services::INavigationService>(navigation));
    auto event = MakeMatch(Sport::Tennis(), Status::NotStarted());
    auto details = MakeEventDetails(event);
    details->HasTennisStatistics = true;
    details->HasOdds = true;
    DataService->GetEventDetailsAsyncValue = details;

    auto statistics = std::make_shared<API::Model::TennisStatistics>();
    // The list is optional in the model and starts without a value, so it has to be created before
    // rows can be appended.
    statistics->Items.emplace();
    for (const auto& [home, name, away] : { std::array { "7", "Aces", "3" }, std::array { "2", "Double Faults", "4" } }) {
        auto row = std::make_shared<API::Model::StatisticsItem>();
        row->HomeValue = QString::fromLatin1(home);
        row->Description = QString::fromLatin1(name);
        row->AwayValue = QString::fromLatin1(away);
        statistics->Items->append(row);
    }
    DataService->GetTennisStatisticsAsyncValue = statistics;

    auto odds = std::make_shared<API::Model::EventOddsList>();
    auto category = std::make_shared<API::Model::EventOddsCategory>();
    category->Type = 1;
    category->Name = u"Full time"_s;
    auto line = std::make_shared<API::Model::EventOddsItem>();
    line->Odds.emplace();
    // The link is set only for a choice that comes with one. The two units therefore differ in
    // whether the price can be clicked, which is checked at the end.
    for (const auto& [choice, price, slip] : { std::array { "1", "4/5", "https://www.bookmaker.example/slip?s=1" },
                                               std::array { "2", "11/10", "" } }) {
        auto unit = std::make_shared<API::Model::EventOddsUnit>();
        unit->Choice = QString::fromLatin1(choice);
        unit->FractionalValue = QString::fromLatin1(price);
        if (*slip)
            unit->BetSlipLink = QString::fromLatin1(slip);
        line->Odds->append(unit);
    }
    category->Regular = QList { line };
    odds->append(category);
    DataService->GetEventOddsAsyncValue = odds;

    auto tab = OpenTab(event);
    // Both sections have their view models by the time the tab is open, before a view exists. A
    // failure here lies in loading, not in the QML.
    ASSERT_TRUE(tab->TennisStatistics());
    ASSERT_TRUE(tab->Odds());
    ASSERT_TRUE(Show(tab));

    // The statistics block: one row per statistic, home value, translated name, away value.
    auto* block = Find(u"TennisStatistics"_s);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->isVisible());
    EXPECT_GT(block->height(), 0);
    QList<QQuickItem*> homeValues;
    homeValues = ViewTestHost::FindItems(block, u"HomeValueText"_s);
    ASSERT_EQ(homeValues.size(), 2);
    EXPECT_EQ(homeValues[0]->property("text").toString(), u"7"_s);
    // The name occurs once in each of the two rows, and the expected values are those of the first
    // row. The service sends an English description; the view must show the translated one.
    EXPECT_EQ(TextOf(block, u"DescriptionText"_s), Localization::Strings::TennisStatisticsAces());
    EXPECT_EQ(TextOf(block, u"AwayValueText"_s), u"3"_s);

    // The odds: title, the market, its choices and one line of prices in the user's format.
    auto* section = Find(u"OddsSection"_s);
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->isVisible());
    EXPECT_EQ(TextOf(section, u"TitleTextBlock"_s), Localization::Strings::DetailsPageViewOdds());
    // One market takes three entries: its header, the row of choices and one line of prices.
    EXPECT_EQ(Find(u"OddsListView"_s, section)->property("count").toInt(), 3);
    EXPECT_EQ(TextOf(section, u"HeaderTextBlock"_s), Localization::Strings::Full_time());
    EXPECT_FALSE(IsShown(section, u"ExpanderButton"_s)); // a single market
    QList<QQuickItem*> prices;
    prices = ViewTestHost::FindItems(section, u"PriceButton"_s);
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(TextOf(prices[0], u"PriceTextBlock"_s), u"4/5"_s);
    EXPECT_EQ(TextOf(prices[1], u"PriceTextBlock"_s), u"11/10"_s);

    // A price with a bet slip opens it on the betting page; one without cannot be touched.
    EXPECT_TRUE(prices[0]->isEnabled());
    EXPECT_FALSE(prices[1]->isEnabled());
    // Emits the button's signal directly, without a mouse event. That does not depend on the
    // button being enabled, which is why isEnabled() is checked on its own above.
    QMetaObject::invokeMethod(prices[0], "clicked");
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::BettingPageViewModel"_s);

    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(DetailsTabViewTest, OddsExpanderSwitchesBetweenTheMainMarketAndEveryMarket)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    auto details = MakeEventDetails(event);
    details->HasOdds = true;
    DataService->GetEventDetailsAsyncValue = details;
    auto odds = std::make_shared<API::Model::EventOddsList>();
    for (const auto& [name, type] : { std::pair { u"Full time"_s, 1 }, std::pair { u"Handicap"_s, 2 } }) {
        auto unit = std::make_shared<API::Model::EventOddsUnit>();
        unit->Choice = u"1"_s;
        unit->FractionalValue = u"2/1"_s;
        auto line = std::make_shared<API::Model::EventOddsItem>();
        line->Odds = QList { unit };
        // Only the second market has a handicap, so a visible handicap text proves that this
        // market is on screen.
        line->Handicap = type == 2 ? u"-1.5"_s : QString();
        auto category = std::make_shared<API::Model::EventOddsCategory>();
        category->Type = type;
        category->Name = name;
        category->Regular = QList { line };
        odds->append(category);
    }
    DataService->GetEventOddsAsyncValue = odds;

    auto tab = OpenTab(event);
    ASSERT_TRUE(Show(tab));
    auto* section = Find(u"OddsSection"_s);
    ASSERT_TRUE(section);
    auto* expander = Find(u"ExpanderButton"_s, section);
    ASSERT_TRUE(expander);
    EXPECT_TRUE(expander->isVisible());
    auto* rows = Find(u"OddsListView"_s, section);
    // Caption, arrow and row count are read together, since they must change as one: a comparison
    // fails if a single one of them is left behind.
    auto state = [&] {
        return std::tuple { TextOf(section, u"ExpanderTextBlock"_s), Find(u"ExpanderArrow"_s, section)->rotation(),
            rows->property("count").toInt() };
    };
    // Folded, only the first market is listed: header, choices and one line of prices, 3 entries.
    EXPECT_EQ(state(), std::tuple(Localization::Strings::Show_more(), 0.0, 3));
    EXPECT_FALSE(IsShown(section, u"HandicapTextBlock"_s)); // the main market has no handicap

    QMetaObject::invokeMethod(expander, "clicked");
    Settle();
    // Unfolded, both markets are listed, 2 × 3 = 6 entries. The rotation is compared exactly, so
    // the arrow must have reached its final angle after Settle().
    EXPECT_EQ(state(), std::tuple(Localization::Strings::Show_less(), 180.0, 6));
    QList<QQuickItem*> dividers;
    dividers = ViewTestHost::FindItems(section, u"DividerRectangle"_s);
    ASSERT_EQ(dividers.size(), 2);
    EXPECT_NE(dividers[0]->isVisible(), dividers[1]->isVisible()); // only the later market has one
    QList<QQuickItem*> handicaps;
    // Each price line has the text item, so two are found although only one line has a handicap.
    // The check asks for one that is visible and holds the value, wherever it stands in the list.
    handicaps = ViewTestHost::FindItems(section, u"HandicapTextBlock"_s);
    ASSERT_EQ(handicaps.size(), 2);
    EXPECT_TRUE(std::any_of(handicaps.begin(), handicaps.end(), [](QQuickItem* text) {
        return text->isVisible() && text->property("text").toString() == u"-1.5"_s;
    }));

    QMetaObject::invokeMethod(expander, "clicked");
    Settle();
    // A second click must bring back the starting state in full, including the rows taken out
    // again.
    EXPECT_EQ(state(), std::tuple(Localization::Strings::Show_more(), 0.0, 3));
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(DetailsTabViewTest, ChatButtonRunsTheCommandAndSlidesWithTheScroll)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    // Names other than the words for home and away, which stand in until the names are known.
    event->HomeTeam->Name = u"Tottenham"_s;
    event->AwayTeam->Name = u"Arsenal"_s;
    DataService->GetEventDetailsAsyncValue = MakeEventDetails(event);
    auto tab = OpenTab(event);
    ASSERT_TRUE(Show(tab));

    // Before kick-off: voting is open.
    auto* vote = Find(u"Vote"_s);
    ASSERT_TRUE(vote && vote->isVisible());
    EXPECT_TRUE(IsShown(vote, u"VotingGrid"_s));
    EXPECT_FALSE(IsShown(vote, u"ResultsGrid"_s));
    // The buttons name the side they vote for, and say so to a screen reader.
    const auto accessibleName = [](QQuickItem* item) {
        QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    const QString homeName = tab->EventHeader()->HomeTeam()->property("Name").toString();
    const QString awayName = tab->EventHeader()->AwayTeam()->property("Name").toString();
    ASSERT_EQ(homeName, u"Tottenham"_s);
    EXPECT_EQ(TextOf(vote, u"HomeVoteButton"_s), homeName);
    EXPECT_EQ(TextOf(vote, u"DrawVoteButton"_s), Localization::Strings::TeamDetailsDraw());
    EXPECT_EQ(TextOf(vote, u"AwayVoteButton"_s), awayName);
    EXPECT_EQ(accessibleName(Find(u"HomeVoteButton"_s, vote)), Localization::Strings::AccessibleVoteForSide().arg(homeName));
    EXPECT_EQ(accessibleName(Find(u"DrawVoteButton"_s, vote)), Localization::Strings::AccessibleVoteForDraw());
    EXPECT_EQ(accessibleName(Find(u"AwayVoteButton"_s, vote)), Localization::Strings::AccessibleVoteForSide().arg(awayName));

    // Without the chat switched on the button says the chat is not available.
    auto* button = Find(u"ChatActionButton"_s);
    ASSERT_TRUE(button);
    // The list ends above the button: it covers no row, wherever the list is scrolled.
    auto* list = Find(u"ListView"_s);
    ASSERT_TRUE(list);
    // The list and the button need not share a parent, so both are mapped to the scene before they
    // are compared. There y grows downwards: the list's bottom at or above the button's top means
    // no overlap.
    const QRectF listRect = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_LE(listRect.bottom(), buttonRect.top());
    // A list squeezed to no height would also end above the button.
    EXPECT_GT(listRect.height(), 0);
    QMetaObject::invokeMethod(button, "clicked");
    // The recorder has been empty until now, so a single entry means that one click shows one
    // message.
    ASSERT_EQ(Messages->Shown.size(), 1);
    EXPECT_EQ(Messages->Shown.first(), Localization::Strings::ChatViewNotAvailable());

    // The tracker is given offsets by hand instead of scrolling the list, so each step has a known
    // value and its effect can be read at once.
    auto* tracker = Find<Views::ChatButtonScrollTracker>(u"ChatButtonTracker"_s);
    ASSERT_TRUE(tracker);
    tracker->OnViewChanging(5); // a few pixels down from the top hide it at once
    EXPECT_TRUE(tracker->Hidden());
    EXPECT_EQ(tracker->PreviousOffset(), 0); // the reference moves only in steps above 19
    // Still compared with 0, not with the last offset of 5. The distance of 15 is below the step,
    // so the reference stays and the button stays hidden.
    tracker->OnViewChanging(15);
    EXPECT_TRUE(tracker->Hidden());
    // 30 lies more than 19 from the reference 0, so it becomes the new reference.
    tracker->OnViewChanging(30);
    EXPECT_EQ(tracker->PreviousOffset(), 30);
    tracker->OnViewChanging(30); // exactly the reference counts as scrolling up
    EXPECT_FALSE(tracker->Hidden());
    // Back at the top: 0 is below the reference 30, so the button shows, and the distance of 30 is
    // large enough to move the reference to 0 again.
    tracker->OnViewChanging(0);
    EXPECT_FALSE(tracker->Hidden());
    EXPECT_EQ(tracker->PreviousOffset(), 0);
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

// The live form's chart a few minutes in and at half time, as the details tab shows it.
TEST_F(DetailsTabViewTest, LiveFormShowsItsTimeAxisOverThePartNotPlayedAndKeepsItsLabelsApart)
{
    auto event = MakeMatch(Sport::Football(), Status::InProgress());
    event->StatusDescription = u"Halftime"_s;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto header = factory->CreateViewModel<ViewModels::Items::EventDetailsHeaderViewModel>(
        std::make_shared<ViewModels::ModelWrapperContext<API::Model::Event>>(event));
    // The live form gets its match through the header view model, which has to be in the context
    // before the live form is created from it.
    auto context = std::make_shared<ViewModels::ViewModelContext>();
    context->WithPropertyOfType(header);
    auto liveForm = factory->CreateViewModel<ViewModels::Items::LiveFormViewModel>(context);
    // Gives the fake one point for each minute and loads them into the same view model, so a
    // second call plays the match on instead of starting a new chart. The values alternate between
    // 30 and -20, which puts points on both sides of the middle line.
    const auto play = [&](int minutes, bool halfTimeMarker) {
        auto points = std::make_shared<API::Model::LiveFormItemList>();
        for (int minute = 1; minute <= minutes; ++minute) {
            auto point = std::make_shared<API::Model::LiveFormItem>();
            point->Minute = minute;
            point->Value = minute % 2 ? 30 : -20;
            points->append(point);
        }
        if (halfTimeMarker) {
            auto marker = std::make_shared<API::Model::LiveFormItem>();
            // Half time lies between minutes 45 and 46, so the marker has a fractional minute and
            // comes after the last point of the first half.
            marker->Minute = 45.5;
            points->append(marker);
        }
        DataService->GetLiveFormAsyncValue = points;
        // Held until the lambda ends, so that what Update() returns lives through the wait.
        auto load = liveForm->Update();
        QTest::qWait(900); // the cover, the line and the status label move into place
    };
    // Puts items with different parents into one coordinate system. The view is read at the time
    // of the call, so this may be used only once the view is shown; the first play() comes before
    // that and does not need it.
    const auto rectOf = [&](QQuickItem* item) { return item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height())); };

    play(3, false);
    view = host->ShowView(liveForm.get(), QSizeF(600, 208));
    ASSERT_TRUE(view);
    Settle();
    QTest::qWait(900);
    // Three minutes in, the part not played covers nearly all the graph; the quarter-hour lines
    // and the middle line run over it, so that it reads as the time still to come.
    auto* unfilled = Find(u"UnfilledGrid"_s);
    auto* axis = Find(u"VerticalLinesGrid"_s);
    ASSERT_TRUE(unfilled && axis);
    // 500 of the view's 600 makes sure that the cover really spans most of the chart, otherwise
    // the count of lines over it would say little.
    ASSERT_GT(unfilled->width(), 500);
    EXPECT_TRUE(axis->isVisible());
    int linesOverTheRest = 0;
    // Counts the visible children at most 1 wide whose centre lies on the cover. The width limit
    // leaves out wider children of the grid, which are not lines.
    for (QQuickItem* line : axis->childItems())
        linesOverTheRest += line->isVisible() && line->width() <= 1 && rectOf(unfilled).contains(rectOf(line).center()) ? 1 : 0;
    EXPECT_GE(linesOverTheRest, 4);
    // Of siblings with the same z, the later one is drawn on top, so the order of the children
    // decides. Were the axis under another parent, indexOf would give -1 and the check would fail
    // too.
    const QList<QQuickItem*> siblings = unfilled->parentItem()->childItems();
    EXPECT_GT(siblings.indexOf(axis), siblings.indexOf(unfilled)) << "the axis is drawn over the cover";

    // At half time the status label stands under the half-time line, where the half-time label is:
    // only one of them shows there.
    play(45, true);
    auto* status = Find(u"StatusTextBlock"_s);
    auto* halfTime = Find(u"HTTextBlock"_s);
    ASSERT_TRUE(status && halfTime);
    ASSERT_TRUE(status->isVisible());
    EXPECT_EQ(status->property("text").toString(), u"Halftime"_s);
    // Passes if the half-time label is hidden or if it stands clear of the status label; only a
    // visible overlap fails.
    EXPECT_FALSE(halfTime->isVisible() && rectOf(halfTime).intersects(rectOf(status)))
        << "half-time label over the status label";
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

TEST_F(DetailsTabViewTest, PeriodSelectorSelectsThePeriodInTheViewModel)
{
    auto statistics = std::make_shared<API::Model::EventStatistics>();
    statistics->Periods.emplace();
    for (const auto& name : { u"ALL"_s, u"1ST"_s, u"2ND"_s }) {
        auto period = std::make_shared<API::Model::EventStatisticsPeriod>();
        period->Period = name;
        period->Groups.emplace();
        auto group = std::make_shared<API::Model::EventStatisticsGroup>();
        group->GroupName = name;
        period->Groups->append(group);
        statistics->Periods->append(period);
    }
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto selector = factory->CreateViewModel<ViewModels::Items::EventStatisticsViewModel>(
        std::make_shared<ViewModels::ModelWrapperContext<API::Model::EventStatistics>>(statistics));
    // Chosen before the view exists, so the view must pick up a selection already made. The click
    // further down covers a later change.
    selector->SelectPeriod(u"1ST"_s);

    // Built from a line of QML instead of through ShowView, so the view model is attached by hand
    // below. If the QML does not load, the cast gives null and the test stops here.
    view = qobject_cast<QQuickItem*>(host->Create("import Qorvalynx.Views\nEventStatisticsPeriodSelectView {}"));
    ASSERT_TRUE(view);
    // The cast makes the variant hold a plain QObject pointer instead of one of the derived type.
    view->setProperty("dataContext", QVariant::fromValue(static_cast<QObject*>(selector.get())));
    Settle();

    // Searches again at each call, so the checks after the click look at the items that exist
    // then.
    const auto itemsNamed = [&](const QString& name) {
        QList<QQuickItem*> found;
        found = ViewTestHost::FindItems(view, name);
        return found;
    };
    ASSERT_EQ(itemsNamed(u"PeriodCaption"_s).size(), 3);
    // Separators stand between periods, so three periods show two. The hidden one is why visible
    // items are counted and not just those found.
    int separators = 0;
    for (auto* separator : itemsNamed(u"PeriodSeparator"_s))
        separators += separator->isVisible() ? 1 : 0;
    EXPECT_EQ(separators, 2);
    // A period without a caption gives an invalid colour, which is never equal to the green one.
    // The count of three captions above makes sure that the checks for inequality compare real
    // ones.
    const auto colourOf = [&](const QString& period) {
        for (auto* caption : itemsNamed(u"PeriodCaption"_s)) {
            if (caption->property("text").toString() == period)
                return caption->property("color").value<QColor>();
        }
        return QColor();
    };
    const QColor green = Resources::Constants::QorvalynxGreenCBrush().Color;
    EXPECT_EQ(colourOf(u"1ST"_s), green);
    EXPECT_NE(colourOf(u"ALL"_s), green);

    auto* third = Find(u"PeriodButton_2ND"_s);
    ASSERT_TRUE(third);
    QMetaObject::invokeMethod(third, "clicked");
    // The click must reach the view model, and the colours must then follow its selection: the new
    // period turns green and the one chosen before loses it.
    EXPECT_EQ(selector->SelectedPeriod(), u"2ND"_s);
    EXPECT_EQ(colourOf(u"2ND"_s), green);
    EXPECT_NE(colourOf(u"1ST"_s), green);
    EXPECT_EQ(itemsNamed(u"PeriodCaption"_s).size(), 3); // not rebuilt
    EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
}

} // namespace
} // namespace Qorvalynx::Tests
