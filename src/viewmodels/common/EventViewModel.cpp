/*
 * Turns one sport event into the texts, brushes and visibilities of a list row. Initialize stores
 * the team and page context first, then runs a chain of Set steps over the event, several of which
 * read that context. Afterwards UpdateStatusTime can recalculate just the running football minute,
 * and UpdateCore can take over the finished values of another row. SetPlayerMatchInfo is a
 * separate step for the player matches context; it belongs after Initialize, because it reads the
 * stored context and overrides what SetWinDrawLoss decided.
 */
#include "viewmodels/common/EventViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/InningScore.h"
#include "api/model/LiveChanges.h"
#include "api/model/PlayerRating.h"
#include "api/model/Score.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/StatusTime.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/resources/Constants.h"
#include "foundation/services/ILiveChangesService.h"
#include "foundation/services/TransientMessageHooks.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "viewmodels/player/PlayerRatingViewModel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using API::Model::Event;
using API::Model::Score;
using API::Model::Sport;
using API::Model::Status;
using AppContext = Contexts::ApplicationContext;
using Infrastructure::IoC;
using Localization::Strings;
using Resources::Constants;

namespace {

// Compares the values and not the pointers, so two separately loaded status objects can match. A
// missing status on either side counts as no match.
bool RowHasStatus(const Event& event, const std::shared_ptr<Status>& status)
{
    return event.Status && status && *event.Status == *status;
}

// Follows the same rule as the status check: compared by value, and false when either side is
// missing.
bool RowIsSport(const Event& event, const std::shared_ptr<Sport>& sport)
{
    return event.Sport && sport && *event.Sport == *sport;
}

Visibility RowVisibleIf(bool condition)
{
    return condition ? Visibility::Visible : Visibility::Collapsed;
}

// The culture's date separator, read from its short date pattern ("/" when it shows none).
QString CultureDateSeparator(const QLocale& locale)
{
    // Takes the first character that is not a letter, a space or a quote: "dd/MM/yyyy" gives "/"
    // and "d.M.yy" gives ".".
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : pattern) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return QString(c);
    }
    return u"/"_s;
}

// The side's text of a cricket score: one inning's own text outside the event and team pages,
// else the runs of all innings.
QString CricketSideScore(const Score& score, AppContext context)
{
    // The caller must have checked that Innings is set, as it is dereferenced without a test.
    const auto& innings = *score.Innings;
    // If the single inning is not stored under "inning1", or is null, the code falls through to
    // the sum below.
    if (innings.Size() == 1 && context != AppContext::Details && context != AppContext::TeamDetails) {
        if (const auto* first = innings.Find(u"inning1"_s); first && *first)
            return (*first)->ToString();
    }
    int runs = 0;
    // Null innings add nothing. Two innings of 250 and 180 runs give "430".
    for (const auto& [key, inning] : innings) {
        if (inning)
            runs += inning->Score;
    }
    return QString::number(runs);
}

} // namespace

EventViewModel::EventViewModel(QObject* parent)
    : EventViewModelBase(parent)
    , _dataService(IoC::Resolve<API::IDataService>())
    , _liveChangesService(IoC::Resolve<Services::ILiveChangesService>())
    , _clock(IoC::Resolve<Infrastructure::IClock>())
{
    // The visibilities that start collapsed are stored once, so that showing them later is a change.
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"HomeTeamAggregatedImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"AwayTeamAggregatedImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"HomeTeamRedCardVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"AwayTeamRedCardVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"PeriodScoreVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"GameScoreVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"HomeServeImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"AwayServeImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"CurrentBattingImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"HomeCricketBattingImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"AwayCricketBattingImageVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"StatisticsIndicatorVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"HighlightsIndicatorVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"WdlInfoVisibility"_s);
    SetPropertyValue<Visibility>(Visibility::Collapsed, u"PlayerRatingButtonVisibility"_s);
}

EventViewModel::~EventViewModel() = default;

