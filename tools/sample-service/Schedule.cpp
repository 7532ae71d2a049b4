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
    static const qint64 epoch = QDateTime(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    return epoch;
}
} // namespace

int Schedule::DayNumber(qint64 timestamp)
{
    const qint64 s = timestamp - EpochDay();
    return int(s >= 0 ? s / 86400 : (s - 86399) / 86400);
}

qint64 Schedule::DayStart(int day) { return EpochDay() + qint64(day) * 86400; }

namespace {
// How the leagues of a sport fill their year: meetings of two sides in a season, and whether the
// season runs from July to June. Sports without an entry play short seasons.
struct LeagueYear
{
    int Sport;
    int Meetings;
    bool Split;
};
constexpr LeagueYear LeagueYears[] = {
    {0, 2, true},  {2, 4, true},  {3, 4, true},   {4, 2, true},   {5, 2, true},  {7, 4, false}, {8, 2, true},
    {9, 1, false}, {10, 12, false}, {13, 2, true}, {14, 2, true}, {15, 1, false},
};

int YearOf(int day) { return QDateTime::fromSecsSinceEpoch(Schedule::DayStart(day), Qt::UTC).date().year(); }
int MonthOf(int day) { return QDateTime::fromSecsSinceEpoch(Schedule::DayStart(day), Qt::UTC).date().month(); }
// Monday 0 to Sunday 6.
int WeekdayOf(int day) { return QDateTime::fromSecsSinceEpoch(Schedule::DayStart(day), Qt::UTC).date().dayOfWeek() - 1; }
int DayOf(const QDate& date) { return Schedule::DayNumber(QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch()); }
} // namespace

