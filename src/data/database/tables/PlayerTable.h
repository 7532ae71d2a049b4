/*
 * Defines a row with a player's id, name, sport and team, and the descriptor that maps these
 * fields to columns of "Players".
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "Players": followed players.
struct PlayerTable
{
    using KeyType = int;

    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;
    QString SportSlug;
    QString Name;
    // Id and name of the team are stored with the player, so they can be read without a row in
    // "Teams"; 0 is the default when none is set.
    int TeamId = 0;
    QString TeamName;

    static const TableDescriptor<PlayerTable>& Table()
    {
        using namespace Qt::StringLiterals;
        static const TableDescriptor<PlayerTable> table(u"Players"_s, {
            KeyColumn(u"Id"_s, &PlayerTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &PlayerTable::LastUpdatedTimestamp),
            Column(u"SportSlug"_s, &PlayerTable::SportSlug),
            Column(u"Name"_s, &PlayerTable::Name),
            Column(u"TeamId"_s, &PlayerTable::TeamId),
            Column(u"TeamName"_s, &PlayerTable::TeamName),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
