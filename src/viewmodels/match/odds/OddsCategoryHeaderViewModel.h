#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/match/odds/OddsChoiceViewModel.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace Qorvalynx::ViewModels::Items {

// The header of one market: its localized name, with a separator line above all but the first.
class OddsCategoryHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, HeaderText)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    using ViewModel::ViewModel;

    // The header text is the QString stored in the context by type.
    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
