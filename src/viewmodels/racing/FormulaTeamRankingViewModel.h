#pragma once

#include "api/model/FormulaRanking.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// One row of the teams' championship: position, team logo, team name, points.
class FormulaTeamRankingViewModel : public ModelWrapper<API::Model::FormulaRanking>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Pos)
    QORV_PROPERTY(QString, TeamLogoUri)
    QORV_PROPERTY(QString, TeamName)
    QORV_PROPERTY(QString, Pts)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::FormulaRanking>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