void EventViewModel::SetPlayerRatingCommand(QObject* command)
{
    // Setting the same command again sends no change notice, so bindings are not re-evaluated for
    // nothing.
    if (_playerRatingCommand == command)
        return;
    _playerRatingCommand = command;
    NotifyOfPropertyChange(u"PlayerRatingCommand"_s);
}

// Seconds since the epoch, shifted by the data service's correction: a clock at 1000 with a
// correction of -5 gives 995. Without a data service the correction is zero.
qint64 EventViewModel::ServerNow() const
{
    return _clock->UtcNow().toSecsSinceEpoch() + (_dataService ? _dataService->UtcServerTimeCorrection() : 0);
}

// Local time for telling which calendar day it is; the server correction is not applied here.
QDateTime EventViewModel::LocalNow() const
{
    return _clock->UtcNow().toLocalTime();
}

void EventViewModel::Initialize(const ContextPtr& context)
{
    EventViewModelBase::Initialize(context);
    if (!context)
        throw Infrastructure::ArgumentNullException(u"context"_s);

    TeamPtr team;
    // A "Team" entry of some other type is treated like a missing one, so the row is still built,
    // just without a team.
    try {
        team = context->GetNamedPropertyOfTypeOrDefault<TeamPtr>(u"Team"_s, nullptr);
    } catch (const Infrastructure::InvalidCastException&) {
        team = nullptr;
    }
    // The team and the context must be stored before the steps below: the cricket score, the
    // win/draw/loss mark and the status texts all read them back through their getters.
    SetTeam(team);
    SetApplicationContext(context->GetPropertyOfType<AppContext>());

    const auto event = Model();
    if (!event)
        return;
    SetTeamNames(*event);
    // Code 1 marks the home side and 2 the away side; with another value neither aggregate image
    // shows.
    SetHomeTeamAggregatedImageVisibility(RowVisibleIf(event->AggregatedWinnerCode == 1));
    SetAwayTeamAggregatedImageVisibility(RowVisibleIf(event->AggregatedWinnerCode == 2));
    SetScore(*event);
    SetScoreColors(*event);
    SetPeriodScore(*event);
    SetRedCards(*event);
    SetLiveChanges(*event);
    SetWinDrawLoss(*event);
    SetStatusTexts(*event);
    SetIndicators(*event);
    SetCricketBattingSide(*event);

    // Exactly one of the two name layouts is visible. An event without a sport counts as not
    // football.
    const bool football = RowIsSport(*event, Sport::Football());
    SetFootballTeamNameVisibility(RowVisibleIf(football));
    SetNonFootballTeamNameVisibility(RowVisibleIf(!football));
}

void EventViewModel::SetTeamNames(const Event& event)
{
    SetHomeTeamName(event.HomeTeam ? event.HomeTeam->Name : QString());
    SetAwayTeamName(event.AwayTeam ? event.AwayTeam->Name : QString());
    // The winner keeps the black brush and the loser gets the Black80 one. Code 3 gives both sides
    // Black80, and any other value leaves both black.
    switch (event.WinnerCode) {
    case 1:
        SetHomeTeamForeground(Constants::QorvalynxBlackBrush());
        SetAwayTeamForeground(Constants::QorvalynxBlack80Brush());
        break;
    case 2:
        SetHomeTeamForeground(Constants::QorvalynxBlack80Brush());
        SetAwayTeamForeground(Constants::QorvalynxBlackBrush());
        break;
    case 3:
        SetHomeTeamForeground(Constants::QorvalynxBlack80Brush());
        SetAwayTeamForeground(Constants::QorvalynxBlack80Brush());
        break;
    default:
        SetHomeTeamForeground(Constants::QorvalynxBlackBrush());
        SetAwayTeamForeground(Constants::QorvalynxBlackBrush());
        break;
    }
}

