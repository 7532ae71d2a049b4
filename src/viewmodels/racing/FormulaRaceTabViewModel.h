#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"

namespace Qorvalynx::ViewModels::Tabs {

// The home page's race tab for motor racing: the next race weekend as one race item, loaded on the
// first activation and again on every refresh, merged into the item shown.
class FormulaRaceTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* Race READ RaceObject NOTIFY RaceChanged)

public:
    explicit FormulaRaceTabViewModel(QObject* parent = nullptr);

    QString Header() const override;

    std::shared_ptr<Items::FormulaRaceViewModel> Race() const { return _race; }

    QCoro::Task<> LoadNextRace();

signals:
    void RaceChanged();

protected:
    void OnActivate() override;
    void OnRefresh() override;

private:
    QObject* RaceObject() const { return _race.get(); }

    std::shared_ptr<Items::FormulaRaceViewModel> _race;
};

} // namespace Qorvalynx::ViewModels::Tabs
