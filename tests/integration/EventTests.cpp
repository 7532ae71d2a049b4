/*
 * Requests paths from the sample service with Get, parses the bodies into the client's own model
 * records, and checks that replies describing the same match agree with each other. Lists supply
 * the match ids; details, incidents, statistics and odds are then fetched by id and compared with
 * the list row. Time is set through SetNow, so a test that wants matches to progress keeps the
 * rows parsed earlier, moves the clock and asks again. Rows already parsed keep their old values,
 * which makes them the baseline.
 */
#include "SampleServiceFixture.h"

#include "api/json/JsonRecord.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventList.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventOddsUnit.h"
#include "api/model/Incident.h"
#include "api/model/Player.h"
#include "api/model/Score.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/TennisStatistics.h"
#include "api/model/Vote.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Tests {

namespace {
// Gives null when the body does not parse, has no Game, or flattens to anything but exactly one
// event, so a caller's single ASSERT_TRUE covers all of these.
std::shared_ptr<Event> DetailsEvent(const QByteArray& body)
{
    const auto details = ReadRecord<EventDetails>(body);
    if (!details || !details->Game)
        return nullptr;
    const auto events = details->Game->ToFlatList();
    return events.size() == 1 ? events.front() : nullptr;
}
} // namespace

TEST_F(SampleServiceTest, DetailsAndIncidentsOfALiveMatchAgreeWithItsListRow)
{
    const auto live = ReadRecord<EventList>(Get(u"/list/live/football"_s).Body);
    ASSERT_TRUE(live);
    const auto events = live->ToFlatList();
    ASSERT_FALSE(events.isEmpty());
    for (const auto& row : events) {
        // A match of low coverage has its result only: no incidents to compare.
        if (row->HasLowCoverage())
            continue;
        const QString id = QString::number(row->Id);
        const auto details = ReadRecord<EventDetails>(Get(u"/event/"_s + id + u"/details"_s).Body);
        ASSERT_TRUE(details);
        EXPECT_TRUE(details->HasIncidents);
        ASSERT_TRUE(details->Vote);
        EXPECT_TRUE(details->Vote->Vote1.has_value());
        // The clock is not moved between the list request and this one, so score and status must
        // be equal, not merely close.
        const auto event = DetailsEvent(Get(u"/event/"_s + id + u"/details"_s).Body);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->Id, row->Id);
        EXPECT_EQ(event->HomeScore->Current, row->HomeScore->Current);
        EXPECT_EQ(event->Status->Code, row->Status->Code);

        const auto reply = Get(u"/event/"_s + id + u"/incidents"_s);
        ASSERT_EQ(reply.Status, 200);
        const auto incidents = ReadList<Incident>(reply.Body);
        ASSERT_TRUE(incidents);
        int goals = 0;
        // Starting bound for the descending check, high enough for the first incident to pass.
        // Times 90, 67, 67, 12 pass, since equal minutes are allowed; 12 followed by 67 fails.
        int latest = 1000;
        for (const auto& incident : *incidents) {
            EXPECT_NE(incident->IncidentClass, Incident::Class::Unknown);
            // Must be an ASSERT: the next lines dereference the optional.
            ASSERT_TRUE(incident->Time.has_value());
            EXPECT_LE(*incident->Time, latest); // latest first
            latest = *incident->Time;
            if (incident->IncidentClass == Incident::Class::Goal) {
                ++goals;
                ASSERT_TRUE(incident->Player);
                EXPECT_FALSE(incident->Player->Name.isEmpty());
            }
        }
        // Each goal needs its own incident: a 2-1 row requires three. A missing score counts as 0
        // and so requires none.
        EXPECT_EQ(goals, row->HomeScore->Current.value_or(0) + row->AwayScore->Current.value_or(0));
        if (goals > 0) {
            // With the latest incident first, the first goal found from the front is the most
            // recent one, and the score it carries must be the row's current score. The goals > 0
            // guard ensures that the search does not return end(), which is dereferenced below.
            const auto& last = std::find_if(incidents->begin(), incidents->end(), [](const auto& i) {
                return i->IncidentClass == Incident::Class::Goal;
            });
            EXPECT_EQ((*last)->HomeScore, row->HomeScore->Current.value_or(0));
            EXPECT_EQ((*last)->AwayScore, row->AwayScore->Current.value_or(0));
        }
    }
}

