/*
 * Hosts a single standings tab and takes the season year from the selected standings entry. The
 * page listens on the event aggregator from construction and stops at the first entry delivered.
 * The tab has a subscription of its own for the same entry, so the page hands nothing on to it.
 */
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"

#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"

using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Pages {

FormulaSeasonStandingsPageViewModel::FormulaSeasonStandingsPageViewModel(
    std::shared_ptr<Tabs::FormulaSeasonStandingsTabViewModel> standingsTab)
    : _formulaSeasonStandingsTabViewModel(std::move(standingsTab))
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

FormulaSeasonStandingsPageViewModel::~FormulaSeasonStandingsPageViewModel()
{
    Unsubscribe();
}

// Called from Handle, OnClose and the destructor, so it can run more than once for the same page.
void FormulaSeasonStandingsPageViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void FormulaSeasonStandingsPageViewModel::Handle(const std::shared_ptr<Items::FormulaStandingsItemViewModel>& item)
{
    // Comes before the null check, so even a null entry ends the subscription.
    Unsubscribe();
    // An entry without a season leaves Season unchanged.
    if (item && item->FormulaStandingsSeason())
        SetSeason(QString::number(*item->FormulaStandingsSeason()));
}

void FormulaSeasonStandingsPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    Items().Add(_formulaSeasonStandingsTabViewModel);
}

void FormulaSeasonStandingsPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    Unsubscribe();
}

} // namespace Qorvalynx::ViewModels::Pages
