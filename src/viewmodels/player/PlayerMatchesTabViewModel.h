#pragma once

#include "api/model/Player.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"

namespace Qorvalynx::ViewModels::Tabs {

// The player page's matches tab (football players only): the player's matches under their
// tournament headers, each row showing his rating in the match. Loaded on the first activation and
// on every refresh while active.
class PlayerMatchesTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                  public Infrastructure::IHandle<std::shared_ptr<API::Model::Player>>,
                                  public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT

public:
    PlayerMatchesTabViewModel();
    ~PlayerMatchesTabViewModel() override;

    QString Header() const override;
    std::shared_ptr<API::Model::Player> CurrentPlayer() const { return _player; }

    void Handle(const std::shared_ptr<API::Model::Player>& player) override;
    // Hands the change to every row that follows favourites, on the UI thread.
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;
    QCoro::Task<> LoadMatches();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    void Unsubscribe();

    std::shared_ptr<API::Model::Player> _player;
};

} // namespace Qorvalynx::ViewModels::Tabs
