/*
 * Drives the details tab and the match page against a fake data service, clock, timers and
 * sleeper, so replies and the passing of time are set by hand. A test plants a reply in a
 * DataService value, a message, Activate or Refresh makes the tab ask for it, and the resulting
 * view models are read straight away. Planted records are shared, so a flag changed on one counts
 * from the next refresh. The page tests mostly put fake tabs around a real details tab, whose
 * loaded details decide which tabs the page lists.
 */
#include "EventTestSupport.h"

#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventOddsUnit.h"
#include "api/model/TennisStatistics.h"
#include "api/model/LiveFormItem.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/PointByPointGame.h"
#include "api/model/PointByPointSet.h"
#include "api/model/StatusTime.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "platform/fakes/FakeApplicationFolders.h"
#include "services/sharing/IShareService.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <array>
#include "services/dialogs/IContentDialogService.h"
#include "viewmodels/match/LiveFormInfoDialogViewModel.h"
#include "viewmodels/match/PointByPointGameViewModel.h"
#include "viewmodels/match/PointByPointPointViewModel.h"
#include "viewmodels/match/PointByPointSetViewModel.h"
#include "viewmodels/match/statistics/StatisticsItemViewModel.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"
#include "viewmodels/match/DetailsTabViewModel.h"
#include "viewmodels/match/InningsTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/match/MatchesTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Sport;
using API::Model::Status;
using ViewModels::BasePageViewModel;
using ViewModels::Pages::MatchDetailsPageViewModel;
using ViewModels::Tabs::DetailsTabViewModel;

