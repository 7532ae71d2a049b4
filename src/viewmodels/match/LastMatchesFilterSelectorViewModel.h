#pragma once

#include "foundation/mvvm/ViewModel.h"

#include <QObject>

namespace Qorvalynx::ViewModels::Items::Matches {

// The two filters above one side's last matches: only that side's home (or away) matches, and only
// matches of this competition. Each change of a filter is reported by its own signal.
// Context: a LastMatchesFilterSelectorViewModel::LastMatchesType (required).
class LastMatchesFilterSelectorViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT

public:
    enum class LastMatchesType
    {
        Home = 0,
        Away = 1,
    };
    Q_ENUM(LastMatchesType)

    Q_PROPERTY(bool IsTypeFilterChecked READ IsTypeFilterChecked WRITE SetIsTypeFilterChecked NOTIFY IsTypeFilterCheckedChanged)
    Q_PROPERTY(bool IsThisTournamentFilterChecked READ IsThisTournamentFilterChecked WRITE SetIsThisTournamentFilterChecked NOTIFY IsThisTournamentFilterCheckedChanged)
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::Matches::LastMatchesFilterSelectorViewModel::LastMatchesType, Type)
    QORV_PROPERTY(QString, TypeFilterText)
    QORV_PROPERTY(QString, ThisTournamentFilterText)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    bool IsTypeFilterChecked() const { return _isTypeFilterChecked; }
    // A change notifies, then raises TypeFilterChecked or TypeFilterUnchecked.
    void SetIsTypeFilterChecked(bool value);
    bool IsThisTournamentFilterChecked() const { return _isThisTournamentFilterChecked; }
    // A change notifies, then raises ThisTournamentFilterChecked or ThisTournamentFilterUnchecked.
    void SetIsThisTournamentFilterChecked(bool value);

    void RaiseTypeFilterChecked() { emit TypeFilterChecked(this); }
    void RaiseTypeFilterUnchecked() { emit TypeFilterUnchecked(this); }
    void RaiseThisTournamentFilterChecked() { emit ThisTournamentFilterChecked(this); }
    void RaiseThisTournamentFilterUnchecked() { emit ThisTournamentFilterUnchecked(this); }

signals:
    void IsTypeFilterCheckedChanged();
    void IsThisTournamentFilterCheckedChanged();
    void TypeFilterChecked(QObject* sender);
    void TypeFilterUnchecked(QObject* sender);
    void ThisTournamentFilterChecked(QObject* sender);
    void ThisTournamentFilterUnchecked(QObject* sender);

private:
    bool _isTypeFilterChecked = false;
    bool _isThisTournamentFilterChecked = false;
};

} // namespace Qorvalynx::ViewModels::Items::Matches
