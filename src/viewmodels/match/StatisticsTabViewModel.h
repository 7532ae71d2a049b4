/*
 * Declares the statistics tab, which receives its match as a message, loads the statistics for it
 * and exposes the rows, the period selector and the match header to the view. The selector and the
 * header are created later than the tab, so each has a change signal and starts out null.
 */
#pragma once

#include "api/model/Event.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/match/statistics/EventStatisticsViewModel.h"
#include "viewmodels/match/EventDetailsSimpleHeaderViewModel.h"

namespace Qorvalynx::Infrastructure {
// Forward declarations are enough here because the services are held only through shared pointers.
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

using EventPtr = std::shared_ptr<API::Model::Event>;

// The statistics tab of a match: rows by group, for the period chosen with the period buttons
// (shown once the service delivers two or more periods), under the compact match header.
class StatisticsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel, public Infrastructure::IHandle<EventPtr>
{
    Q_OBJECT
    Q_PROPERTY(QObject* PeriodSelector READ PeriodSelectorObject NOTIFY PeriodSelectorChanged)
    Q_PROPERTY(QObject* EventHeader READ EventHeaderObject NOTIFY EventHeaderChanged)

public:
    using PeriodSelectorPtr = std::shared_ptr<Items::EventStatisticsViewModel>;
    using EventHeaderPtr = std::shared_ptr<Items::EventDetailsSimpleHeaderViewModel>;

    explicit StatisticsTabViewModel(QObject* parent = nullptr);
    ~StatisticsTabViewModel() override;

    QString Header() const override;
    void Handle(const EventPtr& message) override;

    EventPtr Event() const { return _event; }
    PeriodSelectorPtr PeriodSelector() const { return _periodSelector; }
    EventHeaderPtr EventHeader() const { return _eventHeader; }

    // Completes once the rows are merged, or early when there is no event, no content or the tab
    // is gone.
    QCoro::Task<> LoadStatisticsAsync();

signals:
    void PeriodSelectorChanged();
    void EventHeaderChanged();

protected:
    void OnActivate() override;
    void OnRefresh() override;
    void OnShare() override;
    void OnClose() override;

private:
    // Hands out a plain pointer for the property system; ownership stays with the shared pointer.
    QObject* PeriodSelectorObject() const { return _periodSelector.get(); }
    QObject* EventHeaderObject() const { return _eventHeader.get(); }
    QCoro::Task<> ActivateAsync();
    void PeriodSelectorOnSelectedGroupsChanged();
    // Has no effect on the tab, so both the load and the period change can use it.
    ViewModelCollection::Items BuildRows(const std::optional<Items::EventStatisticsGroupList>& groups) const;
    void ShowRows(ViewModelCollection::Items rows);

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    // Null until a message has been taken.
    EventPtr _event;
    // Null until a load brings two or more periods; afterwards the same object is kept and
    // updated.
    PeriodSelectorPtr _periodSelector;
    EventHeaderPtr _eventHeader;
    // Kept so that a repeated load can drop the earlier connection before making a new one.
    QMetaObject::Connection _selectedGroupsConnection;
};

} // namespace Qorvalynx::ViewModels::Tabs
