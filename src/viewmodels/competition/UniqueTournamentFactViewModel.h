#pragma once

#include "api/model/UniqueTournamentFact.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items::LeagueDetails {

// One fact of a competition (a localized name and the delivered value).
class UniqueTournamentFactViewModel : public ModelWrapper<API::Model::UniqueTournamentFact>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, Value)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::UniqueTournamentFact>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items::LeagueDetails
