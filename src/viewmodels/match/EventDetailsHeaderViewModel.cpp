/*
 * Turns a match record into the texts, colours and flags that the match headers show. The full
 * header derives everything in one pass of numbered steps, where later steps read what earlier
 * ones have set; the simple header takes just the team items. A refresh goes through a newly built
 * header whose values UpdateCore copies into the one on screen, so that object stays in place.
 * Between refreshes only the clock of a live football match moves on, recomputed from the kept
 * event. The pass also writes cricket totals into the event itself, which is shared with whoever
 * else holds it.
 */
#include "viewmodels/match/EventDetailsHeaderViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Category.h"
#include "api/model/InningScore.h"
#include "api/model/PreviousLegMatchInfo.h"
#include "api/model/RoundInfo.h"
#include "api/model/Score.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "api/model/Time.h"
#include "api/model/Tournament.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventDisplayHelpers.h"
#include "viewmodels/common/EventPageNavigation.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

using API::Model::Event;
using API::Model::Sport;
using API::Model::Status;
using Localization::StringResources;
using Resources::Constants;

// Tells a bare minute such as "67" from a status text. One character that is not a digit, as in
// "45+", makes it false.
bool HeaderIsAllDigits(const QString& text)
{
    // Without this an empty text would pass the loop and be shown as a lone minute mark.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// Sums the runs over the innings map. A score without innings gives 0, and a null entry in the map
// is skipped.
int HeaderInningsTotal(const API::Model::Score& score)
{
    int total = 0;
    if (!score.Innings)
        return total;
    for (const auto& [key, inning] : *score.Innings) {
        if (inning)
            total += inning->Score;
    }
    return total;
}

// A calculated score wins over the service's current one. The test is for null, not empty, so a
// calculated text that is set but empty still counts. With neither a calculated text nor a score
// the result is a null string.
QString HeaderScoreText(const QString& calculated, const std::shared_ptr<API::Model::Score>& score)
{
    if (!calculated.isNull())
        return calculated;
    if (!score)
        return QString();
    return EventDisplayHelpers::OptionalText(score->Current);
}

// Team items of the two sides and, for a doubles match, of the four players. Shared by the two
// headers; the sub-team items are left as they are when the match is not a doubles match.
template<typename Header>
void HeaderFillTeams(Header& header, const Event& event)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto teamItem = [&factory](const std::shared_ptr<API::Model::Team>& team) {
        return factory->CreateViewModel<TeamViewModel>(std::make_shared<ModelWrapperContext<API::Model::Team>>(team));
    };
    // A side that is missing keeps whatever item the header already has; it is not cleared.
    if (event.HomeTeam)
        header.SetHomeTeam(teamItem(event.HomeTeam));
    if (event.AwayTeam)
        header.SetAwayTeam(teamItem(event.AwayTeam));
    // Both sides need at least two players. This also keeps the at(0) and at(1) calls below in
    // range.
    const bool doubles = event.HomeTeam && event.AwayTeam && event.HomeTeam->SubTeams && event.AwayTeam->SubTeams
        && event.HomeTeam->SubTeams->size() >= 2 && event.AwayTeam->SubTeams->size() >= 2;
    if (doubles) {
        header.SetSubTeamsVisibility(Visibility::Visible);
        header.SetHomeSubTeam1(teamItem(event.HomeTeam->SubTeams->at(0)));
        header.SetHomeSubTeam2(teamItem(event.HomeTeam->SubTeams->at(1)));
        header.SetAwaySubTeam1(teamItem(event.AwayTeam->SubTeams->at(0)));
        header.SetAwaySubTeam2(teamItem(event.AwayTeam->SubTeams->at(1)));
    } else {
        header.SetSubTeamsVisibility(Visibility::Collapsed);
    }
}

