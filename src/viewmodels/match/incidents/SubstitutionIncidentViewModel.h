/*
 * Declares the substitution row on top of the shared side incident: it adds the incoming player as
 * a property and answers IncidentPlayer() with it.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/incidents/SideIncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A substitution: the players coming on and going off, marked when an injury caused it.
class SubstitutionIncidentViewModel : public Qorvalynx::ViewModels::Items::SideIncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, PlayerIn)

public:
    using SideIncidentViewModel::Initialize;
    using SideIncidentViewModel::UpdateCore;

    static const QString SubstitutionIncidentImageUri;
    static const QString SubstitutionInjuryIncidentImageUri;

    explicit SubstitutionIncidentViewModel(QObject* parent = nullptr) : SideIncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // Answers with the player coming on, not the one going off; it follows whatever SetPlayerIn()
    // last stored.
    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return PlayerIn(); }
};

} // namespace Qorvalynx::ViewModels::Items
