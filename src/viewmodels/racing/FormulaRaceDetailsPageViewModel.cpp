/*
 * Runs the race page: it subscribes on construction, takes its race from the first message and
 * then stops listening. Its two tabs are passed in ready-made and join the page's items on
 * initialization. Refreshing is left to the active tab, while sharing is done by the page itself.
 */
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Pages {

FormulaRaceDetailsPageViewModel::FormulaRaceDetailsPageViewModel(
    std::shared_ptr<Tabs::FormulaRaceDetailsTabViewModel> detailsTab,
    std::shared_ptr<Tabs::FormulaRaceResultsTabViewModel> resultsTab)
    : _formulaRaceDetailsTabViewModel(std::move(detailsTab))
    , _formulaRaceResultsTabViewModel(std::move(resultsTab))
    , _refreshCurrentItemCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] {
        // The active tab is looked up when the command runs, not when it is created; with none
        // active, nothing happens.
        if (const auto tab = ActiveItem())
            tab->Refresh();
    }))
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

FormulaRaceDetailsPageViewModel::~FormulaRaceDetailsPageViewModel()
{
    Unsubscribe();
}

QObject* FormulaRaceDetailsPageViewModel::RaceObject() const
{
    return _race.get();
}

// Reached from Handle, OnClose and the destructor, so it can run several times for one page. The
// cast must match the one used in Subscribe so that the same handler pointer is passed.
void FormulaRaceDetailsPageViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void FormulaRaceDetailsPageViewModel::Handle(const std::shared_ptr<Items::FormulaRaceViewModel>& race)
{
    // Leaving before the race is stored keeps a later race message, meant for another page, from
    // replacing this page's subject.
    Unsubscribe();
    SetProperty(_race, race, &FormulaRaceDetailsPageViewModel::RaceChanged);
}

void FormulaRaceDetailsPageViewModel::OnInitialize()
{
    BasePageViewModel::OnInitialize();
    // The order of these calls puts details before results.
    Items().Add(_formulaRaceDetailsTabViewModel);
    Items().Add(_formulaRaceResultsTabViewModel);
}

void FormulaRaceDetailsPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    Unsubscribe();
}

void FormulaRaceDetailsPageViewModel::OnShare()
{
    const QString address = IoC::Resolve<API::IDataService>()->BaseWebUrl().toString();
    // Without a race the name is empty, and the shared text is the address followed by a line
    // break.
    const QString name = _race ? _race->Name() : QString();
    IoC::Resolve<Services::IShareService>()->ShareStatus(address, address + u"\n"_s + name, true);
}

} // namespace Qorvalynx::ViewModels::Pages
