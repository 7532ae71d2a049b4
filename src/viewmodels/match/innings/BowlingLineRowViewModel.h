#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

// One bowler. The context holds a bool by type: whether he is bowling now.
class BowlingLineRowViewModel : public ModelWrapper<API::Model::CricketBowler>
{
    Q_OBJECT
    QORV_PROPERTY(QString, BowlerName)
    QORV_PROPERTY(QString, Overs)
    QORV_PROPERTY(QString, Mdns)
    QORV_PROPERTY(QString, Runs)
    QORV_PROPERTY(QString, Wickets)
    QORV_PROPERTY(QString, Noballs)
    QORV_PROPERTY(QString, Wides)
    QORV_PROPERTY(QString, EconomyRate)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, CurrentBowlerMarkerVisibility)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketBowler>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
