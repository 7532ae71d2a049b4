#pragma once

#include "foundation/infrastructure/IClock.h"
#include "foundation/mvvm/BaseScreen.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/services/SystemNavigationManager.h"

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Qorvalynx::Infrastructure {
class ITimer;
}

namespace Qorvalynx::ViewModels {

// Screens that can be refreshed (pages and tabs).
class IRefresh
{
public:
    virtual ~IRefresh() = default;
    virtual void Refresh() = 0;
};

// Items that open what they stand for when selected.
class ISelectable
{
public:
    virtual ~ISelectable() = default;
    virtual void OnSelected() = 0;
    virtual bool CanSelect() const = 0;
};

// Base of every tab of a page (and of the single content of one-tab pages). A tab that comes
// back on screen refreshes itself when its last refresh is more than 20 seconds old; while it
// is active it handles the back requests of the view.
//
// A tab that loads from the service tells its load here: BeginLoad when a load starts, EndLoad with
// what the service answered (something to show, nothing to show, no answer). From that the tab
// is in one of four states that the page's tab host shows in one way for every tab: loading (an
// indicator once the load has taken longer than LoadingIndicatorDelay), content, empty (the tab's
// own empty state) and failed (the service cannot be reached, with a retry). A failed refresh of a
// tab that shows an earlier answer keeps it and says since when (StaleSince). A failed tab tries
// again by itself at its next refresh and whenever it comes back on screen.
class BaseTabViewModel : public Qorvalynx::ViewModels::BaseScreen, public IRefresh
{
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header NOTIFY HeaderChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::BaseTabViewModel::LoadStates LoadState READ LoadState NOTIFY LoadStateChanged)
    // A load without an answer yet has taken longer than LoadingIndicatorDelay.
    Q_PROPERTY(bool ShowLoadingIndicator READ ShowLoadingIndicator NOTIFY ShowLoadingIndicatorChanged)
    // The last load got no answer and nothing of an earlier one is shown.
    Q_PROPERTY(bool ShowLoadFailed READ ShowLoadFailed NOTIFY LoadStateChanged)
    // The last refresh got no answer while what an earlier load brought stays on screen: the clock
    // time ("09:49") of that load. Empty otherwise.
    Q_PROPERTY(QString StaleSince READ StaleSince NOTIFY StaleSinceChanged)
    // Loads the tab again (the failed state's button).
    Q_PROPERTY(QObject* RetryCommand READ RetryCommandObject CONSTANT)
    Q_PROPERTY(bool IsLoaded READ IsLoaded WRITE SetIsLoaded NOTIFY IsLoadedChanged)
    Q_PROPERTY(QObject* ItemSelectedCommand READ ItemSelectedCommandObject CONSTANT)
    // The share command as markup binds it: one command over OnShare for the tab's life.
    Q_PROPERTY(QObject* ShareCommand READ ShareCommandObject CONSTANT)

public:
    enum class LoadStates { NotLoaded, Loading, Content, Empty, Failed };
    Q_ENUM(LoadStates)
    // What the service answered to a load.
    enum class LoadResult { Content, Empty, Failed };

    // How old the last refresh must be before a returning tab refreshes.
    static constexpr int RefreshIfInactiveSeconds = 20;
    // How long a load runs before its indicator shows.
    static constexpr std::chrono::milliseconds LoadingIndicatorDelay{400};

    explicit BaseTabViewModel(QObject* parent = nullptr);
    ~BaseTabViewModel() override;

    // The tab activated last (none once it is gone).
    static BaseTabViewModel* Current();

    virtual QString Header() const = 0;
    virtual bool EnableRefreshIfInactive() const { return true; }

    bool IsLoaded() const { return _isLoaded; }
    void SetIsLoaded(bool value) { SetProperty(_isLoaded, value, &BaseTabViewModel::IsLoadedChanged); }

    Infrastructure::RelayCommand<QObject*>* ItemSelectedCommand() const { return _itemSelectedCommand.get(); }
    // A new command over OnShare on every read.
    std::shared_ptr<Infrastructure::ICommand> ShareCommand();

