/*
 * Turns match ratings into what a rating chart shows: a date, the rating as text and number, and
 * the colour of its band. The list item makes one rating item for each entry of its model and
 * passes the player on through the context. Both take their colour from DetermineRatingBackground,
 * so single ratings and the average share one scale. Initialize derives the values from the model,
 * while UpdateCore copies those another item already holds.
 */
#include "viewmodels/items/players/PlayerRatingViewModel.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::PlayerRating;
using Qorvalynx::API::Model::PlayerRatingList;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Items {

// The lambda keeps a bare this, which holds because this object owns the command; nobody may keep
// the command longer than the item.
PlayerRatingViewModel::PlayerRatingViewModel()
    : _openStatisticsCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { OpenStatistics(); }))
{
}

PlayerRatingViewModel::~PlayerRatingViewModel() = default;

double PlayerRatingViewModel::ParseRating(const QString& rating)
{
    bool ok = false;
    // The C locale reads "7.4" with a point whatever the user's language is.
    const double value = QLocale::c().toDouble(rating.trimmed(), &ok);
    // Infinity and not-a-number are turned into 0 as well, which DetermineRatingBackground shows
    // as not available.
    return ok && std::isfinite(value) ? value : 0.0;
}

Brush PlayerRatingViewModel::DetermineRatingBackground(double rating)
{
    // Every comparison with NaN is false, so without this test NaN would fall through to the
    // lowest band.
    if (std::isnan(rating) || rating <= 0)
        return Constants::PlayerRatingNotAvailableBrush();
    // The limits must stay in falling order, as each test relies on the higher ones having failed:
    // 7.8 fails 9.0 and 8.0 and lands in the 7.0 band.
    if (rating >= 9.0)
        return Constants::PlayerRating190Brush();
    if (rating >= 8.0)
        return Constants::PlayerRating180Brush();
    if (rating >= 7.0)
        return Constants::PlayerRating170Brush();
    if (rating >= 6.5)
        return Constants::PlayerRating165Brush();
    if (rating >= 6.0)
        return Constants::PlayerRating160Brush();
    return Constants::PlayerRating110Brush();
}

void PlayerRatingViewModel::Initialize(const ContextPtr& context)
{
    // The context must not be null. The player is set even when the model is missing.
    SetPlayer(context->GetPropertyOfType<std::shared_ptr<API::Model::Player>>());
    const auto& rating = context->Model;
    if (!rating)
        return;
    _eventDateString = QLocale().toString(Helpers::DateTimeUtilities::FromUnixTimeToDateTime(rating->StartTimestamp), u"dd MMM"_s);
    _rating = rating->Rating;
    _ratingValue = ParseRating(rating->Rating);
    _ratingBackground = DetermineRatingBackground(_ratingValue);
}

void PlayerRatingViewModel::UpdateCore(ModelWrapper<PlayerRating>* other)
{
    auto* rating = dynamic_cast<PlayerRatingViewModel*>(other);
    if (!rating)
        return;
    SetProperty(_eventDateString, rating->_eventDateString, u"EventDateString"_s);
    SetProperty(_rating, rating->_rating, u"Rating"_s);
    SetProperty(_ratingBackground, rating->_ratingBackground, u"RatingBackground"_s);
    SetProperty(_ratingValue, rating->_ratingValue, u"RatingValue"_s);
    SetPlayer(rating->Player());
}

void PlayerRatingViewModel::OpenStatistics()
{
}

void PlayerRatingListViewModel::Initialize(const ContextPtr& context)
{
    SetPlayer(context->GetPropertyOfType<std::shared_ptr<API::Model::Player>>());
    // The average is supplied by the caller and not worked out from the list below.
    SetAverageRating(context->GetPropertyOfType<double>());
    ViewModelCollection::Items ratings;
    if (const auto& list = context->Model) {
        auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
        for (const auto& rating : *list) {
            auto ratingContext = std::make_shared<ModelWrapperContext<PlayerRating>>(rating);
            // PlayerRatingViewModel::Initialize looks the player up by type, so it must be in the
            // context before the factory gets it.
            ratingContext->WithPropertyOfType(Player());
            ratings.push_back(factory->CreateViewModel<PlayerRatingViewModel>(ratingContext));
        }
    }
    // A missing model still gives an empty collection, so Ratings() is not null after this.
    _ratings = std::make_shared<ViewModelCollection>(std::move(ratings));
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
    // With both collections present the existing one is updated and stays the same object for its
    // bindings. Otherwise the other item's pointer is taken over, even if null, and the change
    // must be announced.
    if (_ratings && list->Ratings()) {
        Async::Detach(_ratings->Update(list->Ratings().get()));
    } else {
        _ratings = list->Ratings();
        NotifyOfPropertyChange(u"Ratings"_s);
    }
}

} // namespace Qorvalynx::ViewModels::Items