TEST_F(SampleServiceTest, ScoresClocksAndStatusesMoveOnBetweenRequests)
{
    const auto before = ReadRecord<EventList>(Get(u"/list/live/football"_s).Body);
    ASSERT_TRUE(before);
    const auto matches = before->ToFlatList();
    ASSERT_GE(matches.size(), 3);

    // The same moment gives the same answer.
    const auto again = ReadRecord<EventList>(Get(u"/list/live/football"_s).Body);
    ASSERT_TRUE(again);
    // Compares the number of rows only, not their contents.
    EXPECT_EQ(again->ToFlatList().size(), matches.size());

    SetNow(StartTime + 40 * 60);
    int changed = 0;
    for (const auto& m : matches) {
        const auto later = DetailsEvent(Get(u"/event/"_s + QString::number(m->Id) + u"/details"_s).Body);
        ASSERT_TRUE(later);
        // Scores may stand still or rise, never fall; m still holds the values read before the
        // clock moved.
        EXPECT_GE(later->HomeScore->Current.value_or(0), m->HomeScore->Current.value_or(0));
        EXPECT_GE(later->AwayScore->Current.value_or(0), m->AwayScore->Current.value_or(0));
        if (later->Status->Code != m->Status->Code || later->HomeScore->Current != m->HomeScore->Current
            || later->AwayScore->Current != m->AwayScore->Current)
            ++changed;
    }
    // A single match may look the same after 40 minutes, so only one change among all of them is
    // required.
    EXPECT_GT(changed, 0);

    // Four hours on, every one of them has ended with a winner code that fits its score.
    SetNow(StartTime + 4 * 3600);
    // The matches are asked for by the ids taken at the start, so the check does not depend on
    // finished matches still being in the live list.
    for (const auto& m : matches) {
        const auto done = DetailsEvent(Get(u"/event/"_s + QString::number(m->Id) + u"/details"_s).Body);
        ASSERT_TRUE(done);
        EXPECT_TRUE(done->IsFinished());
        ASSERT_TRUE(done->EndTimestamp.has_value());
        EXPECT_LE(*done->EndTimestamp, Now());
        // A missing score becomes -1 here, which keeps it distinct from a real 0. For the winner
        // code, 2-1 expects 1, 0-2 expects 2 and 1-1 expects 3.
        const int home = done->HomeScore->Current.value_or(-1);
        const int away = done->AwayScore->Current.value_or(-1);
        EXPECT_EQ(done->WinnerCode, home > away ? 1 : home < away ? 2 : 3);
    }
}

TEST_F(SampleServiceTest, EveryReplyCarriesTheServiceClockInItsDateHeader)
{
    SetNow(StartTime + 12345);
    // The replies' statuses are not checked, because the header is expected on failures too: match
    // id 1 is answered with 404.
    for (const QString& path : {u"/list/live/tennis"_s, u"/event/1/details"_s, u"/nowhere"_s}) {
        const auto reply = Get(path);
        ASSERT_FALSE(reply.Date.isEmpty()) << path.toStdString();
        // chopped(4) drops the trailing " GMT", which the format has no field for. The C locale
        // makes the English day and month names parse whatever the machine's language.
        const QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(reply.Date).chopped(4),
                                                       u"ddd, dd MMM yyyy hh:mm:ss"_s);
        ASSERT_TRUE(date.isValid()) << reply.Date.toStdString();
        // The parsed value counts as local time, so its date and time are taken again as UTC.
        // Without this the seconds would be off by the machine's UTC offset.
        EXPECT_EQ(QDateTime(date.date(), date.time(), Qt::UTC).toSecsSinceEpoch(), Now());
    }
}

