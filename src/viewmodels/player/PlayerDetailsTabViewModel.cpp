/*
 * Loads a player's full details and turns them into tiles, value texts and transfer rows. The
 * first player message starts LoadPlayerAsync, which fetches the details, publishes them for other
 * subscribers, builds the player item, fills the facts and, if there is a history, fetches and
 * fills the transfers. The facts must come before the transfers, because the highest fee is
 * written with the currency they set. _requestedPlayer is what a load starts from and
 * _loadedPlayer what it brought; from these two OnRetry decides whether the page asks again, the
 * tab does, or nothing is needed.
 */
#include "viewmodels/player/PlayerDetailsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Team.h"
#include "api/model/Transfer.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "viewmodels/common/ItemFormatting.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/player/PlayerInfoItemViewModel.h"
#include "viewmodels/player/TransferViewModel.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Player;
using Qorvalynx::API::Model::Transfer;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Localization::StringResources;
using Qorvalynx::Localization::Strings;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Items::ItemFormatting;
using Qorvalynx::ViewModels::Items::PlayerInfoItemViewModel;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

std::shared_ptr<PlayerInfoItemViewModel> MakePlayerInfoTile(const QString& title, const QString& mainText,
                                                            const QString& subText, const QString& imageUri,
                                                            bool marketValue = false)
{
    auto tile = IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<PlayerInfoItemViewModel>();
    tile->SetTitle(title);
    tile->SetMainText(mainText);
    tile->SetSubText(subText);
    tile->SetImageUri(imageUri);
    // A market value tile is orange in both texts; the others use two different dark brushes for
    // main text and sub text.
    tile->SetMainTextForeground(marketValue ? Constants::QorvalynxOrangeBrush() : Constants::QorvalynxBlack40Brush());
    tile->SetSubTextForeground(marketValue ? Constants::QorvalynxOrangeBrush() : Constants::QorvalynxBlackBrush());
    return tile;
}

QString TransferYear(qint64 timestamp)
{
    // An apostrophe and the last two digits of the UTC year: a transfer in 2019 reads '19.
    return u"'"_s + Helpers::DateTimeUtilities::FromUnixTimeToUtcDateTime(timestamp).toString(u"yy"_s);
}

} // namespace

PlayerDetailsTabViewModel::PlayerDetailsTabViewModel()
    : _navigateToTeamDetailsCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] {
        // The player item exists only after a successful load, and a player may have no team; in
        // both cases the command does nothing.
        if (_player && _player->Team())
            _player->Team()->OnSelected();
    }))
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

PlayerDetailsTabViewModel::~PlayerDetailsTabViewModel()
{
    Unsubscribe();
}

QString PlayerDetailsTabViewModel::Header() const
{
    return Strings::PlayerDetails();
}

void PlayerDetailsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QObject* PlayerDetailsTabViewModel::PlayerObject() const
{
    return _player.get();
}

void PlayerDetailsTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // The local copy keeps the item alive while it handles the message, even if _player is
    // replaced meanwhile.
    if (auto player = _player)
        player->Handle(message);
}

void PlayerDetailsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    Unsubscribe();
}

void PlayerDetailsTabViewModel::Handle(const std::shared_ptr<Player>& player)
{
    // Only the first player is taken, and the flag is not reset afterwards. After a failed load a
    // new message therefore starts nothing, and OnRetry is the way to load again.
    if (_messageReceived || !player)
        return;
    _messageReceived = true;
    _requestedPlayer = player;
    Async::Detach(RunTaskAsync([this, player]() { return LoadPlayerAsync(player); }));
}

void PlayerDetailsTabViewModel::OnRetry()
{
    if (!_requestedPlayer) {
        // Opened by id and the page's request got no answer: the page asks again.
        BaseTabViewModel::OnRetry();
        return;
    }
    // A player who has already been loaded is not requested again.
    if (_loadedPlayer)
        return;
    auto player = _requestedPlayer;
    Async::Detach(RunTaskAsync([this, player]() { return LoadPlayerAsync(player); }));
}