// Shares the other header's team items by pointer, including null ones, so a side missing there is
// cleared here. The visibility of the player items is not part of this; each UpdateCore copies it
// separately.
template<typename Header>
void HeaderTakeOverTeams(Header& header, const Header& other)
{
    header.SetHomeTeam(other.HomeTeam());
    header.SetHomeSubTeam1(other.HomeSubTeam1());
    header.SetHomeSubTeam2(other.HomeSubTeam2());
    header.SetAwayTeam(other.AwayTeam());
    header.SetAwaySubTeam1(other.AwaySubTeam1());
    header.SetAwaySubTeam2(other.AwaySubTeam2());
}

} // namespace

EventDetailsSimpleHeaderViewModel::EventDetailsSimpleHeaderViewModel(QObject* parent) : ModelWrapper(parent)
{
}

// A null context or a context without a match leaves the header without team items.
void EventDetailsSimpleHeaderViewModel::Initialize(const ContextPtr& context)
{
    if (const auto event = context ? context->Model : nullptr)
        HeaderFillTeams(*this, *event);
}

// Takes the values of a newly built header of the same kind; a wrapper of another type changes
// nothing.
void EventDetailsSimpleHeaderViewModel::UpdateCore(ModelWrapper<Event>* baseOther)
{
    auto* other = dynamic_cast<EventDetailsSimpleHeaderViewModel*>(baseOther);
    if (!other)
        return;
    HeaderTakeOverTeams(*this, *other);
    SetSubTeamsVisibility(other->SubTeamsVisibility());
}

EventDetailsHeaderViewModel::EventDetailsHeaderViewModel(QObject* parent) : ModelWrapper(parent)
{
}

