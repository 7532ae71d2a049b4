#pragma once

#include "api/client/IDataService.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "services/refresh/ISportService.h"

namespace Qorvalynx::ViewModels::Tabs {

enum class FavoritesEditorType
{
    Teams = 0,
    Leagues = 1,
    Players = 2,
};

// One tab of the favourites editor: the followed items of its kind grouped by sport, then the
// suggestions for the device's country that are not followed yet, grouped the same way. The items
// follow and unfollow themselves; the tab passes every favourites change on to them.
class FavoritesEditorTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                    public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT

public:
    using Rows = ViewModelCollection::Items;

    explicit FavoritesEditorTabViewModel(QObject* parent = nullptr);
    ~FavoritesEditorTabViewModel() override;

    virtual FavoritesEditorType EditorType() const = 0;

    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;

    QCoro::Task<> LoadItems();
    QCoro::Task<> LoadTeams();
    QCoro::Task<> LoadLeagues();
    QCoro::Task<> LoadPlayers();
    QCoro::Task<> UpdateItemsCollection(Rows rows);

protected:
    void OnActivate() override;
    void OnClose() override;

    // The followed and suggested sections, each grouped by sport (entries of unknown sports left out).
    template<typename T>
    Rows BuildSections(const QList<std::shared_ptr<T>>& followed, const QList<std::shared_ptr<T>>& suggested,
                       const std::function<std::shared_ptr<API::Model::Sport>(const std::shared_ptr<T>&)>& sportOf,
                       const std::function<std::shared_ptr<ViewModel>(const std::shared_ptr<T>&, const std::shared_ptr<API::Model::Sport>&, bool suggestion)>& build);

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Services::ISportService> _sportService;
    std::shared_ptr<Helpers::FavoritesHelper> _favoritesHelper;
};

class TeamsEditorTabViewModel : public Qorvalynx::ViewModels::Tabs::FavoritesEditorTabViewModel
{
    Q_OBJECT

public:
    using FavoritesEditorTabViewModel::FavoritesEditorTabViewModel;
    FavoritesEditorType EditorType() const override { return FavoritesEditorType::Teams; }
    QString Header() const override;
};

class LeaguesEditorTabViewModel : public Qorvalynx::ViewModels::Tabs::FavoritesEditorTabViewModel
{
    Q_OBJECT

public:
    using FavoritesEditorTabViewModel::FavoritesEditorTabViewModel;
    FavoritesEditorType EditorType() const override { return FavoritesEditorType::Leagues; }
    QString Header() const override;
};

class PlayersEditorTabViewModel : public Qorvalynx::ViewModels::Tabs::FavoritesEditorTabViewModel
{
    Q_OBJECT

public:
    using FavoritesEditorTabViewModel::FavoritesEditorTabViewModel;
    FavoritesEditorType EditorType() const override { return FavoritesEditorType::Players; }
    QString Header() const override;
};

} // namespace Qorvalynx::ViewModels::Tabs
