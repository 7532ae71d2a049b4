/*
 * Loads a player's matches into the tab's item list and keeps the rows in step with favourites.
 * The player arrives as an event aggregator message, and a load without one requests nothing. The
 * first activation starts the load and a refresh repeats it, merging into the rows already there.
 * The tab is subscribed from construction until it is closed or destroyed.
 */
#include "viewmodels/player/PlayerMatchesTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "api/model/EventList.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "localization/Strings.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/ViewModelHelper.h"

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
    // Reached from both OnClose and the destructor, so it can run twice for one tab.
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void PlayerMatchesTabViewModel::Handle(const std::shared_ptr<API::Model::Player>& player)
{
    // The first player wins: messages about other players, published while this tab lives, do not
    // change whose matches it loads.
    if (!_player)
        _player = player;
}

void PlayerMatchesTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // The tab may be destroyed before the UI thread gets to this, hence the QPointer and the
    // captured copy of the message.
    Infrastructure::ActionExtensions::BeginOnUIThread([self = QPointer<PlayerMatchesTabViewModel>(this), message] {
        if (!self || !self->Items() || self->Items()->Count() == 0)
            return;
        const auto rows = self->Items()->ItemList();
        for (const auto& row : rows) {
            if (auto* handler = dynamic_cast<Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>*>(row.get()))
                handler->Handle(message);
        }
    });
}

void PlayerMatchesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunTaskAsync([this] { return LoadMatches(); }));
    // Set when the load starts, not when it ends, so activating again during a running load does
    // not start a second one.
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
    // The coroutine can resume after the tab is gone, so self is tested after each co_await before
    // any member is touched.
    QPointer<PlayerMatchesTabViewModel> self(this);
    BeginLoad();
    if (_player) {
        auto request = IoC::Resolve<API::IDataService>()->GetPlayerEventsAsync(QString::number(_player->Id));
        auto events = co_await std::move(request);
        if (!self)
            co_return;
        if (!events) {
            EndLoad(LoadResult::Failed);
            co_return;
        }
        if (events) {
            auto rows = Items::ViewModelHelper::CreateViewModelCollection(Contexts::ApplicationContext::PlayerMatches, events, true);
            for (const auto& row : rows->ItemList()) {
                // The cast skips rows that are not matches. The player is set before the merge, so
                // that rows enter the list complete.
                if (auto* event = dynamic_cast<Items::EventViewModel*>(row.get()))
                    event->SetPlayerMatchInfo(_player);
            }
            // Later loads update the existing collection in place; the first one installs the new
            // collection.
            if (Items()) {
                auto items = Items();
                auto merge = items->Update(rows.get());
                co_await std::move(merge);
                if (!self)
                    co_return;
            } else {
                SetItems(rows);
            }
        }
    }
    // Also reached without a player, where a tab with no items ends as Empty.
    SetShowEmptyState(!Items() || Items()->Count() == 0);
    EndLoad(ShowEmptyState() ? LoadResult::Empty : LoadResult::Content);
}

} // namespace Qorvalynx::ViewModels::Tabs
