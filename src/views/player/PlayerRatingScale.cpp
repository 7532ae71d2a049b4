/*
 * Places ratings on a legend of six stacked bands by adding up the full bands below a rating and
 * the covered part of its own band. The average line and the match buttons both start from that
 * height and take off half their own height to get a bottom margin. The lower-case methods serve
 * markup: they convert the list of heights and pass on to the static functions.
 */
#include "PlayerRatingScale.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <algorithm>
#include <cmath>

namespace Qorvalynx::Views {

std::optional<double> PlayerRatingScale::LegendPosition(double rating, const BandHeights& bands)
{
    const auto [h1, h6, h65, h7, h8, h9] = bands;
    if (std::isnan(rating) || rating <= 0 || rating > 10)
        return std::nullopt;
    if (rating < 6)
        return rating / 6 * h1;
    // Each test uses a strict "less than", so a boundary rating starts the next band. The factor 2
    // lets half a point fill this band: 6.25 gives h1 + 0.25 * 2 * h6, half of h6.
    if (rating < 6.5)
        return h1 + (rating - 6) * 2 * h6;
    if (rating < 7)
        return h1 + h6 + (rating - 6.5) * 2 * h65;
    if (rating < 8)
        return h1 + h6 + h65 + (rating - 7) * h7;
    if (rating < 9)
        return h1 + h6 + h65 + h7 + (rating - 8) * h8;
    return h1 + h6 + h65 + h7 + h8 + (rating - 9) * h9;
}

PlayerRatingScale::LineMargin PlayerRatingScale::AverageLineMargin(double average, double lineHeight, double legendHeight,
    const BandHeights& bands)
{
    LineMargin margin;
    if (const auto position = LegendPosition(average, bands)) {
        margin.Bottom = *position - lineHeight / 2;
    } else {
        margin.Visible = false;
    }
    // The lower bound is applied last, so 0 wins even when the legend is shorter than half the
    // line.
    margin.Bottom = std::max(0.0, std::min(margin.Bottom, legendHeight - lineHeight / 2));
    return margin;
}

double PlayerRatingScale::RatingButtonMargin(double rating, double buttonHeight, double lineBottomMargin, const BandHeights& bands)
{
    const auto position = LegendPosition(rating, bands);
    const double bottom = position ? *position - buttonHeight / 2 : lineBottomMargin - buttonHeight / 2;
    return std::max(0.0, bottom);
}

PlayerRatingScale::BandHeights PlayerRatingScale::ToBands(const QVariantList& bands)
{
    // Zero-initialised, so a short list leaves its missing upper bands without height; entries
    // after the sixth are ignored.
    BandHeights heights {};
    for (int i = 0; i < 6 && i < bands.size(); ++i)
        heights[static_cast<size_t>(i)] = bands[i].toDouble();
    return heights;
}

double PlayerRatingScale::averageLineMargin(double average, double lineHeight, double legendHeight, const QVariantList& bands)
try {
    return AverageLineMargin(average, lineHeight, legendHeight, ToBands(bands)).Bottom;
}
QORV_QML_CATCH({})

bool PlayerRatingScale::averageLineVisible(double average)
try {
    // Whether a position exists depends on the rating alone, so unit bands will do.
    return LegendPosition(average, BandHeights { 1, 1, 1, 1, 1, 1 }).has_value();
}
QORV_QML_CATCH(false)

double PlayerRatingScale::ratingButtonMargin(double rating, double buttonHeight, double lineBottomMargin, const QVariantList& bands)
try {
    return RatingButtonMargin(rating, buttonHeight, lineBottomMargin, ToBands(bands));
}
QORV_QML_CATCH({})

} // namespace Qorvalynx::Views
