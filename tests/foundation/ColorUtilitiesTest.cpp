/*
 * Checks colour parsing, brightness and the conversion between RGB and HSV, mostly through tables
 * of cases. Channels of ColorRgb and ColorHsv are doubles from 0 to 1 with alpha first, and hue is
 * a fraction of a full turn. A grey has no hue, which is expressed by NaN in both H and S. Many
 * results are compared as packed ARGB values, so that alpha is checked together with the colour.
 */
#include "foundation/helpers/ColorUtilities.h"
#include "foundation/helpers/imaging/ColorSpaces.h"
#include "foundation/infrastructure/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Qorvalynx::Helpers::ColorExtensions;
using Qorvalynx::Helpers::ColorUtilities;
using Qorvalynx::Helpers::Imaging::ColorException;
using Qorvalynx::Helpers::Imaging::ColorHsv;
using Qorvalynx::Helpers::Imaging::ColorRgb;

namespace {

// NaN compares unequal even to itself, so the tests detect it with isnan and never with an
// equality check.
const double ColorNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(ColorUtilitiesTest, FromHexReadsThreePairsWithFullAlpha)
{
    struct Case
    {
        QString Text;
        QRgb Expected;
    };
    // The first character is skipped whatever it is, and three pairs of two characters follow. In
    // "x 1 2 3" the pairs are " 1", " 2" and " 3", which read as 1, 2 and 3.
    const Case cases[] = {
        { u"#1E90FF"_s, 0xFF1E90FF },
        { u"#ffffff"_s, 0xFFFFFFFF },
        { u"#1e90ffAA"_s, 0xFF1E90FF }, // anything after the third pair is ignored
        { u"x 1 2 3"_s, 0xFF010203 },   // white space around a pair
        { u"#000000"_s, 0xFF000000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorUtilities::FromHex(c.Text).rgba(), c.Expected) << c.Text.toStdString();
}

TEST(ColorUtilitiesTest, FromHexRefusesShortOrNonHexTexts)
{
    // Too short for three pairs, which is reported as a bad argument rather than a bad format; a
    // null text fails the same way.
    EXPECT_THROW(ColorUtilities::FromHex(u"#fff"_s), Qorvalynx::Infrastructure::ArgumentException);
    EXPECT_THROW(ColorUtilities::FromHex(QString()), Qorvalynx::Infrastructure::ArgumentException);
    // These are long enough, but a pair is not plain hex. Signs, a 0x prefix and a blank pair are
    // what a lenient number parser might let through.
    for (const QString& text : { u"#zz0000"_s, u"#+10000"_s, u"#0x0000"_s, u"#-10000"_s, u"#  0000"_s })
        EXPECT_THROW(ColorUtilities::FromHex(text), Qorvalynx::Infrastructure::FormatException) << text.toStdString();
}

TEST(ColorUtilitiesTest, ToColorUnpacksArgb)
{
    const QColor color = ColorUtilities::ToColor(0x80102030u);
    EXPECT_EQ(color.alpha(), 0x80);
    EXPECT_EQ(color.red(), 0x10);
    EXPECT_EQ(color.green(), 0x20);
    EXPECT_EQ(color.blue(), 0x30);
}

TEST(ColorUtilitiesTest, WhiteAndBrightnessIgnoreAlpha)
{
    EXPECT_TRUE(ColorUtilities::IsColorWhite(ColorUtilities::FromHex(u"#ffffff"_s)));
    EXPECT_TRUE(ColorUtilities::IsColorWhite(QColor(255, 255, 255, 0)));
    EXPECT_FALSE(ColorUtilities::IsColorWhite(QColor(255, 255, 254)));

    struct Case
    {
        QColor Color;
        bool Bright;
    };
    // Brightness is the weighted sum 0.299 R + 0.587 G + 0.114 B on a scale of 0 to 1, and bright
    // means above 0.7. Yellow gives 0.299 + 0.587 = 0.886. For a grey the weights add up to 1: 179
    // / 255 is about 0.702 and 178 / 255 about 0.698.
    const Case cases[] = {
        { QColor(255, 255, 0), true },        // 0.886
        { QColor(255, 0, 0), false },         // 0.299
        { QColor(128, 128, 128), false },     // 0.502
        { QColor(255, 255, 255, 0), true },
        { QColor(179, 179, 179), true },      // just above 0.7
        { QColor(178, 178, 178), false },     // just below
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorUtilities::IsColorBright(c.Color), c.Bright) << c.Color.name().toStdString();
}

TEST(ColorUtilitiesTest, SolidColorBrushHasTheColourAndNoKey)
{
    const auto brush = ColorExtensions::ToSolidColorBrush(QColor(1, 2, 3, 4));
    EXPECT_TRUE(brush.Key.isEmpty());
    EXPECT_EQ(brush.Color.rgba(), qRgba(1, 2, 3, 4));
}

TEST(ColorSpacesTest, RgbToHsv)
{
    struct Case
    {
        QColor Color;
        double H, S, V;
    };
    // Orange has hue 165 / 255 / 6, about 0.10784. Magenta first gives (0 - 1) / 6 = -1/6, and
    // adding a full turn makes it 5/6. Black and grey have no hue, so only V says anything about
    // them.
    const Case cases[] = {
        { QColor(255, 0, 0), 0.0, 1.0, 1.0 },
        { QColor(255, 165, 0), 0.1078, 1.0, 1.0 },
        { QColor(0, 255, 0), 1.0 / 3, 1.0, 1.0 },
        { QColor(0, 0, 255), 2.0 / 3, 1.0, 1.0 },
        { QColor(255, 0, 255), 5.0 / 6, 1.0, 1.0 }, // negative hue wraps round
        { QColor(0, 0, 0), ColorNaN, ColorNaN, 0.0 },
        { QColor(128, 128, 128), ColorNaN, ColorNaN, 128 / 255.0 },
    };
    for (const auto& c : cases) {
        const ColorHsv hsv = ColorRgb::FromColor(c.Color).ToHsv();
        SCOPED_TRACE(c.Color.name().toStdString());
        if (std::isnan(c.H)) {
            EXPECT_TRUE(std::isnan(hsv.H()));
            EXPECT_TRUE(std::isnan(hsv.S()));
            EXPECT_FALSE(hsv.IsChromatic());
        } else {
            // Hue gets a wider tolerance because the expected value for orange is rounded to four
            // decimals.
            EXPECT_NEAR(hsv.H(), c.H, 5e-5);
            EXPECT_NEAR(hsv.S(), c.S, 1e-12);
        }
        EXPECT_NEAR(hsv.V(), c.V, 1e-12);
    }
}

TEST(ColorSpacesTest, HsvToRgbTakesHueOneAsRedAndKeepsAlpha)
{
    // Hue 1.0 is a full turn and so the same red as hue 0.
    EXPECT_EQ(ColorHsv(1.0, 1.0, 1.0, 1.0).ToRgb().ToColor().rgba(), 0xFFFF0000u);
    // Both NaN means grey, so all channels take V: 0.5 * 255 = 127.5, which rounds to the even
    // 128. Alpha goes the same way.
    EXPECT_EQ(ColorHsv(0.5, ColorNaN, ColorNaN, 0.5).ToRgb().ToColor().rgba(), qRgba(128, 128, 128, 128));
    // With saturation 0 the hue has no influence, and 0.2 * 255 = 51 fills all three channels.
    EXPECT_EQ(ColorHsv(1.0, 0.3, 0.0, 0.2).ToRgb().ToColor().rgba(), qRgba(51, 51, 51, 255));
}

TEST(ColorSpacesTest, ColourSurvivesTheRoundTripThroughHsv)
{
    // Steps of 15 hit both 0 and 255, giving 18 values a channel and 5832 colours, greys included.
    // Alpha varies with the sum of the channels, so a lost alpha would show up as well.
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                const QColor color(r, g, b, (r + g + b) % 256);
                const QColor back = ColorRgb::FromColor(color).ToHsv().ToRgb().ToColor();
                ASSERT_EQ(back.rgba(), color.rgba()) << r << ' ' << g << ' ' << b;
            }
        }
    }
}

