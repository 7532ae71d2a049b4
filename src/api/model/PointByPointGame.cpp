/*
 * Binds one game to its JSON keys, joining the list of points with the score record that belongs
 * to the game.
 */
#include "api/model/PointByPointGame.h"

#include "api/json/JsonRecord.h"
#include "api/model/PointByPointGameScore.h"
#include "api/model/PointByPointPoint.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(PointByPointGame,
    JKey<&PointByPointGame::Game>("game"),
    JKey<&PointByPointGame::Points>("points"),
    JKey<&PointByPointGame::Score>("score"))
QORV_JSON_PARSERS(PointByPointGame)

} // namespace Qorvalynx::API::Model
