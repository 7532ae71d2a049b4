#pragma once

#include "api/model/Season.h"
#include "api/model/Tournament.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"

#include <QColor>

#include <optional>

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The message that carries a competition's secondary colour (LeagueTopStatsTabViewModel::SecondaryColorWrapper).
class LeagueTopStatsTabViewModelSecondaryColor
{
public:
    explicit LeagueTopStatsTabViewModelSecondaryColor(QColor color) : Color(color) {}
    QColor Color;
};

// The top-players tab of the league page: per statistic of the season a header and its first
// three players. The headers take the competition's secondary colour once the details tab has
// published it.
class LeagueTopStatsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                   public Infrastructure::IHandle<std::shared_ptr<API::Model::Tournament>>,
                                   public Infrastructure::IHandle<std::shared_ptr<API::Model::Season>>,
                                   public Infrastructure::IHandle<LeagueTopStatsTabViewModelSecondaryColor>
{
    Q_OBJECT

public:
    // The competition's secondary colour, published by the details tab.
    using SecondaryColorWrapper = LeagueTopStatsTabViewModelSecondaryColor;

    LeagueTopStatsTabViewModel();
    ~LeagueTopStatsTabViewModel() override;

    QString Header() const override;

    void Handle(const std::shared_ptr<API::Model::Tournament>& tournament) override;
    void Handle(const std::shared_ptr<API::Model::Season>& season) override;
    void Handle(const SecondaryColorWrapper& wrapper) override;

    // Gives every category header of the list a brush of the colour.
    void UpdateHeaderColors(const QColor& color);

    QCoro::Task<> LoadItemsAsync();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    bool IgnoresMessages() const;

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::Model::Tournament> _tournament;
    std::shared_ptr<API::Model::Season> _season;
    std::optional<QColor> _secondaryColor;
};

} // namespace Qorvalynx::ViewModels::Tabs
