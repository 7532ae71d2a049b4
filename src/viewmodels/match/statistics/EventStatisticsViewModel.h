#pragma once

#include "api/model/EventStatistics.h"
#include "api/model/EventStatisticsGroup.h"
#include "foundation/mvvm/ViewModel.h"

#include <QList>

namespace Qorvalynx::ViewModels::Items {

using EventStatisticsGroupList = QList<std::shared_ptr<API::Model::EventStatisticsGroup>>;

// The period selector of the statistics tab: which period's groups are shown. A new result keeps
// the selected period; SelectedGroupsChanged is raised whenever the selection is set.
class EventStatisticsViewModel : public ModelWrapper<API::Model::EventStatistics>
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedPeriod READ SelectedPeriod NOTIFY SelectedGroupsChanged)
    Q_PROPERTY(QStringList Periods READ Periods NOTIFY SelectedGroupsChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    QString SelectedPeriod() const { return _selectedPeriod; }
    // The period names of the result, in the service's order (the view's buttons).
    QStringList Periods() const;

    const std::optional<EventStatisticsGroupList>& SelectedGroups() const { return _selectedGroups; }
    void SetSelectedGroups(std::optional<EventStatisticsGroupList> groups);

    // Selects the first period of that name (ordinal); an unknown name changes nothing.
    Q_INVOKABLE void SelectPeriod(const QString& period);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::EventStatistics>* other) override;

signals:
    void SelectedGroupsChanged();

private:
    void ApplyResult();

    QString _selectedPeriod;
    std::optional<EventStatisticsGroupList> _selectedGroups;
};

} // namespace Qorvalynx::ViewModels::Items
