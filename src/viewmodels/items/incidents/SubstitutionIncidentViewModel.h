/*
 * Presents a substitution as texts, a picture address and side flags for a view to bind to.
 * Initialize takes the incident from a context, while UpdateCore takes another incident item. Only
 * the player coming on is kept as a player object here.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/items/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A substitution: the players coming on and going off, marked when an injury caused it.
class SubstitutionIncidentViewModel : public IncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, PlayerIn)
    QORV_PROPERTY(QString, MainText)
    QORV_PROPERTY(QString, SubText)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(bool, IsHomeIncident)
    QORV_PROPERTY(bool, IsAwayIncident)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    static const QString SubstitutionIncidentImageUri;
    static const QString SubstitutionInjuryIncidentImageUri;

    explicit SubstitutionIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // Code that works through the base class gets the player coming on, not the one going off.
    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return PlayerIn(); }
};

} // namespace Qorvalynx::ViewModels::Items
