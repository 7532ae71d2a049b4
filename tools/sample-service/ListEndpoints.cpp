// The match lists: live, popular, scheduled by category and day, the categories and sports of a day, the
// days with matches, and the default competitions of a country.
#include "Endpoints.h"

#include "api/model/Category.h"
#include "api/model/DefaultTournament.h"
#include "api/model/EventList.h"
#include "api/model/Sport.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {
// Matches of a sport in progress at now (they start at most a day earlier).
QList<MatchInfo> LiveMatches(const SampleServer& server, int sport, qint64 now)
{
    // Both yesterday and today are scanned, since a match that began before midnight may still be
    // running.
    QList<MatchInfo> live;
    const int today = Schedule::DayNumber(now);
    for (int d = today - 1; d <= today; ++d) {
        for (const auto& m : server.GetSchedule().Day(sport, d)) {
            // Fate and start are tested first because building a MatchState draws the whole match
            // just to learn its end. A match whose end equals now is already over and is left out.
            if (m.Fate != MatchFate::Played || m.Start > now)
                continue;
            if (MatchState(server.GetWorld(), m).End() > now)
                live.append(m);
        }
    }
    return live;
}

// Matches of a sport starting on the local day that begins at dayStart - offset.
QList<MatchInfo> LocalDay(const SampleServer& server, int sport, int day, int offset)
{
    // The offset is in seconds, positive to the east: with 7200 the local day begins two hours
    // before DayStart(day). The window is a flat 86400 seconds.
    const qint64 from = Schedule::DayStart(day) - offset;
    return server.GetSchedule().StartingBetween(sport, from, from + 86400);
}
} // namespace