// Takes the event as non-const because the cricket branch writes its calculated texts back into
// the model, where the code further down picks them up.
void EventViewModel::SetScore(Event& event)
{
    // A match that has not started gets no score texts at all.
    if (RowHasStatus(event, Status::NotStarted()))
        return;

    if (RowIsSport(event, Sport::Cricket())) {
        const bool homeInnings = event.HomeScore && event.HomeScore->Innings;
        const bool awayInnings = event.AwayScore && event.AwayScore->Innings;
        // As soon as one side has innings, the other shows "0" instead of staying blank. With
        // innings on neither side the calculated texts are not touched.
        if (homeInnings || awayInnings) {
            const auto context = ApplicationContext();
            event.CalculatedHomeScore = homeInnings ? CricketSideScore(*event.HomeScore, context) : u"0"_s;
            event.CalculatedAwayScore = awayInnings ? CricketSideScore(*event.AwayScore, context) : u"0"_s;
        }
    }

    // A calculated text wins over the current score. The result is null without a score object but
    // empty when the score exists without a current value.
    auto sideText = [](const QString& calculated, const std::shared_ptr<Score>& score) -> QString {
        if (!calculated.isNull())
            return calculated;
        if (!score)
            return {};
        return score->Current ? QString::number(*score->Current) : u""_s;
    };
    SetHomeScore(sideText(event.CalculatedHomeScore, event.HomeScore));
    SetAwayScore(sideText(event.CalculatedAwayScore, event.AwayScore));
}

void EventViewModel::SetScoreColors(const Event& event)
{
    // While the match is running both scores are red, whatever the winner code says.
    if (RowHasStatus(event, Status::InProgress())) {
        SetHomeScoreForeground(Constants::QorvalynxRed1Brush());
        SetAwayScoreForeground(Constants::QorvalynxRed1Brush());
        return;
    }
    // Unlike the team names, code 3 has no case of its own here, so both scores are black.
    switch (event.WinnerCode) {
    case 1:
        SetHomeScoreForeground(Constants::QorvalynxBlackBrush());
        SetAwayScoreForeground(Constants::QorvalynxBlack80Brush());
        break;
    case 2:
        SetHomeScoreForeground(Constants::QorvalynxBlack80Brush());
        SetAwayScoreForeground(Constants::QorvalynxBlackBrush());
        break;
    default:
        SetHomeScoreForeground(Constants::QorvalynxBlackBrush());
        SetAwayScoreForeground(Constants::QorvalynxBlackBrush());
        break;
    }
}

void EventViewModel::SetPeriodScore(const Event& event)
{
    // Leaving early keeps the period and game scores as the constructor set them, collapsed. Only
    // a running tennis or volleyball match with a known last period gets past this test.
    if (!RowHasStatus(event, Status::InProgress()) || event.LastPeriod.isEmpty()
        || !(RowIsSport(event, Sport::Tennis()) || RowIsSport(event, Sport::Volleyball())))
        return;
    SetPeriodScoreVisibility(Visibility::Visible);
    // Code 1 shows the home serve image and 2 the away one; other values show neither.
    SetHomeServeImageVisibility(RowVisibleIf(event.FirstToServe == 1));
    SetAwayServeImageVisibility(RowVisibleIf(event.FirstToServe == 2));

    const QString homePoint = event.HomeScore ? event.HomeScore->Point : QString();
    const QString awayPoint = event.AwayScore ? event.AwayScore->Point : QString();
    SetHomeGameScore(homePoint);
    SetAwayGameScore(awayPoint);
    // Tests for null and not for empty: the game score needs a point text on both sides, even if
    // that text is empty.
    SetGameScoreVisibility(RowVisibleIf(!homePoint.isNull() && !awayPoint.isNull()));

    // Reads the score of the period named by LastPeriod, giving null text without a score object
    // and empty text when that period has no value.
    auto periodText = [&event](const std::shared_ptr<Score>& score) -> QString {
        if (!score)
            return {};
        const auto value = score->GetPeriodScore(event.LastPeriod);
        return value ? QString::number(*value) : u""_s;
    };
    SetHomeTeamCurrentSetScore(periodText(event.HomeScore));
    SetAwayTeamCurrentSetScore(periodText(event.AwayScore));
}

