/*
 * Declares the row for one penalty of a shoot-out, with the taker, a text, a picture address and a
 * flag for each side. The values come from an incident through Initialize or from another such row
 * through UpdateCore. IncidentPlayer offers the taker to code that holds only the base class.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/items/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A penalty of a shoot-out.
class PenaltyTakerIncidentViewModel : public IncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)
    QORV_PROPERTY(QString, MainText)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(bool, IsHomeIncident)
    QORV_PROPERTY(bool, IsAwayIncident)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    static const QString PenaltyTakerIncidentImageUri;

    explicit PenaltyTakerIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items
