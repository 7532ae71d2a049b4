#pragma once

#include "api/model/Event.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

using EventPtr = std::shared_ptr<API::Model::Event>;

// The media tab of a match: its video highlights, merged in place on every refresh so that the
// rows keep their watched marks.
class MediaTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel, public Infrastructure::IHandle<EventPtr>
{
    Q_OBJECT

public:
    explicit MediaTabViewModel(QObject* parent = nullptr);
    ~MediaTabViewModel() override;

    QString Header() const override;
    // Keeps the first match only.
    void Handle(const EventPtr& message) override;

    EventPtr Event() const { return _event; }

    QCoro::Task<> LoadMediaAsync();

protected:
    void OnActivate() override;
    void OnRefresh() override;
    void OnShare() override;
    void OnClose() override;

private:
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    EventPtr _event;
};

} // namespace Qorvalynx::ViewModels::Tabs
