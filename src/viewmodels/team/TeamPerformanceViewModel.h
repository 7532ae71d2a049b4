/*
 * Gives markup a view of one team's graph, with commands to switch panels and to explain the
 * graph. The data members are empty, null or zero until Initialize fills them from the context.
 * The getters then return what is stored, except for the point list, which is rebuilt on each
 * read. Objects reach markup as raw pointers, while this class keeps its hold on them through
 * smart pointers. One panel state is read from the settings, the other is held here.
 */
#pragma once

#include "api/model/TeamPerformance.h"
#include "api/model/TeamPerformanceList.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <QVariantList>

namespace Qorvalynx::Settings {
class IApplicationSettings;
}

namespace Qorvalynx::ViewModels::Items::TeamDetails {

// The data of a team's form and performance graph: one point per recent match (points, win flag,
// opponent), the value bounds, the dates of the oldest and latest last match, and which of the two
// panels shows (a setting kept for the whole application). A loaded graph is never replaced.
class TeamPerformanceViewModel : public ModelWrapper<API::Model::TeamPerformanceList>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList Performances READ PerformancePoints NOTIFY PerformancesChanged)
    Q_PROPERTY(QObject* Opponents READ OpponentsObject NOTIFY OpponentsChanged)
    Q_PROPERTY(double MinPerformanceValue READ MinPerformanceValue CONSTANT)
    Q_PROPERTY(double MaxPerformanceValue READ MaxPerformanceValue CONSTANT)
    Q_PROPERTY(QString OldestMatchDate READ OldestMatchDate WRITE SetOldestMatchDate NOTIFY OldestMatchDateChanged)
    Q_PROPERTY(QString LatestMatchDate READ LatestMatchDate WRITE SetLatestMatchDate NOTIFY LatestMatchDateChanged)
    Q_PROPERTY(bool IsPerformancePanelActive READ IsPerformancePanelActive WRITE SetIsPerformancePanelActive NOTIFY IsPerformancePanelActiveChanged)
    Q_PROPERTY(bool IsFormPanelActive READ IsFormPanelActive NOTIFY IsFormPanelActiveChanged)
    Q_PROPERTY(QObject* ShowFormPanelCommand READ ShowFormPanelCommandObject CONSTANT)
    Q_PROPERTY(QObject* ShowPerformancePanelCommand READ ShowPerformancePanelCommandObject CONSTANT)
    Q_PROPERTY(QObject* TogglePerformancePanelCommand READ TogglePerformancePanelCommandObject CONSTANT)
    Q_PROPERTY(QObject* ShowGraphInfoMessage READ ShowGraphInfoMessageObject CONSTANT)

public:
    using PerformanceList = QList<std::shared_ptr<API::Model::TeamPerformance>>;

    TeamPerformanceViewModel();

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // A context that is null or has no model gives empty collections and bounds of zero, and the
    // notifications are still sent.
    void Initialize(const ContextPtr& context) override;
    // Does nothing: a loaded graph keeps its data.
    void UpdateCore(ModelWrapper<API::Model::TeamPerformanceList>*) override {}

    // C++ callers get the model objects themselves; the property of the same name gives markup the
    // maps from PerformancePoints.
    const PerformanceList& Performances() const { return _performances; }
    // Null before Initialize, which puts a new collection in place rather than refilling the old
    // one.
    std::shared_ptr<ViewModelCollection> Opponents() const { return _opponents; }
    double MinPerformanceValue() const { return _minPerformanceValue; }
    double MaxPerformanceValue() const { return _maxPerformanceValue; }

    QString OldestMatchDate() const { return _oldestMatchDate; }
    // Stores and announces the value without comparing it with the old one. The two dates come
    // from outside: Initialize does not derive them from the list.
    void SetOldestMatchDate(const QString& value);
    QString LatestMatchDate() const { return _latestMatchDate; }
    void SetLatestMatchDate(const QString& value);

    // Asks the settings on each call; no copy is kept here.
    bool IsPerformancePanelActive() const;
    void SetIsPerformancePanelActive(bool value);
    bool IsFormPanelActive() const { return _isFormPanelActive; }

    void ShowFormPanel();
    void ShowPerformancePanel();
    void TogglePerformancePanel();
    void ShowGraphInfo();

signals:
    void PerformancesChanged();
    void OpponentsChanged();
    void OldestMatchDateChanged();
    void LatestMatchDateChanged();
    void IsPerformancePanelActiveChanged();
    void IsFormPanelActiveChanged();

private:
    QVariantList PerformancePoints() const;
    QObject* OpponentsObject() const { return _opponents.get(); }
    QObject* ShowFormPanelCommandObject() const { return _showFormPanelCommand.get(); }
    QObject* ShowPerformancePanelCommandObject() const { return _showPerformancePanelCommand.get(); }
    QObject* TogglePerformancePanelCommandObject() const { return _togglePerformancePanelCommand.get(); }
    QObject* ShowGraphInfoMessageObject() const { return _showGraphInfoMessage.get(); }
    // Private, and the property has no setter, so after construction the flag changes only through
    // the three panel methods, together with the setting.
    void SetIsFormPanelActive(bool value) { SetProperty(_isFormPanelActive, value, &TeamPerformanceViewModel::IsFormPanelActiveChanged); }

    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    bool _isFormPanelActive = false;
    // Initialize starts its search at zero, so the minimum is never above zero and the maximum
    // never below it.
    double _minPerformanceValue = 0;
    double _maxPerformanceValue = 0;
    QString _latestMatchDate;
    QString _oldestMatchDate;
    std::shared_ptr<ViewModelCollection> _opponents;
    // Holds no null entries; PerformancePoints relies on this when it dereferences each one.
    PerformanceList _performances;
    // The handlers of these commands capture this object, which owns the commands alone, so they
    // are destroyed with it.
    std::unique_ptr<Infrastructure::RelayCommand<>> _showFormPanelCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showPerformancePanelCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _togglePerformancePanelCommand;
    std::unique_ptr<Infrastructure::RelayCommand<>> _showGraphInfoMessage;
};

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
