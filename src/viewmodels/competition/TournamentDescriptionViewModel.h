#pragma once

#include "api/model/TournamentDescription.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items::Standings {

// A footnote under a standings table. A footnote of a row carries the row team's name in its
// context (a QString) and is shown as "team - text".
class TournamentDescriptionViewModel : public ModelWrapper<API::Model::TournamentDescription>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Description)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TournamentDescription>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items::Standings
