// The picture addresses of the sports-data service, declared once like the endpoint operations:
// IDataService, DataService and FakeDataService are generated from this table. The builders make no
// request: they fill the template by position under the current host, in the normal request class.
//
// One row per builder:
//   X(Name, TemplateConstant, "path template", ReturnType, (argument names in token order))
// ReturnType is QString (the address written out) or QUrl (the address itself).
#pragma once

#include <QString>
#include <QUrl>

#define QORV_DATA_SERVICE_ADDRESS_BUILDERS(X)                                                                      \
    X(GetEventJerseyUri, EventJerseyUriPattern, "/event/{id}/jersey/{team}/{type}", QString, (id, team, position))  \
    X(GetEventLineupsImageUri, EventLineupsImageUriPattern, "/event/{id}/lineups/image", QString, (id))             \
    X(GetFormulaDriverImageUri, FormulaDriverImageUriPattern, "/formula/driver/{id}/image", QUrl, (id))             \
    X(GetFormulaTeamImageUri, FormulaTeamImageUriPattern, "/formula/team/{id}/image", QUrl, (id))                   \
    X(GetFormulaRaceCircuitImageUri, FormulaRaceCircuitImageUriPattern, "/formula/race/{id}/circuit-image", QUrl,   \
      (id))                                                                                                         \
    X(GetFormulaRaceHeaderImageUri, FormulaRaceHeaderImageUriPattern, "/formula/race/{id}/header-image", QUrl, (id)) \
    X(GetPlayerImageUri, PlayerImageUriPattern, "/player/{id}/image", QString, (id))                                \
    X(GetTeamLogoUri, TeamLogoUriPattern, "/team/{id}/logo", QString, (id))                                         \
    X(GetTournamentLogoUri, TournamentLogoUriPattern, "/tournament/{id}/logo", QString, (id))                       \
    X(GetUniqueTournamentLogoUri, UniqueTournamentLogoUriPattern, "/unique-tournament/{id}/logo", QString, (id))

namespace Qorvalynx::API::Addresses {

// The address as the builder returns it: itself, or written out fully encoded.
template <class T>
T As(const QUrl& url)
{
    if constexpr (std::is_same_v<T, QString>)
        return url.toString(QUrl::FullyEncoded);
    else
        return url;
}

} // namespace Qorvalynx::API::Addresses
