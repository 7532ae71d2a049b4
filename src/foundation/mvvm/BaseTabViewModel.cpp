#include "foundation/mvvm/BaseTabViewModel.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/services/TransientMessageHooks.h"

namespace Qorvalynx::ViewModels {

namespace {

QPointer<BaseTabViewModel>& CurrentTab()
{
    static QPointer<BaseTabViewModel> current;
    return current;
}

} // namespace

BaseTabViewModel::BaseTabViewModel(QObject* parent)
    : BaseScreen(parent)
    , _clock(Infrastructure::IoC::Resolve<Infrastructure::IClock>())
    , _itemSelectedCommand(std::make_unique<Infrastructure::RelayCommand<QObject*>>(
          [this](QObject* item) { OnItemSelected(item); }))
    , _shareCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnShare(); }))
{
}

BaseTabViewModel::~BaseTabViewModel()
{
    UnsubscribeBackRequests();
}

BaseTabViewModel* BaseTabViewModel::Current()
{
    return CurrentTab().data();
}

std::shared_ptr<Infrastructure::ICommand> BaseTabViewModel::ShareCommand()
{
    return std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<BaseTabViewModel>(this)] {
        if (self)
            self->OnShare();
    });
}

QDateTime BaseTabViewModel::Now() const
{
    return _clock->Now();
}

void BaseTabViewModel::Refresh()
{
    _lastRefreshTime = Now();
    OnRefresh();
}

void BaseTabViewModel::RefreshIfInactive()
{
    if (!EnableRefreshIfInactive())
        return;
    if (!_lastRefreshTime) {
        _lastRefreshTime = Now();
        return;
    }
    if (_lastRefreshTime->addSecs(RefreshIfInactiveSeconds) < Now()) {
        OnRefresh();
        _lastRefreshTime = Now();
    }
}

void BaseTabViewModel::OnActivate()
{
    RefreshIfInactive();
    UnsubscribeBackRequests();
    _backRequested = connect(&Services::SystemNavigationManager::GetForCurrentView(),
                             &Services::SystemNavigationManager::BackRequested, this,
                             [this](Services::BackRequestedEventArgs* args) { OnBackKeyPressed(args); });
    CurrentTab() = this;
}

void BaseTabViewModel::OnDeactivate()
{
    Services::TransientMessageHooks::CloseCurrent();
    UnsubscribeBackRequests();
}

void BaseTabViewModel::OnClose()
{
    Services::TransientMessageHooks::CloseCurrent();
    // A closed tab no longer answers back requests, even when it was closed while active.
    UnsubscribeBackRequests();
}

void BaseTabViewModel::OnShow()
{
    RefreshIfInactive();
}

void BaseTabViewModel::OnItemSelected(QObject* item)
{
    auto* selectable = dynamic_cast<ISelectable*>(item);
    if (selectable && selectable->CanSelect())
        selectable->OnSelected();
}

void BaseTabViewModel::ResetViewModelState()
{
    SetIsLoaded(false);
}

void BaseTabViewModel::UnsubscribeBackRequests()
{
    if (_backRequested)
        disconnect(_backRequested);
    _backRequested = {};
}

} // namespace Qorvalynx::ViewModels
