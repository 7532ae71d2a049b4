#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct CategoryTournamentsSection;
struct TournamentList;

// The tennis competitions of a category, as one list or in titled sections.
struct CategoryTournaments : IQorvalynxModel
{
    QString Type;
    std::optional<QList<std::shared_ptr<Model::CategoryTournamentsSection>>> Sections;
    std::shared_ptr<Model::TournamentList> List;
    int GoToItem = 0;

    static inline const QString SimpleType = QStringLiteral("list-simple");
    static inline const QString SectionsType = QStringLiteral("list-sections");

    QORV_JSON_RECORD(CategoryTournaments);
};

} // namespace Qorvalynx::API::Model
