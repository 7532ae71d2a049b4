/*
 * Tracks how a tab's data load stands, decides when a returning tab fetches again, and listens for
 * back requests while the tab is active. A load is bracketed by BeginLoad and EndLoad: the first
 * moves to Loading with a delayed indicator, the second settles on Content, Empty or Failed. Once
 * an answer is shown, a later load leaves it in place until EndLoad, and a failure only marks it
 * stale. The failure flag then turns the next Refresh into a retry, and also the next return where
 * refreshing on return is enabled.
 */
#include "foundation/mvvm/BaseTabViewModel.h"

#include "foundation/infrastructure/ITimer.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/services/TransientMessageHooks.h"

namespace Qorvalynx::ViewModels {

namespace {

// One pointer shared by all tabs, set on activation and not cleared on deactivation, so it names
// the last activated tab; QPointer makes it null once that tab is destroyed.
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
    , _retryCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { Retry(); }))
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
    // A caller may keep this command longer than the tab lives; the commands made in the
    // constructor capture this directly because the tab owns them.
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
    if (_lastLoadFailed)
        OnRetry();
    else
        OnRefresh();
}

void BaseTabViewModel::Retry()
{
    _lastRefreshTime = Now();
    OnRetry();
}

void BaseTabViewModel::OnRetry()
{
    // The copy stays alive while it runs, even if the action itself replaces _retryAction.
    if (const auto action = _retryAction)
        action();
    else
        OnRefresh();
}

void BaseTabViewModel::BeginLoad()
{
    // A reload behind a shown answer stays quiet: neither the state nor the indicator changes
    // before EndLoad.
    if (_loadState == LoadStates::Content || _loadState == LoadStates::Empty)
        return;
    SetLoadState(LoadStates::Loading);
    if (_showLoadingIndicator)
        return;
    if (!_loadingIndicatorTimer) {
        // Without a timer factory there is nothing to delay with, so the indicator shows at once.
        if (!Infrastructure::IoC::IsRegistered<Infrastructure::ITimerFactory>()) {
            SetShowLoadingIndicator(true);
            return;
        }
        _loadingIndicatorTimer = Infrastructure::IoC::Resolve<Infrastructure::ITimerFactory>()->CreateTimer();
        _loadingIndicatorTimer->SetSingleShot(true);
        _loadingIndicatorTimer->SetInterval(LoadingIndicatorDelay);
        _loadingIndicatorTimer->SetTickHandler([self = QPointer<BaseTabViewModel>(this)] {
            if (self && self->_loadState == LoadStates::Loading)
                self->SetShowLoadingIndicator(true);
        });
    }
    _loadingIndicatorTimer->Start();
}

void BaseTabViewModel::EndLoad(LoadResult result)
{
    EndLoad(result, Now());
}

void BaseTabViewModel::EndLoad(LoadResult result, const QDateTime& answeredAt)
{
    if (_loadingIndicatorTimer)
        _loadingIndicatorTimer->Stop();
    SetShowLoadingIndicator(false);
    if (result == LoadResult::Failed) {
        _lastLoadFailed = true;
        // An answer loaded at 9:05 and followed by a failed reload keeps its state and sets
        // StaleSince to "09:05"; a failure with no answer on screen goes to Failed instead.
        const bool answerShown = (_loadState == LoadStates::Content || _loadState == LoadStates::Empty) && _loadedAt.isValid();
        if (answerShown) {
            const QTime time = _loadedAt.time();
            SetStaleSince(QStringLiteral("%1:%2").arg(time.hour(), 2, 10, QChar(u'0')).arg(time.minute(), 2, 10, QChar(u'0')));
        } else {
            SetLoadState(LoadStates::Failed);
        }
        return;
    }
    _lastLoadFailed = false;
    _loadedAt = answeredAt;
    SetStaleSince(QString());
    SetLoadState(result == LoadResult::Content ? LoadStates::Content : LoadStates::Empty);
}

void BaseTabViewModel::ResetLoadState()
{
    if (_loadingIndicatorTimer)
        _loadingIndicatorTimer->Stop();
    _lastLoadFailed = false;
    _loadedAt = {};
    SetShowLoadingIndicator(false);
    SetStaleSince(QString());
    // Leaving Content or Empty is what lets the next BeginLoad show Loading again.
    SetLoadState(LoadStates::NotLoaded);
}

void BaseTabViewModel::SetLoadState(LoadStates state)
{
    if (_loadState == state)
        return;
    _loadState = state;
    emit LoadStateChanged();
}

void BaseTabViewModel::SetShowLoadingIndicator(bool value)
{
    SetProperty(_showLoadingIndicator, value, &BaseTabViewModel::ShowLoadingIndicatorChanged);
}

void BaseTabViewModel::SetStaleSince(const QString& value)
{
    SetProperty(_staleSince, value, &BaseTabViewModel::StaleSinceChanged);
}

void BaseTabViewModel::RefreshIfInactive()
{
    if (!EnableRefreshIfInactive())
        return;
    // The first visit only starts the clock; the initial load is not begun here.
    if (!_lastRefreshTime) {
        _lastRefreshTime = Now();
        return;
    }
    if (_lastLoadFailed) {
        // A tab that got no answer tries again whenever it comes back.
        Retry();
        return;
    }
    // Strictly later: if the span were 60 seconds and the last stamp 10:00:00, coming back at
    // 10:01:00 does nothing and at 10:01:01 refreshes.
    if (_lastRefreshTime->addSecs(RefreshIfInactiveSeconds) < Now()) {
        OnRefresh();
        _lastRefreshTime = Now();
    }
}

void BaseTabViewModel::OnActivate()
{
    RefreshIfInactive();
    // Dropping the old connection first keeps one per tab; a second would run OnBackKeyPressed
    // twice for one request.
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
    ResetLoadState();
}

void BaseTabViewModel::UnsubscribeBackRequests()
{
    if (_backRequested)
        disconnect(_backRequested);
    // Cleared so that a second call, such as OnClose after OnDeactivate, has nothing to
    // disconnect.
    _backRequested = {};
}

} // namespace Qorvalynx::ViewModels
