/*
 * Loads a race by id and shows it, keeping one race item across refreshes. Handle stores the id
 * from the first race message, the first activation starts the load, and a refresh repeats it. The
 * message therefore has to come before activation, since a load without an id ends at once. The
 * chat command works on the loaded race, not on the one from the message.
 */
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/LocalSettings.h"
#include "localization/Strings.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/common/ItemActions.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/match/ChatPageViewModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Tabs {

FormulaRaceDetailsTabViewModel::FormulaRaceDetailsTabViewModel()
    : _navigateToChatCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { NavigateToChat(); }))
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

FormulaRaceDetailsTabViewModel::~FormulaRaceDetailsTabViewModel()
{
    Unsubscribe();
}

QString FormulaRaceDetailsTabViewModel::Header() const
{
    return Localization::Strings::FormulaRaceDetailsViewDetails();
}

QObject* FormulaRaceDetailsTabViewModel::RaceObject() const
{
    return _race.get();
}

void FormulaRaceDetailsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void FormulaRaceDetailsTabViewModel::Handle(const std::shared_ptr<Items::FormulaRaceViewModel>& race)
{
    // One message is enough; staying subscribed would let a race opened elsewhere change the id
    // that a refresh loads.
    Unsubscribe();
    if (race && race->Model())
        _raceId = QString::number(race->Model()->Id);
}

void FormulaRaceDetailsTabViewModel::OnActivate()
{
    BaseTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // The load runs detached, and the loaded flag is set without waiting for it, so switching away
    // and back during a slow request does not start a second one.
    Async::Detach(RunTaskAsync([this] { return LoadRaceDetails(); }));
    SetIsLoaded(true);
}

void FormulaRaceDetailsTabViewModel::OnRefresh()
{
    // Skips the loaded check on purpose of a refresh: the data is fetched again even if already
    // shown.
    Async::Detach(RunTaskAsync([this] { return LoadRaceDetails(); }));
}

void FormulaRaceDetailsTabViewModel::OnClose()
{
    BaseTabViewModel::OnClose();
    Unsubscribe();
}

QCoro::Task<> FormulaRaceDetailsTabViewModel::LoadRaceDetails()
{
    // The id is null, not merely empty, until a message with a model has set it.
    if (_raceId.isNull())
        co_return;
    // The tab may be destroyed while the request is pending. QPointer then turns null, and the
    // check after the await returns before any member is touched.
    QPointer<FormulaRaceDetailsTabViewModel> self(this);
    BeginLoad();
    auto request = IoC::Resolve<API::IDataService>()->GetFormulaRaceAsync(_raceId);
    auto race = co_await std::move(request);
    if (!self)
        co_return;
    // On failure a race shown earlier stays in place.
    if (EndLoadFor(race, true) == LoadResult::Failed)
        co_return;
    auto context = std::make_shared<ModelWrapperContext<API::Model::FormulaRace>>(race);
    // Marks the context as belonging to the details view before the item is created from it.
    context->WithPropertyOfType(Contexts::ApplicationContext::FormulaRaceDetails);
    auto item = IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<Items::FormulaRaceViewModel>(context);
    // The first load stores the item and announces it. Later loads copy the new values into that
    // same item, so bindings to it stay valid and no property change is needed.
    if (!_race) {
        _race = item;
        NotifyOfPropertyChange(u"Race"_s);
    } else {
        _race->Update(item.get());
    }
}

void FormulaRaceDetailsTabViewModel::NavigateToChat()
{
    if (!_race)
        return;
    // The default is false, so without a stored setting the user gets the message below instead of
    // the chat page.
    if (Settings::LocalSettings::Load<bool>(ChatSocketSettingKey, false)) {
        IoC::Resolve<Services::INavigationService>()->Navigate<Pages::ChatPageViewModel>(
            QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(_race->Model())));
        return;
    }
    Items::ItemActions::ShowMessage(Localization::Strings::ChatViewNotAvailable());
}

} // namespace Qorvalynx::ViewModels::Tabs
