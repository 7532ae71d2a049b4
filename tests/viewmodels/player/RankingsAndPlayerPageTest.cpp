/*
 * Tests the rankings page and the player page through their view models, with fakes standing in
 * for the data service and navigation. A ranking entry's navigation request supplies the parameter
 * that opens the page, so entry, page and tab are checked as one chain. The player tests open the
 * page with a player or an id, or hand a player straight to the details tab, which then loads the
 * full details from the fake. In both groups the fake's answer must be set before the page is
 * activated or the tab handles the player, because that step starts the load.
 */
#include "viewmodels/common/PlayerRankingRacingTestSupport.h"

#include "api/model/RugbyRankingItem.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/TeamColors.h"
#include "api/model/Transfer.h"
#include "data/DatabaseTestSupport.h"
#include "data/FakeFavoritesDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "data/repositories/UnitOfWork.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/ViewModelsRegistration.h"
#include "viewmodels/player/PlayerInfoItemViewModel.h"
#include "viewmodels/player/TransferViewModel.h"
#include "viewmodels/rankings/RankingItemViewModel.h"
#include "viewmodels/rankings/RugbyRankingHeaderViewModel.h"
#include "viewmodels/rankings/RugbyRankingItemViewModel.h"
#include "viewmodels/player/PlayerDetailsPageViewModel.h"
#include "viewmodels/rankings/RankingsPageViewModel.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"
#include "viewmodels/player/PlayerMatchesTabViewModel.h"
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"
#include "viewmodels/rankings/RankingsTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::API::Model::Player;
using Qorvalynx::API::Model::RugbyRankingItem;
using Qorvalynx::API::Model::Sport;
using Qorvalynx::API::Model::Team;
using Qorvalynx::API::Model::Transfer;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Contexts::RankingsType;

namespace PlayerRankingRacingTests {

// Covers the ranking entry, the page it opens, and the single rugby row. The tests share the
// navigation and data fakes inherited from the base fixture.
class RankingsTest : public ViewModelFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, and only then are the player, ranking and racing view models
        // registered; without that registration the factory and the Resolve calls below could not
        // build them.
        ViewModelFixture::SetUp();
        ViewModelsRegistration::RegisterPlayerRankingAndRacingViewModels();
    }

    // Builds one row through the real factory, wrapping the record in the same kind of context the
    // factory passes on to the view model. Country and flag are fixed; ranks, points and the
    // presence of a team are what the tests vary.
    std::shared_ptr<RugbyRankingItemViewModel> RugbyRow(int ranking, int previous, bool withTeam, double points = 90.456)
    {
        auto row = std::make_shared<RugbyRankingItem>();
        row->Ranking = ranking;
        row->RankingPrevious = previous;
        row->Points = points;
        row->Country = u"New Zealand"_s;
        row->Flag = u"new-zealand"_s;
        // The team stays null when withTeam is false. That is the state in which a row is dimmed
        // and cannot be selected.
        if (withTeam) {
            row->Team = std::make_shared<Team>();
            row->Team->Id = 4;
        }
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<RugbyRankingItemViewModel>(
            std::make_shared<ModelWrapperContext<RugbyRankingItem>>(row));
    }
};

TEST_F(RankingsTest, EntryOpensThePageOfItsKindWhichTitlesItselfAndFeedsItsTab)
{
    // The ranking kind travels only in the context. Title, image and navigation parameter of the
    // entry all have to follow from it.
    auto entry = IoC::Resolve<IViewModelFactory>()->CreateViewModel<RankingItemViewModel>(
        std::make_shared<Contexts::RankingItemViewModelContext>(RankingsType::RugbyUnion));
    EXPECT_EQ(entry->Title(), u"Rugby union"_s);
    EXPECT_EQ(entry->ImageUri(), RankingItemViewModel::RugbyRankingUnionImageUri);
    entry->OnSelected();
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::RugbyRankingsPageViewModel"_s);

    auto updated = std::make_shared<RugbyRankingItem>();
    updated->Ranking = 1;
    // Zero stands for "no update time", so the tab adds no last-updated line. One record then
    // gives two items: the header at index 0 and the row at index 1.
    updated->UpdatedAtTimestamp = 0;
    data->GetListRugbyUnionRankingAsyncValue = QList<std::shared_ptr<RugbyRankingItem>> { updated };
    // The page is resolved on its own and knows nothing of the entry except the parameter from the
    // recorded request. The header "Rugby union ranking" therefore shows that the kind survived
    // the navigation.
    auto page = IoC::Resolve<Pages::RugbyRankingsPageViewModel>();
    page->SetParameter(navigation->Requests[0].Parameter);
    page->Activate();
    EXPECT_EQ(page->PageHeader(), u"Rugby union ranking"_s);
    auto tab = std::dynamic_pointer_cast<Tabs::RankingsTabViewModel>(page->ActiveItem());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->Header().isNull());
    ASSERT_NE(tab->Items(), nullptr);
    // No update time: no last-updated line; the header and the row.
    ASSERT_EQ(tab->Items()->Count(), 2);
    EXPECT_EQ(tab->Items()->At(0)->TypeName(), u"RugbyRankingHeaderViewModel"_s);

    // A second activation does not load again.
    const auto calls = data->Calls.size();
    tab->Deactivate();
    tab->Activate();
    EXPECT_EQ(data->Calls.size(), calls);
}

