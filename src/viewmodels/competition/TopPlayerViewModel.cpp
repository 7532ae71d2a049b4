/*
 * Turns one top-player record into a row with a player, a value, a match count and a team,
 * building the nested view models through the factory. The sport travels in the context from the
 * creator of the row to the player's view model, and selecting the row is passed on to the player.
 */
#include "viewmodels/competition/TopPlayerViewModel.h"

#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"

namespace Qorvalynx::ViewModels::Items::TopStats {

void TopPlayerViewModel::Initialize(const ContextPtr& context)
{
    const auto topPlayer = context ? context->Model : nullptr;
    if (!topPlayer)
        return;
    const auto sport = context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Sport>>(nullptr);
    // This changes the shared record itself: a context without a sport sets it to null here and on
    // the player below.
    topPlayer->Sport = sport;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    if (topPlayer->Player) {
        topPlayer->Player->SetSport(sport);
        auto playerContext = std::make_shared<ModelWrapperContext<API::Model::Player>>(topPlayer->Player);
        playerContext->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(sport);
        SetPlayer(factory->CreateViewModel<Items::PlayerViewModel, API::Model::Player>(playerContext));
    }
    SetValue(topPlayer->FormattedValue);
    SetMatches(QString::number(topPlayer->Matches));
    // A record without a team leaves the Team property as it was, as a missing player does for
    // Player.
    if (topPlayer->Team) {
        SetTeam(factory->CreateViewModel<Items::TeamViewModel, API::Model::Team>(
            std::make_shared<ModelWrapperContext<API::Model::Team>>(topPlayer->Team)));
    }
}

void TopPlayerViewModel::UpdateCore(ModelWrapper<API::Model::TopPlayer>* other)
{
    auto* topPlayer = dynamic_cast<TopPlayerViewModel*>(other);
    if (!topPlayer)
        return;
    // The nested view models are taken over from the other row, not merged into the current ones.
    SetPlayer(topPlayer->Player());
    SetValue(topPlayer->Value());
    SetMatches(topPlayer->Matches());
    SetTeam(topPlayer->Team());
}

bool TopPlayerViewModel::CanSelect() const
{
    const auto player = Player();
    const auto record = player ? player->Model() : nullptr;
    // A player with an id of 0 or below cannot be selected; OnSelected does not repeat this test.
    return record && record->Id > 0;
}

void TopPlayerViewModel::OnSelected()
{
    if (const auto player = Player())
        player->OnSelected();
}

} // namespace Qorvalynx::ViewModels::Items::TopStats
