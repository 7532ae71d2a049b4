#pragma once

#include "api/client/IDataService.h"
#include "api/model/CategoryTournaments.h"
#include "api/model/Tournament.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "services/refresh/ISportService.h"

#include <QPointer>

#include <functional>

namespace Qorvalynx::ViewModels::Items {
class CategoryViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {

// The third home tab of every sport but motor racing: the sport's categories, each opening into
// its competitions, under the rankings entries of tennis, football and rugby. Loaded once per sport.
class LeaguesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                            public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    Q_PROPERTY(QObject* NearestSection READ NearestSection NOTIFY nearestSectionChanged)

public:
    using Rows = ViewModelCollection::Items;

    explicit LeaguesTabViewModel(QObject* parent = nullptr);
    ~LeaguesTabViewModel() override;

    QString Header() const override;
    QObject* NearestSection() const { return _nearestSection.get(); }

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadItemsAsync();
    // The competitions of a category; none when the service gave no answer.
    QCoro::Task<std::optional<Rows>> GetCompetitions(std::shared_ptr<Items::CategoryViewModel> category);
    Rows GroupTournamentsByUniqueId(const QList<std::shared_ptr<API::Model::Tournament>>& tournaments,
                                    const std::shared_ptr<API::Model::Category>& category) const;
    Rows CreateCategoryTournamentsViewModel(const API::Model::CategoryTournaments& reply,
                                            const std::shared_ptr<API::Model::Sport>& sport,
                                            const std::shared_ptr<API::Model::Category>& category) const;
    void FindNearestSection(const Rows& rows);

signals:
    // The view scrolls to the section in its Connections, which finds a handler's signal by the
    // handler's name with its first letter lowered: the signal starts in lower case.
    void nearestSectionChanged();
    // A category was opened with its competitions: the view brings it to the top of its list.
    void groupOpened(QObject* group);

protected:
    void OnActivate() override;
    void OnItemSelected(QObject* item) override;
    void OnClose() override;
    void OnRetry() override;

private:
    Rows HeadBlock(const std::shared_ptr<API::Model::Sport>& sport) const;
    QCoro::Task<> OpenCategory(std::shared_ptr<Items::CategoryViewModel> category);
    void SetNearestSection(std::shared_ptr<ViewModel> section);
    void OnSportChanged(QObject* sender, Services::SportChangedEventArgs* args);

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<Services::ISportService> _sportService;
    std::shared_ptr<ViewModel> _nearestSection;
};

} // namespace Qorvalynx::ViewModels::Tabs
