/*
 * Checks the view models shown in lists and the helper that turns events or event groups into one
 * flat run of headers and rows. Highlight tests build an item of a chosen kind and age, read its
 * texts and badges, and select it while a scripted dialog gives the answer. List tests put records
 * together in memory and compare the resulting order through Shape. The fixture adds the dialog
 * service and a fake launcher to the services of ItemsTest.
 */
#include "ItemsTestFixture.h"

#include "api/model/Category.h"
#include "api/model/EventGroup.h"
#include "api/model/EventHighlight.h"
#include "api/model/EventList.h"
#include "api/model/LiveChanges.h"
#include "api/model/RoundInfo.h"
#include "data/repositories/IWatchedVideosRepository.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "localization/Strings.h"
#include "platform/fakes/FakeLauncher.h"
#include "services/dialogs/IDialogService.h"
#include "viewmodels/common/EventHighlightViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/common/EmptyItemViewModel.h"
#include "viewmodels/common/RoundInfoViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/common/ViewModelHelper.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Event;
using API::Model::EventGroup;
using API::Model::EventHighlight;
using API::Model::EventList;
using API::Model::Tournament;
using Localization::Strings;
using ViewModels::Visibility;
using ViewModels::Contexts::ApplicationContext;
using ViewModels::Items::EventHighlightViewModel;
using ViewModels::Items::ViewModelHelper;

namespace {

// Answers every dialog with the button the test chose.
class AnsweringDialogService final : public Services::IDialogService
{
public:
    QCoro::Task<> ShowMessageDialog(QString title, QString message) override
    {
        Titles << title;
        Messages << message;
        co_return;
    }
    // The action runs inside the call, before the awaiting code goes on. With PressPrimary false
    // nothing runs, as if the dialog had been dismissed.
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString, Action primary) override
    {
        Titles << title;
        Messages << message;
        if (PressPrimary)
            primary();
        co_return;
    }
    // One of the two actions is run each time, so here a false PressPrimary means the second
    // button rather than a dismissal.
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString, Action primary, QString, Action secondary) override
    {
        Titles << title;
        Messages << message;
        PressPrimary ? primary() : secondary();
        co_return;
    }

    // Read when a dialog is shown, so a test can change the answer between two selections.
    bool PressPrimary = true;
    QStringList Titles;
    QStringList Messages;
};

class ListItemsTest : public ItemsTest
{
protected:
    void SetUp() override
    {
        // The base has to come first: it resets the container and would drop the dialog service if
        // that were registered earlier.
        ItemsTest::SetUp();
        Infrastructure::IoC::RegisterSingleton<Services::IDialogService>(std::static_pointer_cast<Services::IDialogService>(DialogService));
        Helpers::Launchers::SetLauncher(Launcher);
    }
    void TearDown() override
    {
        // The launcher is set process-wide, so it is withdrawn here to keep it from reaching the
        // next test.
        Helpers::Launchers::SetLauncher(nullptr);
        ItemsTest::TearDown();
    }

    // Builds a highlight that is ageSeconds old by the fixture's clock. The default address makes
    // it selectable; a test passes an empty one to get an item that cannot be opened.
    std::shared_ptr<EventHighlightViewModel> Highlight(int id, int mediaType, qint64 ageSeconds, const QString& thumbnail = {},
                                                       bool stream = false, const QString& url = u"https://video.example/1"_s)
    {
        auto highlight = std::make_shared<EventHighlight>();
        highlight->Id = id;
        highlight->Title = u"Title"_s;
        highlight->Url = url;
        highlight->ThumbnailUrl = thumbnail;
        highlight->MediaType = mediaType;
        highlight->IsMobileStream = stream;
        // The clock stands still, so an age on a boundary, such as 60 seconds, is still exactly
        // that when the text is made.
        highlight->CreatedAtTimestamp = Now() - ageSeconds;
        return Build<EventHighlightViewModel, EventHighlight>(std::make_shared<ViewModels::ModelWrapperContext<EventHighlight>>(highlight));
    }

    // Team ids come from the event id, so event 3 has teams 31 and 32 and no two events share a
    // team. The event's own Tournament stays null.
    static std::shared_ptr<Event> MakeEvent(int id, qint64 start, int round = 0)
    {
        auto event = std::make_shared<Event>();
        event->Id = id;
        event->StartTimestamp = start;
        event->HomeTeam = MakeItemTeam(id * 10 + 1, u"Home"_s);
        event->AwayTeam = MakeItemTeam(id * 10 + 2, u"Away"_s);
        // Round 0 means no round, and RoundInfo is then left null.
        if (round) {
            event->RoundInfo = std::make_shared<API::Model::RoundInfo>();
            event->RoundInfo->Round = round;
        }
        return event;
    }

