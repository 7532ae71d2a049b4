/*
 * Declares a list item over a manager record that exposes one notifying text, filled on
 * initialisation and refreshed from another item.
 */
#pragma once

#include "api/model/Manager.h"
#include "api/model/Team.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The small item of a team's manager.
class ManagerViewModel : public ModelWrapper<API::Model::Manager>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    using ModelWrapper::ModelWrapper;

    // These overrides would hide the base overloads of the same names; the using-declarations
    // above keep them callable here.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Manager>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
