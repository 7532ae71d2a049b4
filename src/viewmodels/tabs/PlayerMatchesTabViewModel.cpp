/*
 * Requests the events of one player when its tab is first activated and again on refresh. The
 * player arrives as a message through the event aggregator, so it has to be delivered before a
 * load starts for a request to be made. Closing or destroying the tab ends the subscription.
 */
#include "viewmodels/tabs/PlayerMatchesTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"

#include <QPointer>

using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Tabs {

PlayerMatchesTabViewModel::PlayerMatchesTabViewModel()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

PlayerMatchesTabViewModel::~PlayerMatchesTabViewModel()
{
    Unsubscribe();
}

QString PlayerMatchesTabViewModel::Header() const
{
    return Localization::Strings::DetailsPageViewMatches();
}

void PlayerMatchesTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void PlayerMatchesTabViewModel::Handle(const std::shared_ptr<API::Model::Player>& player)
{
    // The first non-null player wins; later messages don't retarget the tab.
    if (!_player)
        _player = player;
}

void PlayerMatchesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunTaskAsync([this] { return LoadMatches(); }));
    // Set as soon as the load has been started, not when it ends, so a second activation during
    // the request doesn't start another.
    SetIsLoaded(true);
}

void PlayerMatchesTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadMatches(); }));
}

void PlayerMatchesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    Unsubscribe();
}

QCoro::Task<> PlayerMatchesTabViewModel::LoadMatches()
{
    // Turns null if the tab is destroyed while the request is pending, so it must be checked
    // before touching members after the await.
    QPointer<PlayerMatchesTabViewModel> self(this);
    if (_player) {
        auto request = IoC::Resolve<API::IDataService>()->GetPlayerEventsAsync(QString::number(_player->Id));
        auto events = co_await std::move(request);
        if (!self)
            co_return;
        Q_UNUSED(events);
    }
    SetShowEmptyState(!Items() || Items()->Count() == 0);
}

} // namespace Qorvalynx::ViewModels::Tabs
