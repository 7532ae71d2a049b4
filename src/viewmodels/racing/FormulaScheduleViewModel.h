#pragma once

#include "api/model/FormulaRace.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

// The schedule box of a race weekend: one FormulaInfoItemViewModel per session the race has (the
// second and third qualifying sessions have no line of their own).
class FormulaScheduleViewModel : public ModelWrapper<API::Model::FormulaRace>
{
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ ItemsObject NOTIFY ItemsChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    std::shared_ptr<ViewModelCollection> Items() const { return _items; }
    void SetItems(std::shared_ptr<ViewModelCollection> items) { SetProperty(_items, items, &FormulaScheduleViewModel::ItemsChanged); }

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::FormulaRace>* other) override;

    // Today's or tomorrow's localized name and the time, else "dd MMM, HH:mm".
    static QString GetDateStringFromTimestamp(qint64 timestamp);

signals:
    void ItemsChanged();

private:
    QObject* ItemsObject() const { return _items.get(); }

    std::shared_ptr<ViewModelCollection> _items;
};

} // namespace Qorvalynx::ViewModels::Items