// The order of the steps matters: the cricket totals must exist before the scores are read, the
// start time before the status text may borrow it, and both leg flags before they are combined.
// Without a match the properties keep their defaults.
void EventDetailsHeaderViewModel::Initialize(const ContextPtr& context)
{
    // Kept after the pass because the clock tick and the first-leg link read it later.
    _event = context ? context->Model : nullptr;
    if (!_event)
        return;
    Event& event = *_event;

    // 1. Competition line: category, competition, round.
    QString categoryPart;
    if (event.Tournament && event.Tournament->Category) {
        const QString categoryName = event.Tournament->Category->Name;
        // An international category is left out, whatever its letter case. Any other is put in
        // front through the lookup table, so a line reads category, competition, round, separated
        // by commas.
        if (!categoryName.toLower().contains(u"international"_s))
            categoryPart = StringResources::LocalizedCategoryNames().Get(categoryName) + u", "_s;
    }
    const QString competition = event.Tournament ? event.Tournament->Name : QString();
    // The round by its name, else by its number; nothing (and no separator) when it has neither.
    QString roundPart;
    if (event.RoundInfo) {
        const QString roundName = StringResources::LocalizedRoundNames().Get(event.RoundInfo->Name);
        // A name of blanks alone counts as no name and falls through to the round number, which
        // must be above 0.
        if (!roundName.trimmed().isEmpty())
            roundPart = u", "_s + roundName;
        else if (event.RoundInfo->Round > 0)
            roundPart = u", "_s + Localization::Strings::RoundInfoRoundStringFormat().arg(event.RoundInfo->Round);
    }
    SetTournamentDetailsName(categoryPart + competition + roundPart);

    // 2. Follow buttons are hidden for doubles.
    auto isPair = [](const std::shared_ptr<API::Model::Team>& team) {
        // Looser than the doubles test for the player items: one side is enough, by a " / " in its
        // name or by a single sub-team. The follow buttons can therefore be hidden while no player
        // items are shown.
        return team && (team->Name.contains(u" / "_s) || (team->SubTeams && !team->SubTeams->isEmpty()));
    };
    SetFollowButtonsVisibility(isPair(event.HomeTeam) || isPair(event.AwayTeam) ? Visibility::Collapsed
                                                                                 : Visibility::Visible);

    // 3., 4. Team items, and the players of a doubles pair.
    HeaderFillTeams(*this, event);

    // 5.
    const bool notStarted = EventDisplayHelpers::IsStatus(event.Status, Status::NotStarted());
    const bool inProgress = EventDisplayHelpers::IsStatus(event.Status, Status::InProgress());
    const bool finished = EventDisplayHelpers::IsStatus(event.Status, Status::Finished());
    SetIsNotStarted(notStarted);

    // 6. Start date and time, local.
    auto clock = Infrastructure::IoC::Resolve<Infrastructure::IClock>();
    // The timestamp counts seconds from the epoch. It is made local before its date is taken,
    // because near midnight the UTC date can be a different day.
    const QDateTime start = Qorvalynx::Helpers::DateTimeUtilities::Epoch().addSecs(event.StartTimestamp).toLocalTime();
    const QDate today = clock->Now().date();
    SetStartDateTime(start);
    SetStartDate(start.date() == today ? Localization::Strings::MainPageViewToday()
                                       : Qorvalynx::Helpers::DateTimeUtilities::FromDateTimeToDateString(start, u"d"_s));
    SetStartTime(Qorvalynx::Helpers::DateTimeUtilities::FromDateTimeToTimeString(start));

    // 7. Half-time score and cricket totals.
    if (!notStarted) {
        const bool hasPeriods = event.Sport && event.Sport->HasPeriods();
        // Skipped for sports with periods; a match without a sport is treated as having none. Both
        // sides need a first-period value, so 1 and 0 give "(1 - 0)".
        if (!hasPeriods && event.HomeScore && event.AwayScore && event.HomeScore->Period1 && event.AwayScore->Period1)
            SetHalftimeScore(u"(%1 - %2)"_s.arg(*event.HomeScore->Period1).arg(*event.AwayScore->Period1));
        if (EventDisplayHelpers::IsSport(event.Sport, Sport::Cricket())) {
            const bool homeInnings = event.HomeScore && event.HomeScore->Innings;
            const bool awayInnings = event.AwayScore && event.AwayScore->Innings;
            // One side with innings is enough, and the other then counts as 0. Home innings of 250
            // and 180 against a side yet to bat give "430" and "0". When neither side has innings,
            // the calculated scores stay unset or as they were.
            if (homeInnings || awayInnings) {
                event.CalculatedHomeScore = QString::number(homeInnings ? HeaderInningsTotal(*event.HomeScore) : 0);
                event.CalculatedAwayScore = QString::number(awayInnings ? HeaderInningsTotal(*event.AwayScore) : 0);
            }
        }
    }

    // 8. Scores.
    SetHomeScore(HeaderScoreText(event.CalculatedHomeScore, event.HomeScore));
    // Reads the totals stored by the previous step, so for cricket the innings sum replaces the
    // current score.
    SetAwayScore(HeaderScoreText(event.CalculatedAwayScore, event.AwayScore));

    // 9. Winner of a finished match.
    const bool homeWon = finished && event.WinnerCode == 1;
    // The winner code counts only once the match is finished; any code other than 1 or 2 leaves
    // both sides without a win, as in a draw.
    const bool awayWon = finished && event.WinnerCode == 2;

    // 10. Score colours.
    if (inProgress) {
        SetHyphenForeground(Constants::QorvalynxRed1Brush());
        SetHomeScoreForeground(Constants::QorvalynxRed1Brush());
        SetAwayScoreForeground(Constants::QorvalynxRed1Brush());
    } else {
        SetHyphenForeground(Constants::QorvalynxBlack40Brush());
        // The losing side gets the Black80 brush and the winner stays on Black40. Without a winner
        // both sides stay on Black40.
        SetHomeScoreForeground(awayWon ? Constants::QorvalynxBlack80Brush() : Constants::QorvalynxBlack40Brush());
        SetAwayScoreForeground(homeWon ? Constants::QorvalynxBlack80Brush() : Constants::QorvalynxBlack40Brush());
    }

    // 11. Status text.
    ComputeStatusDescription(event);
    // Compares dates, not times: a match later today keeps its status text, while one from
    // tomorrow on shows its start time instead.
    if (notStarted && start.date() > today)
        SetStatusDescription(StartTime());

    // 12. Status colour.
    const bool alert = inProgress || EventDisplayHelpers::IsStatus(event.Status, Status::Suspended())
        || EventDisplayHelpers::IsStatus(event.Status, Status::Canceled()) || EventDisplayHelpers::IsStatus(event.Status, Status::Postponed())
        || EventDisplayHelpers::IsStatus(event.Status, Status::Interrupted()) || event.WillContinue();
    // Red also covers matches that were stopped, called off or moved, and those that will
    // continue, not just the ones in play.
    SetStatusDescriptionForeground(alert ? Constants::QorvalynxRed1Brush() : Constants::QorvalynxBlack80Brush());

    // 13.
    SetResultAvailable(!notStarted && !event.HasLiveForm && !event.HasScoreGraph);

    // 14. Tennis winner by walkover or retirement.
    const bool walkoverOrRetired = EventDisplayHelpers::IsSport(event.Sport, Sport::Tennis()) && event.Status
        && (event.Status->Code == Status::WalkoverStatusCode || event.Status->Code == Status::RetiredStatusCode);
    // The status alone is not enough: the match must also be finished with a winner code of 1 or
    // 2, or there would be no side to name.
    if (walkoverOrRetired && (homeWon || awayWon)) {
        const auto& winner = homeWon ? event.HomeTeam : event.AwayTeam;
        SetWinnerSpecified(true);
        SetSpecifiedWinnerText(Localization::Strings::DetailsViewTennisWinner().arg(winner ? winner->Name : QString()));
    } else {
        SetWinnerSpecified(false);
        SetSpecifiedWinnerText(QString());
    }

    // 15. Aggregate of a two-leg tie.
    if (event.HomeScore && event.AwayScore && event.HomeScore->Aggregated && event.AwayScore->Aggregated) {
        // The flag needs a decided tie, but the two totals are set even when the aggregate winner
        // code is 0.
        SetHasAggregatedScore(event.AggregatedWinnerCode != 0);
        SetHomeAggregatedScore(QString::number(*event.HomeScore->Aggregated));
        SetAwayAggregatedScore(QString::number(*event.AwayScore->Aggregated));
    }

    // 16. First leg, read from this match's home side.
    if (event.PreviousLegMatchInfo) {
        SetHasFirstLegInfo(true);
        // The scores are swapped because the sides trade places between legs: a first leg that
        // ended 2 - 1 for its home team reads "1 - 2" here.
        SetFirstLegScore(u"%1 - %2"_s.arg(event.PreviousLegMatchInfo->AwayScore).arg(event.PreviousLegMatchInfo->HomeScore));
    }

    // 17.
    SetHasAggregatedScoreOrFirstLeg(HasAggregatedScore() || HasFirstLegInfo());
}

