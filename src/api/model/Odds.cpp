/*
 * Maps the single-market odds record to JSON. Prices come in three notations (plain numbers,
 * fractional text and American text), each with a current, an initial and a live set for the
 * outcomes 1, 2 and X, which makes 27 of the keys. The remaining keys carry the source and odds
 * ids, the bet slip links, the record's own id, the change values and the live flag.
 */
#include "api/model/Odds.h"

#include "api/json/JsonRecord.h"
#include "api/model/Event.h"
#include "api/model/Sport.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

// Each key is the member name with its first letter in lower case, so LiveFractionalOddsX pairs
// with "liveFractionalOddsX". The pairs are written out one by one, so a new member needs its own
// entry. Sport and Event have none and stay null unless other code sets them.
QORV_JSON_KEYS(Odds,
    JKey<&Odds::Odds1>("odds1"),
    JKey<&Odds::Odds2>("odds2"),
    JKey<&Odds::OddsX>("oddsX"),
    JKey<&Odds::InitialOdds1>("initialOdds1"),
    JKey<&Odds::InitialOdds2>("initialOdds2"),
    JKey<&Odds::InitialOddsX>("initialOddsX"),
    JKey<&Odds::LiveOdds1>("liveOdds1"),
    JKey<&Odds::LiveOdds2>("liveOdds2"),
    JKey<&Odds::LiveOddsX>("liveOddsX"),
    JKey<&Odds::FractionalOdds1>("fractionalOdds1"),
    JKey<&Odds::FractionalOdds2>("fractionalOdds2"),
    JKey<&Odds::FractionalOddsX>("fractionalOddsX"),
    JKey<&Odds::InitialFractionalOdds1>("initialFractionalOdds1"),
    JKey<&Odds::InitialFractionalOdds2>("initialFractionalOdds2"),
    JKey<&Odds::InitialFractionalOddsX>("initialFractionalOddsX"),
    JKey<&Odds::LiveFractionalOdds1>("liveFractionalOdds1"),
    JKey<&Odds::LiveFractionalOdds2>("liveFractionalOdds2"),
    JKey<&Odds::LiveFractionalOddsX>("liveFractionalOddsX"),
    JKey<&Odds::AmericanOdds1>("americanOdds1"),
    JKey<&Odds::AmericanOdds2>("americanOdds2"),
    JKey<&Odds::AmericanOddsX>("americanOddsX"),
    JKey<&Odds::InitialAmericanOdds1>("initialAmericanOdds1"),
    JKey<&Odds::InitialAmericanOdds2>("initialAmericanOdds2"),
    JKey<&Odds::InitialAmericanOddsX>("initialAmericanOddsX"),
    JKey<&Odds::LiveAmericanOdds1>("liveAmericanOdds1"),
    JKey<&Odds::LiveAmericanOdds2>("liveAmericanOdds2"),
    JKey<&Odds::LiveAmericanOddsX>("liveAmericanOddsX"),
    JKey<&Odds::Bet365SourceId>("bet365SourceId"),
    JKey<&Odds::Bet365OddsId1>("bet365OddsId1"),
    JKey<&Odds::Bet365OddsId2>("bet365OddsId2"),
    JKey<&Odds::Bet365OddsIdX>("bet365OddsIdX"),
    JKey<&Odds::BetSlipLink1>("betSlipLink1"),
    JKey<&Odds::BetSlipLink2>("betSlipLink2"),
    JKey<&Odds::BetSlipLinkX>("betSlipLinkX"),
    JKey<&Odds::Id>("id"),
    JKey<&Odds::Odds1Change>("odds1Change"),
    JKey<&Odds::Odds2Change>("odds2Change"),
    JKey<&Odds::OddsXChange>("oddsXChange"),
    JKey<&Odds::LiveOddsEnabled>("liveOddsEnabled"))
QORV_JSON_PARSERS(Odds)

} // namespace Qorvalynx::API::Model
