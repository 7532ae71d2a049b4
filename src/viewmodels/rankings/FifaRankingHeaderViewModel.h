#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

namespace Qorvalynx::ViewModels::Items {

// Marker rows that only choose the column header of the FIFA, UEFA and rugby rankings.
class FifaRankingHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items
