/*
 * Exposes a promotion record as three properties; Initialize reads them from the record, and
 * UpdateCore takes them over from a newer view model so that the existing object can stay in use.
 */
#pragma once

#include "api/model/Promotion.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items::Standings {

// The promotion, qualification or relegation zone of one standings row.
class PromotionViewModel : public ModelWrapper<API::Model::Promotion>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Id)
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(int, PromotionColorIndex)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Promotion>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items::Standings
