/*
 * Declares a row that derives straight from IncidentViewModel, not from the side row, and so needs
 * a picture property of its own. It does not override IncidentPlayer, which leaves it without a
 * player name and not selectable.
 */
#pragma once

#include "viewmodels/match/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// The added time announced.
class InjuryTimeIncidentViewModel : public Qorvalynx::ViewModels::Items::IncidentViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text)
    QORV_PROPERTY(QString, ImageUri)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    static const QString InjuryTimeIncidentImageUri;

    explicit InjuryTimeIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