void EventViewModel::SetRedCards(const Event& event)
{
    // The first character is the home side's card count and the second the away side's. "20" shows
    // the home card with "x2" and hides the away card; "10" shows the home card without a
    // multiplier. A code shorter than two characters is ignored.
    const QString& code = event.CardsCode;
    if (code.size() < 2)
        return;
    const QChar home = code.at(0);
    const QChar away = code.at(1);
    SetHomeTeamRedCardVisibility(RowVisibleIf(home > u'0'));
    SetAwayTeamRedCardVisibility(RowVisibleIf(away > u'0'));
    // Characters are compared directly, which works because the digits are ordered. A single card
    // needs no multiplier, so the text is set from '2' upwards.
    if (home > u'1')
        SetHomeTeamRedCardMultiplier(u"x"_s + home);
    if (away > u'1')
        SetAwayTeamRedCardMultiplier(u"x"_s + away);
}

void EventViewModel::SetLiveChanges(const Event& event)
{
    // All highlights are cleared before anything else, so the early returns below leave a row with
    // no marks from an earlier change.
    const Brush none;
    SetStatusDescriptionHighlight(none);
    SetHomeTeamHighlight(none);
    SetAwayTeamHighlight(none);
    SetHomeScoreHighlight(none);
    SetAwayScoreHighlight(none);
    SetHomeGameScoreHighlight(none);
    SetAwayGameScoreHighlight(none);
    SetHomePeriodScoreHighlight(none);
    SetAwayPeriodScoreHighlight(none);

    if (!event.Changes || !event.Changes->Changes)
        return;
    // A change is marked if it is at most 20 seconds older than the latest known change and at
    // most 30 seconds old by server time. With the latest at 1000 and a change at 985, the first
    // test passes; the row is marked at server time 1010, where the age is 25, but not at 1016,
    // where it is 31. Without the live service the first limit is counted from zero.
    const qint64 changed = event.Changes->ChangeTimestamp;
    const qint64 latest = _liveChangesService ? _liveChangesService->LatestLiveChangesTimestamp() : 0;
    if (changed < latest - 20 || ServerNow() - changed > 30)
        return;

    const Brush& highlight = Constants::QorvalynxGold20PercentBrush();
    // A period score of zero is not highlighted, nor is one that is missing or has no period to
    // look up.
    auto periodAbove0 = [&event](const std::shared_ptr<Score>& score) {
        if (!score || event.LastPeriod.isEmpty())
            return false;
        const auto value = score->GetPeriodScore(event.LastPeriod);
        return value && *value > 0;
    };
    // One event can carry several keys, and each lights its own part of the row. Keys that match
    // no branch are ignored.
    for (const QString& key : *event.Changes->Changes) {
        if (key == u"status.description"_s) {
            SetStatusDescriptionHighlight(highlight);
        } else if (key == u"homeScore.point"_s) {
            // A point text of "0" is not treated as a gain, so a reset to zero brings no
            // highlight.
            if (event.HomeScore && event.HomeScore->Point != u"0"_s)
                SetHomeGameScoreHighlight(highlight);
        } else if (key == u"awayScore.point"_s) {
            if (event.AwayScore && event.AwayScore->Point != u"0"_s)
                SetAwayGameScoreHighlight(highlight);
        } else if (key == u"homeScore.current"_s) {
            // A goal or point marks the team name together with the score. A missing current value
            // counts as zero and marks nothing.
            if (event.HomeScore && event.HomeScore->Current.value_or(0) > 0) {
                SetHomeTeamHighlight(highlight);
                SetHomeScoreHighlight(highlight);
            }
        } else if (key == u"awayScore.current"_s) {
            if (event.AwayScore && event.AwayScore->Current.value_or(0) > 0) {
                SetAwayTeamHighlight(highlight);
                SetAwayScoreHighlight(highlight);
            }
        } else if (key.contains(u"TieBreak"_s)) {
            // This branch has to come before the period checks: they look for a part of the key,
            // so a key holding both "TieBreak" and "homeScore.period" would otherwise mark the
            // period score.
            continue;
        } else if (key.contains(u"homeScore.period"_s)) {
            // The row shows the score of the last period, so that value is tested whichever period
            // the key names.
            if (periodAbove0(event.HomeScore))
                SetHomePeriodScoreHighlight(highlight);
        } else if (key.contains(u"awayScore.period"_s)) {
            if (periodAbove0(event.AwayScore))
                SetAwayPeriodScoreHighlight(highlight);
        }
    }
}

