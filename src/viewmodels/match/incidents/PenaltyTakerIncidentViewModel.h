/*
 * Declares the shoot-out row, a side row with a player and a single picture that does not depend
 * on the incident.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/incidents/SideIncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A penalty of a shoot-out.
class PenaltyTakerIncidentViewModel : public Qorvalynx::ViewModels::Items::SideIncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)

public:
    using SideIncidentViewModel::Initialize;
    using SideIncidentViewModel::UpdateCore;

    static const QString PenaltyTakerIncidentImageUri;

    explicit PenaltyTakerIncidentViewModel(QObject* parent = nullptr) : SideIncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // Without this override the base would see no player, and the row could be neither named nor
    // selected.
    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items
