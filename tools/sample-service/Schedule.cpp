#include "Schedule.h"

#include "Random.h"

#include <QDate>
#include <QTimeZone>
#include <algorithm>

namespace Qorvalynx::SampleService {

namespace {
constexpr int IdsPerDay = 100000;
constexpr int IdsPerSport = 5000;

qint64 EpochDay()
{
    static const qint64 epoch = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    return epoch;
}
} // namespace

int Schedule::DayNumber(qint64 timestamp)
{
    const qint64 s = timestamp - EpochDay();
    return int(s >= 0 ? s / 86400 : (s - 86399) / 86400);
}

qint64 Schedule::DayStart(int day) { return EpochDay() + qint64(day) * 86400; }

Schedule::Schedule(const World& world) : _world(world), _plans(world.Tournaments().size())
{
    // A sport's matches of a day are shared among its tournaments as evenly as they go.
    for (const auto& profile : SportProfiles()) {
        std::vector<int> tournaments;
        for (int c : _world.CategoriesOf(profile.Index)) {
            for (int t : _world.Categories()[size_t(c)].Tournaments)
                tournaments.push_back(t);
        }
        const int count = int(tournaments.size());
        for (int k = 0; k < count; ++k) {
            const int t = tournaments[size_t(k)];
            const auto& tour = _world.Tournaments()[size_t(t)];
            auto& plan = _plans[size_t(t)];
            const int pairs = int(tour.Teams.size()) / 2;
            if (profile.MatchesPerDay <= 0 || pairs <= 0)
                continue;
            plan.PerDay = std::min(profile.MatchesPerDay / count + (k < profile.MatchesPerDay % count ? 1 : 0), pairs);
            plan.PerDay = std::max(plan.PerDay, 1);
            plan.Length = (SeasonMatches(t) + plan.PerDay - 1) / plan.PerDay;
            plan.Phase = tour.Id % plan.Length;
        }
    }
}

int Schedule::SeasonMatches(int tournament) const
{
    const int teams = int(_world.Tournaments()[size_t(tournament)].Teams.size());
    return teams * (teams - 1);
}

int Schedule::SeasonNumber(int tournament, int day) const
{
    const auto& plan = _plans[size_t(tournament)];
    const int shifted = day + plan.Phase;
    return shifted >= 0 ? shifted / plan.Length : (shifted - plan.Length + 1) / plan.Length;
}

std::pair<int, int> Schedule::SeasonDays(int tournament, int number) const
{
    const auto& plan = _plans[size_t(tournament)];
    const int first = number * plan.Length - plan.Phase;
    return {first, first + plan.Length - 1};
}

QList<MatchInfo> Schedule::Day(int sport, int day) const
{
    if (day < 1 || day > 20000 || sport < 0 || sport >= int(SportProfiles().size()))
        return {};
    const qint64 key = qint64(day) * 100 + sport;
    auto it = _cache.constFind(key);
    if (it != _cache.constEnd())
        return *it;
    if (_cache.size() > 4000)
        _cache.clear();
    auto matches = Build(sport, day);
    _cache.insert(key, matches);
    return matches;
}

QList<MatchInfo> Schedule::Build(int sport, int day) const
{
    const auto& profile = SportProfiles()[size_t(sport)];
    QList<MatchInfo> matches;
    if (profile.MatchesPerDay <= 0)
        return matches;
    int n = 0;
    for (int c : _world.CategoriesOf(sport)) {
        for (int t : _world.Categories()[size_t(c)].Tournaments) {
            const auto& tour = _world.Tournaments()[size_t(t)];
            const auto& plan = _plans[size_t(t)];
            const int teams = int(tour.Teams.size());
            const int pairs = teams / 2;
            if (plan.PerDay <= 0)
                continue;
            const int season = SeasonNumber(t, day);
            const int dayOfSeason = day - SeasonDays(t, season).first;
            const int total = SeasonMatches(t);
            // The season's sides in a seasonal order, paired by the circle method: in round r the
            // side at place i meets the side at place teams - 1 - i, all but the first place
            // turning by one each round; the second half of the season repeats the first with the
            // other side at home.
            const int shift = season % teams;
            auto side = [&](int place, int round) {
                const int turned = place == 0 ? 0 : 1 + (place - 1 + round) % (teams - 1);
                return tour.Teams[size_t((turned + shift) % teams)];
            };
            const qsizetype first = matches.size();
            for (int index = dayOfSeason * plan.PerDay; index < std::min(total, (dayOfSeason + 1) * plan.PerDay); ++index) {
                const int round = index / pairs;
                const int pair = index % pairs;
                const int circle = round % (teams - 1);
                int home = side(pair, circle);
                int away = side(teams - 1 - pair, circle);
                if ((circle + pair) % 2)
                    std::swap(home, away);
                if (round >= teams - 1)
                    std::swap(home, away);
                MatchInfo m;
                m.Id = day * IdsPerDay + sport * IdsPerSport + n++;
                m.Sport = sport;
                m.Tournament = t;
                m.Home = home;
                m.Away = away;
                m.Day = day;
                m.Round = round + 1;
                m.Seed = Hash({_world.Seed(), uint64_t(m.Id), 0x3A7C});
                Rng r(m.Seed);
                // Kick-offs every quarter of an hour around the clock, so that matches are live at any hour.
                m.Start = DayStart(day) + qint64(r.Below(96)) * 900;
                const int fate = r.Below(100);
                m.Fate = fate == 0 ? MatchFate::Canceled : fate == 1 ? MatchFate::Postponed : MatchFate::Played;
                matches.append(m);
            }
            // The tournament's kick-off times of the day go to its matches in the order of the
            // season: a round that ends today is played before the next one starts.
            QList<qint64> starts;
            for (qsizetype i = first; i < matches.size(); ++i)
                starts << matches[i].Start;
            std::sort(starts.begin(), starts.end());
            for (qsizetype i = first; i < matches.size(); ++i)
                matches[i].Start = starts[i - first];
        }
    }
    std::stable_sort(matches.begin(), matches.end(), [&](const MatchInfo& a, const MatchInfo& b) {
        const auto& ta = _world.Tournaments()[size_t(a.Tournament)];
        const auto& tb = _world.Tournaments()[size_t(b.Tournament)];
        if (ta.Priority != tb.Priority)
            return ta.Priority > tb.Priority;
        return a.Start < b.Start;
    });
    return matches;
}

std::optional<MatchInfo> Schedule::Find(int id) const
{
    if (id <= 0)
        return std::nullopt;
    const int day = id / IdsPerDay;
    const int sport = (id % IdsPerDay) / IdsPerSport;
    for (const auto& m : Day(sport, day)) {
        if (m.Id == id)
            return m;
    }
    return std::nullopt;
}

QList<MatchInfo> Schedule::StartingBetween(int sport, qint64 from, qint64 to) const
{
    QList<MatchInfo> result;
    for (int d = DayNumber(from); d <= DayNumber(to - 1); ++d) {
        for (const auto& m : Day(sport, d)) {
            if (m.Start >= from && m.Start < to)
                result.append(m);
        }
    }
    return result;
}

QList<MatchInfo> Schedule::TournamentMatches(int tournament, int firstDay, int lastDay) const
{
    QList<MatchInfo> result;
    const int sport = _world.Tournaments()[size_t(tournament)].Sport;
    for (int d = firstDay; d <= lastDay; ++d) {
        for (const auto& m : Day(sport, d)) {
            if (m.Tournament == tournament)
                result.append(m);
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.Start < b.Start; });
    return result;
}

QList<MatchInfo> Schedule::TeamMatches(int team, int firstDay, int lastDay) const
{
    QList<MatchInfo> result;
    const int tournament = _world.Teams()[size_t(team)].Tournament;
    for (const auto& m : TournamentMatches(tournament, firstDay, lastDay)) {
        if (m.Home == team || m.Away == team)
            result.append(m);
    }
    return result;
}

} // namespace Qorvalynx::SampleService
