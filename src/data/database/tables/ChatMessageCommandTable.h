/*
 * Defines a text-keyed row with a timestamp, plus the descriptor that maps the two fields to
 * columns; no comment text is stored, just the composed key.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "ChatMessageCommandTable": upvoted chat comments (channel id, ",", comment time).
struct ChatMessageCommandTable
{
    using KeyType = QString;

    qint64 LastUpdatedTimestamp = 0;
    // One string carries both parts of the key, for example "12,3400" for channel 12 and time
    // 3400.
    QString PrimaryKey;

    static const TableDescriptor<ChatMessageCommandTable>& Table()
    {
        using namespace Qt::StringLiterals;
        static const TableDescriptor<ChatMessageCommandTable> table(u"ChatMessageCommandTable"_s, {
            Column(u"LastUpdatedTimestamp"_s, &ChatMessageCommandTable::LastUpdatedTimestamp),
            KeyColumn(u"PrimaryKey"_s, &ChatMessageCommandTable::PrimaryKey),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
