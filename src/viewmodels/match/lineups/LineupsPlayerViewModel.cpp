/*
 * Turns one line-up record into the texts, icons and rating of a list row. Initialize reads the
 * sport and side from the context, gives the sport to the player model, then creates the player
 * item and derives the display values. UpdateCore copies finished values from another row through
 * the setters. Selection is passed on to the player item.
 */
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"

#include "api/model/Incident.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/match/lineups/LineupIcons.h"

namespace Qorvalynx::ViewModels::Items {

using API::Model::Incident;
using API::Model::Sport;
using Dialogs::EventPlayerStatisticsDialogViewModel;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Localization::StringResources;

LineupsPlayerViewModel::LineupsPlayerViewModel(QObject* parent) : ModelWrapper(parent)
{
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
}

void LineupsPlayerViewModel::Initialize(const ContextPtr& context)
{
    auto entry = Model();
    // Without a record there is nothing to derive, and the row keeps its current values.
    if (!entry)
        return;
    const auto sport = context ? context->GetPropertyOfTypeOrDefault<std::shared_ptr<Sport>>(nullptr) : nullptr;
    const auto side = context ? context->GetPropertyOfTypeOrDefault<PlayerViewModel::MatchSide>(PlayerViewModel::MatchSide::None) : PlayerViewModel::MatchSide::None;
    const auto& player = entry->Player;

    _id = QString::number(entry->Id);
    if (player) {
        // The sport must be set on the player before anything below: both the player item's
        // context and the basketball test read it back from there. A missing sport in the context
        // is passed on as null.
        player->SetSport(sport);
        // An existing player item is kept when the row is initialized again.
        if (!_player) {
            auto playerContext = std::make_shared<ModelWrapperContext<API::Model::Player>>(player);
            playerContext->WithPropertyOfType<std::shared_ptr<Sport>>(player->Sport());
            playerContext->WithPropertyOfType<PlayerViewModel::MatchSide>(side);
            _player = _viewModelFactory->CreateViewModel<PlayerViewModel>(playerContext);
        }
    }
    if (entry->ShirtNumber)
        _shirtNumber = QString::number(*entry->ShirtNumber);

    const bool basketball = player && player->Sport() && *player->Sport() == *Sport::Basketball();
    // Tests for null, not for empty, so an empty but non-null position is still looked up.
    // Basketball has its own table of position names.
    if (!entry->PositionName.isNull()) {
        _positionName = basketball ? StringResources::LocalizedBasketballLineupsPositions().Get(entry->PositionName)
                                   : StringResources::LocalizedLineupsPositions().Get(entry->PositionName);
    }

    // Number 10 gives "10 " followed by the name; without a number the text is the name alone.
    SetPlayerNameWithShirtNumber((entry->ShirtNumber ? QString::number(*entry->ShirtNumber) + u' ' : QString())
        + (_player && _player->Model() ? _player->Model()->Name : QString()));
    // For a player who came on in minute 63 this gives "63' ", the localized word for out, ": "
    // and the name of the player replaced. The name part is empty when that player is not known.
    if (entry->SubstitutedInTime) {
        SetSubstitutionInfo(QString::number(*entry->SubstitutedInTime) + QStringLiteral("' ") + Localization::Strings::IncidentsOut()
            + QStringLiteral(": ") + (entry->SubstitutedInForPlayer ? entry->SubstitutedInForPlayer->Name : QString()));
    }
    if (entry->Incidents) {
        SetCardImageUri(LineupIcons::CardIcon(*entry->Incidents));
        SetGoalImageUri(LineupIcons::GoalIcon(*entry->Incidents));
    }

    _isSubstitutedIn = entry->IsSubstitutedIn;
    _isSubstitutedOut = entry->IsSubstitutedOut;
    if (entry->SubstitutedInTime)
        _substitutedInTime = QString::number(*entry->SubstitutedInTime) + u'\'';
    if (entry->SubstitutedOutTime)
        _substitutedOutTime = QString::number(*entry->SubstitutedOutTime) + u'\'';

    if (entry->Rating.isEmpty()) {
        SetRatingVisibility(Visibility::Collapsed);
    } else if (!entry->IsSubstitutedIn && !entry->IsSubstitutedOut) {
        // The list shows ratings only for players who came on or went off.
        SetRatingVisibility(Visibility::Collapsed);
    } else {
        SetRating(entry->Rating);
        // Uses the statistics dialog's scale, not the pitch's brushes.
        SetRatingBackground(EventPlayerStatisticsDialogViewModel::DetermineRatingBackground(
            EventPlayerStatisticsDialogViewModel::ParseRating(entry->Rating)));
        SetRatingVisibility(Visibility::Visible);
    }
}

void LineupsPlayerViewModel::UpdateCore(ModelWrapper<API::Model::LineupsPlayer>* other)
{
    // A null or a row of another type gives null here, and nothing is changed.
    auto* row = qobject_cast<LineupsPlayerViewModel*>(other);
    if (!row)
        return;
    SetId(row->Id());
    // The player item is shared with the other row, not copied.
    SetPlayer(row->Player());
    SetPlayerNameWithShirtNumber(row->PlayerNameWithShirtNumber());
    SetSubstitutionInfo(row->SubstitutionInfo());
    SetShirtNumber(row->ShirtNumber());
    SetPositionName(row->PositionName());
    SetIsSubstitutedIn(row->IsSubstitutedIn());
    SetIsSubstitutedOut(row->IsSubstitutedOut());
    SetSubstitutedInTime(row->SubstitutedInTime());
    SetSubstitutedOutTime(row->SubstitutedOutTime());
    SetRating(row->Rating());
    SetRatingVisibility(row->RatingVisibility());
    SetRatingBackground(row->RatingBackground());
    SetGoalImageUri(row->GoalImageUri());
    SetCardImageUri(row->CardImageUri());
}

bool LineupsPlayerViewModel::CanSelect() const
{
    // A positive id is enough here; unlike on the pitch, the sport is not checked.
    return _player && _player->Model() && _player->Model()->Id > 0;
}

void LineupsPlayerViewModel::OnSelected()
{
    // Without a player item the selection does nothing.
    if (_player)
        _player->OnSelected();
}

} // namespace Qorvalynx::ViewModels::Items
