/*
 * Turns a match's two score objects into a five-column table of texts and winner marks, with extra
 * values for tennis. Initialize flags the column in play and then picks one of three layouts by
 * sport; each layout passes its headings and score members to FillColumns, which fills both rows.
 * Winner marks are blanked for the live column last, so the flags and the rows must both be in
 * place by then. UpdateCore copies the finished values from a newer instance instead of working
 * them out again.
 */
#include "viewmodels/match/ResultTableViewModel.h"

#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Time.h"
#include "viewmodels/match/EventDisplayHelpers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

using API::Model::Score;
using API::Model::Sport;

// Sports with four periods and overtime in the fifth column. Initialize uses the one answer both
// for the live flags and for the layout, which keeps the two in step.
bool IsQuarterSport(const std::shared_ptr<Sport>& sport)
{
    return EventDisplayHelpers::IsSport(sport, Sport::Basketball()) || EventDisplayHelpers::IsSport(sport, Sport::Waterpolo())
        || EventDisplayHelpers::IsSport(sport, Sport::AmericanFootball());
}

} // namespace

ResultTableViewModel::ResultTableViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void ResultTableViewModel::Initialize(const ContextPtr& context)
{
    const auto event = context ? context->Model : nullptr;
    // Without an event no setter runs, so the properties keep the values they had.
    if (!event)
        return;
    _homeScore = event->HomeScore;
    _awayScore = event->AwayScore;
    SetIsNotBadminton(!EventDisplayHelpers::IsSport(event->Sport, Sport::Badminton()));

    const bool quarters = IsQuarterSport(event->Sport);
    const bool iceHockey = EventDisplayHelpers::IsSport(event->Sport, Sport::IceHockey());

    // The column in play.
    if (EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress())) {
        // The flags have to follow the column order of the layout chosen below. "overtime" is
        // column 5 for the quarter sports but column 4 for ice hockey, and lights no column
        // elsewhere. "current" counts as the first column.
        const QString& p = event->LastPeriod;
        SetIsColumn1Live(p == u"period1"_s || p == u"current"_s);
        SetIsColumn2Live(p == u"period2"_s);
        SetIsColumn3Live(p == u"period3"_s);
        if (quarters) {
            SetIsColumn4Live(p == u"period4"_s);
            SetIsColumn5Live(p == u"overtime"_s);
        } else if (iceHockey) {
            SetIsColumn4Live(p == u"overtime"_s);
            SetIsColumn5Live(p == u"penalties"_s);
        } else {
            SetIsColumn4Live(p == u"period4"_s);
            SetIsColumn5Live(p == u"period5"_s);
        }
    }

    if (quarters)
        InitializeForBasketball();
    else if (iceHockey)
        InitializeForIceHockey();
    else
        InitializeForTwoRow();

    // A period in play is nobody's yet.
    const std::array<bool, 5> live { IsColumn1Live(), IsColumn2Live(), IsColumn3Live(), IsColumn4Live(), IsColumn5Live() };
    // FillColumns has to run first: it gives both lists their five entries, and the indexed writes
    // below would be out of range on shorter lists.
    QVariantList homeWinners = HomeResultsWinners();
    QVariantList awayWinners = AwayResultsWinners();
    for (int i = 0; i < 5; ++i) {
        if (live[static_cast<size_t>(i)]) {
            // An invalid QVariant is the null mark. With 3-2 in the live period, the true and
            // false from FillColumns both become null.
            homeWinners[i] = QVariant();
            awayWinners[i] = QVariant();
        }
    }
    SetHomeResultsWinners(homeWinners);
    SetAwayResultsWinners(awayWinners);

    if (EventDisplayHelpers::IsSport(event->Sport, Sport::Tennis())) {
        if (EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress())) {
            SetTennisShowGameScore(true);
            SetTennisHomeGameScore(_homeScore ? _homeScore->Point : QString());
            SetTennisAwayGameScore(_awayScore ? _awayScore->Point : QString());
            // 1 marks the home player and 2 the away player; any other value marks neither.
            SetTennisHomePlayerServe(event->FirstToServe == 1);
            SetTennisAwayPlayerServe(event->FirstToServe == 2);
        }
        // Gives five texts even without a score object, so that an index here means the same
        // column as in the results.
        auto tieBreaks = [](const std::shared_ptr<Score>& score) {
            QStringList texts;
            for (auto member : { &Score::Period1TieBreak, &Score::Period2TieBreak, &Score::Period3TieBreak,
                                 &Score::Period4TieBreak, &Score::Period5TieBreak })
                texts << (score ? EventDisplayHelpers::OptionalText((*score).*member) : QString(u""_s));
            return texts;
        };
        SetHomeTieBreakResults(tieBreaks(_homeScore));
        SetAwayTieBreakResults(tieBreaks(_awayScore));
        // The flag and the object are both tested because the object is dereferenced below.
        if (event->HasTime && event->Time) {
            SetHasPeriodTimings(true);
            const auto& time = *event->Time;
            SetPeriodTimings({ FormatPeriodTime(time.Period1Time), FormatPeriodTime(time.Period2Time),
                               FormatPeriodTime(time.Period3Time), FormatPeriodTime(time.Period4Time),
                               FormatPeriodTime(time.Period5Time) });
        }
    }
}

