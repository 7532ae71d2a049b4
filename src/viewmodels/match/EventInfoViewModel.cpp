/*
 * Turns a match record into rows of extra information: referee, venue, location, attendance,
 * umpires, toss and man of the match. Initialize works through the record section by section,
 * giving each row a visibility and, where there is data, its text. Sections that find data also
 * raise the shared HasEventInfo flag, which nothing here lowers. UpdateCore later carries the
 * finished row values over from another instance instead of reading the record again.
 */
#include "viewmodels/match/EventInfoViewModel.h"

#include "api/model/City.h"
#include "api/model/Country.h"
#include "api/model/Referee.h"
#include "api/model/Stadium.h"
#include "api/model/Venue.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/LookupTables.h"
#include "services/messages/ITransientMessagePresenter.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

EventInfoViewModel::EventInfoViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void EventInfoViewModel::Initialize(const ContextPtr& context)
{
    // Without a context or a match nothing is set, so the rows keep their earlier values.
    const auto event = context ? context->Model : nullptr;
    if (!event)
        return;
    InitializeReferee(*event);
    InitializeVenueAndLocation(*event);

    // Zero or a negative number counts as unknown and hides the row; 12500 is shown as "12500",
    // without group separators.
    if (event->Attendance > 0) {
        SetAttendanceVisibility(Visibility::Visible);
        SetAttendance(QString::number(event->Attendance));
        SetHasEventInfo(true);
    } else {
        SetAttendanceVisibility(Visibility::Collapsed);
    }

    // These plain text rows share one rule, so each passes its text together with the pair of
    // setters to call.
    SetTextRow(event->TossWin, &EventInfoViewModel::SetTossWin, &EventInfoViewModel::SetTossWinVisibility);
    SetTextRow(event->TossDecision, &EventInfoViewModel::SetTossDecision, &EventInfoViewModel::SetTossDecisionVisibility);
    SetTextRow(event->Umpire1, &EventInfoViewModel::SetUmpire1, &EventInfoViewModel::SetUmpire1Visibility);
    SetTextRow(event->Umpire2, &EventInfoViewModel::SetUmpire2, &EventInfoViewModel::SetUmpire2Visibility);
    SetTextRow(event->TvUmpire, &EventInfoViewModel::SetTvUmpire, &EventInfoViewModel::SetTvUmpireVisibility);

    if (event->ManOfMatch) {
        SetManOfMatchVisibility(Visibility::Visible);
        // The player object itself is stored, not its name; ManOfMatchName reads the name from it
        // on demand.
        SetManOfMatch(event->ManOfMatch);
        SetHasEventInfo(true);
    } else {
        SetManOfMatchVisibility(Visibility::Collapsed);
    }
}

// The setters arrive as member pointers and are called on this object. The text and visibility
// setters passed in must belong to the same row, or one row would show while another received the
// text.
void EventInfoViewModel::SetTextRow(const QString& text, void (EventInfoViewModel::*setText)(const QString&),
                                    void (EventInfoViewModel::*setVisibility)(const Visibility&))
{
    // An empty text only collapses the row; the text property itself is not cleared.
    if (text.isEmpty()) {
        (this->*setVisibility)(Visibility::Collapsed);
        return;
    }
    (this->*setVisibility)(Visibility::Visible);
    (this->*setText)(text);
    SetHasEventInfo(true);
}

void EventInfoViewModel::InitializeReferee(const API::Model::Event& event)
{
    const auto& referee = event.Referee;
    if (!referee) {
        SetRefereeVisibility(Visibility::Collapsed);
        return;
    }
    SetRefereeVisibility(Visibility::Visible);
    SetRefereeName(referee->Name);
    const auto& country = referee->Country;
    // The name serves as a lookup key for the localized country name. Only a missing country or a
    // null name skips the lookup and gives an empty text; an empty but non-null name is still
    // looked up.
    SetRefereeCountry(country && !country->Name.isNull()
                          ? Localization::StringResources::LocalizedCategoryNames().Get(country->Name)
                          : QString());
    if (country && !country->Flag.trimmed().isEmpty()) {
        QString flag = country->Flag;
        // Hyphens in the flag code become underscores to form the image name, so "gb-eng" leads to
        // "gb_eng.png". This works on a copy, leaving the model's code unchanged.
        flag.replace(u'-', u'_');
        SetRefereeCountryFlag(u"ms-appx:///Assets/Images/Flags/"_s + flag + u".png"_s);
    } else {
        // Clearing the path keeps a flag from an earlier referee from staying beside the new name.
        SetRefereeCountryFlag(QString());
    }

    // A text of blanks alone counts as no average. The text is trimmed only for this test and is
    // shown as received.
    if (!referee->RedCardsPerGame.trimmed().isEmpty()) {
        SetRefereeAverageCardsVisibility(Visibility::Visible);
        SetRedCardVisibility(Visibility::Visible);
        SetRefereeRedCardsPerGame(referee->RedCardsPerGame);
    } else {
        SetRedCardVisibility(Visibility::Collapsed);
    }
    if (!referee->YellowCardsPerGame.trimmed().isEmpty()) {
        SetRefereeAverageCardsVisibility(Visibility::Visible);
        SetYellowCardVisibility(Visibility::Visible);
        SetRefereeYellowCardsPerGame(referee->YellowCardsPerGame);
    } else {
        SetYellowCardVisibility(Visibility::Collapsed);
    }
    // The shared averages row is decided here from both card rows, so it must come after the two
    // blocks above have set them. With only yellow cards known, the row stays visible while its
    // red part is collapsed.
    const bool noCards = RedCardVisibility() == Visibility::Collapsed && YellowCardVisibility() == Visibility::Collapsed;
    SetRefereeAverageCardsVisibility(noCards ? Visibility::Collapsed : Visibility::Visible);
    // A referee is enough to count as information, even without a country or card averages.
    SetHasEventInfo(true);
}