void EventViewModel::SetWinDrawLoss(const Event& event)
{
    const auto context = ApplicationContext();
    const auto team = Team();
    // The result mark needs three things: a list of matches in one of these two contexts, a team
    // to judge from, and a finished match. Otherwise the favourites button takes its place; the
    // two are never shown together by this method.
    if (!((context == AppContext::Matches || context == AppContext::TeamMatches) && team
          && RowHasStatus(event, Status::Finished()))) {
        SetFavoritesButtonVisibility(Visibility::Visible);
        SetWdlInfoVisibility(Visibility::Collapsed);
        return;
    }
    SetFavoritesButtonVisibility(Visibility::Collapsed);
    SetWdlInfoVisibility(Visibility::Visible);
    // The result is seen from the stored team's side, so the same match can read as won in one
    // team's list and lost in the other's.
    const bool isHome = event.HomeTeam && *event.HomeTeam == *team;
    const bool isAway = event.AwayTeam && *event.AwayTeam == *team;
    const int winner = event.WinnerCode;
    // With the stored team playing away, winner code 2 is a win and code 1 a loss.
    if ((isHome && winner == 1) || (isAway && winner == 2)) {
        SetWDLInfoFill(Constants::QorvalynxGreenCBrush());
        SetWDLInfoText(Strings::StandingsWon());
    } else if (winner != 1 && winner != 2) {
        // Any code other than 1 or 2 lands here, so a finished match without a named winner also
        // reads as a draw.
        SetWDLInfoFill(Constants::QorvalynxBlack80Brush());
        SetWDLInfoText(Strings::StandingsDraw());
    } else if ((isHome && winner == 2) || (isAway && winner == 1)) {
        // The test above is spelled out in full, so if the team is on neither side of a match with
        // a winner, the fill and the text stay unchanged.
        SetWDLInfoFill(Constants::QorvalynxRed2Brush());
        SetWDLInfoText(Strings::StandingsLost());
    }
}

// Recalculates the minute from the current time without touching the rest of the row. Anything but
// a running football match with a status time is left alone.
void EventViewModel::UpdateStatusTime()
try {
    const auto event = Model();
    if (event && RowHasStatus(*event, Status::InProgress()) && RowIsSport(*event, Sport::Football()) && event->StatusTime)
        SetLowerStatus(CreateStatusFromStatusTime(*event->StatusTime));
}
// Closes the function-level try with its handlers, so it must directly follow the function's
// closing brace.
QORV_QML_CATCH()

