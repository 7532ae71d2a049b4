/*
 * Turns the sample world's tables and its simulated matches into the model objects that replies
 * are written from. Static records such as teams, players and seasons are read from the world by
 * index, while match records are worked out for a moment `now` from a MatchState built for the
 * match. Event gives one match at that moment, EventList groups such events by tournament, and
 * EventDetails wraps a list of one and adds what the match page offers. Nothing here is stored
 * between calls: the same match and the same moment give the same answer. FullCoverage decides for
 * the other methods whether a match has incidents, line-ups and ratings, so they agree on it.
 */
#include "Records.h"

#include "Names.h"
#include "Random.h"

#include "api/model/Category.h"
#include "api/model/City.h"
#include "api/model/Country.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Incident.h"
#include "api/model/InningScore.h"
#include "api/model/LiveChanges.h"
#include "api/model/Manager.h"
#include "api/model/Player.h"
#include "api/model/Referee.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Stadium.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "api/model/Team.h"
#include "api/model/TeamColors.h"
#include "api/model/Time.h"
#include "api/model/Tournament.h"
#include "api/model/UniqueTournament.h"
#include "api/model/Venue.h"
#include "api/model/Vote.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

// The year is read in UTC, so it turns at midnight UTC whatever the time zone of the machine.
int Records::CurrentYear(qint64 now) { return QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date().year(); }

std::shared_ptr<Model::Sport> Records::Sport(int sport) const
{
    // The argument is a position in the fixed list of sports, counted from 0, while the id sent
    // out is one higher: sport 0 has id 1.
    const auto fixed = Model::Sport::All().at(sport);
    auto s = std::make_shared<Model::Sport>(fixed->Slug, fixed->Name());
    s->Id = sport + 1;
    return s;
}

// Takes an index into the world's list and not the id that clients see; Tournament,
// UniqueTournament and Team work the same way. Passing an id would read a wrong entry or run past
// the end.
std::shared_ptr<Model::Category> Records::Category(int category) const
{
    const auto& info = _world.Categories()[size_t(category)];
    auto c = std::make_shared<Model::Category>();
    c->Id = info.Id;
    c->Sport = Sport(info.Sport);
    c->Name = info.Name;
    c->Priority = info.Priority;
    c->Flag = info.Flag;
    // The world links its tournaments by index, so they are exchanged for ids before they go out.
    QList<int> ids;
    for (int t : info.Tournaments)
        ids.append(_world.Tournaments()[size_t(t)].Id);
    c->TournamentIds = ids;
    c->Mcc = info.Mcc;
    return c;
}

std::shared_ptr<Model::Tournament> Records::Tournament(int tournament) const
{
    const auto& info = _world.Tournaments()[size_t(tournament)];
    auto t = std::make_shared<Model::Tournament>();
    t->Id = info.Id;
    t->Category = Category(info.Category);
    t->Name = info.Name;
    t->Priority = info.Priority;
    t->Order = info.Priority;
    // A tournament has two ids, its own and the unique one; UniqueTournament and the season ids
    // are built on the unique one.
    t->UniqueId = info.UniqueId;
    t->UniqueName = info.Name;
    t->HasEventPlayerStatistics = info.PlayerStatistics;
    t->HasEventPlayerHeatMap = info.PlayerStatistics;
    t->IsActive = true;
    return t;
}

std::shared_ptr<Model::UniqueTournament> Records::UniqueTournament(int tournament) const
{
    const auto& info = _world.Tournaments()[size_t(tournament)];
    auto u = std::make_shared<Model::UniqueTournament>();
    u->Id = info.UniqueId;
    u->Name = info.Name;
    u->Priority = info.Priority;
    u->Category = Category(info.Category);
    return u;
}

