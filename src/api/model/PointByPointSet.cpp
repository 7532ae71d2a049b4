/*
 * Binds one set to its JSON keys and so forms the top of the nesting: a set holds games, and a
 * game holds points.
 */
#include "api/model/PointByPointSet.h"

#include "api/json/JsonRecord.h"
#include "api/model/PointByPointGame.h"
#include "api/model/PointByPointSetScore.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PointByPointSet,
    JKey<&PointByPointSet::Set>("set"),
    JKey<&PointByPointSet::Games>("games"),
    JKey<&PointByPointSet::Score>("score"))
QORV_JSON_PARSERS(PointByPointSet)

} // namespace Qorvalynx::API::Model
