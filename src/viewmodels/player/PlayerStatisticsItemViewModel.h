#pragma once

#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// One statistic of a player's season: its localized name and the value as the service delivers it.
class PlayerStatisticsItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, StatisticName)
    QORV_PROPERTY(QString, StatisticValue)

public:
    static inline const QString StatisticNameProperty = QStringLiteral("StatisticName");
    static inline const QString StatisticValueProperty = QStringLiteral("StatisticValue");

    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    // One row per entry of the group's statistics, in order: the name translated, the value
    // stored under it (none when absent).
    static ViewModelCollection::Items CreateRows(const API::Model::PlayerStatisticGroup& group);
};

} // namespace Qorvalynx::ViewModels::Items
