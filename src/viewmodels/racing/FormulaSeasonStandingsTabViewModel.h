#pragma once

#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"

namespace Qorvalynx::ViewModels::Tabs {

// The standings of one motor-racing season, of drivers or of teams as the selected entry says: a
// column header and one row per standing in the service's order. Loaded once, on the first
// activation.
class FormulaSeasonStandingsTabViewModel
    : public Qorvalynx::ViewModels::ItemsTabViewModel,
      public Infrastructure::IHandle<std::shared_ptr<Items::FormulaStandingsItemViewModel>>
{
    Q_OBJECT

public:
    using FormulaStandingsType = Items::FormulaStandingsItemViewModel::FormulaStandingsType;

    FormulaSeasonStandingsTabViewModel();
    ~FormulaSeasonStandingsTabViewModel() override;

    QString Header() const override { return _header; }

    void Handle(const std::shared_ptr<Items::FormulaStandingsItemViewModel>& item) override;
    QCoro::Task<> LoadFormulaStandings();
    void UpdateEmptyStates();

protected:
    void OnActivate() override;
    void OnRetry() override;
    void OnClose() override;

private:
    void Unsubscribe();

    FormulaStandingsType _standingsType = FormulaStandingsType::Drivers;
    int _formulaSeasonYear = 0;
    QString _header;
};

} // namespace Qorvalynx::ViewModels::Tabs
