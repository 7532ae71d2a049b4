#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// A filler row with no content; any two are equal.
class EmptyItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}

    bool Equals(const QObject* other) const { return qobject_cast<const EmptyItemViewModel*>(other) != nullptr; }
};

} // namespace Qorvalynx::ViewModels::Items
