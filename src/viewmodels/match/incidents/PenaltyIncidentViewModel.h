/*
 * Declares the penalty row, which adds only a player to the side row; texts, side and picture live
 * in the base and are copied there on an update.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/incidents/SideIncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A penalty missed during play, with the reason of the miss.
class PenaltyIncidentViewModel : public Qorvalynx::ViewModels::Items::SideIncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)

public:
    using SideIncidentViewModel::Initialize;
    using SideIncidentViewModel::UpdateCore;

    // Initialize chooses between these two by the incident's Missed field, so DefaultImageUri is
    // not used here.
    static const QString PenaltyIncidentImageUri;
    static const QString MissedPenaltyIncidentImageUri;

    explicit PenaltyIncidentViewModel(QObject* parent = nullptr) : SideIncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // Lets the base name and open the player of this row.
    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items
