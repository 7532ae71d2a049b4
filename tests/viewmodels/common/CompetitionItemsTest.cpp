/*
 * Exercises the view models behind the competition lists: tournaments, categories, sports,
 * sections, group headers and seasons. An API model is filled in, wrapped in a context and handed
 * to the fixture's Build, and the texts, image addresses and marks are then read from the finished
 * item. Tests of following, pinning and selecting also look at what the fixture recorded in its
 * favourites, dialogs, navigation requests and registration count. Those records add up within a
 * test, so the order of the calls decides the numbers expected.
 */
#include "ItemsTestFixture.h"

#include "api/model/Category.h"
#include "api/model/Season.h"
#include "data/helpers/SportExtensions.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/settings/LocalSettings.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/competition/TournamentFollowedDialogViewModel.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/home/CategoryTournamentsSectionViewModel.h"
#include "viewmodels/home/GroupHeaderViewModel.h"
#include "viewmodels/common/SeasonViewModel.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Category;
using API::Model::Season;
using API::Model::Sport;
using API::Model::Tournament;
using ViewModels::Visibility;
using ViewModels::Dialogs::TournamentFollowedDialogViewModel;
using ViewModels::Items::TournamentViewModel;
using ItemTournamentContext = ViewModels::Contexts::BaseTournamentViewModelContext<Tournament>;
using ItemKind = Helpers::FavoritesHelper::FavoritesChangedKind;
using ItemMessage = Helpers::FavoritesHelper::FavoritesChangedMessage;

namespace {

// The plain id and the unique id are separate keys, and the unique one may be absent. The name
// follows from the plain id, so id 2 gives "League 2", which later expectations spell out. Tests
// that need a part missing take it away from the finished record.
std::shared_ptr<Tournament> MakeItemTournament(int id, std::optional<int> uniqueId, int categoryId = 1, const QString& flag = u"england"_s)
{
    auto tournament = std::make_shared<Tournament>();
    tournament->Id = id;
    tournament->Name = u"League %1"_s.arg(id);
    tournament->UniqueId = uniqueId;
    tournament->Category = std::make_shared<Category>();
    tournament->Category->Id = categoryId;
    tournament->Category->Name = u"England"_s;
    tournament->Category->Flag = flag;
    tournament->Category->Sport = Sport::Football();
    return tournament;
}

class CompetitionItemsTest : public ItemsTest
{
protected:
    // An empty group picks the context for a single tournament. Otherwise the context also gets
    // the members and the category of the given tournament, which must then not be null because it
    // is dereferenced here.
    std::shared_ptr<TournamentViewModel> Item(std::shared_ptr<Tournament> tournament, QList<std::shared_ptr<Tournament>> group = {})
    {
        std::shared_ptr<ItemTournamentContext> context;
        if (group.isEmpty())
            context = std::make_shared<ItemTournamentContext>(tournament, Sport::Football());
        else
            context = std::make_shared<ItemTournamentContext>(tournament, Sport::Football(), group, tournament->Category);
        return Build<TournamentViewModel, Tournament>(context);
    }
};

TEST_F(CompetitionItemsTest, LogosComeFromTheMapOfTheirOwnKindOnly)
{
    // 17 is the unique id and 1 the plain one. The bundled picture and the service address below
    // both come from 17.
    auto known = Item(MakeItemTournament(1, 17));
    EXPECT_EQ(known->TournamentImageUri(), u"ms-appx:///Assets/Images/Tournament/premier_league.png"_s);
    EXPECT_EQ(known->ImageUri(), known->TournamentImageUri());
    EXPECT_EQ(known->UniqueTournamentImageUri(), u"https://fake.test/mobile/v4/unique-tournament/17/logo"_s);

    // Its plain id has a logo, but a tournament with a unique id looks only in the unique map.
    auto unknown = Item(MakeItemTournament(2137, 99999));
    // 99999 has no entry in the unique map, so the item falls back to the generic picture instead
    // of an empty address.
    EXPECT_EQ(unknown->TournamentImageUri(), TournamentViewModel::GenericTournamentImageUri);

    auto plain = Item(MakeItemTournament(2137, std::nullopt));
    EXPECT_EQ(plain->TournamentImageUri(), u"ms-appx:///Assets/Images/Tournament/euro_2016.png"_s);
    // The service address is built from the unique id, so without one it is null.
    EXPECT_TRUE(plain->UniqueTournamentImageUri().isNull());
    EXPECT_FALSE(plain->IsFollowing());
    EXPECT_TRUE(plain->CanSelect());
    // Selecting needs an id of either kind. Plain id 0 without a unique id is refused, while plain
    // id 0 with unique id 5 is enough.
    EXPECT_FALSE(Item(MakeItemTournament(0, std::nullopt))->CanSelect());
    EXPECT_TRUE(Item(MakeItemTournament(0, 5))->CanSelect());
}

TEST_F(CompetitionItemsTest, TheLogoListRejectsRepeatedKeysAndReadsBothKinds)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The first entry carries both attributes and must land in the unique map alone, which is why
    // "9" is looked for among the plain keys below. The foreign element and the entry without an
    // id must not stop the reading: "b" comes after the first of them.
    file.write(R"(<tournamentIcons><tournament uniqueId="1" id="9">a</tournament><other/><tournament id="2">b</tournament>
                 <tournament>skipped</tournament></tournamentIcons>)");
    // The reader opens the file by its name, so the buffered text has to reach the disk first.
    file.flush();
    const auto [unique, plain] = TournamentViewModel::ReadTournamentIcons(file.fileName());
    EXPECT_EQ(unique.value(u"1"_s), u"a"_s);
    EXPECT_EQ(plain.value(u"2"_s), u"b"_s);
    EXPECT_FALSE(plain.contains(u"9"_s));

