#pragma once

#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/EventViewModel.h"

#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Qorvalynx::ViewModels::Tabs {
class DetailsTabViewModel;
}

namespace Qorvalynx::ViewModels::Pages {

// The page of one match. It owns the match's tabs and shows only those the service has data for:
// the details tab loads the match's details and publishes them; the page then shows or hides its
// other tabs by the details' flags and hands the match to every tab. It opens a requested initial
// tab once.
class MatchDetailsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel,
                                  public Infrastructure::IHandle<std::shared_ptr<API::Model::EventDetails>>,
                                  public Infrastructure::IHandle<Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::EventViewModel, Event)
    Q_PROPERTY(QObject* RefreshCurrentItemCommand READ RefreshCurrentItemCommandObject NOTIFY RefreshCurrentItemCommandChanged)

public:
    using TabPtr = std::shared_ptr<BaseTabViewModel>;

    // The tabs in their fixed order on the page. Any tab but the details tab may be absent.
    struct TabSet
    {
        std::shared_ptr<ViewModels::Tabs::DetailsTabViewModel> Details;
        TabPtr Media;
        TabPtr Innings;
        TabPtr Statistics;
        TabPtr Lineups;
        TabPtr Standings;
        TabPtr Matches;
    };

    // Builds every tab through the container.
    explicit MatchDetailsPageViewModel(QObject* parent = nullptr);
    explicit MatchDetailsPageViewModel(TabSet tabs, QObject* parent = nullptr);
    ~MatchDetailsPageViewModel() override;

    const TabSet& PageTabs() const { return _tabs; }

    // A new command on every read; it refreshes the active tab when there is one.
    std::shared_ptr<Infrastructure::ICommand> RefreshCurrentItemCommand();

    // Shows the line-ups tab when the page has it.
    void ActivateLineupsItem();

    void Handle(const std::shared_ptr<API::Model::EventDetails>& details) override;
    void Handle(const Qorvalynx::Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

signals:
    void RefreshCurrentItemCommandChanged();

protected:
    void OnInitialize() override;
    void OnClose() override;

private:
    QObject* RefreshCurrentItemCommandObject();
    std::vector<TabPtr> AllTabs() const;
    void PublishNavigationSubject();
    std::shared_ptr<API::Model::Event> EventFromParameter() const;
    void ApplyInitialTab(const API::Model::EventDetails& details);
    void BuildEventRow(const std::shared_ptr<API::Model::Event>& event);

    TabSet _tabs;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::ICommand> _lastRefreshCommand;
};

} // namespace Qorvalynx::ViewModels::Pages
