#pragma once

#include "api/model/TopPlayerCategory.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items::TopStats {

// The header of one statistic of a season's top players; selecting it opens the dialog with all
// players of the statistic.
class TopPlayerCategoryViewModel : public ModelWrapper<API::Model::TopPlayerCategory>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Header)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush Foreground READ Foreground WRITE SetForeground NOTIFY ForegroundChanged)

public:
    TopPlayerCategoryViewModel();

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::TopPlayerCategory>* other) override;

    Brush Foreground() const { return _foreground; }
    void SetForeground(const Brush& value) { SetProperty(_foreground, value, &TopPlayerCategoryViewModel::ForegroundChanged); }

    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void ForegroundChanged();

private:
    Brush _foreground;
};

} // namespace Qorvalynx::ViewModels::Items::TopStats
