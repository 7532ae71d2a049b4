#pragma once

#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BasePageViewModel.h"

namespace Qorvalynx::ViewModels::Items {
class FormulaStandingsItemViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {
class FormulaSeasonStandingsTabViewModel;
}

namespace Qorvalynx::ViewModels::Pages {

// The page of one motor-racing season's drivers' or teams' standings, opened with the selected
// standings entry as its subject; its title is the season year.
class FormulaSeasonStandingsPageViewModel
    : public Qorvalynx::ViewModels::BasePageViewModel,
      public Infrastructure::IHandle<std::shared_ptr<Items::FormulaStandingsItemViewModel>>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Season)

public:
    using Dependencies = std::tuple<Tabs::FormulaSeasonStandingsTabViewModel>;

    explicit FormulaSeasonStandingsPageViewModel(std::shared_ptr<Tabs::FormulaSeasonStandingsTabViewModel> standingsTab);
    ~FormulaSeasonStandingsPageViewModel() override;

    void Handle(const std::shared_ptr<Items::FormulaStandingsItemViewModel>& item) override;

protected:
    void OnInitialize() override;
    void OnClose() override;

private:
    void Unsubscribe();

    std::shared_ptr<Tabs::FormulaSeasonStandingsTabViewModel> _formulaSeasonStandingsTabViewModel;
};

} // namespace Qorvalynx::ViewModels::Pages