void EventViewModel::SetStatusTexts(const Event& event)
{
    // Two lines are filled: the lower one tells the state of the match, the upper one when it is
    // played. Days are compared in local time, so a match late in the UTC evening may belong to
    // tomorrow for the user.
    const auto context = ApplicationContext();
    const QLocale locale;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(event.StartTimestamp, Qt::UTC).toLocalTime();
    const QDate startDay = start.date();
    const QDate today = LocalNow().date();
    const QString timeText = Helpers::DateTimeUtilities::ShortTimeString(start.time(), locale);
    const bool live = RowHasStatus(event, Status::InProgress());

    QString lower;
    // Running football shows its minute when a status time is present; everything else shows the
    // localized status description.
    if (live && RowIsSport(event, Sport::Football()) && event.StatusTime)
        lower = CreateStatusFromStatusTime(*event.StatusTime);
    else
        lower = Localization::StringResources::LocalizedStatusDescriptions().Get(event.StatusDescription);
    // For a match on a later day the upper line is used for the date, so the start time moves down
    // here. Favourites are left out because their upper line already shows the time.
    if (startDay > today && RowHasStatus(event, Status::NotStarted()) && context != AppContext::Favorites)
        lower = timeText;
    SetLowerStatus(lower);

    QString upper;
    // The order of the cases matters: a running match shows its start time even if it began
    // yesterday, and the two list contexts get a numeric date before the general cases are
    // reached.
    if (live) {
        upper = timeText;
    } else if ((context == AppContext::Matches || context == AppContext::LeagueMatches) && startDay != today) {
        const QString separator = CultureDateSeparator(locale);
        // The separator is put in quotes so that the formatter takes it literally. With "/" the
        // 5th of March 2024 becomes "05/03/24".
        upper = locale.toString(start, u"dd'"_s + separator + u"'MM'"_s + separator + u"'yy"_s);
    } else if (context == AppContext::Favorites || startDay == today) {
        upper = timeText;
    } else {
        // Remaining contexts show day and short month for another day, such as "05. Mar" in an
        // English locale.
        upper = locale.toString(start, u"dd. MMM"_s);
    }
    SetUpperStatus(upper);

    // Red marks a match that is running or has left its normal course; other states use the
    // Black80 brush.
    const bool disturbed = live || RowHasStatus(event, Status::Suspended()) || RowHasStatus(event, Status::Canceled())
        || RowHasStatus(event, Status::Postponed()) || RowHasStatus(event, Status::Interrupted()) || event.WillContinue();
    SetLowerStatusForeground(disturbed ? Constants::QorvalynxRed1Brush() : Constants::QorvalynxBlack80Brush());
}

QString EventViewModel::CreateStatusFromStatusTime(const API::Model::StatusTime& statusTime) const
{
    const bool details = ApplicationContext() == AppContext::Details;
    // A service clock behind the match's own timestamp would count below zero: the match has only
    // just begun.
    const qint64 elapsed = std::max<qint64>(0, statusTime.Initial + (ServerNow() - statusTime.Timestamp));
    // With Initial 2700, Max 5400 and 130 seconds since the timestamp, 2830 seconds have elapsed.
    // Lists round up to the minute being played and show 48', while the details page shows 47:10.
    // Reaching Max exactly still counts as regular time.
    if (elapsed <= statusTime.Max) {
        if (!details)
            return QString::number(qint64(std::ceil(double(elapsed) / 60.0))) + u"'"_s;
        // Minutes are not folded into hours, so 5400 seconds read as 90:00.
        return u"%1:%2"_s.arg(qlonglong(elapsed / 60), 2, 10, QLatin1Char('0')).arg(qlonglong(elapsed % 60), 2, 10, QLatin1Char('0'));
    }
    // Past Max the minute stands still and a plus is added. With Max 5400 and 5475 seconds
    // elapsed, lists show 90'+ and the details page 90'+ 1:15, as long as those 75 seconds are
    // below Extra; from then on it shows plain 90'+ too.
    QString text = QString::number(statusTime.Max / 60) + u"'+"_s;
    const qint64 added = elapsed - statusTime.Max;
    if (details && added < statusTime.Extra)
        text += u" %1:%2"_s.arg(qlonglong(added / 60)).arg(qlonglong(added % 60), 2, 10, QLatin1Char('0'));
    return text;
}

void EventViewModel::SetIndicators(const Event& event)
{
    SetStatisticsIndicatorVisibility(RowVisibleIf(event.HasEventPlayerStatistics));
    SetHighlightsIndicatorVisibility(RowVisibleIf(event.HasHighlights || event.HasHighlightsStream));
}

void EventViewModel::SetCricketBattingSide(const Event& event)
{
    // The check for a batting team comes first in both conditions below, which protects the access
    // to its Id.
    const bool batting = RowHasStatus(event, Status::InProgress()) && event.CurrentBattingTeam;
    SetCurrentBattingImageVisibility(RowVisibleIf(batting));
    // Sides are matched by id; if the batting team matches neither, only the general batting image
    // is shown.
    SetHomeCricketBattingImageVisibility(
        RowVisibleIf(batting && event.HomeTeam && event.CurrentBattingTeam->Id == event.HomeTeam->Id));
    SetAwayCricketBattingImageVisibility(
        RowVisibleIf(batting && event.AwayTeam && event.CurrentBattingTeam->Id == event.AwayTeam->Id));
}

