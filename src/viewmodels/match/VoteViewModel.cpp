/*
 * Shows the vote on a match's outcome and records the user's own choice. Initialize reads the
 * stored vote into flags, and InitializeVoteNumbers combines those flags with the served counts to
 * give texts, percentages and bar ratios. Vote sets the same flags, stores the choice, works the
 * numbers out again and sends the choice to the service without waiting. The flags must therefore
 * be set before the numbers are computed.
 */
#include "viewmodels/match/VoteViewModel.h"

#include "api/client/IDataService.h"
#include "data/helpers/SportExtensions.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DeviceInfo.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventDisplayHelpers.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

using StoredVote = Repositories::VoteType;

// Rounds to the nearest whole number, a half to the even neighbour (62.5 gives 62, 37.5 gives 38).
int VoteRoundHalfToEven(double value)
{
    const double floor = std::floor(value);
    // Ties do occur exactly: 5 of 8 votes is 0.625, and times 100 that is 62.5 with no rounding
    // error.
    const double fraction = value - floor;
    double rounded;
    if (fraction > 0.5)
        rounded = floor + 1;
    else if (fraction < 0.5)
        rounded = floor;
    else
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
    return static_cast<int>(rounded);
}

// Takes the rounded percentage, so a very small share has no text either: 1 of 250 votes is 0.4,
// which rounds to 0.
QString VotePercentText(int percent)
{
    return percent > 0 ? EventDisplayHelpers::GroupedNumber(percent) + u"%"_s : QString();
}

} // namespace

VoteViewModel::VoteViewModel(QObject* parent)
    : ModelWrapper(parent)
    , _dataService(Infrastructure::IoC::Resolve<API::IDataService>())
    , _unitOfWork(Infrastructure::IoC::Resolve<Repositories::IUnitOfWork>())
{
}

void VoteViewModel::Initialize(const ContextPtr& context)
{
    _event = context ? context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Event>>(nullptr) : nullptr;
    // Comes before InitializeVoteNumbers, which counts draw votes in the total only when this is
    // set.
    SetCanVoteForDraw(_event && _event->Sport && Qorvalynx::Helpers::SportExtensions::CanBeDraw(*_event->Sport));
    InitializeVote();
    InitializeVoteNumbers();

    auto command = [this](VoteType choice) {
        // The command is shared and may outlive this object, so it holds a guarded pointer and
        // does nothing once the object is gone.
        return std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<VoteViewModel>(this), choice] {
            if (self)
                self->Vote(choice);
        });
    };
    _voteForHomeTeamCommand = command(VoteType::HomeWin);
    _voteForDrawCommand = command(VoteType::Draw);
    _voteForAwayTeamCommand = command(VoteType::AwayWin);
}

void VoteViewModel::InitializeVote()
{
    // The local repository decides whether the user has voted; the served counts do not tell.
    const StoredVote stored = _event ? _unitOfWork->VotedEventsRepository()->GetVote(_event->Id) : StoredVote::None;
    SetHasVoted(stored != StoredVote::None);
    SetHasVotedForHomeTeam(stored == StoredVote::HomeTeamWin);
    SetHasVotedForAwayTeam(stored == StoredVote::AwayTeamWin);
    SetHasVotedForDraw(stored == StoredVote::Draw);
    // Voting is open only before the match starts, which includes a delayed start.
    const bool open = _event
        && (EventDisplayHelpers::IsStatus(_event->Status, API::Model::Status::NotStarted())
            || EventDisplayHelpers::IsStatus(_event->Status, API::Model::Status::Delayed()));
    // Reads the flag set a few lines above, so the order matters.
    SetCanVote(open && !HasVoted());
    SetVoteStatusText(CanVote() ? Localization::Strings::DetailsPageViewVoteToViewResults()
                                : Localization::Strings::DetailsPageViewVoteResults());
}

