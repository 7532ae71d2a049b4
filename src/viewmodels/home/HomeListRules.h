#pragma once

#include "api/model/Category.h"
#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Tournament.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace Qorvalynx::ViewModels::Other {

// The ordering and grouping rules of the home screens' lists, on the service's records alone.
class HomeListRules
{
public:
    HomeListRules() = delete;

    using SportPtr = std::shared_ptr<API::Model::Sport>;
    using CategoryPtr = std::shared_ptr<API::Model::Category>;
    using EventPtr = std::shared_ptr<API::Model::Event>;
    using TournamentPtr = std::shared_ptr<API::Model::Tournament>;

    template<typename T>
    struct SportGroup
    {
        SportPtr Sport;
        QList<T> Entries;
    };

    // Entries whose sport is one of sports, grouped by sport in the order of that list; entries keep
    // their order within a group. Entries of other sports (or without one) are left out.
    template<typename T>
    static QList<SportGroup<T>> GroupBySport(const QList<T>& entries, const QList<SportPtr>& sports,
                                             const std::function<SportPtr(const T&)>& sportOf)
    {
        QList<SportGroup<T>> groups;
        for (const auto& sport : sports) {
            if (!sport)
                continue;
            SportGroup<T> group { sport, {} };
            for (const auto& entry : entries) {
                const SportPtr entrySport = sportOf(entry);
                if (entrySport && entrySport->Slug == sport->Slug)
                    group.Entries << entry;
            }
            if (!group.Entries.isEmpty())
                groups << group;
        }
        return groups;
    }

    // Categories of the device's country first, then by priority (highest first), then by display
    // name; a stable sort.
    static QList<CategoryPtr> OrderCategories(QList<CategoryPtr> categories, int mobileCountryCode,
                                              const std::function<QString(const API::Model::Category&)>& displayName);

    // The events grouped by tournament (groups in order of first appearance), the groups of pinned
    // tournaments moved before the others, each part keeping its order; flattened again.
    static QList<EventPtr> PinnedTournamentsFirst(const QList<EventPtr>& events, const QSet<int>& pinnedTournamentIds);

    // Tournaments that share a unique-tournament id form one group; each tournament without one
    // stands alone. Groups keep the order of their first tournament.
    static QList<QList<TournamentPtr>> GroupTournamentsByUniqueId(const QList<TournamentPtr>& tournaments);

    struct DayGroup
    {
        QDate Day;
        QList<EventPtr> Events;
    };

    struct FavoriteDays
    {
        // Only in the early morning (before 05:00): yesterday counts with the coming days.
        std::optional<DayGroup> Yesterday;
        QList<DayGroup> Coming;
        QList<DayGroup> Previous;
    };

    // Events sorted by their time and grouped by the local date of it (in now's time zone).
    static QList<DayGroup> GroupByDay(QList<EventPtr> events, const QDateTime& now);
    // The day groups split into yesterday (early morning only), the coming days and the days before.
    static FavoriteDays SplitFavoriteDays(const QList<EventPtr>& events, const QDateTime& now);
};

} // namespace Qorvalynx::ViewModels::Other
