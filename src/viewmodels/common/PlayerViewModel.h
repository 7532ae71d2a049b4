#pragma once

#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The item of one player wherever a player is a row or a badge (line-ups, incidents, top players,
// squads, the player page): display texts, the follow state and its commands, and what selecting
// the player opens (the player's statistics in the match on screen, else the player page).
//
// Built from a ModelWrapperContext over the Player whose context may carry, by type, a
// PlayerViewModel::MatchSide and, for players whose sport cannot be derived from their team, a
// std::shared_ptr<API::Model::Sport>.
class PlayerViewModel : public ModelWrapper<API::Model::Player>,
                        public ISelectable,
                        public IFollowable,
                        public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
public:
    enum class MatchSide
    {
        None = 0,
        Home = 1,
        Away = 2,
    };
    Q_ENUM(MatchSide)

private:
    using SportPtr = std::shared_ptr<API::Model::Sport>;
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(SportPtr, Sport)
    QORV_PROPERTY(QString, Position)
    QORV_PROPERTY(QString, Nationality)
    QORV_PROPERTY(QString, ShirtNumber)
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel::MatchSide, Side)
    QORV_PROPERTY(QString, MarketValue)
    QORV_PROPERTY(QString, TeamSquadAdditionalInfo)
    QORV_PROPERTY(bool, CanBeFollowed)
    Q_PROPERTY(QObject* Team READ TeamObject NOTIFY TeamChanged)
    Q_PROPERTY(bool IsFollowing READ IsFollowing WRITE SetIsFollowing NOTIFY IsFollowingChanged)
    Q_PROPERTY(QObject* FollowCommand READ FollowCommand CONSTANT)
    Q_PROPERTY(QObject* FollowWithoutMessageCommand READ FollowWithoutMessageCommand CONSTANT)
    Q_PROPERTY(QObject* UnfollowCommand READ UnfollowCommand CONSTANT)

public:
    // Opens the statistics dialog of a player in a match (the event page's dialog); the event
    // tabs' library installs it. None installed: selecting such a player opens the player page.
    using StatisticsDialogOpener = std::function<void(const std::shared_ptr<API::Model::Event>& event,
                                                      const std::shared_ptr<API::Model::Player>& player, MatchSide side)>;
    static void SetStatisticsDialogOpener(StatisticsDialogOpener opener);

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit PlayerViewModel(QObject* parent = nullptr);
    ~PlayerViewModel() override;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Player>* other) override;

    std::shared_ptr<TeamViewModel> Team() const { return _team; }
    void SetTeam(const std::shared_ptr<TeamViewModel>& team);

    bool IsFollowing() const override { return _isFollowing; }
    void SetIsFollowing(const bool& value) override;

    Infrastructure::ICommand* FollowCommand() const override { return _followCommand.get(); }
    Infrastructure::ICommand* FollowWithoutMessageCommand() const { return _followWithoutMessageCommand.get(); }
    Infrastructure::ICommand* UnfollowCommand() const override { return _unfollowCommand.get(); }

    QCoro::Task<> Follow(bool allowDialog);
    QCoro::Task<> Unfollow();

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    bool CanSelect() const override;
    Q_INVOKABLE void OnSelected() override;

signals:
    void TeamChanged();
    void IsFollowingChanged();

private:
    QObject* TeamObject() const { return _team.get(); }
    bool IsFootballOrBasketball() const;

    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
    std::shared_ptr<TeamViewModel> _team;
    bool _isFollowing = false;
    std::unique_ptr<Infrastructure::RelayCommand<>> _followCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _followWithoutMessageCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _unfollowCommand;
};

} // namespace Qorvalynx::ViewModels::Items
