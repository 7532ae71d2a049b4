/*
 * Builds the model records that home page tests hand to the fake data service, from single matches
 * up to whole replies. Ids, names and team ids are derived from the numbers a test passes in, so
 * an expected row can be worked out without looking into the record. Each call creates new
 * objects, and a test may change one record without touching another.
 */
#pragma once

#include "api/model/Category.h"
#include "api/model/CategoryList.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"

#include <memory>

namespace Qorvalynx::Tests::Home {

// Takes id and unique id separately, as pins and grouping may go by different ones. Name and
// UniqueName get the same text.
inline std::shared_ptr<API::Model::Tournament> MakeTournament(int id, int uniqueId, const QString& name = QStringLiteral("Cup"))
{
    auto tournament = std::make_shared<API::Model::Tournament>();
    tournament->Id = id;
    tournament->UniqueId = uniqueId;
    tournament->Name = name;
    tournament->UniqueName = name;
    return tournament;
}

// Team ids come from the match id, so match 4 has teams 40 and 41 and the teams of different
// matches do not clash. Sport and Tournament stay unset, and Status is present but not filled in.
// The default start is 15 January 2027, 8:00 UTC; pass a start when the day matters.
inline std::shared_ptr<API::Model::Event> MakeMatch(int id, qint64 start = 1'800'000'000)
{
    auto event = std::make_shared<API::Model::Event>();
    event->Id = id;
    event->StartTimestamp = start;
    event->HomeTeam = std::make_shared<API::Model::Team>();
    event->HomeTeam->Id = id * 10;
    event->HomeTeam->Name = QStringLiteral("Home %1").arg(id);
    event->AwayTeam = std::make_shared<API::Model::Team>();
    event->AwayTeam->Id = id * 10 + 1;
    event->AwayTeam->Name = QStringLiteral("Away %1").arg(id);
    event->Status = std::make_shared<API::Model::Status>();
    return event;
}

// A match that can be followed and stored: a football match of tournament 10 in category 1.
inline std::shared_ptr<API::Model::Event> MakeFollowableMatch(int id, qint64 start)
{
    auto event = MakeMatch(id, start);
    event->Sport = API::Model::Sport::Football();
    // Id 10 with unique id 1010 is the pair that MakeEventList also gives tournament 10, so
    // records from both builders can refer to the same league.
    event->Tournament = MakeTournament(10, 1010, QStringLiteral("Liga"));
    event->Tournament->Category = std::make_shared<API::Model::Category>();
    event->Tournament->Category->Id = 1;
    event->Tournament->Category->Name = QStringLiteral("Country");
    event->Tournament->Category->Sport = API::Model::Sport::Football();
    return event;
}

// A reply of matches: one group per (tournament id, match ids).
inline std::shared_ptr<API::Model::EventList> MakeEventList(const QList<QPair<int, QList<int>>>& groups, qint64 start = 1'800'000'000)
{
    // An empty group list still gives a reply, one with no tournaments in it. A test that wants a
    // failed load sets a null reply instead.
    auto list = std::make_shared<API::Model::EventList>();
    list->Sport = API::Model::Sport::Football();
    QList<std::shared_ptr<API::Model::EventGroup>> tournaments;
    for (const auto& [tournamentId, matches] : groups) {
        auto group = std::make_shared<API::Model::EventGroup>();
        // The unique id is the id plus 1000 and the name is T plus the id: tournament 30 gets 1030
        // and T30. The matches do not point back to it; the group holds the tournament and the
        // category.
        group->Tournament = MakeTournament(tournamentId, tournamentId + 1000, QStringLiteral("T%1").arg(tournamentId));
        group->Category = std::make_shared<API::Model::Category>();
        group->Category->Id = 1;
        group->Category->Name = QStringLiteral("Country");
        QList<std::shared_ptr<API::Model::Event>> events;
        for (int id : matches)
            events << MakeMatch(id, start);
        group->Events = events;
        tournaments << group;
    }
    list->Tournaments = tournaments;
    return list;
}

// Mcc stays unset when no codes are given, while TournamentIds is set in either case, if need be
// to an empty list.
inline std::shared_ptr<API::Model::Category> MakeCategoryRecord(int id, const QString& name, int priority, QList<int> mcc = {},
                                                                QList<int> tournamentIds = {})
{
    auto category = std::make_shared<API::Model::Category>();
    category->Id = id;
    category->Name = name;
    category->Priority = priority;
    if (!mcc.isEmpty())
        category->Mcc = mcc;
    category->TournamentIds = tournamentIds;
    return category;
}

} // namespace Qorvalynx::Tests::Home
