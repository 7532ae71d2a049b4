/*
 * Drives the player statistics dialog through its two ways in, from a match and from a player
 * page. A test first puts replies on the fake data service, then hands the dialog an activation
 * parameter and waits for the returned task, since loading belongs to activation. The type of the
 * parameter decides where the primary button leads and whether an empty state may appear. Results
 * are read from the dialog itself, and for sharing and navigation from the fixture's recorders,
 * which keep adding entries across all dialogs opened in one test.
 */
#include "EventTabsFixture.h"

#include "api/model/EventPlayerStatistics.h"
#include "api/model/HeatmapLocation.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/Player.h"
#include "api/model/PlayerStatisticGroup.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::Localization::Strings;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel;
using Dialog = EventPlayerStatisticsDialogViewModel;

namespace {

// The locations are default-constructed because the tests look at how many there are, not where
// they lie.
std::shared_ptr<HeatmapLocationList> Heatmap(int points)
{
    auto list = std::make_shared<HeatmapLocationList>();
    for (int i = 0; i < points; ++i)
        list->append(std::make_shared<HeatmapLocation>());
    return list;
}

// Each key serves as both strings of its item, and its value is the key plus "-value", so "a"
// gives "a-value". The key "missing" gets an item but no value, which models a statistic the
// service lists without a figure.
std::shared_ptr<PlayerStatisticGroup> Group(const QStringList& keys)
{
    auto group = std::make_shared<PlayerStatisticGroup>();
    // Both containers are absent until emplaced and are reached through -> below, so they must
    // exist first. An empty key list then yields present but empty containers.
    group->StatisticsItems.emplace();
    group->StatisticsValues.emplace();
    for (const auto& key : keys) {
        group->StatisticsItems->append({ key, key });
        if (key != u"missing"_s)
            group->StatisticsValues->Add(key, key + u"-value"_s);
    }
    return group;
}

std::shared_ptr<Player> MakePlayer(int id)
{
    auto player = std::make_shared<Player>();
    player->Id = id;
    player->Name = u"Player"_s;
    return player;
}

class EventPlayerStatisticsDialogTest : public EventTabsTesting::EventTabsFixture
{
protected:
    // The player is on the away side with id 33 in every dialog opened this way; the mirrored heat
    // map and the request arguments checked below follow from that.
    std::shared_ptr<Dialog> OpenFromEvent(const std::shared_ptr<Event>& event)
    {
        auto dialog = std::make_shared<Dialog>();
        auto parameter = std::make_shared<Dialog::EventDetailsActivationParameter>();
        parameter->Event = event;
        parameter->Player = MakePlayer(33);
        parameter->MatchSide = Dialogs::MatchSide::Away;
        // Blocks until activation has finished, so callers can assert on loaded content at once.
        WaitFor(dialog->SetActivationParameter(parameter));
        return dialog;
    }
};

} // namespace

TEST_F(EventPlayerStatisticsDialogTest, HeatMapNeedsMoreThanFiveLocations)
{
    // Five and six points sit on either side of the limit: five are treated as no heat map, six
    // are kept.
    data->GetEventPlayerHeatmapAsyncValue = Heatmap(5);
    EXPECT_EQ(OpenFromEvent(MakeEvent(1))->HeatMapLocations(), nullptr);
    data->GetEventPlayerHeatmapAsyncValue = Heatmap(6);
    auto dialog = OpenFromEvent(MakeEvent(1));
    EXPECT_NE(dialog->HeatMapLocations(), nullptr);
    ASSERT_NE(dialog->HeatMap(), nullptr);
    EXPECT_EQ(dialog->HeatMap()->HeatMapLocations(), dialog->HeatMapLocations());
    EXPECT_TRUE(dialog->HeatMap()->IsMirrored()) << "the player played for the away side";
    // Reads the same list through Qt's property system, by name, so it also checks that the
    // property is exposed there and converts to a list.
    EXPECT_EQ(dialog->HeatMap()->property("HeatMapLocations").toList().size(), 6);
    EXPECT_FALSE(dialog->ShowEmptyState());
    EXPECT_TRUE(dialog->IsLoaded());
    // Event id, then player id, in the order the data service receives them. The check takes the
    // last call whatever its name.
    const QStringList expected { u"1"_s, u"33"_s };
    EXPECT_EQ(data->Calls.last().second, expected);
}