void EventViewModel::SetPlayerMatchInfo(const std::shared_ptr<API::Model::Player>& player)
{
    // In any other context the row keeps the favourites button or result mark it already has.
    if (ApplicationContext() != AppContext::PlayerMatches)
        return;
    const auto event = Model();
    const auto info = event ? event->PlayerMatchInfo : nullptr;
    // An info record with an empty rating is treated the same as no record.
    if (info && !info->Rating.isEmpty()) {
        // The rating item is built through the factory, with the player handed over in its
        // context, so text, background and command come from the same place.
        auto context = std::make_shared<ModelWrapperContext<API::Model::PlayerRating>>(info);
        context->WithPropertyOfType<std::shared_ptr<API::Model::Player>>(player);
        auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
        auto rating = factory->CreateViewModel<PlayerRatingViewModel, API::Model::PlayerRating>(context);
        SetPlayerRating(rating->Rating());
        SetPlayerRatingBackground(rating->RatingBackground());
        SetPlayerRatingForeground(Constants::QorvalynxWhiteBrush());
        // The command is a raw pointer into the rating item, so the row holds on to the item for
        // as long as it exposes that command.
        _playerRating = rating;
        SetPlayerRatingCommand(rating->OpenStatisticsCommand());
    } else {
        _playerRating.reset();
        SetPlayerRating(u"N/A"_s);
        SetPlayerRatingBackground(Constants::QorvalynxTransparentBrush());
        SetPlayerRatingForeground(Constants::QorvalynxBlack80Brush());
        SetPlayerRatingCommand(RatingNotAvailableCommand());
    }
    // Replaces what SetWinDrawLoss chose: in this context the rating button takes the place of
    // both the favourites button and the result mark. Running that method again later would bring
    // one of them back.
    SetFavoritesButtonVisibility(Visibility::Collapsed);
    SetWdlInfoVisibility(Visibility::Collapsed);
    SetPlayerRatingButtonVisibility(Visibility::Visible);
}

QObject* EventViewModel::RatingNotAvailableCommand()
{
    // Created on first need and then kept, so rows with a rating never build it and repeated calls
    // return the same pointer.
    if (!_ratingNotAvailableCommand) {
        _ratingNotAvailableCommand = std::make_unique<Infrastructure::RelayCommand<>>(
            [] { Services::TransientMessageHooks::Show(Strings::MatchRatingNotAvailable()); });
    }
    return _ratingNotAvailableCommand.get();
}

bool EventViewModel::HasSameValuesAs(const ViewModel& newItem) const
{
    const auto* row = dynamic_cast<const EventViewModel*>(&newItem);
    // A row with a rating command is never reported as equal, because the comparison of stored
    // values does not cover the command or the rating item behind it.
    if (!row || row->_playerRatingCommand || _playerRatingCommand)
        return false;
    return HasSameStoredValues(*row);
}

void EventViewModel::ReleaseData(ReleasedData& into)
{
    // The values are moved into the caller's container, so it is the caller who decides when they
    // are destroyed.
    into.Values.push_back(TakeStoredValues());
    ReleaseRecords(into);
}

