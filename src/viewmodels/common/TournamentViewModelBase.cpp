/*
 * Keeps a competition's pinned and followed marks in step with the shared favourites helper and
 * turns the user's commands into changes there. Initialize reads the group from the context, then
 * the marks, and builds the commands last, so the command getters return null until it has run.
 * Pin and Unpin set the mark first and take it back when the helper throws, while Follow and
 * Unfollow leave the work to ItemServices::ChangeFollowing. Handle applies changes announced by
 * messages. Pins go by the tournament's Id, follow messages by its UniqueId.
 */
#include "viewmodels/common/TournamentViewModelBase.h"

#include "api/model/Category.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/services/ContentDialogHooks.h"
#include "viewmodels/common/FollowedDialogSetting.h"
#include "viewmodels/competition/TournamentFollowedDialogViewModel.h"
#include "viewmodels/common/ItemServices.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::RelayCommand;
using Kind = Helpers::FavoritesHelper::FavoritesChangedKind;
using TournamentContext = Contexts::BaseTournamentViewModelContext<API::Model::Tournament>;

TournamentViewModelBase::TournamentViewModelBase(QObject* parent)
    : ModelWrapper(parent)
    , _favoritesHelper(ItemServices::Favorites())
{
}

TournamentViewModelBase::~TournamentViewModelBase() = default;

void TournamentViewModelBase::Initialize(const ContextPtr& context)
{
    // The group has to be known before the marks are read below, because PinIds depends on it. A
    // context of another type leaves the grouping as it was.
    if (auto typed = std::dynamic_pointer_cast<TournamentContext>(context)) {
        _isGrouped = typed->Tournaments.has_value() && !typed->Tournaments->isEmpty();
        if (_isGrouped)
            _groupedTournaments = *typed->Tournaments;
    }

    const auto tournament = Model();
    if (tournament && _favoritesHelper) {
        // One pinned member is enough: for a group with ids 7 and 8 of which only 8 is pinned, the
        // result is true.
        bool pinned = false;
        for (int id : PinIds())
            pinned = pinned || _favoritesHelper->IsTournamentPinned(id);
        SetIsPinned(pinned);
        // Without a UniqueId the item counts as not followed and the helper is not asked.
        SetIsFollowing(tournament->UniqueId && _favoritesHelper->IsTournamentFollowed(*tournament));
    }

    _pinCommand = std::make_unique<RelayCommand<>>([this] { Pin(); });
    _unpinCommand = std::make_unique<RelayCommand<>>([this] { Unpin(); });
    _followCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Follow(true)); });
    _followWithoutMessageCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Follow(false)); });
    _unfollowCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Unfollow()); });
}

void TournamentViewModelBase::UpdateCore(ModelWrapper<API::Model::Tournament>* other)
{
    // Null or an item of another type changes nothing. The marks come from the other item, not
    // from the helper, and this item keeps its own commands.
    auto* item = dynamic_cast<TournamentViewModelBase*>(other);
    if (!item)
        return;
    _isGrouped = item->_isGrouped;
    _groupedTournaments = item->_groupedTournaments;
    SetIsPinned(item->IsPinned());
    SetIsFollowing(item->IsFollowing());
}

QList<int> TournamentViewModelBase::PinIds() const
{
    QList<int> ids;
    // Null members are skipped, so 7, null and 9 give 7 and 9. An ungrouped item gives its one id,
    // or none without a model.
    if (_isGrouped) {
        for (const auto& member : _groupedTournaments) {
            if (member)
                ids.push_back(member->Id);
        }
    } else if (const auto tournament = Model()) {
        ids.push_back(tournament->Id);
    }
    return ids;
}

void TournamentViewModelBase::Pin()
{
    if (!IsPinned()) {
        try {
            // Set before the helper is called, so a PinLeague message handled meanwhile finds the
            // mark in place and does nothing.
            SetIsPinned(true);
            const auto tournament = Model();
            if (!tournament)
                throw Infrastructure::ArgumentNullException(u"tournament"_s);
            if (_isGrouped)
                _favoritesHelper->PinTournaments(PinIds());
            else
                _favoritesHelper->PinTournament(tournament->Id);
        } catch (...) {
            // A missing model ends here as well as a failing helper: the mark is undone and the
            // registration is not started.
            SetIsPinned(!IsPinned());
            return;
        }
    }
    ItemServices::StartRegistration();
}

void TournamentViewModelBase::Unpin()
{
    if (IsPinned()) {
        try {
            SetIsPinned(false);
            const auto tournament = Model();
            if (!tournament)
                throw Infrastructure::ArgumentNullException(u"tournament"_s);
            // A group hands over all its members, even those not pinned, since one left pinned
            // would bring the mark back at the next Initialize.
            if (_isGrouped)
                _favoritesHelper->UnpinTournaments(PinIds());
            else
                _favoritesHelper->UnpinTournament(tournament->Id);
        } catch (...) {
            SetIsPinned(!IsPinned());
            return;
        }
    }
    ItemServices::StartRegistration();
}

void TournamentViewModelBase::ShowFollowedDialog()
{
    auto dialog = std::make_shared<Dialogs::TournamentFollowedDialogViewModel>();
    Services::ContentDialogHooks::Show(u"TournamentFollowedDialogView"_s, dialog);
}

QCoro::Task<> TournamentViewModelBase::Follow(bool allowDialog)
{
    // Helper and record are captured by value at the call, so the callback keeps to this
    // tournament even if the model is replaced. The dialog opens before the follow is requested.
    return ItemServices::ChangeFollowing(this, true, [this, allowDialog, helper = _favoritesHelper, tournament = Model()] {
        if (allowDialog
            && Dialogs::FollowedDialogSetting::IsShown(Dialogs::TournamentFollowedDialogViewModel::ShowTournamentFollowMessageKey))
            ShowFollowedDialog();
        return helper->FollowTournament(tournament);
    });
}

QCoro::Task<> TournamentViewModelBase::Unfollow()
{
    return ItemServices::ChangeFollowing(this, false, [helper = _favoritesHelper, tournament = Model()] {
        return helper->UnfollowTournament(tournament);
    });
}

void TournamentViewModelBase::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    const auto tournament = Model();
    if (!tournament)
        return;
    // With Id 12 and UniqueId 40, a PinLeague message must list 12 and a FollowLeague message 40.
    // A message that matches the present mark changes nothing.
    if (message.Kind == Kind::PinLeague && !IsPinned() && message.Ids().contains(tournament->Id)) {
        SetIsPinned(true);
    } else if (message.Kind == Kind::UnpinLeague && IsPinned() && message.Ids().contains(tournament->Id)) {
        SetIsPinned(false);
    } else if (tournament->UniqueId) {
        const int uniqueId = *tournament->UniqueId;
        if (message.Kind == Kind::FollowLeague && !IsFollowing() && message.Ids().contains(uniqueId))
            SetIsFollowing(true);
        else if (message.Kind == Kind::UnfollowLeague && IsFollowing() && message.Ids().contains(uniqueId))
            SetIsFollowing(false);
    }
}

bool TournamentViewModelBase::CanSelect() const
{
    const auto tournament = Model();
    return tournament && (tournament->Id > 0 || tournament->UniqueId.has_value());
}

void TournamentViewModelBase::OnSelected()
{
    const auto tournament = Model();
    if (!tournament)
        return;
    // The league page reads the competition from the record (a category below 0 marks a competition
    // known only by its id, which the record carries as well).
    ItemServices::NavigateTo(ItemServices::LeagueDetailsPage, QVariant::fromValue(tournament));
}

} // namespace Qorvalynx::ViewModels::Items
