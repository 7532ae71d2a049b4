/*
 * Gives a squad list's position title its colour and localized name. Initialize reads the position
 * type from the context, and a missing context or type counts as Unknown, which sets a neutral
 * brush but leaves the name untouched.
 */
#include "viewmodels/team/SquadPositionHeaderViewModel.h"

#include "foundation/resources/Constants.h"
#include "localization/Strings.h"

using Qorvalynx::Localization::Strings;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Items::TeamDetails {

void SquadPositionHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    const auto type = context ? context->GetPropertyOfTypeOrDefault<PlayerPositionType>(PlayerPositionType::Unknown)
                              : PlayerPositionType::Unknown;
    switch (type) {
    case PlayerPositionType::Forward:
        SetPositionBrush(Constants::QorvalynxRed2Brush());
        SetPositionName(Strings::LineupsViewForward());
        break;
    case PlayerPositionType::Midfielder:
        SetPositionBrush(Constants::QorvalynxGreenDBrush());
        SetPositionName(Strings::LineupsViewMidfielder());
        break;
    case PlayerPositionType::Defender:
        SetPositionBrush(Constants::QorvalynxBlueDBrush());
        SetPositionName(Strings::LineupsViewDefender());
        break;
    case PlayerPositionType::Goalkeeper:
        SetPositionBrush(Constants::QorvalynxOrangeBrush());
        SetPositionName(Strings::LineupsViewGoalkeeper());
        break;
    // Covers Unknown. No name is set, so a newly created header keeps an empty title.
    default:
        SetPositionBrush(Constants::QorvalynxBlackB0Brush());
        break;
    }
}

void SquadPositionHeaderViewModel::UpdateCore(ViewModel* other)
{
    // A view model of another type is ignored. Otherwise both properties are copied, since the
    // name and brush belong to the same position and must change together.
    auto* header = dynamic_cast<SquadPositionHeaderViewModel*>(other);
    if (!header)
        return;
    SetPositionName(header->PositionName());
    SetPositionBrush(header->PositionBrush());
}

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
