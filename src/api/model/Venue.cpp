/*
 * Maps three JSON keys to the nested records of Venue and includes the headers of Country, City
 * and Stadium.
 */
#include "api/model/Venue.h"

#include "api/json/JsonRecord.h"
#include "api/model/Country.h"
#include "api/model/City.h"
#include "api/model/Stadium.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Venue,
    JKey<&Venue::Country>("country"),
    JKey<&Venue::City>("city"),
    JKey<&Venue::Stadium>("stadium"))
QORV_JSON_PARSERS(Venue)

} // namespace Qorvalynx::API::Model
