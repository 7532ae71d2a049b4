/*
 * Offers a closed set of colour brushes through static functions, with no object to create or pass
 * round. A caller that knows its colour in the source uses a named function, one that holds a key
 * as text uses Find, and one that holds a zone number from 1 to 8 uses GetPromotionBrush. The
 * named functions and All return const references, so callers read the brushes in place and cannot
 * alter them that way. The two lookups return an optional by value because they may have no brush
 * to give. A misspelt function name stops the build, while a misspelt key only shows as an empty
 * optional at run time.
 */
#pragma once

#include "foundation/mvvm/Brush.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::Resources {

// The colour palette: one named solid brush per member. Every member gives the palette key it was
// read from and its colour; views read the same table through the resources module.
class Constants
{
public:
    // With the constructor deleted, `Constants c;` does not compile, so the class stays a plain
    // holder of static functions.
    Constants() = delete;

    // Here and below a function returns a const reference in place of a public data member, so a
    // caller cannot assign to the brush others read. Binding the result to `const auto&` makes no
    // new Brush object; plain `auto` makes one.
    static const ViewModels::Brush& QorvalynxTitleBarWhiteBrush();
    static const ViewModels::Brush& QorvalynxGreenABrush();
    static const ViewModels::Brush& QorvalynxGreenBBrush();
    static const ViewModels::Brush& QorvalynxGreenCBrush();
    static const ViewModels::Brush& QorvalynxGreenDBrush();
    static const ViewModels::Brush& QorvalynxGreenEBrush();
    static const ViewModels::Brush& QorvalynxGreen3Brush();
    static const ViewModels::Brush& QorvalynxGreen4Brush();
    static const ViewModels::Brush& QorvalynxGreen5Brush();
    static const ViewModels::Brush& QorvalynxGreen7Brush();
    static const ViewModels::Brush& QorvalynxGreen1360PercentBrush();
    static const ViewModels::Brush& QorvalynxGreen21Brush();
    static const ViewModels::Brush& QorvalynxGreen22Brush();
    static const ViewModels::Brush& QorvalynxBlueABrush();
    static const ViewModels::Brush& QorvalynxBlueBBrush();
    static const ViewModels::Brush& QorvalynxBlueCBrush();
    static const ViewModels::Brush& QorvalynxBlueDBrush();
    static const ViewModels::Brush& QorvalynxBlueD60PercentBrush();
    static const ViewModels::Brush& QorvalynxBlueEBrush();
    static const ViewModels::Brush& QorvalynxBlue3Brush();
    static const ViewModels::Brush& QorvalynxBlue4Brush();
    static const ViewModels::Brush& QorvalynxBlue5Brush();
    static const ViewModels::Brush& QorvalynxBlue15Brush();
    static const ViewModels::Brush& QorvalynxBlue16Brush();
    static const ViewModels::Brush& QorvalynxBlackBrush();
    static const ViewModels::Brush& QorvalynxBlack40Brush();
    static const ViewModels::Brush& QorvalynxBlack80Brush();
    static const ViewModels::Brush& QorvalynxBlackB0Brush();
    static const ViewModels::Brush& QorvalynxBlackD0Brush();
    static const ViewModels::Brush& QorvalynxBlackE0Brush();
    static const ViewModels::Brush& QorvalynxBlackF0Brush();
    static const ViewModels::Brush& QorvalynxWhiteBrush();
    static const ViewModels::Brush& QorvalynxGray0Brush();
    static const ViewModels::Brush& QorvalynxGray1Brush();
    static const ViewModels::Brush& QorvalynxGray2Brush();
    static const ViewModels::Brush& QorvalynxGray3Brush();
    static const ViewModels::Brush& QorvalynxGoldBrush();
    static const ViewModels::Brush& QorvalynxGold20PercentBrush();
    static const ViewModels::Brush& QorvalynxOrangeBrush();
    static const ViewModels::Brush& QorvalynxRed1Brush();
    static const ViewModels::Brush& QorvalynxRed2Brush();
    static const ViewModels::Brush& QorvalynxD1Brush();
    static const ViewModels::Brush& QorvalynxD2Brush();
    static const ViewModels::Brush& QorvalynxD3Brush();
    static const ViewModels::Brush& Bet365GreenBrush();
    // Two parallel runs of seven brushes start here: this one with 110 to 190, then
    // PlayerRatingNotAvailable2Brush with 210 to 290. Their numbers match when 100 is added, so
    // 165 pairs with 265. The steps inside a run are uneven (10, 60, 65, 70, 80, 90), so not every
    // multiple of ten has a brush.
    static const ViewModels::Brush& PlayerRatingNotAvailableBrush();
    static const ViewModels::Brush& PlayerRating110Brush();
    static const ViewModels::Brush& PlayerRating160Brush();
    static const ViewModels::Brush& PlayerRating165Brush();
    static const ViewModels::Brush& PlayerRating170Brush();
    static const ViewModels::Brush& PlayerRating180Brush();
    static const ViewModels::Brush& PlayerRating190Brush();
    static const ViewModels::Brush& PlayerRatingNotAvailable2Brush();
    static const ViewModels::Brush& PlayerRating210Brush();
    static const ViewModels::Brush& PlayerRating260Brush();
    static const ViewModels::Brush& PlayerRating265Brush();
    static const ViewModels::Brush& PlayerRating270Brush();
    static const ViewModels::Brush& PlayerRating280Brush();
    static const ViewModels::Brush& PlayerRating290Brush();
    static const ViewModels::Brush& QorvalynxTransparentBrush();
    // The one named brush without the Brush suffix, so a search by that ending misses it; its type
    // is the same as the others'.
    static const ViewModels::Brush& QorvalynxPageBackground();
    static const ViewModels::Brush& GoogleRedBrush();
    static const ViewModels::Brush& FacebookBlueBrush();
    static const ViewModels::Brush& TwitterBlueBrush();
    static const ViewModels::Brush& FacebookPressedBrush();
    static const ViewModels::Brush& GooglePressedBrush();
    static const ViewModels::Brush& TwitterPressedBrush();

    // Every palette brush in palette order.
    static const QList<ViewModels::Brush>& All();
    // A palette brush by key; none for a key the palette lacks.
    static std::optional<ViewModels::Brush> Find(const QString& key);
    // The brush of a standings promotion zone ("PromotionBrush1" .. "PromotionBrush8"); none for any
    // index outside 1..8.
    static std::optional<ViewModels::Brush> GetPromotionBrush(int promotionIndex);
};

} // namespace Qorvalynx::Resources
