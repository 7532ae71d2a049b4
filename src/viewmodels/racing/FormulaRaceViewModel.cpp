/*
 * Turns one race record into the texts, images, colours and child lists that a race item shows,
 * and opens the details page when the item is selected. Initialize sets the basic fields in any
 * context and goes on to the current session, status, top drivers, schedule and info for two of
 * them. The session chosen by FindCurrentSession drives the weather, start time and status, so it
 * has to be known before those are set. UpdateCore copies the finished values from another item
 * instead of working them out again.
 */
#include "viewmodels/racing/FormulaRaceViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/FormulaSession.h"
#include "api/model/FormulaWeather.h"
#include "api/model/Status.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/common/ItemFormatting.h"
#include "viewmodels/racing/FormulaInfoViewModel.h"
#include "viewmodels/racing/FormulaScheduleViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverHeaderViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"

#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::FormulaRace;
using Qorvalynx::API::Model::FormulaSession;
using Qorvalynx::API::Model::Status;
using FormulaScreenContext = Qorvalynx::ViewModels::Contexts::ApplicationContext;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Localization::Strings;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Items {

namespace {

// The table is built on the first call and shared afterwards. Its keys are matched exactly,
// including case, against the race name, and the Default entry must stay because it is the
// fallback for names not listed.
const QHash<QString, QString>& FormulaHeaderImageBackgroundMapping()
{
    static const QHash<QString, QString> mapping {
        { u"Australia GP"_s, u"#4b5558"_s },
        { u"Austria GP"_s, u"#7c9dc2"_s },
        { u"Bahrain GP"_s, u"#a6b4c6"_s },
        { u"Belgium GP"_s, u"#625f5a"_s },
        { u"Brazil GP"_s, u"#8da361"_s },
        { u"Canada GP"_s, u"#597d7f"_s },
        { u"China GP"_s, u"#748685"_s },
        { u"Europe GP"_s, u"#6b949c"_s },
        { u"Germany GP"_s, u"#6b7f60"_s },
        { u"Great Britain GP"_s, u"#7e8e9b"_s },
        { u"Hungary GP"_s, u"#475831"_s },
        { u"India GP"_s, u"#4e6d52"_s },
        { u"Italy GP"_s, u"#888477"_s },
        { u"Japan GP"_s, u"#92acbe"_s },
        { u"Malaysia GP"_s, u"#bd8c4a"_s },
        { u"Mexico GP"_s, u"#a38e80"_s },
        { u"Monaco GP"_s, u"#6191c1"_s },
        { u"Russia GP"_s, u"#77accc"_s },
        { u"Singapore GP"_s, u"#6a67a8"_s },
        { u"South Korea GP"_s, u"#d8c2ae"_s },
        { u"Spain GP"_s, u"#a49d94"_s },
        { u"UAE GP"_s, u"#96839b"_s },
        { u"USA GP"_s, u"#698abb"_s },
        { u"Default"_s, u"#CED4DA"_s },
    };
    return mapping;
}

// A missing status matches nothing, while the fixed status is dereferenced and must not be null.
bool FormulaRaceHasStatus(const std::shared_ptr<Status>& status, const std::shared_ptr<Status>& fixed)
{
    return status && *status == *fixed;
}

// An icon named unknown counts as no weather at all, which lets Initialize fall back from the
// session's weather to that of the race.
bool FormulaWeatherQualifies(const std::shared_ptr<API::Model::FormulaWeather>& weather)
{
    return weather && weather->Icon != u"unknown"_s;
}

} // namespace

// The command calls back through a raw this pointer. The item owns the command, so the two go away
// together.
FormulaRaceViewModel::FormulaRaceViewModel()
    : _onSelectedCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OnSelected(); }))
{
}

FormulaRaceViewModel::~FormulaRaceViewModel() = default;

// A null or unlisted name ends at the default colour: Monaco GP gives #6191c1, while a name such
// as Qatar GP, which has no entry, gives #CED4DA.
QString FormulaRaceViewModel::HeaderImageBackgroundColor(const QString& raceName)
{
    const auto& mapping = FormulaHeaderImageBackgroundMapping();
    const auto it = raceName.isNull() ? mapping.constEnd() : mapping.constFind(raceName);
    return it != mapping.constEnd() ? it.value() : mapping.value(u"Default"_s);
}

