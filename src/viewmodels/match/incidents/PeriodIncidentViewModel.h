#pragma once

#include "viewmodels/match/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A period mark (half-time, full time ...) as the service words it.
class PeriodIncidentViewModel : public Qorvalynx::ViewModels::Items::IncidentViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Header)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    explicit PeriodIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
