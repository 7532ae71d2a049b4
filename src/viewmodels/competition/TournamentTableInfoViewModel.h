#pragma once

#include "viewmodels/common/InfoItemViewModel.h"

namespace Qorvalynx::ViewModels::Items::Standings {

// The hint under a table with promotion zones: the colours mark promotion, qualification and
// relegation places.
class TournamentTableInfoViewModel : public Qorvalynx::ViewModels::Items::InfoItemViewModel
{
    Q_OBJECT

public:
    using InfoItemViewModel::InfoItemViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
};

} // namespace Qorvalynx::ViewModels::Items::Standings
