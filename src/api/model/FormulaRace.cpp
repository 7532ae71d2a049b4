/*
 * Maps a race weekend's JSON object to FormulaRace and defines its parsers. The nested weather,
 * status and session records are only forward-declared in the header, so their full types are
 * included here.
 */
#include "api/model/FormulaRace.h"

#include "api/json/JsonRecord.h"
#include "api/model/FormulaSession.h"
#include "api/model/FormulaWeather.h"
#include "api/model/Status.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// The sessions come under seven separate keys rather than in an array, so a new session needs both
// a field in the header and an entry here. The key "race" fills the session member Race, not
// another FormulaRace.
QORV_JSON_KEYS(FormulaRace,
    JKey<&FormulaRace::Id>("id"),
    JKey<&FormulaRace::Name>("name"),
    JKey<&FormulaRace::Season>("season"),
    JKey<&FormulaRace::City>("city"),
    JKey<&FormulaRace::Country>("country"),
    JKey<&FormulaRace::RaceDistance>("raceDistance"),
    JKey<&FormulaRace::Laps>("laps"),
    JKey<&FormulaRace::CircuitName>("circuitName"),
    JKey<&FormulaRace::CircuitLength>("circuitLength"),
    JKey<&FormulaRace::LapRecord>("lapRecord"),
    JKey<&FormulaRace::Weather>("weather"),
    JKey<&FormulaRace::CurrentLap>("currentLap"),
    JKey<&FormulaRace::Status>("status"),
    JKey<&FormulaRace::Winner>("winner"),
    JKey<&FormulaRace::Practice1>("practice1"),
    JKey<&FormulaRace::Practice2>("practice2"),
    JKey<&FormulaRace::Practice3>("practice3"),
    JKey<&FormulaRace::Qualifying1>("qualifying1"),
    JKey<&FormulaRace::Qualifying2>("qualifying2"),
    JKey<&FormulaRace::Qualifying3>("qualifying3"),
    JKey<&FormulaRace::Race>("race"),
    JKey<&FormulaRace::StartDateTimestamp>("startDateTimestamp"),
    JKey<&FormulaRace::EndDateTimestamp>("endDateTimestamp"),
    JKey<&FormulaRace::Flag>("flag"))
QORV_JSON_PARSERS(FormulaRace)

} // namespace Qorvalynx::API::Model
