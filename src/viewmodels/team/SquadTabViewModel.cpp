/*
 * Loads a team's players into a list and, for football, puts a position header before each run of
 * players sharing a position. The team comes as an event aggregator message and the first one is
 * kept. The first activation and a refresh both lead to LoadSquad, which reports its start and
 * outcome through BeginLoad and EndLoad.
 */
#include "viewmodels/team/SquadTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "foundation/async/TaskExtensions.h"
#include "viewmodels/common/TabLoading.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/common/PlayerViewModel.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;

namespace Qorvalynx::ViewModels::Tabs {

SquadTabViewModel::SquadTabViewModel()
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

SquadTabViewModel::~SquadTabViewModel()
{
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString SquadTabViewModel::Header() const
{
    return Localization::Strings::TeamDetailsPageViewSquad();
}

void SquadTabViewModel::Handle(const std::shared_ptr<API::Model::Team>& team)
{
    if (!_team)
        _team = team;
}

SquadTabViewModel::PlayerPositionType SquadTabViewModel::GetPositionTypeFromString(const QString& position)
{
    // The match is exact and case-sensitive: "G" is a goalkeeper, while "g", an empty or a null
    // text falls through to Unknown.
    if (position == u"F"_s)
        return PlayerPositionType::Forward;
    if (position == u"M"_s)
        return PlayerPositionType::Midfielder;
    if (position == u"D"_s)
        return PlayerPositionType::Defender;
    if (position == u"G"_s)
        return PlayerPositionType::Goalkeeper;
    return PlayerPositionType::Unknown;
}

void SquadTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunFirstLoad(QPointer<SquadTabViewModel>(this), &SquadTabViewModel::LoadSquad));
}

void SquadTabViewModel::OnRefresh()
{
    // Runs whether or not the tab is already loaded, unlike OnActivate.
    Async::Detach(RunTaskAsync([this] { return LoadSquad(); }));
}

void SquadTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QCoro::Task<> SquadTabViewModel::LoadSquad()
{
    QPointer<SquadTabViewModel> self(this);
    BeginLoad();
    // The local copy shares ownership, so the team stays alive across the await. With no team yet,
    // nothing is requested and the outcome depends on the items already present.
    if (const auto team = _team) {
        auto request = _dataService->GetTeamPlayersAsync(QString::number(team->Id));
        const auto players = co_await request;
        if (!self)
            co_return;
        // No list at all means failure, unlike an empty list. Returning here leaves earlier rows
        // and the empty state as they were.
        if (!players) {
            EndLoad(LoadResult::Failed);
            co_return;
        }
        if (players) {
            const bool football = API::Model::ObjectEquals(team->Sport, API::Model::Sport::Football());
            ViewModelCollection::Items rows;
            // Starts out null, so leading players with a null position get no header, whereas an
            // empty position gets one of type Unknown.
            QString previous;
            for (const auto& player : *players) {
                if (!player)
                    continue;
                auto context = std::make_shared<ModelWrapperContext<API::Model::Player>>(player);
                // Passes the team's sport along in the context, next to the player model.
                context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(team->Sport);
                auto row = _viewModelFactory->CreateViewModel<Items::PlayerViewModel, API::Model::Player>(context);
                // Null and empty position texts are different positions here, as the service sends them.
                const bool newPosition = player->Position.isNull() != previous.isNull() || player->Position != previous;
                // Headers follow changes between neighbours, not a sort: G, G, D gives header, two
                // players, header, player, which is 5 rows, while G, D, G gives three headers.
                if (football && newPosition) {
                    previous = player->Position;
                    auto headerContext = std::make_shared<ViewModelContext>();
                    headerContext->WithPropertyOfType<PlayerPositionType>(GetPositionTypeFromString(player->Position));
                    rows.push_back(_viewModelFactory->CreateViewModel<Items::TeamDetails::SquadPositionHeaderViewModel>(headerContext));
                }
                rows.push_back(row);
            }
            // The first load creates the collection; later ones update that same object, so
            // whatever is bound to it stays attached.
            if (!Items()) {
                SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
            } else {
                auto update = Items()->Update(std::move(rows));
                co_await update;
                // The update is a second suspension, so the tab may be gone by now even though the
                // earlier check passed.
                if (!self)
                    co_return;
            }
        }
    }
    // Must follow the update, because it counts the new rows, and EndLoad below derives its result
    // from this flag.
    SetShowEmptyState(!Items() || Items()->Count() == 0);
    EndLoad(ShowEmptyState() ? LoadResult::Empty : LoadResult::Content);
}

} // namespace Qorvalynx::ViewModels::Tabs
