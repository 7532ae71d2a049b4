/*
 * Binds the graph's points and its quantum to their JSON keys; ScoreGraphPoint.h completes the
 * list's element type.
 */
#include "api/model/ScoreGraph.h"

#include "api/json/JsonRecord.h"
#include "api/model/ScoreGraphPoint.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(ScoreGraph,
    JKey<&ScoreGraph::Points>("points"),
    JKey<&ScoreGraph::Quantum>("quantum"))
QORV_JSON_PARSERS(ScoreGraph)

} // namespace Qorvalynx::API::Model
