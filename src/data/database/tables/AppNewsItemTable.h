/*
 * Defines a row holding just a text key and a timestamp, with a shared descriptor that maps both
 * to columns, so the presence of a key is the whole record.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "AppNewsItemTable": news items the user has seen.
struct AppNewsItemTable
{
    using KeyType = QString;

    qint64 LastUpdatedTimestamp = 0;
    // Has to stay the same type as KeyType.
    QString PrimaryKey;

    static const TableDescriptor<AppNewsItemTable>& Table()
    {
        using namespace Qt::StringLiterals;
        static const TableDescriptor<AppNewsItemTable> table(u"AppNewsItemTable"_s, {
            Column(u"LastUpdatedTimestamp"_s, &AppNewsItemTable::LastUpdatedTimestamp),
            KeyColumn(u"PrimaryKey"_s, &AppNewsItemTable::PrimaryKey),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
