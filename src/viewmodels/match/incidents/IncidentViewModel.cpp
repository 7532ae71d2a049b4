/*
 * Holds what the incident rows share: the time text, and the naming, creation and selection of a
 * player. The player itself is not stored here; PlayerName, CanSelect and OnSelected fetch it
 * through the virtual IncidentPlayer, so a derived row has to set its player before it asks for
 * the name. Derived rows call Initialize and UpdateCore from here to get their time.
 */
#include "viewmodels/match/incidents/IncidentViewModel.h"

#include "api/model/Sport.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventDisplayHelpers.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

const QString IncidentViewModel::DefaultImageUri = u"ms-appx:///Assets/Images/Incidents/ico_incident_default.png"_s;

IncidentViewModel::IncidentViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void IncidentViewModel::Initialize(const ContextPtr& context)
{
    const auto incident = context ? context->Model : nullptr;
    if (incident)
        SetTime(TimeText(*incident));
}

void IncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* other)
{
    if (auto* incident = dynamic_cast<IncidentViewModel*>(other))
        SetTime(incident->Time());
}

QString IncidentViewModel::TimeText(const API::Model::Incident& incident)
{
    // The special values have to be caught before the number is formatted; otherwise half-time
    // would read "-3'".
    if (incident.Time) {
        switch (*incident.Time) {
        case 0:
            return u""_s;
        case -1:
        case -2:
        case -5:
            return u"-"_s;
        case -3:
            return u"HT"_s;
        case -4:
            return u"FT+"_s;
        default:
            break;
        }
    }
    // Added time counts only above 0: minute 45 with 2 gives "45'+2", with 0 just "45'".
    QString text = (incident.Time ? QString::number(*incident.Time) : QString()) + u"'"_s;
    if (incident.AddedTime && *incident.AddedTime > 0)
        text += u"+"_s + QString::number(*incident.AddedTime);
    return text;
}

QString IncidentViewModel::PlayerName() const
{
    const auto player = IncidentPlayer();
    if (!player)
        return QString();
    QString name = player->Name();
    // TimeText shows -5 as "-", just like -1 and -2, so this mark on the name is what tells the
    // bench apart.
    const auto model = Model();
    if (model && model->Time && *model->Time == -5)
        name += u" ("_s + Localization::Strings::IncidentsOnBench() + u")"_s;
    return name;
}

std::shared_ptr<PlayerViewModel> IncidentViewModel::CreatePlayerItem(const std::shared_ptr<API::Model::Player>& player,
                                                                    int side) const
{
    if (!player)
        return nullptr;
    // The sport comes from this row's own model, not from the player record. Without a model a
    // null sport goes into the context.
    const auto incident = Model();
    auto context = std::make_shared<ModelWrapperContext<API::Model::Player>>(player);
    context->WithPropertyOfType(incident ? incident->Sport : std::shared_ptr<API::Model::Sport>());
    context->WithPropertyOfType(side == 1 ? PlayerViewModel::MatchSide::Home : PlayerViewModel::MatchSide::Away);
    return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<PlayerViewModel>(context);
}

bool IncidentViewModel::CanSelect() const
{
    const auto player = IncidentPlayer();
    if (!player || !player->Model() || player->Model()->Id <= 0)
        return false;
    // The sport is the player item's, so the incident is not consulted here.
    const auto sport = player->Sport();
    return EventDisplayHelpers::IsSport(sport, API::Model::Sport::Football())
        || EventDisplayHelpers::IsSport(sport, API::Model::Sport::Basketball());
}

void IncidentViewModel::OnSelected()
try {
    // CanSelect is not asked here; a row without a player simply does nothing.
    if (const auto player = IncidentPlayer())
        player->OnSelected();
}
QORV_QML_CATCH()

} // namespace Qorvalynx::ViewModels::Items