    // The category is set on the group only; neither the tournament nor the events are linked back
    // to it. The filter test relies on those links being null at the start.
    static std::shared_ptr<EventGroup> Group(int tournamentId, QList<std::shared_ptr<Event>> events)
    {
        auto group = std::make_shared<EventGroup>();
        group->Tournament = std::make_shared<Tournament>();
        group->Tournament->Id = tournamentId;
        // Tournament 5 is named "T5", which is the text Shape gives for its header.
        group->Tournament->Name = u"T%1"_s.arg(tournamentId);
        group->Category = std::make_shared<API::Model::Category>();
        group->Events = events;
        return group;
    }

    static std::shared_ptr<EventList> List(QList<std::shared_ptr<EventGroup>> groups)
    {
        auto list = std::make_shared<EventList>();
        list->Sport = API::Model::Sport::Football();
        list->Tournaments = groups;
        return list;
    }

    // "T5", "e1", "r2" for headers, rows and round headers.
    static QStringList Shape(const ViewModelHelper::Collection& list)
    {
        QStringList shape;
        for (const auto& item : list->ItemList()) {
            if (auto* header = qobject_cast<ViewModels::Items::TournamentViewModel*>(item.get()))
                shape << header->Name();
            else if (auto* row = qobject_cast<ViewModels::Items::EventViewModel*>(item.get()))
                shape << u"e%1"_s.arg(row->Model()->Id);
            else if (auto* round = qobject_cast<ViewModels::Items::RoundInfoViewModel*>(item.get()))
                shape << u"r"_s + QString::number(round->Model()->Round);
        }
        return shape;
    }

    std::shared_ptr<AnsweringDialogService> DialogService = std::make_shared<AnsweringDialogService>();
    std::shared_ptr<Platform::FakeLauncher> Launcher = std::make_shared<Platform::FakeLauncher>();
};

