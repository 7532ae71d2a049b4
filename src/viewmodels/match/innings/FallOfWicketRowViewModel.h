#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

// The fall of one wicket. The context holds the wicket number (int) by type.
class FallOfWicketRowViewModel : public ModelWrapper<API::Model::CricketBatsman>
{
    Q_OBJECT
    QORV_PROPERTY(QString, WicketNumber)
    QORV_PROPERTY(QString, BatsmanName)
    QORV_PROPERTY(QString, Score)
    QORV_PROPERTY(QString, Over)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketBatsman>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
