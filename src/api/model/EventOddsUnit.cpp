/*
 * Reads one priced choice and filters its bet-slip address before returning it. Both overloads
 * follow the same steps, so a change to one belongs in the other as well.
 */
#include "api/model/EventOddsUnit.h"

#include "api/addresses/WebAddress.h"
#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(EventOddsUnit,
    JKey<&EventOddsUnit::DecimalValue>("decimalValue"),
    JKey<&EventOddsUnit::FractionalValue>("fractionalValue"),
    JKey<&EventOddsUnit::AmericanValue>("americanValue"),
    JKey<&EventOddsUnit::Change>("change"),
    JKey<&EventOddsUnit::BetSlipLink>("betSlipLink"),
    JKey<&EventOddsUnit::Choice>("choice"),
    JKey<&EventOddsUnit::Winning>("winning"))

// A bet-slip address is opened in the browser: only http(s) addresses are kept.
std::shared_ptr<EventOddsUnit> EventOddsUnit::Parse(JsonReader reader)
{
    // The read can give null, which is returned as it is.
    auto unit = JsonRecord::Read<EventOddsUnit>(reader);
    if (unit)
        unit->BetSlipLink = WebAddressOrNull(unit->BetSlipLink);
    return unit;
}

std::shared_ptr<EventOddsUnit> EventOddsUnit::Parse(const JsonNode& node)
{
    auto unit = JsonRecord::Read<EventOddsUnit>(node);
    // Without this step the node overload would hand out the address exactly as it was read.
    if (unit)
        unit->BetSlipLink = WebAddressOrNull(unit->BetSlipLink);
    return unit;
}

} // namespace Qorvalynx::API::Model
