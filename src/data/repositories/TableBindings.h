/*
 * Ties each table row class to the common repository base and settles whether its access is
 * cached. A concrete repository derives from one of the aliases, supplies its record type and
 * overrides the conversions between record and row. The context given to its constructor passes
 * through the binding to the base together with the cache choice.
 */
#pragma once

#include "data/database/tables/AppNewsItemTable.h"
#include "data/database/tables/ChatMessageCommandTable.h"
#include "data/database/tables/EventHighlightTable.h"
#include "data/database/tables/EventTable.h"
#include "data/database/tables/EventVoteTable.h"
#include "data/database/tables/HiddenEventTable.h"
#include "data/database/tables/MutedEventTable.h"
#include "data/database/tables/PinnedLeagueTable.h"
#include "data/database/tables/PlayerTable.h"
#include "data/database/tables/ServerNotificationTable.h"
#include "data/database/tables/TeamTable.h"
#include "data/database/tables/TournamentTable.h"
#include "data/repositories/BaseDataRepository.h"

// One binding per row class: it fixes the row class and key and chooses the data access
// (cached or not); the repositories derive from them with their record type.
namespace Qorvalynx::Database::Repository {

// Cached is part of the type, yet it reaches the base as an ordinary constructor argument, so
// cached and uncached bindings share the same base class for equal TItem and Row.
template <class TItem, class Row, bool Cached>
class TableBinding : public Repositories::BaseDataRepository<TItem, Row>
{
public:
    explicit TableBinding(std::shared_ptr<const DatabaseContext> context)
        : Repositories::BaseDataRepository<TItem, Row>(std::move(context), Cached)
    {
    }
};

// These are aliases and not classes of their own: EventRepository<T> is exactly TableBinding<T,
// EventTable, true>.
template <class TItem> using EventRepository = TableBinding<TItem, EventTable, true>;
template <class TItem> using MutedEventRepository = TableBinding<TItem, MutedEventTable, true>;
template <class TItem> using HiddenEventRepository = TableBinding<TItem, HiddenEventTable, true>;
template <class TItem> using TeamRepository = TableBinding<TItem, TeamTable, true>;
template <class TItem> using TournamentRepository = TableBinding<TItem, TournamentTable, true>;
template <class TItem> using PinnedLeagueRepository = TableBinding<TItem, PinnedLeagueTable, true>;
template <class TItem> using EventHighlightRepository = TableBinding<TItem, EventHighlightTable, true>;
template <class TItem> using EventVoteRepository = TableBinding<TItem, EventVoteTable, true>;
// Server notifications and app news items are the two bindings that pass false; the other ten pass
// true.
template <class TItem> using ServerNotificationRepository = TableBinding<TItem, ServerNotificationTable, false>;
template <class TItem> using AppNewsItemRepository = TableBinding<TItem, AppNewsItemTable, false>;
template <class TItem> using ChatMessageCommandRepository = TableBinding<TItem, ChatMessageCommandTable, true>;
template <class TItem> using PlayerRepository = TableBinding<TItem, PlayerTable, true>;

} // namespace Qorvalynx::Database::Repository
