/*
 * Maps one session result to JSON and implements its equality and hash, which delegate to the
 * nested driver and team and so need both full types.
 */
#include "api/model/FormulaSessionDriver.h"

#include "api/json/JsonRecord.h"
#include "api/model/FormulaDriver.h"
#include "api/model/FormulaTeam.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(FormulaSessionDriver,
    JKey<&FormulaSessionDriver::Driver>("driver"),
    JKey<&FormulaSessionDriver::Team>("team"),
    JKey<&FormulaSessionDriver::Number>("number"),
    JKey<&FormulaSessionDriver::Duration>("duration"),
    JKey<&FormulaSessionDriver::Gap>("gap"),
    JKey<&FormulaSessionDriver::Laps>("laps"),
    JKey<&FormulaSessionDriver::Pits>("pits"),
    JKey<&FormulaSessionDriver::Rank>("rank"),
    JKey<&FormulaSessionDriver::Grid>("grid"))
QORV_JSON_PARSERS(FormulaSessionDriver)

bool FormulaSessionDriver::operator==(const FormulaSessionDriver& other) const
{
    // Two results of the same driver and team are equal even if rank or laps differ.
    return ObjectEquals(Driver, other.Driver) && ObjectEquals(Team, other.Team);
}

int FormulaSessionDriver::GetHashCode() const
{
    const uint32_t driver = Driver ? uint32_t(Driver->GetHashCode()) : 0u;
    const uint32_t team = Team ? uint32_t(Team->GetHashCode()) : 0u;
    // Driver id 2 with team id 3 gives 794 ^ 3 = 793. Unsigned arithmetic lets a large product
    // wrap without signed overflow.
    return int((driver * 397u) ^ team);
}

} // namespace Qorvalynx::API::Model
