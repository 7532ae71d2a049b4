#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

class BowlingLineHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items
