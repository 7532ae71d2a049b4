#pragma once

#include "api/model/FormulaRanking.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// Marker rows that only choose the column header of the drivers' or the teams' standings.
class FormulaDriverRankingHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items
