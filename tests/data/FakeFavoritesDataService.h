/*
 * Stands in for the network side of the favourites and answers from tables a test fills in. Id
 * lists are answered at once, while a detail request is first recorded, then waits at the gate if
 * one is set, reports its status and finally returns the event wrapped as details. Tables can be
 * changed between calls to imitate fresh data or failures.
 */
#pragma once

#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Tournament.h"
#include "data/favorites/IFollowedEventsSource.h"
#include "foundation/async/TaskCompletionSource.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace Qorvalynx::Tests {

// What the favourites ask of the service, answered per id; detail replies may be held back
// until the test releases them.
class FakeFavoritesDataService final : public Helpers::IFollowedEventsSource
{
public:
    QHash<QString, QList<int>> TeamEventIds;       // absent: the request fails (null)
    QHash<QString, QList<int>> TournamentEventIds; // absent: the request fails (null)
    QHash<QString, std::shared_ptr<API::Model::Event>> Events; // absent: null reply
    QHash<QString, int> Statuses;                  // status handed to the callback (200 when absent)
    QStringList DetailRequests;
    std::optional<Async::TaskCompletionSource<>> Gate; // set: detail replies wait for it

    QCoro::Task<std::optional<QList<int>>> GetTeamCurrentEventIdsAsync(const QString& teamId) override
    {
        co_return Lookup(TeamEventIds, teamId);
    }
    QCoro::Task<std::optional<QList<int>>> GetUniqueTournamentCurrentEventIdsAsync(const QString& id) override
    {
        co_return Lookup(TournamentEventIds, id);
    }
    QCoro::Task<std::shared_ptr<API::Model::EventDetails>> GetEventDetailsAsync(
        const QString& eventId, std::function<void(int)> statusCodeCallback) override
    {
        // Recorded before the wait, so a test can see that a request has started while its reply
        // is held back.
        DetailRequests.push_back(eventId);
        if (Gate)
            co_await Gate->Task();
        // Looked up after the wait, so a test may still change the outcome of a reply that is
        // being held.
        const int status = Statuses.value(eventId, 200);
        if (statusCodeCallback)
            statusCodeCallback(status);
        const auto event = Events.value(eventId);
        std::shared_ptr<API::Model::EventDetails> details;
        // With status 404 the callback gets 404 and the result is null, even if an event is
        // registered. With 200 and no event the result is null as well.
        if (status == 200 && event)
            details = DetailsOf(event);
        co_return details;
    }

    // Nests the event as details, list, group, event. The group holds the same object as the
    // table, not a copy.
    static std::shared_ptr<API::Model::EventDetails> DetailsOf(const std::shared_ptr<API::Model::Event>& event)
    {
        auto group = std::make_shared<API::Model::EventGroup>();
        group->Tournament = event->Tournament;
        group->Category = event->Tournament ? event->Tournament->Category : nullptr;
        group->Season = event->Season;
        group->Events = QList<std::shared_ptr<API::Model::Event>>{event};
        auto list = std::make_shared<API::Model::EventList>();
        list->Sport = event->Sport;
        list->Tournaments = QList<std::shared_ptr<API::Model::EventGroup>>{group};
        auto details = std::make_shared<API::Model::EventDetails>();
        details->Game = list;
        return details;
    }

private:
    // Keeps a failed request apart from an empty answer: an unknown id gives no value, while a
    // known id without events gives an empty list.
    static std::optional<QList<int>> Lookup(const QHash<QString, QList<int>>& table, const QString& id)
    {
        if (!table.contains(id))
            return std::nullopt;
        return table.value(id);
    }
};

} // namespace Qorvalynx::Tests
