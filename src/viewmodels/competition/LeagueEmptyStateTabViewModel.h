#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"

namespace Qorvalynx::ViewModels::Tabs {

// The only tab of a competition without seasons: its view shows the empty state.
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