TEST_F(ListItemsTest, HighlightAgeTexts)
{
    struct Case
    {
        qint64 age;
        QString expected;
    };
    // Ages are cut down to whole units, not rounded: 90 minutes is 1.5 hours and reads as one
    // hour, 30 hours is 1.25 days and reads as one day. The 59 minute case is the last full minute
    // before hours take over. One and several have separate strings, so both forms are covered.
    const Case cases[] = {
        {0, Strings::HighlightsNow()},
        {59 * 60, Strings::HighlightsMinutesAgo().arg(59)},
        {60, Strings::HighlightsMinuteAgo().arg(1)},
        {90 * 60, Strings::HighlightsHourAgo().arg(1)},
        {5 * 3600, Strings::HighlightsHoursAgo().arg(5)},
        {30 * 3600, Strings::HighlightsDayAgo().arg(1)},
        {72 * 3600, Strings::HighlightsDaysAgo().arg(3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Highlight(1, EventHighlightViewModel::VideoMediaType, c.age)->Info(), c.expected) << c.age;
}

TEST_F(ListItemsTest, HighlightBadgesByKind)
{
    // A stream shows a fixed text where other items show their age, and its thumbnail is held back
    // although the record has one.
    auto stream = Highlight(1, EventHighlightViewModel::Bet365MediaType, 0, u"https://img.example/t.png"_s, true);
    EXPECT_EQ(stream->Info(), Strings::HighlightsBet365Info());
    EXPECT_EQ(stream->Bet365ImageVisibility(), Visibility::Visible);
    EXPECT_TRUE(stream->ThumbnailUrl().isEmpty());

    // News without a picture falls back to the news image, and there is nothing to play.
    auto news = Highlight(2, EventHighlightViewModel::NewsMediaType, 0);
    EXPECT_EQ(news->QorvalynxNewsImageVisibility(), Visibility::Visible);
    EXPECT_EQ(news->PlayImageVisibility(), Visibility::Collapsed);

    // With a thumbnail the fallback image goes away, and no other badge takes its place.
    auto newsWithPicture = Highlight(3, EventHighlightViewModel::NewsMediaType, 0, u"https://img.example/t.png"_s);
    EXPECT_EQ(newsWithPicture->QorvalynxNewsImageVisibility(), Visibility::Collapsed);
    EXPECT_EQ(newsWithPicture->PlayImageVisibility(), Visibility::Collapsed);
    EXPECT_EQ(newsWithPicture->Bet365ImageVisibility(), Visibility::Collapsed);

    // A news video is the news kind that does get the play image.
    EXPECT_EQ(Highlight(4, EventHighlightViewModel::NewsVideoMediaType, 0)->PlayImageVisibility(), Visibility::Visible);
}

TEST_F(ListItemsTest, SelectingAHighlightAsksForTheDisclaimerExceptForNews)
{
    // Selecting is tried even though CanSelect is false, to show that OnSelectedAsync itself stops
    // before any dialog when there is no address.
    auto noAddress = Highlight(1, EventHighlightViewModel::VideoMediaType, 0, {}, false, QString());
    EXPECT_FALSE(noAddress->CanSelect());
    Wait(noAddress->OnSelectedAsync());
    EXPECT_TRUE(DialogService->Titles.isEmpty());

    // Turning the disclaimer down must leave no trace: the item is not marked as watched and
    // nothing is launched.
    DialogService->PressPrimary = false;
    auto video = Highlight(2, EventHighlightViewModel::VideoMediaType, 0);
    Wait(video->OnSelectedAsync());
    // Fatal on purpose, because the next check reads the first message and needs it to exist.
    ASSERT_EQ(DialogService->Titles, QStringList{Strings::HighlightsDisclaimerHeader()});
    EXPECT_EQ(DialogService->Messages[0],
              Strings::DisclaimerMessageVideoDisclaimerSubheader1() + u"\n\n"_s + Strings::HighlightsVideoDisclaimer() + u"\n"_s);
    EXPECT_EQ(video->WatchedTextVisibility(), Visibility::Collapsed);
    EXPECT_TRUE(Launcher->LaunchedUris.isEmpty());

    // Accepting marks the item as watched and opens its address. This is the second dialog of the
    // test, so its text is at index 1.
    DialogService->PressPrimary = true;
    auto stream = Highlight(3, EventHighlightViewModel::Bet365MediaType, 0, {}, true);
    Wait(stream->OnSelectedAsync());
    EXPECT_TRUE(DialogService->Messages[1].contains(Strings::HighlightsStreamDisclaimer()));
    EXPECT_EQ(stream->WatchedTextVisibility(), Visibility::Visible);
    // The launch may still be queued when the wait ends, so pending events are handled before the
    // launcher is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Launcher->LaunchedUris.size(), 1);

    // The count of titles stays at 2, so news raised no disclaimer, yet it is marked as watched
    // like an accepted video.
    auto news = Highlight(4, EventHighlightViewModel::NewsMediaType, 0);
    Wait(news->OnSelectedAsync());
    EXPECT_EQ(DialogService->Titles.size(), 2);
    EXPECT_EQ(news->WatchedTextVisibility(), Visibility::Visible);
    // Watched items are remembered.
    EXPECT_EQ(Highlight(4, EventHighlightViewModel::NewsMediaType, 0)->WatchedTextVisibility(), Visibility::Visible);
}

TEST_F(ListItemsTest, RoundAndInfoItems)
{
    auto round = std::make_shared<API::Model::RoundInfo>();
    round->Round = 3;
    auto item = Build<ViewModels::Items::RoundInfoViewModel, API::Model::RoundInfo>(
        std::make_shared<ViewModels::ModelWrapperContext<API::Model::RoundInfo>>(round));
    EXPECT_EQ(item->RoundName(), Strings::RoundInfoRoundStringFormat().arg(3));
    EXPECT_FALSE(item->Equals(nullptr));

    ViewModels::Items::InfoItemViewModel info;
    // The false flag is what hides the info image; the text is passed through unchanged.
    info.Initialize(std::make_shared<ViewModels::Contexts::InfoItemViewModelContext>(u"Promotion"_s, false));
    EXPECT_EQ(info.Text(), u"Promotion"_s);
    EXPECT_EQ(info.InfoImageVisibility(), Visibility::Collapsed);

    ViewModels::Items::EmptyItemViewModel first;
    ViewModels::Items::EmptyItemViewModel second;
    // Empty items carry no data, so two separate ones count as equal, while an item of another
    // type or null does not.
    EXPECT_TRUE(first.Equals(&second));
    EXPECT_FALSE(first.Equals(&info));
    EXPECT_FALSE(first.Equals(nullptr));
}

TEST_F(ListItemsTest, GroupedListsFilterByTournamentAndDropEmptyHeaders)
{
    const qint64 start = Now();
    auto second = Group(2, {MakeEvent(3, start)});
    auto list = List({Group(1, {MakeEvent(1, start), MakeEvent(2, start)}), second});
    // No day is given, so the tournament filter alone decides: group 1 stays with both its
    // matches, and group 2 goes together with its header.
    auto result = ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, list, std::nullopt, true, false,
                                                             nullptr, QList<int>{1});
    EXPECT_EQ(Shape(result), (QStringList{u"T1"_s, u"e1"_s, u"e2"_s}));
    // The filtered group's records are left as they were.
    EXPECT_EQ(second->Tournament->Category, nullptr);
    EXPECT_EQ((*second->Events)[0]->Tournament, nullptr);

    // A day with no match of a group leaves no header behind.
    const QDateTime tomorrow = QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toLocalTime().addDays(1);
    result = ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, list, tomorrow);
    EXPECT_TRUE(Shape(result).isEmpty());

    // The typed null selects the overload for grouped lists, which answers with an empty
    // collection rather than a null pointer.
    EXPECT_EQ(ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, ViewModelHelper::EventListPtr())->Count(), 0);
}

