#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>

namespace Qorvalynx::API::Model {

// A stage or group of a competition; equal by Id and UniqueId.
struct Tournament : IQorvalynxModel
{
    std::shared_ptr<Model::Season> Season;     // set by EventList::ToFlatList
    qint64 LastRefreshTimestamp = 0;           // kept by the local store
    int Id = 0;
    std::shared_ptr<Model::Category> Category;
    QString Name;
    QString TennisSeasonName;
    int Priority = 0;
    int Order = 0;
    std::optional<int> UniqueId;
    QString UniqueName;
    bool HasEventPlayerStatistics = false;
    bool HasEventPlayerHeatMap = false;
    bool IsActive = false;

    // The sport set, else taken once from the category's sport.
    std::shared_ptr<Model::Sport> Sport() const;
    void SetSport(std::shared_ptr<Model::Sport> sport) { _sport = std::move(sport); }
    // UniqueName unless it is null or blank, else Name.
    QString UniqueNameOrName() const;

    bool operator==(const Tournament& other) const { return Id == other.Id && UniqueId == other.UniqueId; }

    QORV_JSON_RECORD(Tournament);

private:
    mutable std::shared_ptr<Model::Sport> _sport;
};

inline size_t qHash(const Tournament& t, size_t = 0)
{
    return size_t(uint32_t(uint32_t(t.Id) * 397u) ^ uint32_t(t.UniqueId.value_or(0)));
}

} // namespace Qorvalynx::API::Model