std::shared_ptr<Model::Season> Records::Season(int tournament, int number) const
{
    const auto& info = _world.Tournaments()[size_t(tournament)];
    // The schedule counts in days, and the first and last day of the season give the dates from
    // which its name is made.
    const auto [first, last] = _schedule.SeasonDays(tournament, number);
    const QDate start = QDateTime::fromSecsSinceEpoch(Schedule::DayStart(first), Qt::UTC).date();
    const QDate end = QDateTime::fromSecsSinceEpoch(Schedule::DayStart(last), Qt::UTC).date();
    const QLocale english(QLocale::English);
    // A league's season is named by the years it spans ("2026/2027", "2026"); a short season of an
    // individual sport's tournament by its months ("Mar - Apr 2026", "Dec 2025 - Jan 2026", "May 2026").
    QString span;
    // This test comes before the others so that an edition gets no span, whatever its dates.
    if (_schedule.Edition(tournament))
        span = QString();
    else if (_schedule.Annual(tournament))
        span = start.year() != end.year() ? QString::number(start.year()) + u'/' + QString::number(end.year())
                                          : QString::number(start.year());
    else if (start.year() != end.year())
        span = english.toString(start, u"MMM yyyy"_s) + u" - "_s + english.toString(end, u"MMM yyyy"_s);
    else if (start.month() != end.month())
        span = english.toString(start, u"MMM"_s) + u" - "_s + english.toString(end, u"MMM yyyy"_s);
    else
        span = english.toString(end, u"MMM yyyy"_s);
    auto s = std::make_shared<Model::Season>();
    s->Id = World::SeasonId(info.UniqueId, number);
    // A season that is not annual goes by the year it starts in: one named "Dec 2025 - Jan 2026"
    // has the year "2025".
    s->Year = _schedule.Annual(tournament) ? span : QString::number(start.year());
    // An edition's name carries its year already ("Euro 2016").
    s->Name = span.isEmpty() ? info.Name : info.Name + u' ' + span;
    s->Slug = Names::Slugify(s->Name);
    // The first team stands for the whole tournament, which therefore needs at least one. Teams
    // are ranked in standings, individual players go through a cup tree, so a season has one or
    // the other.
    const bool league = !_world.Teams()[size_t(info.Teams.front())].Individual;
    s->HasEvents = true;
    s->HasStandings = league;
    s->HasGoalScorers = info.Sport == 0;
    s->HasTournamentInfo = true;
    s->HasCupTree = !league;
    s->HasTopPlayers = info.Sport == 0 || info.Sport == 2;
    return s;
}

int Records::CurrentSeason(int tournament, qint64 now) const
{
    // The season is the one the day of `now` belongs to; EventList asks with the match's own day
    // instead.
    return _schedule.SeasonNumber(tournament, Schedule::DayNumber(now));
}

// Without `full` the team has only names, gender and colours, which is what the two sides of an
// event get. A caller that needs the sport, category or manager has to ask for `full` or set it
// afterwards, as Player does.
std::shared_ptr<Model::Team> Records::Team(int team, bool full) const
{
    const auto& info = _world.Teams()[size_t(team)];
    auto t = std::make_shared<Model::Team>();
    t->Id = info.Id;
    t->Name = info.Name;
    t->ShortName = info.ShortName;
    t->Slug = info.Slug;
    t->Gender = u"M"_s;
    auto colors = std::make_shared<Model::TeamColors>();
    colors->Primary = info.Primary;
    colors->Secondary = info.Secondary;
    colors->Text = info.Text;
    t->TeamColors = colors;
    if (full) {
        t->FullName = info.Individual ? info.Name : info.Name + u" " + info.Place;
        t->Sport = Sport(info.Sport);
        t->Category = Category(info.Category);
        t->Tournament = Tournament(info.Tournament);
        // An individual competitor is listed as a team of his own and has no manager.
        if (!info.Individual) {
            auto manager = std::make_shared<Model::Manager>();
            manager->Id = info.Id * 10 + 1;
            // Managers come after the players on the roll, one number per team: with 1000 players,
            // team 5 gets number 1005. Different roll numbers below PeopleCount() give different
            // names, so a manager does not share one with another team's.
            manager->Name = Names::RollPerson(uint64_t(_world.PlayerCount() + team), _world.Seed());
            t->Manager = manager;
        }
        t->Country = _world.Categories()[size_t(info.Category)].Name;
        t->Flag = _world.Categories()[size_t(info.Category)].Flag;
        t->Priority = _world.Tournaments()[size_t(info.Tournament)].Priority;
    }
    return t;
}

std::shared_ptr<Model::Player> Records::Player(const PlayerInfo& info, bool withTeam) const
{
    auto p = std::make_shared<Model::Player>();
    p->Id = info.Id;
    p->Name = info.Name;
    p->ShortName = info.ShortName;
    if (withTeam) {
        p->Team = Team(info.Team);
        // The team's sport tells the client which sport the player plays (and whether he can be followed).
        p->Team->Sport = Sport(_world.Teams()[size_t(info.Team)].Sport);
    }
    p->Position = info.Position;
    // A number of 0 means the player has none, and the field stays unset.
    if (info.ShirtNumber > 0)
        p->ShirtNumber = info.ShirtNumber;
    p->Height = info.Height;
    p->Weight = info.Weight;
    p->DateOfBirthTimestamp = info.DateOfBirthTimestamp;
    // Both date texts are made in UTC, so they name the same day as the timestamp on a machine in
    // any time zone.
    const QDate birth = QDateTime::fromSecsSinceEpoch(info.DateOfBirthTimestamp, Qt::UTC).date();
    p->DateOfBirth = birth.toString(u"yyyy-MM-dd"_s);
    p->DateOfBirthFormated = birth.toString(u"dd.MM.yyyy"_s);
    p->Nationality = info.Nationality;
    p->Flag = info.Flag;
    // Ids divisible by 4 are left-footed, so a player's foot stays the same from one request to
    // the next.
    p->PreferredFoot = info.Id % 4 == 0 ? u"Left"_s : u"Right"_s;
    p->MarketValue = info.MarketValue;
    p->MarketValueCurrency = u"EUR"_s;
    p->HasImage = true;
    p->HasTransferHistory = !_world.Teams()[size_t(info.Team)].Individual;
    return p;
}

