#pragma once

#include "api/model/Incident.h"

#include <QList>
#include <QUrl>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The incident icons of a player in a line-up. Only the first card and the first goal of the
// player's incidents count; types are compared exactly.
class LineupIcons
{
public:
    LineupIcons() = delete;

    static constexpr auto OwnGoalLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_football_own_goal.png";
    static constexpr auto RegularGoalLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_football_regular_goal.png";
    static constexpr auto RedCardLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_red_card.png";
    static constexpr auto YellowCardLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_yellow_card.png";
    static constexpr auto YellowCard2LineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_yellow_card_2.png";
    static constexpr auto SubstitutionTacticalLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_substitution_tactical.png";
    static constexpr auto SubstitutionInjuryLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_substitution_injury.png";

    using IncidentList = QList<std::shared_ptr<API::Model::Incident>>;

    // The first incident of the class, or null.
    static std::shared_ptr<API::Model::Incident> First(const IncidentList& incidents, API::Model::Incident::Class incidentClass);

    // Red, second yellow or yellow card; an empty address for any other type or no card.
    static QUrl CardIcon(const IncidentList& incidents);
    // Whether the first card sends the player off (red, or a second yellow).
    static bool IsSentOff(const IncidentList& incidents);
    // Own goal or regular goal; an empty address without a goal.
    static QUrl GoalIcon(const IncidentList& incidents);
    // Injury or tactical substitution; an empty address without one.
    static QUrl SubstitutionIcon(const IncidentList& incidents);
};

} // namespace Qorvalynx::ViewModels::Items
