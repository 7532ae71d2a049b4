/*
 * Turns a player record into display texts, a follow mark with its commands, and an action on
 * selection. Initialize must run first: it needs the record, settles the sport that later choices
 * depend on, and creates the commands. The follow mark changes at once on a command and is turned
 * back if the favourites call throws; favourites messages bring it in line with changes made
 * elsewhere. The statistics opener is one static function shared between instances and guarded by
 * a mutex.
 */
#include "viewmodels/common/PlayerViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Team.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/services/ContentDialogHooks.h"
#include "localization/LookupTables.h"
#include "viewmodels/common/FollowedDialogSetting.h"
#include "viewmodels/player/PlayerFollowedDialogViewModel.h"
#include "viewmodels/common/EventViewModelBase.h"
#include "viewmodels/common/IEventScreen.h"
#include "viewmodels/common/ItemServices.h"

#include <QMutex>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using API::Model::Sport;
using Infrastructure::IoC;
using Infrastructure::RelayCommand;
using Kind = Helpers::FavoritesHelper::FavoritesChangedKind;

namespace {

// A function-local static is built on first call, so an opener can be installed even during static
// initialisation.
QMutex& StatisticsOpenerMutex()
{
    static QMutex mutex;
    return mutex;
}

PlayerViewModel::StatisticsDialogOpener& StatisticsOpener()
{
    static PlayerViewModel::StatisticsDialogOpener opener;
    return opener;
}

// Compares the sports by value, not by pointer; a null on either side counts as no match.
bool PlayerIsSport(const std::shared_ptr<Sport>& sport, const std::shared_ptr<Sport>& fixed)
{
    return sport && fixed && *sport == *fixed;
}

// The match the active tab shows: through IEventScreen, else its property "Event" (a record or an
// event row).
std::shared_ptr<API::Model::Event> EventOnScreen()
{
    QObject* tab = BaseTabViewModel::Current();
    if (!tab)
        return nullptr;
    if (auto* screen = dynamic_cast<IEventScreen*>(tab))
        return screen->ShownEvent();
    // A tab without this property gives an invalid variant, which fails both checks below and ends
    // in null.
    const QVariant value = tab->property("Event");
    // canConvert alone would also accept types with a registered conversion; the type comparison
    // admits only a shared event record itself.
    if (value.canConvert<std::shared_ptr<API::Model::Event>>() && value.metaType() == QMetaType::fromType<std::shared_ptr<API::Model::Event>>())
        return value.value<std::shared_ptr<API::Model::Event>>();
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (auto* row = dynamic_cast<EventViewModelBase*>(value.value<QObject*>()))
            return row->Model();
    }
    return nullptr;
}

} // namespace

void PlayerViewModel::SetStatisticsDialogOpener(StatisticsDialogOpener opener)
{
    QMutexLocker lock(&StatisticsOpenerMutex());
    StatisticsOpener() = std::move(opener);
}

PlayerViewModel::PlayerViewModel(QObject* parent)
    : ModelWrapper(parent)
    , _favoritesHelper(ItemServices::Favorites())
{
}

PlayerViewModel::~PlayerViewModel() = default;

void PlayerViewModel::SetTeam(const std::shared_ptr<TeamViewModel>& team)
{
    if (_team == team)
        return;
    _team = team;
    NotifyOfPropertyChange(u"Team"_s);
}

void PlayerViewModel::SetIsFollowing(const bool& value)
{
    SetProperty(_isFollowing, value, &PlayerViewModel::IsFollowingChanged);
}

void PlayerViewModel::Initialize(const ContextPtr& context)
{
    // The record is the source of nearly every text below, so initialising without one throws.
    const auto player = Model();
    if (!player)
        throw Infrastructure::ArgumentNullException(u"model"_s);

    SetName(player->Name);
    SetImageUri(IoC::Resolve<API::IDataService>()->GetPlayerImageUri(QString::number(player->Id)));

    // The player's own sport, else the team's, else the one the list hands over.
    if (!player->Sport()) {
        if (!context)
            throw Infrastructure::ArgumentNullException(u"context"_s);
        // The sport is written into the record itself, so others holding the same record see it
        // too.
        player->SetSport(context->GetPropertyOfType<SportPtr>());
    }
    const auto sport = player->Sport();
    SetSport(sport);
    // A null context is accepted when the player already has a sport; the side is then None.
    SetSide(context ? context->GetPropertyOfTypeOrDefault<MatchSide>(MatchSide::None) : MatchSide::None);

    if (player->Team) {
        auto teamContext = std::make_shared<ModelWrapperContext<API::Model::Team>>(player->Team);
        SetTeam(IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<TeamViewModel, API::Model::Team>(teamContext));
    }

    const bool basketball = PlayerIsSport(sport, API::Model::Sport::Basketball());
    if (player->Position.isNull()) {
        SetPosition({});
    } else {
        // Sports other than basketball use the general line-up table. A position without a
        // translation is shown as delivered.
        const Localization::LocalizationManager* table = &Localization::StringResources::LocalizedLineupsPositions();
        if (basketball)
            table = &Localization::StringResources::LocalizedBasketballLineupsPositions();
        const QString localized = table->Get(player->Position);
        SetPosition(localized.isNull() ? player->Position : localized);
    }
    SetNationality(player->Nationality);
    // Must follow the setting of position and nationality, since it reads both back.
    SetTeamSquadAdditionalInfo(basketball ? Position() : Nationality());
    SetShirtNumber(player->ShirtNumber ? QString::number(*player->ShirtNumber) : u""_s);
    SetMarketValue(player->MarketValueFormatted());
    SetIsFollowing(_favoritesHelper && _favoritesHelper->IsPlayerFollowed(*player));

    _followCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Follow(true)); });
    _followWithoutMessageCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Follow(false)); });
    _unfollowCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Unfollow()); });

    SetCanBeFollowed(PlayerIsSport(sport, API::Model::Sport::Football()));
}

