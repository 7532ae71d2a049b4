/*
 * Presents one team to views as bindable texts, a follow flag and commands, and to other code as a
 * selectable and followable item. The commands are thin wrappers: each ends in Follow, Unfollow,
 * OnSelected or ShowTeamName, which can also be called directly. The flag has two sources, the
 * favorites helper at initialisation and favorites messages afterwards. Initialize must run before
 * the follow commands are fetched.
 */
#pragma once

#include "api/model/Manager.h"
#include "api/model/Team.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The item of one team wherever a team is a row, a badge or a header: display texts, the follow
// state and its commands; selecting it opens the team page.
class TeamViewModel : public ModelWrapper<API::Model::Team>,
                      public ISelectable,
                      public IFollowable,
                      public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, ShortName)
    QORV_PROPERTY(QString, FullName)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(QString, Country)
    QORV_PROPERTY(QString, CountryFlagUri)
    QORV_PROPERTY(QString, ManagerName)
    Q_PROPERTY(bool IsFollowing READ IsFollowing WRITE SetIsFollowing NOTIFY IsFollowingChanged)
    Q_PROPERTY(QObject* FollowCommand READ FollowCommand CONSTANT)
    Q_PROPERTY(QObject* FollowWithoutMessageCommand READ FollowWithoutMessageCommand CONSTANT)
    Q_PROPERTY(QObject* UnfollowCommand READ UnfollowCommand CONSTANT)
    Q_PROPERTY(QObject* NavigateToTeamDetailsPageCommand READ NavigateToTeamDetailsPageCommandObject CONSTANT)
    Q_PROPERTY(QObject* ShowTeamNameToastCommand READ ShowTeamNameToastCommandObject CONSTANT)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit TeamViewModel(QObject* parent = nullptr);
    ~TeamViewModel() override;

    // May run without a record; the follow commands are created even then.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Team>* other) override;

    bool IsFollowing() const override { return _isFollowing; }
    // Changes the displayed state alone. Adding the team to the favorites takes Follow, removing
    // it takes Unfollow.
    void SetIsFollowing(const bool& value) override;

    // Null until Initialize has run. The item owns the command, and another Initialize replaces
    // it, so the pointer should not be kept.
    Infrastructure::ICommand* FollowCommand() const override { return _followCommand.get(); }
    Infrastructure::ICommand* FollowWithoutMessageCommand() const { return _followWithoutMessageCommand.get(); }
    Infrastructure::ICommand* UnfollowCommand() const override { return _unfollowCommand.get(); }
    // Commands over OnSelected and ShowTeamName.
    Infrastructure::ICommand* NavigateToTeamDetailsPageCommand() const { return _navigateCommand.get(); }
    Infrastructure::ICommand* ShowTeamNameToastCommand() const { return _showNameCommand.get(); }

    // With allowDialog the followed dialog may appear first, if its setting permits;
    // FollowWithoutMessageCommand passes false.
    QCoro::Task<> Follow(bool allowDialog);
    QCoro::Task<> Unfollow();
    // Shows the team's name as a transient message.
    void ShowTeamName();

    // Reacts to messages that list this team's id and leaves the flag alone for others.
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    // True only with a record whose id is above 0.
    bool CanSelect() const override;
    Q_INVOKABLE void OnSelected() override;

signals:
    void IsFollowingChanged();

private:
    // The same objects as the public getters return, typed as the QObject pointers that the
    // Q_PROPERTY lines declare.
    QObject* NavigateToTeamDetailsPageCommandObject() const { return _navigateCommand.get(); }
    QObject* ShowTeamNameToastCommandObject() const { return _showNameCommand.get(); }

    // Shared, because the functions given to ChangeFollowing hold the helper as well.
    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
    bool _isFollowing = false;
    std::unique_ptr<Infrastructure::RelayCommand<>> _followCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _followWithoutMessageCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _unfollowCommand;
    // Unlike the three commands above, these two are created in the constructor.
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showNameCommand;
};

} // namespace Qorvalynx::ViewModels::Items
