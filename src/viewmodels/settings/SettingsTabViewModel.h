/*
 * Puts application settings, notification muting and developer switches behind Qt properties that
 * a view binds to. A write goes from the view through a property's setter, and the view learns of
 * changes through that property's own NOTIFY signal; the two menu commands are CONSTANT and have
 * none. The odds format and the muting period are each a single choice offered as several bool
 * properties, and SelectOddsFormat and ChooseMuting take such a flag together with the choice it
 * stands for. The settings object and the services are held by shared_ptr, so they stay alive as
 * long as this tab holds them.
 */
#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/settings/IApplicationSettings.h"

#include <memory>

namespace Qorvalynx::Services {
// Only pointers to these three types appear below, so naming them is enough; code that calls into
// them needs their full headers.
class ILiveTileService;
class IRegistrationService;
class DisableNotificationsHelper;
}

namespace Qorvalynx::ViewModels::Tabs {

// The general settings: odds format, push on or off, tile look, temporary muting of notifications
// and the developer switches. Every property reads and writes the settings objects and services;
// nothing is kept here.
class SettingsTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* Settings READ SettingsObject NOTIFY SettingsChanged)
    Q_PROPERTY(bool IsDecimaOddsSelected READ IsDecimaOddsSelected WRITE SetIsDecimaOddsSelected NOTIFY IsDecimaOddsSelectedChanged)
    Q_PROPERTY(bool IsFractionalOddsSelected READ IsFractionalOddsSelected WRITE SetIsFractionalOddsSelected NOTIFY IsFractionalOddsSelectedChanged)
    Q_PROPERTY(bool IsAmericanOddsSelected READ IsAmericanOddsSelected WRITE SetIsAmericanOddsSelected NOTIFY IsAmericanOddsSelectedChanged)
    Q_PROPERTY(bool IsPushEnabled READ IsPushEnabled WRITE SetIsPushEnabled NOTIFY IsPushEnabledChanged)
    Q_PROPERTY(bool IsTileTransparent READ IsTileTransparent WRITE SetIsTileTransparent NOTIFY IsTileTransparentChanged)
    Q_PROPERTY(bool AreNotificationsBlocked2Hours READ AreNotificationsBlocked2Hours WRITE SetAreNotificationsBlocked2Hours NOTIFY AreNotificationsBlocked2HoursChanged)
    Q_PROPERTY(bool AreNotificationsBlocked4Hours READ AreNotificationsBlocked4Hours WRITE SetAreNotificationsBlocked4Hours NOTIFY AreNotificationsBlocked4HoursChanged)
    Q_PROPERTY(bool AreNotificationsBlockedUntil8 READ AreNotificationsBlockedUntil8 WRITE SetAreNotificationsBlockedUntil8 NOTIFY AreNotificationsBlockedUntil8Changed)
    Q_PROPERTY(bool AreNotificationsNotBlocked READ AreNotificationsNotBlocked WRITE SetAreNotificationsNotBlocked NOTIFY AreNotificationsNotBlockedChanged)
    Q_PROPERTY(QString BlockNotificationsStatusDescription READ BlockNotificationsStatusDescription NOTIFY BlockNotificationsStatusDescriptionChanged)
    Q_PROPERTY(bool DevSettingsEnabled READ DevSettingsEnabled NOTIFY DevSettingsEnabledChanged)
    Q_PROPERTY(bool EnableRedrawRegions READ EnableRedrawRegions WRITE SetEnableRedrawRegions NOTIFY EnableRedrawRegionsChanged)
    Q_PROPERTY(bool EnableFrameRateCounter READ EnableFrameRateCounter WRITE SetEnableFrameRateCounter NOTIFY EnableFrameRateCounterChanged)
    Q_PROPERTY(bool IsOverdrawHeatMapEnabled READ IsOverdrawHeatMapEnabled WRITE SetIsOverdrawHeatMapEnabled NOTIFY IsOverdrawHeatMapEnabledChanged)
    Q_PROPERTY(bool TrackDevName READ TrackDevName WRITE SetTrackDevName NOTIFY TrackDevNameChanged)
    Q_PROPERTY(QString TrackDevNameHeader READ TrackDevNameHeader NOTIFY TrackDevNameHeaderChanged)
    Q_PROPERTY(QObject* ShowOddsFormatMenuCommand READ ShowOddsFormatMenuCommand CONSTANT)
    Q_PROPERTY(QObject* ShowBlockNotificationsMenuCommand READ ShowBlockNotificationsMenuCommand CONSTANT)

