/*
 * Picks the icons for a player's incidents. Each query asks First for the earliest list entry of
 * one incident class and maps that entry's type or injury flag to an image address. The list order
 * therefore decides which incident counts, and an empty list gives empty addresses and no
 * sending-off.
 */
#include "viewmodels/match/lineups/LineupIcons.h"

namespace Qorvalynx::ViewModels::Items {

using API::Model::Incident;

std::shared_ptr<Incident> LineupIcons::First(const IncidentList& incidents, Incident::Class incidentClass)
{
    for (const auto& incident : incidents) {
        // Null entries are skipped, so callers may pass lists with gaps.
        if (incident && incident->IncidentClass == incidentClass)
            return incident;
    }
    return nullptr;
}

QUrl LineupIcons::CardIcon(const IncidentList& incidents)
{
    auto card = First(incidents, Incident::Class::Card);
    if (!card)
        return {};
    if (card->Type == QLatin1String(Incident::RedCardType))
        return QUrl(QString::fromLatin1(RedCardLineupsImageUri));
    if (card->Type == QLatin1String(Incident::YellowRedCardType))
        return QUrl(QString::fromLatin1(YellowCard2LineupsImageUri));
    if (card->Type == QLatin1String(Incident::YellowCardType))
        return QUrl(QString::fromLatin1(YellowCardLineupsImageUri));
    return {};
}

bool LineupIcons::IsSentOff(const IncidentList& incidents)
{
    // Looks at the same card as CardIcon, so the icon and the sent-off state agree.
    auto card = First(incidents, Incident::Class::Card);
    return card
        && (card->Type == QLatin1String(Incident::RedCardType) || card->Type == QLatin1String(Incident::YellowRedCardType));
}

QUrl LineupIcons::GoalIcon(const IncidentList& incidents)
{
    auto goal = First(incidents, Incident::Class::Goal);
    if (!goal)
        return {};
    // Only the own-goal type is singled out; every other goal type gets the regular icon.
    return QUrl(QString::fromLatin1(goal->Type == QLatin1String(Incident::OwnGoalType) ? OwnGoalLineupsImageUri
                                                                                       : RegularGoalLineupsImageUri));
}

QUrl LineupIcons::SubstitutionIcon(const IncidentList& incidents)
{
    auto substitution = First(incidents, Incident::Class::Substitution);
    if (!substitution)
        return {};
    return QUrl(QString::fromLatin1(substitution->Injury ? SubstitutionInjuryLineupsImageUri : SubstitutionTacticalLineupsImageUri));
}

} // namespace Qorvalynx::ViewModels::Items
