#pragma once

#include "api/model/Tournament.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The user's two marks on a competition (pinned: shown first in the lists; followed: the server
// pushes its matches) and the commands that change them. A grouped item stands for all
// tournaments of one competition: it is pinned when any member is, and pins them all.
class TournamentViewModelBase : public ModelWrapper<API::Model::Tournament>,
                                public ISelectable,
                                public IPinnable,
                                public IFollowable,
                                public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsPinned)
    QORV_PROPERTY(bool, IsFollowing)
    Q_PROPERTY(QObject* PinCommand READ PinCommand CONSTANT)
    Q_PROPERTY(QObject* UnpinCommand READ UnpinCommand CONSTANT)
    Q_PROPERTY(QObject* FollowCommand READ FollowCommand CONSTANT)
    Q_PROPERTY(QObject* FollowWithoutMessageCommand READ FollowWithoutMessageCommand CONSTANT)
    Q_PROPERTY(QObject* UnfollowCommand READ UnfollowCommand CONSTANT)

public:
    using TournamentPtr = std::shared_ptr<API::Model::Tournament>;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit TournamentViewModelBase(QObject* parent = nullptr);
    ~TournamentViewModelBase() override;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Tournament>* other) override;

    bool IsGrouped() const { return _isGrouped; }
    const QList<TournamentPtr>& GroupedTournaments() const { return _groupedTournaments; }

    Infrastructure::ICommand* PinCommand() const override { return _pinCommand.get(); }
    Infrastructure::ICommand* UnpinCommand() const override { return _unpinCommand.get(); }
    Infrastructure::ICommand* FollowCommand() const override { return _followCommand.get(); }
    Infrastructure::ICommand* FollowWithoutMessageCommand() const { return _followWithoutMessageCommand.get(); }
    Infrastructure::ICommand* UnfollowCommand() const override { return _unfollowCommand.get(); }

    void Pin();
    void Unpin();
    // Follows the competition; with allowDialog the confirmation dialog opens unless the user
    // turned it off.
    QCoro::Task<> Follow(bool allowDialog);
    QCoro::Task<> Unfollow();

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    bool CanSelect() const override;
    void OnSelected() override;

protected:
    // The confirmation dialog of a follow; the item view model overrides it to hand itself over.
    virtual void ShowFollowedDialog();

private:
    QList<int> PinIds() const;

    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
    bool _isGrouped = false;
    QList<TournamentPtr> _groupedTournaments;
    std::unique_ptr<Infrastructure::RelayCommand<>> _pinCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _unpinCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _followCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _followWithoutMessageCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _unfollowCommand;
};

} // namespace Qorvalynx::ViewModels::Items