Schedule::Schedule(const World& world) : _world(world), _plans(world.Tournaments().size())
{
    // A sport's matches of a day are shared among its tournaments as evenly as they go.
    for (const auto& profile : SportProfiles()) {
        std::vector<int> tournaments;
        for (int c : _world.CategoriesOf(profile.Index)) {
            for (int t : _world.Categories()[size_t(c)].Tournaments)
                tournaments.push_back(t);
        }
        const LeagueYear* year = nullptr;
        for (const auto& y : LeagueYears) {
            if (y.Sport == profile.Index)
                year = &y;
        }
        const int count = int(tournaments.size());
        for (int k = 0; k < count; ++k) {
            const int t = tournaments[size_t(k)];
            const auto& tour = _world.Tournaments()[size_t(t)];
            auto& plan = _plans[size_t(t)];
            const int pairs = int(tour.Teams.size()) / 2;
            if (profile.MatchesPerDay <= 0 || pairs <= 0)
                continue;
            plan.PerDay = 1;
            if (tour.Id == World::FixedTournamentId) {
                // Euro 2016: the groups from the tenth of June 2016, two matches a day.
                plan.Edition = true;
                plan.Meetings = 1;
                plan.PerDay = 2;
                continue;
            }
            if (year) {
                plan.Annual = true;
                plan.Split = year->Split;
                plan.Meetings = year->Meetings;
                continue;
            }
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
    if (_plans[size_t(tournament)].Edition)
        return teams / EditionGroupSize * EditionGroupSize * (EditionGroupSize - 1) / 2;
    return _plans[size_t(tournament)].Meetings * teams * (teams - 1) / 2;
}

int Schedule::SeasonNumber(int tournament, int day) const
{
    const auto& plan = _plans[size_t(tournament)];
    if (plan.Edition)
        return 0;
    if (plan.Annual)
        return YearOf(day) - 2010 + (plan.Split && MonthOf(day) >= 7 ? 1 : 0);
    const int shifted = day + plan.Phase;
    return shifted >= 0 ? shifted / plan.Length : (shifted - plan.Length + 1) / plan.Length;
}

std::pair<int, int> Schedule::SeasonDays(int tournament, int number) const
{
    const auto& plan = _plans[size_t(tournament)];
    if (plan.Edition) {
        if (number != 0)
            return {1, 0}; // no such season: no days
        const int first = DayOf(QDate(2016, 6, 10));
        return {first, first + (SeasonMatches(tournament) + plan.PerDay - 1) / plan.PerDay - 1};
    }
    if (plan.Annual) {
        // Season n is the year 2010 + n, or the one from July of 2009 + n to June of 2010 + n.
        const QDate first = plan.Split ? QDate(2009 + number, 7, 1) : QDate(2010 + number, 1, 1);
        return {DayOf(first), DayOf(first.addYears(1)) - 1};
    }
    const int first = number * plan.Length - plan.Phase;
    return {first, first + plan.Length - 1};
}

std::pair<int, int> Schedule::DayIndexes(int tournament, int season, int day) const
{
    const auto& plan = _plans[size_t(tournament)];
    const auto [first, last] = SeasonDays(tournament, season);
    const int d = day - first;
    const int total = SeasonMatches(tournament);
    if (d < 0 || first > last)
        return {0, 0};
    if (!plan.Annual)
        return {std::min(total, d * plan.PerDay), std::min(total, (d + 1) * plan.PerDay)};
    // Spread over the season by the weekdays' weights: most matches at the weekend, some in the week.
    // Match k is played on the day whose span of the season's running weight holds
    // (k * weight + phase) / total; the phase keeps the leagues from all resting on the same days.
    const int days = last - first + 1;
    const auto weight = [&](int n) { // the running weight of the season's first n days
        static constexpr int Weekday[] = {6, 8, 10, 8, 10, 24, 20}; // Monday to Sunday
        const int start = WeekdayOf(first);
        qint64 w = qint64(n / 7) * 86;
        for (int i = 0; i < n % 7; ++i)
            w += Weekday[(start + i) % 7];
        return w;
    };
    const qint64 whole = weight(days);
    const qint64 phase = qint64(Mix(uint64_t(_world.Tournaments()[size_t(tournament)].Id)) % uint64_t(whole));
    const auto from = [&](int x) {
        const qint64 n = weight(std::clamp(x, 0, days)) * total - phase;
        return int(std::clamp<qint64>(n <= 0 ? 0 : (n + whole - 1) / whole, 0, total));
    };
    return {from(d), from(d + 1)};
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
            const auto [firstIndex, lastIndex] = DayIndexes(t, season, day);
            // The season's sides in a seasonal order, paired by the circle method: in round r the
            // side at place i meets the side at place teams - 1 - i, all but the first place
            // turning by one each round; every further round robin repeats the one before with
            // the other side at home.
            const int shift = season % teams;
            auto side = [&](int place, int round) {
                const int turned = place == 0 ? 0 : 1 + (place - 1 + round) % (teams - 1);
                return tour.Teams[size_t((turned + shift) % teams)];
            };
            const qsizetype first = matches.size();
            for (int index = firstIndex; index < lastIndex; ++index) {
                int round = index / pairs;
                int home = 0;
                int away = 0;
                if (plan.Edition) {
                    // Matchday by matchday, the groups in turn, each group's two pairings by the
                    // circle method on its four sides.
                    constexpr int size = EditionGroupSize;
                    const int groups = teams / size;
                    const int perMatchday = groups * size / 2;
                    round = index / perMatchday;
                    const int group = index % perMatchday / (size / 2);
                    const int pair = index % (size / 2);
                    const auto place = [&](int at) {
                        const int turned = at == 0 ? 0 : 1 + (at - 1 + round) % (size - 1);
                        return tour.Teams[size_t(group * size + turned)];
                    };
                    home = place(pair);
                    away = place(size - 1 - pair);
                    if ((round + pair) % 2)
                        std::swap(home, away);
                } else {
                    const int pair = index % pairs;
                    const int circle = round % (teams - 1);
                    home = side(pair, circle);
                    away = side(teams - 1 - pair, circle);
                    if ((circle + pair) % 2)
                        std::swap(home, away);
                    if ((round / (teams - 1)) % 2)
                        std::swap(home, away);
                }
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
                // Kick-offs on the quarter hours: the leagues' mostly in the evening (17:00 to 20:45
                // UTC) in the week and from late morning to the evening at the weekend, some at any
                // hour; the individual sports' around the clock.
                const int slot = r.Below(96);
                const bool weekend = WeekdayOf(day) >= 5;
                const int quarter = !plan.Annual || slot % 4 == 0 ? slot : weekend ? 44 + slot % 44 : 68 + slot % 16;
                m.Start = DayStart(day) + qint64(quarter) * 900;
                if (plan.Edition)
                    m.Start = DayStart(day) + (index % 2 ? 19 : 16) * 3600;
                const int fate = r.Below(100);
                m.Fate = fate == 0 ? MatchFate::Canceled : fate == 1 ? MatchFate::Postponed : MatchFate::Played;
                if (plan.Edition)
                    m.Fate = MatchFate::Played;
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