TEST_F(SampleServiceTest, UnknownMatchIdsGiveNotFound)
{
    for (const QString& id : {u"1"_s, u"999999999"_s, u"-5"_s, u"abc"_s, u"a/b"_s}) {
        // Encoding keeps the id within one path segment: "a/b" is sent as "a%2Fb" instead of
        // adding a segment to the path.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(id));
        EXPECT_EQ(Get(u"/event/"_s + encoded + u"/details"_s).Status, 404) << id.toStdString();
        EXPECT_EQ(Get(u"/event/"_s + encoded + u"/incidents"_s).Status, 404) << id.toStdString();
    }
}

} // namespace Qorvalynx::Tests

namespace Qorvalynx::Tests {

// The details' flags and the sections' replies agree: a match flagged with odds has shown markets
// whose prices carry bet slips, one without has none; a tennis match is told point by point and has
// flat statistics under names the client translates.
TEST_F(SampleServiceTest, DetailsFlagsAgreeWithTheOddsAndTennisReplies)
{
    // Both counters must end above zero; otherwise one side of the odds check would never have run
    // and the test would pass without proving it.
    int priced = 0;
    int unpriced = 0;
    for (const QString& sport : { u"football"_s, u"tennis"_s }) {
        const auto list = ReadRecord<EventList>(Get(u"/list/popular/"_s + sport).Body);
        ASSERT_TRUE(list) << sport.toStdString();
        const auto events = list->ToFlatList();
        ASSERT_FALSE(events.isEmpty());
        for (const auto& row : events) {
            const QString id = QString::number(row->Id);
            const auto details = ReadRecord<EventDetails>(Get(u"/event/"_s + id + u"/details"_s).Body);
            ASSERT_TRUE(details);
            // Statistics and point by point once a match has begun, for a match of full coverage.
            const bool covered = !row->HasLowCoverage();
            const bool tennis = sport == u"tennis"_s;
            const bool told = tennis && covered && !row->IsNotStarted() && !row->IsPostponed() && !row->IsCanceled();
            EXPECT_EQ(details->HasTennisStatistics, told);
            EXPECT_EQ(details->HasPointByPoint, told);
            // Unlike the tennis flags, this one does not depend on the match having begun: a
            // covered football match that has not started is flagged too.
            EXPECT_EQ(details->HasIncidents, !tennis && covered);
            if (told) {
                const auto statistics = ReadRecord<TennisStatistics>(Get(u"/event/"_s + id + u"/statistics"_s).Body);
                ASSERT_TRUE(statistics && statistics->Items);
                ASSERT_FALSE(statistics->Items->isEmpty());
                EXPECT_EQ(statistics->Items->first()->Description, u"Aces"_s);
                EXPECT_FALSE(statistics->Items->first()->HomeValue.isEmpty());
            }

            const auto oddsReply = Get(u"/event/"_s + id + u"/odds"_s);
            // A match without odds is still answered with 200; its absence of odds shows only in
            // the body, which then reads as null.
            ASSERT_EQ(oddsReply.Status, 200);
            const auto odds = ReadRecord<EventOddsList>(oddsReply.Body);
            EXPECT_EQ(odds != nullptr, details->HasOdds) << id.toStdString();
            if (!odds) {
                ++unpriced;
                continue;
            }
            ++priced;
            ASSERT_GE(odds->size(), 2);
            EXPECT_EQ(odds->first()->Type, 1);
            for (const auto& category : *odds) {
                ASSERT_TRUE(category->Regular);
                for (const auto& line : *category->Regular) {
                    ASSERT_TRUE(line->Odds);
                    for (const auto& unit : *line->Odds) {
                        EXPECT_FALSE(unit->DecimalValue.isEmpty());
                        EXPECT_TRUE(unit->FractionalValue.contains(u'/'));
                        // Text that does not parse as a URL has an empty scheme, so an empty or
                        // malformed link fails here as well.
                        EXPECT_TRUE(QUrl(unit->BetSlipLink).scheme() == u"https"_s) << unit->BetSlipLink.toStdString();
                    }
                }
            }

        }
    }
    EXPECT_GT(priced, 0);
    EXPECT_GT(unpriced, 0);
}

} // namespace Qorvalynx::Tests
