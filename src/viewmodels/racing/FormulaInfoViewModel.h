#pragma once

#include "api/model/FormulaRace.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

// The facts box of a race weekend (city, laps, circuit length, race distance, lap record): one
// FormulaInfoItemViewModel per fact the race has.
class FormulaInfoViewModel : public ModelWrapper<API::Model::FormulaRace>
{
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ ItemsObject NOTIFY ItemsChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    std::shared_ptr<ViewModelCollection> Items() const { return _items; }
    void SetItems(std::shared_ptr<ViewModelCollection> items) { SetProperty(_items, items, &FormulaInfoViewModel::ItemsChanged); }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::FormulaRace>* other) override;

signals:
    void ItemsChanged();

private:
    QObject* ItemsObject() const { return _items.get(); }

    std::shared_ptr<ViewModelCollection> _items;
};

} // namespace Qorvalynx::ViewModels::Items