void PlayerViewModel::UpdateCore(ModelWrapper<API::Model::Player>* other)
{
    auto* item = dynamic_cast<PlayerViewModel*>(other);
    if (!item)
        return;
    SetName(item->Name());
    SetImageUri(item->ImageUri());
    SetSport(item->Sport());
    // The first team is taken over as the same object. After that the existing team item is
    // updated in place, so holders of it keep a current object, and an update without a team
    // leaves it alone.
    if (!_team) {
        SetTeam(item->Team());
    } else if (item->Team()) {
        _team->ModelWrapper<API::Model::Team>::Update(item->Team().get());
    }
    SetPosition(item->Position());
    SetNationality(item->Nationality());
    SetShirtNumber(item->ShirtNumber());
    SetMarketValue(item->MarketValue());
    SetSide(item->Side());
    SetTeamSquadAdditionalInfo(item->TeamSquadAdditionalInfo());
    SetIsFollowing(item->IsFollowing());
    SetCanBeFollowed(item->CanBeFollowed());
}

QCoro::Task<> PlayerViewModel::Follow(bool allowDialog)
{
    if (!IsFollowing()) {
        try {
            SetIsFollowing(true);
            using Dialog = Dialogs::PlayerFollowedDialogViewModel;
            // The dialog does not decide anything: the player is followed right after Show
            // returns, with no answer looked at.
            if (allowDialog && Dialogs::FollowedDialogSetting::IsShown(Dialog::ShowPlayerFollowMessageKey)) {
                auto dialog = std::make_shared<Dialog>();
                Dialog::ActivationParameter parameter{Model()};
                dialog->SetActivationParameter(&parameter);
                Services::ContentDialogHooks::Show(u"PlayerFollowedDialogView"_s, dialog);
            }
            _favoritesHelper->FollowPlayer(Model());
        } catch (...) {
            // The mark was set before the attempt, so a failure in the dialog or the favourites
            // turns it back and skips the registration.
            SetIsFollowing(!IsFollowing());
            co_return;
        }
    }
    // Also reached when the player was already followed; only a failed change returns earlier.
    ItemServices::StartRegistration();
}

QCoro::Task<> PlayerViewModel::Unfollow()
{
    if (IsFollowing()) {
        try {
            SetIsFollowing(false);
            const auto player = Model();
            // The throw lands in the catch below, which restores the mark.
            if (!player)
                throw Infrastructure::ArgumentNullException(u"player"_s);
            _favoritesHelper->UnfollowPlayer(player->Id);
        } catch (...) {
            SetIsFollowing(!IsFollowing());
            co_return;
        }
    }
    ItemServices::StartRegistration();
}

void PlayerViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    const auto player = Model();
    if (!player)
        return;
    // Testing the mark first makes a repeated message harmless, as well as the one caused by this
    // item's own command, which has already set the mark.
    if (message.Kind == Kind::FollowPlayer && !IsFollowing() && message.Ids().contains(player->Id))
        SetIsFollowing(true);
    else if (message.Kind == Kind::UnfollowPlayer && IsFollowing() && message.Ids().contains(player->Id))
        SetIsFollowing(false);
}

bool PlayerViewModel::IsFootballOrBasketball() const
{
    const auto sport = Sport();
    return PlayerIsSport(sport, API::Model::Sport::Football()) || PlayerIsSport(sport, API::Model::Sport::Basketball());
}

bool PlayerViewModel::CanSelect() const
{
    const auto player = Model();
    // An id of 0 or less, or another sport, makes the item unselectable. OnSelected tests this
    // again because QML can invoke it directly.
    return player && player->Id > 0 && IsFootballOrBasketball();
}

void PlayerViewModel::OnSelected()
try {
    if (!CanSelect())
        return;
    const auto event = EventOnScreen();
    // Without a match, its statistics flag or an installed opener, control falls through to the
    // player page.
    if (event && event->HasEventPlayerStatistics) {
        StatisticsDialogOpener opener;
        {
            // Copied under the lock but called after its release, so an opener that installs
            // another one does not deadlock on this non-recursive mutex.
            QMutexLocker lock(&StatisticsOpenerMutex());
            opener = StatisticsOpener();
        }
        if (opener) {
            opener(event, Model(), Side());
            return;
        }
    }
    ItemServices::NavigateTo(ItemServices::PlayerDetailsPage, QVariant::fromValue(Model()));
}
QORV_QML_CATCH()

} // namespace Qorvalynx::ViewModels::Items