    QTemporaryFile repeated;
    ASSERT_TRUE(repeated.open());
    repeated.write(R"(<tournamentIcons><tournament id="2">a</tournament><tournament id="2">b</tournament></tournamentIcons>)");
    repeated.flush();
    // The second entry for id 2 must end the reading with an exception, not silently replace "a"
    // with "b".
    EXPECT_THROW(TournamentViewModel::ReadTournamentIcons(repeated.fileName()), std::runtime_error);
}

TEST_F(CompetitionItemsTest, NamesFlagsAndThePinnedHeaderImage)
{
    // Asset names use underscores where the service's flag names use hyphens, so "united-kingdom"
    // becomes united_kingdom.png.
    auto tournament = MakeItemTournament(1, 17, 4, u"united-kingdom"_s);
    // A unique name made of blanks counts as missing, and the plain name takes its place.
    tournament->UniqueName = u"  "_s;
    auto item = Item(tournament);
    EXPECT_EQ(item->CategoryFlagUri(), u"ms-appx:///Assets/Images/Flags/united_kingdom.png"_s);
    EXPECT_EQ(item->UniqueName(), u"League 1"_s);
    // The name and the season's year are joined by a space, which stays at the end when there is
    // no season. With the year 24/25 the second tournament below gives "League 2 24/25".
    EXPECT_EQ(item->NameInSeason(), u"League 1 "_s);
    EXPECT_EQ(item->PinnedTournamentImageUri(), item->ImageUri());
    EXPECT_EQ(item->FavoritesTabName(), Helpers::SportExtensions::GetLocalizedName(*Sport::Football()) + u" > League 1"_s);
    // Neither of the two player data marks is set on this tournament, so there is no note to show.
    EXPECT_EQ(item->StatisticsInfoMessageVisibility(), Visibility::Collapsed);

    // A flag of one blank is treated like no flag, so its address is null rather than a path to a
    // file without a name.
    auto other = MakeItemTournament(2, std::nullopt, 7, u" "_s);
    other->Season = std::make_shared<Season>();
    other->Season->Year = u"24/25"_s;
    other->HasEventPlayerStatistics = true;
    other->HasEventPlayerHeatMap = true;
    item = Item(other);
    EXPECT_TRUE(item->CategoryFlagUri().isNull());
    // This tournament's pinned header takes the flag address even though that is null. The first
    // tournament used its logo.
    EXPECT_EQ(item->PinnedTournamentImageUri(), item->CategoryFlagUri());
    EXPECT_EQ(item->NameInSeason(), u"League 2 24/25"_s);
    // With both marks set, one text covers ratings and heat maps together.
    EXPECT_EQ(item->StatisticsInfoMessage(),
              Localization::Strings::TournamentNotePlayerRatingsAndHeatMaps());
    EXPECT_EQ(item->StatisticsInfoMessageVisibility(), Visibility::Visible);
    // This is the colour of a tournament that is not pinned; the grouped test below expects green
    // for a pinned one.
    EXPECT_EQ(item->LeaguesTabForeground().Key, Resources::Constants::QorvalynxBlack40Brush().Key);

    // A flag that is not a plain file name gives no address.
    EXPECT_TRUE(Item(MakeItemTournament(3, std::nullopt, 7, u"../x"_s))->CategoryFlagUri().isNull());
}

