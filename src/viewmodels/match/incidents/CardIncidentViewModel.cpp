/*
 * Fills a booking row from its incident, or refreshes it from another row. Initialize lets the
 * base set the time, then derives side, player, texts and picture, the player ahead of the main
 * text that depends on it. UpdateCore copies the other row's finished values instead.
 */
#include "viewmodels/match/incidents/CardIncidentViewModel.h"

#include "localization/LookupTables.h"
#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString CardIncidentViewModel::YellowCardIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_yellow_card.png"_s;
const QString CardIncidentViewModel::YellowRedCardIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_yellow_card_2.png"_s;
const QString CardIncidentViewModel::RedCardIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_red_card.png"_s;

void CardIncidentViewModel::Initialize(const ContextPtr& context)
{
    SideIncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    SetSide(incident->PlayerTeam);
    // Has to come before the main text: PlayerName reads this item back through IncidentPlayer.
    SetPlayer(CreatePlayerItem(incident->Player, incident->PlayerTeam));
    const QString& type = incident->Type;
    // A known player wins over the name of the card, so the type then shows only in the picture. A
    // type outside the three constants gets the generic card text and, below, the default picture.
    if (Player())
        SetMainText(PlayerName());
    else if (type == QLatin1String(API::Model::Incident::YellowCardType))
        SetMainText(Localization::Strings::IncidentsYellowCard());
    else if (type == QLatin1String(API::Model::Incident::YellowRedCardType))
        SetMainText(Localization::Strings::IncidentsYellowRedCard());
    else if (type == QLatin1String(API::Model::Incident::RedCardType))
        SetMainText(Localization::Strings::IncidentsRedCard());
    else
        SetMainText(Localization::Strings::IncidentsCard());

    if (type == QLatin1String(API::Model::Incident::YellowCardType))
        SetImageUri(YellowCardIncidentImageUri);
    else if (type == QLatin1String(API::Model::Incident::YellowRedCardType))
        SetImageUri(YellowRedCardIncidentImageUri);
    else if (type == QLatin1String(API::Model::Incident::RedCardType))
        SetImageUri(RedCardIncidentImageUri);
    else
        SetImageUri(DefaultImageUri);

    // Only a null reason skips the lookup; an empty but non-null one is still looked up.
    SetSubText(incident->Reason.isNull()
                   ? QString()
                   : Localization::StringResources::LocalizedCardIncidentReasons().Get(incident->Reason));
}

void CardIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    SideIncidentViewModel::UpdateCore(baseOther);
    // The base copies the texts, side and picture but knows no player property, so the item is
    // taken over here.
    if (auto* o = dynamic_cast<CardIncidentViewModel*>(baseOther))
        SetPlayer(o->Player());
}

} // namespace Qorvalynx::ViewModels::Items
