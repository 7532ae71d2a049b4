/*
 * Builds the bars of a player's recent ratings and the list that holds them. The list takes the
 * player and the average from its context, then creates one item per rating and passes the player
 * on through that item's own context. Items and average line get their colour from the same band
 * function, which, like the parsing, is delegated to the statistics dialog, so the same rating
 * looks alike in both places. Opening an item shows that dialog for the match concerned.
 */
#include "viewmodels/player/PlayerRatingViewModel.h"
#include "viewmodels/player/PlayerRatingListViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/common/ItemActions.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::PlayerRating;
using Qorvalynx::API::Model::PlayerRatingList;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Items {

// The commands are members of this object, and their lambdas use the captured this to reach it.
PlayerRatingViewModel::PlayerRatingViewModel()
    : _openStatisticsCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OpenStatistics(); }))
    , _showTeamNameInfoBoxCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowTeamNameInfoBox(); }))
{
}

PlayerRatingViewModel::~PlayerRatingViewModel() = default;

double PlayerRatingViewModel::ParseRating(const QString& rating)
{
    return Dialogs::EventPlayerStatisticsDialogViewModel::ParseRating(rating);
}

Brush PlayerRatingViewModel::DetermineRatingBackground(double rating)
{
    return Dialogs::EventPlayerStatisticsDialogViewModel::DetermineRatingBackground(rating);
}

// Defined here because converting to QObject needs the complete TeamViewModel, which the header
// only forward-declares.
QObject* PlayerRatingViewModel::OpponentObject() const
{
    return _opponent.get();
}

void PlayerRatingViewModel::ShowTeamNameInfoBox()
{
    if (_opponent)
        ItemActions::ShowMessage(_opponent->Name());
}

void PlayerRatingViewModel::Initialize(const ContextPtr& context)
{
    // Taken before the model check, so the player is set even when there is no rating.
    SetPlayer(context->GetPropertyOfType<std::shared_ptr<API::Model::Player>>());
    const auto& rating = context->Model;
    if (!rating)
        return;
    if (rating->Opponent)
        _opponent = IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<TeamViewModel>(
            std::make_shared<ModelWrapperContext<API::Model::Team>>(rating->Opponent));
    // Gives a two-digit day and a short month without the year, such as 05 Mar in an English
    // locale.
    _eventDateString = QLocale().toString(Helpers::DateTimeUtilities::FromUnixTimeToDateTime(rating->StartTimestamp), u"dd MMM"_s);
    _rating = rating->Rating;
    // Text and number are kept side by side: the text 7.45 becomes 7.45 and falls in the band from
    // 7.0, while text that does not parse becomes 0 and gets the not-available colour.
    _ratingValue = ParseRating(rating->Rating);
    _ratingBackground = DetermineRatingBackground(_ratingValue);
}

void PlayerRatingViewModel::UpdateCore(ModelWrapper<PlayerRating>* other)
{
    auto* rating = dynamic_cast<PlayerRatingViewModel*>(other);
    if (!rating)
        return;
    // The opponent item is replaced as a whole, not merged into the old one.
    SetProperty(_opponent, rating->_opponent, &PlayerRatingViewModel::OpponentChanged);
    SetProperty(_eventDateString, rating->_eventDateString, &PlayerRatingViewModel::EventDateStringChanged);
    SetProperty(_rating, rating->_rating, &PlayerRatingViewModel::RatingChanged);
    SetProperty(_ratingBackground, rating->_ratingBackground, &PlayerRatingViewModel::RatingBackgroundChanged);
    SetProperty(_ratingValue, rating->_ratingValue, &PlayerRatingViewModel::RatingValueChanged);
    SetPlayer(rating->Player());
}

void PlayerRatingViewModel::OpenStatistics()
{
    // The player's statistics in this match, on the side he played (1: his team was at home).
    const auto rating = Model();
    if (!rating)
        return;
    using Dialogs::EventPlayerStatisticsDialogViewModel;
    auto dialog = IoC::Resolve<EventPlayerStatisticsDialogViewModel>();
    auto parameter = std::make_shared<EventPlayerStatisticsDialogViewModel::PlayerDetailsActivationParameter>();
    parameter->EventId = rating->EventId;
    parameter->Player = Player();
    // Any value other than 1 counts as the away side.
    parameter->MatchSide = rating->PlayedAt == 1 ? Dialogs::MatchSide::Home : Dialogs::MatchSide::Away;
    auto load = dialog->SetActivationParameter(parameter);
    // The load is not awaited, so the dialog is shown without waiting for the data.
    Async::Detach(std::move(load));
    ItemActions::ShowDialog(u"EventPlayerStatisticsDialogView"_s, dialog);
}

void PlayerRatingListViewModel::Initialize(const ContextPtr& context)
{
    // Must come before the loop, which hands Player() to the items.
    SetPlayer(context->GetPropertyOfType<std::shared_ptr<API::Model::Player>>());
    SetAverageRating(context->GetPropertyOfType<double>());
    ViewModelCollection::Items ratings;
    if (const auto& list = context->Model) {
        auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
        for (const auto& rating : *list) {
            auto ratingContext = std::make_shared<ModelWrapperContext<PlayerRating>>(rating);
            ratingContext->WithPropertyOfType(Player());
            ratings.push_back(factory->CreateViewModel<PlayerRatingViewModel>(ratingContext));
        }
    }
    // Created even without a model, so after Initialize the collection is empty rather than null.
    _ratings = std::make_shared<ViewModelCollection>(std::move(ratings));
    // Needs the average set above: 7.2, for example, gives the colour of the band from 7.0.
    SetAverageRatingBrush(PlayerRatingViewModel::DetermineRatingBackground(AverageRating()));
}

void PlayerRatingListViewModel::UpdateCore(ModelWrapper<PlayerRatingList>* other)
{
    auto* list = dynamic_cast<PlayerRatingListViewModel*>(other);
    if (!list)
        return;
    SetPlayer(list->Player());
    SetAverageRatingBrush(list->AverageRatingBrush());
    SetAverageRating(list->AverageRating());
    // With both collections present the existing one is updated in place and keeps its identity
    // for whoever is bound to it. Otherwise the pointer is taken over, which needs the explicit
    // notification.
    if (_ratings && list->Ratings()) {
        Async::Detach(_ratings->Update(list->Ratings().get()));
    } else {
        _ratings = list->Ratings();
        NotifyOfPropertyChange(u"Ratings"_s);
    }
}

} // namespace Qorvalynx::ViewModels::Items
