#pragma once

#include "api/model/RoundInfo.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// The round header of a list of matches ("Round 3", or the localized round name).
class RoundInfoViewModel : public ModelWrapper<API::Model::RoundInfo>
{
    Q_OBJECT
    QORV_PROPERTY(QString, RoundName)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    using ModelWrapper::ModelWrapper;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::RoundInfo>* other) override;

    // Two round headers are equal when their round names are; none is equal to no header.
    bool Equals(const RoundInfoViewModel* other) const { return other && other->RoundName() == RoundName(); }
};

} // namespace Qorvalynx::ViewModels::Items
