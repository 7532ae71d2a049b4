#pragma once

#include "api/model/Player.h"
#include "api/model/Transfer.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {
class PlayerViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {

// The player page's details tab: on the page's player it loads the player's full details once and
// shows his facts as small tiles, his market value and contract, and, when he has one, his
// transfer history with the years and the highest fee of the graph.
class PlayerDetailsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                  public Infrastructure::IHandle<std::shared_ptr<API::Model::Player>>,
                                  public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(QString, NationalityFlagUri)
    QORV_PROPERTY(QString, Nationality)
    QORV_PROPERTY(QString, BirthDate)
    QORV_PROPERTY(QString, Height)
    QORV_PROPERTY(QString, PreferredFoot)
    QORV_PROPERTY(QString, Position)
    QORV_PROPERTY(QString, ShirtNumber)
    QORV_PROPERTY(QString, ContractUntilString)
    QORV_PROPERTY(QString, PlayerValue)
    QORV_PROPERTY(QString, PlayerValueNumber)
    QORV_PROPERTY(QString, PlayerValueOrder)
    QORV_PROPERTY(QString, PlayerValueCurrency)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility PlayerInfoVisibility READ PlayerInfoVisibility NOTIFY PlayerInfoVisibilityChanged)
    QORV_PROPERTY(bool, HasTransferHistory)
    QORV_PROPERTY(bool, HasTransferHistoryGraph)
    QORV_PROPERTY(QString, TransferHistoryStartYear)
    QORV_PROPERTY(QString, TransferHistoryEndYear)
    QORV_PROPERTY(QString, HighestTransferFee)
    Q_PROPERTY(QObject* Player READ PlayerObject NOTIFY PlayerChanged)
    Q_PROPERTY(QObject* NavigateToTeamDetailsCommand READ NavigateToTeamDetailsCommandObject CONSTANT)
    Q_PROPERTY(QObject* PlayerInfoItems READ PlayerInfoItemsObject NOTIFY PlayerInfoItemsChanged)
    Q_PROPERTY(QObject* TransferHistoryItems READ TransferHistoryItemsObject NOTIFY TransferHistoryItemsChanged)

public:
    PlayerDetailsTabViewModel();
    ~PlayerDetailsTabViewModel() override;

    QString Header() const override;

    // The fully loaded player (none before the load).
    std::shared_ptr<API::Model::Player> LoadedPlayer() const { return _loadedPlayer; }
    std::shared_ptr<ViewModelCollection> PlayerInfoItems() const { return _playerInfoItems; }
    std::shared_ptr<ViewModelCollection> TransferHistoryItems() const { return _transferHistoryItems; }
    // Collapsed until there is a tile. (A field: the property bag cannot hold a default other than
    // the type's own default, whose first assignment it would not store.)
    Visibility PlayerInfoVisibility() const { return _playerInfoVisibility; }

    void Handle(const std::shared_ptr<API::Model::Player>& player) override;
    // Passed on to the player item, which keeps its follow state.
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;
    std::shared_ptr<Items::PlayerViewModel> PlayerItem() const { return _player; }
    QCoro::Task<> LoadPlayerAsync(std::shared_ptr<API::Model::Player> player);

signals:
    void PlayerInfoItemsChanged();
    void TransferHistoryItemsChanged();
    void PlayerInfoVisibilityChanged();
    void PlayerChanged();

protected:
    void OnClose() override;
    // Loads the player again when the last load got no answer.
    void OnRetry() override;

private:
    QObject* PlayerObject() const;
    QObject* NavigateToTeamDetailsCommandObject() const { return _navigateToTeamDetailsCommand.get(); }
    QObject* PlayerInfoItemsObject() const { return _playerInfoItems.get(); }
    QObject* TransferHistoryItemsObject() const { return _transferHistoryItems.get(); }
    void Unsubscribe();
    void FillPlayerFacts(const API::Model::Player& player);
    void FillTransferHistory(const QList<std::shared_ptr<API::Model::Transfer>>& transfers, const API::Model::Player& player);

    bool _messageReceived = false;
    std::shared_ptr<API::Model::Player> _loadedPlayer;
    // The player the page was opened with.
    std::shared_ptr<API::Model::Player> _requestedPlayer;
    std::shared_ptr<ViewModelCollection> _playerInfoItems;
    std::shared_ptr<ViewModelCollection> _transferHistoryItems;
    Visibility _playerInfoVisibility = Visibility::Collapsed;
    std::shared_ptr<Items::PlayerViewModel> _player;
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateToTeamDetailsCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
