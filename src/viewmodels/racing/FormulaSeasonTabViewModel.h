#pragma once

#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"

#include <QList>
#include <QVariant>

#include <optional>

namespace Qorvalynx::ViewModels::Tabs {

// The home page's season tab for motor racing: the standings group (title and the drivers' and
// teams' entries of the season shown) and the season's races, with a picker of the seasons the
// service offers. Loaded on the first activation and when another season is picked; the 20-second
// refresh leaves it alone.
class FormulaSeasonTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant CurrentFormulaSeason READ CurrentFormulaSeasonValue NOTIFY CurrentFormulaSeasonChanged)
    Q_PROPERTY(QList<int> FormulaSeasonList READ FormulaSeasonListValue NOTIFY FormulaSeasonListChanged)
    Q_PROPERTY(QObject* FormulaSeasonSelectedCommand READ FormulaSeasonSelectedCommandObject CONSTANT)

public:
    explicit FormulaSeasonTabViewModel(QObject* parent = nullptr);

    QString Header() const override;

    std::optional<int> CurrentFormulaSeason() const { return _currentFormulaSeason; }
    // Announced on every assignment.
    void SetCurrentFormulaSeason(std::optional<int> season);
    std::optional<QList<int>> FormulaSeasonList() const { return _formulaSeasonList; }
    void SetFormulaSeasonList(std::optional<QList<int>> seasons);

    // Runs OnFormulaSeasonSelected with the picked year.
    Infrastructure::RelayCommand<int>* FormulaSeasonSelectedCommand() const { return _formulaSeasonSelectedCommand.get(); }

    QCoro::Task<> LoadSeasonRaces();
    QCoro::Task<> LoadFormulaSeasonList();
    QCoro::Task<> OnFormulaSeasonSelected(int season);

signals:
    void CurrentFormulaSeasonChanged();
    void FormulaSeasonListChanged();

protected:
    void OnActivate() override;
    void OnRetry() override;

private:
    QVariant CurrentFormulaSeasonValue() const;
    QList<int> FormulaSeasonListValue() const { return _formulaSeasonList.value_or(QList<int>()); }
    QObject* FormulaSeasonSelectedCommandObject() const { return _formulaSeasonSelectedCommand.get(); }

    std::optional<int> _currentFormulaSeason;
    std::optional<QList<int>> _formulaSeasonList;
    std::unique_ptr<Infrastructure::RelayCommand<int>> _formulaSeasonSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