TEST_F(CompetitionItemsTest, AGroupedItemPinsAllMembersAndFollowsOnlyItsOwnPinMessages)
{
    // The two members share unique id 17 but have their own plain ids. Pins go by the plain id and
    // following goes by the unique one, and the messages further down rely on that difference.
    auto first = MakeItemTournament(1, 17);
    auto second = MakeItemTournament(2, 17);
    second->IsActive = true;
    // Pinned before the item is built, so the item has to find the pin itself. Only the second
    // member is pinned, which is enough to mark the whole group.
    Favorites->PinTournament(2);
    auto grouped = Item(first, {first, second});
    EXPECT_TRUE(grouped->IsGrouped());
    EXPECT_TRUE(grouped->IsPinned());
    EXPECT_EQ(grouped->LeaguesTabForeground().Key, Resources::Constants::QorvalynxGreenCBrush().Key);

    grouped->Unpin();
    EXPECT_FALSE(Favorites->IsTournamentPinned(1));
    EXPECT_FALSE(Favorites->IsTournamentPinned(2));
    grouped->Pin();
    EXPECT_TRUE(Favorites->IsTournamentPinned(1));
    EXPECT_TRUE(Favorites->IsTournamentPinned(2));
    grouped->Pin(); // already pinned: only the registration
    // Unpin and two calls of Pin make three. The last one counts although it changed no pin.
    EXPECT_EQ(Registrations(), 3);

    // Id 2 belongs to the group but is not the item's own id, so the mark stays. The message with
    // id 1 clears it.
    grouped->Handle(ItemMessage(ItemKind::UnpinLeague, {2}));
    EXPECT_TRUE(grouped->IsPinned());
    grouped->Handle(ItemMessage(ItemKind::UnpinLeague, {1}));
    EXPECT_FALSE(grouped->IsPinned());
    // Following is announced with the unique id, so 17 reaches this item although its plain id is
    // 1.
    grouped->Handle(ItemMessage(ItemKind::FollowLeague, {17}));
    EXPECT_TRUE(grouped->IsFollowing());
}

TEST_F(CompetitionItemsTest, FollowingShowsTheDialogUntilTheUserTurnsItOff)
{
    auto item = Item(MakeItemTournament(1, 17));
    // The argument asks for the dialog. Wait lets the asynchronous call finish, so the state can
    // be read on the next line.
    Wait(item->Follow(true));
    EXPECT_TRUE(item->IsFollowing());
    EXPECT_TRUE(Favorites->IsTournamentFollowed(*item->Model()));
    EXPECT_EQ(Registrations(), 1);
    // Fatal, because the lines below index the first dialog.
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].View, u"TournamentFollowedDialogView"_s);
    auto* dialog = qobject_cast<TournamentFollowedDialogViewModel*>(Dialogs[0].ViewModel.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Tournament(), item.get());
    EXPECT_FALSE(dialog->DontShowAgainChecked());
    dialog->SetDontShowAgainChecked(true);
    // Ticking the box stores the opposite value at once. The default passed here is true, so a
    // false result can only come from the stored setting.
    EXPECT_FALSE(Qorvalynx::Settings::LocalSettings::Load<bool>(TournamentFollowedDialogViewModel::ShowTournamentFollowMessageKey, true));

    Wait(item->Unfollow());
    EXPECT_FALSE(item->IsFollowing());
    Wait(item->Follow(true));
    // The dialog was asked for again, but the stored setting keeps the count at one.
    EXPECT_EQ(Dialogs.size(), 1u);

    // Allows the dialog again, so that its absence after the next Follow is due to the false
    // argument alone.
    dialog->SetDontShowAgainChecked(false);
    Wait(item->Unfollow());
    Wait(item->Follow(false));
    EXPECT_EQ(Dialogs.size(), 1u);
    // Three calls of Follow and two of Unfollow, each registered once, whether or not a dialog
    // appeared.
    EXPECT_EQ(Registrations(), 5);
}