namespace Qorvalynx::Tests {
namespace {

// Stands in for the dialog service: nothing is displayed, and each dialog view model is kept alive
// in Shown, so a test can count what would have opened.
class EventRecordingDialogs final : public Services::IContentDialogService
{
public:
    void ShowDialog(std::shared_ptr<QObject> dialogViewModel) override { Shown.push_back(std::move(dialogViewModel)); }
    std::vector<std::shared_ptr<QObject>> Shown;
};

// A tab of the page that only records what reaches it.
// A share service that shares nothing, for pages whose tabs take one from the container.
class EventSilentShareService final : public Services::IShareService
{
public:
    void ShareStatus(QString, QString, bool) override {}
    // The co_return makes this a coroutine, so a caller that awaits the task gets one that simply
    // finishes.
    QCoro::Task<> ShareStatus(QString, QString, QObject*) override { co_return; }
};

// Refreshes counts the OnRefresh calls, which lets a test see whether a page command reached this
// tab. The header text identifies the tab when the page's order is compared.
class EventFakeTab : public ViewModels::BaseTabViewModel
{
public:
    explicit EventFakeTab(QString header) : _header(std::move(header)) {}
    QString Header() const override { return _header; }
    int Refreshes = 0;

protected:
    void OnRefresh() override { ++Refreshes; }

private:
    QString _header;
};

// Needs a class of its own because a navigation parameter names the starting tab by type_index; a
// plain EventFakeTab could not be told from the standings and matches fakes.
class EventLineupsFakeTab final : public EventFakeTab
{
public:
    EventLineupsFakeTab() : EventFakeTab(u"lineups"_s) {}
};

// Separate from the line-ups fake for the same reason: typeid of this class is what asks the page
// to open on media.
class EventMediaFakeTab final : public EventFakeTab
{
public:
    EventMediaFakeTab() : EventFakeTab(u"media"_s) {}
};

// Counts the recorded requests whose name matches exactly; the arguments, the second half of each
// recorded pair, are ignored. Calls keeps growing during a test, so the result covers everything
// since the last clear.
int EventCallCount(const API::FakeDataService& service, const QString& name)
{
    int count = 0;
    for (const auto& call : service.Calls)
        count += call.first == name ? 1 : 0;
    return count;
}

class DetailsTabTest : public EventPageTestBase
{
protected:
    std::shared_ptr<DetailsTabViewModel> NewTab() { return std::make_shared<DetailsTabViewModel>(); }
};

TEST_F(DetailsTabTest, LiveFootballClockRunsOnlyWhileTheTabIsShown)
{
    auto event = MakeMatch(Sport::Football(), Status::InProgress());
    event->StatusTime = std::make_shared<API::Model::StatusTime>();
    event->StatusTime->Max = 2700;
    event->StatusTime->Extra = 300;
    // The period began 125 seconds ago, and 125 = 2 * 60 + 5, which gives the 02:05 expected
    // below.
    event->StatusTime->Timestamp = Now() - 125;
    DataService->GetEventDetailsAsyncValue = MakeEventDetails(event);

    auto tab = NewTab();
    tab->Handle(event);
    // The header exists before Activate: the match message alone is enough to build it and to send
    // the details request.
    ASSERT_TRUE(tab->EventHeader());
    EXPECT_EQ(tab->EventHeader()->StatusDescription(), u"02:05"_s);
    tab->Handle(MakeMatch(Sport::Basketball(), Status::Finished(), 999)); // a later match message changes nothing
    // An id message for another match is ignored too. The tab stays with match 100, as the single
    // recorded request shows.
    tab->Handle(DetailsTabViewModel::ActivationParameters { u"999"_s });

    tab->Activate();
    EXPECT_TRUE(tab->IsLoaded());
    EXPECT_EQ(EventCallCount(*DataService, u"GetEventDetailsAsync"_s), 1); // the request of the first message serves
    EXPECT_EQ(DataService->Calls.first().second, QStringList { u"100"_s });
    ASSERT_TRUE(tab->IsStatusTimerRunning());
    // The clock must move before the timers fire. A tick works the text out again from the current
    // time, so firing alone would leave 02:05 in place.
    Clock->Advance(std::chrono::seconds(1));
    EXPECT_EQ(Timers->FireAll(), 1);
    EXPECT_EQ(tab->EventHeader()->StatusDescription(), u"02:06"_s);

    tab->Deactivate();
    EXPECT_FALSE(tab->IsStatusTimerRunning());
    // Zero timers fired proves that the timer was really stopped on leaving the tab, not just
    // reported as stopped.
    EXPECT_EQ(Timers->FireAll(), 0);
    tab->Activate();
    EXPECT_TRUE(tab->IsStatusTimerRunning());
    EXPECT_EQ(Timers->ActiveTimers().size(), 1u); // restarted, not stacked
}

TEST_F(DetailsTabTest, NoClockForOtherSportsOrMatchesNotStarted)
{
    // Each pair breaks one condition for the clock: the first is live but not football, the second
    // is football but not started.
    for (const auto& [sport, status] : { std::pair { Sport::Basketball(), Status::InProgress() },
                                         std::pair { Sport::Football(), Status::NotStarted() } }) {
        auto event = MakeMatch(sport, status);
        DataService->GetEventDetailsAsyncValue = MakeEventDetails(event);
        auto tab = NewTab();
        tab->Handle(event);
        tab->Activate();
        EXPECT_FALSE(tab->IsStatusTimerRunning());
    }
}

TEST_F(DetailsTabTest, OpenedByIdLoadsOnceAndFillsSections)
{
    auto event = MakeMatch(Sport::Tennis(), Status::Finished(), 321);
    event->HomeScore = MakeEventScore(2, 6);
    event->AwayScore = MakeEventScore(0, 3);
    auto details = MakeEventDetails(event);
    details->HasPointByPoint = true;
    DataService->GetEventDetailsAsyncValue = details;

    // A set with no games, placed before one with two, so that the row count below shows whether
    // empty sets are skipped.
    auto emptySet = std::make_shared<API::Model::PointByPointSet>();
    emptySet->Set = 1;
    auto set = std::make_shared<API::Model::PointByPointSet>();
    set->Set = 2;
    set->Games = QList { std::make_shared<API::Model::PointByPointGame>(), std::make_shared<API::Model::PointByPointGame>() };
    DataService->GetEventPointByPointAsyncValue = QList { emptySet, set };

    auto tab = NewTab();
    // Opening by id loads at once, without an Activate; the tab is expected to be loaded on the
    // next line.
    tab->Handle(DetailsTabViewModel::ActivationParameters { u"321"_s });
    EXPECT_TRUE(tab->IsLoaded());
    EXPECT_EQ(EventCallCount(*DataService, u"GetEventDetailsAsync"_s), 1);
    ASSERT_TRUE(tab->EventHeader());
    EXPECT_TRUE(tab->ResultTable());
    EXPECT_FALSE(tab->Vote()); // finished without counted votes
    ASSERT_TRUE(tab->Items());
    // One row for set 2 and one for each of its two games make three, in a flat list with the set
    // row ahead of its games.
    ASSERT_EQ(tab->Items()->Count(), 3); // the set without games adds nothing
    EXPECT_EQ(tab->Items()->At(0)->TypeName(), u"PointByPointSetViewModel"_s);
    EXPECT_EQ(tab->Items()->At(1)->TypeName(), u"PointByPointGameViewModel"_s);

    // An activation of a loaded tab does not load again.
    tab->Activate();
    EXPECT_EQ(EventCallCount(*DataService, u"GetEventDetailsAsync"_s), 1);
}

TEST_F(DetailsTabTest, SectionsOfARefreshedMatch)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    DataService->GetEventDetailsAsyncValue = MakeEventDetails(event);
    auto tab = NewTab();
    tab->Handle(event);
    tab->Activate();
    // A match that has not started gets a vote section even though the reply brought no votes, so
    // the total reads 0.
    ASSERT_TRUE(tab->Vote());
    EXPECT_EQ(tab->Vote()->TotalNumberOfVotes(), 0);
    EXPECT_FALSE(tab->ResultTable()); // football has no periods
    // Kept to compare by pointer later: the same object must survive the refreshes, not an equal
    // copy.
    const auto firstVote = tab->Vote();

