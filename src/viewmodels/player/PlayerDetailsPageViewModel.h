#pragma once

#include "api/model/Player.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/Brush.h"

namespace Qorvalynx::ViewModels::Tabs {
class PlayerDetailsTabViewModel;
class PlayerStatisticsTabViewModel;
class PlayerMatchesTabViewModel;
} // namespace Qorvalynx::ViewModels::Tabs

namespace Qorvalynx::ViewModels::Pages {

// The page of one player, opened with a Player or with an id only (ActivationParameters): a
// header with his name, picture and his team's colours, and the details, statistics and, for
// football players, matches tabs. Opened by id, the page loads the player and publishes him to
// its tabs.
class PlayerDetailsPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel,
                                   public Infrastructure::IHandle<std::shared_ptr<API::Model::Player>>
{
    Q_OBJECT
    QORV_PROPERTY(QString, PlayerName)
    QORV_PROPERTY(QString, PlayerImageUri)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HeaderBackground)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, HeaderForeground)
    Q_PROPERTY(ElementTheme HeaderTheme READ HeaderTheme NOTIFY HeaderThemeChanged)

public:
    enum class ElementTheme
    {
        Default = 0,
        Light = 1,
        Dark = 2,
    };
    Q_ENUM(ElementTheme)

    // The parameter of a page opened by a player id only.
    struct ActivationParameters
    {
        QString PlayerId;
    };

    using Dependencies = std::tuple<Tabs::PlayerDetailsTabViewModel, Tabs::PlayerStatisticsTabViewModel, Tabs::PlayerMatchesTabViewModel>;

    PlayerDetailsPageViewModel(std::shared_ptr<Tabs::PlayerDetailsTabViewModel> detailsTab,
                               std::shared_ptr<Tabs::PlayerStatisticsTabViewModel> statisticsTab,
                               std::shared_ptr<Tabs::PlayerMatchesTabViewModel> matchesTab);
    ~PlayerDetailsPageViewModel() override;

    ElementTheme HeaderTheme() const { return _headerTheme; }
    std::shared_ptr<API::Model::Player> CurrentPlayer() const { return _player; }

    void Handle(const std::shared_ptr<API::Model::Player>& player) override;
    QCoro::Task<> HandleActivationParameters(ActivationParameters parameters);

signals:
    void HeaderThemeChanged();

protected:
    void OnInitialize() override;
    void OnClose() override;
    void OnShare() override;

private:
    void Unsubscribe();
    void SetHeaderTheme(ElementTheme theme);
    void ShowMatchesTabFor(const API::Model::Player& player);

    std::shared_ptr<Tabs::PlayerDetailsTabViewModel> _playerDetailsTabViewModel;
    std::shared_ptr<Tabs::PlayerStatisticsTabViewModel> _playerStatisticsTabViewModel;
    std::shared_ptr<Tabs::PlayerMatchesTabViewModel> _playerMatchesTabViewModel;
    std::shared_ptr<API::Model::Player> _player;
    ElementTheme _headerTheme = ElementTheme::Dark;
};

} // namespace Qorvalynx::ViewModels::Pages

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Pages::PlayerDetailsPageViewModel::ActivationParameters)