TEST_F(ListItemsTest, AMatchPastMidnightIsListedOnBothDaysOnlyWithItsEnd)
{
    const QDate day(2026, 3, 15);
    // Built in local time, like the days asked for below, so the result does not depend on the
    // time zone of the machine.
    auto event = MakeEvent(1, QDateTime(day, QTime(23, 0)).toSecsSinceEpoch());
    // Wraps the same event in a new list on each call, so a change to its end time counts from the
    // next call on. A count above zero means the match was listed.
    auto listed = [&](const QDate& date) {
        auto list = List({Group(1, {event})});
        return ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, list, QDateTime(date, QTime(0, 0)))->Count() > 0;
    };
    EXPECT_TRUE(listed(day));
    // Without an end time a match belongs to the day it starts on, however late that is.
    EXPECT_FALSE(listed(day.addDays(1)));
    // The match now runs from 23:00 on the 15th to 01:00 on the 16th, so it is listed on both days
    // but not on the 17th.
    event->EndTimestamp = QDateTime(day.addDays(1), QTime(1, 0)).toSecsSinceEpoch();
    EXPECT_TRUE(listed(day));
    EXPECT_TRUE(listed(day.addDays(1)));
    EXPECT_FALSE(listed(day.addDays(2)));
    // An end of zero counts as no end, and the following day drops the match again.
    event->EndTimestamp = 0;
    EXPECT_FALSE(listed(day.addDays(1)));
}

TEST_F(ListItemsTest, MaximumRoundsAndFlatLists)
{
    const qint64 start = Now();
    auto list = List({Group(1, {MakeEvent(1, start), MakeEvent(2, start)}), Group(2, {MakeEvent(3, start), MakeEvent(4, start)})});
    // A limit of 0 gives an empty list, without even a header.
    EXPECT_EQ(ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, list, nullptr, 0)->Count(), 0);
    // The limit counts matches and not headers: 3 takes both matches of the first group and one of
    // the second, which makes five items with the two headers.
    EXPECT_EQ(Shape(ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, list, nullptr, 3)),
              (QStringList{u"T1"_s, u"e1"_s, u"e2"_s, u"T2"_s, u"e3"_s}));

    // A round header comes before the tournament header and appears once per round, so the two
    // matches of round 1 share one. The tournament header is not repeated when round 2 begins.
    auto rounds = List({Group(1, {MakeEvent(1, start, 1), MakeEvent(2, start, 1), MakeEvent(3, start, 2)})});
    EXPECT_EQ(Shape(ViewModelHelper::CreateViewModelCollection(ApplicationContext::LeagueMatches, rounds, std::nullopt, true, true)),
              (QStringList{u"r1"_s, u"T1"_s, u"e1"_s, u"e2"_s, u"r2"_s, u"e3"_s}));

    auto tournamentA = std::make_shared<Tournament>();
    tournamentA->Id = 1;
    tournamentA->Name = u"A"_s;
    auto tournamentB = std::make_shared<Tournament>();
    tournamentB->Id = 2;
    tournamentB->Name = u"B"_s;
    QList<std::shared_ptr<Event>> flat;
    // The tournaments run A, A, B, A. A header is added whenever the tournament differs from that
    // of the match before, so A gets a second one for match 4 and the given order is kept.
    for (const auto& [id, tournament] : std::vector<std::pair<int, std::shared_ptr<Tournament>>>{
             {1, tournamentA}, {2, tournamentA}, {3, tournamentB}, {4, tournamentA}}) {
        auto event = MakeEvent(id, start);
        event->Tournament = tournament;
        flat << event;
    }
    // Only the third match carries live changes, so its timestamp is the one the service must
    // report after the list is built.
    flat[2]->Changes = std::make_shared<API::Model::LiveChanges>();
    flat[2]->Changes->ChangeTimestamp = 1234;
    auto result = ViewModelHelper::CreateViewModelCollection(ApplicationContext::Favorites, flat, true);
    EXPECT_EQ(Shape(result), (QStringList{u"A"_s, u"e1"_s, u"e2"_s, u"B"_s, u"e3"_s, u"A"_s, u"e4"_s}));
    EXPECT_EQ(LiveChanges->LatestLiveChangesTimestamp(), 1234);

    // Called for its effect on the live changes service, so the result is dropped. No match in
    // this list has changes, and the timestamp falls from 1234 back to 0 instead of staying at the
    // highest value seen.
    ViewModelHelper::CreateViewModelCollection(ApplicationContext::AllGames, list);
    EXPECT_EQ(LiveChanges->LatestLiveChangesTimestamp(), 0);
}

} // namespace
