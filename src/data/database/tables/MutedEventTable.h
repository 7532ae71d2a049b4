/*
 * Defines an integer-keyed row with a timestamp and its column descriptor; an event counts as
 * muted for as long as its row exists.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "MutedEventTable": muted events.
struct MutedEventTable
{
    using KeyType = int;

    qint64 LastUpdatedTimestamp = 0;
    int PrimaryKey = 0;

    static const TableDescriptor<MutedEventTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // Both columns share their names with the members they bind.
        static const TableDescriptor<MutedEventTable> table(u"MutedEventTable"_s, {
            Column(u"LastUpdatedTimestamp"_s, &MutedEventTable::LastUpdatedTimestamp),
            KeyColumn(u"PrimaryKey"_s, &MutedEventTable::PrimaryKey),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