namespace {
std::shared_ptr<Model::Score> ScoreOf(const SideScore& side, const MatchMoment& m, int sport)
{
    auto s = std::make_shared<Model::Score>();
    // A match that has not started has a period below 0 and gets a score with no fields set, not a
    // score of 0.
    if (m.Period < 0)
        return s;
    s->Current = side.Current;
    // The model has one named field per period, so the pointers let the loop reach them by index.
    // There are five; later periods are not copied here.
    std::optional<int>* periods[] = {&s->Period1, &s->Period2, &s->Period3, &s->Period4, &s->Period5};
    std::optional<int>* ties[] = {&s->Period1TieBreak, &s->Period2TieBreak, &s->Period3TieBreak,
                                  &s->Period4TieBreak, &s->Period5TieBreak};
    for (size_t i = 0; i < side.Periods.size() && i < 5; ++i) {
        *periods[i] = side.Periods[i];
        // The list of tie-breaks may be shorter than that of the periods, and a negative entry
        // means the set had none. Both cases leave the field unset.
        if (i < side.TieBreaks.size() && side.TieBreaks[i] >= 0)
            *ties[i] = side.TieBreaks[i];
    }
    if (!side.Point.isEmpty())
        s->Point = side.Point;
    // Set only for a finished football match of at most two periods, where the final score is also
    // the score of normal time.
    if (m.Type == u"finished" && side.Periods.size() <= 2 && sport == 0)
        s->Normaltime = side.Current;
    if (sport == 7 && !side.Periods.empty()) {
        ::Qorvalynx::API::JsonMap<std::shared_ptr<Model::InningScore>> innings;
        // The side's one innings is filled from its totals, with the run rate rounded to two
        // decimals: 7.456 becomes 7.46.
        auto inning = std::make_shared<Model::InningScore>();
        inning->Score = side.Current;
        inning->Wickets = side.Wickets;
        inning->Overs = side.Overs;
        inning->RunRate = std::round(side.RunRate * 100) / 100; // runs per six legal balls
        innings.Add(u"inning1"_s, inning);
        s->Innings = innings;
    } else if (sport == 10) {
        ::Qorvalynx::API::JsonMap<std::shared_ptr<Model::InningScore>> innings;
        // These innings go into a map under "inning1", "inning2" and so on, so they are not held
        // to the five period fields above.
        for (size_t i = 0; i < side.Periods.size(); ++i) {
            auto inning = std::make_shared<Model::InningScore>();
            inning->Run = side.Periods[i];
            innings.Add(u"inning"_s + QString::number(i + 1), inning);
        }
        s->Innings = innings;
        s->Hits = side.Hits;
        s->Errors = side.Errors;
    }
    return s;
}
} // namespace

namespace {
// A cricket match's state of play as its scorecards have it: the side batting and the one bowling
// while an innings is under way, and the note of the chase or of the result.
void CricketPlay(Model::Event& e, const Records& records, const World& world, const MatchState& state, const MatchMoment& m, qint64 now)
{
    const MatchInfo& match = state.Match();
    // The notes compare two innings, so there must be two, and before the start there is nothing
    // to tell.
    if (match.Sport != 7 || m.Period < 0 || state.Innings().size() < 2)
        return;
    // The cards are in batting order, not home and away; Side tells which team batted. Both are
    // taken at `now`, so they show what has been played so far.
    const InningsCard first = state.Card(0, now);
    const InningsCard second = state.Card(1, now);
    const auto name = [&](int side) -> QString { return world.Teams()[size_t(side == 1 ? match.Home : match.Away)].Name; };
    // Adds the plural ending except for exactly one: "1 run", "3 runs", "0 balls".
    const auto count = [](int n, const QString& what) -> QString { return QString::number(n) + u' ' + what + (n == 1 ? u""_s : u"s"_s); };
    const InningsCard& current = m.Period == 0 ? first : second;
    if (m.Type == u"inprogress" && !m.InBreak) {
        e.CurrentBattingTeam = records.Team(current.Side == 1 ? match.Home : match.Away);
        e.CurrentBowlingTeam = records.Team(current.Side == 1 ? match.Away : match.Home);
    }
    if (m.Type == u"finished") {
        // The side that bats second wins by the wickets it has left: 151 against 150 with 4
        // wickets lost is a win by 6 wickets. The side that batted first wins by runs: 150 against
        // 140 is a win by 10 runs.
        if (second.Runs > first.Runs)
            e.Note = name(second.Side) + u" won by "_s + count(10 - second.Wickets, u"wicket"_s);
        else if (second.Runs < first.Runs)
            e.Note = name(first.Side) + u" won by "_s + count(first.Runs - second.Runs, u"run"_s);
        else
            e.Note = u"Match tied"_s;
    } else if (m.Period == 1 && !m.InBreak) {
        // The chase needs one run more than the first innings. After 150, a side on 100 with 60
        // legal balls bowled needs 51 runs from 60 balls. The 120 is twenty overs of six legal
        // balls, and balls that are not legal do not use any up.
        e.Note = name(second.Side) + u" need "_s + count(first.Runs + 1 - second.Runs, u"run"_s) + u" from "_s
                 + count(120 - second.LegalBalls, u"ball"_s);
    } else if (m.InBreak) {
        e.Note = name(second.Side) + u" need "_s + count(first.Runs + 1, u"run"_s) + u" to win"_s;
    }
}
} // namespace