public:
    explicit SettingsTabViewModel(QObject* parent = nullptr);
    ~SettingsTabViewModel() override;

    QString Header() const override;

    // Shares ownership, unlike the Settings property, which hands the view a plain QObject pointer
    // from SettingsObject because a binding has no use for a shared_ptr.
    std::shared_ptr<Settings::IApplicationSettings> Settings() const { return _applicationSettings; }
    void SetSettings(std::shared_ptr<Settings::IApplicationSettings> settings);

    // The spelling Decima is part of the property name, which views refer to as text, so a rename
    // here must be matched in each view that binds to it.
    bool IsDecimaOddsSelected() const;
    // The three odds flags stand for one format: going from fractional to decimal, say, turns one
    // flag on and another off, and a binding re-reads only the flag whose signal is raised.
    void SetIsDecimaOddsSelected(bool value);
    bool IsFractionalOddsSelected() const;
    void SetIsFractionalOddsSelected(bool value);
    bool IsAmericanOddsSelected() const;
    void SetIsAmericanOddsSelected(bool value);

    bool IsPushEnabled() const;
    void SetIsPushEnabled(bool value);
    bool IsTileTransparent() const;
    void SetIsTileTransparent(bool value);

    bool AreNotificationsBlocked2Hours() const;
    void SetAreNotificationsBlocked2Hours(bool value);
    bool AreNotificationsBlocked4Hours() const;
    void SetAreNotificationsBlocked4Hours(bool value);
    bool AreNotificationsBlockedUntil8() const;
    void SetAreNotificationsBlockedUntil8(bool value);
    bool AreNotificationsNotBlocked() const;
    void SetAreNotificationsNotBlocked(bool value);
    // There is no setter; a view that shows this text reads it again only when
    // BlockNotificationsStatusDescriptionChanged is raised.
    QString BlockNotificationsStatusDescription() const;
    // Lent, not shared: the pointer is valid while this tab or another owner keeps the helper. The
    // return type needs its Services prefix because the method has the same name as the class.
    Services::DisableNotificationsHelper* DisableNotificationsHelper() const { return _disableNotificationsHelper.get(); }
    // The text of the muting choice "until eight", eight o'clock in the user's time format (as the
    // favourites tab's flyout has it).
    Q_INVOKABLE QString MuteUntilEightText() const;

    // Whether the developer switches are offered (the about tab turns them on).
    bool DevSettingsEnabled() const;
    bool EnableRedrawRegions() const;
    void SetEnableRedrawRegions(bool value);
    bool EnableFrameRateCounter() const;
    void SetEnableFrameRateCounter(bool value);
    bool IsOverdrawHeatMapEnabled() const;
    void SetIsOverdrawHeatMapEnabled(bool value);
    bool TrackDevName() const;
    void SetTrackDevName(bool value);
    QString TrackDevNameHeader() const;

    // The tab keeps ownership; the caller must not delete the command or use it after the tab is
    // gone.
    QObject* ShowOddsFormatMenuCommand() const { return _showOddsFormatMenuCommand.get(); }
    QObject* ShowBlockNotificationsMenuCommand() const { return _showBlockNotificationsMenuCommand.get(); }

    // Kept for the view; asks nothing.
    QCoro::Task<> ShowDevNameDialog() { co_return; }

signals:
    // Tells a view to read SettingsObject again, which matters when the settings object it already
    // holds is replaced.
    void SettingsChanged();
    void IsDecimaOddsSelectedChanged();
    void IsFractionalOddsSelectedChanged();
    void IsAmericanOddsSelectedChanged();
    void IsPushEnabledChanged();
    void IsTileTransparentChanged();
    void AreNotificationsBlocked2HoursChanged();
    void AreNotificationsBlocked4HoursChanged();
    void AreNotificationsBlockedUntil8Changed();
    void AreNotificationsNotBlockedChanged();
    void BlockNotificationsStatusDescriptionChanged();
    void DevSettingsEnabledChanged();
    void EnableRedrawRegionsChanged();
    void EnableFrameRateCounterChanged();
    void IsOverdrawHeatMapEnabledChanged();
    void TrackDevNameChanged();
    void TrackDevNameHeaderChanged();

protected:
    void OnActivate() override;

private:
    // Private is enough for a READ function, as the code Qt generates for the property runs as a
    // member of this class.
    QObject* SettingsObject() const;
    // Takes the property's name as well as the format, so one body can serve all three odds flags
    // and still tell them apart.
    void SelectOddsFormat(bool selected, Settings::EventOddsFormats format, const QString& propertyName);
    // Has the same shape for the muting flags; a bool setter can be called with false too, so the
    // flag comes along with the period.
    void ChooseMuting(bool selected, Services::DisableNotificationsPeriod period, const QString& propertyName);
    // Returns nothing to wait on, so a caller cannot tell from it whether the registration
    // succeeded.
    void StartRegistration();

    std::shared_ptr<Services::ILiveTileService> _liveTileService;
    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    std::shared_ptr<Services::IRegistrationService> _registrationService;
    std::shared_ptr<Services::DisableNotificationsHelper> _disableNotificationsHelper;
    // Both commands must stay the same objects for the life of the tab: their properties are
    // CONSTANT, so a view that has read one is not told to read it again and would keep a dead
    // pointer.
    std::unique_ptr<Infrastructure::RelayCommand<>> _showOddsFormatMenuCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showBlockNotificationsMenuCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
