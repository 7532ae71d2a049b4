/*
 * Loads the next race on the first activation and on each refresh, creating the race item once and
 * updating that same item afterwards.
 */
#include "viewmodels/racing/FormulaRaceTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"

#include <QPointer>

using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Tabs {

FormulaRaceTabViewModel::FormulaRaceTabViewModel(QObject* parent) : BaseTabViewModel(parent) {}

QString FormulaRaceTabViewModel::Header() const
{
    return Localization::Strings::FormulaRaceViewRace();
}

void FormulaRaceTabViewModel::OnActivate()
{
    BaseTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // Started without waiting for it; the flag set next keeps later activations from loading
    // again.
    Async::Detach(RunTaskAsync([this] { return LoadNextRace(); }));
    SetIsLoaded(true);
}

void FormulaRaceTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadNextRace(); }));
}

QCoro::Task<> FormulaRaceTabViewModel::LoadNextRace()
{
    // Guards against the tab being destroyed while the request is pending; members may be used
    // after the await just when this is still set.
    QPointer<FormulaRaceTabViewModel> self(this);
    auto dataService = IoC::Resolve<API::IDataService>();
    BeginLoad();
    auto request = dataService->GetFormulaRaceNextAsync();
    auto race = co_await std::move(request);
    if (!self)
        co_return;
    if (EndLoadFor(race, true) == LoadResult::Failed)
        co_return;
    auto context = std::make_shared<ModelWrapperContext<API::Model::FormulaRace>>(race);
    context->WithPropertyOfType(Contexts::ApplicationContext::FormulaRace);
    auto item = IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<Items::FormulaRaceViewModel>(context);
    // The first item is announced as a new Race. Later ones are passed to the existing item, so
    // whatever is bound to that object keeps it, and the new wrapper is released when the method
    // ends.
    if (!_race) {
        _race = item;
        NotifyOfPropertyChange(QStringLiteral("Race"));
    } else {
        _race->Update(item.get());
    }
}

} // namespace Qorvalynx::ViewModels::Tabs