std::shared_ptr<Model::Event> Records::Event(const MatchInfo& match, qint64 now) const
{
    // Score, status, clock and notes below are read from this one state and one moment, so they
    // cannot contradict each other within an event.
    const MatchState state(_world, match);
    const MatchMoment m = state.At(now);
    const auto& profile = state.Profile();
    auto e = std::make_shared<Model::Event>();
    e->Id = match.Id;
    e->Visible = true;
    auto round = std::make_shared<Model::RoundInfo>();
    round->Round = match.Round;
    e->RoundInfo = round;
    auto status = std::make_shared<Model::Status>();
    status->Code = m.Code;
    status->Description = m.Description;
    status->Type = m.Type;
    e->Status = status;
    e->StatusDescription = m.Description;
    e->WinnerCode = m.WinnerCode;
    e->HomeTeam = Team(match.Home);
    e->AwayTeam = Team(match.Away);
    e->HomeScore = ScoreOf(m.Home, m, match.Sport);
    e->AwayScore = ScoreOf(m.Away, m, match.Sport);
    e->StartTimestamp = match.Start;
    // The end stays unset while the moment has none, so that no end time of 0 is sent.
    if (m.End > 0)
        e->EndTimestamp = m.End;
    e->HasTime = profile.HasClock;
    e->HasHighlights = match.Seed % 3 == 0;
    e->HasLiveForm = match.Sport == 0 && FullCoverage(match);
    // The score graph is the basketball one (four quarters); football has its live form instead.
    e->HasScoreGraph = match.Sport == 2 && FullCoverage(match);
    e->HasEventPlayerStatistics = _world.Tournaments()[size_t(match.Tournament)].PlayerStatistics && FullCoverage(match);
    e->WebUrl = u"http://127.0.0.1/match/"_s + QString::number(match.Id);
    e->Coverage = FullCoverage(match) ? 1 : -1;
    // The seed's parity names the first server, 1 for home and 2 for away, so he stays the same
    // through the match.
    if (match.Sport == 1 || match.Sport == 11)
        e->FirstToServe = int(match.Seed % 2) + 1;
    // The period being played (or the last one, in a break), which the rows' set scores and the result
    // table's live column read.
    if (m.Type == u"inprogress" && m.Period >= 0 && m.Period < 5
        && (profile.Kind == ScoringKind::Goals || profile.Kind == ScoringKind::Points || profile.Kind == ScoringKind::Sets))
        e->LastPeriod = u"period"_s + QString::number(m.Period + 1);
    // The clock is sent only while it runs: not before the start, after the end or during a break.
    if (m.Type == u"inprogress" && profile.HasClock && !m.InBreak) {
        auto st = std::make_shared<Model::StatusTime>();
        st->Initial = m.ClockInitial;
        st->Max = m.ClockMax;
        st->Timestamp = m.PeriodStart;
        st->Extra = state.AddedSeconds(m.Period);
        e->StatusTime = st;
        auto time = std::make_shared<Model::Time>();
        // Seconds since the current period began, not since the match did; the clock's value at
        // that point is in Initial above.
        time->CurrentTime = int(now - m.PeriodStart);
        e->Time = time;
    }
    CricketPlay(*e, *this, _world, state, m, now);
    // A match in which nothing has changed yet has 0 here and gets no Changes.
    if (m.LastChange > 0) {
        auto changes = std::make_shared<Model::LiveChanges>();
        changes->Changes = QList<QString>{m.LastChangeKey};
        changes->ChangeTimestamp = m.LastChange;
        e->Changes = changes;
    }
    // The red cards of each side (a second yellow is one), as the match's card incidents give them; a
    // match of low coverage has no incidents, and so no cards either.
    if ((match.Sport == 0 || match.Sport == 13) && m.Period >= 0 && FullCoverage(match))
        e->CardsCode = QString::number(state.RedCards(1, now)) + QString::number(state.RedCards(2, now));
    // Matches between individuals have no venue, referee or attendance. For teams the venue is
    // made from the home team's town and category.
    if (!_world.Teams()[size_t(match.Home)].Individual) {
        const auto& home = _world.Teams()[size_t(match.Home)];
        auto venue = std::make_shared<Model::Venue>();
        auto stadium = std::make_shared<Model::Stadium>();
        stadium->Name = home.Place + u" Arena"_s;
        auto city = std::make_shared<Model::City>();
        city->Name = home.Place;
        auto country = std::make_shared<Model::Country>();
        country->Name = _world.Categories()[size_t(home.Category)].Name;
        country->Flag = _world.Categories()[size_t(home.Category)].Flag;
        venue->Stadium = stadium;
        venue->City = city;
        venue->Country = country;
        e->Venue = venue;
        auto referee = std::make_shared<Model::Referee>();
        // One of two hundred referees, named after the players and managers on the roll.
        referee->Name = Names::RollPerson(uint64_t(_world.PlayerCount()) + _world.Teams().size() + match.Seed % 200, _world.Seed());
        referee->Country = country;
        RefereeAverages(*referee, match);
        e->Referee = referee;
        // Between 2000 and 41999 once the match has begun, and 0 before that.
        e->Attendance = m.Period >= 0 ? 2000 + int(match.Seed % 40000) : 0;
    }
    return e;
}

