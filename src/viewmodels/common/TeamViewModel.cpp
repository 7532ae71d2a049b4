/*
 * Fills a team item from its record, follows and unfollows the team, and opens its page; the
 * manager item's methods are here as well. Initialize sets the texts and creates the follow
 * commands, which start Follow or Unfollow as detached coroutines. Both pass the change itself as
 * a function to ItemServices::ChangeFollowing. Handle adjusts the follow flag when a favorites
 * message names this team, so a change made elsewhere reaches the item too.
 */
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/ManagerViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/services/ContentDialogHooks.h"
#include "foundation/services/TransientMessageHooks.h"
#include "localization/LookupTables.h"
#include "viewmodels/common/FollowedDialogSetting.h"
#include "viewmodels/team/TeamFollowedDialogViewModel.h"
#include "viewmodels/common/ItemServices.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::RelayCommand;
using Kind = Helpers::FavoritesHelper::FavoritesChangedKind;

TeamViewModel::TeamViewModel(QObject* parent)
    : ModelWrapper(parent)
    , _favoritesHelper(ItemServices::Favorites())
{
    // These two commands do not depend on Initialize and exist as soon as the item does.
    _navigateCommand = std::make_unique<RelayCommand<>>([this] { OnSelected(); });
    _showNameCommand = std::make_unique<RelayCommand<>>([this] { ShowTeamName(); });
}

TeamViewModel::~TeamViewModel() = default;

void TeamViewModel::SetIsFollowing(const bool& value)
{
    SetProperty(_isFollowing, value, &TeamViewModel::IsFollowingChanged);
}

void TeamViewModel::Initialize(const ContextPtr&)
{
    const auto team = Model();
    if (team) {
        SetName(team->Name);
        SetShortName(team->ShortName);
        SetFullName(team->FullName);
        auto dataService = Infrastructure::IoC::Resolve<API::IDataService>();
        SetImageUri(dataService->GetTeamLogoUri(QString::number(team->Id)));
        // Without a favorites helper the team counts as not followed.
        SetIsFollowing(_favoritesHelper && _favoritesHelper->IsTeamFollowed(team->Id));
    }
    // Created ahead of the return below, so that an item without a record has its commands as
    // well.
    _followCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Follow(true)); });
    _followWithoutMessageCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Follow(false)); });
    _unfollowCommand = std::make_unique<RelayCommand<>>([this] { Async::Detach(Unfollow()); });
    if (!team)
        return;
    // Only a null country skips the lookup; an empty but non-null text still goes through it.
    if (team->Country.isNull())
        SetCountry({});
    else
        SetCountry(Localization::StringResources::LocalizedCategoryNames().Get(team->Country));
    SetCountryFlagUri(ItemServices::FlagUri(team->Flag));
    SetManagerName(team->Manager ? team->Manager->Name : QString());
}

void TeamViewModel::UpdateCore(ModelWrapper<API::Model::Team>* other)
{
    auto* item = dynamic_cast<TeamViewModel*>(other);
    if (!item)
        return;
    // The finished values are copied, so no logo, flag or country name is looked up again.
    SetName(item->Name());
    SetShortName(item->ShortName());
    SetFullName(item->FullName());
    SetImageUri(item->ImageUri());
    SetIsFollowing(item->IsFollowing());
    SetCountry(item->Country());
    SetCountryFlagUri(item->CountryFlagUri());
    SetManagerName(item->ManagerName());
}

QCoro::Task<> TeamViewModel::Follow(bool allowDialog)
{
    // The function captures the helper and the record by value instead of the item, so running it
    // does not touch the item.
    return ItemServices::ChangeFollowing(this, true, [allowDialog, helper = _favoritesHelper, team = Model()] {
        using Dialog = Dialogs::TeamFollowedDialogViewModel;
        // The dialog needs both the caller's consent and the setting. It is requested before
        // FollowTeam is called, and nothing here waits for its answer.
        if (allowDialog && Dialogs::FollowedDialogSetting::IsShown(Dialog::ShowTeamFollowMessageKey)) {
            auto dialog = std::make_shared<Dialog>();
            Dialog::ActivationParameter parameter{team};
            dialog->SetActivationParameter(&parameter);
            Services::ContentDialogHooks::Show(u"TeamFollowedDialogView"_s, dialog);
        }
        return helper->FollowTeam(team);
    });
}

QCoro::Task<> TeamViewModel::Unfollow()
{
    return ItemServices::ChangeFollowing(this, false, [helper = _favoritesHelper, team = Model()] { return helper->UnfollowTeam(team); });
}

void TeamViewModel::ShowTeamName()
{
    Services::TransientMessageHooks::Show(Name());
}

void TeamViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    const auto team = Model();
    if (!team)
        return;
    // The ids are searched last, and only when the flag would really change; a message for a state
    // the item already has is ignored.
    if (message.Kind == Kind::FollowTeam && !IsFollowing() && message.Ids().contains(team->Id))
        SetIsFollowing(true);
    else if (message.Kind == Kind::UnfollowTeam && IsFollowing() && message.Ids().contains(team->Id))
        SetIsFollowing(false);
}

bool TeamViewModel::CanSelect() const
{
    const auto team = Model();
    // A team whose id is 0 or negative has no page to open and cannot be selected.
    return team && team->Id > 0;
}

// The whole body is a try block because QML can call this method directly; the handlers come from
// the macro after it.
void TeamViewModel::OnSelected()
try {
    ItemServices::NavigateTo(ItemServices::TeamDetailsPage, QVariant::fromValue(Model()));
}
QORV_QML_CATCH()

void ManagerViewModel::Initialize(const ContextPtr&)
{
    const auto manager = Model();
    // Here a missing record clears the name, whereas the team item keeps its texts.
    SetName(manager ? manager->Name : QString());
}

void ManagerViewModel::UpdateCore(ModelWrapper<API::Model::Manager>* other)
{
    if (auto* item = dynamic_cast<ManagerViewModel*>(other))
        SetName(item->Name());
}

} // namespace Qorvalynx::ViewModels::Items
