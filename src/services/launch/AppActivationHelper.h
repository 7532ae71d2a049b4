#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Settings {
class IApplicationSettings;
class IApplicationDataContainer;
}
namespace Qorvalynx::Platform {
class IDebugSettings;
}
namespace Qorvalynx::Repositories {
class IUnitOfWork;
}
namespace Qorvalynx::Sync {
class ISyncService;
}
namespace Qorvalynx::Infrastructure {
class ISleeper;
class IClock;
}

namespace Qorvalynx::Services {

class DefaultLeaguesPinning;
class IDialogService;
class IPushService;
class IRegistrationService;

// The rate-reminder dialog: shows it and completes when it was closed, whatever closed it. The
// view layer provides it; without one the generic message dialog is used.
class IRateReminderPresenter
{
public:
    virtual ~IRateReminderPresenter() = default;
    virtual QCoro::Task<> ShowAsync(QString title, QString message, QString rateText, QString cancelText, std::function<void()> rate) = 0;
};

// The work of every activation of the application (a launch, an activation, the window becoming
// visible): counts the run, reports the first install, registers after an update, tidies and
// refreshes favourites, synchronises a signed-in account, reads the application information,
// pins the default competitions once, reminds the user to rate, re-registers after a language
// change, renews the push channel and repeats a failed registration. Runs on the UI thread.
class AppActivationHelper
{
public:
    static constexpr const char* CurrentAppVersionKey = "CurrentAppVersion";
    static constexpr const char* LastAppInfoApiCallKey = "LastAppInfoAPICall";
    static constexpr const char* DefaultTournamentsLoadedKey = "DefaultTournamentsLoaded";
    static constexpr int AppInfoIntervalSeconds = 60;
    static constexpr int RunsBetweenRateReminders = 25;

    struct Facilities
    {
        std::shared_ptr<Settings::IApplicationSettings> ApplicationSettings;
        std::shared_ptr<Settings::IApplicationDataContainer> LocalSettings;
        std::shared_ptr<IRegistrationService> Registration;
        std::shared_ptr<Sync::ISyncService> Sync;
        std::shared_ptr<API::IDataService> Data;
        std::shared_ptr<Repositories::IUnitOfWork> UnitOfWork;
        std::shared_ptr<IDialogService> Dialogs;
        std::shared_ptr<Infrastructure::ISleeper> Sleeper;
        std::shared_ptr<Infrastructure::IClock> Clock;
        std::shared_ptr<IRateReminderPresenter> RateReminder; // optional
        std::shared_ptr<Platform::IDebugSettings> DebugSettings; // optional: the developer overlays
        // Whether an account is signed in.
        std::function<bool()> IsLoggedIn;
        // The favourites upkeep: clean-up, then the followed teams' and competitions' matches.
        std::function<QCoro::Task<>()> FavoritesUpkeep;
        // Starts the renewal of the push channel (not awaited).
        std::function<void()> RenewPushChannel;
        // The two-letter language of the user interface.
        std::function<QString()> InterfaceLanguage;
        // Opens an address in the browser; opens the store's review page.
        std::function<void(const QUrl&)> OpenLink;
        std::function<void()> OpenReviewPage;
        // Whether there is a review page to open; none shows no rate reminder. Unset: there is.
        std::function<bool()> CanRateAndReview;
        // Optional: told when this run's attempt to pin the default competitions ended.
        std::shared_ptr<DefaultLeaguesPinning> DefaultLeagues;
        // Optional: announces competitions just pinned, as any pin is announced, so that the lists
        // shown follow at once.
        std::function<void(const QList<int>&)> AnnouncePinnedLeagues;
    };

    explicit AppActivationHelper(Facilities facilities);

    // Everything from the service container.
    static Facilities FromContainer();

    QCoro::Task<> HandleAppActivation();

    // The steps, for the sequence and its tests.
    // Switches the platform's developer overlays to the developer settings, when those are enabled.
    void InitializeDebugTools();
    void HandleFirstInstall();
    QCoro::Task<> HandleUpdate();
    QCoro::Task<> HandleAppInfo();
    QCoro::Task<> LoadDefaultTournaments();
    QCoro::Task<> ShowRateReminder();
    // Stores "CurrentMCC" from the "X-GeoIP" reply header when there is one.
    static void ApplyGeoIpHeader(const QList<QPair<QByteArray, QByteArray>>& headers);

private:
    Facilities _f;
};

} // namespace Qorvalynx::Services
