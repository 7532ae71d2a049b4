#pragma once

#include "api/model/Event.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/innings/CricketInningViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

using EventPtr = std::shared_ptr<API::Model::Event>;
using CricketInningViewModelPtr = std::shared_ptr<Items::CricketInningViewModel>;

// The innings tab of a cricket match: one scorecard per innings; the view shows CurrentInning
// first (the first innings of a match that is over, the innings in play of a live one).
class InningsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel, public Infrastructure::IHandle<EventPtr>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::CricketInningViewModel, CurrentInning)
    Q_PROPERTY(int CurrentInningIndex READ CurrentInningIndex NOTIFY CurrentInningChanged)

public:
    explicit InningsTabViewModel(QObject* parent = nullptr);
    ~InningsTabViewModel() override;

    QString Header() const override;
    void Handle(const EventPtr& message) override;

    EventPtr Event() const { return _event; }

    QCoro::Task<> LoadInningsAsync();

    // The innings chooser picks an innings by its position in Items; a position outside keeps the
    // current one.
    Q_INVOKABLE void SelectInning(int index);
    // The position of CurrentInning in Items; -1 without one.
    int CurrentInningIndex() const;

protected:
    void OnActivate() override;
    void OnRefresh() override;
    void OnShare() override;
    void OnClose() override;

private:
    QCoro::Task<> ActivateAsync();

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    EventPtr _event;
};

} // namespace Qorvalynx::ViewModels::Tabs
