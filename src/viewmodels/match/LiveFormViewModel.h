#pragma once

#include "api/model/LiveFormItem.h"
#include "foundation/mvvm/RelayCommand.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/EventGraphViewModelBase.h"

#include <QList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace Qorvalynx::ViewModels::Items {

// The live-form graph: momentum over the minutes of a match.
class LiveFormViewModel : public Qorvalynx::ViewModels::Items::EventGraphViewModelBase
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::EventDetailsHeaderViewModel, EventHeader)
    QORV_PROPERTY(bool, IsLiveOrInterrupted)
    Q_PROPERTY(QVariantList LiveFormPoints READ LiveFormPoints NOTIFY DataUpdated)
    Q_PROPERTY(QObject* ShowGraphInfoCommand READ ShowGraphInfoCommandObject NOTIFY ShowGraphInfoCommandChanged)

public:
    using EventGraphViewModelBase::Update;

    explicit LiveFormViewModel(QObject* parent = nullptr);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
    QCoro::Task<> Update() override;

    const std::optional<QList<std::shared_ptr<API::Model::LiveFormItem>>>& LiveFormItems() const { return _liveFormItems; }
    // The points as (minute, value) pairs, for the chart.
    QVariantList LiveFormPoints() const;

    // Shows the explanation dialog without waiting for it to close.
    void ShowGraphInfo();
    // A new command on every read.
    std::shared_ptr<Infrastructure::ICommand> ShowGraphInfoCommand();

signals:
    // Raised after new points were stored.
    void DataUpdated();
    void ShowGraphInfoCommandChanged();

private:
    QObject* ShowGraphInfoCommandObject();

    std::optional<QList<std::shared_ptr<API::Model::LiveFormItem>>> _liveFormItems;
    std::shared_ptr<Infrastructure::ICommand> _lastShowGraphInfoCommand;
};

} // namespace Qorvalynx::ViewModels::Items