    // Kick-off: a vote without counts is not used, the one shown stays.
    auto started = MakeMatch(Sport::Football(), Status::InProgress());
    started->HomeScore = MakeEventScore(0);
    started->AwayScore = MakeEventScore(0);
    // This value on the running match is what makes the coverage message visible after the
    // refresh.
    started->Coverage = -1;
    auto details = MakeEventDetails(started);
    // A vote record is present but left without counts, which is a different case from a missing
    // record.
    details->Vote = std::make_shared<API::Model::Vote>();
    DataService->GetEventDetailsAsyncValue = details;
    tab->Refresh();
    EXPECT_EQ(tab->Vote(), firstVote);
    EXPECT_TRUE(tab->IsCoverageInfoMessageVisible());
    EXPECT_FALSE(tab->ResultTable());

    // A failed request changes nothing and publishes nothing.
    DataService->GetEventDetailsAsyncValue = nullptr;
    tab->Refresh();
    EXPECT_EQ(tab->Vote(), firstVote);
}

TEST_F(DetailsTabTest, LiveGraphExplanationOnTheFourthLoadWithPoints)
{
    auto dialogs = std::make_shared<EventRecordingDialogs>();
    Infrastructure::IoC::RegisterSingleton<Services::IContentDialogService>(dialogs);
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    event->HasLiveForm = true;
    DataService->GetEventDetailsAsyncValue = MakeEventDetails(event);
    auto points = std::make_shared<API::Model::LiveFormItemList>();
    points->append(std::make_shared<API::Model::LiveFormItem>());
    DataService->GetLiveFormAsyncValue = points;
    // Two earlier showings are stored before the tab exists. Activate then counts as the third
    // load and raises the number to 3 without a dialog; the refresh is the fourth and opens it.
    Settings::LocalSettings::Store<int>(u"LiveGraphInfoNumOfTimesShown"_s, 2);

    auto tab = NewTab();
    tab->Handle(event);
    tab->Activate();
    ASSERT_TRUE(tab->LiveForm());
    EXPECT_EQ(Settings::LocalSettings::Load<int>(u"LiveGraphInfoNumOfTimesShown"_s, 0), 3);
    EXPECT_TRUE(dialogs->Shown.empty());

    tab->Refresh();
    auto settings = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();
    EXPECT_TRUE(settings->LiveGraphInfoShown());
    ASSERT_EQ(dialogs->Shown.size(), 1u);
    // The wait goes through the fake sleeper, so the one-second delay is recorded and the test
    // does not have to sit through it.
    EXPECT_EQ(Sleeper->Waits().back(), std::chrono::milliseconds(1000));

    // A load without points drops the graph.
    DataService->GetLiveFormAsyncValue = std::make_shared<API::Model::LiveFormItemList>();
    tab->Refresh();
    EXPECT_FALSE(tab->LiveForm());
}

// Builds a statistics reply from rows written as home value, name, away value, in the order they
// stand on screen.
std::shared_ptr<API::Model::TennisStatistics> TennisStatisticsOf(std::initializer_list<std::array<const char*, 3>> rows)
{
    auto statistics = std::make_shared<API::Model::TennisStatistics>();
    // Items is optional and starts without a value; it has to be created before the append through
    // the arrow below.
    statistics->Items.emplace();
    for (const auto& [home, name, away] : rows) {
        auto row = std::make_shared<API::Model::StatisticsItem>();
        row->HomeValue = QString::fromLatin1(home);
        row->Description = QString::fromLatin1(name);
        row->AwayValue = QString::fromLatin1(away);
        statistics->Items->append(row);
    }
    return statistics;
}

// Builds one market for each type, in the order given, each with a single line and a single
// choice. Only Type differs between markets, so whatever a test sees kept or dropped depends on
// the type alone.
std::shared_ptr<API::Model::EventOddsList> OddsOfTypes(std::initializer_list<int> types)
{
    auto list = std::make_shared<API::Model::EventOddsList>();
    for (int type : types) {
        auto unit = std::make_shared<API::Model::EventOddsUnit>();
        unit->Choice = u"1"_s;
        unit->FractionalValue = u"6/4"_s;
        auto line = std::make_shared<API::Model::EventOddsItem>();
        line->Odds = QList { unit };
        auto category = std::make_shared<API::Model::EventOddsCategory>();
        category->Type = type;
        category->Name = u"Full time"_s;
        category->Regular = QList { line };
        list->append(category);
    }
    return list;
}

TEST_F(DetailsTabTest, TennisStatisticsFollowTheFlagAndKeepTheirRowsOnRefresh)
{
    auto event = MakeMatch(Sport::Tennis(), Status::InProgress());
    auto details = MakeEventDetails(event);
    DataService->GetEventDetailsAsyncValue = details;
    DataService->GetTennisStatisticsAsyncValue = TennisStatisticsOf({ { "3", "Aces", "5" } });

    auto tab = NewTab();
    tab->Handle(event);
    tab->Activate();
    // The details reply decides the second request: without its flag the statistics are not asked
    // for, although a reply is ready.
    EXPECT_EQ(EventCallCount(*DataService, u"GetTennisStatisticsAsync"_s), 0); // not flagged: not asked
    EXPECT_FALSE(tab->TennisStatistics());

    // The service still holds this same record, so changing the flag here is enough for the next
    // refresh to see it.
    details->HasTennisStatistics = true;
    tab->Refresh();
    const auto block = tab->TennisStatistics();
    ASSERT_TRUE(block);
    ASSERT_EQ(block->Items()->Count(), 1);
    // The row is held across the next refresh to show that its object is reused: Aces goes from 3
    // and 5 to 4 and 6 inside the same row.
    const auto row = std::dynamic_pointer_cast<ViewModels::Items::StatisticsItemViewModel>(block->Items()->At(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->HomeValue(), u"3"_s);

    // A refresh hands the new values to the rows shown; a second row is added.
    DataService->GetTennisStatisticsAsyncValue = TennisStatisticsOf({ { "4", "Aces", "6" }, { "1", "Double Faults", "0" } });
    tab->Refresh();
    // Block and first row must be the same objects as before; a rebuilt block with equal values
    // would fail here.
    EXPECT_EQ(tab->TennisStatistics(), block);
    ASSERT_EQ(block->Items()->Count(), 2);
    EXPECT_EQ(block->Items()->At(0), row);
    EXPECT_EQ(row->HomeValue(), u"4"_s);
    EXPECT_EQ(row->AwayValue(), u"6"_s);

    // A failed request leaves the block as it was.
    DataService->GetTennisStatisticsAsyncValue = nullptr;
    tab->Refresh();
    EXPECT_EQ(tab->TennisStatistics(), block);
    EXPECT_EQ(block->Items()->Count(), 2);
}

// The request needs both the user's setting and the flag in the details. The second half checks
// which market types make a section and how later replies change it.
TEST_F(DetailsTabTest, OddsOnlyWhenTheSettingAndTheFlagAllowAndOnlyShownMarkets)
{
    auto settings = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();
    // The table leaves out the case with both switches off; each of the first two rows shows that
    // one switch alone is not enough.
    const struct
    {
        bool visible;
        bool hasOdds;
        bool asked;
    } cases[] = { { true, false, false }, { false, true, false }, { true, true, true } };
    for (const auto& c : cases) {
        // The service is shared by all the cases, so its record is emptied to make the count below
        // belong to this case only.
        DataService->Calls.clear();
        settings->SetOddsVisible(c.visible);
        auto event = MakeMatch(Sport::Football(), Status::NotStarted());
        auto details = MakeEventDetails(event);
        details->HasOdds = c.hasOdds;
        DataService->GetEventDetailsAsyncValue = details;
        DataService->GetEventOddsAsyncValue = OddsOfTypes({ 1 });
        auto tab = NewTab();
        tab->Handle(event);
        tab->Activate();
        EXPECT_EQ(EventCallCount(*DataService, u"GetEventOddsAsync"_s), c.asked ? 1 : 0) << c.visible << c.hasOdds;
        EXPECT_EQ(tab->Odds() != nullptr, c.asked) << c.visible << c.hasOdds;
    }

    // The last case left the odds setting switched on, and the rest of the test relies on that.
    // Moving or reordering the cases can silently turn the section off here.
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    auto details = MakeEventDetails(event);
    details->HasOdds = true;
    DataService->GetEventDetailsAsyncValue = details;
    // Only a market of a kind the section does not show: no section.
    DataService->GetEventOddsAsyncValue = OddsOfTypes({ 3 });
    auto tab = NewTab();
    tab->Handle(event);
    tab->Activate();
    EXPECT_FALSE(tab->Odds());

    // The other kinds are dropped from the list; the section knows its match.
    auto odds = OddsOfTypes({ 3, 2, 1 });
    DataService->GetEventOddsAsyncValue = odds;
    tab->Refresh();
    const auto section = tab->Odds();
    ASSERT_TRUE(section);
    // The very list the service returned is trimmed in place, from three markets to two: type 3
    // goes, types 2 and 1 stay.
    EXPECT_EQ(odds->size(), 2);
    ASSERT_TRUE(section->Model());
    EXPECT_EQ(section->Model()->Event, tab->CurrentEvent());
    // Two markets are left, so there is something to expand. With the single market of the next
    // reply the expander collapses.
    EXPECT_EQ(section->ExpanderVisibility(), ViewModels::Visibility::Visible);

    // Later replies update the same section; a failed one leaves it.
    DataService->GetEventOddsAsyncValue = OddsOfTypes({ 1 });
    tab->Refresh();
    EXPECT_EQ(tab->Odds(), section);
    EXPECT_EQ(section->ExpanderVisibility(), ViewModels::Visibility::Collapsed);
    DataService->GetEventOddsAsyncValue = nullptr;
    tab->Refresh();
    EXPECT_EQ(tab->Odds(), section);
    EXPECT_EQ(section->Odds()->Count(), 3);
}

// Sets up a page with a real details tab and fakes for the others. Innings and Statistics are left
// unset, so a test that opens a page on these tabs should not raise those two flags without adding
// fakes first.
class MatchPageTest : public EventPageTestBase
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because a real details tab is built right after it.
        EventPageTestBase::SetUp();
        tabs.Details = std::make_shared<DetailsTabViewModel>();
        tabs.Media = std::make_shared<EventMediaFakeTab>();
        tabs.Lineups = std::make_shared<EventLineupsFakeTab>();
        tabs.Standings = std::make_shared<EventFakeTab>(u"standings"_s);
        tabs.Matches = std::make_shared<EventFakeTab>(u"matches"_s);
    }

