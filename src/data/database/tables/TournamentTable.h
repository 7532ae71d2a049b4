/*
 * Defines a row with a competition's two ids, names, sport and category, and the descriptor that
 * maps these fields to columns.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "TournamentTable": followed competitions, keyed by the unique-tournament id.
struct TournamentTable
{
    using KeyType = int;

    // Stored in the column "UniqueId", so following and unfollowing work on this number.
    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;
    // An ordinary column beside the key: a competition with Id 40 and unique id 17 is found under
    // 17, and looking up 40 as the key would miss it.
    int Id = 0;
    QString Name;
    QString UniqueName;
    QString SportSlug;
    int CategoryId = 0;
    QString CategoryFlag;
    QString CategoryName;

    static const TableDescriptor<TournamentTable>& Table()
    {
        using namespace Qt::StringLiterals;
        static const TableDescriptor<TournamentTable> table(u"TournamentTable"_s, {
            KeyColumn(u"UniqueId"_s, &TournamentTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &TournamentTable::LastUpdatedTimestamp),
            Column(u"Id"_s, &TournamentTable::Id),
            Column(u"Name"_s, &TournamentTable::Name),
            Column(u"UniqueName"_s, &TournamentTable::UniqueName),
            Column(u"SportSlug"_s, &TournamentTable::SportSlug),
            Column(u"CategoryId"_s, &TournamentTable::CategoryId),
            Column(u"CategoryFlag"_s, &TournamentTable::CategoryFlag),
            Column(u"CategoryName"_s, &TournamentTable::CategoryName),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
