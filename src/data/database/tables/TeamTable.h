/*
 * Defines a row with a team's id, name and sport, and the descriptor that maps these fields to
 * columns of "Teams".
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "Teams": followed teams.
struct TeamTable
{
    using KeyType = int;

    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;
    QString Name;
    QString SportSlug;

    static const TableDescriptor<TeamTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // The member PrimaryKey is bound to the column "Id"; the other columns carry their
        // member's name.
        static const TableDescriptor<TeamTable> table(u"Teams"_s, {
            KeyColumn(u"Id"_s, &TeamTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &TeamTable::LastUpdatedTimestamp),
            Column(u"Name"_s, &TeamTable::Name),
            Column(u"SportSlug"_s, &TeamTable::SportSlug),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
