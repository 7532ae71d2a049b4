#pragma once

#include "api/model/Event.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ThreeStateButtonState.h"
#include "foundation/mvvm/ViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <mutex>

namespace Qorvalynx::ViewModels::Items {

// What every row of a match shares: whether the match is followed or muted, the state of the
// three-state favourites button, the four follow and mute commands, and opening the event page
// when the row is selected. Rows do not subscribe to the message bus: the tab that owns a list
// hands each favourites message on to its rows.
class EventViewModelBase : public ModelWrapper<API::Model::Event>,
                           public ISelectable,
                           public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    Q_PROPERTY(bool IsFollowing READ IsFollowing WRITE SetIsFollowing NOTIFY IsFollowingChanged)
    Q_PROPERTY(bool IsMuted READ IsMuted WRITE SetIsMuted NOTIFY IsMutedChanged)
    QORV_PROPERTY(Qorvalynx::ViewModels::ThreeStateButton::ButtonState, FavoritesButtonState,
                  Qorvalynx::ViewModels::ThreeStateButton::ButtonState::State1)
    Q_PROPERTY(QObject* FollowCommand READ FollowCommandObject CONSTANT)
    Q_PROPERTY(QObject* UnfollowCommand READ UnfollowCommandObject CONSTANT)
    Q_PROPERTY(QObject* MuteCommand READ MuteCommandObject CONSTANT)
    Q_PROPERTY(QObject* UnmuteCommand READ UnmuteCommandObject CONSTANT)

public:
    using ButtonState = ThreeStateButton::ButtonState;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit EventViewModelBase(QObject* parent = nullptr);

    // Setting either mark recomputes FavoritesButtonState.
    bool IsFollowing() const { return GetPropertyValue<bool>(QStringLiteral("IsFollowing")); }
    void SetIsFollowing(const bool& value);
    bool IsMuted() const { return GetPropertyValue<bool>(QStringLiteral("IsMuted")); }
    void SetIsMuted(const bool& value);

    ~EventViewModelBase() override;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;
    // The row's template is chosen by its match's sport and status: a fresh row whose match has
    // another sport or status (a live match that finished) replaces this one instead.
    bool CanUpdateFrom(const ViewModel& newItem) const override;

    // Recomputes IsFollowing and IsMuted from the favourites.
    void SetFavoritesInfo();
    // The button state for the current marks: State1 unless followed or muted; State3 when muted,
    // else State2.
    void SetFavoritesButtonCurrentState();

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    bool CanSelect() const override;
    void OnSelected() override;

    // Made the first time one of them is asked for (a row of a refreshed list that is merged into the
    // list on screen is never shown and never needs them), then the same for the row's life.
    Infrastructure::RelayCommand<>* FollowCommand() const { return Commands().Follow.get(); }
    Infrastructure::RelayCommand<>* UnfollowCommand() const { return Commands().Unfollow.get(); }
    Infrastructure::RelayCommand<>* MuteCommand() const { return Commands().Mute.get(); }
    Infrastructure::RelayCommand<>* UnmuteCommand() const { return Commands().Unmute.get(); }

    // The four operations behind the commands; each completes once the favourites changed (or the
    // change failed and the mark was turned back).
    QCoro::Task<> Follow();
    QCoro::Task<> Unfollow();
    QCoro::Task<> Mute();
    QCoro::Task<> Unmute();

signals:
    void IsFollowingChanged();
    void IsMutedChanged();

protected:
    std::shared_ptr<Helpers::FavoritesHelper> Favorites() const { return _favoritesHelper; }

private:
    struct FavoritesCommands
    {
        std::unique_ptr<Infrastructure::RelayCommand<>> Follow;
        std::unique_ptr<Infrastructure::RelayCommand<>> Unfollow;
        std::unique_ptr<Infrastructure::RelayCommand<>> Mute;
        std::unique_ptr<Infrastructure::RelayCommand<>> Unmute;
    };
    const FavoritesCommands& Commands() const;

    QObject* FollowCommandObject() const { return FollowCommand(); }
    QObject* UnfollowCommandObject() const { return UnfollowCommand(); }
    QObject* MuteCommandObject() const { return MuteCommand(); }
    QObject* UnmuteCommandObject() const { return UnmuteCommand(); }

    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
    mutable std::once_flag _commandsMade;
    mutable FavoritesCommands _commands;
};

} // namespace Qorvalynx::ViewModels::Items
