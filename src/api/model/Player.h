#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>

namespace Qorvalynx::API::Model {

// A player; equal by Id.
struct Player : IQorvalynxModel
{
    static constexpr auto ForwardPositionShort = "F";
    static constexpr auto MidfielderPositionShort = "M";
    static constexpr auto DefensePositionShort = "D";
    static constexpr auto GoalkeeperPositionShort = "G";
    static constexpr auto ForwardPosition = "FW";
    static constexpr auto MidfielderPosition = "MF";
    static constexpr auto DefensePosition = "DF";
    static constexpr auto GoalkeeperPosition = "GK";

    int Id = 0;
    QString Name;
    QString ShortName;
    std::shared_ptr<Model::Team> Team;
    QString Position;
    std::optional<int> Weight;
    std::optional<int> ShirtNumber;
    std::optional<int> Height;
    QString DateOfBirth;
    QString PreferredFoot;
    QString Nationality;
    QString Flag;
    QString DateOfBirthFormated;
    std::optional<qint64> DateOfBirthTimestamp;
    std::optional<int> Age;
    QString MarketValueCurrency;
    bool HasTransferHistory = false;
    std::optional<qint64> ContractUntilTimestamp;
    std::optional<qint64> MarketValue;
    bool HasImage = false;
    std::optional<QList<std::shared_ptr<PlayerStatisticsInfo>>> Statistics;

    // The sport set, else taken once from the team's sport.
    std::shared_ptr<Model::Sport> Sport() const;
    void SetSport(std::shared_ptr<Model::Sport> sport) { _sport = std::move(sport); }
    // "F" -> "FW", "M" -> "MF", "D" -> "DF", "G" -> "GK"; basketball and other positions unchanged.
    QString TwoLetterPosition() const;
    // "1.5M EUR": the market value in thousands (K), millions (M) or billions (B) and the currency.
    QString MarketValueFormatted() const;

    bool operator==(const Player& other) const { return Id == other.Id; }

    QORV_JSON_RECORD(Player);

private:
    mutable std::shared_ptr<Model::Sport> _sport;
};

inline size_t qHash(const Player& player, size_t = 0) { return size_t(player.Id); }

} // namespace Qorvalynx::API::Model