void AddListEndpoints(SampleServer& server)
{
    // The handlers copy this pointer, so the server must stay at the same address for as long as
    // its routes can be called. Capturing the local variable by reference would dangle once this
    // function returns.
    const SampleServer* s = &server;

    server.AddRoute("GET", u"/list/live/{sport}"_s, [s](const SampleRequest& r) {
        const int sport = SportIndex(r.Args[0]);
        if (sport < 0)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(s->GetRecords().EventList(sport, LiveMatches(*s, sport, r.Now), r.Now)));
    });

    server.AddRoute("GET", u"/list/popular/{sport}"_s, [s](const SampleRequest& r) {
        const int sport = SportIndex(r.Args[0]);
        if (sport < 0)
            return SampleReply::NotFound();
        // The first-tier competitions of the leading categories, today.
        const auto& world = s->GetWorld();
        // The order of this list is the ranking: pos < 4 below keeps the first four categories, so
        // reordering it changes what counts as popular.
        const auto& cats = world.CategoriesOf(sport);
        QList<MatchInfo> popular;
        for (const auto& m : s->GetSchedule().Day(sport, Schedule::DayNumber(r.Now))) {
            const auto& t = world.Tournaments()[size_t(m.Tournament)];
            const auto pos = std::find(cats.begin(), cats.end(), t.Category) - cats.begin();
            if (t.Tier == 1 && pos < 4)
                popular.append(m);
        }
        return SampleReply::Json(Write(s->GetRecords().EventList(sport, popular, r.Now)));
    });

    server.AddRoute("GET", u"/list/scheduled/{sport}/{categoryId}/{date}"_s, [s](const SampleRequest& r) {
        const int sport = SportIndex(r.Args[0]);
        const auto categoryId = ParseId(r.Args[1]);
        const auto day = ParseDay(r.Args[2]);
        const int category = categoryId ? s->GetWorld().CategoryIndex(*categoryId) : -1;
        // The category sign is tested before the category is used as an index. A category that
        // exists but belongs to another sport is answered as not found, not as an empty list.
        if (sport < 0 || category < 0 || !day || s->GetWorld().Categories()[size_t(category)].Sport != sport)
            return SampleReply::NotFound();
        QList<MatchInfo> matches;
        // The date is taken as the schedule's own day here; this route has no time zone offset to
        // shift it.
        for (const auto& m : s->GetSchedule().Day(sport, *day)) {
            if (s->GetWorld().Tournaments()[size_t(m.Tournament)].Category == category)
                matches.append(m);
        }
        return SampleReply::Json(Write(s->GetRecords().EventList(sport, matches, r.Now)));
    });

    server.AddRoute("GET", u"/list/categories/{sport}/{date}/{timeZoneOffset}"_s, [s](const SampleRequest& r) {
        const int sport = SportIndex(r.Args[0]);
        const auto day = ParseDay(r.Args[1]);
        const auto offset = ParseId(r.Args[2]);
        if (sport < 0 || !day || !offset)
            return SampleReply::NotFound();
        const auto& world = s->GetWorld();
        QList<std::shared_ptr<API::Model::Category>> categories;
        // Holds a record for each category of the sport before the counting starts. The counting
        // loop uses operator[], which would insert a null pointer for a category missing here and
        // then dereference it.
        QHash<int, std::shared_ptr<API::Model::Category>> byIndex;
        for (int c : world.CategoriesOf(sport)) {
            auto record = s->GetRecords().Category(c);
            byIndex.insert(c, record);
        }
        for (const auto& m : LocalDay(*s, sport, *day, *offset)) {
            const int c = world.Tournaments()[size_t(m.Tournament)].Category;
            auto& record = byIndex[c];
            record->TotalEvents++;
            // The same test for a running match as in LiveMatches, but applied to the local day's
            // matches alone: one that began before local midnight is not counted even if it is
            // still going on.
            if (m.Fate == MatchFate::Played && m.Start <= r.Now && MatchState(world, m).End() > r.Now)
                record->LiveEvents++;
            if (world.Tournaments()[size_t(m.Tournament)].PlayerStatistics)
                record->TotalEventPlayerStatistics++;
            if (m.Seed % 3 == 0)
                record->TotalVideos++;
        }
        // Walking CategoriesOf again gives the answer its order, which a QHash does not keep.
        // Categories without a match that day are dropped.
        for (int c : world.CategoriesOf(sport)) {
            if (byIndex[c]->TotalEvents > 0)
                categories.append(byIndex[c]);
        }
        return SampleReply::Json(WriteList(categories));
    });

    server.AddRoute("GET", u"/list/eventdates/{sport}/{date}/{timeZoneOffset}"_s, [s](const SampleRequest& r) {
        // The days around the asked one, each with the ids of the categories that play on it.
        const int sport = SportIndex(r.Args[0]);
        const auto day = ParseDay(r.Args[1]);
        const auto offset = ParseId(r.Args[2]);
        if (sport < 0 || !day || !offset)
            return SampleReply::NotFound();
        auto result = nlohmann::ordered_json::object();
        // Seven days, from three before to three after. A day without matches still gets its key,
        // with an empty array.
        for (int d = *day - 3; d <= *day + 3; ++d) {
            QList<int> ids;
            for (const auto& m : LocalDay(*s, sport, d, *offset)) {
                const int id = s->GetWorld().Categories()[size_t(s->GetWorld().Tournaments()[size_t(m.Tournament)].Category)].Id;
                if (!ids.contains(id))
                    ids.append(id);
            }
            // The key is the date of the day number itself, so the offset must not be applied:
            // subtracting 7200 seconds from midnight would print the previous date.
            const QString key = QDateTime::fromSecsSinceEpoch(Schedule::DayStart(d), Qt::UTC).date().toString(u"yyyy-MM-dd"_s);
            auto array = nlohmann::ordered_json::array();
            for (int id : ids)
                array.push_back(id);
            result[key.toStdString()] = array;
        }
        return SampleReply::Json(result);
    });

    server.AddRoute("GET", u"/list/sports/{date}/{timeZoneOffset}"_s, [s](const SampleRequest& r) {
        const auto day = ParseDay(r.Args[0]);
        const auto offset = ParseId(r.Args[1]);
        if (!day || !offset)
            return SampleReply::NotFound();
        auto result = nlohmann::ordered_json::object();
        for (const auto& p : SportProfiles()) {
            auto sport = s->GetRecords().Sport(p.Index);
            const auto matches = LocalDay(*s, p.Index, *day, *offset);
            sport->Total = int(matches.size());
            // Live matches are counted at the current time whatever date was asked for, so Live
            // can be larger than Total.
            sport->Live = int(LiveMatches(*s, p.Index, r.Now).size());
            result[p.Slug] = Write(sport);
        }
        return SampleReply::Json(result);
    });

    server.AddRoute("GET", u"/list/default-tournaments/{countryCode}"_s, [s](const SampleRequest& r) {
        // The first-tier competitions of the country's categories, or of the leading football ones.
        const auto mcc = ParseId(r.Args[0]);
        if (!mcc)
            return SampleReply::NotFound();
        const auto& world = s->GetWorld();
        QList<std::shared_ptr<API::Model::DefaultTournament>> list;
        // Adds a category with the first tournament in its list; front() requires that list not to
        // be empty.
        auto add = [&](int c) {
            const auto& cat = world.Categories()[size_t(c)];
            auto d = std::make_shared<API::Model::DefaultTournament>();
            d->TournamentId = world.Tournaments()[size_t(cat.Tournaments.front())].Id;
            d->CategoryId = cat.Id;
            list.append(d);
        };
        // A category can carry several country codes and a code can occur in several categories,
        // so one country may yield more than one entry.
        for (size_t c = 0; c < world.Categories().size(); ++c) {
            if (world.Categories()[c].Mcc.contains(*mcc))
                add(int(c));
        }
        if (list.isEmpty()) {
            // Sport 0 is football. A country code that matches no category gets up to three
            // entries from here; an unparsable code has already been refused above.
            const auto& football = world.CategoriesOf(0);
            for (size_t i = 0; i < football.size() && i < 3; ++i)
                add(football[i]);
        }
        return SampleReply::Json(WriteList(list));
    });
}

} // namespace Qorvalynx::SampleService
