/*
 * Flattens matches into one list of round headers, tournament headers and match rows, in the order
 * they were delivered. The full form walks the tournament groups, fills in the links between the
 * records, applies the filters and the cap, and drops a header that got no rows; three shorter
 * overloads forward to it. The overload for ungrouped matches starts a header whenever the
 * tournament changes and leaves the links as they are. Both builders track the newest change time
 * of the rows they add, report it once at the end and wrap the items in a collection that belongs
 * to the UI thread.
 */
#include "viewmodels/common/ViewModelHelper.h"

#include "api/model/Category.h"
#include "api/model/EventGroup.h"
#include "api/model/LiveChanges.h"
#include "api/model/PlayerRating.h"
#include "api/model/RoundInfo.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Tournament.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/services/ILiveChangesService.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/RoundInfoViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using API::Model::Event;
using API::Model::Tournament;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;

namespace {

ViewModelHelper::Collection NewGroupedCollection(ViewModelCollection::Items items)
{
    auto* collection = new ViewModelCollection(std::move(items));
    // Lists are shown and changed on the UI thread: a list built on a worker goes there.
    auto* application = QCoreApplication::instance();
    // A QObject can only be pushed away from the thread it lives in, so the move is made here, by
    // the thread that has just created the list. Without an application object the list stays
    // where it was built.
    if (application && collection->thread() != application->thread())
        collection->moveToThread(application->thread());
    // The last reference may be dropped on any thread. Deleting a QObject directly is only right
    // on its own thread; elsewhere deleteLater leaves it to the event loop of that thread.
    return ViewModelHelper::Collection(collection, [](ViewModelCollection* list) {
        if (list->thread() == QThread::currentThread())
            delete list;
        else
            list->deleteLater();
    });
}

std::shared_ptr<ViewModel> MakeEventRow(IViewModelFactory& factory, ViewModelHelper::Context context,
                                        const std::shared_ptr<Event>& event, const ViewModelHelper::TeamPtr& forTeam)
{
    auto rowContext = std::make_shared<ModelWrapperContext<Event>>(event);
    // Set even when forTeam is null, so the entry is present in every row's context.
    rowContext->WithNamedPropertyOfType<ViewModelHelper::TeamPtr>(u"Team"_s, forTeam);
    rowContext->WithPropertyOfType<ViewModelHelper::Context>(context);
    return factory.CreateViewModel<EventViewModel, Event>(rowContext);
}

std::shared_ptr<ViewModel> MakeTournamentHeader(IViewModelFactory& factory, const std::shared_ptr<Tournament>& tournament,
                                                const std::shared_ptr<API::Model::Sport>& sport)
{
    auto headerContext = std::make_shared<Contexts::BaseTournamentViewModelContext<Tournament>>(tournament, sport);
    return factory.CreateViewModel<TournamentViewModel, Tournament>(headerContext);
}

bool EndsWithTournamentHeader(const ViewModelCollection::Items& result)
{
    return !result.empty() && qobject_cast<TournamentViewModel*>(result.back().get()) != nullptr;
}

// Copies down to the match what the reply states only once for the group or the list. It has to
// run before the row is made, so that the row is built from a complete record.
void CompleteEventLinks(Event& event, const API::Model::EventGroup& group, const std::shared_ptr<API::Model::Sport>& sport)
{
    event.Season = group.Season;
    event.Tournament = group.Tournament;
    event.Sport = sport;
    for (const auto& team : {event.HomeTeam, event.AwayTeam}) {
        if (!team)
            continue;
        team->Sport = sport;
        if (team->SubTeams) {
            for (const auto& subTeam : *team->SubTeams) {
                if (subTeam)
                    subTeam->Sport = sport;
            }
        }
    }
    // The flag is only ever raised here: a tournament without player statistics does not clear
    // what the match itself says.
    if (group.Tournament && group.Tournament->HasEventPlayerStatistics)
        event.HasEventPlayerStatistics = true;
    if (event.PlayerMatchInfo) {
        event.PlayerMatchInfo->EventId = event.Id;
        event.PlayerMatchInfo->StartTimestamp = event.StartTimestamp;
    }
}

// Whether the match is listed on the given day: from its local start day to its local end day.
bool IsEventOnDay(const Event& event, const QDateTime& day)
{
    // Both bounds are local midnights and both count, so the day is meant to be passed as its
    // local midnight. A match from 22:00 on the 3rd to 01:00 on the 4th is listed for midnight of
    // the 3rd and of the 4th, but not of the 5th. A missing or zero end time makes it a match of
    // its start day.
    const QDate startDay = QDateTime::fromSecsSinceEpoch(event.StartTimestamp, Qt::UTC).toLocalTime().date();
    QDate endDay = startDay;
    if (event.EndTimestamp && *event.EndTimestamp != 0)
        endDay = QDateTime::fromSecsSinceEpoch(*event.EndTimestamp, Qt::UTC).toLocalTime().date();
    const QDateTime local = day.toLocalTime();
    const QDateTime startMidnight(startDay, QTime(0, 0));
    const QDateTime endMidnight(endDay, QTime(0, 0));
    return !(local < startMidnight || local > endMidnight);
}

void ReportLatestLiveChange(qint64 latest)
{
    IoC::Resolve<Services::ILiveChangesService>()->SetLatestLiveChangesTimestamp(latest);
}

} // namespace

