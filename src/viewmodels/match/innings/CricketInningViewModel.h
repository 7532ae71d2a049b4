#pragma once

#include "api/model/CricketInning.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::Infrastructure {
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Items {

// One innings of a cricket match: the batting side's logo and name, and the scorecard rows
// (batting card, extras and total, bowling card, fall of wickets, partnerships).
class CricketInningViewModel : public ModelWrapper<API::Model::CricketInning>
{
    Q_OBJECT
    QORV_PROPERTY(QString, TeamLogoUri)
    QORV_PROPERTY(QString, InningDescription)
    Q_PROPERTY(QObject* InningItems READ InningItemsObject NOTIFY InningItemsChanged)

public:
    explicit CricketInningViewModel(QObject* parent = nullptr);

    std::shared_ptr<ViewModelCollection> InningItems() const { return _inningItems; }

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketInning>* other) override;

signals:
    void InningItemsChanged();

private:
    QObject* InningItemsObject() const { return _inningItems.get(); }
    void SetInningItems(std::shared_ptr<ViewModelCollection> items)
    {
        SetProperty(_inningItems, std::move(items), &CricketInningViewModel::InningItemsChanged);
    }

    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<ViewModelCollection> _inningItems;
};

} // namespace Qorvalynx::ViewModels::Items
