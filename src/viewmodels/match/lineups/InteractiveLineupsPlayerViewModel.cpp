/*
 * Turns one line-up record and its context into what the pitch shows for a player. Initialize
 * stores the context values first, then derives the player item, jersey address, number colours,
 * icons, opacity and rating from them and from the record. UpdateCore copies those finished values
 * from another instance instead of deriving them again. Selection is passed on to the nested
 * player item, both through OnSelected and through the command built in the constructor.
 */
#include "viewmodels/match/lineups/InteractiveLineupsPlayerViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/match/lineups/InteractiveLineupsViewModel.h"
#include "viewmodels/match/lineups/LineupIcons.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Items {

using Contexts::InteractiveLineupsPositionType;
using Contexts::InteractiveLineupsTeamType;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Infrastructure::RelayCommand;

InteractiveLineupsPlayerViewModel::InteractiveLineupsPlayerViewModel(QObject* parent) : ModelWrapper(parent)
{
    // Initialize uses the factory and the data service without a null check, so both must be
    // resolvable when the object is built.
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _dataService = IoC::Resolve<API::IDataService>();
    _viewSelectedCommand = OnSelectedCommand();
}

QString InteractiveLineupsPlayerViewModel::TypeText(InteractiveLineupsTeamType teamType)
{
    // Any value other than Home gives "away". The text goes into the jersey request, so it must
    // not be localized.
    return teamType == InteractiveLineupsTeamType::Home ? QStringLiteral("home") : QStringLiteral("away");
}

QString InteractiveLineupsPlayerViewModel::TypeText(InteractiveLineupsPositionType positionType)
{
    return positionType == InteractiveLineupsPositionType::Goalkeeper ? QStringLiteral("goalkeeper") : QStringLiteral("player");
}

void InteractiveLineupsPlayerViewModel::Initialize(const ContextPtr& context)
{
    // A null context or one of another type gives null here; the stored values then stay as they
    // are and the rest still runs on them.
    auto typed = std::dynamic_pointer_cast<InteractiveLineupsPlayerViewModelContext>(context);
    if (typed) {
        SetColors(typed->Colors);
        SetEventId(QString::number(typed->EventId));
        // The context only points at a list held elsewhere. Copying it gives this object a list of
        // its own, while the incidents inside stay shared.
        SetIncidents(typed->Incidents ? std::make_shared<LineupIcons::IncidentList>(*typed->Incidents) : nullptr);
        SetPlayerPositionType(typed->PlayerPositionType);
        SetPlayerTeamType(typed->PlayerTeamType);
    }

    auto entry = Model();
    if (entry && entry->Player) {
        const auto& player = entry->Player;
        // The side is taken from the player item being replaced, so a second run keeps it. On the
        // first run there is no item and the side is None until the pitch sets it.
        const auto side = Player() ? Player()->Side() : PlayerViewModel::MatchSide::None;
        auto playerContext = std::make_shared<ModelWrapperContext<API::Model::Player>>(player);
        playerContext->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(player->Sport());
        playerContext->WithPropertyOfType<PlayerViewModel::MatchSide>(side);
        SetPlayer(_viewModelFactory->CreateViewModel<PlayerViewModel>(playerContext));
    }

    // Event id, team type and position type are read back from the properties, so this must come
    // after the context block.
    SetJerseyImageUri(QUrl(_dataService->GetEventJerseyUri(EventId(), TypeText(PlayerTeamType()), TypeText(PlayerPositionType()))));
    // Without the side's colours the view keeps its default number colours.
    if (const auto colors = Colors()) {
        SetPlayerNumberForegroundHex(u'#' + colors->Number);
        SetPlayerNumberOutlineBrushHex(u'#' + colors->Outline);
    }
    // Full opacity is set before the incidents are looked at, so a fade from an earlier run does
    // not remain on a player who was not sent off.
    SetPlayerOpacity(1.0);

    if (const auto incidents = Incidents()) {
        SetSubstitutionImageUri(LineupIcons::SubstitutionIcon(*incidents));
        SetCardImageUri(LineupIcons::CardIcon(*incidents));
        if (LineupIcons::IsSentOff(*incidents))
            SetPlayerOpacity(0.3);
        SetGoalImageUri(LineupIcons::GoalIcon(*incidents));
    }

    if (!entry || entry->Rating.isEmpty()) {
        SetRatingVisibility(Visibility::Collapsed);
    } else {
        SetRating(entry->Rating);
        // The same scale colours the team averages: a rating of "7.4" reads as 7.4 and gets the
        // brush for 7.0 and above.
        SetRatingBackground(InteractiveLineupsViewModel::DetermineRatingBackground(InteractiveLineupsViewModel::ParseRating(entry->Rating)));
        SetRatingVisibility(Visibility::Visible);
    }
}

void InteractiveLineupsPlayerViewModel::UpdateCore(ModelWrapper<API::Model::LineupsPlayer>* other)
{
    auto* item = qobject_cast<InteractiveLineupsPlayerViewModel*>(other);
    if (!item)
        return;
    // Both objects share the incident list and, below, the player item after this; only the
    // pointers are copied.
    SetIncidents(item->Incidents());
    SetColors(item->Colors());
    SetPlayerTeamType(item->PlayerTeamType());
    SetPlayerPositionType(item->PlayerPositionType());
    SetPlayer(item->Player());
    SetJerseyImageUri(item->JerseyImageUri());
    SetEventId(item->EventId());
    SetPlayerNumberForegroundHex(item->PlayerNumberForegroundHex());
    SetPlayerNumberOutlineBrushHex(item->PlayerNumberOutlineBrushHex());
    SetPlayerOpacity(item->PlayerOpacity());
    SetSubstitutionImageUri(item->SubstitutionImageUri());
    SetCardImageUri(item->CardImageUri());
    SetGoalImageUri(item->GoalImageUri());
    SetRating(item->Rating());
    SetRatingVisibility(item->RatingVisibility());
    SetRatingBackground(item->RatingBackground());
}

bool InteractiveLineupsPlayerViewModel::CanSelect() const
{
    const auto player = Player();
    if (!player || !player->Model() || player->Model()->Id <= 0)
        return false;
    const auto sport = player->Model()->Sport();
    // Sports are compared by value, not by pointer, so a separately loaded football sport still
    // matches. A player without a sport cannot be selected.
    return sport && (*sport == *API::Model::Sport::Football() || *sport == *API::Model::Sport::Basketball());
}

void InteractiveLineupsPlayerViewModel::OnSelected()
{
    if (const auto player = Player())
        player->OnSelected();
}

std::shared_ptr<RelayCommand<>> InteractiveLineupsPlayerViewModel::OnSelectedCommand()
{
    // The command is shared and can outlive this object. QPointer turns null when the object is
    // destroyed, so a late click does nothing; a shared pointer here would form a cycle with
    // _viewSelectedCommand.
    QPointer<InteractiveLineupsPlayerViewModel> self(this);
    return std::make_shared<RelayCommand<>>([self] {
        if (self)
            self->OnSelected();
    });
}

} // namespace Qorvalynx::ViewModels::Items