// Picks the first text that applies: the running clock of live football, then a plain minute, then
// the localized status, with the playing time added for finished tennis. Initialize may still
// replace the result with the start time.
void EventDetailsHeaderViewModel::ComputeStatusDescription(const Event& event)
{
    const bool inProgress = EventDisplayHelpers::IsStatus(event.Status, Status::InProgress());
    if (inProgress && EventDisplayHelpers::IsSport(event.Sport, Sport::Football()) && event.StatusTime) {
        SetStatusDescription(CreateStatusFromStatusTime(*event.StatusTime));
        return;
    }
    // Tested before the lookup, since a number is a minute and not a key of the status table: "67"
    // becomes "67'".
    if (HeaderIsAllDigits(event.StatusDescription)) {
        SetStatusDescription(event.StatusDescription + u"'"_s);
        return;
    }
    const QString localized = StringResources::LocalizedStatusDescriptions().Get(event.StatusDescription);
    // The length is added only when it is known and above 0, so a match without a recorded time
    // shows just the localized status.
    if (EventDisplayHelpers::IsSport(event.Sport, Sport::Tennis()) && EventDisplayHelpers::IsStatus(event.Status, Status::Finished())
        && event.Time && event.Time->CurrentTime && *event.Time->CurrentTime > 0) {
        SetStatusDescription(localized + u" - "_s + EventDisplayHelpers::FormatLength(*event.Time->CurrentTime));
        return;
    }
    SetStatusDescription(localized);
}

