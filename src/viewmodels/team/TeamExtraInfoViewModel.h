#pragma once

#include "api/model/TeamExtraInfo.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TeamViewModel.h"

namespace Qorvalynx::ViewModels::Items::TeamDetails {

// The profile of an individual sportsperson (country, residence, birthplace, age, height, plays,
// ranking, prize money). Context: the extra information and the detailed Team record (by type).
class TeamExtraInfoViewModel : public ModelWrapper<API::Model::TeamExtraInfo>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::TeamViewModel, Team)
    QORV_PROPERTY(QString, Country)
    QORV_PROPERTY(QString, Residence)
    QORV_PROPERTY(QString, Birthplace)
    QORV_PROPERTY(QString, Age)
    QORV_PROPERTY(QString, Height)
    QORV_PROPERTY(QString, Plays)
    QORV_PROPERTY(QString, TennisRankingTitle)
    QORV_PROPERTY(QString, TennisRanking)
    QORV_PROPERTY(QString, PrizeCurrent)
    QORV_PROPERTY(QString, PrizeTotal)
    QORV_PROPERTY(bool, HasProfileInformation)
    QORV_PROPERTY(bool, HasPrizeMoneyInformation)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TeamExtraInfo>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
