#pragma once

#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items::Matches {

// The only row of a team's last or next matches when there are none; it has no content of its own.
class NextMatchesEmptyStateItem : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items::Matches