// The first row climbs from 5 to 2 and shows only the up arrow. Points are rounded to at most two
// decimals without padding: 90.456 becomes "90.46", while 1250.5 stays "1250.5" with no group
// separator. The hyphen in the flag name "new-zealand" becomes an underscore in the image path.
TEST_F(RankingsTest, RugbyRowsShowArrowsAndHalfOpacityWithoutTeam)
{
    auto up = RugbyRow(2, 5, true);
    EXPECT_EQ(up->Ranking(), u"2."_s);
    EXPECT_EQ(up->Points(), u"90.46"_s);
    EXPECT_EQ(up->FlagUri(), u"ms-appx:///Assets/Images/Flags/new_zealand.png"_s);
    EXPECT_EQ(up->RankUpImageVisibility(), Visibility::Visible);
    EXPECT_EQ(up->RankDownImageVisibility(), Visibility::Collapsed);
    EXPECT_TRUE(up->CanSelect());

    // A previous rank of 0 takes part in the comparison like any other number: 9 against 0 shows
    // the down arrow.
    auto newcomer = RugbyRow(9, 0, false, 1250.5);
    EXPECT_EQ(newcomer->RankDownImageVisibility(), Visibility::Visible);
    EXPECT_EQ(newcomer->Points(), u"1250.5"_s);
    EXPECT_EQ(newcomer->Opacity(), 0.5);
    EXPECT_FALSE(newcomer->CanSelect());
    // Calls the handler directly, past CanSelect, so the handler itself must also refuse to
    // navigate when there is no team.
    newcomer->OnSelected();
    EXPECT_TRUE(navigation->Requests.isEmpty());
}

// A timestamp of 0 gives a null text, which is what lets the tab leave the line out. The other
// timestamp is built in local time, so "09:30" holds in whatever time zone the test runs; only the
// start and the end of the text are compared.
TEST_F(RankingsTest, LastUpdatedTextNamesMonthDayAndShortTime)
{
    EXPECT_TRUE(Tabs::RankingsTabViewModel::LastUpdatedText(0).isNull());
    const auto text = Tabs::RankingsTabViewModel::LastUpdatedText(LocalTimestamp(2017, 3, 5, 9, 30));
    EXPECT_TRUE(text.startsWith(u"Last updated Mar 05, "_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"09:30"_s)) << text.toStdString();
}

// Adds a database, a unit of work, a favourites helper and a settings store to the base fixture,
// and offers helpers to make a player and open the page on it.
class PlayerPageTest : public ViewModelFixture
{
protected:
    // The player item reads its followed state from the favourites.
    void SetUp() override
    {
        ViewModelFixture::SetUp();
        settings = Qorvalynx::Platform::LocalSettingsStore::CreateInMemory();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(settings);
        // Registered under the interface type, because that is the key under which it is looked
        // up. The favourites helper below gets the same unit of work, so both see the same stored
        // data.
        IoC::RegisterSingleton<Qorvalynx::Repositories::IUnitOfWork>(std::static_pointer_cast<Qorvalynx::Repositories::IUnitOfWork>(uow));
        IoC::RegisterSingleton<Qorvalynx::Helpers::FavoritesHelper>(
            std::make_shared<Qorvalynx::Helpers::FavoritesHelper>(uow, favoritesSource, bus, db.Clock));
    }
    // The settings store is held by ApplicationData through a static setter and would outlive the
    // fixture. Resetting it to null keeps one test's store from reaching the next.
    void TearDown() override
    {
        ViewModelFixture::TearDown();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(nullptr);
    }

    // The name is derived from the id, e.g. 7 gives "Player 7", so a test can tell from the shown
    // name which player reached the page.
    static std::shared_ptr<Player> MakePlayer(int id, const std::shared_ptr<Sport>& sport)
    {
        auto player = std::make_shared<Player>();
        player->Id = id;
        player->Name = u"Player %1"_s.arg(id);
        player->SetSport(sport);
        return player;
    }

