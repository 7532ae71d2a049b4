/*
 * Holds the application's colours as keyed brushes in two fixed lists, one for the general palette
 * and one for promotions, each built on first use and constant afterwards. Named accessors read
 * the palette by a hard-coded position, while Find reads it by key through a hash of positions
 * built from the same list. The order of the palette is therefore a contract with the accessors,
 * whereas Find adapts to any order. Promotion brushes are reached by a number starting at 1 and
 * are not part of the palette, so neither All nor Find returns them.
 */
#include "foundation/resources/Constants.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Resources {

namespace {

// Stores the key inside the brush, so that a list of brushes is enough to build a lookup by key
// and no separate table of names has to be kept in step.
ViewModels::Brush MakePaletteBrush(const QString& key, const char* colour)
{
    // QColor reads six hex digits as opaque RRGGBB and eight as AARRGGBB, alpha first. "#99388E3C"
    // gives alpha 153 of 255 (60 % opaque), red 56, green 142, blue 60. Text it can't parse gives
    // an invalid colour rather than an exception, so a typing error in the lists passes silently.
    return ViewModels::Brush{key, QColor(QString::fromLatin1(colour))};
}

// The single source of the palette. Positions run from 0 to 66 and each is hard-coded in one
// accessor below. Append new entries at the end; inserting, removing or moving one shifts
// everything behind it, and the accessors would then return a neighbour's colour with no compile
// error.
const QList<ViewModels::Brush>& PaletteBrushes()
{
    // A function-local static is built on the first call, by one thread while others wait. Code
    // that runs during the start-up of other static objects can therefore already ask for a brush,
    // which a namespace-level list would not guarantee.
    static const QList<ViewModels::Brush> brushes{
        MakePaletteBrush(u"QorvalynxTitleBarWhiteBrush"_s, "#FFFFFF"),
        MakePaletteBrush(u"QorvalynxGreenABrush"_s, "#1B5E20"),
        MakePaletteBrush(u"QorvalynxGreenBBrush"_s, "#2E7D32"),
        MakePaletteBrush(u"QorvalynxGreenCBrush"_s, "#2C7A30"),
        MakePaletteBrush(u"QorvalynxGreenDBrush"_s, "#43A047"),
        MakePaletteBrush(u"QorvalynxGreenEBrush"_s, "#66BB6A"),
        MakePaletteBrush(u"QorvalynxGreen3Brush"_s, "#81C784"),
        MakePaletteBrush(u"QorvalynxGreen4Brush"_s, "#A5D6A7"),
        MakePaletteBrush(u"QorvalynxGreen5Brush"_s, "#C8E6C9"),
        MakePaletteBrush(u"QorvalynxGreen7Brush"_s, "#E8F5E9"),
        MakePaletteBrush(u"QorvalynxGreen1360PercentBrush"_s, "#99388E3C"),
        MakePaletteBrush(u"QorvalynxGreen21Brush"_s, "#00796B"),
        MakePaletteBrush(u"QorvalynxGreen22Brush"_s, "#26A69A"),
        MakePaletteBrush(u"QorvalynxBlueABrush"_s, "#0D47A1"),
        MakePaletteBrush(u"QorvalynxBlueBBrush"_s, "#1565C0"),
        MakePaletteBrush(u"QorvalynxBlueCBrush"_s, "#1565C0"),
        MakePaletteBrush(u"QorvalynxBlueDBrush"_s, "#1E88E5"),
        MakePaletteBrush(u"QorvalynxBlueD60PercentBrush"_s, "#991E88E5"),
        MakePaletteBrush(u"QorvalynxBlueEBrush"_s, "#42A5F5"),
        MakePaletteBrush(u"QorvalynxBlue3Brush"_s, "#64B5F6"),
        MakePaletteBrush(u"QorvalynxBlue4Brush"_s, "#90CAF9"),
        MakePaletteBrush(u"QorvalynxBlue5Brush"_s, "#BBDEFB"),
        MakePaletteBrush(u"QorvalynxBlue15Brush"_s, "#283593"),
        MakePaletteBrush(u"QorvalynxBlue16Brush"_s, "#3949AB"),
        MakePaletteBrush(u"QorvalynxBlackBrush"_s, "#000000"),
        // The greys by level, darkest first: Black40 the main text (and the winner's score),
        // Black80 the secondary text (and the loser's), both readable on white and on the light
        // greys B0 to F0 of backgrounds and lines.
        MakePaletteBrush(u"QorvalynxBlack40Brush"_s, "#404040"),
        MakePaletteBrush(u"QorvalynxBlack80Brush"_s, "#666666"),
        MakePaletteBrush(u"QorvalynxBlackB0Brush"_s, "#B0B0B0"),
        MakePaletteBrush(u"QorvalynxBlackD0Brush"_s, "#D0D0D0"),
        MakePaletteBrush(u"QorvalynxBlackE0Brush"_s, "#E0E0E0"),
        MakePaletteBrush(u"QorvalynxBlackF0Brush"_s, "#F0F0F0"),
        MakePaletteBrush(u"QorvalynxWhiteBrush"_s, "#FFFFFF"),
        MakePaletteBrush(u"QorvalynxGray0Brush"_s, "#FAFAFA"),
        MakePaletteBrush(u"QorvalynxGray1Brush"_s, "#EEEEEE"),
        MakePaletteBrush(u"QorvalynxGray2Brush"_s, "#BDBDBD"),
        MakePaletteBrush(u"QorvalynxGray3Brush"_s, "#757575"),
        MakePaletteBrush(u"QorvalynxGoldBrush"_s, "#FFC107"),
        // A light tint under a live change: the red of a live score on it reads at 4.6:1.
        MakePaletteBrush(u"QorvalynxGold20PercentBrush"_s, "#29FFC107"),
        MakePaletteBrush(u"QorvalynxOrangeBrush"_s, "#A34E00"),
        MakePaletteBrush(u"QorvalynxRed1Brush"_s, "#D32F2F"),
        MakePaletteBrush(u"QorvalynxRed2Brush"_s, "#C62828"),
        MakePaletteBrush(u"QorvalynxD1Brush"_s, "#37474F"),
        MakePaletteBrush(u"QorvalynxD2Brush"_s, "#455A64"),
        MakePaletteBrush(u"QorvalynxD3Brush"_s, "#546E7A"),
        MakePaletteBrush(u"Bet365GreenBrush"_s, "#126E51"),
        MakePaletteBrush(u"PlayerRatingNotAvailableBrush"_s, "#9E9E9E"),
        MakePaletteBrush(u"PlayerRating110Brush"_s, "#C62828"),
        MakePaletteBrush(u"PlayerRating160Brush"_s, "#AD5A00"),
        MakePaletteBrush(u"PlayerRating165Brush"_s, "#8C7000"),
        MakePaletteBrush(u"PlayerRating170Brush"_s, "#4F7F1F"),
        MakePaletteBrush(u"PlayerRating180Brush"_s, "#2C7A30"),
        MakePaletteBrush(u"PlayerRating190Brush"_s, "#1565C0"),
        MakePaletteBrush(u"PlayerRatingNotAvailable2Brush"_s, "#BDBDBD"),
        MakePaletteBrush(u"PlayerRating210Brush"_s, "#EF9A9A"),
        MakePaletteBrush(u"PlayerRating260Brush"_s, "#FFCC80"),
        MakePaletteBrush(u"PlayerRating265Brush"_s, "#FFF59D"),
        MakePaletteBrush(u"PlayerRating270Brush"_s, "#C5E1A5"),
        MakePaletteBrush(u"PlayerRating280Brush"_s, "#A5D6A7"),
        MakePaletteBrush(u"PlayerRating290Brush"_s, "#90CAF9"),
        MakePaletteBrush(u"QorvalynxTransparentBrush"_s, "#00000000"),
        MakePaletteBrush(u"QorvalynxPageBackground"_s, "#F5F5F5"),
        MakePaletteBrush(u"GoogleRedBrush"_s, "#DB4437"),
        MakePaletteBrush(u"FacebookBlueBrush"_s, "#3B5998"),
        MakePaletteBrush(u"TwitterBlueBrush"_s, "#1DA1F2"),
        MakePaletteBrush(u"FacebookPressedBrush"_s, "#2D4373"),
        MakePaletteBrush(u"GooglePressedBrush"_s, "#B03A2E"),
        MakePaletteBrush(u"TwitterPressedBrush"_s, "#0C85D0"),
    };
    // Returning a reference is sound because the list lives until program exit and is never
    // changed, so references to its elements stay valid as well.
    return brushes;
}

// Kept apart from the palette because these are chosen by number, not by name: the order is the
// meaning, and entry n of the numbering sits at position n - 1.
const QList<ViewModels::Brush>& PromotionBrushes()
{
    static const QList<ViewModels::Brush> brushes{
        MakePaletteBrush(u"PromotionBrush1"_s, "#2E7D32"),
        MakePaletteBrush(u"PromotionBrush2"_s, "#43A047"),
        MakePaletteBrush(u"PromotionBrush3"_s, "#1E88E5"),
        MakePaletteBrush(u"PromotionBrush4"_s, "#64B5F6"),
        MakePaletteBrush(u"PromotionBrush5"_s, "#FB8C00"),
        MakePaletteBrush(u"PromotionBrush6"_s, "#FFB74D"),
        MakePaletteBrush(u"PromotionBrush7"_s, "#E53935"),
        MakePaletteBrush(u"PromotionBrush8"_s, "#C62828"),
    };
    return brushes;
}

} // namespace

