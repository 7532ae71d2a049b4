/*
 * Keeps the competition, season and colour that arrive as messages, and on first activation
 * requests the season's top players. The reply is flattened into one list in which each category
 * header is followed by at most three player rows. Colour and rows can arrive in either order: the
 * colour handler stores the colour and paints the headers already there, and the load paints its
 * new headers with the stored colour at its end.
 */
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/TopPlayer.h"
#include "api/model/TopPlayerCategory.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TabLoading.h"
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "viewmodels/competition/TopPlayerViewModel.h"

using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Tabs {

LeagueTopStatsTabViewModel::LeagueTopStatsTabViewModel()
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

LeagueTopStatsTabViewModel::~LeagueTopStatsTabViewModel()
{
    // This covers a tab destroyed without OnClose, which also unsubscribes.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString LeagueTopStatsTabViewModel::Header() const
{
    return Localization::Strings::Top_Stats();
}

bool LeagueTopStatsTabViewModel::IgnoresMessages() const
{
    // Competition and season messages are dropped while the parent screen is inactive, so the tab
    // stays with its own page's data. A tab without a parent screen takes them.
    auto* parent = qobject_cast<BaseScreen*>(Parent());
    return parent && !parent->IsActive();
}

void LeagueTopStatsTabViewModel::Handle(const std::shared_ptr<API::Model::Tournament>& tournament)
{
    if (!IgnoresMessages())
        _tournament = tournament;
}

void LeagueTopStatsTabViewModel::Handle(const std::shared_ptr<API::Model::Season>& season)
{
    if (!IgnoresMessages())
        _season = season;
}

void LeagueTopStatsTabViewModel::Handle(const SecondaryColorWrapper& wrapper)
{
    // The colour is stored even when there is no list yet; LoadItemsAsync applies it once the
    // headers exist.
    _secondaryColor = wrapper.Color;
    UpdateHeaderColors(wrapper.Color);
}

void LeagueTopStatsTabViewModel::UpdateHeaderColors(const QColor& color)
{
    const auto items = Items();
    if (!items)
        return;
    // The lambda captures the collection and the colour but not the tab, so it can still run after
    // the tab is gone.
    Infrastructure::ActionExtensions::OnUIThread([items, color] {
        const Brush brush = Helpers::ColorExtensions::ToSolidColorBrush(color);
        for (const auto& item : items->ItemList()) {
            if (auto* category = dynamic_cast<Items::TopStats::TopPlayerCategoryViewModel*>(item.get()))
                category->SetForeground(brush);
        }
    });
}

void LeagueTopStatsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunFirstLoad(QPointer<LeagueTopStatsTabViewModel>(this), &LeagueTopStatsTabViewModel::LoadItemsAsync));
}

void LeagueTopStatsTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadItemsAsync(); }));
}

void LeagueTopStatsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QCoro::Task<> LeagueTopStatsTabViewModel::LoadItemsAsync()
{
    // The local copy keeps this competition for the whole load, even if a message replaces the
    // field during a wait. With no competition the method returns before BeginLoad, so the load
    // state is not touched.
    const auto tournament = _tournament;
    if (!tournament)
        co_return;
    QPointer<LeagueTopStatsTabViewModel> self(this);
    const QString uniqueId = tournament->UniqueId ? QString::number(*tournament->UniqueId) : QString();
    const QString seasonId = _season ? QString::number(_season->Id) : QString();
    BeginLoad();
    auto request = _dataService->GetUniqueTournamentSeasonTopPlayersAsync(uniqueId, seasonId);
    const auto reply = co_await request;
    if (!self)
        co_return;
    // Any result other than Content ends the load here, before the list is touched, so rows from
    // an earlier load stay.
    if (EndLoadFor(reply, reply && !reply->isEmpty()) != LoadResult::Content)
        co_return;
    const auto sport = tournament->Sport();
    ViewModelCollection::Items items;
    for (const auto& category : *reply) {
        // A category whose player list is missing or empty gets no header.
        if (!category || !category->TopPlayers || category->TopPlayers->isEmpty())
            continue;
        // The sport is written into every player of the category, including those past the third
        // that get no row.
        for (const auto& topPlayer : *category->TopPlayers) {
            if (!topPlayer)
                continue;
            topPlayer->Sport = sport;
            if (topPlayer->Player)
                topPlayer->Player->SetSport(sport);
        }
        items.push_back(_viewModelFactory->CreateViewModel<Items::TopStats::TopPlayerCategoryViewModel, API::Model::TopPlayerCategory>(
            std::make_shared<ModelWrapperContext<API::Model::TopPlayerCategory>>(category)));
        // Counts the rows added, not the positions passed, so a null entry does not use up a
        // place: [A, null, B, C, D] shows A, B and C.
        int shown = 0;
        for (const auto& topPlayer : *category->TopPlayers) {
            if (shown == 3)
                break;
            if (!topPlayer)
                continue;
            auto context = std::make_shared<ModelWrapperContext<API::Model::TopPlayer>>(topPlayer);
            context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(sport);
            items.push_back(_viewModelFactory->CreateViewModel<Items::TopStats::TopPlayerViewModel, API::Model::TopPlayer>(context));
            ++shown;
        }
    }
    // A later load updates the existing collection instead of replacing it, so whatever holds that
    // collection sees the new rows.
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(items)));
    } else {
        auto update = Items()->Update(std::move(items));
        co_await update;
        if (!self)
            co_return;
    }
    // The headers were created above without this colour, and the message that carried it may have
    // come long before, so it has to be applied again after each load.
    if (_secondaryColor)
        UpdateHeaderColors(*_secondaryColor);
}

} // namespace Qorvalynx::ViewModels::Tabs
