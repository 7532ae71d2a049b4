/*
 * Checks the path from a rating text to its background brush: ParseRating() turns the text into a
 * number, and DetermineRatingBackground() picks the band for it.
 */
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"

#include "foundation/resources/Constants.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel;

TEST(PlayerRatingBandsTest, RatingTextsFallIntoInclusiveBands)
{
    // Each band includes its lower bound: 9.0 takes the top brush while 8.99 falls one lower, and
    // 6.5 splits the sixes, so 6.49 drops to the 160 brush. Zero, negative, empty, non-numeric and
    // "nan" texts all end at the not-available brush; outer spaces and exponents are accepted.
    const struct
    {
        QString rating;
        QString brush;
    } cases[] = {
        { u"9.0"_s, Constants::PlayerRating190Brush().Key },
        { u"8.99"_s, Constants::PlayerRating180Brush().Key },
        { u"7.0"_s, Constants::PlayerRating170Brush().Key },
        { u"6.5"_s, Constants::PlayerRating165Brush().Key },
        { u"6.49"_s, Constants::PlayerRating160Brush().Key },
        { u" 6.0 "_s, Constants::PlayerRating160Brush().Key },
        { u"0.1"_s, Constants::PlayerRating110Brush().Key },
        { u"0"_s, Constants::PlayerRatingNotAvailableBrush().Key },
        { u"-1"_s, Constants::PlayerRatingNotAvailableBrush().Key },
        { u"n/a"_s, Constants::PlayerRatingNotAvailableBrush().Key },
        { QString(), Constants::PlayerRatingNotAvailableBrush().Key },
        { u"nan"_s, Constants::PlayerRatingNotAvailableBrush().Key },
        { u"7.5e0"_s, Constants::PlayerRating170Brush().Key },
    };
    for (const auto& c : cases) {
        const double value = EventPlayerStatisticsDialogViewModel::ParseRating(c.rating);
        // Brushes are compared by key, and the rating text is printed to identify a failing case.
        EXPECT_EQ(EventPlayerStatisticsDialogViewModel::DetermineRatingBackground(value).Key, c.brush)
            << c.rating.toStdString();
    }
}
