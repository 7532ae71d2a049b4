/*
 * Defines an integer-keyed row with a timestamp and the descriptor that maps both to columns of
 * "PinnedLeagues".
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "PinnedLeagues": pinned competitions.
struct PinnedLeagueTable
{
    using KeyType = int;

    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;

    static const TableDescriptor<PinnedLeagueTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // Neither the table name nor the key column "Id" matches its C++ name, so queries must use
        // these strings.
        static const TableDescriptor<PinnedLeagueTable> table(u"PinnedLeagues"_s, {
            KeyColumn(u"Id"_s, &PinnedLeagueTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &PinnedLeagueTable::LastUpdatedTimestamp),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
