/*
 * Fills a season item either from its record or from another item, in both cases through the
 * setters.
 */
#include "viewmodels/common/SeasonViewModel.h"

namespace Qorvalynx::ViewModels::Items {

void SeasonViewModel::Initialize(const ContextPtr&)
{
    // Without a record the item keeps the values it has.
    const auto season = Model();
    if (!season)
        return;
    SetName(season->Name);
    SetSlug(season->Slug);
    SetYear(season->Year);
    SetHasStandings(season->HasStandings);
    SetHasTopPlayers(season->HasTopPlayers);
    SetHasEvents(season->HasEvents);
    SetHasTournamentInfo(season->HasTournamentInfo);
    SetHasCupTree(season->HasCupTree);
}

void SeasonViewModel::UpdateCore(ModelWrapper<API::Model::Season>* other)
{
    // Null or an item of another type fails the cast and changes nothing. A property added to
    // Initialize belongs here too, or an updated item would keep its old value.
    auto* item = dynamic_cast<SeasonViewModel*>(other);
    if (!item)
        return;
    SetName(item->Name());
    SetSlug(item->Slug());
    SetYear(item->Year());
    SetHasStandings(item->HasStandings());
    SetHasEvents(item->HasEvents());
    SetHasTopPlayers(item->HasTopPlayers());
    SetHasTournamentInfo(item->HasTournamentInfo());
    SetHasCupTree(item->HasCupTree());
}

} // namespace Qorvalynx::ViewModels::Items
