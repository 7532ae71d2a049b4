/*
 * Fills the header of a player page and gets the player to its tabs, whether the page is opened
 * with a player or only with an id. OnInitialize reads the parameter; for an id,
 * HandleActivationParameters asks the data service and publishes the answer through the event
 * aggregator. The page subscribes to the same messages, so Handle fills the header whoever
 * published the player. The first player accepted settles whose page it is, and later ones must
 * equal him. The load checks a QPointer after its await, since the page may be gone by then.
 */
#include "viewmodels/player/PlayerDetailsPageViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/TeamColors.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"
#include "viewmodels/player/PlayerMatchesTabViewModel.h"
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"

#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Player;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Pages {

namespace {

bool IsFootballPlayer(const Player& player)
{
    // The sports are compared by value, not by pointer. A player without a sport does not count as
    // a football player.
    const auto sport = player.Sport();
    return sport && *sport == *API::Model::Sport::Football();
}

bool IsPureWhite(const QColor& color)
{
    // Alpha is ignored, and the match is exact: (255, 255, 254) is not pure white.
    return color.red() == 255 && color.green() == 255 && color.blue() == 255;
}

// A colour text of the service, or none when it is missing or unreadable.
std::optional<QColor> TeamColorFromHex(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // FromHex reports unreadable text by throwing; turning that into an empty result keeps one bad
    // colour from breaking off Handle halfway through the header.
    try {
        return Helpers::ColorUtilities::FromHex(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

PlayerDetailsPageViewModel::PlayerDetailsPageViewModel(std::shared_ptr<Tabs::PlayerDetailsTabViewModel> detailsTab,
                                                       std::shared_ptr<Tabs::PlayerStatisticsTabViewModel> statisticsTab,
                                                       std::shared_ptr<Tabs::PlayerMatchesTabViewModel> matchesTab)
    : _playerDetailsTabViewModel(std::move(detailsTab))
    , _playerStatisticsTabViewModel(std::move(statisticsTab))
    , _playerMatchesTabViewModel(std::move(matchesTab))
{
    // The aggregator is given a plain pointer to the page, so the destructor must take it back.
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    SetHeaderBackground(Constants::QorvalynxBlack40Brush());
    SetHeaderForeground(Constants::QorvalynxTitleBarWhiteBrush());
}

PlayerDetailsPageViewModel::~PlayerDetailsPageViewModel()
{
    Unsubscribe();
}

void PlayerDetailsPageViewModel::Unsubscribe()
{
    // Runs on close and again on destruction, which also covers a page that is destroyed without
    // having been closed.
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void PlayerDetailsPageViewModel::SetHeaderTheme(ElementTheme theme)
{
    SetProperty(_headerTheme, theme, &PlayerDetailsPageViewModel::HeaderThemeChanged);
}

void PlayerDetailsPageViewModel::OnInitialize()
{
    // Lists hand the player over as a plain value; it is published under its own type so that
    // the page and its tabs receive it.
    const QVariant parameter = Parameter();
    std::shared_ptr<Player> player;
    // The metatype must match exactly, so each of the three accepted parameter kinds has its own
    // branch; with any other kind, player and byId both stay empty.
    if (parameter.metaType() == QMetaType::fromType<std::shared_ptr<Player>>()) {
        player = parameter.value<std::shared_ptr<Player>>();
        if (player)
            SetParameter(QVariant::fromValue(NavigationParameter::Create(player)));
    } else if (parameter.metaType() == QMetaType::fromType<NavigationParameter>()) {
        const auto navigation = parameter.value<NavigationParameter>();
        if (navigation.Subject) {
            if (const auto* subject = navigation.Subject->As<std::shared_ptr<Player>>())
                player = *subject;
        }
    }
    std::optional<ActivationParameters> byId;
    if (parameter.metaType() == QMetaType::fromType<ActivationParameters>()) {
        byId = parameter.value<ActivationParameters>();
        // The id is copied out first and the parameter cleared before the base class initialises,
        // because at this point there is no player to hand on.
        SetParameter({});
    }

    BasePageViewModel::OnInitialize();
    Items().Add(_playerDetailsTabViewModel);
    Items().Add(_playerStatisticsTabViewModel);
    // Opened by id, the page does not know the sport yet, so the matches tab waits for
    // ShowMatchesTabFor.
    if (player && IsFootballPlayer(*player))
        Items().Add(_playerMatchesTabViewModel);
    if (byId)
        Async::Detach(RunTaskAsync([this, parameters = *byId]() { return HandleActivationParameters(parameters); }));
}

QCoro::Task<> PlayerDetailsPageViewModel::HandleActivationParameters(ActivationParameters parameters)
{
    // Both failed tabs offer the same retry. Once a player has arrived, a further call ends here
    // without a second request.
    if (_player)
        co_return;
    QPointer<PlayerDetailsPageViewModel> self(this);
    _playerDetailsTabViewModel->BeginLoad();
    _playerStatisticsTabViewModel->BeginLoad();
    auto request = IoC::Resolve<API::IDataService>()->GetPlayerDetailsAsync(parameters.PlayerId);
    auto player = co_await std::move(request);
    if (!self)
        co_return;
    if (!player) {
        // No answer: the details and the statistics tab (which waits for the player's competitions)
        // say so, and their retry asks again.
        const auto retry = [self, parameters] {
            // The tabs are shared objects that may keep this action longer than the page lives, so
            // it reaches the page only through the guard.
            if (self)
                Async::Detach(self->RunTaskAsync([self, parameters]() { return self->HandleActivationParameters(parameters); }));
        };
        _playerDetailsTabViewModel->SetRetryAction(retry);
        _playerDetailsTabViewModel->EndLoad(BaseTabViewModel::LoadResult::Failed);
        _playerStatisticsTabViewModel->SetRetryAction(retry);
        _playerStatisticsTabViewModel->EndLoad(BaseTabViewModel::LoadResult::Failed);
        co_return;
    }
    // The page's own Handle receives this message as well and fills the header; the details tab
    // starts its load from it.
    Infrastructure::PublishOnUIThread(*IoC::Resolve<Infrastructure::IEventAggregator>(), player);
    // Subscribers run arbitrary code, so the page is checked once more before it is used.
    if (self)
        ShowMatchesTabFor(*player);
}

void PlayerDetailsPageViewModel::ShowMatchesTabFor(const Player& player)
{
    // The Contains check keeps the tab from being added twice when OnInitialize has already done
    // so.
    if (!Items().Contains(_playerMatchesTabViewModel) && IsFootballPlayer(player))
        Items().Add(_playerMatchesTabViewModel);
}

void PlayerDetailsPageViewModel::Handle(const std::shared_ptr<Player>& player)
{
    if (!player)
        return;
    // Players published by other pages do not change this one.
    if (_player && !(*_player == *player))
        return;
    // An equal player still replaces the held one, so the fuller copy published by the details tab
    // refreshes the name, picture and colours.
    _player = player;
    SetPlayerName(player->Name);
    SetPlayerImageUri(IoC::Resolve<API::IDataService>()->GetPlayerImageUri(QString::number(player->Id)));
    if (!player->Team || !player->Team->TeamColors)
        return;
    const auto& colors = *player->Team->TeamColors;
    // A team without a readable primary colour keeps the initial header; an unreadable secondary
    // one leaves the white.
    const auto primary = TeamColorFromHex(colors.Primary);
    if (!primary)
        return;
    QColor color = *primary;
    // White gives way to the secondary colour: primary (255, 255, 255) with secondary (200, 0, 0)
    // continues as (200, 0, 0), and the brightness test below looks at that one.
    if (IsPureWhite(color))
        color = TeamColorFromHex(colors.Secondary).value_or(color);
    if (IsPureWhite(color) || Helpers::ColorUtilities::IsColorBright(color)) {
        SetHeaderForeground(Constants::QorvalynxBlack40Brush());
        SetHeaderTheme(ElementTheme::Light);
    }
    SetHeaderBackground(Helpers::ColorExtensions::ToSolidColorBrush(color));
}

void PlayerDetailsPageViewModel::OnShare()
{
    const QUrl address = IoC::Resolve<API::IDataService>()->BaseWebUrl();
    // The shared text is the base web address, a line break and the player's name.
    IoC::Resolve<Services::IShareService>()->ShareStatus(address.host(), address.toString() + u"\n"_s + PlayerName(), true);
}

void PlayerDetailsPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    Unsubscribe();
}

} // namespace Qorvalynx::ViewModels::Pages