void EventViewModel::UpdateCore(ModelWrapper<API::Model::Event>* other)
{
    // The base part is updated even when the other row turns out to be of a different type; the
    // rest below is then skipped.
    EventViewModelBase::UpdateCore(other);
    auto* row = dynamic_cast<EventViewModel*>(other);
    if (!row)
        return;
    // Finished values are copied and nothing is recalculated. Collapsed states are copied as well,
    // which is how a card, serve image or highlight that no longer applies disappears. A new
    // display property must be added to this list, or updated rows keep its old value.
    SetTeam(row->Team());
    SetApplicationContext(row->ApplicationContext());
    SetHomeTeamName(row->HomeTeamName());
    SetAwayTeamName(row->AwayTeamName());
    SetHomeTeamForeground(row->HomeTeamForeground());
    SetAwayTeamForeground(row->AwayTeamForeground());
    SetFootballTeamNameVisibility(row->FootballTeamNameVisibility());
    SetNonFootballTeamNameVisibility(row->NonFootballTeamNameVisibility());
    SetHomeScore(row->HomeScore());
    SetAwayScore(row->AwayScore());
    SetHomeScoreForeground(row->HomeScoreForeground());
    SetAwayScoreForeground(row->AwayScoreForeground());
    SetHomeTeamAggregatedImageVisibility(row->HomeTeamAggregatedImageVisibility());
    SetAwayTeamAggregatedImageVisibility(row->AwayTeamAggregatedImageVisibility());
    SetHomeTeamRedCardVisibility(row->HomeTeamRedCardVisibility());
    SetAwayTeamRedCardVisibility(row->AwayTeamRedCardVisibility());
    SetHomeTeamRedCardMultiplier(row->HomeTeamRedCardMultiplier());
    SetAwayTeamRedCardMultiplier(row->AwayTeamRedCardMultiplier());
    SetUpperStatus(row->UpperStatus());
    SetLowerStatus(row->LowerStatus());
    SetLowerStatusForeground(row->LowerStatusForeground());
    SetPeriodScoreVisibility(row->PeriodScoreVisibility());
    SetHomeTeamCurrentSetScore(row->HomeTeamCurrentSetScore());
    SetAwayTeamCurrentSetScore(row->AwayTeamCurrentSetScore());
    SetHomeGameScore(row->HomeGameScore());
    SetAwayGameScore(row->AwayGameScore());
    SetGameScoreVisibility(row->GameScoreVisibility());
    SetHomeServeImageVisibility(row->HomeServeImageVisibility());
    SetAwayServeImageVisibility(row->AwayServeImageVisibility());
    SetCurrentBattingImageVisibility(row->CurrentBattingImageVisibility());
    SetHomeCricketBattingImageVisibility(row->HomeCricketBattingImageVisibility());
    SetAwayCricketBattingImageVisibility(row->AwayCricketBattingImageVisibility());
    SetStatisticsIndicatorVisibility(row->StatisticsIndicatorVisibility());
    SetHighlightsIndicatorVisibility(row->HighlightsIndicatorVisibility());
    SetStatusDescriptionHighlight(row->StatusDescriptionHighlight());
    SetHomeTeamHighlight(row->HomeTeamHighlight());
    SetAwayTeamHighlight(row->AwayTeamHighlight());
    SetHomeScoreHighlight(row->HomeScoreHighlight());
    SetAwayScoreHighlight(row->AwayScoreHighlight());
    SetHomeGameScoreHighlight(row->HomeGameScoreHighlight());
    SetAwayGameScoreHighlight(row->AwayGameScoreHighlight());
    SetHomePeriodScoreHighlight(row->HomePeriodScoreHighlight());
    SetAwayPeriodScoreHighlight(row->AwayPeriodScoreHighlight());
    SetWdlInfoVisibility(row->WdlInfoVisibility());
    SetWDLInfoFill(row->WDLInfoFill());
    SetWDLInfoText(row->WDLInfoText());
    SetFavoritesButtonVisibility(row->FavoritesButtonVisibility());
    SetPlayerRatingButtonVisibility(row->PlayerRatingButtonVisibility());
    SetPlayerRating(row->PlayerRating());
    SetPlayerRatingBackground(row->PlayerRatingBackground());
    SetPlayerRatingForeground(row->PlayerRatingForeground());
    // The rating command belongs to the rating item; a row's own "not available" command stays its own.
    if (row->_playerRating) {
        // The rating item is now held by both rows, so its command stays valid after the other row
        // is gone.
        _playerRating = row->_playerRating;
        SetPlayerRatingCommand(row->_playerRatingCommand);
    } else if (row->_playerRatingCommand) {
        // The other row's command is owned by that row and would vanish with it, so this row uses
        // its own. If the other row has no command at all, the present one is kept.
        _playerRating.reset();
        SetPlayerRatingCommand(RatingNotAvailableCommand());
    }
}

} // namespace Qorvalynx::ViewModels::Items
