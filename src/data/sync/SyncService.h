#pragma once

#include "data/sync/ISyncDataSource.h"
#include "data/sync/ISyncService.h"
#include "foundation/async/CancellationToken.h"

#include <QList>
#include <QMap>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace Qorvalynx::Settings {
class IApplicationSettings;
}
namespace Qorvalynx::Services {
class IStatusBarService;
}
namespace Qorvalynx::Repositories {
class IUnitOfWork;
}
namespace Qorvalynx::Helpers {
class FavoritesHelper;
}

namespace Qorvalynx::Sync {

// Takes the server's copy of the account's favourites over: followed events, teams,
// competitions and players, pinned competitions and muted events become equal to the server's
// lists. Every change goes through FavoritesHelper and is announced by it.
class SyncService final : public ISyncService
{
public:
    using TextSource = std::function<QString()>;

    using Dependencies = std::tuple<ISyncDataSource, Settings::IApplicationSettings, Services::IStatusBarService,
                                    Repositories::IUnitOfWork, Helpers::FavoritesHelper>;

    // deviceId gives the device identifier (DeviceInfo::UUID when empty).
    SyncService(std::shared_ptr<ISyncDataSource> dataService,
                std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                std::shared_ptr<Services::IStatusBarService> statusBarService,
                std::shared_ptr<Repositories::IUnitOfWork> unitOfWork,
                std::shared_ptr<Helpers::FavoritesHelper> favoritesHelper,
                TextSource deviceId = {});

    QCoro::Task<bool> Sync(bool checkProfile, bool isCancellable) override;

    int AddSyncCompleted(SyncCompletedHandler handler) override;
    void RemoveSyncCompleted(int handle) override;

    // The status text shown while a synchronisation runs (the localized "Syncing" text); set by
    // the application once the localized strings are available.
    static void SetSyncingTextSource(TextSource source);
    static QString SyncingText();

private:
    QCoro::Task<bool> SyncProper(bool checkProfile, bool isCancellable);
    QCoro::Task<bool> SyncWithProfile(Async::CancellationToken token);
    QCoro::Task<bool> SyncDevice(Async::CancellationToken token);
    QCoro::Task<bool> TakeOver(std::shared_ptr<API::Model::UserSync> userSync, Async::CancellationToken token);

    QCoro::Task<bool> ReplaceEvents(QList<int> serverIds, Async::CancellationToken token);
    QCoro::Task<bool> ReplaceTeams(QList<int> serverIds, Async::CancellationToken token);
    QCoro::Task<bool> ReplaceTournaments(QList<int> serverIds, Async::CancellationToken token);
    QCoro::Task<bool> ReplacePlayers(QList<int> serverIds, Async::CancellationToken token);
    QCoro::Task<bool> ReplacePinned(QList<int> serverIds);
    QCoro::Task<bool> ReplaceMuted(QList<int> serverIds);

    void ShowStatus();
    void HideStatus();
    void RaiseSyncCompleted();

    std::shared_ptr<ISyncDataSource> _dataService;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<Services::IStatusBarService> _statusBarService;
    std::shared_ptr<Repositories::IUnitOfWork> _unitOfWork;
    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
    TextSource _deviceId;

    std::mutex _mutex;
    std::shared_ptr<Async::CancellationTokenSource> _cancellationTokenSource;
    int _runsShowingText = 0;
    int _nextHandle = 0;
    QMap<int, SyncCompletedHandler> _syncCompleted;
};

} // namespace Qorvalynx::Sync