    // Stamps the time, then refreshes.
    void Refresh() override;

    // The time of the last refresh (or of the first activation); none before.
    std::optional<QDateTime> LastRefreshTime() const { return _lastRefreshTime; }

    virtual void ResetViewModelState();

    LoadStates LoadState() const { return _loadState; }
    bool ShowLoadingIndicator() const { return _showLoadingIndicator; }
    bool ShowLoadFailed() const { return _loadState == LoadStates::Failed; }
    QString StaleSince() const { return _staleSince; }
    // Whether the last load got no answer (the failed state, or a stale answer on screen).
    bool LastLoadFailed() const { return _lastLoadFailed; }
    // When the answer on screen arrived (invalid before the first one).
    QDateTime LoadedAt() const { return _loadedAt; }

    // A load starts. A tab that shows an answer keeps showing it (no indicator); otherwise it is
    // loading, with the indicator once the load has taken longer than LoadingIndicatorDelay.
    void BeginLoad();
    // The load ended with that answer. Failed keeps an answer on screen and marks it stale.
    void EndLoad(LoadResult result);
    // The same for an answer that is older than now (rows kept from an earlier run): a later
    // failure gives that time as the rows' time.
    void EndLoad(LoadResult result, const QDateTime& answeredAt);
    // The answer of a reply the service client gives as null on failure: failed without a reply,
    // else empty or content as the tab found it.
    template <typename Reply>
    LoadResult EndLoadFor(const Reply& reply, bool hasContent)
    {
        const LoadResult result = !reply ? LoadResult::Failed : hasContent ? LoadResult::Content : LoadResult::Empty;
        EndLoad(result);
        return result;
    }
    // Forgets every answer (another subject): not loaded, nothing stale.
    void ResetLoadState();
    // Loads again (what the retry button and the next refresh of a failed tab do).
    void Retry();
    // What a retry runs in place of the tab's refresh: the page's own load, when the tab stands
    // for a page whose load got no answer. None goes back to the refresh.
    void SetRetryAction(std::function<void()> action) { _retryAction = std::move(action); }

signals:
    void HeaderChanged();
    void IsLoadedChanged();
    void LoadStateChanged();
    void ShowLoadingIndicatorChanged();
    void StaleSinceChanged();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClose() override;
    void OnShow() override;

    virtual void OnRefresh() {}
    virtual void OnBackKeyPressed(Services::BackRequestedEventArgs* args) { Q_UNUSED(args); }
    virtual void OnItemSelected(QObject* item);
    virtual void OnShare() {}
    // What a retry runs: the retry action when there is one, else the tab's refresh. Tabs that
    // load only once override it.
    virtual void OnRetry();
    // For a tab that keeps its own account of stale rows (EndLoad sets it otherwise).
    void SetStaleSince(const QString& value);
    // Only sets the stamp to now.
    void OnRefreshCore() { _lastRefreshTime = Now(); }

    QDateTime Now() const;

private:
    QObject* ItemSelectedCommandObject() const { return _itemSelectedCommand.get(); }
    QObject* ShareCommandObject() const { return _shareCommand.get(); }
    QObject* RetryCommandObject() const { return _retryCommand.get(); }
    void RefreshIfInactive();
    void SetLoadState(LoadStates state);
    void SetShowLoadingIndicator(bool value);
    void UnsubscribeBackRequests();

    std::shared_ptr<Infrastructure::IClock> _clock;
    std::optional<QDateTime> _lastRefreshTime;
    bool _isLoaded = false;
    std::unique_ptr<Infrastructure::RelayCommand<QObject*>> _itemSelectedCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _shareCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _retryCommand;
    std::function<void()> _retryAction;
    QMetaObject::Connection _backRequested;
    LoadStates _loadState = LoadStates::NotLoaded;
    bool _showLoadingIndicator = false;
    bool _lastLoadFailed = false;
    QDateTime _loadedAt;
    QString _staleSince;
    // Made with the first load that waits (none where no timer factory is registered).
    std::unique_ptr<Infrastructure::ITimer> _loadingIndicatorTimer;
};

} // namespace Qorvalynx::ViewModels
