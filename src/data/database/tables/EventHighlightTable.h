/*
 * Defines an integer-keyed row with a timestamp and the descriptor that maps both fields to
 * columns, so a row records no more than that its key is present.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "EventHighlightTable": watched highlight videos.
struct EventHighlightTable
{
    using KeyType = int;

    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;

    static const TableDescriptor<EventHighlightTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // Built on the first call and shared by later ones.
        static const TableDescriptor<EventHighlightTable> table(u"EventHighlightTable"_s, {
            KeyColumn(u"PrimaryKey"_s, &EventHighlightTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &EventHighlightTable::LastUpdatedTimestamp),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