void EventInfoViewModel::InitializeVenueAndLocation(const API::Model::Event& event)
{
    const auto& venue = event.Venue;
    if (!venue) {
        SetVenueVisibility(Visibility::Collapsed);
        SetLocationVisibility(Visibility::Collapsed);
        return;
    }
    // The stadium and the location are judged separately, so a venue can show either row without
    // the other.
    if (venue->Stadium) {
        SetVenueVisibility(Visibility::Visible);
        SetVenue(venue->Stadium->Name);
    } else {
        SetVenueVisibility(Visibility::Collapsed);
    }
    // Both parts are required, since the text joins them as "city, country"; a city alone leaves
    // the row hidden. The country name is localized, the city name is used as stored.
    if (venue->City && venue->Country) {
        SetLocationVisibility(Visibility::Visible);
        SetLocation(venue->City->Name + u", "_s
                    + Localization::StringResources::LocalizedCategoryNames().Get(venue->Country->Name));
    } else {
        SetLocationVisibility(Visibility::Collapsed);
    }
    SetHasEventInfo(true);
}

void EventInfoViewModel::UpdateCore(ModelWrapper<API::Model::Event>* baseOther)
{
    // The wrapper hands over its base type. Another kind of wrapper, or null, fails the cast and
    // changes nothing.
    auto* o = dynamic_cast<EventInfoViewModel*>(baseOther);
    if (!o)
        return;
    // Visibilities are copied along with the texts, so a row that is collapsed in the other
    // instance collapses here too. The other instance must therefore have been initialized before
    // it is passed in.
    SetRefereeVisibility(o->RefereeVisibility());
    SetRefereeAverageCardsVisibility(o->RefereeAverageCardsVisibility());
    SetRedCardVisibility(o->RedCardVisibility());
    SetYellowCardVisibility(o->YellowCardVisibility());
    SetRefereeName(o->RefereeName());
    SetRefereeCountryFlag(o->RefereeCountryFlag());
    SetRefereeCountry(o->RefereeCountry());
    SetRefereeYellowCardsPerGame(o->RefereeYellowCardsPerGame());
    SetRefereeRedCardsPerGame(o->RefereeRedCardsPerGame());
    SetVenueVisibility(o->VenueVisibility());
    SetVenue(o->Venue());
    SetLocationVisibility(o->LocationVisibility());
    SetLocation(o->Location());
    SetAttendanceVisibility(o->AttendanceVisibility());
    SetAttendance(o->Attendance());
    SetUmpire1Visibility(o->Umpire1Visibility());
    SetUmpire1(o->Umpire1());
    SetUmpire2Visibility(o->Umpire2Visibility());
    SetUmpire2(o->Umpire2());
    SetTvUmpireVisibility(o->TvUmpireVisibility());
    SetTvUmpire(o->TvUmpire());
    SetTossWinVisibility(o->TossWinVisibility());
    SetTossWin(o->TossWin());
    SetTossDecisionVisibility(o->TossDecisionVisibility());
    SetTossDecision(o->TossDecision());
    SetManOfMatchVisibility(o->ManOfMatchVisibility());
    SetManOfMatch(o->ManOfMatch());
}

QString EventInfoViewModel::ManOfMatchName() const
{
    const auto player = ManOfMatch();
    return player ? player->Name : QString();
}

// Builds a command that shows the referee's country as a transient message. The country is read
// when the command runs, not when it is created, so a later update is reflected.
std::shared_ptr<Infrastructure::ICommand> EventInfoViewModel::ShowRefereeCountryInfo()
{
    // The command can outlive this view model, so it holds a guarded pointer, which turns null on
    // destruction, and then does nothing. It also does nothing when no message presenter is
    // registered. Keeping the command in the member makes this object a co-owner.
    _lastCountryCommand = std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<EventInfoViewModel>(this)] {
        if (!self || !Infrastructure::IoC::IsRegistered<Services::ITransientMessagePresenter>())
            return;
        Infrastructure::IoC::Resolve<Services::ITransientMessagePresenter>()->Show(
            self->RefereeCountry(), Services::ITransientMessagePresenter::DefaultAutoCloseDuration);
    });
    return _lastCountryCommand;
}

QObject* EventInfoViewModel::ShowRefereeCountryInfoObject()
{
    // Only a raw pointer is returned, so the member set by the call keeps the command alive. The
    // next call replaces that member and releases its hold on the earlier command.
    return ShowRefereeCountryInfo().get();
}

} // namespace Qorvalynx::ViewModels::Items