TEST_F(EventPlayerStatisticsDialogTest, GroupsGiveRowsWithSeparatorsBetweenThem)
{
    auto statistics = std::make_shared<EventPlayerStatistics>();
    statistics->Player = MakePlayer(33);
    // Differs from the name in the activation parameter, so the PlayerName check shows that the
    // name in the reply wins.
    statistics->Player->Name = u"Named"_s;
    statistics->Rating = u"7.4"_s;
    statistics->Groups.emplace();
    statistics->Groups->append(Group({ u"a"_s, u"b"_s, u"missing"_s }));
    statistics->Groups->append(Group({ u"c"_s, u"d"_s }));
    data->GetEventPlayerStatisticsAsyncValue = statistics;

    auto dialog = OpenFromEvent(MakeEvent(1));
    // Three rows, one separator and two rows make 6, with the separator at index 3. There is none
    // before the first group or after the last. The count is asserted first because fixed indexes
    // are used afterwards.
    ASSERT_EQ(dialog->Statistics()->Count(), 6);
    QStringList kinds;
    for (const auto& row : dialog->Statistics()->ItemList())
        kinds.append(row->TypeName());
    EXPECT_EQ(kinds.at(3), u"ItemSeparatorViewModel"_s);
    auto first = std::dynamic_pointer_cast<Items::PlayerStatisticsItemViewModel>(dialog->Statistics()->At(0));
    EXPECT_EQ(first->StatisticName(), u"a"_s);
    EXPECT_EQ(first->StatisticValue(), u"a-value"_s);
    // A statistic without a value keeps its row, with empty text, and is not dropped.
    EXPECT_TRUE(std::dynamic_pointer_cast<Items::PlayerStatisticsItemViewModel>(dialog->Statistics()->At(2))->StatisticValue().isEmpty());
    EXPECT_EQ(dialog->PlayerName(), u"Named"_s);
    EXPECT_EQ(dialog->PlayerRating(), u"7.4"_s);
    // Brushes are compared by resource key, not as objects.
    EXPECT_EQ(dialog->PlayerRatingForeground().Key, Constants::PlayerRating170Brush().Key);
    EXPECT_FALSE(dialog->ShowEmptyState());
    EXPECT_TRUE(dialog->CanNavigateToPlayerDetails());
    EXPECT_EQ(dialog->PrimaryButtonText(), Strings::PlayerDetailsPageViewPlayerDetails().toUpper());
    EXPECT_EQ(dialog->PlayerImageUrl(), data->GetPlayerImageUri(u"33"_s));
}

