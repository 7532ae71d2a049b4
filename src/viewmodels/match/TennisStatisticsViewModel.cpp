/*
 * Builds one row view model per non-null statistic and, on a refresh, merges the newer rows into
 * the collection already shown.
 */
#include "viewmodels/match/TennisStatisticsViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/match/statistics/StatisticsItemViewModel.h"

namespace Qorvalynx::ViewModels::Items {

TennisStatisticsViewModel::TennisStatisticsViewModel(QObject* parent)
    : ModelWrapper(parent)
    , _viewModelFactory(Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>())
{
}

// The context is not used: the rows come from Model(), which must be set by the time this runs.
void TennisStatisticsViewModel::Initialize(const ContextPtr&)
{
    ViewModelCollection::Items rows;
    // An answer without rows gives an empty block.
    if (const auto statistics = Model(); statistics && statistics->Items) {
        for (const auto& row : *statistics->Items) {
            if (!row)
                continue;
            rows.push_back(_viewModelFactory->CreateViewModel<StatisticsItemViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::StatisticsItem>>(row)));
        }
    }
    SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
}

void TennisStatisticsViewModel::UpdateCore(ModelWrapper<API::Model::TennisStatistics>* baseOther)
{
    auto* other = qobject_cast<TennisStatisticsViewModel*>(baseOther);
    if (!other)
        return;
    const auto items = Items();
    if (!items) {
        // With no collection of its own yet, this object shares the other's, so nothing needs
        // merging.
        SetItems(other->Items());
        return;
    }
    if (const auto newer = other->Items()) {
        // The merge is detached because this method cannot wait; the collection object stays the
        // same for whoever is bound to it.
        auto merge = items->Update(newer.get());
        Async::Detach(std::move(merge));
    }
}

} // namespace Qorvalynx::ViewModels::Items
