/*
 * Checks the team and player items that lists show: their texts, when they can be selected or
 * followed, and what selecting and following set off. Each test builds a model, wraps it in a
 * typed context through TeamItem or PlayerItem, and then looks at the item and at what the base
 * fixture collected: navigation requests, toasts, dialogs, favourites and registrations. The match
 * test also sets a static dialog opener and an active tab, and has to undo both at its end.
 */
#include "ItemsTestFixture.h"

#include "api/model/Manager.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/settings/LocalSettings.h"
#include "viewmodels/player/PlayerFollowedDialogViewModel.h"
#include "viewmodels/team/TeamFollowedDialogViewModel.h"
#include "viewmodels/common/IEventScreen.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Player;
using API::Model::Sport;
using API::Model::Team;
using ViewModels::Items::PlayerViewModel;
using ViewModels::Items::TeamViewModel;
using ItemKind = Helpers::FavoritesHelper::FavoritesChangedKind;
using ItemMessage = Helpers::FavoritesHelper::FavoritesChangedMessage;

namespace {

// A tab of the event page showing one match.
class MatchTab final : public ViewModels::BaseTabViewModel, public ViewModels::Items::IEventScreen
{
public:
    QString Header() const override { return {}; }
    std::shared_ptr<API::Model::Event> ShownEvent() const override { return Event; }
    // Null until a test sets it. ShownEvent hands out this same pointer, so a change made to the
    // event later is seen without setting it again.
    std::shared_ptr<API::Model::Event> Event;
};

class TeamAndPlayerItemsTest : public ItemsTest
{
protected:
    std::shared_ptr<TeamViewModel> TeamItem(std::shared_ptr<Team> team)
    {
        return Build<TeamViewModel, Team>(std::make_shared<ViewModels::ModelWrapperContext<Team>>(std::move(team)));
    }

    // Builds a player item from a context carrying the match side and, if given, a sport. Without
    // a sport the item has to derive it from the player, as it does from the team of the
    // basketball player below.
    std::shared_ptr<PlayerViewModel> PlayerItem(std::shared_ptr<Player> player, std::shared_ptr<Sport> sport = nullptr,
                                                PlayerViewModel::MatchSide side = PlayerViewModel::MatchSide::None)
    {
        auto context = std::make_shared<ViewModels::ModelWrapperContext<Player>>(std::move(player));
        // Left out rather than stored as null, so that a test can build an item whose context has
        // no sport at all.
        if (sport)
            context->WithPropertyOfType<std::shared_ptr<Sport>>(sport);
        context->WithPropertyOfType<PlayerViewModel::MatchSide>(side);
        return Build<PlayerViewModel, Player>(context);
    }

