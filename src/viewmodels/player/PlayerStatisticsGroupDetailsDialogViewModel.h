#pragma once

#include "api/model/PlayerStatisticGroup.h"
#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Dialogs {

// The dialog with the further statistics of one group of a player's season statistics.
class PlayerStatisticsGroupDetailsDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, GroupName)
    Q_PROPERTY(QObject* Statistics READ StatisticsObject NOTIFY StatisticsChanged)

public:
    using PropertyChangedBase::PropertyChangedBase;

    std::shared_ptr<ViewModelCollection> Statistics() const { return _statistics; }

    // Shows the group: its translated name and one row per statistic. Nothing for no group.
    void SetActivationParameter(const std::shared_ptr<API::Model::PlayerStatisticGroup>& group);

signals:
    void StatisticsChanged();

private:
    QObject* StatisticsObject() const { return _statistics.get(); }

    std::shared_ptr<ViewModelCollection> _statistics;
};

} // namespace Qorvalynx::ViewModels::Dialogs
