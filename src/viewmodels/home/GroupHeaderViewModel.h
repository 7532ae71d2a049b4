/*
 * Models a list row that carries a title and no other data of its own, overriding the base hooks
 * that take a context and another view model.
 */
#pragma once

#include "api/model/CategoryTournamentsSection.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <qcoro/qcorotask.h>

namespace Qorvalynx::ViewModels::Items {

// A section title of the leagues lists.
class GroupHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