QCoro::Task<> PlayerDetailsTabViewModel::LoadPlayerAsync(std::shared_ptr<Player> player)
{
    // The tab can be destroyed during either await or by a subscriber of the publication, so the
    // guard is checked after each of them before a member is touched.
    QPointer<PlayerDetailsTabViewModel> self(this);
    auto dataService = IoC::Resolve<API::IDataService>();
    const QString id = QString::number(player->Id);
    BeginLoad();
    auto request = dataService->GetPlayerDetailsAsync(id);
    auto loaded = co_await std::move(request);
    if (!self)
        co_return;
    // A failed load leaves _loadedPlayer empty, which is what lets OnRetry start over. Past this
    // check the answer is used without a further null test.
    if (EndLoadFor(loaded, true) == LoadResult::Failed)
        co_return;
    // The tab has taken its player: its own publication changes nothing here.
    if (!loaded->Sport())
        loaded->SetSport(player->Sport());
    _loadedPlayer = loaded;
    // This gives the other subscribers the full player; the page, for one, refreshes its header
    // from it.
    Infrastructure::PublishOnUIThread(*IoC::Resolve<Infrastructure::IEventAggregator>(), loaded);
    if (!self)
        co_return;
    // The player item first: the team button and the follow control need no second request.
    auto context = std::make_shared<ModelWrapperContext<Player>>(loaded);
    // The sport comes from the player the tab was asked to load, not from the answer.
    context->WithPropertyOfType(player->Sport());
    _player = IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<Items::PlayerViewModel>(context);
    NotifyOfPropertyChange(u"Player"_s);
    // Must run before FillTransferHistory, which reads the currency stored here.
    FillPlayerFacts(*loaded);

    if (loaded->HasTransferHistory) {
        auto historyRequest = dataService->GetPlayerTransferHistory(id);
        const auto transfers = co_await std::move(historyRequest);
        if (!self)
            co_return;
        // A missing or empty history is not a failure: the facts stay and the tab still counts as
        // loaded.
        if (transfers && !transfers->isEmpty())
            FillTransferHistory(*transfers, *loaded);
    }
    SetIsLoaded(true);
}

void PlayerDetailsTabViewModel::FillPlayerFacts(const Player& player)
{
    // Facts the service left out are mostly skipped, so that their properties stay null and the
    // tile section below leaves them out.
    if (!player.Flag.isNull())
        SetNationalityFlagUri(ItemFormatting::FlagUri(player.Flag));
    SetNationality(player.Nationality);
    if (player.DateOfBirthTimestamp)
        SetBirthDate(Helpers::DateTimeUtilities::FromTimeStampToDateString(*player.DateOfBirthTimestamp, u"MMM d, yyyy"_s));
    if (player.Height)
        SetHeight(QString::number(*player.Height));
    SetPreferredFoot(StringResources::LocalizedPreferredFoot().Get(player.PreferredFoot));
    if (!player.Position.isNull())
        SetPosition(player.TwoLetterPosition());
    if (player.ShirtNumber)
        SetShirtNumber(QString::number(*player.ShirtNumber));
    if (player.ContractUntilTimestamp)
        SetContractUntilString(Strings::PlayerDetailsContractUntil() + u" "_s
                               + Helpers::DateTimeUtilities::FromDateTimeToDateString(
                                   Helpers::DateTimeUtilities::FromUnixTimeToUtcDateTime(*player.ContractUntilTimestamp), u"d"_s));
    // Set before the value because the value text reads it back, as does the highest transfer fee
    // later. Without a currency it is an empty text.
    SetPlayerValueCurrency(player.MarketValueCurrency.isNull() ? u""_s : player.MarketValueCurrency);
    if (player.MarketValue) {
        const auto [number, order] = ItemFormatting::ReduceByThousands(static_cast<double>(*player.MarketValue));
        SetPlayerValueNumber(number);
        SetPlayerValueOrder(order);
        // Number and order are joined without a space and the currency follows after one: "25",
        // "M" and "EUR" would read "25M EUR".
        SetPlayerValue(number + order + u" "_s + PlayerValueCurrency());
    }

    // The tiles are built from the properties set above, not from the player, so a new fact has to
    // be stored before this point. The order of the blocks is the order of the tiles.
    ViewModelCollection::Items tiles;
    if (!Nationality().isNull())
        tiles.push_back(MakePlayerInfoTile(Strings::PlayerDetailsNationality(), {}, Nationality(), NationalityFlagUri()));
    // The birth date serves as the title and the age as the main text; with a date but no age the
    // tile is kept and its main text is empty.
    if (!BirthDate().isNull())
        tiles.push_back(MakePlayerInfoTile(BirthDate(), player.Age ? QString::number(*player.Age) : u""_s,
                                           Strings::PlayerDetailsYrs().toUpper(), {}));
    if (!Height().isNull())
        tiles.push_back(MakePlayerInfoTile(Strings::PlayerDetailsHeight(), Height(), u"CM"_s, {}));
    if (!PreferredFoot().isNull())
        tiles.push_back(MakePlayerInfoTile(Strings::PlayerDetailsPreferredFoot(), PreferredFoot(), {}, {}));
    if (!Position().isNull())
        tiles.push_back(MakePlayerInfoTile(Strings::PlayerDetailsPosition(), Position(), {}, {}));
    if (!ShirtNumber().isNull())
        tiles.push_back(MakePlayerInfoTile(Strings::PlayerDetailsShirtNumber(), ShirtNumber(), {}, {}));
    if (!PlayerValueNumber().isNull())
        tiles.push_back(MakePlayerInfoTile(Strings::PlayerDetailsPlayerValue(), PlayerValueNumber(),
                                           PlayerValueOrder() + u" "_s + PlayerValueCurrency(), {}, true));
    // Has to be read before the tiles are moved into the collection on the next line.
    const bool any = !tiles.empty();
    _playerInfoItems = std::make_shared<ViewModelCollection>(std::move(tiles));
    NotifyOfPropertyChange(u"PlayerInfoItems"_s);
    SetProperty(_playerInfoVisibility, any ? Visibility::Visible : Visibility::Collapsed, &PlayerDetailsTabViewModel::PlayerInfoVisibilityChanged);
}