TEST_F(EventPlayerStatisticsDialogTest, EmptyStateTextFollowsTheMatchStatus)
{
    // No statistics or heat map are set up in this test, so each dialog opens without content. An
    // interrupted match shares the in-progress text, and a finished one gets the default text.
    EXPECT_EQ(OpenFromEvent(MakeEvent(1, Status::InProgress()))->EmptyStateSubtitle(), Strings::EventPlayerStatisticsEmptyStateInProgress());
    EXPECT_EQ(OpenFromEvent(MakeEvent(1, Status::Interrupted()))->EmptyStateSubtitle(), Strings::EventPlayerStatisticsEmptyStateInProgress());
    EXPECT_EQ(OpenFromEvent(MakeEvent(1, Status::NotStarted()))->EmptyStateSubtitle(), Strings::EventPlayerStatisticsEmptyStateNotStarted());
    auto finished = OpenFromEvent(MakeEvent(1, Status::Finished()));
    EXPECT_EQ(finished->EmptyStateSubtitle(), Strings::EventPlayerStatisticsEmptyStateDefault());
    EXPECT_TRUE(finished->ShowEmptyState());

    // The same lack of content reached from a player page shows no empty state, yet the dialog
    // still counts as loaded, and its button offers the match because the user came from the
    // player.
    auto fromPlayerPage = std::make_shared<Dialog>();
    auto parameter = std::make_shared<Dialog::PlayerDetailsActivationParameter>();
    parameter->EventId = 4;
    parameter->Player = MakePlayer(33);
    WaitFor(fromPlayerPage->SetActivationParameter(parameter));
    EXPECT_FALSE(fromPlayerPage->ShowEmptyState());
    EXPECT_TRUE(fromPlayerPage->IsLoaded());
    EXPECT_TRUE(fromPlayerPage->CanNavigateToEventDetails());
    EXPECT_EQ(fromPlayerPage->PrimaryButtonText(), Strings::Event_details().toUpper());

    // A null parameter has to be tolerated. There is no expectation to check: the test passes if
    // the call completes without crashing.
    WaitFor(fromPlayerPage->SetActivationParameter(std::shared_ptr<Dialog::PlayerDetailsActivationParameter>()));
}

TEST_F(EventPlayerStatisticsDialogTest, SharingNamesThePlayerOrFallsBackToAGenericText)
{
    auto dialog = OpenFromEvent(MakeEvent(1));
    // Stands in for the visual element to share; just its address is compared.
    QObject element;
    WaitFor(dialog->ShareView(&element));
    ASSERT_EQ(share->shared.size(), 1u);
    EXPECT_EQ(share->shared[0].text, u"Player statistics on qorvalynx.example"_s);
    EXPECT_EQ(share->shared[0].element, &element);

    auto statistics = std::make_shared<EventPlayerStatistics>();
    statistics->Player = MakePlayer(33);
    statistics->Player->Name = u"Named"_s;
    data->GetEventPlayerStatisticsAsyncValue = statistics;
    // The dialog is a temporary here. It lives until the end of the full statement, which includes
    // the wait, so it outlasts the share task.
    WaitFor(OpenFromEvent(MakeEvent(1))->ShareView(&element));
    EXPECT_EQ(share->shared[1].text, u"Named statistics on qorvalynx.example"_s);
}

TEST_F(EventPlayerStatisticsDialogTest, PrimaryButtonLeadsToThePlayerOrToTheMatch)
{
    auto fromMatch = OpenFromEvent(MakeEvent(1));
    fromMatch->PrimaryButtonCommand()->Execute();
    // Guards the index below, as an expectation that merely recorded a failure would let the test
    // read past the end.
    ASSERT_EQ(Navigation->Requests.size(), 1);
    EXPECT_TRUE(Navigation->Requests[0].ViewModel.endsWith(u"PlayerDetailsPageViewModel"_s));
    // The getter creates a new command on each call, so two results must not be compared or used
    // as if they were one object.
    EXPECT_NE(fromMatch->NavigateToPlayerDetailsCommand(), fromMatch->NavigateToPlayerDetailsCommand());

    auto fromPlayerPage = std::make_shared<Dialog>();
    auto parameter = std::make_shared<Dialog::PlayerDetailsActivationParameter>();
    parameter->EventId = 4;
    parameter->Player = MakePlayer(33);
    WaitFor(fromPlayerPage->SetActivationParameter(parameter));
    fromPlayerPage->PrimaryButtonCommand()->Execute();
    // The recorder still holds the request from the first dialog, so this one is at index 1.
    ASSERT_EQ(Navigation->Requests.size(), 2);
    EXPECT_TRUE(Navigation->Requests[1].ViewModel.endsWith(u"MatchDetailsPageViewModel"_s));
}
