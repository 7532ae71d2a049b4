/*
 * Defines an integer-keyed row with a timestamp and a numeric vote result, plus the descriptor
 * that maps the three fields to columns.
 */
#pragma once

#include "data/database/TableDescriptor.h"

namespace Qorvalynx::Database {

// Row of "EventVoteTable": the user's fan votes.
struct EventVoteTable
{
    using KeyType = int;

    int PrimaryKey = 0;
    qint64 LastUpdatedTimestamp = 0;
    // The default 0 cannot be told apart from a stored result of 0.
    int VoteResult = 0;

    static const TableDescriptor<EventVoteTable>& Table()
    {
        using namespace Qt::StringLiterals;
        static const TableDescriptor<EventVoteTable> table(u"EventVoteTable"_s, {
            KeyColumn(u"PrimaryKey"_s, &EventVoteTable::PrimaryKey),
            Column(u"LastUpdatedTimestamp"_s, &EventVoteTable::LastUpdatedTimestamp),
            Column(u"VoteResult"_s, &EventVoteTable::VoteResult),
        });
        return table;
    }
};

} // namespace Qorvalynx::Database