void PlayerDetailsTabViewModel::FillTransferHistory(const QList<std::shared_ptr<Transfer>>& transfers, const Player& player)
{
    // The receiving teams take over the sport of the player's team. It is written into the
    // transfer models themselves, before the rows are created from them.
    if (player.Team) {
        for (const auto& transfer : transfers) {
            if (transfer && transfer->To)
                transfer->To->Sport = player.Team->Sport;
        }
    }
    SetHasTransferHistory(true);
    // A single transfer is listed but gets no graph.
    SetHasTransferHistoryGraph(transfers.size() > 1);

    auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
    ViewModelCollection::Items rows;
    // Empty until the first transfer, which value_or then compares with itself; this way no
    // artificial starting value can end up in the result.
    std::optional<qint64> earliest;
    std::optional<qint64> latest;
    std::optional<qint64> highestFee;
    bool unknownFee = false;
    for (const auto& transfer : transfers) {
        if (!transfer)
            continue;
        rows.push_back(factory->CreateViewModel<Items::TransferViewModel>(std::make_shared<ModelWrapperContext<Transfer>>(transfer)));
        earliest = std::min(earliest.value_or(transfer->TransferDateTimestamp), transfer->TransferDateTimestamp);
        // The end of a career counts for the first year but not for the last: moves in 2010 and
        // 2018 and an end of career in 2021 give '10 and '18.
        if (transfer->TransferType() != API::Model::TransferType::EndOfCareer)
            latest = std::max(latest.value_or(transfer->TransferDateTimestamp), transfer->TransferDateTimestamp);
        highestFee = std::max(highestFee.value_or(transfer->TransferFee), transfer->TransferFee);
        unknownFee = unknownFee || transfer->TransferFeeDescription == u"Unknown"_s;
    }
    _transferHistoryItems = std::make_shared<ViewModelCollection>(std::move(rows));
    NotifyOfPropertyChange(u"TransferHistoryItems"_s);
    if (earliest)
        SetTransferHistoryStartYear(TransferYear(*earliest));
    // A history of ends of career only has no latest year.
    SetTransferHistoryEndYear(latest ? TransferYear(*latest) : u""_s);

    const QString prefix = u"("_s + Strings::PlayerDetailsTranferHighest() + u") "_s;
    const qint64 fee = highestFee.value_or(0);
    // One unknown fee matters only if no positive fee is known. Fees of 0 and unknown show the
    // "Unknown" text, while 3,000,000 and unknown show the 3,000,000; with 0 alone the number is
    // shown.
    if (unknownFee && fee <= 0) {
        SetHighestTransferFee(prefix + StringResources::LocalizedPlayerTransferStatuses().Get(u"Unknown"_s));
    } else {
        const auto [number, order] = ItemFormatting::ReduceByThousands(static_cast<double>(fee));
        SetHighestTransferFee(prefix + number + order + u" "_s + PlayerValueCurrency());
    }
}

} // namespace Qorvalynx::ViewModels::Tabs
