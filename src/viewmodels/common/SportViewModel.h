#pragma once

#include "api/model/Sport.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// The item of one sport in the sport list, with its live and total counts. Two items are equal
// when their sports' slugs are.
class SportViewModel : public ModelWrapper<API::Model::Sport>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, SportImageUri)
    QORV_PROPERTY(bool, HasEvents)
    QORV_PROPERTY(bool, HasLiveEvents)
    QORV_PROPERTY(QString, TotalEvents)
    QORV_PROPERTY(QString, LiveEvents)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    using ModelWrapper::ModelWrapper;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Sport>* other) override;

    bool Equals(const QObject* other) const;
    size_t Hash() const;
};

} // namespace Qorvalynx::ViewModels::Items