// Walks the score members in column order, so headers and columns must list the periods in the
// same order. Both score objects may be null; that side then has no value in any column.
void ResultTableViewModel::FillColumns(const QStringList& headers,
                                       const std::array<std::optional<int> Score::*, 5>& columns)
{
    SetHeaders(headers);
    QStringList home, away;
    QVariantList homeWinners, awayWinners;
    for (auto member : columns) {
        const std::optional<int> h = _homeScore ? (*_homeScore).*member : std::nullopt;
        const std::optional<int> a = _awayScore ? (*_awayScore).*member : std::nullopt;
        home << EventDisplayHelpers::OptionalText(h);
        away << EventDisplayHelpers::OptionalText(a);
        // A winner needs a value on both sides and a strict lead. 6-4 gives true and false, while
        // 6-6, or 6 against no value, gives false twice.
        homeWinners << QVariant(h && a && *h > *a);
        awayWinners << QVariant(h && a && *a > *h);
    }
    SetHomeResults(home);
    SetAwayResults(away);
    SetHomeResultsWinners(homeWinners);
    SetAwayResultsWinners(awayWinners);
}

void ResultTableViewModel::InitializeForTwoRow()
{
    FillColumns({ u"1st"_s, u"2nd"_s, u"3rd"_s, u"4th"_s, u"5th"_s },
                { &Score::Period1, &Score::Period2, &Score::Period3, &Score::Period4, &Score::Period5 });
}

// Overtime and penalties take columns 4 and 5, matching the ice hockey branch of the live flags in
// Initialize.
void ResultTableViewModel::InitializeForIceHockey()
{
    FillColumns({ u"1P"_s, u"2P"_s, u"3P"_s, u"OT"_s, u"PEN"_s },
                { &Score::Period1, &Score::Period2, &Score::Period3, &Score::Overtime, &Score::Penalties });
}

// Serves all the quarter sports of IsQuarterSport, not just basketball.
void ResultTableViewModel::InitializeForBasketball()
{
    FillColumns({ u"Q1"_s, u"Q2"_s, u"Q3"_s, u"Q4"_s, u"OT"_s },
                { &Score::Period1, &Score::Period2, &Score::Period3, &Score::Period4, &Score::Overtime });
}

QString ResultTableViewModel::FormatPeriodTime(const std::optional<int>& seconds)
{
    // Tests for presence, not for zero: a length of 0 seconds still goes to FormatLength.
    if (!seconds)
        return QString();
    return EventDisplayHelpers::FormatLength(*seconds);
}

void ResultTableViewModel::UpdateCore(ModelWrapper<API::Model::Event>* baseOther)
{
    // A null pointer or another view model type is ignored, leaving this table unchanged.
    auto* other = dynamic_cast<ResultTableViewModel*>(baseOther);
    if (!other)
        return;
    // The score objects are shared with the other instance, while the table values are copied one
    // by one. A property added to the class needs a line here too, or a refresh would leave its
    // old value standing.
    _homeScore = other->_homeScore;
    _awayScore = other->_awayScore;
    SetHeaders(other->Headers());
    SetHomeResults(other->HomeResults());
    SetAwayResults(other->AwayResults());
    SetHomeResultsWinners(other->HomeResultsWinners());
    SetAwayResultsWinners(other->AwayResultsWinners());
    SetHomeTieBreakResults(other->HomeTieBreakResults());
    SetAwayTieBreakResults(other->AwayTieBreakResults());
    SetTennisShowGameScore(other->TennisShowGameScore());
    SetTennisHomeGameScore(other->TennisHomeGameScore());
    SetTennisAwayGameScore(other->TennisAwayGameScore());
    SetTennisHomePlayerServe(other->TennisHomePlayerServe());
    SetTennisAwayPlayerServe(other->TennisAwayPlayerServe());
    SetHasPeriodTimings(other->HasPeriodTimings());
    SetPeriodTimings(other->PeriodTimings());
    SetIsColumn1Live(other->IsColumn1Live());
    SetIsColumn2Live(other->IsColumn2Live());
    SetIsColumn3Live(other->IsColumn3Live());
    SetIsColumn4Live(other->IsColumn4Live());
    SetIsColumn5Live(other->IsColumn5Live());
    SetIsNotBadminton(other->IsNotBadminton());
}

} // namespace Qorvalynx::ViewModels::Items
