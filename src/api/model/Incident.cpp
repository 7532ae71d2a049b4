/*
 * Maps an incident's JSON object to the record and derives its class from the type text. Reading
 * "incidentType" goes through SetIncidentType, so a parsed incident gets its text and class
 * together.
 */
#include "api/model/Incident.h"

#include "api/json/JsonRecord.h"
#include "api/model/Player.h"

namespace Qorvalynx::API::Model {

void Incident::SetIncidentType(QString incidentType)
{
    _incidentType = std::move(incidentType);
    static const std::pair<const char*, Class> classes[] = {
        {IncidentTypeGoal, Class::Goal}, {IncidentTypeCard, Class::Card},
        {IncidentTypeSubstitution, Class::Substitution}, {IncidentTypeInjuryTime, Class::InjuryTime},
        {IncidentTypePeriod, Class::Period}, {IncidentTypePenalty, Class::Penalty},
        {IncidentTypePenaltyTaker, Class::PenaltyTaker}};
    // Reset first, so that giving a record a new, unlisted type does not leave the old class
    // behind.
    IncidentClass = Class::Unknown;
    if (_incidentType.isNull())
        return;
    for (const auto& [name, cls] : classes) {
        // Whole strings are compared, so "penaltyTaker" passes the "penalty" row and gets
        // PenaltyTaker, while "Goal" matches nothing and stays Unknown.
        if (_incidentType == QLatin1StringView(name)) {
            IncidentClass = cls;
            return;
        }
    }
}

// The first entry names a getter and a setter; storing the text without the setter would leave
// IncidentClass at Unknown.
QORV_JSON_KEYS(Incident,
    JKey<&Incident::IncidentType, &Incident::SetIncidentType>("incidentType"),
    JKey<&Incident::Time>("time"),
    JKey<&Incident::AddedTime>("addedTime"),
    JKey<&Incident::Type>("type"),
    JKey<&Incident::Player>("player"),
    JKey<&Incident::PlayerTeam>("playerTeam"),
    JKey<&Incident::Reason>("reason"),
    JKey<&Incident::From>("from"),
    JKey<&Incident::HomeScore>("homeScore"),
    JKey<&Incident::AwayScore>("awayScore"),
    JKey<&Incident::Assist1>("assist1"),
    JKey<&Incident::Assist2>("assist2"),
    JKey<&Incident::ScoringTeam>("scoringTeam"),
    JKey<&Incident::PlayerIn>("playerIn"),
    JKey<&Incident::PlayerOut>("playerOut"),
    JKey<&Incident::Injury>("injury"),
    JKey<&Incident::Missed>("missed"),
    JKey<&Incident::Description>("description"),
    JKey<&Incident::Length>("length"),
    JKey<&Incident::Text>("text"))
QORV_JSON_PARSERS(Incident)

} // namespace Qorvalynx::API::Model