void FormulaRaceViewModel::Initialize(const ContextPtr& context)
{
    // Read before the check for a missing race, so the context is known even for an item without a
    // record. It decides below how much gets filled in, and TrySetStatus uses it to choose the
    // wording.
    _applicationContext = context->GetPropertyOfType<FormulaScreenContext>();
    const auto race = context->Model;
    if (!race)
        return;
    auto dataService = IoC::Resolve<API::IDataService>();

    SetName(race->Name);
    SetFlagUri(ItemFormatting::FlagUri(race->Flag));
    SetRaceHeaderImageUri(dataService->GetFormulaRaceHeaderImageUri(QString::number(race->Id)).toString());
    SetRaceHeaderImageBackgroundBrush(
        Helpers::ColorExtensions::ToSolidColorBrush(Helpers::ColorUtilities::FromHex(HeaderImageBackgroundColor(race->Name))));

    // Both ends are converted to local time before the day is taken, so the period follows the
    // user's time zone. With English month names, 12 to 14 July reads "12 - 14 Jul", and 30 August
    // to 1 September reads "30 Aug - 1 Sep".
    const QDate start = ItemFormatting::LocalDateTime(race->StartDateTimestamp).date();
    const QDate end = ItemFormatting::LocalDateTime(race->EndDateTimestamp).date();
    const QLocale locale;
    // Only the months are compared: a weekend never spans a year.
    if (start.month() == end.month())
        SetRaceDatePeriod(u"%1 - %2 %3"_s.arg(start.day()).arg(end.day()).arg(locale.toString(start, u"MMM"_s)));
    else
        SetRaceDatePeriod(u"%1 %2 - %3 %4"_s.arg(start.day())
                              .arg(locale.toString(start, u"MMM"_s))
                              .arg(end.day())
                              .arg(locale.toString(end, u"MMM"_s)));
    SetWinnerVisibility(race->Winner.isEmpty() ? Visibility::Collapsed : Visibility::Visible);

    // Other contexts, such as the one FormulaRaceResultsTabViewModel uses for its item, stop with
    // the basic fields. Anything that all contexts need has to be set above this line.
    if (_applicationContext != FormulaScreenContext::FormulaRace && _applicationContext != FormulaScreenContext::FormulaRaceDetails)
        return;

    SetCircuitName(race->CircuitName);
    SetRaceCircuitImageUri(dataService->GetFormulaRaceCircuitImageUri(QString::number(race->Id)).toString());
    // Must come before the weather, start date and status steps, which all read this field.
    _currentSession = FindCurrentSession();

    // The weather of the current session goes first and that of the race is the fallback. If
    // neither qualifies, the image address is a null string.
    std::shared_ptr<API::Model::FormulaWeather> weather;
    if (_currentSession && FormulaWeatherQualifies(_currentSession->Weather))
        weather = _currentSession->Weather;
    else if (FormulaWeatherQualifies(race->Weather))
        weather = race->Weather;
    SetWeatherImageUri(weather ? u"ms-appx:///Assets/Images/Weather/"_s + weather->Icon + u".png"_s : QString());

    // Shows the start of the current session, not of the weekend; the start of the race record
    // serves when there is no session.
    const QDateTime startDate =
        ItemFormatting::LocalDateTime(_currentSession ? _currentSession->DateTimestamp : race->StartDateTimestamp);
    SetRaceStartDate(startDate);
    // Compares local dates, so a session later or earlier on the same day shows "today" and the
    // time, and other days show the full date.
    if (startDate.date() == ItemFormatting::LocalNow().date())
        SetRaceStartDateTime(Strings::MainPageViewToday() + u", "_s + ItemFormatting::ClockTime(startDate));
    else
        SetRaceStartDateTime(Helpers::DateTimeUtilities::FromDateTimeToDateString(startDate, u"g"_s));

    // Colour and wording are both meant for the current session; the race's own status is used for
    // the colour when there is none.
    const auto& status = _currentSession ? _currentSession->Status : race->Status;
    SetStatusForegroundBrush(FormulaRaceHasStatus(status, Status::InProgress()) ? Constants::QorvalynxRed1Brush()
                                                                      : Constants::QorvalynxBlack80Brush());
    // This overload works the text out from the sessions, while the one taking a string merely
    // stores it.
    SetCurrentStatus();

    // Top drivers appear when the current session is the race itself, compared by pointer, and it
    // has at least three results. Practice and qualifying results do not get here.
    if (_currentSession && _currentSession == race->Race && _currentSession->Drivers
        && _currentSession->Drivers->size() >= 3) {
        auto rows = GetRaceSessionItems(_currentSession);
        // Four rows are the header and the first three drivers: 20 results give 21 rows, cut to 4.
        // The minimum keeps resize from adding null rows to a shorter list.
        rows.resize(std::min<size_t>(rows.size(), 4));
        // A repeated Initialize merges into the existing collection, so the object handed out by
        // TopDriversObject stays the same.
        if (!_topDrivers)
            SetTopDrivers(std::make_shared<ViewModelCollection>(std::move(rows)));
        else
            Async::Detach(_topDrivers->Update(std::move(rows)));
    }

    auto factory = IoC::Resolve<IViewModelFactory>();
    auto schedule = factory->CreateViewModel<FormulaScheduleViewModel>(std::make_shared<ModelWrapperContext<FormulaRace>>(race));
    // A schedule without entries is stored as null, so a null check is enough to tell whether
    // there is one. The info below follows the same rule.
    SetSchedule(schedule->Items() && schedule->Items()->Count() > 0 ? schedule : nullptr);
    auto info = factory->CreateViewModel<FormulaInfoViewModel>(std::make_shared<ModelWrapperContext<FormulaRace>>(race));
    SetInfo(info->Items() && info->Items()->Count() > 0 ? info : nullptr);
}

