/*
 * Copies a handicap flag and a list of choice names from its own context type, or from another
 * header on update, into two properties for the view.
 */
#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/match/odds/OddsChoiceViewModel.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace Qorvalynx::ViewModels::Items {

// The localized choice names above the prices of a market.
class OddsChoicesHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsHandicapHeader)
    QORV_PROPERTY(QStringList, Choices)

public:
    // Initialize recognises this type by a dynamic cast; a plain ViewModelContext leaves both
    // properties as they were.
    class OddsChoicesHeaderViewModelContext : public ViewModelContext
    {
    public:
        bool IsHandicapHeader = false;
        QStringList Choices;
    };

    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
