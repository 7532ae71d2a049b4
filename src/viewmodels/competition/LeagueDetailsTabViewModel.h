#pragma once

#include "api/model/Tournament.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/TournamentViewModel.h"

namespace Qorvalynx::Infrastructure {
class IEventAggregator;
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Tabs {

// The details tab of the league page: a header with the competition's logo, name, country, the
// season's dates and progress and the follow control, and a list of featured matches, media, title
// holders, upper and lower divisions, newcomers and facts. It hands the competition's colours to
// the page header and to the top-players tab.
class LeagueDetailsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                  public Infrastructure::IHandle<std::shared_ptr<API::Model::Tournament>>,
                                  public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::TournamentViewModel, Tournament)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, HeaderVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, LeagueProgressVisibility)
    QORV_PROPERTY(QString, LeagueLogoUri)
    QORV_PROPERTY(QString, LeagueName)
    QORV_PROPERTY(QString, LeagueCountry)
    QORV_PROPERTY(QString, LeagueCountryUri)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, SecondaryColor)
    QORV_PROPERTY(QString, StartDate)
    QORV_PROPERTY(QString, EndDate)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, StartDateBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, EndDateBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, LeagueStartBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, LeagueEndBrush)
    QORV_PROPERTY(double, LeagueFinishPercentage)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FollowViewVisibility)

public:
    LeagueDetailsTabViewModel();
    ~LeagueDetailsTabViewModel() override;

    QString Header() const override;

    void Handle(const std::shared_ptr<API::Model::Tournament>& tournament) override;
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadLeagueInfo();

    // The season's start and end as month and day in the current language.
    static QString MonthDay(qint64 unixSeconds);

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
};

} // namespace Qorvalynx::ViewModels::Tabs
