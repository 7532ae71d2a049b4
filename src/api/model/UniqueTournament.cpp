/*
 * Maps the keys of a competition and can turn it into a Tournament for code that works with that
 * type.
 */
#include "api/model/UniqueTournament.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Sport.h"
#include "api/model/Tournament.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(UniqueTournament,
    JKey<&UniqueTournament::Id>("id"),
    JKey<&UniqueTournament::Name>("name"),
    JKey<&UniqueTournament::Priority>("priority"),
    JKey<&UniqueTournament::Category>("category"))
QORV_JSON_PARSERS(UniqueTournament)

std::shared_ptr<Tournament> UniqueTournament::ToTournament() const
{
    auto tournament = std::make_shared<Tournament>();
    // The new tournament's own Id stays 0 and its Name empty, so two results of this method
    // compare equal exactly when their UniqueId matches.
    tournament->UniqueId = Id;
    tournament->UniqueName = Name;
    tournament->Priority = Priority;
    tournament->Category = Category;
    // Setting the sport here makes Tournament::Sport() return football when there is no category
    // or the category has no sport.
    tournament->SetSport(Category && Category->Sport ? Category->Sport : Sport::Football());
    return tournament;
}

} // namespace Qorvalynx::API::Model