    // Sets the parameter before activating, since activation is what makes the page act on it. The
    // parameter may hold a player or ActivationParameters with an id.
    std::shared_ptr<Pages::PlayerDetailsPageViewModel> Open(const QVariant& parameter)
    {
        auto page = IoC::Resolve<Pages::PlayerDetailsPageViewModel>();
        page->SetParameter(parameter);
        page->Activate();
        return page;
    }

    // Must stay declared above uow: members are initialised in declaration order and uow is
    // created from db.Context. Destruction runs in reverse, so the database also outlives the unit
    // of work.
    Qorvalynx::Tests::TempDatabase db;
    std::shared_ptr<Qorvalynx::Repositories::UnitOfWork> uow = Qorvalynx::Repositories::UnitOfWork::Create(db.Context);
    std::shared_ptr<Qorvalynx::Tests::FakeFavoritesDataService> favoritesSource = std::make_shared<Qorvalynx::Tests::FakeFavoritesDataService>();
    std::shared_ptr<Qorvalynx::Infrastructure::EventAggregator> bus = std::make_shared<Qorvalynx::Infrastructure::EventAggregator>();
    std::shared_ptr<Qorvalynx::Settings::IApplicationDataContainer> settings;
};

// The sport decides the number of tabs: two for the tennis player, three for the football player,
// who gets the matches tab as well.
TEST_F(PlayerPageTest, FootballPlayersGetTheMatchesTabAndOthersDoNot)
{
    auto tennis = Open(QVariant::fromValue(MakePlayer(1, Sport::Tennis())));
    EXPECT_EQ(tennis->Items().Count(), 2);
    EXPECT_EQ(tennis->PlayerName(), u"Player 1"_s);
    EXPECT_EQ(tennis->PlayerImageUri(), u"https://fake.test/mobile/v4/player/1/image"_s);

    auto football = Open(QVariant::fromValue(MakePlayer(2, Sport::Football())));
    EXPECT_EQ(football->Items().Count(), 3);
    // A player of another page does not change this one.
    football->Handle(MakePlayer(3, Sport::Football()));
    EXPECT_EQ(football->PlayerName(), u"Player 2"_s);
}

// Opened by id, the page has no sport until the details arrive, so the third tab can only be added
// after the load. The fake's player is football, which is why three tabs are expected.
TEST_F(PlayerPageTest, OpenedByIdTheMatchesTabFollowsTheLoadOnce)
{
    data->GetPlayerDetailsAsyncValue = MakePlayer(7, Sport::Football());
    auto page = Open(QVariant::fromValue(Pages::PlayerDetailsPageViewModel::ActivationParameters { u"7"_s }));
    EXPECT_EQ(page->Items().Count(), 3);
    EXPECT_EQ(page->PlayerName(), u"Player 7"_s);
    // Counts only this one request by name, so other calls made by the page or its tabs do not
    // disturb the comparison. Handling the same id again must leave the count as it was.
    const auto calls = std::count_if(data->Calls.begin(), data->Calls.end(), [](const auto& call) { return call.first == u"GetPlayerDetailsAsync"_s; });
    auto again = page->HandleActivationParameters({ u"7"_s });
    Q_UNUSED(again);
    EXPECT_EQ(std::count_if(data->Calls.begin(), data->Calls.end(), [](const auto& call) { return call.first == u"GetPlayerDetailsAsync"_s; }),
              calls);
}

