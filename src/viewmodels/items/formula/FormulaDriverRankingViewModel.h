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

// Marker rows that only choose the column header of the drivers' or the teams' standings.
class FormulaDriverRankingHeaderViewModel : public ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

class FormulaTeamRankingHeaderViewModel : public ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items
