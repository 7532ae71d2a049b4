#pragma once

#include "api/model/TennisStatistics.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/ViewModelObjectProperty.h"

#include <memory>

namespace Qorvalynx::Infrastructure {
class IViewModelFactory;
}

namespace Qorvalynx::ViewModels::Items {

// The statistics block of a tennis match: one home/description/away row per statistic. A refresh
// keeps the rows and hands them the new values.
class TennisStatisticsViewModel : public ModelWrapper<API::Model::TennisStatistics>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::ViewModelCollection, Items)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit TennisStatisticsViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TennisStatistics>* other) override;

private:
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
};

} // namespace Qorvalynx::ViewModels::Items