void VoteViewModel::InitializeVoteNumbers()
{
    const auto model = Model();
    int home = model ? model->Vote1.value_or(0) : 0;
    int away = model ? model->Vote2.value_or(0) : 0;
    int draw = model ? model->VoteX.value_or(0) : 0;
    const bool withDraw = CanVoteForDraw();
    int total = home + away + (withDraw ? draw : 0);

    // Makes sure the user's own vote shows even if the served counts lack it. With no votes at all
    // the result is 1 of 1; with 5 votes, none for the chosen side, it is 1 of 6. A chosen side
    // that already has votes is left as it is.
    if (HasVoted()) {
        int* chosen = HasVotedForHomeTeam() ? &home : HasVotedForAwayTeam() ? &away : HasVotedForDraw() ? &draw : nullptr;
        if (chosen) {
            if (total == 0) {
                *chosen = 1;
                total = 1;
            } else if (*chosen == 0) {
                *chosen = 1;
                ++total;
            }
        }
    }
    SetTotalNumberOfVotes(total);

    const QString you = u" "_s + Localization::Strings::DetailsPageViewUserVoteYou();
    SetNumberOfHomeTeamVotes(QString::number(home) + (HasVotedForHomeTeam() ? you : QString()));
    SetNumberOfDrawVotes(QString::number(draw) + (HasVotedForDraw() ? you : QString()));
    SetNumberOfAwayTeamVotes(QString::number(away) + (HasVotedForAwayTeam() ? you : QString()));

    // Avoids dividing by zero; ratios and percentages keep their earlier values.
    if (total == 0)
        return;

    const double t = total;
    const int hp = VoteRoundHalfToEven(home / t * 100.0);
    const int ap = VoteRoundHalfToEven(away / t * 100.0);
    const int dp = withDraw ? VoteRoundHalfToEven(draw / t * 100.0) : 0;

    // Bars get a minimum width: 0.15 when a percentage is shown, 0.05 when it is not. The ratios
    // can thus add up to more than 1: 97 home and 3 away votes give 0.97 and 0.15.
    SetHomeTeamVotesRatio(std::max(home / t, hp > 0 ? 0.15 : 0.05));
    SetAwayTeamVotesRatio(std::max(away / t, ap > 0 ? 0.15 : 0.05));
    SetDrawVotesRatio(withDraw ? std::max(draw / t, dp > 0 ? 0.15 : 0.05) : 0.0);

    SetHomeTeamVotesPercentage(VotePercentText(hp));
    SetDrawVotesPercentage(VotePercentText(dp));
    SetAwayTeamVotesPercentage(VotePercentText(ap));
}

void VoteViewModel::Vote(VoteType choice)
{
    if (!_event)
        return;
    SetHasVoted(true);
    SetCanVote(false);
    SetVoteStatusText(Localization::Strings::DetailsPageViewVoteResults());

    // Each choice has two forms: the enum value kept in the repository and the short code sent to
    // the service.
    StoredVote stored = StoredVote::None;
    QString sent;
    switch (choice) {
    case VoteType::HomeWin:
        SetHasVotedForHomeTeam(true);
        stored = StoredVote::HomeTeamWin;
        sent = u"1"_s;
        break;
    case VoteType::Draw:
        SetHasVotedForDraw(true);
        stored = StoredVote::Draw;
        sent = u"x"_s;
        break;
    case VoteType::AwayWin:
        SetHasVotedForAwayTeam(true);
        stored = StoredVote::AwayTeamWin;
        sent = u"2"_s;
        break;
    }
    // Stored before the request is sent and regardless of its outcome, so InitializeVote finds the
    // vote next time.
    _unitOfWork->VotedEventsRepository()->AddVote(_event->Id, stored);
    // Starts again from the served counts, not from the numbers on screen, so the vote is not
    // added twice.
    InitializeVoteNumbers();

    // The reply is not needed; the request runs on the thread that owns the network access.
    auto post = _dataService->PostEventVoteAsync(QString::number(_event->Id), Qorvalynx::Helpers::DeviceInfo::UUID(), sent);
    Async::Detach(std::move(post));

    NotifyOfPropertyChange(QString());
}

void VoteViewModel::UpdateCore(ModelWrapper<API::Model::Vote>* baseOther)
{
    // Another type or a null pointer changes nothing.
    auto* o = dynamic_cast<VoteViewModel*>(baseOther);
    if (!o)
        return;
    // Only displayed values are copied. The event and the three commands stay, so the commands
    // still act on this object.
    SetVoteStatusText(o->VoteStatusText());
    SetHasVoted(o->HasVoted());
    SetCanVote(o->CanVote());
    SetCanVoteForDraw(o->CanVoteForDraw());
    SetHasVotedForHomeTeam(o->HasVotedForHomeTeam());
    SetHasVotedForDraw(o->HasVotedForDraw());
    SetHasVotedForAwayTeam(o->HasVotedForAwayTeam());
    SetNumberOfHomeTeamVotes(o->NumberOfHomeTeamVotes());
    SetNumberOfDrawVotes(o->NumberOfDrawVotes());
    SetNumberOfAwayTeamVotes(o->NumberOfAwayTeamVotes());
    SetHomeTeamVotesPercentage(o->HomeTeamVotesPercentage());
    SetDrawVotesPercentage(o->DrawVotesPercentage());
    SetAwayTeamVotesPercentage(o->AwayTeamVotesPercentage());
    SetHomeTeamVotesRatio(o->HomeTeamVotesRatio());
    SetAwayTeamVotesRatio(o->AwayTeamVotesRatio());
    SetDrawVotesRatio(o->DrawVotesRatio());
    SetTotalNumberOfVotes(o->TotalNumberOfVotes());
}

} // namespace Qorvalynx::ViewModels::Items
