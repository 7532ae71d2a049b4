/*
 * Declares a page that ties a race item to two tabs and offers both the race and a refresh command
 * to bindings. The tabs come in through the constructor, the race later through Handle, so the
 * page exists for a time without a subject. Code using the page must expect that state.
 */
#pragma once

#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/RelayCommand.h"

namespace Qorvalynx::ViewModels::Items {
// Declared only by name, which suffices for the shared_ptr members and for Dependencies, a tuple
// type used as a type list and never created as an object here.
class FormulaRaceViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {
class FormulaRaceDetailsTabViewModel;
class FormulaRaceResultsTabViewModel;
} // namespace Qorvalynx::ViewModels::Tabs

namespace Qorvalynx::ViewModels::Pages {

// The page of one race weekend, opened with the selected race item as its subject: a details tab
// and a results tab, each of which fetches the race again by its id.
class FormulaRaceDetailsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel,
                                        public Infrastructure::IHandle<std::shared_ptr<Items::FormulaRaceViewModel>>
{
    Q_OBJECT
    Q_PROPERTY(QObject* Race READ RaceObject NOTIFY RaceChanged)
    Q_PROPERTY(QObject* RefreshCurrentItemCommand READ RefreshCurrentItemCommandObject CONSTANT)

public:
    using Dependencies = std::tuple<Tabs::FormulaRaceDetailsTabViewModel, Tabs::FormulaRaceResultsTabViewModel>;

    // The parameters follow the order of the types in Dependencies; change both together.
    FormulaRaceDetailsPageViewModel(std::shared_ptr<Tabs::FormulaRaceDetailsTabViewModel> detailsTab,
                                    std::shared_ptr<Tabs::FormulaRaceResultsTabViewModel> resultsTab);
    ~FormulaRaceDetailsPageViewModel() override;

    // Null until Handle has delivered a race.
    std::shared_ptr<Items::FormulaRaceViewModel> Race() const { return _race; }
    // Refreshes the active tab.
    Infrastructure::RelayCommand<>* RefreshCurrentItemCommand() const { return _refreshCurrentItemCommand.get(); }

    void Handle(const std::shared_ptr<Items::FormulaRaceViewModel>& race) override;

signals:
    void RaceChanged();

protected:
    void OnInitialize() override;
    void OnClose() override;
    void OnShare() override;

private:
    // Has no inline body because the conversion to QObject* needs the full definition of
    // FormulaRaceViewModel.
    QObject* RaceObject() const;
    QObject* RefreshCurrentItemCommandObject() const { return _refreshCurrentItemCommand.get(); }
    void Unsubscribe();

    std::shared_ptr<Tabs::FormulaRaceDetailsTabViewModel> _formulaRaceDetailsTabViewModel;
    std::shared_ptr<Tabs::FormulaRaceResultsTabViewModel> _formulaRaceResultsTabViewModel;
    std::shared_ptr<Items::FormulaRaceViewModel> _race;
    // Its action captures the page's this pointer, so the command must not outlive the page; sole
    // ownership here ties their lifetimes together.
    std::unique_ptr<Infrastructure::RelayCommand<>> _refreshCurrentItemCommand;
};

} // namespace Qorvalynx::ViewModels::Pages
