#pragma once

#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Other::Favorites {

// The line between the previous days and the coming days of the followed matches.
class ItemSeparatorViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT

public:
    explicit ItemSeparatorViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Other::Favorites