ViewModelHelper::Collection ViewModelHelper::CreateViewModelCollection(Context context, const EventListPtr& eventList,
    std::optional<QDateTime> dateToFilter, bool includeTournamentHeaders, bool includeRounds, const TeamPtr& forTeam,
    const std::optional<QList<int>>& filteredTournamentsIds, std::optional<int> maxEvents)
{
    if (!eventList || !eventList->Tournaments)
        return NewGroupedCollection({});

    auto factory = IoC::Resolve<IViewModelFactory>();
    // -1 stands for no cap, because the count of added rows never equals it. A cap of 0 ends the
    // loop before the first group and gives an empty list.
    const int limit = maxEvents.value_or(-1);
    // No list keeps every group, whereas an empty list keeps none. Once a list is given, a group
    // without a tournament is dropped too.
    std::optional<QSet<int>> tournamentIds;
    if (filteredTournamentsIds)
        tournamentIds = QSet<int>(filteredTournamentsIds->cbegin(), filteredTournamentsIds->cend());

    ViewModelCollection::Items result;
    int added = 0;
    // Kept across groups, so two tournaments in a row that both play round 5 share one round
    // header.
    std::shared_ptr<RoundInfoViewModel> lastRound;
    qint64 latestChange = 0;
    const auto sport = eventList->Sport;

    for (const auto& group : *eventList->Tournaments) {
        if (added == limit)
            break;
        if (!group)
            continue;
        if (tournamentIds && !(group->Tournament && tournamentIds->contains(group->Tournament->Id)))
            continue;

        if (group->Category)
            group->Category->Sport = sport;
        // Done before the header is made, which is given this same record.
        if (group->Tournament) {
            group->Tournament->Category = group->Category;
            group->Tournament->Season = group->Season;
        }
        if (includeTournamentHeaders)
            result.push_back(MakeTournamentHeader(*factory, group->Tournament, sport));

        if (group->Events) {
            for (const auto& event : *group->Events) {
                if (!event)
                    continue;
                CompleteEventLinks(*event, *group, sport);
                if (dateToFilter && !IsEventOnDay(*event, *dateToFilter))
                    continue;

                if (includeRounds && event->RoundInfo && event->RoundInfo->Round != 0) {
                    auto roundContext = std::make_shared<ModelWrapperContext<API::Model::RoundInfo>>(event->RoundInfo);
                    auto round = factory->CreateViewModel<RoundInfoViewModel, API::Model::RoundInfo>(roundContext);
                    if (!round->Equals(lastRound.get())) {
                        // A round that opens a group goes above the tournament header: round 5,
                        // header, match. If round 6 follows within the group, the last item is a
                        // match row and the round is simply appended.
                        if (EndsWithTournamentHeader(result))
                            result.insert(result.end() - 1, round);
                        else
                            result.push_back(round);
                        lastRound = round;
                    }
                }

                // Placed after the day filter, so matches that are not listed do not count towards
                // the reported time.
                if (event->Changes && event->Changes->ChangeTimestamp > latestChange)
                    latestChange = event->Changes->ChangeTimestamp;

                result.push_back(MakeEventRow(*factory, context, event, forTeam));
                if (++added == limit)
                    break;
            }
        }

        // A header whose matches were all filtered out goes again.
        if (includeTournamentHeaders && EndsWithTournamentHeader(result))
            result.pop_back();
    }

    // Stays 0 when no listed match carried a change. The early return for a missing list reports
    // nothing.
    ReportLatestLiveChange(latestChange);
    return NewGroupedCollection(std::move(result));
}

ViewModelHelper::Collection ViewModelHelper::CreateViewModelCollection(Context context, const EventListPtr& eventList,
                                                                       const TeamPtr& forTeam)
{
    // The nullopt in third place selects the full form; passing forTeam there would call this
    // overload again.
    return CreateViewModelCollection(context, eventList, std::nullopt, true, false, forTeam);
}

ViewModelHelper::Collection ViewModelHelper::CreateViewModelCollection(Context context, const EventListPtr& eventList,
                                                                       const TeamPtr& forTeam, int maxEvents)
{
    return CreateViewModelCollection(context, eventList, std::nullopt, true, false, forTeam, std::nullopt, maxEvents);
}

ViewModelHelper::Collection ViewModelHelper::CreateViewModelCollection(Context context, const EventListPtr& eventList,
                                                                       bool includeTournamentHeaders)
{
    return CreateViewModelCollection(context, eventList, std::nullopt, includeTournamentHeaders);
}

ViewModelHelper::Collection ViewModelHelper::CreateViewModelCollection(Context context,
    const std::optional<QList<EventPtr>>& events, bool includeTournamentHeaders, const TeamPtr& forTeam)
{
    if (!events)
        return NewGroupedCollection({});
    auto factory = IoC::Resolve<IViewModelFactory>();
    ViewModelCollection::Items result;
    qint64 latestChange = 0;
    // The tournament of the match before, compared by value and not by pointer. Matches of A, A,
    // B, A therefore get three headers: A, B and A again.
    std::shared_ptr<Tournament> previous;
    bool first = true;
    for (const auto& event : *events) {
        if (!event)
            continue;
        auto row = MakeEventRow(*factory, context, event, forTeam);
        if (includeTournamentHeaders) {
            const auto& tournament = event->Tournament;
            // Two missing tournaments count as the same one. The first flag is needed because
            // previous starts as null: without it, a leading match with no tournament would get no
            // header.
            const bool differs = first || !((previous && tournament && *previous == *tournament) || (!previous && !tournament));
            if (differs)
                result.push_back(MakeTournamentHeader(*factory, tournament, event->Sport));
            previous = tournament;
            first = false;
        }
        result.push_back(std::move(row));
        if (event->Changes && event->Changes->ChangeTimestamp > latestChange)
            latestChange = event->Changes->ChangeTimestamp;
    }
    ReportLatestLiveChange(latestChange);
    return NewGroupedCollection(std::move(result));
}

} // namespace Qorvalynx::ViewModels::Items
