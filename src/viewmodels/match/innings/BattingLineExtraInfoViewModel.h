#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

// Extras and the total line of an innings.
class BattingLineExtraInfoViewModel : public ModelWrapper<API::Model::CricketInning>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Extras)
    QORV_PROPERTY(QString, Wides)
    QORV_PROPERTY(QString, Noball)
    QORV_PROPERTY(QString, Bye)
    QORV_PROPERTY(QString, LegBye)
    QORV_PROPERTY(QString, Penalty)
    QORV_PROPERTY(QString, Total)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketInning>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