// From here on each accessor passes a literal position to at(), which does not report a bad
// position to the caller: it asserts in debug builds and is undefined behaviour otherwise. The
// accessor's name equals the key at that position, which is the way to check a change: Find with
// that name must give the same brush.
const ViewModels::Brush& Constants::QorvalynxTitleBarWhiteBrush() { return PaletteBrushes().at(0); }
const ViewModels::Brush& Constants::QorvalynxGreenABrush() { return PaletteBrushes().at(1); }
const ViewModels::Brush& Constants::QorvalynxGreenBBrush() { return PaletteBrushes().at(2); }
const ViewModels::Brush& Constants::QorvalynxGreenCBrush() { return PaletteBrushes().at(3); }
const ViewModels::Brush& Constants::QorvalynxGreenDBrush() { return PaletteBrushes().at(4); }
const ViewModels::Brush& Constants::QorvalynxGreenEBrush() { return PaletteBrushes().at(5); }
const ViewModels::Brush& Constants::QorvalynxGreen3Brush() { return PaletteBrushes().at(6); }
const ViewModels::Brush& Constants::QorvalynxGreen4Brush() { return PaletteBrushes().at(7); }
const ViewModels::Brush& Constants::QorvalynxGreen5Brush() { return PaletteBrushes().at(8); }
const ViewModels::Brush& Constants::QorvalynxGreen7Brush() { return PaletteBrushes().at(9); }
// Translucent, so the colour seen depends on what is painted underneath.
const ViewModels::Brush& Constants::QorvalynxGreen1360PercentBrush() { return PaletteBrushes().at(10); }
const ViewModels::Brush& Constants::QorvalynxGreen21Brush() { return PaletteBrushes().at(11); }
const ViewModels::Brush& Constants::QorvalynxGreen22Brush() { return PaletteBrushes().at(12); }
const ViewModels::Brush& Constants::QorvalynxBlueABrush() { return PaletteBrushes().at(13); }
// This brush and the next hold the same colour, #1565C0, under two keys. They stay separate
// entries, so one can be recoloured without the other.
const ViewModels::Brush& Constants::QorvalynxBlueBBrush() { return PaletteBrushes().at(14); }
const ViewModels::Brush& Constants::QorvalynxBlueCBrush() { return PaletteBrushes().at(15); }
const ViewModels::Brush& Constants::QorvalynxBlueDBrush() { return PaletteBrushes().at(16); }
// The same red, green and blue as the brush at position 16, with alpha 0x99; a change of that base
// colour has to be repeated here by hand.
const ViewModels::Brush& Constants::QorvalynxBlueD60PercentBrush() { return PaletteBrushes().at(17); }
const ViewModels::Brush& Constants::QorvalynxBlueEBrush() { return PaletteBrushes().at(18); }
const ViewModels::Brush& Constants::QorvalynxBlue3Brush() { return PaletteBrushes().at(19); }
const ViewModels::Brush& Constants::QorvalynxBlue4Brush() { return PaletteBrushes().at(20); }
const ViewModels::Brush& Constants::QorvalynxBlue5Brush() { return PaletteBrushes().at(21); }
// The number in a name is not a position: Blue15 sits at 22, directly behind Blue5 at 21.
const ViewModels::Brush& Constants::QorvalynxBlue15Brush() { return PaletteBrushes().at(22); }
const ViewModels::Brush& Constants::QorvalynxBlue16Brush() { return PaletteBrushes().at(23); }
// A point to check the count by: one title bar white, twelve greens and eleven blues come before
// it, so black is at 1 + 12 + 11 = 24.
const ViewModels::Brush& Constants::QorvalynxBlackBrush() { return PaletteBrushes().at(24); }
const ViewModels::Brush& Constants::QorvalynxBlack40Brush() { return PaletteBrushes().at(25); }
const ViewModels::Brush& Constants::QorvalynxBlack80Brush() { return PaletteBrushes().at(26); }
const ViewModels::Brush& Constants::QorvalynxBlackB0Brush() { return PaletteBrushes().at(27); }
const ViewModels::Brush& Constants::QorvalynxBlackD0Brush() { return PaletteBrushes().at(28); }
const ViewModels::Brush& Constants::QorvalynxBlackE0Brush() { return PaletteBrushes().at(29); }
const ViewModels::Brush& Constants::QorvalynxBlackF0Brush() { return PaletteBrushes().at(30); }
const ViewModels::Brush& Constants::QorvalynxWhiteBrush() { return PaletteBrushes().at(31); }
const ViewModels::Brush& Constants::QorvalynxGray0Brush() { return PaletteBrushes().at(32); }
const ViewModels::Brush& Constants::QorvalynxGray1Brush() { return PaletteBrushes().at(33); }
const ViewModels::Brush& Constants::QorvalynxGray2Brush() { return PaletteBrushes().at(34); }
const ViewModels::Brush& Constants::QorvalynxGray3Brush() { return PaletteBrushes().at(35); }
const ViewModels::Brush& Constants::QorvalynxGoldBrush() { return PaletteBrushes().at(36); }
const ViewModels::Brush& Constants::QorvalynxGold20PercentBrush() { return PaletteBrushes().at(37); }
const ViewModels::Brush& Constants::QorvalynxOrangeBrush() { return PaletteBrushes().at(38); }
const ViewModels::Brush& Constants::QorvalynxRed1Brush() { return PaletteBrushes().at(39); }
const ViewModels::Brush& Constants::QorvalynxRed2Brush() { return PaletteBrushes().at(40); }
const ViewModels::Brush& Constants::QorvalynxD1Brush() { return PaletteBrushes().at(41); }
const ViewModels::Brush& Constants::QorvalynxD2Brush() { return PaletteBrushes().at(42); }
const ViewModels::Brush& Constants::QorvalynxD3Brush() { return PaletteBrushes().at(43); }
const ViewModels::Brush& Constants::Bet365GreenBrush() { return PaletteBrushes().at(44); }
// The first rating set fills positions 45 to 51, starting with the colour for a missing rating.
const ViewModels::Brush& Constants::PlayerRatingNotAvailableBrush() { return PaletteBrushes().at(45); }
const ViewModels::Brush& Constants::PlayerRating110Brush() { return PaletteBrushes().at(46); }
const ViewModels::Brush& Constants::PlayerRating160Brush() { return PaletteBrushes().at(47); }
const ViewModels::Brush& Constants::PlayerRating165Brush() { return PaletteBrushes().at(48); }
const ViewModels::Brush& Constants::PlayerRating170Brush() { return PaletteBrushes().at(49); }
const ViewModels::Brush& Constants::PlayerRating180Brush() { return PaletteBrushes().at(50); }
const ViewModels::Brush& Constants::PlayerRating190Brush() { return PaletteBrushes().at(51); }
// The second, lighter set repeats the order of the first seven positions later: 160 is at 47 and
// its counterpart 260 at 47 + 7 = 54. Adding a step to one set breaks this pairing.
const ViewModels::Brush& Constants::PlayerRatingNotAvailable2Brush() { return PaletteBrushes().at(52); }
const ViewModels::Brush& Constants::PlayerRating210Brush() { return PaletteBrushes().at(53); }
const ViewModels::Brush& Constants::PlayerRating260Brush() { return PaletteBrushes().at(54); }
const ViewModels::Brush& Constants::PlayerRating265Brush() { return PaletteBrushes().at(55); }
const ViewModels::Brush& Constants::PlayerRating270Brush() { return PaletteBrushes().at(56); }
const ViewModels::Brush& Constants::PlayerRating280Brush() { return PaletteBrushes().at(57); }
const ViewModels::Brush& Constants::PlayerRating290Brush() { return PaletteBrushes().at(58); }
// Alpha is 0, so painting with it leaves the background visible.
const ViewModels::Brush& Constants::QorvalynxTransparentBrush() { return PaletteBrushes().at(59); }
// The key has no "Brush" suffix, unlike the others around it, and Find needs it spelled exactly
// so.
const ViewModels::Brush& Constants::QorvalynxPageBackground() { return PaletteBrushes().at(60); }
const ViewModels::Brush& Constants::GoogleRedBrush() { return PaletteBrushes().at(61); }
const ViewModels::Brush& Constants::FacebookBlueBrush() { return PaletteBrushes().at(62); }
const ViewModels::Brush& Constants::TwitterBlueBrush() { return PaletteBrushes().at(63); }
// The pressed colours are not in the order of the normal ones: Google and Facebook stand at 61 and
// 62, their pressed forms at 65 and 64. No fixed offset leads from one to the other.
const ViewModels::Brush& Constants::FacebookPressedBrush() { return PaletteBrushes().at(64); }
const ViewModels::Brush& Constants::GooglePressedBrush() { return PaletteBrushes().at(65); }
// The last position; a brush appended to the palette becomes 67.
const ViewModels::Brush& Constants::TwitterPressedBrush() { return PaletteBrushes().at(66); }