// Copies property by property through the setters. A property newly filled in Initialize has to be
// copied here too, or the header on screen would keep its old value after a refresh.
void EventDetailsHeaderViewModel::UpdateCore(ModelWrapper<Event>* baseOther)
{
    auto* other = dynamic_cast<EventDetailsHeaderViewModel*>(baseOther);
    if (!other)
        return;
    // Must move along with the texts: the next clock tick would otherwise compute from the
    // previous event's status time.
    _event = other->_event;
    // The team items are replaced by the new header's, not merged.
    HeaderTakeOverTeams(*this, *other);
    SetIsNotStarted(other->IsNotStarted());
    SetIsLive(other->IsLive());
    SetHomeScore(other->HomeScore());
    SetAwayScore(other->AwayScore());
    SetHalftimeScore(other->HalftimeScore());
    SetHomeScoreForeground(other->HomeScoreForeground());
    SetAwayScoreForeground(other->AwayScoreForeground());
    SetHyphenForeground(other->HyphenForeground());
    SetFollowButtonsVisibility(other->FollowButtonsVisibility());
    SetTournamentDetailsName(other->TournamentDetailsName());
    SetSubTeamsVisibility(other->SubTeamsVisibility());
    SetWinnerSpecified(other->WinnerSpecified());
    SetSpecifiedWinnerText(other->SpecifiedWinnerText());
    SetStatusDescription(other->StatusDescription());
    SetStatusDescriptionForeground(other->StatusDescriptionForeground());
    SetStartDate(other->StartDate());
    SetStartTime(other->StartTime());
    SetStartDateTime(other->StartDateTime());
    SetResultAvailable(other->ResultAvailable());
    SetHasAggregatedScore(other->HasAggregatedScore());
    SetHasFirstLegInfo(other->HasFirstLegInfo());
    SetFirstLegScore(other->FirstLegScore());
    SetHasAggregatedScoreOrFirstLeg(other->HasAggregatedScoreOrFirstLeg());
    SetHomeAggregatedScore(other->HomeAggregatedScore());
    SetAwayAggregatedScore(other->AwayAggregatedScore());
    SetIsHomeTeamAggregatedWinner(other->IsHomeTeamAggregatedWinner());
    SetIsAwayTeamAggregatedWinner(other->IsAwayTeamAggregatedWinner());
}

// Recomputes the clock text without any request to the service. Matches that are not live
// football, or that carry no status time, keep the text from Initialize.
void EventDetailsHeaderViewModel::UpdateStatusTime()
{
    if (!_event)
        return;
    if (!EventDisplayHelpers::IsStatus(_event->Status, Status::InProgress()) || !EventDisplayHelpers::IsSport(_event->Sport, Sport::Football())
        || !_event->StatusTime)
        return;
    SetStatusDescription(CreateStatusFromStatusTime(*_event->StatusTime));
    NotifyOfPropertyChange(u"StatusDescription"_s);
}

