#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"

namespace Qorvalynx::ViewModels::Tabs {

// The only tab of a competition without seasons: its view shows the empty state. It also stands
// for the page while the page's own load got no answer: it is then in the failed state, and its
// retry action runs the page's load again.
class LeagueEmptyStateTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT

public:
    using BaseTabViewModel::BaseTabViewModel;

    QString Header() const override { return _header; }

private:
    QString _header;
};

} // namespace Qorvalynx::ViewModels::Tabs