std::shared_ptr<Model::EventList> Records::EventList(int sport, const QList<MatchInfo>& matches, qint64 now) const
{
    auto list = std::make_shared<Model::EventList>();
    list->Sport = Sport(sport);
    // The groups are kept twice: the list holds them in the order their first match appears, and
    // the hash, which has no order, finds them by tournament. Both share the same group objects,
    // so an event added through one is in the other.
    QList<std::shared_ptr<Model::EventGroup>> groups;
    QHash<int, std::shared_ptr<Model::EventGroup>> byTournament;
    for (const auto& match : matches) {
        // Looking up a new tournament puts a null entry in the hash. The reference lets the block
        // below fill that entry, so the next match of the tournament finds the group.
        auto& group = byTournament[match.Tournament];
        if (!group) {
            group = std::make_shared<Model::EventGroup>();
            group->Tournament = Tournament(match.Tournament);
            group->Category = Category(_world.Tournaments()[size_t(match.Tournament)].Category);
            // The season is taken from the day of the group's first match, so a list of past
            // matches names the season they were played in.
            group->Season = Season(match.Tournament, _schedule.SeasonNumber(match.Tournament, match.Day));
            // The list has to exist before the append below writes through it.
            group->Events = QList<std::shared_ptr<Model::Event>>();
            groups.append(group);
        }
        group->Events->append(Event(match, now));
    }
    list->Tournaments = groups;
    // Counts the matches, not the groups.
    list->Rows = int(matches.size());
    return list;
}

namespace {

// The heading of the period `index` (0-based) once it is over, in the words the match page uses for
// the sport's periods elsewhere: halves end at "HT" and "FT", quarters are "Q1" to "Q4" (as the result
// table heads them), ice hockey's periods "1P" to "3P", sets, frames, legs and innings by number.
QString PeriodMarkText(int sport, int index, bool last)
{
    // `last` matters only to sports of two periods, where it chooses between "HT" and "FT". For
    // index 1, three periods give "2P" and four give "Q2".
    const auto& profile = SportProfiles()[size_t(sport)];
    const int n = index + 1;
    switch (profile.Kind) {
    case ScoringKind::Goals:
    case ScoringKind::Points:
        if (profile.Periods == 2)
            return last ? u"FT"_s : u"HT"_s;
        if (profile.Periods == 3)
            return QString::number(n) + u"P"_s;
        return u"Q"_s + QString::number(n);
    case ScoringKind::Sets: return Ordinal(n) + u" set"_s;
    case ScoringKind::Frames: return (sport == 12 ? u"Leg "_s : u"Frame "_s) + QString::number(n);
    case ScoringKind::Innings: return Ordinal(n) + u" inning"_s;
    case ScoringKind::Racing: break;
    }
    return QString();
}
} // namespace

