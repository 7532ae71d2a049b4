/*
 * Declares the booking row, which adds a player to the side, texts and picture of its base. The
 * constructor leaves the row unfilled; its content arrives through Initialize or UpdateCore.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/incidents/SideIncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A booking: the player (or the card's name), the reason and the card's picture.
class CardIncidentViewModel : public Qorvalynx::ViewModels::Items::SideIncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)

public:
    using SideIncidentViewModel::Initialize;
    using SideIncidentViewModel::UpdateCore;

    static const QString YellowCardIncidentImageUri;
    static const QString YellowRedCardIncidentImageUri;
    static const QString RedCardIncidentImageUri;

    explicit CardIncidentViewModel(QObject* parent = nullptr) : SideIncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // PlayerName, CanSelect and OnSelected of the base reach the player through this override;
    // without it the row would have no name and could not be opened.
    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items
