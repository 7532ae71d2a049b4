#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct LineupsPlayer;
struct Substitute;
struct LineupsColor;
struct TeamAverageRatings;

// The line-ups of a match (also the reply of the per-player statistics of a match). The players of
// a side are sorted by position whenever the side is set.
struct EventLineups : IQorvalynxModel
{
    using PlayerList = QList<std::shared_ptr<LineupsPlayer>>;
    using IncidentMap = JsonMap<std::optional<QList<std::shared_ptr<Incident>>>>;

    const std::optional<PlayerList>& Home() const { return _home; }
    void SetHome(std::optional<PlayerList> value) { _home = value ? std::optional(SortLineupsPlayerList(*value)) : std::nullopt; }
    const std::optional<PlayerList>& Away() const { return _away; }
    void SetAway(std::optional<PlayerList> value) { _away = value ? std::optional(SortLineupsPlayerList(*value)) : std::nullopt; }

    QString HomeFormation;
    QString AwayFormation;
    // Keyed by the id of the player who came on, as decimal text.
    std::optional<JsonMap<std::shared_ptr<Substitute>>> HomeSubstitutes;
    std::optional<JsonMap<std::shared_ptr<Substitute>>> AwaySubstitutes;
    // Each player's incidents, keyed by the player's id as decimal text.
    std::optional<IncidentMap> HomeIncidents;
    std::optional<IncidentMap> AwayIncidents;
    std::shared_ptr<LineupsColor> HomeColor;
    std::shared_ptr<LineupsColor> AwayColor;
    std::shared_ptr<Model::Manager> HomeManager;
    std::shared_ptr<Model::Manager> AwayManager;
    std::shared_ptr<Model::TeamAverageRatings> TeamAverageRatings;

    // The entries with a position above 0, ordered by position; equal positions keep their order.
    static PlayerList SortLineupsPlayerList(const PlayerList& players);

    QORV_JSON_RECORD(EventLineups);

private:
    std::optional<PlayerList> _home;
    std::optional<PlayerList> _away;
};

} // namespace Qorvalynx::API::Model
