#include "foundation/resources/Assets.h"
#include "foundation/resources/Constants.h"

#include <gtest/gtest.h>

#include <QSet>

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
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, brush);
    }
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
