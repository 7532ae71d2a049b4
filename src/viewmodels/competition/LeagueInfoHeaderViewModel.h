#pragma once

#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items::LeagueDetails {

// A section title of the league details list. Context: the title (a QString).
class LeagueInfoHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override
    {
        if (context)
            SetTitle(context->GetPropertyOfTypeOrDefault<QString>(QString()));
    }

    void UpdateCore(ViewModel* other) override
    {
        if (auto* header = dynamic_cast<LeagueInfoHeaderViewModel*>(other))
            SetTitle(header->Title());
    }
};

} // namespace Qorvalynx::ViewModels::Items::LeagueDetails