QList<std::shared_ptr<Model::Incident>> Records::Incidents(const MatchInfo& match, qint64 now) const
{
    const MatchState state(_world, match);
    const MatchMoment m = state.At(now);
    const auto& profile = state.Profile();
    // Carries the second at which the incident happened, which the sort needs.
    struct Item
    {
        qint64 At;
        std::shared_ptr<Model::Incident> Incident;
    };
    std::vector<Item> items;
    if (m.Period < 0)
        return {};
    // A side is 1 for home and 2 for away. The team is left out of the player, since PlayerTeam
    // already tells the side.
    auto player = [&](int side, int number) {
        return Player(_world.Player(side == 1 ? match.Home : match.Away, number), false);
    };
    int home = 0;
    int away = 0;
    // Every scoring play of the sports scored in goals and points is an incident (a basketball match's
    // baskets too), under the mark of the period it was scored in.
    const bool goalIncidents = profile.Kind == ScoringKind::Goals || profile.Kind == ScoringKind::Points;
    for (const auto& play : state.Plays()) {
        // Stopping at the first play still to come relies on the plays being in order of time. The
        // bookings and substitutions below are skipped one by one instead.
        if (play.At > now)
            break;
        (play.Side == 1 ? home : away) += play.Points;
        if (!goalIncidents)
            continue;
        auto inc = std::make_shared<Model::Incident>();
        inc->SetIncidentType(u"goal"_s);
        inc->Time = play.Minute;
        inc->Player = player(play.Side, play.Player);
        inc->PlayerTeam = play.Side;
        inc->ScoringTeam = play.Side;
        // In this sport the kind of play goes into Type, in the others into From.
        if (match.Sport == 9)
            inc->Type = play.From;
        else
            inc->From = play.From;
        // The running score includes this play, because its points are added before the incident
        // is made.
        inc->HomeScore = home;
        inc->AwayScore = away;
        // A negative number means that the play had no assist.
        if (play.Assist >= 0)
            inc->Assist1 = player(play.Side, play.Assist);
        items.push_back({play.At, inc});
    }
    for (const auto& b : state.Bookings()) {
        if (b.At > now)
            continue;
        auto inc = std::make_shared<Model::Incident>();
        inc->SetIncidentType(u"card"_s);
        inc->Time = b.Minute;
        inc->Type = b.Colour;
        inc->Player = player(b.Side, b.Player);
        inc->PlayerTeam = b.Side;
        inc->Reason = b.Colour == u"Red" ? u"Serious foul play"_s : b.Colour == u"YellowRed" ? u"Second yellow card"_s : u"Foul"_s;
        items.push_back({b.At, inc});
    }
    for (const auto& s : state.Substitutions()) {
        if (s.At > now)
            continue;
        auto inc = std::make_shared<Model::Incident>();
        inc->SetIncidentType(u"substitution"_s);
        inc->Time = s.Minute;
        inc->PlayerIn = player(s.Side, s.PlayerIn);
        inc->PlayerOut = player(s.Side, s.PlayerOut);
        inc->PlayerTeam = s.Side;
        inc->Injury = s.PlayerOut == 3;
        items.push_back({s.At, inc});
    }
    // Period marks: one at the end of every period played out, never for the one in play, with added
    // time in football. Cricket is played in innings, which its innings table and tab show: it has no
    // marks of halves.
    if (m.Period >= 0 && profile.Kind != ScoringKind::Racing && match.Sport != 7) {
        int h = 0;
        int a = 0;
        // The score at each mark is a running total over the periods: quarters of 20 and 25 give
        // 20 after the first and 45 after the second. It is added up even for the period in play,
        // which gets no mark.
        for (int p = 0; p <= m.Period; ++p) {
            // For these sports the mark shows how many sets each side has won, not the points
            // within them: after sets of 6-4 and 3-6 it reads 1-1.
            if (profile.Kind == ScoringKind::Sets || profile.Kind == ScoringKind::Frames) {
                // The sets (frames, legs) won by the end of this one.
                if (p < int(state.Sets().size()))
                    (state.Sets()[size_t(p)].Home > state.Sets()[size_t(p)].Away ? h : a) += 1;
            } else {
                if (p < int(m.Home.Periods.size()))
                    h += m.Home.Periods[size_t(p)];
                if (p < int(m.Away.Periods.size()))
                    a += m.Away.Periods[size_t(p)];
            }
            const qint64 end = state.PeriodEnd(p);
            // The minute leaves added time out: with periods of 2700 seconds the first two marks
            // are at 45 and 90.
            const int minute = (p + 1) * profile.PeriodSeconds / 60;
            // Added time is announced one minute before the regular end of the period. With 180
            // added seconds it appears 240 seconds before the period ends, with a Length of 3, and
            // so it can show while the period is still in play.
            if (match.Sport == 0 && now >= end - state.AddedSeconds(p) - 60) {
                auto added = std::make_shared<Model::Incident>();
                added->SetIncidentType(u"injuryTime"_s);
                added->Time = minute;
                added->Length = state.AddedSeconds(p) / 60;
                items.push_back({end - state.AddedSeconds(p) - 60, added});
            }
            if (now < end)
                continue;
            auto mark = std::make_shared<Model::Incident>();
            mark->SetIncidentType(u"period"_s);
            mark->Time = minute;
            mark->Text = PeriodMarkText(match.Sport, p, p == state.PeriodsPlayed() - 1);
            mark->HomeScore = h;
            mark->AwayScore = a;
            items.push_back({end, mark});
        }
    }
    // The latest first; of two in the same second, the one drawn later (a basket scored just after
    // another) comes first.
    std::reverse(items.begin(), items.end());
    // The sort has to be stable or the reversal above would be lost. Marks are collected after the
    // plays, so a mark in the same second as a goal is listed above it.
    std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.At > y.At; });
    QList<std::shared_ptr<Model::Incident>> result;
    for (auto& item : items)
        result.append(std::move(item.Incident));
    return result;
}