// The blue channel, 2.5, tells this rule from rounding halves up: it goes to 2, not 3.
TEST(ColorSpacesTest, ToColorRoundsHalfwayToEven)
{
    // 0.5 / 255 * 255 = 0.5 rounds to 0; 1.5 / 255 * 255 = 1.5 rounds to 2.
    EXPECT_EQ(ColorRgb(1.0, 0.5 / 255, 1.5 / 255, 2.5 / 255).ToColor().rgba(), qRgba(0, 2, 2, 255));
}

TEST(ColorSpacesTest, RangeChecksNameTheTypeAndChannel)
{
    struct Case
    {
        // Wrapped in a function so that the constructor throws inside the try block below, not
        // while the table is being built.
        std::function<void()> Build;
        const char* Message;
    };
    // Covers values below 0, above 1 and NaN. NaN is refused in an RGB channel, and in HSV it is
    // accepted for H and S only when both have it.
    const Case cases[] = {
        { [] { ColorRgb(1.5, 0, 0, 0); }, "ColorRgb A out of range. Must be [0 to 1.0]" },
        { [] { ColorRgb(1, -0.1, 0, 0); }, "ColorRgb R out of range. Must be [0 to 1.0]" },
        { [] { ColorRgb(1, 0, 0, ColorNaN); }, "ColorRgb B out of range. Must be [0 to 1.0]" },
        { [] { ColorHsv(1, 1.2, 0.5, 0.5); }, "ColorHsv H out of range. Must be [0 to 1.0] or NaN" },
        { [] { ColorHsv(1, 0.5, -1, 0.5); }, "ColorHsv S out of range. Must be [0 to 1.0] or NaN" },
        { [] { ColorHsv(1, 0.5, 0.5, 2); }, "ColorHsv V out of range. Must be [0 to 1.0]" },
        { [] { ColorHsv(1, ColorNaN, 0.5, 0.5); }, "Achromatic values must have both H and S set to NAN" },
        { [] { ColorHsv(1, 0.5, ColorNaN, 0.5); }, "Achromatic values must have both H ans S set to NAN" },
    };
    for (const auto& c : cases) {
        try {
            c.Build();
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const ColorException& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}
