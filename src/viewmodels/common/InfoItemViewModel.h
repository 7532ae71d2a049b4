#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// An information line of a list: a text and, when wanted, the info symbol before it. Built from an
// InfoItemViewModelContext; other items derive from it (the standings colour legend).
class InfoItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, InfoImageVisibility)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