    // The team may be null, which leaves the player without a team to take a sport from.
    static std::shared_ptr<Player> MakePlayer(int id, const std::shared_ptr<Team>& team)
    {
        auto player = std::make_shared<Player>();
        player->Id = id;
        player->Name = u"Player %1"_s.arg(id);
        player->Team = team;
        player->Nationality = u"FRA"_s;
        player->Position = u"F"_s;
        return player;
    }
};

TEST_F(TeamAndPlayerItemsTest, TeamTextsFlagsAndSelection)
{
    struct Case
    {
        QString flag;
        QString expected;
    };
    // Null, empty and blank flags must give no address, and hyphens become underscores in the file
    // name. QString treats null and empty as equal in a comparison, so the expected QString()
    // accepts either.
    const Case cases[] = {
        {QString(), QString()},
        {u""_s, QString()},
        {u"   "_s, QString()},
        {u"bosnia-and-herzegovina"_s, u"ms-appx:///Assets/Images/Flags/bosnia_and_herzegovina.png"_s},
    };
    for (const auto& c : cases) {
        auto team = MakeItemTeam(3, u"Club"_s);
        team->Flag = c.flag;
        EXPECT_EQ(TeamItem(team)->CountryFlagUri(), c.expected) << c.flag.toStdString();
    }

    auto team = MakeItemTeam(3, u"Club"_s);
    // A made-up name is expected back unchanged. The team built without a country is checked with
    // isNull further down, because a comparison would let an empty string pass too.
    team->Country = u"Nowhere Land"_s;
    team->Manager = std::make_shared<API::Model::Manager>();
    team->Manager->Name = u"Boss"_s;
    auto item = TeamItem(team);
    EXPECT_EQ(item->Country(), u"Nowhere Land"_s);
    EXPECT_EQ(item->ManagerName(), u"Boss"_s);
    EXPECT_EQ(item->ImageUri(), u"https://fake.test/mobile/v4/team/3/logo"_s);
    EXPECT_TRUE(TeamItem(MakeItemTeam(3, u"Club"_s))->Country().isNull());

    // A team with id 0 cannot be selected, even though it has a name.
    EXPECT_FALSE(TeamItem(MakeItemTeam(0, u"None"_s))->CanSelect());
    item->NavigateToTeamDetailsPageCommand()->Execute();
    ASSERT_EQ(Navigation->Requests.size(), 1);
    EXPECT_EQ(Navigation->Requests[0].ViewModel, ViewModels::Items::ItemServices::TeamDetailsPage);
    // Compares pointers: the details page must receive the very team object the item was built
    // from.
    EXPECT_EQ(Navigation->Requests[0].Parameter.value<std::shared_ptr<Team>>(), team);

    item->ShowTeamNameToastCommand()->Execute();
    EXPECT_EQ(Toasts, QStringList{u"Club"_s});
}

TEST_F(TeamAndPlayerItemsTest, FollowingATeamAsksOnceAndUnfollowingRegistersAlways)
{
    auto team = MakeItemTeam(3, u"Club"_s);
    auto item = TeamItem(team);
    Wait(item->Follow(true));
    EXPECT_TRUE(item->IsFollowing());
    EXPECT_TRUE(Favorites->IsTeamFollowed(3));
    ASSERT_EQ(Dialogs.size(), 1u);
    auto* dialog = qobject_cast<ViewModels::Dialogs::TeamFollowedDialogViewModel*>(Dialogs[0].ViewModel.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Team(), team);
    // Ticking the box stores false at once. Load is given true as its fallback, so reading false
    // proves that a value was written. It is also why the follow after the two unfollows opens no
    // second dialog.
    dialog->SetDontShowAgainChecked(true);
    EXPECT_FALSE(Qorvalynx::Settings::LocalSettings::Load<bool>(u"ShowTeamFollowMessage"_s, true));

    Wait(item->Follow(true)); // already followed: only registers
    Wait(item->Unfollow());
    Wait(item->Unfollow()); // not followed: only registers
    Wait(item->Follow(true));
    EXPECT_EQ(Dialogs.size(), 1u);
    // One registration for each call so far: the first follow, the repeated one, both unfollows
    // and the last follow. Calls that change nothing in the favourites count as well.
    EXPECT_EQ(Registrations(), 5);

    // Messages for other teams or repeating the state change nothing.
    item->Handle(ItemMessage(ItemKind::UnfollowTeam, {4}));
    EXPECT_TRUE(item->IsFollowing());
    // The matching id switches the item off through the message alone, without a call to Unfollow.
    item->Handle(ItemMessage(ItemKind::UnfollowTeam, {3}));
    EXPECT_FALSE(item->IsFollowing());

    auto broken = MakeItemTeam(5, u"No sport"_s);
    broken->Sport = nullptr; // cannot be stored
    auto brokenItem = TeamItem(broken);
    // Storing fails, so the item must not claim to follow the team, and the count of registrations
    // stays at 5.
    Wait(brokenItem->Follow(false));
    EXPECT_FALSE(brokenItem->IsFollowing());
    EXPECT_EQ(Registrations(), 5);
}

TEST_F(TeamAndPlayerItemsTest, PlayerSportDecidesFollowingSelectionAndTheSquadLine)
{
    // Without a team, the sport can come only from the context.
    auto tennisPlayer = MakePlayer(7, nullptr);
    auto tennis = PlayerItem(tennisPlayer, Sport::Tennis());
    EXPECT_FALSE(tennis->CanBeFollowed());
    EXPECT_FALSE(tennis->CanSelect());
    // Selecting an item that cannot be selected must do nothing, so no navigation request may
    // appear.
    tennis->OnSelected();
    EXPECT_TRUE(Navigation->Requests.empty());
    EXPECT_EQ(tennis->Team(), nullptr);
    EXPECT_EQ(tennis->ShirtNumber(), u""_s);

    auto basketballTeam = MakeItemTeam(8, u"Hoops"_s);
    basketballTeam->Sport = Sport::Basketball();
    // No sport is handed over, so it comes from the team. Basketball shows that the two rules are
    // separate: this player can be selected but not followed.
    auto basketball = PlayerItem(MakePlayer(9, basketballTeam));
    EXPECT_FALSE(basketball->CanBeFollowed());
    EXPECT_TRUE(basketball->CanSelect());
    // The squad line shows the position here, while the football player below shows the
    // nationality, FRA.
    EXPECT_EQ(basketball->TeamSquadAdditionalInfo(), basketball->Position());
    ASSERT_NE(basketball->Team(), nullptr);
    EXPECT_EQ(basketball->Team()->Name(), u"Hoops"_s);

    auto football = PlayerItem(MakePlayer(10, MakeItemTeam(11, u"Club"_s)));
    EXPECT_TRUE(football->CanBeFollowed());
    EXPECT_EQ(football->TeamSquadAdditionalInfo(), u"FRA"_s);
    EXPECT_FALSE(PlayerItem(MakePlayer(0, MakeItemTeam(11, u"Club"_s)))->CanSelect());

    // A player whose sport cannot be derived needs the list to hand one over.
    EXPECT_THROW(PlayerItem(MakePlayer(12, nullptr)), Infrastructure::KeyNotFoundException);
}

TEST_F(TeamAndPlayerItemsTest, MarketValues)
{
    struct Case
    {
        std::optional<qint64> value;
        QString expected;
    };
    // The amounts cover the suffixes M and B and a value too small for one. Without a value the
    // text is empty, although the currency is still set.
    const Case cases[] = {
        {1'500'000, u"1.5M EUR"_s},
        {950, u"950 EUR"_s},
        {2'000'000'000, u"2B EUR"_s},
        {std::nullopt, QString()},
    };
    // Fixes the decimal separator, so that 1,500,000 reads 1.5M on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto& c : cases) {
        auto player = MakePlayer(1, MakeItemTeam(2, u"Club"_s));
        player->MarketValue = c.value;
        player->MarketValueCurrency = u"EUR"_s;
        EXPECT_EQ(PlayerItem(player)->MarketValue(), c.expected);
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(TeamAndPlayerItemsTest, SelectingAPlayerOpensTheMatchStatisticsOnlyWhenTheMatchHasThem)
{
    std::vector<std::tuple<int, int, PlayerViewModel::MatchSide>> opened;
    // The opener is static and outlives the item, while the lambda refers to the local list; the
    // test therefore clears it in its last line.
    PlayerViewModel::SetStatisticsDialogOpener([&](const auto& event, const auto& player, PlayerViewModel::MatchSide side) {
        // Keeps the ids instead of the objects, so that a whole call can be compared as one tuple.
        opened.emplace_back(event->Id, player->Id, side);
    });
    auto tab = std::make_shared<MatchTab>();
    tab->Event = std::make_shared<API::Model::Event>();
    tab->Event->Id = 77;
    // The item built below is not handed this tab or its event; it has to come to the match by way
    // of the tab activated here.
    tab->Activate();

    auto item = PlayerItem(MakePlayer(10, MakeItemTeam(11, u"Club"_s)), nullptr, PlayerViewModel::MatchSide::Away);
    // The event does not have the statistics flag yet, so selecting opens the player page instead
    // of the dialog.
    item->OnSelected();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(Navigation->Requests.size(), 1);
    EXPECT_EQ(Navigation->Requests[0].ViewModel, ViewModels::Items::ItemServices::PlayerDetailsPage);

    // Changed on the event already in use: the same item must notice it at its next selection, not
    // keep what it found before.
    tab->Event->HasEventPlayerStatistics = true;
    item->OnSelected();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_tuple(77, 10, PlayerViewModel::MatchSide::Away));
    // Still the one request from the first selection, so the dialog takes the place of navigation
    // and does not come on top of it.
    EXPECT_EQ(Navigation->Requests.size(), 1);
    tab->Deactivate();
    PlayerViewModel::SetStatisticsDialogOpener({});
}

TEST_F(TeamAndPlayerItemsTest, FollowingAPlayer)
{
    auto item = PlayerItem(MakePlayer(10, MakeItemTeam(11, u"Club"_s)));
    item->FollowWithoutMessageCommand()->Execute();
    EXPECT_TRUE(item->IsFollowing());
    EXPECT_TRUE(Favorites->IsPlayerFollowed(*item->Model()));
    EXPECT_TRUE(Dialogs.empty());
    // Unfollows first, so that the next call is a real change and brings up the dialog.
    Wait(item->Unfollow());
    Wait(item->Follow(true));
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].View, u"PlayerFollowedDialogView"_s);
    // The follow without a message, the unfollow and the second follow each register once.
    EXPECT_EQ(Registrations(), 3);
    item->Handle(ItemMessage(ItemKind::UnfollowPlayer, {99}));
    EXPECT_TRUE(item->IsFollowing());
}

} // namespace