// Takes over the state of another race item; an object of a different type is ignored. The
// schedule, info and top drivers are shared with the other item by pointer, not copied, so they
// live on when that item is released.
void FormulaRaceViewModel::UpdateCore(ModelWrapper<FormulaRace>* other)
{
    auto* race = dynamic_cast<FormulaRaceViewModel*>(other);
    if (!race)
        return;
    // These two fields have no change signal here. They are copied along so that the context and
    // the session stay in step with the texts taken over below.
    _applicationContext = race->_applicationContext;
    _currentSession = race->_currentSession;
    SetName(race->Name());
    SetCircuitName(race->CircuitName());
    SetFlagUri(race->FlagUri());
    SetRaceDatePeriod(race->RaceDatePeriod());
    SetRaceStartDateTime(race->RaceStartDateTime());
    SetCurrentStatus(race->CurrentStatus());
    SetStatusForegroundBrush(race->StatusForegroundBrush());
    SetRaceHeaderImageBackgroundBrush(race->RaceHeaderImageBackgroundBrush());
    SetRaceHeaderImageUri(race->RaceHeaderImageUri());
    SetRaceCircuitImageUri(race->RaceCircuitImageUri());
    SetWeatherImageUri(race->WeatherImageUri());
    SetInfo(race->Info());
    SetSchedule(race->Schedule());
    SetRaceStartDate(race->RaceStartDate());
    SetDetailsStatus(race->DetailsStatus());
    // Replaces the collection instead of merging it; if the other item has no top drivers, this
    // one loses its own.
    SetTopDrivers(race->TopDrivers());
    SetWinnerVisibility(race->WinnerVisibility());
}

// Finds the first session, in weekend order, that is running or still to come. With the first
// practice finished and the second in progress, it returns the second. Missing sessions and those
// with another status are passed over. When none is left the race is returned, finished or not,
// and that may itself be null.
FormulaRaceViewModel::SessionPtr FormulaRaceViewModel::FindCurrentSession() const
{
    const auto race = Model();
    if (!race)
        return nullptr;
    for (const SessionPtr& session : { race->Practice1, race->Practice2, race->Practice3, race->Qualifying1,
                                       race->Qualifying2, race->Qualifying3, race->Race }) {
        if (session && (FormulaRaceHasStatus(session->Status, Status::NotStarted()) || FormulaRaceHasStatus(session->Status, Status::InProgress())))
            return session;
    }
    return race->Race;
}

// Tries all sessions in turn, but TrySetStatus acts just on the one that is the current session,
// so the calls for the others change nothing. With no current session both status texts keep their
// values.
void FormulaRaceViewModel::SetCurrentStatus()
{
    const auto race = Model();
    if (!race)
        return;
    TrySetStatus(race->Practice1, Strings::FormulaRaceSessionPractice1());
    TrySetStatus(race->Practice2, Strings::FormulaRaceSessionPractice2());
    TrySetStatus(race->Practice3, Strings::FormulaRaceSessionPractice3());
    TrySetStatus(race->Qualifying1, Strings::FormulaRaceSessionQualifying1());
    TrySetStatus(race->Qualifying2, Strings::FormulaRaceSessionQualifying2());
    TrySetStatus(race->Qualifying3, Strings::FormulaRaceSessionQualifying3());
    TrySetStatus(race->Race, Strings::FormulaRaceSessionRace());
}

