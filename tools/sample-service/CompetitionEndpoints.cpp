// Categories, tournaments and unique tournaments: their lists, seasons, matches, standings, scorers, top
// players and cup trees. Standings and scorers are tallied from the finished matches of the schedule.
#include "Endpoints.h"

#include "Names.h"
#include "Random.h"
#include "SeasonSummary.h"

#include "api/model/Block.h"
#include "api/model/Category.h"
#include "api/model/CategoryRanking.h"
#include "api/model/CategoryTournaments.h"
#include "api/model/CategoryTournamentsSection.h"
#include "api/model/Cup.h"
#include "api/model/CupTree.h"
#include "api/model/EventList.h"
#include "api/model/GoalScorer.h"
#include "api/model/Participant.h"
#include "api/model/Player.h"
#include "api/model/Promotion.h"
#include "api/model/Round.h"
#include "api/model/Season.h"
#include "api/model/SeasonGoalScorers.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/TopPlayer.h"
#include "api/model/TopPlayerCategory.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentList.h"
#include "api/model/TournamentTable.h"
#include "api/model/TournamentTableRow.h"
#include "api/model/UniqueTournament.h"
#include "api/model/UniqueTournamentFact.h"
#include "api/model/UniqueTournamentInfo.h"
#include "api/model/UniqueTournamentList.h"
#include "api/model/UniqueTournamentMostTitles.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;
using namespace API::Model;