    // Sets the parameter before activating, since activation is what makes the page act on it.
    // Every page opened this way uses the tab objects held in the fixture, so a second page in one
    // test shares them unless they are replaced.
    std::shared_ptr<MatchDetailsPageViewModel> OpenPage(const QVariant& parameter)
    {
        auto page = std::make_shared<MatchDetailsPageViewModel>(tabs);
        page->SetParameter(parameter);
        page->Activate();
        return page;
    }

    // Turns the page's current tabs into their headers, so that one comparison checks both which
    // tabs are there and their order.
    QStringList Headers(const MatchDetailsPageViewModel& page) const
    {
        QStringList headers;
        for (const auto& tab : page.Items())
            headers << tab->Header();
        return headers;
    }

    MatchDetailsPageViewModel::TabSet tabs;
};

TEST_F(MatchPageTest, TabsFollowTheDetailsFlagsInTheirFixedOrder)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    auto details = MakeEventDetails(event);
    details->HasStandings = true;
    DataService->GetEventDetailsAsyncValue = details;
    auto page = OpenPage(QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(event)));
    // Standings is here because of its flag; details and matches are here without one, as the
    // first and the last tab.
    EXPECT_EQ(Headers(*page), (QStringList { tabs.Details->Header(), u"standings"_s, u"matches"_s }));
    EXPECT_EQ(page->ActiveItem(), tabs.Details);
    ASSERT_TRUE(page->Event()); // the row of a page opened from a list

    details->HasLineups = true;
    page->Refresh();
    // The line-ups tab is slotted in ahead of standings, not added at the end in order of arrival.
    EXPECT_EQ(Headers(*page), (QStringList { tabs.Details->Header(), u"lineups"_s, u"standings"_s, u"matches"_s }));

    // A page lower in the stack ignores the details of the page on top.
    page->Deactivate();
    // If the page still listened, this change would take the line-ups tab away and leave three
    // tabs; the count of 4 shows that it did not.
    details->HasLineups = false;
    auto aggregator = Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>();
    Infrastructure::PublishOnUIThread(*aggregator, details);
    EXPECT_EQ(page->Items().Count(), 4);
}

