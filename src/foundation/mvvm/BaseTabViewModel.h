#pragma once

#include "foundation/infrastructure/IClock.h"
#include "foundation/mvvm/BaseScreen.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/services/SystemNavigationManager.h"

#include <QDateTime>
#include <QPointer>

#include <memory>
#include <optional>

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
class BaseTabViewModel : public Qorvalynx::ViewModels::BaseScreen, public IRefresh
{
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header NOTIFY HeaderChanged)
    Q_PROPERTY(bool IsLoaded READ IsLoaded WRITE SetIsLoaded NOTIFY IsLoadedChanged)
    Q_PROPERTY(QObject* ItemSelectedCommand READ ItemSelectedCommandObject CONSTANT)
    // The share command as markup binds it: one command over OnShare for the tab's life.
    Q_PROPERTY(QObject* ShareCommand READ ShareCommandObject CONSTANT)

public:
    // How old the last refresh must be before a returning tab refreshes.
    static constexpr int RefreshIfInactiveSeconds = 20;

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

signals:
    void HeaderChanged();
    void IsLoadedChanged();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClose() override;
    void OnShow() override;

    virtual void OnRefresh() {}
    virtual void OnBackKeyPressed(Services::BackRequestedEventArgs* args) { Q_UNUSED(args); }
    virtual void OnItemSelected(QObject* item);
    virtual void OnShare() {}
    // Only sets the stamp to now.
    void OnRefreshCore() { _lastRefreshTime = Now(); }

    QDateTime Now() const;

private:
    QObject* ItemSelectedCommandObject() const { return _itemSelectedCommand.get(); }
    QObject* ShareCommandObject() const { return _shareCommand.get(); }
    void RefreshIfInactive();
    void UnsubscribeBackRequests();

    std::shared_ptr<Infrastructure::IClock> _clock;
    std::optional<QDateTime> _lastRefreshTime;
    bool _isLoaded = false;
    std::unique_ptr<Infrastructure::RelayCommand<QObject*>> _itemSelectedCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _shareCommand;
    QMetaObject::Connection _backRequested;
};

} // namespace Qorvalynx::ViewModels