namespace {

// Turns the id text of a route into an index into the world's tournament list. Text that is not an
// id gives -1, and the handlers treat a result below zero as not found. They must test it before
// use, since the helpers below index the list with it unchecked.
int TournamentArg(const SampleServer& s, const QString& text)
{
    const auto id = ParseId(text);
    return id ? s.GetWorld().TournamentIndex(*id) : -1;
}

// Looks up by the unique tournament id instead, but gives the same kind of index as TournamentArg,
// so both families of routes can share the helpers below.
int UniqueArg(const SampleServer& s, const QString& text)
{
    const auto id = ParseId(text);
    return id ? s.GetWorld().TournamentIndexByUnique(*id) : -1;
}

// The number of a season id of this tournament, when the season exists (the current one and the two
// before).
std::optional<int> SeasonArg(const SampleServer& s, int tournament, const QString& text, qint64 now)
{
    const auto id = ParseId(text);
    // Season ids carry a unique tournament id and a season number in one value. Anything below
    // 1000000 is refused before it is split.
    if (!id || *id < 1000000)
        return std::nullopt;
    const int number = World::SeasonNumberOf(*id);
    const int current = s.GetRecords().CurrentSeason(tournament, now);
    // The id must belong to this very tournament, or the season of another competition would be
    // answered under this one. With current season 12, the numbers 10, 11 and 12 pass if the
    // schedule holds them; 9 and 13 do not.
    if (World::SeasonUniqueId(*id) != s.GetWorld().Tournaments()[size_t(tournament)].UniqueId || number < current - 2
        || number > current || !s.GetSchedule().HasSeason(tournament, number))
        return std::nullopt;
    return number;
}

// The matches of a season: all its rounds, played or to come.
std::shared_ptr<EventList> SeasonEvents(const SampleServer& s, int tournament, int season, qint64 now)
{
    // The season's first and last days are handed on as the range to search, so finished, running
    // and future matches come back alike. The time is needed only to render each match in its
    // state at that moment.
    const auto [first, last] = s.GetSchedule().SeasonDays(tournament, season);
    const auto matches = s.GetSchedule().TournamentMatches(tournament, first, last);
    return s.GetRecords().EventList(s.GetWorld().Tournaments()[size_t(tournament)].Sport, matches, now);
}

// Lists the newest season first and skips those the schedule does not hold. It covers the same
// three numbers that SeasonArg accepts, so an id handed out here can be used in the season routes;
// change both together.
QList<std::shared_ptr<Season>> Seasons(const SampleServer& s, int tournament, qint64 now)
{
    QList<std::shared_ptr<Season>> seasons;
    const int current = s.GetRecords().CurrentSeason(tournament, now);
    for (int n = current; n >= current - 2; --n) {
        if (s.GetSchedule().HasSeason(tournament, n))
            seasons.append(s.GetRecords().Season(tournament, n));
    }
    return seasons;
}

API::JsonMap<QString> Map(std::initializer_list<std::pair<const char*, QString>> items)
{
    API::JsonMap<QString> map;
    for (const auto& [k, v] : items)
        map.Add(QLatin1String(k), v);
    return map;
}

// Builds the full table first and then, for an edition, cuts it into group tables. The result is a
// list for that reason: one table for a league, several for an edition. The tournament index and
// season must have been checked already.
QList<std::shared_ptr<TournamentTable>> Standings(const SampleServer& s, int tournament, int season, qint64 now)
{
    const auto& world = s.GetWorld();
    const auto& info = world.Tournaments()[size_t(tournament)];
    // The summary brings the sides in ranking order, and the row loop below relies on that: it
    // numbers them as they come and does not sort again.
    const auto summary = Summarize(s.GetSchedule(), tournament, season, now);
    const auto [first, last] = s.GetSchedule().SeasonDays(tournament, season);
    const QDate start = QDateTime::fromSecsSinceEpoch(Schedule::DayStart(first), Qt::UTC).date();
    const QDate end = QDateTime::fromSecsSinceEpoch(Schedule::DayStart(last), Qt::UTC).date();
    auto table = std::make_shared<TournamentTable>();
    // The last digit of the season tells the tables of one tournament apart: tournament 42 in
    // season 13 gives 423. Three consecutive seasons never share a last digit, so the seasons that
    // can be asked for get different ids.
    table->Id = info.Id * 10 + (season % 10);
    table->Name = info.Name;
    table->Sport = s.GetRecords().Sport(info.Sport);
    table->Category = s.GetRecords().Category(info.Category);
    table->Season = s.GetRecords().Season(tournament, season);
    table->Tournament = s.GetRecords().Tournament(tournament);
    table->Round = summary.Round;
    table->Slug = Names::Slugify(info.Name);
    table->StartDate = start.toString(Qt::ISODate);
    table->EndDate = end.toString(Qt::ISODate);
    table->StartDateFormated = start.toString(u"dd.MM.yyyy"_s);
    table->UpdatedAtTimestamp = now;
    table->UpdatedAt = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(Qt::ISODate);
    table->UpdatedAtFormated = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(u"dd.MM.yyyy hh:mm"_s);
    // Each sport keeps its own columns: goals where goals are scored, the points of the scoring
    // plays, sets won, cricket's net run rate, baseball's winning share.
    const auto& profile = SportProfiles()[size_t(info.Sport)];
    // Decides whether there is a draw column. Both the column list and the row loop test this one
    // flag, so that the headings and the fields of a row stay in step.
    const bool draws = profile.Kind == ScoringKind::Goals || info.Sport == 8 || info.Sport == 9 || info.Sport == 15;
    struct Column
    {
        const char* Key;
        QString Title;
        bool Short;
    };
    // The order of the pushes below is the order in which the columns are sent. Short marks the
    // columns that also belong to the reduced set.
    std::vector<Column> columns = {{"matchesTotal", u"P"_s, true}, {"winTotal", u"W"_s, false}};
    if (draws)
        columns.push_back({"drawTotal", u"D"_s, false});
    columns.push_back({"lossTotal", u"L"_s, false});
    const char* scoreKey = "goalsTotal";
    QString scoreTitle = u"Goals"_s;
    // The scoring kind is tested before the sport number, while the row loop picks the value by
    // sport number alone. Sports 7 and 10 must therefore have a kind other than Points or Sets, or
    // the key would name one figure and the row would hold another.
    if (profile.Kind == ScoringKind::Points) {
        scoreKey = "scoresTotal";
        scoreTitle = u"Score"_s;
    } else if (profile.Kind == ScoringKind::Sets) {
        scoreKey = "setsTotal";
        scoreTitle = u"Sets"_s;
    } else if (info.Sport == 7) {
        scoreKey = "netRunRate";
        scoreTitle = u"NRR"_s;
    } else if (info.Sport == 10) {
        scoreKey = "percentage";
        scoreTitle = u"Pct"_s;
    }
    columns.push_back({scoreKey, scoreTitle, true});
    // Sport 10 is ranked by share of wins, so it has no points column. The row loop repeats this
    // test and must change with it.
    if (info.Sport != 10)
        columns.push_back({"pointsTotal", u"Pt"_s, true});
    API::JsonMap<QString> total;
    API::JsonMap<QString> filtered;
    QList<QString> totalOrder;
    QList<QString> filteredOrder;
    // The titles go into maps and the keys into separate lists, because the lists are what state
    // the column order to the reader of the reply. Both come from the same pass, so neither can
    // hold a key the other lacks.
    for (const auto& c : columns) {
        total.Add(QLatin1String(c.Key), c.Title);
        totalOrder.append(QLatin1String(c.Key));
        if (c.Short) {
            filtered.Add(QLatin1String(c.Key), c.Title);
            filteredOrder.append(QLatin1String(c.Key));
        }
    }
    table->TotalTableKeys = total;
    table->TableKeysOrder = totalOrder;
    // The short set: played, the score column and points.
    table->FilteredTableKeys = filtered;
    table->FilteredTableKeysOrder = filteredOrder;
    // The first places go up (to the continental cup from a first division), the last two of a first
    // division go down; the competitions of the nations have neither.
    const bool national = info.Id == World::FixedTournamentId || info.Id == World::RugbyNationsTournamentId;
    // One promotion and one relegation object are made up front and shared by the table's list and
    // by each row they apply to. Their ids, 1 or 2 for going up and 8 for going down, become the
    // keys of that list.
    auto promotion = std::make_shared<Promotion>();
    promotion->Id = info.Tier == 1 ? 1 : 2;
    promotion->Name = info.Tier == 1 ? u"Champions Cup"_s : u"Promotion"_s;
    auto relegation = std::make_shared<Promotion>();
    relegation->Id = 8;
    relegation->Name = u"Relegation"_s;
    // A tournament sends sides down only when its category has a tier below it. With two
    // tournaments in the category, tier 1 relegates (1 < 2) and tier 2 does not. This relies on
    // tiers being counted from 1 without gaps.
    const bool relegates = info.Tier < int(world.Categories()[size_t(info.Category)].Tournaments.size());
    API::JsonMap<std::shared_ptr<Promotion>> promotions;
    if (!national) {
        promotions.Add(QString::number(promotion->Id), promotion);
        if (relegates)
            promotions.Add(QString::number(relegation->Id), relegation);
        table->Promotions = promotions;
    }
    QList<std::shared_ptr<TournamentTableRow>> rows;
    const int size = int(summary.Table.size());
    for (int i = 0; i < size; ++i) {
        const auto& e = summary.Table[size_t(i)];
        auto row = std::make_shared<TournamentTableRow>();
        row->Team = s.GetRecords().Team(e.Team);
        row->Position = QString::number(i + 1);
        row->Points = QString::number(e.Points);
        QString score = u"%1:%2"_s.arg(e.For).arg(e.Against);
        if (info.Sport == 7) {
            // Runs per over of six balls scored, minus those conceded. For 250 runs off 300 balls
            // against 240 off 300 it is 5.0 - 4.8, shown as "+0.200". Each half counts as zero
            // while no ball has been faced or bowled, which avoids a division by zero. The plus
            // sign is added by hand because number() writes only a minus.
            const double rate = (e.BallsFaced > 0 ? e.For * 6.0 / e.BallsFaced : 0)
                - (e.BallsBowled > 0 ? e.Against * 6.0 / e.BallsBowled : 0);
            score = (rate > 0 ? u"+"_s : QString()) + QString::number(rate, 'f', 3);
        } else if (info.Sport == 10) {
            // Wins as a share of matches played: 12 of 16 gives "0.750". A side that has not
            // played yet gets a dash instead of a division by zero.
            score = e.Played > 0 ? QString::number(double(e.Won) / e.Played, 'f', 3) : u"-"_s;
        }
        API::JsonMap<QString> fields;
        fields.Add(u"matchesTotal"_s, QString::number(e.Played));
        fields.Add(u"winTotal"_s, QString::number(e.Won));
        if (draws)
            fields.Add(u"drawTotal"_s, QString::number(e.Drawn));
        fields.Add(u"lossTotal"_s, QString::number(e.Lost));
        // The key chosen for the column list is used again here, so the score always lands under
        // the heading that was announced for it.
        fields.Add(QLatin1String(scoreKey), score);
        if (info.Sport != 10)
            fields.Add(u"pointsTotal"_s, QString::number(e.Points));
        row->TotalFields = fields;
        // The first two places go up and the last two go down. Promotion is tested first, so in a
        // table of three sides the second is promoted although it is also among the last two.
        if (!national && i < 2)
            row->Promotion = promotion;
        else if (!national && relegates && i >= size - 2)
            row->Promotion = relegation;
        rows.append(row);
    }
    table->TableRows = rows;
    // Leagues end here with their single table; only tournaments that the schedule plays as an
    // edition go on to be split.
    if (!s.GetSchedule().Edition(tournament))
        return {table};
    // An edition is played in groups of four: one table each, in the order of the whole table.
    QList<std::shared_ptr<TournamentTable>> groups;
    const int groupSize = Schedule::EditionGroupSize;
    // Only whole groups are made: 8 teams give groups A and B. The team count has to be a multiple
    // of the group size for each side to appear in a table.
    for (int g = 0; g < int(info.Teams.size()) / groupSize; ++g) {
        // Copies the headings, dates, columns and promotions of the full table, then replaces the
        // id, name and rows. Table 423 yields group ids 4230, 4231 and so on.
        auto group = std::make_shared<TournamentTable>(*table);
        group->Id = table->Id * 10 + g;
        group->Name = u"Group "_s + QChar(u'A' + g);
        QList<std::shared_ptr<TournamentTableRow>> members;
        // Walking the rows in the order of the full table keeps each group ranked without another
        // sort.
        for (const auto& row : rows) {
            const int index = world.TeamIndex(row->Team->Id);
            // Membership follows the place in the tournament's team list, not the ranking: the
            // sixth team has offset 5, and 5 / 4 = 1 puts it in group B. A team missing from the
            // list gets the list's size as its offset, which lies beyond the last group and so
            // matches none.
            const auto at = std::find(info.Teams.begin(), info.Teams.end(), index) - info.Teams.begin();
            if (at / groupSize == g) {
                // The row is copied before its position is changed, since the original is shared
                // with the full table. The side in seventh place overall may be third in its
                // group, and the position is counted from the members gathered so far.
                auto member = std::make_shared<TournamentTableRow>(*row);
                member->Position = QString::number(members.size() + 1);
                members.append(member);
            }
        }
        group->TableRows = members;
        groups.append(group);
    }
    return groups;
}

// A knockout cup of the tournament's sides: rounds of halving size, each tie won by the stronger side
// unless the seed says otherwise; ties are decided once the season's day for that round has passed.
std::shared_ptr<CupTree> Cup(const SampleServer& s, int tournament, int season, qint64 now)
{
    const auto& world = s.GetWorld();
    const auto& info = world.Tournaments()[size_t(tournament)];
    // The bracket needs a power of two, so this finds the largest one that the teams can fill, up
    // to 16: 20 teams give 16 and 12 give 8. A single team gives 1, and the tree then has no
    // rounds.
    int size = 1;
    while (size * 2 <= int(info.Teams.size()) && size < 16)
        size *= 2;
    // The places go to the first teams of the list, and neighbours in it meet in the first round.
    // The list must not be empty, as at least one team is taken from it.
    std::vector<int> alive(info.Teams.begin(), info.Teams.begin() + size);
    auto tree = std::make_shared<CupTree>();
    tree->Id = 1;
    tree->Name = info.Name + u" Cup"_s;
    tree->Type = 1;
    QList<std::shared_ptr<API::Model::Round>> rounds;
    const auto [first, last] = s.GetSchedule().SeasonDays(tournament, season);
    int order = 1;
    int blockId = 1;
    // Each pass plays one round and halves the field. The loop ends after a decided final, when
    // one side is left, or earlier at the first round still to be played.
    while (alive.size() >= 2) {
        // The count includes the round at hand: 4 for sixteen sides, 1 for the final. It falls by
        // one as the order rises by one, so the divisor used for the round's day stays the same
        // throughout. Sixteen sides give 6, and a season running from day 0 to day 300 has its
        // rounds on days 50, 100, 150 and 200.
        const int roundsLeft = int(std::log2(double(alive.size())));
        auto round = std::make_shared<API::Model::Round>();
        round->Order = order;
        round->Id = order;
        // The last case can stand for sixteen sides alone because the field was capped at that
        // size. Raising the cap would need further round types here.
        round->Type = alive.size() == 2 ? API::Model::Round::FINALE
            : alive.size() == 4         ? API::Model::Round::SEMIFINAL
            : alive.size() == 8         ? API::Model::Round::QUARTERFINAL
                                        : API::Model::Round::FINAL_SIXTEEN;
        round->Description = alive.size() == 2 ? u"Final"_s
            : alive.size() == 4                ? u"Semifinals"_s
            : alive.size() == 8                ? u"Quarterfinals"_s
                                               : u"Round of %1"_s.arg(alive.size());
        // Rounds are spread over the season; a round is decided when its day has passed.
        const int roundDay = first + (last - first) * order / (roundsLeft + order + 1);
        // The start of the following day is compared, so a round stays open for the whole of its
        // own day.
        const bool decided = Schedule::DayStart(roundDay + 1) <= now;
        QList<std::shared_ptr<Block>> blocks;
        // Winners are kept in the order of their ties, so the winners of the first two ties meet
        // in the next round and the bracket lines up.
        std::vector<int> next;
        for (size_t i = 0; i + 1 < alive.size(); i += 2) {
            const int a = alive[i];
            const int b = alive[i + 1];
            // The generator is seeded from the world, tournament, season, round and tie, never
            // from the time. A tie therefore has the same outcome on each request, and earlier
            // rounds do not change as the season goes on.
            Rng r(Hash({world.Seed(), uint64_t(info.Id), uint64_t(season), uint64_t(order), i}));
            const auto& ta = world.Teams()[size_t(a)];
            const auto& tb = world.Teams()[size_t(b)];
            // The chance is this side's share of the two strengths: 80 against 40 gives 80 / 120,
            // about 0.67. The cast keeps the division from being cut down to a whole number. This
            // draw must stay ahead of the one for the loser's score, since both take from the same
            // sequence.
            const bool aWins = r.Chance(double(ta.Strength) / (ta.Strength + tb.Strength));
            auto block = std::make_shared<Block>();
            // The block id runs on through the whole tree, whereas Order starts again at 1 in each
            // round. Participant ids are built from the block id (block 7 has 70 and 71), so they
            // rely on it not repeating.
            block->Id = blockId;
            block->BlockId = blockId++;
            block->Order = int(i / 2) + 1;
            block->MatchesInRound = int(alive.size() / 2);
            block->Finished = decided;
            QList<std::shared_ptr<Participant>> participants;
            for (int k = 0; k < 2; ++k) {
                auto p = std::make_shared<Participant>();
                p->Id = block->BlockId * 10 + k;
                p->Order = k + 1;
                p->Team = s.GetRecords().Team(k == 0 ? a : b);
                // True for the first side when it wins and for the second when the first does not.
                // Until the round is decided both are false, which keeps the outcome already drawn
                // out of the reply.
                p->Winner = decided && ((k == 0) == aWins);
                participants.append(p);
            }
            block->Participants = participants;
            block->Events = QList<int>();
            if (decided) {
                const int loser = r.Between(0, 2);
                // The result is written in the order of the participants, so a win of the second
                // side against one point reads "1:3".
                block->Result = aWins ? u"3:%1"_s.arg(loser) : u"%1:3"_s.arg(loser);
            }
            blocks.append(block);
            next.push_back(aWins ? a : b);
        }
        round->Blocks = blocks;
        rounds.append(round);
        // Points at the latest decided round. Before the first round has passed it is left unset.
        if (decided)
            tree->CurrentRound = order;
        // An undecided round is still included with its pairings, but nothing after it is, because
        // its winners would give away the result.
        if (!decided)
            break;
        alive = next;
        ++order;
    }
    tree->Rounds = rounds;
    return tree;
}

// A competition's colour dark enough for white text on it (a contrast of at least 4.5:1).
QString DarkColour(uint64_t seed)
{
    // The channels are read at offsets 1, 3 and 5, so the text has to be of the form "#rrggbb".
    const QString text = Names::Colour(seed);
    int c[3] = {text.mid(1, 2).toInt(nullptr, 16), text.mid(3, 2).toInt(nullptr, 16), text.mid(5, 2).toInt(nullptr, 16)};
    // Relative luminance as WCAG defines it: each channel is made linear, then weighted. The
    // channels are captured by reference, so each call in the loop below sees the darkened values.
    const auto luminance = [&] {
        double l = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double v = c[i] / 255.0;
            l += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return l;
    };
    // White has luminance 1, so 1.05 / (l + 0.05) is its contrast with the colour. The limit of
    // 4.6 leaves some room above the 4.5 promised.
    while (1.05 / (luminance() + 0.05) < 4.6) {
        // All channels shrink by the same tenth, which roughly keeps the hue: 255 becomes 229,
        // then 206. Whole-number division lowers any value above zero, so the loop is bound to
        // end, at black at the latest.
        for (int& v : c)
            v = v * 9 / 10;
    }
    // Each channel is padded to two hex digits; without that, 10 would come out as "a" and shorten
    // the colour.
    return u"#%1%2%3"_s.arg(c[0], 2, 16, QLatin1Char('0')).arg(c[1], 2, 16, QLatin1Char('0')).arg(c[2], 2, 16, QLatin1Char('0'));
}

// Gathers the page of one competition from the previous season's table, the team list, its
// neighbours in the category and today's matches. What it makes up is hashed from the world seed
// and tournament id, so it stays the same between requests.
std::shared_ptr<UniqueTournamentInfo> Details(const SampleServer& s, int tournament, qint64 now)
{
    const auto& world = s.GetWorld();
    const auto& info = world.Tournaments()[size_t(tournament)];
    const int season = s.GetRecords().CurrentSeason(tournament, now);
    auto d = std::make_shared<UniqueTournamentInfo>();
    const auto last = Summarize(s.GetSchedule(), tournament, season - 1, now);
    // The holder is the leader of the previous season. Testing for a finished match leaves the
    // holder unset when nothing was played, and keeps the first entry from being read out of an
    // empty table.
    if (last.Finished > 0)
        d->TitleHolder = s.GetRecords().Team(last.Table.front().Team);
    auto most = std::make_shared<UniqueTournamentMostTitles>();
    most->Teams = QList<std::shared_ptr<Team>>{s.GetRecords().Team(info.Teams.back())};
    // No more titles than the competition has had seasons since it was founded (an edition of the
    // nations every fourth year).
    const int founded = 1890 + int(Hash({world.Seed(), uint64_t(info.Id), 7}) % 100);
    const bool editions = s.GetSchedule().Edition(tournament);
    // The founding year lies between 1890 and 1989. An edition founded in 1930 has had (2016 -
    // 1930) / 4 = 21 seasons by this count.
    const int held = editions ? (2016 - founded) / 4 : Records::CurrentYear(now) - founded;
    // Draws 3 to 22 titles, then caps them at a third of the seasons held, but at no less than
    // one. With 21 seasons the cap is 7; with 6 seasons it is 2, which undercuts even the lowest
    // draw.
    most->Count = QString::number(std::min(3 + int(Hash({world.Seed(), uint64_t(info.Id)}) % 20), std::max(1, held / 3)));
    d->MostTitles = most;
    d->Tier = QString::number(info.Tier);
    // The competitions of the nations have no divisions to come from.
    const bool national = info.Id == World::FixedTournamentId || info.Id == World::RugbyNationsTournamentId;
    // Takes the second team of the list as the newcomer, so a tournament outside the national ones
    // needs at least two teams.
    d->NewcomersFromLower = national ? QList<std::shared_ptr<Team>>() : QList<std::shared_ptr<Team>>{s.GetRecords().Team(info.Teams[1])};
    d->NewcomersFromUpper = QList<std::shared_ptr<Team>>();
    d->NewcomersFromOther = QList<std::shared_ptr<Team>>();
    QList<std::shared_ptr<Tournament>> lower;
    QList<std::shared_ptr<Tournament>> upper;
    // Only the tiers directly next to this one count as neighbours. The tournament itself is
    // passed over because its own tier matches neither test.
    for (int t : world.Categories()[size_t(info.Category)].Tournaments) {
        const auto& other = world.Tournaments()[size_t(t)];
        if (other.Tier == info.Tier + 1)
            lower.append(s.GetRecords().Tournament(t));
        else if (other.Tier == info.Tier - 1)
            upper.append(s.GetRecords().Tournament(t));
    }
    d->LowerDivisions = lower;
    d->UpperDivisions = upper;
    auto fact = [](const QString& name, const QString& value) {
        auto f = std::make_shared<UniqueTournamentFact>();
        f->Name = name;
        f->Value = value;
        return f;
    };
    d->Facts = QList<std::shared_ptr<UniqueTournamentFact>>{
        fact(u"Teams"_s, QString::number(info.Teams.size())),
        fact(u"Founded"_s, QString::number(founded))};
    // Two different seeds made from the id give the competition a fixed pair of colours.
    d->PrimaryColor = DarkColour(uint64_t(info.Id));
    d->SecondaryColor = DarkColour(uint64_t(info.Id) * 7);
    const auto [first, lastDay] = s.GetSchedule().SeasonDays(tournament, season);
    d->StartDate = Schedule::DayStart(first);
    d->EndDate = Schedule::DayStart(lastDay);
    const int today = Schedule::DayNumber(now);
    // The range starts and ends on the same day, so only today's matches are featured; the list is
    // empty on a day without play.
    d->FeaturedMatches = s.GetRecords().EventList(info.Sport, s.GetSchedule().TournamentMatches(tournament, today, today), now);
    return d;
}

} // namespace