std::shared_ptr<Model::EventDetails> Records::EventDetails(const MatchInfo& match, qint64 now) const
{
    auto d = std::make_shared<Model::EventDetails>();
    // Goes through EventList, so the match has the same tournament, category and season here as in
    // the lists.
    d->Game = EventList(match.Sport, {match}, now);
    auto vote = std::make_shared<Model::Vote>();
    // The votes depend on the seed alone and do not change during the match. The generator hands
    // out its values in sequence, so changing the order of the three draws changes the numbers.
    Rng r(match.Seed ^ 0x707E);
    const int v1 = r.Between(50, 5000);
    const int v2 = r.Between(50, 5000);
    const int vx = r.Between(20, 2000);
    // The lowest draws add up to 120, so the divisions below never meet a zero. Being a double, it
    // also keeps them from being whole-number divisions.
    const double total = v1 + v2 + vx;
    vote->Vote1 = v1;
    vote->Vote2 = v2;
    vote->VoteX = vx;
    // The fraction is cut off, so the three shares may add up to less than 100: equal votes give
    // 33% each.
    vote->Vote1Percentage = QString::number(int(v1 * 100 / total)) + u"%"_s;
    vote->Vote2Percentage = QString::number(int(v2 * 100 / total)) + u"%"_s;
    vote->VoteXPercentage = QString::number(int(vx * 100 / total)) + u"%"_s;
    d->Vote = vote;
    const bool team = !_world.Teams()[size_t(match.Home)].Individual;
    // What the match page offers follows what the match has: statistics, innings and point by point
    // once it has begun, nothing beyond the result for a match of low coverage.
    const bool full = FullCoverage(match);
    const QString type = MatchState(_world, match).At(now).Type;
    // Any type other than these three counts as begun, finished matches included.
    const bool begun = type != u"notstarted" && type != u"postponed" && type != u"canceled";
    d->HasStandings = team;
    // A tennis match is told point by point; the incidents would take the list's place. A cricket
    // match is told by its innings.
    d->HasIncidents = match.Sport != 1 && match.Sport != 7 && full;
    d->HasHighlights = match.Seed % 3 == 0;
    d->HasStatistics = begun && full;
    d->HasTennisStatistics = match.Sport == 1 && begun && full;
    d->HasInnings = match.Sport == 7 && begun && full;
    d->HasLineups = team && full;
    d->HasEventPlayerStatistics = _world.Tournaments()[size_t(match.Tournament)].PlayerStatistics && full;
    d->HasPointByPoint = match.Sport == 1 && begun && full;
    d->HasOdds = OffersOdds(match);
    return d;
}

QString PlayerAppearance::RatingText() const { return QString::number(Rating, 'f', 1); }

