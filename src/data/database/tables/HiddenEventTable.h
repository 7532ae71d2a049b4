/*
 * Defines an integer-keyed row with a timestamp and the descriptor for its two columns; the
 * existence of the row is what marks an event as hidden.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "HiddenEventTable": hidden events.
struct HiddenEventTable
{
    using KeyType = int;

    qint64 LastUpdatedTimestamp = 0;
    int PrimaryKey = 0;

    static const TableDescriptor<HiddenEventTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // KeyColumn marks the key, which need not be listed first.
        static const TableDescriptor<HiddenEventTable> table(u"HiddenEventTable"_s, {
            Column(u"LastUpdatedTimestamp"_s, &HiddenEventTable::LastUpdatedTimestamp),
            KeyColumn(u"PrimaryKey"_s, &HiddenEventTable::PrimaryKey),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