// The primary colour is the background unless it is too bright. White with the readable secondary
// #102030 switches to that secondary, QColor(16, 32, 48), with the dark theme; white without a
// usable secondary stays white, with the light theme and dark text. A primary that cannot be read
// gives the initial header even when the secondary is valid.
TEST_F(PlayerPageTest, HeaderTakesTheTeamColourAndTurnsLightForBrightColours)
{
    struct Case
    {
        QString primary;
        QString secondary;
        QString foregroundKey;
        Pages::PlayerDetailsPageViewModel::ElementTheme theme;
        QColor background;
    };
    const Case cases[] = {
        { u"#ffffff"_s, u"#102030"_s, Constants::QorvalynxTitleBarWhiteBrush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Dark, QColor(0x10, 0x20, 0x30) },
        { u"#ffffff"_s, u""_s, Constants::QorvalynxBlack40Brush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Light, QColor(255, 255, 255) },
        // Colours from the service are not trusted: an unreadable secondary leaves the white, an
        // unreadable or missing primary the initial header.
        { u"#ffffff"_s, u"#12"_s, Constants::QorvalynxBlack40Brush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Light, QColor(255, 255, 255) },
        { u"#ffffff"_s, u"#-1-2-3"_s, Constants::QorvalynxBlack40Brush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Light, QColor(255, 255, 255) },
        { u"#12345"_s, u"#102030"_s, Constants::QorvalynxTitleBarWhiteBrush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Dark, Constants::QorvalynxBlack40Brush().Color },
        { u"#zz0000"_s, u"#102030"_s, Constants::QorvalynxTitleBarWhiteBrush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Dark, Constants::QorvalynxBlack40Brush().Color },
        { QString(), u"#102030"_s, Constants::QorvalynxTitleBarWhiteBrush().Key, Pages::PlayerDetailsPageViewModel::ElementTheme::Dark, Constants::QorvalynxBlack40Brush().Color },
    };
    for (const auto& c : cases) {
        // Each case gets a new player and a new page, so no header colour can carry over from the
        // case before.
        auto player = MakePlayer(5, Sport::Tennis());
        player->Team = std::make_shared<Team>();
        player->Team->TeamColors = std::make_shared<Qorvalynx::API::Model::TeamColors>();
        player->Team->TeamColors->Primary = c.primary;
        player->Team->TeamColors->Secondary = c.secondary;
        auto page = Open(QVariant::fromValue(player));
        SCOPED_TRACE(QString(c.primary + u' ' + c.secondary).toStdString());
        EXPECT_EQ(page->HeaderForeground().Key, c.foregroundKey);
        EXPECT_EQ(page->HeaderTheme(), c.theme);
        EXPECT_EQ(page->HeaderBackground().Color, c.background);
    }
}

