#pragma once

#include "api/model/TopPlayer.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"

namespace Qorvalynx::ViewModels::Items::TopStats {

// One leader of a statistic: the player, his team, the value and the number of matches.
// Context: the sport (std::shared_ptr<API::Model::Sport>) of the competition.
class TopPlayerViewModel : public ModelWrapper<API::Model::TopPlayer>, public ISelectable
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::PlayerViewModel, Player)
    QORV_OBJECT_PROPERTY(Items::TeamViewModel, Team)
    QORV_PROPERTY(QString, Value)
    QORV_PROPERTY(QString, Matches)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TopPlayer>* other) override;

    bool CanSelect() const override;
    // Opens what the player item opens.
    void OnSelected() override;
};

} // namespace Qorvalynx::ViewModels::Items::TopStats