TEST_F(MatchPageTest, InitialTabIsConsumedByTheFirstDetails)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    auto details = MakeEventDetails(event);
    DataService->GetEventDetailsAsyncValue = details;
    auto page = OpenPage(QVariant::fromValue(
        BasePageViewModel::NavigationParameter::Create(event, std::type_index(typeid(EventLineupsFakeTab)))));
    EXPECT_EQ(page->ActiveItem(), tabs.Details); // no line-ups: the request is dropped

    details->HasLineups = true;
    page->Refresh();
    // The line-ups tab exists by now, but the wish to start on it was used up by the first
    // details, so a later refresh does not pull the user away from the current tab.
    EXPECT_EQ(page->ActiveItem(), tabs.Details);

    page->Close();
    auto withMedia = MakeMatch(Sport::Football(), Status::Finished(), 101);
    auto mediaDetails = MakeEventDetails(withMedia);
    mediaDetails->HasHighlights = true;
    // The second page's first request fails on purpose. The wish for the media tab has to outlast
    // that and be used by the first details that really arrive.
    DataService->GetEventDetailsAsyncValue = nullptr;
    // A details tab holds on to the first match it is given, so the second page needs a new one to
    // show match 101.
    tabs.Details = std::make_shared<DetailsTabViewModel>();
    tabs.Media = std::make_shared<EventMediaFakeTab>();
    auto second = OpenPage(QVariant::fromValue(
        BasePageViewModel::NavigationParameter::Create(withMedia, std::type_index(typeid(EventMediaFakeTab)))));
    // The reply arrives once the page is on screen.
    DataService->GetEventDetailsAsyncValue = mediaDetails;
    second->Refresh();
    EXPECT_EQ(second->ActiveItem(), tabs.Media);
}

