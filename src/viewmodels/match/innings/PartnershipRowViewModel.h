#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

class PartnershipRowViewModel : public ModelWrapper<API::Model::CricketPartnership>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Id)
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, Score)
    QORV_PROPERTY(QString, Balls)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketPartnership>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
