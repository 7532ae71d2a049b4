#pragma once

#include "api/model/FormulaRanking.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// One row of the drivers' championship: position, driver, team, wins ("-" for none), points, flag.
class FormulaDriverRankingViewModel : public ModelWrapper<API::Model::FormulaRanking>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Pos)
    QORV_PROPERTY(QString, DriverName)
    QORV_PROPERTY(QString, Team)
    QORV_PROPERTY(QString, Wins)
    QORV_PROPERTY(QString, Pts)
    QORV_PROPERTY(QString, DriverFlagUri)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::FormulaRanking>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