TEST_F(PlayerPageTest, DetailsTabSplitsTheMarketValueAndBuildsTheTiles)
{
    struct Case
    {
        qint64 value;
        QString currency;
        QString number;
        QString order;
        QString text;
    };
    // 12,500,000 is divided by a million to give "12.5" and "M", 1,500 by a thousand to give "1.5"
    // and "K", and 999 stays whole with an empty order. Without a currency the joined text keeps
    // its separating space: "1.5K ".
    const Case cases[] = {
        { 12'500'000, u"EUR"_s, u"12.5"_s, u"M"_s, u"12.5M EUR"_s },
        { 999, u"EUR"_s, u"999"_s, u""_s, u"999 EUR"_s },
        { 1'500, QString(), u"1.5"_s, u"K"_s, u"1.5K "_s },
    };
    for (const auto& c : cases) {
        auto loaded = MakePlayer(8, Sport::Football());
        loaded->MarketValue = c.value;
        loaded->MarketValueCurrency = c.currency;
        loaded->Nationality = u"Spain"_s;
        loaded->Flag = u"spain"_s;
        data->GetPlayerDetailsAsyncValue = loaded;
        Tabs::PlayerDetailsTabViewModel tab;
        // The handed-over player has only id, name and sport. The value, currency and nationality
        // checked below can therefore come only from the details the tab loads.
        tab.Handle(MakePlayer(8, Sport::Football()));
        EXPECT_EQ(tab.PlayerValueNumber(), c.number);
        EXPECT_EQ(tab.PlayerValueOrder(), c.order);
        EXPECT_EQ(tab.PlayerValue(), c.text);
        EXPECT_TRUE(tab.IsLoaded());
        ASSERT_EQ(tab.PlayerInfoItems()->Count(), 2);
        // The static_cast relies on the tile order: nationality first, market value second. A new
        // tile placed before the value would shift this index.
        auto* value = static_cast<PlayerInfoItemViewModel*>(tab.PlayerInfoItems()->At(1).get());
        EXPECT_EQ(value->MainTextForeground().Key, Constants::QorvalynxOrangeBrush().Key);
        EXPECT_EQ(tab.PlayerInfoVisibility(), Visibility::Visible);
    }

    // With neither nationality nor market value there are no tiles, and the whole info block
    // collapses instead of showing an empty area.
    data->GetPlayerDetailsAsyncValue = MakePlayer(9, Sport::Football());
    Tabs::PlayerDetailsTabViewModel bare;
    bare.Handle(MakePlayer(9, Sport::Football()));
    EXPECT_EQ(bare.PlayerInfoItems()->Count(), 0);
    EXPECT_EQ(bare.PlayerInfoVisibility(), Visibility::Collapsed);
}

// The player item comes with the details: the team button and the follow control do not wait for
// the transfer history's request.
TEST_F(PlayerPageTest, DetailsTabBuildsThePlayerItemBeforeTheFactsAndTheTransfers)
{
    auto loaded = MakePlayer(11, Sport::Football());
    // Nationality and transfer history are both set so that every property compared below really
    // changes; otherwise its index would be -1 and the comparison would fail.
    loaded->Nationality = u"Spain"_s;
    loaded->HasTransferHistory = true;
    data->GetPlayerDetailsAsyncValue = loaded;
    auto transfer = std::make_shared<Transfer>();
    transfer->TransferDateTimestamp = QDateTime(QDate(2015, 7, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    data->GetPlayerTransferHistoryValue = QList<std::shared_ptr<Transfer>> { transfer };

    Tabs::PlayerDetailsTabViewModel tab;
    QStringList changes;
    // Connected before Handle, so the list records the change notifications in the order they were
    // raised from the first one on.
    QObject::connect(&tab, &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged,
                     [&changes](const QString& name) { changes << name; });
    tab.Handle(MakePlayer(11, Sport::Football()));
    ASSERT_TRUE(tab.property("Player").value<QObject*>());
    ASSERT_TRUE(tab.HasTransferHistory());
    const auto player = changes.indexOf(u"Player"_s);
    ASSERT_GE(player, 0) << changes.join(u',').toStdString();
    // indexOf returns the first occurrence, or -1 if the name was never raised. Since the player's
    // index is at least 0, a missing notification fails these checks too.
    EXPECT_LT(player, changes.indexOf(u"Nationality"_s)) << changes.join(u',').toStdString();
    EXPECT_LT(player, changes.indexOf(u"PlayerInfoItems"_s)) << changes.join(u',').toStdString();
    EXPECT_LT(player, changes.indexOf(u"HasTransferHistory"_s)) << changes.join(u',').toStdString();
}

TEST_F(PlayerPageTest, TransferHistoryGivesYearsAndTheHighestFee)
{
    // Dates each transfer at midnight UTC on 1 July, far from the turn of the year, so the year
    // read back is the same in every time zone.
    auto transfer = [](qint64 fee, const QString& description, int type, int year) {
        auto item = std::make_shared<Transfer>();
        item->TransferFee = fee;
        item->TransferFeeDescription = description;
        item->Type = type;
        item->TransferDateTimestamp = QDateTime(QDate(year, 7, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        return item;
    };
    auto loaded = MakePlayer(10, Sport::Football());
    loaded->HasTransferHistory = true;
    loaded->MarketValueCurrency = u"EUR"_s;
    data->GetPlayerDetailsAsyncValue = loaded;

    // The years run from '09 to '12: the 2020 item, with type 4 and "-" as its fee text, does not
    // extend the range. All three fees are 0, and the highest-fee line shows the text "Unknown".
    data->GetPlayerTransferHistoryValue = QList<std::shared_ptr<Transfer>> { transfer(0, u"Unknown"_s, 3, 2009),
                                                                              transfer(0, u"Free"_s, 1, 2012),
                                                                              transfer(0, u"-"_s, 4, 2020) };
    Tabs::PlayerDetailsTabViewModel tab;
    tab.Handle(MakePlayer(10, Sport::Football()));
    EXPECT_TRUE(tab.HasTransferHistory());
    EXPECT_TRUE(tab.HasTransferHistoryGraph());
    EXPECT_EQ(tab.TransferHistoryStartYear(), u"'09"_s);
    EXPECT_EQ(tab.TransferHistoryEndYear(), u"'12"_s);
    EXPECT_EQ(tab.HighestTransferFee(), u"(Highest fee) Unknown"_s);
    auto* loan = static_cast<TransferViewModel*>(tab.TransferHistoryItems()->At(1).get());
    EXPECT_EQ(loan->TransferType(), u"Loan"_s);
    EXPECT_FALSE(loan->CanSelect());
    EXPECT_TRUE(static_cast<TransferViewModel*>(tab.TransferHistoryItems()->At(0).get())->TransferType().isEmpty());

    // One transfer is not enough for a graph. Its fee text is "Free", and the highest-fee line
    // gives the number with the currency of the player's market value, "0 EUR".
    data->GetPlayerTransferHistoryValue = QList<std::shared_ptr<Transfer>> { transfer(0, u"Free"_s, 3, 2015) };
    Tabs::PlayerDetailsTabViewModel single;
    single.Handle(MakePlayer(10, Sport::Football()));
    EXPECT_FALSE(single.HasTransferHistoryGraph());
    EXPECT_EQ(single.HighestTransferFee(), u"(Highest fee) 0 EUR"_s);
}

} // namespace PlayerRankingRacingTests
