/*
 * Exposes the general settings as view properties that hold no values of their own: getters read
 * the application settings, the tile service or the muting helper, and setters write there first
 * and then announce the property. Groups of exclusive choices are presented as one boolean per
 * choice over a single stored value. Changes to the push switch, and switching off the developer
 * name, also start a device registration in the background. Developer switches are additionally
 * passed on to the platform when it offers debug settings.
 */
#include "viewmodels/settings/SettingsTabViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "localization/Strings.h"
#include "platform/IDebugSettings.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/tile/ILiveTileService.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Services::DisableNotificationsPeriod;
using Settings::EventOddsFormats;

SettingsTabViewModel::SettingsTabViewModel(QObject* parent)
    : BaseTabViewModel(parent)
    , _liveTileService(IoC::Resolve<Services::ILiveTileService>())
    , _applicationSettings(IoC::Resolve<Settings::IApplicationSettings>())
    , _registrationService(IoC::Resolve<Services::IRegistrationService>())
    , _disableNotificationsHelper(IoC::Resolve<Services::DisableNotificationsHelper>())
    , _showOddsFormatMenuCommand(std::make_unique<Infrastructure::RelayCommand<>>([] {}))
    , _showBlockNotificationsMenuCommand(std::make_unique<Infrastructure::RelayCommand<>>([] {}))
{
}

SettingsTabViewModel::~SettingsTabViewModel() = default;

QString SettingsTabViewModel::Header() const
{
    return Localization::Strings::General();
}

// The settings interface is not itself a QObject as far as the view is concerned, hence the
// cross-cast; it gives null when the implementation does not derive from QObject.
QObject* SettingsTabViewModel::SettingsObject() const
{
    return dynamic_cast<QObject*>(_applicationSettings.get());
}

// The odds, push and developer getters read through this pointer, so from here on they report the
// new object's values.
void SettingsTabViewModel::SetSettings(std::shared_ptr<Settings::IApplicationSettings> settings)
{
    _applicationSettings = std::move(settings);
    NotifyOfPropertyChange(u"Settings"_s);
}

// Detached: the setter that calls this returns at once and does not see the outcome.
void SettingsTabViewModel::StartRegistration()
{
    Async::Detach(_registrationService->RegisterAsync(false));
}

void SettingsTabViewModel::OnActivate()
{
    BaseTabViewModel::OnActivate();
    // The switch may have changed elsewhere (the notification tab), and so may the developer
    // settings (the about tab).
    NotifyOfPropertyChange(u"IsPushEnabled"_s);
    NotifyOfPropertyChange(u"DevSettingsEnabled"_s);
}

// Odds format: three exclusive choices; un-selecting one changes nothing.
bool SettingsTabViewModel::IsDecimaOddsSelected() const { return _applicationSettings->OddsFormat() == EventOddsFormats::Decimal; }
// Each getter compares the one stored format with its own, so no two of them can be true together.
bool SettingsTabViewModel::IsFractionalOddsSelected() const { return _applicationSettings->OddsFormat() == EventOddsFormats::Fractional; }
bool SettingsTabViewModel::IsAmericanOddsSelected() const { return _applicationSettings->OddsFormat() == EventOddsFormats::American; }
void SettingsTabViewModel::SetIsDecimaOddsSelected(bool value) { SelectOddsFormat(value, EventOddsFormats::Decimal, u"IsDecimaOddsSelected"_s); }
void SettingsTabViewModel::SetIsFractionalOddsSelected(bool value) { SelectOddsFormat(value, EventOddsFormats::Fractional, u"IsFractionalOddsSelected"_s); }
void SettingsTabViewModel::SetIsAmericanOddsSelected(bool value) { SelectOddsFormat(value, EventOddsFormats::American, u"IsAmericanOddsSelected"_s); }

