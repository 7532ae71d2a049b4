#pragma once

#include "api/model/Event.h"
#include "api/model/EventList.h"
#include "api/model/Team.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

#include <QDateTime>
#include <QList>

#include <memory>
#include <optional>

namespace Qorvalynx::ViewModels::Items {

// Turns a reply of matches into a list grouped under tournament headers: completes the records'
// parent links, builds one TournamentViewModel per group and one EventViewModel per match,
// optionally adds round headers, filters by day, tournament and a maximum number of matches, and
// reports the newest live-change time it saw to ILiveChangesService. It changes the records it is
// given, so a reply is handed to it once. Runs on the calling thread (a worker or the UI thread);
// the list and its items end on the UI thread.
class ViewModelHelper
{
public:
    using Context = Contexts::ApplicationContext;
    using EventListPtr = std::shared_ptr<API::Model::EventList>;
    using EventPtr = std::shared_ptr<API::Model::Event>;
    using TeamPtr = std::shared_ptr<API::Model::Team>;
    using Collection = std::shared_ptr<ViewModelCollection>;

    ViewModelHelper() = delete;

    // The full form. forTeam goes into every row's context under the name "Team" (marks that
    // team's results); filteredTournamentsIds keeps only the groups of those tournament ids;
    // maxEvents caps the number of rows (counting rows that passed the filters).
    static Collection CreateViewModelCollection(Context context, const EventListPtr& eventList,
        std::optional<QDateTime> dateToFilter = std::nullopt, bool includeTournamentHeaders = true,
        bool includeRounds = false, const TeamPtr& forTeam = nullptr,
        const std::optional<QList<int>>& filteredTournamentsIds = std::nullopt, std::optional<int> maxEvents = std::nullopt);

    static Collection CreateViewModelCollection(Context context, const EventListPtr& eventList, const TeamPtr& forTeam);
    static Collection CreateViewModelCollection(Context context, const EventListPtr& eventList, const TeamPtr& forTeam, int maxEvents);
    static Collection CreateViewModelCollection(Context context, const EventListPtr& eventList, bool includeTournamentHeaders);

    // Matches that the service did not group: a header before every run of matches of one
    // tournament (matches are not regrouped). An absent list gives an empty list.
    static Collection CreateViewModelCollection(Context context, const std::optional<QList<EventPtr>>& events,
        bool includeTournamentHeaders, const TeamPtr& forTeam = nullptr);
};

} // namespace Qorvalynx::ViewModels::Items
