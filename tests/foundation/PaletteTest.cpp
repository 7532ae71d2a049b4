/*
 * Checks the colour palette: that its brushes can be looked up by key or number, and that its
 * greys are ordered and readable. The lookup tests walk the full list and try keys and indexes
 * that must find nothing. The grey tests compute luminance and contrast from the colours
 * themselves, so a changed colour fails here if text becomes hard to read.
 */
#include "foundation/resources/Assets.h"
#include "foundation/resources/Constants.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;
using Qorvalynx::Resources::Constants;

TEST(PaletteTest, EveryBrushIsFoundByItsOwnKeyAndKeysAreUnique)
{
    const auto& all = Constants::All();
    EXPECT_EQ(all.size(), 67);
    QSet<QString> keys;
    for (const auto& brush : all) {
        EXPECT_TRUE(brush.Color.isValid()) << brush.Key.toStdString();
        keys.insert(brush.Key);
        const auto found = Constants::Find(brush.Key);
        // Stops the test before an empty result is dereferenced.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, brush);
    }
    // The set drops duplicates, so a key used twice would make it smaller than the list.
    EXPECT_EQ(keys.size(), all.size());
    EXPECT_EQ(Constants::QorvalynxGreenCBrush().Key, u"QorvalynxGreenCBrush"_s);
    EXPECT_EQ(Constants::TwitterPressedBrush().Key, u"TwitterPressedBrush"_s);
    EXPECT_FALSE(Constants::Find(u"NoSuchBrush"_s).has_value());
}

TEST(PaletteTest, PromotionBrushesExistOnlyForOneToEight)
{
    for (int index = 1; index <= 8; ++index) {
        const auto brush = Constants::GetPromotionBrush(index);
        ASSERT_TRUE(brush.has_value()) << index;
        EXPECT_EQ(brush->Key, u"PromotionBrush"_s + QString::number(index));
    }
    for (int index : {0, -1, 9, 100})
        EXPECT_FALSE(Constants::GetPromotionBrush(index).has_value()) << index;
}

namespace {

// Relative luminance as WCAG defines it: the channels are made linear, then weighted. The weights
// add up to 1, so black gives 0 and white 1. Alpha is ignored.
double Luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The larger value is divided by the smaller, so the order of the arguments does not matter. White
// on black gives 1.05 / 0.05 = 21, and equal colours give 1.
double Contrast(const QColor& a, const QColor& b)
{
    const double x = Luminance(a) + 0.05;
    const double y = Luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

} // namespace

// The rules that stress a winner give it Black40 and the other side Black80: the greys darken
// with their level, and both texts read on the light backgrounds of rows and pages (WCAG AA).
TEST(PaletteTest, TheGreysDarkenWithTheirLevelAndTheTextGreysReadOnLightBackgrounds)
{
    const QList<QColor> greys { Constants::QorvalynxBlackBrush().Color, Constants::QorvalynxBlack40Brush().Color,
                                Constants::QorvalynxBlack80Brush().Color, Constants::QorvalynxBlackB0Brush().Color,
                                Constants::QorvalynxBlackD0Brush().Color, Constants::QorvalynxBlackE0Brush().Color,
                                Constants::QorvalynxBlackF0Brush().Color };
    for (qsizetype i = 0; i < greys.size(); ++i) {
        // The greys must be opaque, since a translucent one would look different from the
        // luminance computed for it.
        EXPECT_EQ(greys[i].alpha(), 255) << i;
        if (i > 0)
            EXPECT_LT(Luminance(greys[i - 1]), Luminance(greys[i])) << i;
    }
    // 4.5 is the WCAG AA minimum for normal text, and both text greys have to reach it on the
    // darkest of these backgrounds too.
    for (const auto& background : { Constants::QorvalynxWhiteBrush(), Constants::QorvalynxPageBackground(),
                                    Constants::QorvalynxBlackF0Brush(), Constants::QorvalynxGray1Brush() }) {
        for (const auto& text : { Constants::QorvalynxBlack40Brush(), Constants::QorvalynxBlack80Brush() })
            EXPECT_GE(Contrast(text.Color, background.Color), 4.5) << text.Key.toStdString() << " on " << background.Key.toStdString();
    }
    // White text on the greys that fill a header or a badge.
    for (const auto& fill : { Constants::QorvalynxBlack40Brush(), Constants::QorvalynxBlack80Brush() })
        EXPECT_GE(Contrast(Qt::white, fill.Color), 4.5) << fill.Key.toStdString();
}