std::optional<PlayerAppearance> Records::Appearance(const MatchState& state, const PlayerInfo& player, qint64 now)
{
    const auto& match = state.Match();
    // A player of neither team gets side 0 and therefore no appearance.
    const int side = player.Team == match.Home ? 1 : player.Team == match.Away ? 2 : 0;
    // A match of low coverage has no line-ups, so nobody's part in it is known: no minutes or rating.
    if (side == 0 || !FullCoverage(match))
        return std::nullopt;
    // No minutes means that the player has not been on the pitch by `now`; he then gets no rating
    // at all, not a low one.
    const auto minutes = state.OnPitch(side, player.Number, now);
    if (!minutes)
        return std::nullopt;
    PlayerAppearance a;
    a.From = minutes->first;
    a.To = minutes->second;
    for (const auto& play : state.Plays()) {
        if (play.At > now || play.Side != side)
            continue;
        // An own goal is not credited to the player who scored it. Points are added and not plays,
        // so a basket worth three counts as 3.
        if (play.Player == player.Number && play.From != u"owngoal")
            a.Goals += play.Points;
        if (play.Assist == player.Number)
            a.Assists++;
    }
    for (const auto& b : state.Bookings()) {
        if (b.At > now || b.Side != side || b.Player != player.Number)
            continue;
        // A card that sends the player off sets SentOff and is not counted among the yellows as
        // well, so the rating lowers it once.
        if (MatchState::IsSendingOff(b))
            a.SentOff = true;
        else
            a.Yellows++;
    }
    // A steady base of the player in this match, raised by what he scored and made, lowered by his
    // cards; a player on for a few minutes stays near the middle.
    const double base = 6.0 + double(Hash({match.Seed, uint64_t(player.Id)}) % 20) / 10.0;
    const bool points = state.Profile().Kind == ScoringKind::Points;
    // Where points are counted a single one weighs far less than a goal. A footballer with base
    // 6.5, two goals, one assist and one yellow card gets 6.5 + 1.4 + 0.3 - 0.3 = 7.9.
    double rating = base + (points ? a.Goals * 0.05 : a.Goals * 0.7) + a.Assists * (points ? 0.1 : 0.3) - a.Yellows * 0.3
                    - (a.SentOff ? 1.5 : 0);
    // A cricketer's match is his innings and his bowling, as the scorecards count them.
    if (match.Sport == 7) {
        // Each card lists the batters of its own side and the bowlers of the other, so a player's
        // batting and bowling are found on different cards.
        for (int i = 0; i < int(state.Innings().size()); ++i) {
            const auto card = state.Card(i, now);
            for (const auto& batter : card.Batters) {
                if (card.Side == side && batter.Player == player.Number) {
                    a.Runs += batter.Runs;
                    // Fifty runs add 2.0. Scoring nothing costs 0.5 only if the batter's Wicket is
                    // set, so one who is still in without a run loses nothing.
                    rating += batter.Runs / 25.0 - (batter.Runs == 0 && batter.Wicket != 0 ? 0.5 : 0);
                }
            }
            for (const auto& bowler : card.Bowlers) {
                if (card.Side != side && bowler.Player == player.Number) {
                    a.Wickets += bowler.Wickets;
                    // A wicket adds 0.5, and conceding more than 9 runs per six balls costs 0.2
                    // for each run above that. Two wickets for 40 runs in 24 balls give 1.0 - (10
                    // - 9) * 0.2 = 0.8. The lower limit of one ball avoids dividing by zero.
                    rating += bowler.Wickets * 0.5 - std::max(0.0, bowler.Runs * 6.0 / std::max(bowler.Balls, 1) - 9) * 0.2;
                }
            }
        }
    }
    // Less than 15 minutes pulls the rating two thirds of the way back to 6.0, so 7.5 becomes 6.5.
    // A player sent off keeps his full loss, and cricket is left out because its ratings rest on
    // the scorecards.
    if (a.Minutes() < 15 && !a.SentOff && match.Sport != 7)
        rating = 6.0 + (rating - 6.0) / 3;
    // Rounded to one decimal first and then held between 3.0 and 10.0.
    a.Rating = std::clamp(std::round(rating * 10) / 10, 3.0, 10.0);
    return a;
}

std::optional<double> Records::TeamRating(const World& world, const MatchState& state, int side, qint64 now)
{
    const int team = side == 1 ? state.Match().Home : state.Match().Away;
    double sum = 0;
    int n = 0;
    // Goes through the whole squad, but only players with an appearance enter the mean; those who
    // have not played neither raise nor lower it.
    for (const auto& p : world.Squad(team)) {
        if (const auto a = Appearance(state, p, now)) {
            sum += a->Rating;
            ++n;
        }
    }
    // Before the start, or in a match of low coverage, no player has a rating; returning nothing
    // here also avoids dividing by zero.
    if (n == 0)
        return std::nullopt;
    return sum / n;
}

// A match whose seed is a multiple of 11 has low coverage. This rests on the seed alone, so it
// holds before, during and after the match.
bool Records::FullCoverage(const MatchInfo& match) { return match.Seed % 11 != 0; }

void Records::RefereeAverages(Model::Referee& referee, const MatchInfo& match)
{
    // Card averages only where referees show cards; a football referee books about four players a
    // match and sends one off every eight or so.
    if (!SportHasCards(match.Sport))
        return;
    // One hash serves both averages, the red one after dividing by 16. Football gets 3.2 to 4.6
    // yellow and 0.08 to 0.17 red cards a match, the other sports 2.2 to 3.3 and 0.05 to 0.12.
    const uint64_t h = Hash({match.Seed, 0x4EF});
    const double yellow = match.Sport == 0 ? 3.2 + double(h % 15) / 10 : 2.2 + double(h % 12) / 10;
    const double red = match.Sport == 0 ? 0.08 + double(h / 16 % 10) / 100 : 0.05 + double(h / 16 % 8) / 100;
    referee.YellowCardsPerGame = QString::number(yellow, 'f', 1);
    referee.RedCardsPerGame = QString::number(red, 'f', 2);
}

bool Records::OffersOdds(const MatchInfo& match)
{
    // Odds are left out for this sport, for matches with a fate other than Played, and for seeds
    // divisible by 4.
    return match.Sport != 6 && match.Fate == MatchFate::Played && match.Seed % 4 != 0;
}

} // namespace Qorvalynx::SampleService