TEST_F(CompetitionItemsTest, AFailedFollowTurnsTheMarkBack)
{
    auto tournament = MakeItemTournament(1, 17);
    tournament->Category = nullptr; // cannot be stored
    tournament->SetSport(nullptr);
    auto item = Item(tournament);
    // Item passes football to the context, so the sport is cleared once more after the build and
    // is surely missing when Follow runs.
    tournament->SetSport(nullptr);
    Wait(item->Follow(false));
    EXPECT_FALSE(item->IsFollowing());
    // A follow that could not be stored must not be registered either.
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(CompetitionItemsTest, SelectingOpensTheLeaguePage)
{
    auto tournament = MakeItemTournament(5, 17);
    Item(tournament)->OnSelected();
    ASSERT_EQ(Navigation->Requests.size(), 1);
    EXPECT_EQ(Navigation->Requests[0].ViewModel, ViewModels::Items::ItemServices::LeagueDetailsPage);
    // Compares pointers: the page receives the very record the item was built from, not a copy
    // with equal fields.
    EXPECT_EQ(Navigation->Requests[0].Parameter.value<std::shared_ptr<Tournament>>(), tournament);
}

TEST_F(CompetitionItemsTest, CategoryCountsFlagsAndForwardedMessages)
{
    struct Case
    {
        int live;
        int total;
        QString liveText;
        QString totalText;
    };
    // The slash belongs to the total only when a live count stands before it. So 12 of 230 gives
    // "12" and " / 230", while no live events give "230" alone. A total of 0 hides both texts,
    // even with 5 live events.
    const Case cases[] = {
        {12, 230, u"12"_s, u" / 230"_s},
        {0, 230, QString(), u"230"_s},
        {5, 0, QString(), QString()},
    };
    for (const auto& c : cases) {
        auto category = std::make_shared<Category>();
        category->LiveEvents = c.live;
        category->TotalEvents = c.total;
        category->Flag = u"south-korea"_s;
        auto item = Build<ViewModels::Items::CategoryViewModel, Category>(
            std::make_shared<ViewModels::ModelWrapperContext<Category>>(category));
        EXPECT_EQ(item->NumberOfLiveEvents(), c.liveText);
        EXPECT_EQ(item->NumberOfTotalEvents(), c.totalText);
        // The mark must agree with the text: it is set exactly when the live text is not null.
        EXPECT_EQ(item->HasNumberOfLiveEvents(), !c.liveText.isNull());
        EXPECT_EQ(item->FlagUri(), u"ms-appx:///Assets/Images/Flags/south_korea.png"_s);
    }

    auto category = Build<ViewModels::Items::CategoryViewModel, Category>(
        std::make_shared<ViewModels::ModelWrapperContext<Category>>(std::make_shared<Category>()));
    category->Handle(ItemMessage(ItemKind::PinLeague, {1})); // never filled: nothing to do
    // Not pinned at this point, so the mark checked at the end can only come from the forwarded
    // message.
    auto tournament = Item(MakeItemTournament(1, 17));
    category->GroupItems()->Add(tournament);
    category->Handle(ItemMessage(ItemKind::PinLeague, {1}));
    // Queued events and pool work are drained first, so the check also holds if the forwarding is
    // not finished when Handle returns.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(tournament->IsPinned());
}

TEST_F(CompetitionItemsTest, SportItemsCountAndCompareBySlug)
{
    // Formula gets a plain "live" text in place of the count, and no total, although both numbers
    // are set. Tennis below shows "3" and "/40".
    auto formula = std::make_shared<Sport>(u"formula"_s, u"Formula"_s);
    formula->Live = 3;
    formula->Total = 5;
    auto item = Build<ViewModels::Items::SportViewModel, Sport>(std::make_shared<ViewModels::ModelWrapperContext<Sport>>(formula));
    EXPECT_EQ(item->LiveEvents(), Localization::Strings::MainPageViewLive());
    EXPECT_TRUE(item->TotalEvents().isNull());

    auto tennis = std::make_shared<Sport>(u"tennis"_s, u"Tennis"_s);
    tennis->Live = 3;
    tennis->Total = 40;
    item = Build<ViewModels::Items::SportViewModel, Sport>(std::make_shared<ViewModels::ModelWrapperContext<Sport>>(tennis));
    EXPECT_EQ(item->LiveEvents(), u"3"_s);
    EXPECT_EQ(item->TotalEvents(), u"/40"_s);
    EXPECT_EQ(item->SportImageUri(), u"ms-appx:///Assets/Images/Sport/tennis.png"_s);

    // Only the slug matches; the name is null and the counts are not set. Equality must rest on
    // the slug, and equal items must also give equal hashes, or hashed containers would keep them
    // apart.
    auto same = Build<ViewModels::Items::SportViewModel, Sport>(
        std::make_shared<ViewModels::ModelWrapperContext<Sport>>(std::make_shared<Sport>(u"tennis"_s, QString())));
    EXPECT_TRUE(item->Equals(same.get()));
    EXPECT_EQ(item->Hash(), same->Hash());
    EXPECT_FALSE(item->Equals(nullptr));
}

TEST_F(CompetitionItemsTest, SectionsBuildTheirTournamentsAndHeadersTheirTitles)
{
    // The tournament list is left unset for the first item, which must then offer an empty
    // collection.
    auto section = std::make_shared<API::Model::CategoryTournamentsSection>();
    section->Title = u"Top"_s;
    auto empty = Build<ViewModels::Items::CategoryTournamentsSectionViewModel, API::Model::CategoryTournamentsSection>(
        std::make_shared<ViewModels::ModelWrapperContext<API::Model::CategoryTournamentsSection>>(section));
    EXPECT_EQ(empty->Tournaments()->Count(), 0);

    section->Tournaments = QList<std::shared_ptr<Tournament>>{MakeItemTournament(1, 17), MakeItemTournament(2, std::nullopt)};
    auto filled = Build<ViewModels::Items::CategoryTournamentsSectionViewModel, API::Model::CategoryTournamentsSection>(
        std::make_shared<ViewModels::ModelWrapperContext<API::Model::CategoryTournamentsSection>>(section));
    ASSERT_EQ(filled->Tournaments()->Count(), 2);
    EXPECT_EQ(qobject_cast<TournamentViewModel*>(filled->Tournaments()->At(1).get())->Name(), u"League 2"_s);
    // The first item was built before the list was set. Update passes the two tournaments on to
    // it.
    empty->Update(filled.get());
    EXPECT_EQ(empty->Tournaments()->Count(), 2);

    // Initialized directly with its own kind of context, since there is no API model behind a
    // header. The title follows from the header type.
    ViewModels::Items::GroupHeaderViewModel header;
    header.Initialize(std::make_shared<ViewModels::Contexts::GroupHeaderViewModelContext>(ViewModels::Contexts::GroupHeaderType::Leagues));
    EXPECT_EQ(header.Title(), Localization::Strings::MainPageViewLeagues());
}

TEST_F(CompetitionItemsTest, SeasonUpdateNotifiesOnlyWhatDiffers)
{
    // Both seasons have standings, so that property must stay silent in the update. Only the name
    // and the cup tree differ among the values shown.
    auto first = std::make_shared<Season>();
    first->Name = u"2024"_s;
    first->HasStandings = true;
    auto season = Build<ViewModels::Items::SeasonViewModel, Season>(std::make_shared<ViewModels::ModelWrapperContext<Season>>(first));
    EXPECT_EQ(season->Name(), u"2024"_s);
    EXPECT_FALSE(season->HasEvents());

    auto second = std::make_shared<Season>();
    second->Id = 2;
    second->Name = u"2025"_s;
    second->HasStandings = true;
    second->HasCupTree = true;
    auto fresh = Build<ViewModels::Items::SeasonViewModel, Season>(std::make_shared<ViewModels::ModelWrapperContext<Season>>(second));
    QStringList changed;
    // Connected after the build, so signals raised while the item was set up are not recorded.
    QObject::connect(season.get(), &Infrastructure::PropertyChangedBase::PropertyChanged, [&](const QString& name) { changed << name; });
    season->Update(fresh.get());
    // These two concern the wrapped record and not a displayed value, so they are left out of the
    // comparison.
    changed.removeAll(u"Context"_s);
    changed.removeAll(u"Model"_s);
    // Comparing whole lists also fixes the order and rules out a second signal for the same
    // property.
    EXPECT_EQ(changed, (QStringList{u"Name"_s, u"HasCupTree"_s}));
}

} // namespace