TEST_F(MatchPageTest, OpenedByIdAndCommands)
{
    auto event = MakeMatch(Sport::Football(), Status::Finished(), 42);
    auto details = MakeEventDetails(event);
    details->HasLineups = true;
    // The reply arrives once the page is on screen.
    auto page = OpenPage(QVariant::fromValue(DetailsTabViewModel::ActivationParameters { u"42"_s }));
    EXPECT_EQ(DataService->Calls.first().second, QStringList { u"42"_s });
    EXPECT_FALSE(tabs.Details->CurrentEvent());
    EXPECT_EQ(page->Items().Count(), 1);
    EXPECT_FALSE(page->Event());
    DataService->GetEventDetailsAsyncValue = details;
    page->Refresh();
    ASSERT_TRUE(page->Event());
    EXPECT_EQ(page->Event()->ApplicationContext(), ViewModels::Contexts::ApplicationContext::Details);
    const auto row = page->Event();
    page->Refresh();
    EXPECT_EQ(page->Event(), row); // built once
    ASSERT_TRUE(tabs.Details->CurrentEvent());
    EXPECT_EQ(tabs.Details->CurrentEvent()->Id, 42);
    // Details, line-ups and matches: the flag adds one tab to the two that are there in any case.
    EXPECT_EQ(page->Items().Count(), 3);

    EXPECT_NE(page->RefreshCurrentItemCommand().get(), page->RefreshCurrentItemCommand().get());
    page->ActivateLineupsItem();
    EXPECT_EQ(page->ActiveItem(), tabs.Lineups);
    page->RefreshCurrentItemCommand()->Execute();
    // One in all: neither the page refreshes above nor activating the tab reached its OnRefresh,
    // only the command did.
    EXPECT_EQ(std::static_pointer_cast<EventFakeTab>(tabs.Lineups)->Refreshes, 1);

    // The details tab's rating link goes through its page.
    page->ActivateItem(tabs.Details);
    // The tab cannot switch tabs by itself; the page must react to the command and bring up the
    // line-ups.
    tabs.Details->PlayerRatingInfoCommand()->Execute();
    EXPECT_EQ(page->ActiveItem(), tabs.Lineups);
}