// Registers the handlers, which share one pattern: turn the ids into indexes, answer not found if
// one fails, then build the reply from the world, the schedule and the records at the request's
// time. The handlers hold a pointer to the server, so it must stay at its address for as long as
// they can be called.
void AddCompetitionEndpoints(SampleServer& server)
{
    const SampleServer* s = &server;
    // Holds only the pointer, by value, so the handlers can keep their own copy of it after this
    // function has returned.
    auto categoryArg = [s](const QString& text) {
        const auto id = ParseId(text);
        return id ? s->GetWorld().CategoryIndex(*id) : -1;
    };

    // Categories
    server.AddRoute("GET", u"/category/{id}/tournaments"_s, [s, categoryArg](const SampleRequest& r) {
        const int c = categoryArg(r.Args[0]);
        if (c < 0)
            return SampleReply::NotFound();
        QList<std::shared_ptr<Tournament>> list;
        for (int t : s->GetWorld().Categories()[size_t(c)].Tournaments)
            list.append(s->GetRecords().Tournament(t));
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/category/{id}/unique-tournaments"_s, [s, categoryArg](const SampleRequest& r) {
        const int c = categoryArg(r.Args[0]);
        if (c < 0)
            return SampleReply::NotFound();
        QList<std::shared_ptr<UniqueTournament>> list;
        for (int t : s->GetWorld().Categories()[size_t(c)].Tournaments)
            list.append(s->GetRecords().UniqueTournament(t));
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/category/{name}/ranking"_s, [s](const SampleRequest& r) {
        // The ranking of a tour of an individual sport, by the flag key of its category ("atp", "wta" ...).
        const auto& world = s->GetWorld();
        // The first category with that flag in an individual sport answers the request. A team
        // sport with the same flag is skipped. The argument is lowered before the comparison, but
        // the stored flag is not, so "ATP" finds a category flagged "atp".
        for (size_t c = 0; c < world.Categories().size(); ++c) {
            const auto& cat = world.Categories()[c];
            if (cat.Flag != r.Args[0].toLower() || !SportProfiles()[size_t(cat.Sport)].Individual)
                continue;
            std::vector<int> players;
            for (int t : cat.Tournaments)
                players.insert(players.end(), world.Tournaments()[size_t(t)].Teams.begin(),
                               world.Tournaments()[size_t(t)].Teams.end());
            // Strongest first. The stable sort leaves equals in the order of their tournaments, so
            // the ranks do not shift between requests.
            std::stable_sort(players.begin(), players.end(), [&](int a, int b) {
                return world.Teams()[size_t(a)].Strength > world.Teams()[size_t(b)].Strength;
            });
            QList<std::shared_ptr<CategoryRanking>> list;
            const auto category = s->GetRecords().Category(int(c));
            for (size_t i = 0; i < players.size(); ++i) {
                auto item = std::make_shared<CategoryRanking>();
                item->Team = s->GetRecords().Team(players[i], true);
                // A side in an individual sport is a single person, so the country and flag shown
                // for it are those of its player 0.
                const auto person = world.Player(players[i], 0);
                item->Team->Country = person.Nationality;
                item->Team->Flag = person.Flag;
                item->Category = category;
                // The rank is the place in the sorted list. Last week's is up to two places away,
                // since the hash gives 0 to 4 and 2 is taken off. The week's number is part of the
                // hash, so the shift holds for a whole week. At rank 1 a draw of 0 would give -1,
                // which is raised to 1.
                item->Ranking = int(i) + 1;
                // A rank of last week: never above the top of the list.
                item->RankingPrevious = std::max(1, int(i) + 1 + int(Hash({uint64_t(players[i]), uint64_t(r.Now / 604800)}) % 5) - 2);
                // Points follow from strength alone, so they never rise on the way down the list:
                // strength 90 gives 8730.
                item->Points = world.Teams()[size_t(players[i])].Strength * 97;
                item->Tournaments = 12 + int(i % 9);
                // Whole-number division cuts the time down to the start of a week counted from the
                // epoch: 1000000 becomes 604800. The list thus appears to be updated once a week,
                // in step with the previous ranks.
                item->UpdatedAtTimestamp = r.Now / 604800 * 604800;
                list.append(item);
            }
            return SampleReply::Json(WriteList(list));
        }
        return SampleReply::NotFound();
    });
    server.AddRoute("GET", u"/category/{id}/tournaments/tennis"_s, [s, categoryArg](const SampleRequest& r) {
        const int c = categoryArg(r.Args[0]);
        if (c < 0)
            return SampleReply::NotFound();
        auto result = std::make_shared<CategoryTournaments>();
        result->Type = CategoryTournaments::SectionsType;
        QList<std::shared_ptr<CategoryTournamentsSection>> sections;
        // Each tournament gets a section of its own, titled with its name and holding just that
        // one entry.
        for (int t : s->GetWorld().Categories()[size_t(c)].Tournaments) {
            auto section = std::make_shared<CategoryTournamentsSection>();
            section->Title = s->GetWorld().Tournaments()[size_t(t)].Name;
            section->Tournaments = QList<std::shared_ptr<Tournament>>{s->GetRecords().Tournament(t)};
            sections.append(section);
        }
        result->Sections = sections;
        return SampleReply::Json(Write(result));
    });

    // Tournaments
    server.AddRoute("GET", u"/tournament/{tournamentId}/info"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(Write(s->GetRecords().Tournament(t)));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/cuptree"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        if (t < 0)
            return SampleReply::NotFound();
        // Each tournament has exactly one cup. Its id of 1 is the one the next route accepts and
        // the one Cup gives to the tree, so the three must agree.
        auto cup = std::make_shared<API::Model::Cup>();
        cup->Id = 1;
        cup->Name = s->GetWorld().Tournaments()[size_t(t)].Name + u" Cup"_s;
        return SampleReply::Json(WriteList(QList<std::shared_ptr<API::Model::Cup>>{cup}));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/cuptree/{cupId}"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        // The cup id is compared as text, so "01" is not found.
        if (t < 0 || r.Args[1] != u"1")
            return SampleReply::NotFound();
        return SampleReply::Json(Write(Cup(*s, t, s->GetRecords().CurrentSeason(t, r.Now), r.Now)));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/events"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        return t < 0 ? SampleReply::NotFound()
                     : SampleReply::Json(Write(SeasonEvents(*s, t, s->GetRecords().CurrentSeason(t, r.Now), r.Now)));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/season/{seasonId}/events"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        // The tournament is tested first because SeasonArg uses the index unchecked. An unknown
        // tournament and an unknown season both end as an empty value, so a single test below
        // covers the two. The other season routes do the same.
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        return !season ? SampleReply::NotFound() : SampleReply::Json(Write(SeasonEvents(*s, t, *season, r.Now)));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/season/{seasonId}/standings"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        return !season ? SampleReply::NotFound() : SampleReply::Json(WriteList(Standings(*s, t, *season, r.Now)));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/seasons"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(WriteList(Seasons(*s, t, r.Now)));
    });
    server.AddRoute("GET", u"/tournament/{tournamentId}/tennis-cuptree"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        // Sends the tree as a single object, while the cup tree route of the unique tournaments
        // wraps the same tree in a list.
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(Write(Cup(*s, t, s->GetRecords().CurrentSeason(t, r.Now), r.Now)));
    });
    server.AddRoute("GET", u"/tournament/{id}/details"_s, [s](const SampleRequest& r) {
        const int t = TournamentArg(*s, r.Args[0]);
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(Write(Details(*s, t, r.Now)));
    });

    // Unique tournaments
    server.AddRoute("GET", u"/unique-tournament/{id}/current-event-ids"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        if (t < 0)
            return SampleReply::NotFound();
        const int today = Schedule::DayNumber(r.Now);
        // The reply is a bare array of match ids, not a model object. With no match in the window
        // around today it is an empty array.
        auto ids = nlohmann::ordered_json::array();
        for (const auto& m : s->GetSchedule().TournamentMatches(t, today - CurrentDaysBack, today + CurrentDaysAhead))
            ids.push_back(m.Id);
        return SampleReply::Json(ids);
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/season/{seasonId}/events"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        return !season ? SampleReply::NotFound() : SampleReply::Json(Write(SeasonEvents(*s, t, *season, r.Now)));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/season/{seasonId}/goal-scorers"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        if (!season)
            return SampleReply::NotFound();
        const auto summary = Summarize(s->GetSchedule(), t, *season, r.Now);
        auto result = std::make_shared<SeasonGoalScorers>();
        // The id joins the two route arguments as they were sent, while the ids below are built
        // from the resolved tournament and season.
        result->Id = r.Args[0] + u'-' + r.Args[1];
        result->UniqueTournamentId = s->GetWorld().Tournaments()[size_t(t)].UniqueId;
        result->SeasonId = World::SeasonId(result->UniqueTournamentId, *season);
        QList<std::shared_ptr<GoalScorer>> scorers;
        // The scorers are taken in the order of the summary, cut at twenty. The rank is the place
        // in that order, so players with equal goals still get different ranks.
        for (size_t i = 0; i < summary.Scorers.size() && i < 20; ++i) {
            const auto& e = summary.Scorers[i];
            auto g = std::make_shared<GoalScorer>();
            g->Player = s->GetRecords().Player(s->GetWorld().Player(e.Team, e.Number), false);
            g->Team = s->GetRecords().Team(e.Team);
            g->Goals = e.Goals;
            g->Matches = e.Matches;
            g->Rank = int(i) + 1;
            scorers.append(g);
        }
        result->Scorers = scorers;
        return SampleReply::Json(Write(result));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/season/{seasonId}/standings"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        return !season ? SampleReply::NotFound() : SampleReply::Json(WriteList(Standings(*s, t, *season, r.Now)));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/season/{seasonId}/top-players"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        if (!season)
            return SampleReply::NotFound();
        const auto summary = Summarize(s->GetSchedule(), t, *season, r.Now);
        // Builds one ranking from whichever figure the given function reads. It captures by
        // reference, which holds because it is called only within this handler, while the summary
        // is alive.
        auto category = [&](const QString& name, auto value) {
            auto c = std::make_shared<TopPlayerCategory>();
            c->Name = name;
            // A copy is sorted, so that each category starts from the summary's own order. With
            // the stable sort, that order decides between players with equal values.
            auto scorers = summary.Scorers;
            std::stable_sort(scorers.begin(), scorers.end(), [&](const auto& a, const auto& b) { return value(a) > value(b); });
            QList<std::shared_ptr<TopPlayer>> players;
            // At most ten players, without a lower limit on the value: in a short list, those with
            // zero appear too.
            for (size_t i = 0; i < scorers.size() && i < 10; ++i) {
                auto p = std::make_shared<TopPlayer>();
                p->Player = s->GetRecords().Player(s->GetWorld().Player(scorers[i].Team, scorers[i].Number), false);
                p->Team = s->GetRecords().Team(scorers[i].Team);
                p->Matches = scorers[i].Matches;
                p->FormattedValue = QString::number(value(scorers[i]));
                players.append(p);
            }
            c->TopPlayers = players;
            return c;
        };
        QList<std::shared_ptr<TopPlayerCategory>> list{
            category(u"Goals"_s, [](const ScorerEntry& e) { return e.Goals; }),
            category(u"Assists"_s, [](const ScorerEntry& e) { return e.Assists; })};
        return SampleReply::Json(WriteList(list));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/season/{seasonId}/cuptree"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        const auto season = t < 0 ? std::nullopt : SeasonArg(*s, t, r.Args[1], r.Now);
        // The tree is that of the season asked for, so a past season shows its rounds decided up
        // to the final, once their days have passed.
        return !season ? SampleReply::NotFound()
                     : SampleReply::Json(WriteList(QList<std::shared_ptr<CupTree>>{Cup(*s, t, *season, r.Now)}));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/seasons"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(WriteList(Seasons(*s, t, r.Now)));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/teams"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        if (t < 0)
            return SampleReply::NotFound();
        QList<std::shared_ptr<Team>> teams;
        // The teams keep the order of the tournament's list, the same order that decides the
        // groups and the cup pairings above.
        for (int team : s->GetWorld().Tournaments()[size_t(t)].Teams)
            teams.append(s->GetRecords().Team(team));
        return SampleReply::Json(WriteList(teams));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/tournaments"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        // A unique tournament resolves to a single tournament here, so the list holds exactly one.
        return t < 0 ? SampleReply::NotFound()
                     : SampleReply::Json(WriteList(QList<std::shared_ptr<Tournament>>{s->GetRecords().Tournament(t)}));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/details"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        // Both details routes end in the same function, so a tournament gives the same page by
        // either of its ids.
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(Write(Details(*s, t, r.Now)));
    });
    server.AddRoute("GET", u"/unique-tournament/{id}/info"_s, [s](const SampleRequest& r) {
        const int t = UniqueArg(*s, r.Args[0]);
        return t < 0 ? SampleReply::NotFound() : SampleReply::Json(Write(s->GetRecords().UniqueTournament(t)));
    });
}

} // namespace Qorvalynx::SampleService