// Works out the seconds played: the server's present time minus the time of the stamp, plus the
// seconds already played at the stamp. With a stamp of 1000, Initial 2700, a device time of 1600
// and a correction of 12, that is 612 + 2700 = 3312, shown as "55:12" if Max is 5400.
QString EventDetailsHeaderViewModel::CreateStatusFromStatusTime(const API::Model::StatusTime& statusTime)
{
    const qint64 now = Infrastructure::IoC::Resolve<Infrastructure::IClock>()->UtcNow().toSecsSinceEpoch();
    // Added to the device's time so that a device clock running early or late does not shift the
    // match clock.
    const qint64 correction = Infrastructure::IoC::Resolve<API::IDataService>()->UtcServerTimeCorrection();
    const qint64 elapsed = now + correction - statusTime.Timestamp + statusTime.Initial;
    // Max itself still belongs to the normal clock; added time begins one second later.
    if (elapsed <= statusTime.Max)
        return u"%1:%2"_s.arg(EventDisplayHelpers::TwoDigits(elapsed / 60), EventDisplayHelpers::TwoDigits(elapsed % 60));
    const qint64 over = elapsed - statusTime.Max;
    QString text = u"%1'+"_s.arg(statusTime.Max / 60);
    // With Max 2700, Extra 300 and 2835 seconds played, 135 are over and the text is "45'+ 2:15".
    // Once the excess reaches Extra, the counter is dropped and "45'+" remains.
    if (over < statusTime.Extra)
        text += u" %1:%2"_s.arg(QString::number(over / 60), EventDisplayHelpers::TwoDigits(over % 60));
    return text;
}

// Builds a new command on every call and keeps the latest in a member. The command holds the
// header weakly, so running it after the header is gone does nothing.
std::shared_ptr<Infrastructure::ICommand> EventDetailsHeaderViewModel::NavigateToFirstLegCommand()
{
    _lastFirstLegCommand = std::make_shared<Infrastructure::RelayCommand<>>(
        [self = QPointer<EventDetailsHeaderViewModel>(this)] {
            if (self)
                self->NavigateToFirstLeg();
        });
    return _lastFirstLegCommand;
}

QObject* EventDetailsHeaderViewModel::NavigateToFirstLegCommandObject()
{
    // The raw pointer outlives the temporary because the member still owns the command. The next
    // call replaces that member, so a caller must not hold on to an older pointer without owning
    // it.
    return NavigateToFirstLegCommand().get();
}

// Does nothing before a match is set or when it has no earlier leg.
void EventDetailsHeaderViewModel::NavigateToFirstLeg()
{
    if (!_event || !_event->PreviousLegMatchInfo)
        return;
    Pages::EventPageNavigation::OpenEventById(QString::number(_event->PreviousLegMatchInfo->EventId));
}

// The items are looked up at the time of the message, as a refresh may have replaced them; a side
// without an item is skipped.
void EventDetailsHeaderViewModel::Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // Only the two sides show a follow mark; the players of a doubles pair are not told.
    if (const auto home = HomeTeam())
        home->Handle(message);
    if (const auto away = AwayTeam())
        away->Handle(message);
}

// Takes an incoming match over for a page that owns the event and header passed in. A non-null
// result is a new header the caller must install; null means it keeps the one it has, which may
// have been updated in place. A null message changes nothing.
std::shared_ptr<EventDetailsSimpleHeaderViewModel> EventDetailsSimpleHeaderViewModel::TakeEvent(
    Infrastructure::IViewModelFactory& factory, const std::shared_ptr<Event>& message,
    Contexts::ApplicationContext applicationContext, std::shared_ptr<Event>& event,
    const std::shared_ptr<EventDetailsSimpleHeaderViewModel>& header)
{
    if (!message)
        return nullptr;
    auto context = std::make_shared<ModelWrapperContext<Event>>(message);
    context->WithPropertyOfType<Contexts::ApplicationContext>(applicationContext);
    auto fresh = factory.CreateViewModel<EventDetailsSimpleHeaderViewModel>(context);
    // The first match is accepted whatever it is, and it decides which later messages are taken.
    if (!event) {
        event = message;
        return fresh;
    }
    // A message about a different match is ignored, leaving both the event and the header
    // untouched.
    if (!(*event == *message))
        return nullptr;
    // Replaced although the two compare equal, because the new object may carry newer data.
    event = message;
    if (!header)
        return fresh;
    // The existing header takes over the new one's team items, so the object the caller already
    // shows need not be swapped.
    header->Update(fresh.get());
    return nullptr;
}

} // namespace Qorvalynx::ViewModels::Items
