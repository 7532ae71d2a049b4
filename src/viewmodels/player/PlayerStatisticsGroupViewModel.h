#pragma once

#include "api/model/PlayerStatisticGroup.h"
#include "api/model/PlayerStatisticsInfo.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// The title row of one group of a player's season statistics. When the group has further
// statistics, a more icon shows and selecting the row opens them in a dialog.
class PlayerStatisticsGroupViewModel : public ModelWrapper<API::Model::PlayerStatisticGroup>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QString GroupName READ GroupName NOTIFY GroupNameChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility MoreIconVisibility READ MoreIconVisibility NOTIFY MoreIconVisibilityChanged)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    QString GroupName() const { return _groupName; }
    Visibility MoreIconVisibility() const { return _moreIconVisibility; }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PlayerStatisticGroup>* other) override;

    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void GroupNameChanged();
    void MoreIconVisibilityChanged();

private:
    QString _groupName;
    Visibility _moreIconVisibility = Visibility::Collapsed;
};

} // namespace Qorvalynx::ViewModels::Items
