/*
 * Derives a match row's followed and muted marks from the favourites helper and carries out the
 * user's changes to them. SetFavoritesInfo works out both marks, on Initialize and again on each
 * favourites message, and the mark setters bring the button state along. Follow and Unfollow hand
 * their work to ItemServices::ChangeFollowing, while Mute and Unmute call the helper here,
 * changing the mark first and turning it back if that throws. For a refreshed list, CanUpdateFrom
 * judges whether a fresh row fits this one, and UpdateCore copies its marks.
 */
#include "viewmodels/common/EventViewModelBase.h"

#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/common/ItemServices.h"
#include "viewmodels/common/EventPageNavigation.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::RelayCommand;

EventViewModelBase::EventViewModelBase(QObject* parent)
    : ModelWrapper(parent)
    , _favoritesHelper(ItemServices::Favorites())
{
}

EventViewModelBase::~EventViewModelBase() = default;

void EventViewModelBase::SetIsFollowing(const bool& value)
{
    // Stored first, because the button state is computed by reading the marks back.
    SetPropertyValue<bool>(value, u"IsFollowing"_s);
    SetFavoritesButtonCurrentState();
}

void EventViewModelBase::SetIsMuted(const bool& value)
{
    SetPropertyValue<bool>(value, u"IsMuted"_s);
    SetFavoritesButtonCurrentState();
}

// The context is ignored: the marks come from Model(), so the model must be set by now, or the row
// counts as neither followed nor muted.
void EventViewModelBase::Initialize(const ContextPtr&)
{
    SetFavoritesInfo();
    SetFavoritesButtonCurrentState();
}

const EventViewModelBase::FavoritesCommands& EventViewModelBase::Commands() const
{
    // call_once lets a worker and the row's own thread ask at the same moment and still get one
    // set of commands.
    std::call_once(_commandsMade, [this] {
        auto* self = const_cast<EventViewModelBase*>(this);
        auto make = [self](std::function<void()> action) {
            auto command = std::make_unique<RelayCommand<>>(std::move(action));
            // The commands live where their row lives, whoever asks first.
            if (command->thread() != self->thread())
                command->moveToThread(self->thread());
            return command;
        };
        _commands.Follow = make([self] { Async::Detach(self->Follow()); });
        _commands.Unfollow = make([self] { Async::Detach(self->Unfollow()); });
        _commands.Mute = make([self] { Async::Detach(self->Mute()); });
        _commands.Unmute = make([self] { Async::Detach(self->Unmute()); });
    });
    return _commands;
}

void EventViewModelBase::UpdateCore(ModelWrapper<API::Model::Event>* other)
{
    auto* row = dynamic_cast<EventViewModelBase*>(other);
    if (!row)
        return;
    SetIsFollowing(row->IsFollowing());
    SetIsMuted(row->IsMuted());
    // Copied last, since both setters above recompute the state and would overwrite it.
    SetFavoritesButtonState(row->FavoritesButtonState());
}

void EventViewModelBase::SetFavoritesInfo()
{
    const auto event = Model();
    bool following = false;
    if (event && _favoritesHelper) {
        // One match is enough: a row counts as followed through its event, either team or its
        // tournament.
        following = _favoritesHelper->IsEventFollowed(event->Id)
            || (event->HomeTeam && _favoritesHelper->IsTeamFollowed(event->HomeTeam->Id))
            || (event->AwayTeam && _favoritesHelper->IsTeamFollowed(event->AwayTeam->Id))
            || (event->Tournament && _favoritesHelper->IsTournamentFollowed(*event->Tournament));
    }
    SetIsFollowing(following);
    // A mute counts only on a followed match. A true following also proves that the helper exists,
    // so the call is reached only with one. When a followed and muted row loses both marks, the
    // button passes through State3 before it settles on State1.
    SetIsMuted(following && event && _favoritesHelper->IsEventMuted(event->Id));
}

void EventViewModelBase::SetFavoritesButtonCurrentState()
{
    const bool following = IsFollowing();
    const bool muted = IsMuted();
    if (!following && !muted)
        SetFavoritesButtonState(ButtonState::State1);
    else
        SetFavoritesButtonState(muted ? ButtonState::State3 : ButtonState::State2);
}

void EventViewModelBase::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage&)
{
    SetFavoritesInfo();
    SetFavoritesButtonCurrentState();
}

namespace {

// Compares by value, not by pointer, so equal records from two replies match; one absent side
// makes a difference.
template<typename T>
bool SameOrBothAbsent(const std::shared_ptr<T>& left, const std::shared_ptr<T>& right)
{
    if (!left || !right)
        return !left && !right;
    return *left == *right;
}

} // namespace

bool EventViewModelBase::CanUpdateFrom(const ViewModel& newItem) const
{
    const auto* other = dynamic_cast<const EventViewModelBase*>(&newItem);
    if (!other)
        return false;
    const auto current = Model();
    const auto fresh = other->Model();
    if (!current || !fresh)
        return !current && !fresh;
    return SameOrBothAbsent(current->Sport, fresh->Sport) && SameOrBothAbsent(current->Status, fresh->Status);
}

bool EventViewModelBase::CanSelect() const
{
    const auto event = Model();
    return event && event->Id > 0;
}

void EventViewModelBase::OnSelected()
{
    if (!CanSelect())
        return;
    // The page opens with what the latest reply said of the match, not with the row's first record.
    Pages::EventPageNavigation::OpenEvent(LatestModel());
}

QCoro::Task<> EventViewModelBase::Follow()
{
    // The lambda owns copies of the helper pointer and of the record that was latest at the call,
    // so it doesn't read them from the row later.
    return ItemServices::ChangeFollowing(this, true, [helper = _favoritesHelper, event = LatestModel()] { return helper->FollowEvent(event); });
}

QCoro::Task<> EventViewModelBase::Unfollow()
{
    return ItemServices::ChangeFollowing(this, false, [helper = _favoritesHelper, event = LatestModel()] { return helper->UnfollowEvent(event); });
}

QCoro::Task<> EventViewModelBase::Mute()
{
    if (!IsMuted()) {
        SetIsMuted(true);
        try {
            const auto event = Model();
            // Thrown inside the try so that a missing event takes the same way back as a failed
            // call.
            if (!event)
                throw Infrastructure::ArgumentNullException(u"event"_s);
            _favoritesHelper->MuteEvent(event->Id);
        } catch (...) {
            SetIsMuted(!IsMuted());
            // Leaves before StartRegistration, which runs after a successful change or when the
            // row was already muted.
            co_return;
        }
    }
    ItemServices::StartRegistration();
}

QCoro::Task<> EventViewModelBase::Unmute()
{
    if (IsMuted()) {
        SetIsMuted(false);
        try {
            const auto event = Model();
            if (!event)
                throw Infrastructure::ArgumentNullException(u"event"_s);
            _favoritesHelper->UnmuteEvent(event->Id);
        } catch (...) {
            SetIsMuted(!IsMuted());
            co_return;
        }
    }
    ItemServices::StartRegistration();
}

} // namespace Qorvalynx::ViewModels::Items
