#include "SchemaSupport.h"

#include "data/database/BaseDataAccess.h"
#include "data/repositories/TableBindings.h"

namespace Qorvalynx::Tests {

void CreateAllTables(const std::shared_ptr<Database::DatabaseContext>& context)
{
    using namespace Database;
    BaseDataAccess<EventTable> events(context);
    BaseDataAccess<MutedEventTable> muted(context);
    BaseDataAccess<HiddenEventTable> hidden(context);
    BaseDataAccess<TeamTable> teams(context);
    BaseDataAccess<TournamentTable> tournaments(context);
    BaseDataAccess<PinnedLeagueTable> pinned(context);
    BaseDataAccess<EventHighlightTable> highlights(context);
    BaseDataAccess<EventVoteTable> votes(context);
    BaseDataAccess<ServerNotificationTable> notifications(context);
    BaseDataAccess<AppNewsItemTable> news(context);
    BaseDataAccess<ChatMessageCommandTable> comments(context);
    BaseDataAccess<PlayerTable> players(context);
}

} // namespace Qorvalynx::Tests
