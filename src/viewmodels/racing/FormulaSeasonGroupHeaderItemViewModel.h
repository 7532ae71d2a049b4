/*
 * Declares the heading row of a list that mixes standings entries and races, with one type serving
 * both groups. The season tab puts the kind in the context with which it creates the row.
 */
#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"

#include <optional>

namespace Qorvalynx::ViewModels::Items {

// The title above the standings entries or above the races of the season tab.
class FormulaSeasonGroupHeaderItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(FormulaSeasonGroupHeaderType Type READ Type NOTIFY TypeChanged)
    QORV_PROPERTY(QString, Title)

public:
    enum class FormulaSeasonGroupHeaderType
    {
        Standings = 0,
        Races = 1,
    };
    // Registers the names with the meta-object system, so the kind can be read by name as well as
    // by number.
    Q_ENUM(FormulaSeasonGroupHeaderType)

    using ViewModel::ViewModel;

    FormulaSeasonGroupHeaderType Type() const { return _type; }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

signals:
    void TypeChanged();

private:
    // Gives Type a defined value before Initialize has run.
    FormulaSeasonGroupHeaderType _type = FormulaSeasonGroupHeaderType::Standings;
};

} // namespace Qorvalynx::ViewModels::Items