bool FormulaRaceViewModel::TrySetStatus(const SessionPtr& session, const QString& sessionName)
{
    // Compares pointers: _currentSession must come from this same record, as it does when
    // FindCurrentSession has set it.
    if (!session || session != _currentSession)
        return false;
    // Set before the status is looked at, so the session name is stored even when the status
    // matches none of the cases below.
    SetDetailsStatus(sessionName);
    if (FormulaRaceHasStatus(session->Status, Status::NotStarted())) {
        SetCurrentStatus(sessionName);
        return true;
    }
    if (FormulaRaceHasStatus(session->Status, Status::InProgress())) {
        // In the details context the name is left out, as DetailsStatus already holds it.
        // Elsewhere it goes in front: "Race" and "In progress" would give "Race in progress".
        if (_applicationContext == FormulaScreenContext::FormulaRaceDetails)
            SetCurrentStatus(Strings::FormulaRaceSessionInProgress());
        else
            SetCurrentStatus(sessionName + u" "_s + Strings::FormulaRaceSessionInProgress().toLower());
        return true;
    }
    if (FormulaRaceHasStatus(session->Status, Status::Finished())) {
        SetCurrentStatus(Strings::FormulaRaceSessionCompleted());
        return true;
    }
    // For a missing or different status the current status text is left unchanged.
    return false;
}

ViewModelCollection::Items FormulaRaceViewModel::GetRaceSessionItems(const SessionPtr& session)
{
    ViewModelCollection::Items rows;
    // No header is added when there are no results, so the caller gets a truly empty list.
    if (!session || !session->Drivers || session->Drivers->isEmpty())
        return rows;
    auto factory = IoC::Resolve<IViewModelFactory>();
    auto headerContext = std::make_shared<ViewModelContext>();
    headerContext->WithPropertyOfType(FormulaSessionDriverHeaderViewModel::FormulaSessionDriverHeaderType::Race);
    rows.push_back(factory->CreateViewModel<FormulaSessionDriverHeaderViewModel>(headerContext));
    // Rows of a running race show their time in red, like those in the results tab.
    const bool inProgress = FormulaRaceHasStatus(session->Status, Status::InProgress());
    for (const auto& result : *session->Drivers) {
        auto context = std::make_shared<ModelWrapperContext<API::Model::FormulaSessionDriver>>(result);
        context->WithPropertyOfType(FormulaSessionDriverViewModel::FormulaSessionDriverType::Race);
        auto row = factory->CreateViewModel<FormulaSessionDriverViewModel>(context);
        if (inProgress)
            row->SetTimeForegroundBrush(Constants::QorvalynxRed1Brush());
        rows.push_back(row);
    }
    return rows;
}

// Hands the page this very item, with shared ownership, so it stays alive for the page.
// shared_from_this needs the item to be owned by a shared pointer already; on a stack object it
// would throw.
void FormulaRaceViewModel::OnSelected()
{
    auto navigation = IoC::Resolve<Services::INavigationService>();
    navigation->Navigate<Pages::FormulaRaceDetailsPageViewModel>(
        QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(shared_from_this())));
}

// A missing race gives an invalid value as well, while a winner that is empty but not null is
// passed on as an empty text.
QVariantMap FormulaRaceViewModel::ModelValue() const
{
    const auto race = Model();
    // A null text stays null for the row (no winner yet).
    return { { QStringLiteral("Winner"), race && !race->Winner.isNull() ? QVariant(race->Winner) : QVariant() } };
}

// This getter and the two below return raw pointers and keep the ownership; the result is null
// while nothing has been set.
QObject* FormulaRaceViewModel::TopDriversObject() const { return _topDrivers.get(); }
QObject* FormulaRaceViewModel::ScheduleObject() const { return _schedule.get(); }
QObject* FormulaRaceViewModel::InfoObject() const { return _info.get(); }

void FormulaRaceViewModel::SetTopDrivers(std::shared_ptr<ViewModelCollection> value)
{
    SetProperty(_topDrivers, value, &FormulaRaceViewModel::TopDriversChanged);
}

// Null is a normal value here: Initialize passes it for a schedule without entries, which also
// clears one set earlier.
void FormulaRaceViewModel::SetSchedule(std::shared_ptr<FormulaScheduleViewModel> value)
{
    SetProperty(_schedule, value, &FormulaRaceViewModel::ScheduleChanged);
}

void FormulaRaceViewModel::SetInfo(std::shared_ptr<FormulaInfoViewModel> value)
{
    SetProperty(_info, value, &FormulaRaceViewModel::InfoChanged);
}

} // namespace Qorvalynx::ViewModels::Items
