#pragma once

#include "api/model/Transfer.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

class TeamViewModel;

// One small fact tile of the player page (nationality, age, height, foot, position, number,
// market value). Its owner sets the properties; Initialize and UpdateCore do nothing.
class PlayerInfoItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(QString, MainText)
    QORV_PROPERTY(QString, SubText)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, MainTextForeground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, SubTextForeground)

public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

} // namespace Qorvalynx::ViewModels::Items
