/*
 * Defines an integer-keyed row with a timestamp and the descriptor for its two columns, so a
 * notification counts as dismissed once its key is present.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "ServerNotificationTable": dismissed server notifications.
struct ServerNotificationTable
{
    using KeyType = int;

    qint64 LastUpdatedTimestamp = 0;
    int PrimaryKey = 0;

    static const TableDescriptor<ServerNotificationTable>& Table()
    {
        using namespace Qt::StringLiterals;
        // The static lives until the program ends, so callers may keep the returned reference.
        static const TableDescriptor<ServerNotificationTable> table(u"ServerNotificationTable"_s, {
            Column(u"LastUpdatedTimestamp"_s, &ServerNotificationTable::LastUpdatedTimestamp),
            KeyColumn(u"PrimaryKey"_s, &ServerNotificationTable::PrimaryKey),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