// The page built by the container holds the real tabs, the matches tab among them.
TEST_F(MatchPageTest, ContainerBuiltPageHoldsTheRealTabs)
{
    using namespace ViewModels::Tabs;
    auto event = MakeMatch(Sport::Football(), Status::Finished(), 77);
    auto details = MakeEventDetails(event);
    details->HasHighlights = true;
    details->HasInnings = true;
    details->HasStatistics = true;
    details->HasLineups = true;
    details->HasStandings = true;

    // Both services are registered before the page is built, because its constructor takes the
    // tabs from the container.
    Infrastructure::IoC::RegisterSingleton<Platform::IApplicationFolders>(
        std::make_shared<Platform::FakeApplicationFolders>(Folder.path()));
    // The cast gives the pointer the interface type under which the container stores it.
    Infrastructure::IoC::RegisterSingleton<Services::IShareService>(std::static_pointer_cast<Services::IShareService>(std::make_shared<EventSilentShareService>()));
    auto page = std::make_shared<MatchDetailsPageViewModel>();
    const auto& set = page->PageTabs();
    ASSERT_TRUE(set.Details && set.Media && set.Innings && set.Statistics && set.Lineups && set.Standings);
    EXPECT_TRUE(std::dynamic_pointer_cast<MediaTabViewModel>(set.Media));
    EXPECT_TRUE(std::dynamic_pointer_cast<StandingsTabViewModel>(set.Standings));

    EXPECT_TRUE(std::dynamic_pointer_cast<MatchesTabViewModel>(set.Matches)) << "the last tab is always there";
    page->Close();
}

} // namespace
} // namespace Qorvalynx::Tests
