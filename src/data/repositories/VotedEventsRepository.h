/*
 * Records the user's vote per event and translates between the vote type and the integer code in
 * its table. AddVote and GetVote go through the inherited storage, which calls the two
 * conversions; a vote on event 42 for the away team is stored as key 42 with result 2 and read
 * back as AwayTeamWin.
 */
#pragma once

#include "data/repositories/IVotedEventsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class VotedEventsRepository : public Database::Repository::EventVoteRepository<EventVoteDomainModel>,
                              public IVotedEventsRepository
{
    using Base = Database::Repository::EventVoteRepository<EventVoteDomainModel>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit VotedEventsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    void AddVote(int eventid, VoteType voteType) override { Add({EventVoteDomainModel{eventid, voteType}}); }

    VoteType GetVote(int eventid) override
    {
        auto vote = FindByPK(eventid);
        // None is the answer both for an event without a row and for a row that stores no vote.
        return vote ? vote->Vote : VoteType::None;
    }

    // Stored codes: 1 home win, 2 away win, 3 draw, 0 none.
    static int ToVoteResult(VoteType vote)
    {
        // The codes differ from the enum's own values (HomeTeamWin is 0 but is stored as 1), so a
        // cast cannot replace this mapping.
        switch (vote) {
        case VoteType::HomeTeamWin: return 1;
        case VoteType::AwayTeamWin: return 2;
        case VoteType::Draw: return 3;
        default: return 0;
        }
    }

    static VoteType FromVoteResult(int result)
    {
        switch (result) {
        case 1: return VoteType::HomeTeamWin;
        case 2: return VoteType::AwayTeamWin;
        case 3: return VoteType::Draw;
        // An unknown code, such as 7, reads as no vote.
        default: return VoteType::None;
        }
    }

protected:
    Database::EventVoteTable ToEntityModel(const EventVoteDomainModel& item) override
    {
        Database::EventVoteTable row;
        row.PrimaryKey = item.EventId;
        row.VoteResult = ToVoteResult(item.Vote);
        return row;
    }

    EventVoteDomainModel ToDomainModel(const Database::EventVoteTable& row) override
    {
        return EventVoteDomainModel{row.PrimaryKey, FromVoteResult(row.VoteResult)};
    }
};

} // namespace Qorvalynx::Repositories
