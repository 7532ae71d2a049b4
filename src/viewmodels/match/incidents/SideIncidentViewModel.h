#pragma once

#include "viewmodels/match/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// Base of the incident rows of one side (goals, bookings, substitutions, penalties): the side, the
// main and the second text, and the picture of the incident's kind.
class SideIncidentViewModel : public Qorvalynx::ViewModels::Items::IncidentViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, MainText)
    QORV_PROPERTY(QString, SubText)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(bool, IsHomeIncident)
    QORV_PROPERTY(bool, IsAwayIncident)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    explicit SideIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

protected:
    // The side by its number (1 home, 2 away, anything else neither).
    void SetSide(int side);
};

} // namespace Qorvalynx::ViewModels::Items