// Shared by the three odds setters. With Decimal stored, setting Decimal to false writes nothing,
// and the getter still answers true.
void SettingsTabViewModel::SelectOddsFormat(bool selected, EventOddsFormats format, const QString& propertyName)
{
    if (selected)
        _applicationSettings->SetOddsFormat(format);
    // Announced even when nothing was stored, so that a control which has already flipped itself
    // reads the real state again.
    NotifyOfPropertyChange(propertyName);
}

bool SettingsTabViewModel::IsPushEnabled() const { return _applicationSettings->IsPushEnabled(); }

void SettingsTabViewModel::SetIsPushEnabled(bool value)
{
    // Written before the registration starts, so that the registration already finds the new value
    // in the settings.
    _applicationSettings->SetIsPushEnabled(value);
    NotifyOfPropertyChange(u"IsPushEnabled"_s);
    StartRegistration();
}

// Kept by the tile service rather than the application settings, so replacing the settings object
// does not affect it.
bool SettingsTabViewModel::IsTileTransparent() const { return _liveTileService->IsDefaultTileTransparent(); }

void SettingsTabViewModel::SetIsTileTransparent(bool value)
{
    _liveTileService->SetIsDefaultTileTransparent(value);
    NotifyOfPropertyChange(u"IsTileTransparent"_s);
}

// Muting: four exclusive choices; un-selecting one changes nothing.
bool SettingsTabViewModel::AreNotificationsBlocked2Hours() const { return _disableNotificationsHelper->CurrentStatus() == DisableNotificationsPeriod::TwoHours; }
// As with the odds, one current status answers all four getters; a change made through the helper
// elsewhere shows on the next read.
bool SettingsTabViewModel::AreNotificationsBlocked4Hours() const { return _disableNotificationsHelper->CurrentStatus() == DisableNotificationsPeriod::FourHours; }
bool SettingsTabViewModel::AreNotificationsBlockedUntil8() const { return _disableNotificationsHelper->CurrentStatus() == DisableNotificationsPeriod::UntilEight; }
bool SettingsTabViewModel::AreNotificationsNotBlocked() const { return _disableNotificationsHelper->CurrentStatus() == DisableNotificationsPeriod::Enabled; }
void SettingsTabViewModel::SetAreNotificationsBlocked2Hours(bool value) { ChooseMuting(value, DisableNotificationsPeriod::TwoHours, u"AreNotificationsBlocked2Hours"_s); }
void SettingsTabViewModel::SetAreNotificationsBlocked4Hours(bool value) { ChooseMuting(value, DisableNotificationsPeriod::FourHours, u"AreNotificationsBlocked4Hours"_s); }
void SettingsTabViewModel::SetAreNotificationsBlockedUntil8(bool value) { ChooseMuting(value, DisableNotificationsPeriod::UntilEight, u"AreNotificationsBlockedUntil8"_s); }
void SettingsTabViewModel::SetAreNotificationsNotBlocked(bool value) { ChooseMuting(value, DisableNotificationsPeriod::Enabled, u"AreNotificationsNotBlocked"_s); }

// Shared by the four muting setters. A false value leaves the helper untouched: clearing the
// two-hour choice does not end the muting, only choosing "not blocked" does.
void SettingsTabViewModel::ChooseMuting(bool selected, DisableNotificationsPeriod period, const QString& propertyName)
{
    if (selected) {
        // Enabled belongs to the same enumeration but means no muting, so it takes the separate
        // call that lifts a block instead of being passed as a period.
        if (period == DisableNotificationsPeriod::Enabled)
            _disableNotificationsHelper->EnableNotifications();
        else
            _disableNotificationsHelper->BlockNotifications(period);
    }
    // Sent for false as well, so the view returns to the status the helper reports.
    NotifyOfPropertyChange(propertyName);
    // The description is derived from the same status and has no setter, so it has to be announced
    // from here.
    NotifyOfPropertyChange(u"BlockNotificationsStatusDescription"_s);
}

QString SettingsTabViewModel::BlockNotificationsStatusDescription() const
{
    return _disableNotificationsHelper->CurrentStatusDescription();
}