// Hands out the shared list itself, in palette order, without a copy.
const QList<ViewModels::Brush>& Constants::All() { return PaletteBrushes(); }

// Looks a brush up by its exact, case-sensitive key and returns a copy of it. An unknown key is an
// ordinary result, an empty optional, so the caller must test before use.
std::optional<ViewModels::Brush> Constants::Find(const QString& key)
{
    // Built once, on the first lookup, by the lambda that is called on the spot; later calls only
    // read it. Holding positions instead of brushes keeps the colours in one place.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> result;
        const auto& brushes = PaletteBrushes();
        // Should two entries ever share a key, insert would replace the earlier position and Find
        // would return the later brush, while the accessors would still reach both. The keys are
        // distinct now and need to stay so.
        for (qsizetype i = 0; i < brushes.size(); ++i)
            result.insert(brushes.at(i).Key, i);
        return result;
    }();
    // constFind leaves the hash untouched for an unknown key, and one lookup serves both the test
    // and the read.
    const auto found = index.constFind(key);
    if (found == index.constEnd())
        return std::nullopt;
    // The position is in range because it was taken from this same list, which never changes.
    // "QorvalynxGoldBrush", for instance, leads to 36 and so to #FFC107.
    return PaletteBrushes().at(*found);
}

// Takes a number from 1 to 8 and returns a copy of the matching brush, or an empty optional for
// any other number.
std::optional<ViewModels::Brush> Constants::GetPromotionBrush(int promotionIndex)
{
    // Must come before the read, since at() does not tolerate a bad position. Zero and negative
    // numbers fail the first test, 9 and above the second; the upper limit follows the list's
    // size, so an appended brush is accepted without a change here.
    if (promotionIndex < 1 || promotionIndex > PromotionBrushes().size())
        return std::nullopt;
    // Turns the number into a position: 5 reads position 4, #FB8C00, and 8 reads position 7, the
    // last.
    return PromotionBrushes().at(promotionIndex - 1);
}

} // namespace Qorvalynx::Resources
