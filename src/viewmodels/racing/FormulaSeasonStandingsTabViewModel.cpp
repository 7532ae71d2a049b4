/*
 * Loads and shows one season's standings, for drivers or for teams. Handle stores the title, kind
 * and year of the selected entry, and the load reads them later, so the entry has to arrive before
 * the first activation. The load fetches the rankings, builds a header and rows of the matching
 * kind, sets or merges them, and then lets UpdateEmptyStates derive the empty state and the load
 * result from the rows.
 */
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/FormulaRanking.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingViewModel.h"
#include "viewmodels/racing/FormulaDriverRankingHeaderViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingHeaderViewModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::FormulaRanking;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;

namespace Qorvalynx::ViewModels::Tabs {

FormulaSeasonStandingsTabViewModel::FormulaSeasonStandingsTabViewModel()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

FormulaSeasonStandingsTabViewModel::~FormulaSeasonStandingsTabViewModel()
{
    Unsubscribe();
}

void FormulaSeasonStandingsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void FormulaSeasonStandingsTabViewModel::Handle(const std::shared_ptr<Items::FormulaStandingsItemViewModel>& item)
{
    // One entry decides the tab for good; later ones must not change the kind or year under rows
    // already loaded.
    Unsubscribe();
    if (!item)
        return;
    _header = item->Title();
    // Header is a read-only override without a setter, so its change has to be announced by hand.
    NotifyOfPropertyChange(u"Header"_s);
    _standingsType = item->Type();
    _formulaSeasonYear = item->FormulaStandingsSeason().value_or(0);
}

void FormulaSeasonStandingsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunTaskAsync([this] { return LoadFormulaStandings(); }));
    // Set once the load is started, not when it ends, so activating the tab again during the
    // request does not start a second one.
    SetIsLoaded(true);
}

void FormulaSeasonStandingsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    Unsubscribe();
}

QCoro::Task<> FormulaSeasonStandingsTabViewModel::LoadFormulaStandings()
{
    // Becomes null when the tab is destroyed. It is tested after each wait, before a member is
    // touched, because the coroutine can resume after the tab is gone.
    QPointer<FormulaSeasonStandingsTabViewModel> self(this);
    BeginLoad();
    ViewModelCollection::Items rows;
    auto request = IoC::Resolve<API::IDataService>()->GetFormulaRankingAsync(QString::number(_formulaSeasonYear));
    const auto rankings = co_await std::move(request);
    if (!self)
        co_return;
    if (!rankings) {
        // No answer: the table shown stays (marked as not current), no empty state.
        EndLoad(LoadResult::Failed);
        co_return;
    }
    if (rankings) {
        auto factory = IoC::Resolve<IViewModelFactory>();
        const auto& standings = _standingsType == FormulaStandingsType::Drivers ? rankings->Drivers : rankings->Teams;
        // A missing or empty list leaves rows without even the column header, so the count of 0
        // later turns on the empty state. With 20 drivers there are 21 rows.
        if (standings && !standings->isEmpty()) {
            if (_standingsType == FormulaStandingsType::Drivers)
                rows.push_back(factory->CreateViewModel<Items::FormulaDriverRankingHeaderViewModel>());
            else
                rows.push_back(factory->CreateViewModel<Items::FormulaTeamRankingHeaderViewModel>());
            for (const auto& standing : *standings) {
                auto context = std::make_shared<ModelWrapperContext<FormulaRanking>>(standing);
                if (_standingsType == FormulaStandingsType::Drivers)
                    rows.push_back(factory->CreateViewModel<Items::FormulaDriverRankingViewModel>(context));
                else
                    rows.push_back(factory->CreateViewModel<Items::FormulaTeamRankingViewModel>(context));
            }
        }
    }
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
    } else {
        // The local pointer keeps the collection alive while the merge is awaited, even if the tab
        // lets go of it.
        auto items = Items();
        auto merge = items->Update(std::move(rows));
        co_await std::move(merge);
        if (!self)
            co_return;
    }
    // Must follow the set or the finished merge, because it counts the rows in Items.
    UpdateEmptyStates();
}

void FormulaSeasonStandingsTabViewModel::UpdateEmptyStates()
{
    SetShowEmptyState(!Items() || Items()->Count() == 0);
    // A load recorded as failed keeps that result; otherwise the empty flag just set chooses
    // between Empty and Content.
    if (!LastLoadFailed())
        EndLoad(ShowEmptyState() ? LoadResult::Empty : LoadResult::Content);
}

void FormulaSeasonStandingsTabViewModel::OnRetry()
{
    // Does not look at IsLoaded, unlike OnActivate, and repeats the request with the stored kind
    // and year.
    Async::Detach(RunTaskAsync([this] { return LoadFormulaStandings(); }));
}

} // namespace Qorvalynx::ViewModels::Tabs
