#pragma once

#include "api/model/Statistics.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A home/away statistic with percentage bars (the tennis statistics of the details tab). Values
// that are not numbers, or two zeros, give even bars.
class StatisticsItemViewModel : public ModelWrapper<API::Model::StatisticsItem>
{
    Q_OBJECT
    QORV_PROPERTY(QString, HomeValue)
    QORV_PROPERTY(QString, AwayValue)
    QORV_PROPERTY(QString, Description)
    QORV_PROPERTY(double, HomePercentage)
    QORV_PROPERTY(double, AwayPercentage)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::StatisticsItem>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