// The whole body is a function try block, so an exception from the helper reaches the handler
// below rather than leaving the getter directly. A missing helper gives an empty text.
QString SettingsTabViewModel::MuteUntilEightText() const
try {
    return _disableNotificationsHelper ? _disableNotificationsHelper->BlockNotificatoinsUntil8Text() : QString();
}
QORV_QML_CATCH({})

// Developer switches: stored, and applied to the platform's debug overlays when it has them (the
// redraw regions and the overdraw heat map show from the next start).
namespace {

// The platform service is optional. Registration is checked before resolving, and null tells the
// setters to skip the platform step.
std::shared_ptr<Platform::IDebugSettings> PlatformDebugSettings()
{
    return IoC::IsRegistered<Platform::IDebugSettings>() ? IoC::Resolve<Platform::IDebugSettings>() : nullptr;
}

} // namespace

// The developer getters and setters dereference DeveloperSettings() directly, so the application
// settings must supply that object.
bool SettingsTabViewModel::DevSettingsEnabled() const { return _applicationSettings->DeveloperSettings()->DevSettingsEnabled(); }
bool SettingsTabViewModel::EnableRedrawRegions() const { return _applicationSettings->DeveloperSettings()->EnableRedrawRegions(); }
bool SettingsTabViewModel::EnableFrameRateCounter() const { return _applicationSettings->DeveloperSettings()->EnableFrameRateCounter(); }
bool SettingsTabViewModel::IsOverdrawHeatMapEnabled() const { return _applicationSettings->DeveloperSettings()->IsOverdrawHeatMapEnabled(); }

// Stores first, so the choice is kept even where no platform debug settings are registered; the
// platform call is an extra step.
void SettingsTabViewModel::SetEnableRedrawRegions(bool value)
{
    _applicationSettings->DeveloperSettings()->SetEnableRedrawRegions(value);
    if (const auto platform = PlatformDebugSettings())
        platform->SetEnableRedrawRegions(value);
    NotifyOfPropertyChange(u"EnableRedrawRegions"_s);
}

// Same order as the redraw switch: store, pass on to the platform if present, announce.
void SettingsTabViewModel::SetEnableFrameRateCounter(bool value)
{
    _applicationSettings->DeveloperSettings()->SetEnableFrameRateCounter(value);
    if (const auto platform = PlatformDebugSettings())
        platform->SetEnableFrameRateCounter(value);
    NotifyOfPropertyChange(u"EnableFrameRateCounter"_s);
}

// The platform receives the value just stored, which keeps its overlay setting and the saved
// switch in step.
void SettingsTabViewModel::SetIsOverdrawHeatMapEnabled(bool value)
{
    _applicationSettings->DeveloperSettings()->SetIsOverdrawHeatMapEnabled(value);
    if (const auto platform = PlatformDebugSettings())
        platform->SetIsOverdrawHeatMapEnabled(value);
    NotifyOfPropertyChange(u"IsOverdrawHeatMapEnabled"_s);
}

bool SettingsTabViewModel::TrackDevName() const { return _applicationSettings->DeveloperSettings()->TrackDevName(); }

void SettingsTabViewModel::SetTrackDevName(bool value)
{
    _applicationSettings->DeveloperSettings()->SetTrackDevName(value);
    NotifyOfPropertyChange(u"TrackDevName"_s);
    // Switching off turns the header back into the plain label, so the header is announced too,
    // and the device registers again after the new value has been stored.
    if (!value) {
        NotifyOfPropertyChange(u"TrackDevNameHeader"_s);
        StartRegistration();
    }
}

// With tracking on and the name "unit7" this gives "Current DevName: unit7"; with tracking off the
// name is left out and only the label remains.
QString SettingsTabViewModel::TrackDevNameHeader() const
{
    const auto developer = _applicationSettings->DeveloperSettings();
    if (developer->TrackDevName())
        return u"Current DevName: "_s + developer->DevName();
    return u"DevName"_s;
}

} // namespace Qorvalynx::ViewModels::Tabs
