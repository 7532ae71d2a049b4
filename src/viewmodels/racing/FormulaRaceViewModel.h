#pragma once

#include "api/model/FormulaRace.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

#include <QDateTime>
#include <QVariantMap>

namespace Qorvalynx::API::Model {
struct FormulaSession;
}

namespace Qorvalynx::ViewModels::Items {

class FormulaInfoViewModel;
class FormulaScheduleViewModel;

// One Grand Prix weekend: the home page's race tab, the rows of the season tab, the header of the
// race page and its results tab show it. On the home page and the race page (ApplicationContext
// FormulaRace or FormulaRaceDetails) it also finds the current session (the first one not started
// or in progress, else the race) and shows its name, status, weather and start, the top three of a
// finished race, the schedule and the facts. Selecting it opens the race page with the item itself
// as the subject.
class FormulaRaceViewModel : public ModelWrapper<API::Model::FormulaRace>,
                             public ISelectable,
                             public std::enable_shared_from_this<FormulaRaceViewModel>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, FlagUri)
    QORV_PROPERTY(QString, RaceHeaderImageUri)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, RaceHeaderImageBackgroundBrush)
    QORV_PROPERTY(QString, RaceDatePeriod)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, WinnerVisibility, Qorvalynx::ViewModels::Visibility::Visible)
    QORV_PROPERTY(QString, CircuitName)
    QORV_PROPERTY(QString, RaceCircuitImageUri)
    QORV_PROPERTY(QString, WeatherImageUri)
    QORV_PROPERTY(QDateTime, RaceStartDate)
    QORV_PROPERTY(QString, RaceStartDateTime)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, StatusForegroundBrush)
    QORV_PROPERTY(QString, DetailsStatus)
    QORV_PROPERTY(QString, CurrentStatus)
    Q_PROPERTY(QObject* TopDrivers READ TopDriversObject NOTIFY TopDriversChanged)
    Q_PROPERTY(QObject* Schedule READ ScheduleObject NOTIFY ScheduleChanged)
    Q_PROPERTY(QObject* Info READ InfoObject NOTIFY InfoChanged)
    Q_PROPERTY(QObject* OnSelectedCommand READ OnSelectedCommandObject CONSTANT)
    // What rows read of the race record itself ("Winner"), announced whenever the record is replaced.
    Q_PROPERTY(QVariantMap Model READ ModelValue NOTIFY ModelChanged)

public:
    using SessionPtr = std::shared_ptr<API::Model::FormulaSession>;

    FormulaRaceViewModel();
    ~FormulaRaceViewModel() override;

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // The screen the item was built for; not announced.
    Contexts::ApplicationContext ApplicationContext() const { return _applicationContext; }

    std::shared_ptr<ViewModelCollection> TopDrivers() const { return _topDrivers; }
    std::shared_ptr<FormulaScheduleViewModel> Schedule() const { return _schedule; }
    std::shared_ptr<FormulaInfoViewModel> Info() const { return _info; }
    Infrastructure::RelayCommand<>* OnSelectedCommand() const { return _onSelectedCommand.get(); }
    SessionPtr CurrentSession() const { return _currentSession; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::FormulaRace>* other) override;

    // The first of the seven sessions that exists and has not started or is in progress; else the
    // race session (which may be missing).
    SessionPtr FindCurrentSession() const;
    void SetCurrentStatus();
    // Sets the status texts when session is the current session; true when its status is known.
    bool TrySetStatus(const SessionPtr& session, const QString& sessionName);
    // The race column header and one race row per driver of the session; empty without drivers.
    static ViewModelCollection::Items GetRaceSessionItems(const SessionPtr& session);

    // The header colour of a race name ("Default" for any name not in the table).
    static QString HeaderImageBackgroundColor(const QString& raceName);

    bool CanSelect() const override { return true; }
    void OnSelected() override;

signals:
    void ModelChanged();
    void TopDriversChanged();
    void ScheduleChanged();
    void InfoChanged();

private:
    QVariantMap ModelValue() const;
    QObject* TopDriversObject() const;
    QObject* ScheduleObject() const;
    QObject* InfoObject() const;
    QObject* OnSelectedCommandObject() const { return _onSelectedCommand.get(); }

    void SetTopDrivers(std::shared_ptr<ViewModelCollection> value);
    void SetSchedule(std::shared_ptr<FormulaScheduleViewModel> value);
    void SetInfo(std::shared_ptr<FormulaInfoViewModel> value);

    Contexts::ApplicationContext _applicationContext = Contexts::ApplicationContext::Default;
    SessionPtr _currentSession;
    std::shared_ptr<ViewModelCollection> _topDrivers;
    std::shared_ptr<FormulaScheduleViewModel> _schedule;
    std::shared_ptr<FormulaInfoViewModel> _info;
    std::unique_ptr<Infrastructure::RelayCommand<>> _onSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Items

Q_DECLARE_METATYPE(std::shared_ptr<Qorvalynx::ViewModels::Items::FormulaRaceViewModel>)
