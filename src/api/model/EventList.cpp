/*
 * Turns a grouped match list into a flat one and maps the list to its JSON keys. ToFlatList()
 * walks the groups in order, links each group's category, tournament and season, and then hands
 * that context to its matches. The returned list shares its event records with the groups, so
 * changes through one show in the other.
 */
#include "api/model/EventList.h"

#include "api/json/JsonRecord.h"
#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/PlayerRating.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"

namespace Qorvalynx::API::Model {

QList<std::shared_ptr<Event>> EventList::ToFlatList() const
{
    QList<std::shared_ptr<Event>> events;
    if (!Tournaments)
        return events;
    // The total may include null events that are skipped later, so it is an upper bound used to
    // reserve space once.
    qsizetype count = 0;
    for (const auto& group : *Tournaments) {
        if (group && group->Events)
            count += group->Events->size();
    }
    events.reserve(count);
    for (const auto& group : *Tournaments) {
        if (!group)
            continue;
        if (group->Category)
            group->Category->Sport = Sport;
        if (group->Tournament) {
            // These assignments are unconditional: a group without a category or season clears
            // what the tournament held.
            group->Tournament->Category = group->Category;
            group->Tournament->Season = group->Season;
        }
        if (!group->Events)
            continue;
        // Decided once per group; a group without a tournament counts as false.
        const bool playerStatistics = group->Tournament && group->Tournament->HasEventPlayerStatistics;
        for (const auto& event : *group->Events) {
            if (!event)
                continue;
            // Replaces any season read with the match itself, even when the group has none.
            event->Season = group->Season;
            event->Tournament = group->Tournament;
            event->Sport = Sport;
            // Either team may be missing, so each pointer is tested before use.
            for (Team* team : {event->HomeTeam.get(), event->AwayTeam.get()}) {
                if (team)
                    team->Sport = Sport;
            }
            // The tournament's flag can only raise the event's own: true stays true when the
            // tournament says false.
            if (playerStatistics)
                event->HasEventPlayerStatistics = true;
            for (Team* team : {event->HomeTeam.get(), event->AwayTeam.get()}) {
                if (team && team->SubTeams) {
                    for (const auto& sub : *team->SubTeams)
                        sub->Sport = Sport;
                }
            }
            // The rating of a player's match list belongs to this match.
            if (event->PlayerMatchInfo) {
                event->PlayerMatchInfo->EventId = event->Id;
                event->PlayerMatchInfo->StartTimestamp = event->StartTimestamp;
            }
            events.append(event);
        }
    }
    return events;
}

QORV_JSON_KEYS(EventList,
    JKey<&EventList::Sport>("sport"),
    JKey<&EventList::Rows>("rows"),
    JKey<&EventList::Tournaments>("tournaments"))
QORV_JSON_PARSERS(EventList)

} // namespace Qorvalynx::API::Model
