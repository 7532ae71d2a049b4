/*
 * Checks the layout arithmetic of two panels and the values their setters refuse. The wrap panel
 * is tested mostly through static Measure and Arrange calls on plain sizes, which need no items.
 * The uniform grid is tested on real child items: the fixture adds them, a test sets sizes and
 * counts, and UpdateLayout must run before computed counts or positions are read.
 */
#include "controls/ControlErrors.h"
#include "controls/panels/NumericExtensions.h"
#include "controls/panels/UniformGrid.h"
#include "controls/panels/WrapPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qorvalynx::Controls;

namespace {

// NaN stands for an unset item width or height, which leaves the children's own sizes in force.
constexpr double NoItemSize = std::numeric_limits<double>::quiet_NaN();

QList<Panel::Child> Children(std::initializer_list<QSizeF> sizes)
{
    QList<Panel::Child> children;
    for (const QSizeF& size : sizes)
        children << Panel::Child{size, false};
    return children;
}

// A grid with the given children (implicit size 10 by 10); the listed indices are hidden.
struct GridFixture : ::testing::Test
{
    UniformGrid grid;

    // The grid is the parent of the items and deletes them, so the returned pointers are good as
    // long as the fixture lives.
    QList<QQuickItem*> AddChildren(int count, std::initializer_list<int> hidden = {})
    {
        QList<QQuickItem*> items;
        for (int i = 0; i < count; ++i) {
            auto* item = new QQuickItem(&grid);
            item->setParentItem(&grid);
            // The items get an implicit size and no explicit one; the grid's own implicit size is
            // built from it.
            item->setImplicitWidth(10);
            item->setImplicitHeight(10);
            items << item;
        }
        for (int index : hidden)
            items[index]->setVisible(false);
        return items;
    }
};

} // namespace

TEST(WrapPanelLayout, AnEmptyPanelMeasuresNothing)
{
    EXPECT_EQ(WrapPanel::Measure(QSizeF(300, 300), {}, Qt::Horizontal, NoItemSize, NoItemSize), QSizeF(0, 0));
}

TEST(WrapPanelLayout, AChildWiderThanThePanelGetsALineOfItsOwn)
{
    const auto children = Children({{100, 20}, {500, 30}, {100, 40}, {50, 10}});
    // The lines are 100, then 500 alone, then 100 + 50. Their heights 20 + 30 + 40 make 90, and
    // the widest line makes the width 500, beyond the 300 offered.
    EXPECT_EQ(WrapPanel::Measure(QSizeF(300, 1000), children, Qt::Horizontal, NoItemSize, NoItemSize), QSizeF(500, 90));

    const QList<QRectF> rects = WrapPanel::Arrange(QSizeF(300, 90), children, Qt::Horizontal, NoItemSize, NoItemSize);
    // The wide child keeps its 500 uncut, and the last child is stretched from 10 to its line's
    // height of 40.
    const QList<QRectF> expected{{0, 0, 100, 20}, {0, 20, 500, 30}, {0, 50, 100, 40}, {100, 50, 50, 40}};
    EXPECT_EQ(rects, expected);
}

TEST(WrapPanelLayout, AFixedItemWidthSetsTheStepAndTheWidthOfEveryChild)
{
    const auto children = Children({{30, 10}, {60, 12}, {90, 10}, {120, 10}});
    // Three steps of 100 fit into 350 and the fourth child wraps, so the width is 300 and the
    // height 12 + 10.
    EXPECT_EQ(WrapPanel::Measure(QSizeF(350, 1000), children, Qt::Horizontal, 100, NoItemSize), QSizeF(300, 22));

    const QList<QRectF> rects = WrapPanel::Arrange(QSizeF(350, 22), children, Qt::Horizontal, 100, NoItemSize);
    // The child that asked for 120 is held to 100 like its neighbours, so the fixed width
    // overrides larger wishes as well as smaller ones.
    const QList<QRectF> expected{{0, 0, 100, 12}, {100, 0, 100, 12}, {200, 0, 100, 12}, {0, 12, 100, 10}};
    EXPECT_EQ(rects, expected);
}

TEST(WrapPanelLayout, VerticalPanelsWrapIntoColumns)
{
    const auto children = Children({{20, 60}, {30, 60}, {10, 60}});
    // Two children of 60 fill 120 of the 130; a third would need 180 and opens a second column.
    // The widths 30 + 10 give 40.
    EXPECT_EQ(WrapPanel::Measure(QSizeF(1000, 130), children, Qt::Vertical, NoItemSize, NoItemSize), QSizeF(40, 120));
    const QList<QRectF> rects = WrapPanel::Arrange(QSizeF(40, 130), children, Qt::Vertical, NoItemSize, NoItemSize);
    const QList<QRectF> expected{{0, 0, 30, 60}, {0, 60, 30, 60}, {30, 0, 10, 60}};
    EXPECT_EQ(rects, expected);
}

TEST(WrapPanelLayout, ALineOverTheMaximumByLessThanTheToleranceStillFits)
{
    const double barelyOver = std::nextafter(200.0, 1000.0);
    ASSERT_TRUE(NumericExtensions::AreClose(100.0 + barelyOver, 300.0));
    ASSERT_FALSE(NumericExtensions::IsGreaterThan(100.0 + barelyOver, 300.0));
    const auto children = Children({{100, 20}, {barelyOver, 30}});
    // One line is as high as its tallest child, 30; two lines would measure 20 + 30.
    EXPECT_EQ(WrapPanel::Measure(QSizeF(300, 1000), children, Qt::Horizontal, NoItemSize, NoItemSize).height(), 30);
    EXPECT_TRUE(NumericExtensions::IsGreaterThan(300.001, 300.0));
    EXPECT_TRUE(NumericExtensions::IsNaN(NoItemSize));
    EXPECT_FALSE(NumericExtensions::IsNaN(std::numeric_limits<double>::infinity()));
}

TEST(WrapPanelProperties, InvalidItemSizesFailAndKeepThePreviousValue)
{
    WrapPanel panel;
    panel.SetItemWidth(80);
    for (double invalid : {0.0, -5.0, std::numeric_limits<double>::infinity()}) {
        try {
            panel.SetItemWidth(invalid);
            // Reached when the setter did not throw; the failure is recorded and the loop goes on
            // with the remaining values.
            ADD_FAILURE() << invalid << " was accepted";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), QStringLiteral("value"));
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(WrapPanel::InvalidItemSizeMessage));
        }
        EXPECT_EQ(panel.ItemWidth(), 80);
    }
    EXPECT_THROW(panel.SetItemHeight(-1), ArgumentError);
    // Qt's orientations are 1 and 2, so 0 is a value outside the enum.
    EXPECT_THROW(panel.SetOrientation(Qt::Orientation(0)), ArgumentError);
    EXPECT_EQ(panel.Orientation(), Qt::Horizontal);
    // NaN is accepted where infinity is not, since it returns the width to unset. It differs from
    // itself, so the check needs isnan.
    panel.SetItemWidth(NoItemSize);
    EXPECT_TRUE(std::isnan(panel.ItemWidth()));
}

TEST_F(GridFixture, DerivesASquareFromTheVisibleChildren)
{
    const auto items = AddChildren(5);
    grid.setSize(QSizeF(90, 90));
    grid.UpdateLayout();
    // Five children need a square of 3 by 3, since 2 by 2 holds four. Cells are 90 / 3 = 30 wide,
    // and index 3 starts the second row.
    EXPECT_EQ(grid.ComputedRows(), 3);
    EXPECT_EQ(grid.ComputedColumns(), 3);
    EXPECT_EQ(items[3]->position(), QPointF(0, 30));
    EXPECT_EQ(items[4]->size(), QSizeF(30, 30));
    // Three columns of the children's implicit 10, independent of the 90 the grid was given.
    EXPECT_EQ(grid.implicitWidth(), 30);
}

TEST_F(GridFixture, GivenColumnsDeriveTheRowsAndTheFirstColumnShiftsTheStart)
{
    const auto items = AddChildren(5);
    grid.setSize(QSizeF(100, 90));
    grid.SetColumns(2);
    grid.UpdateLayout();
    EXPECT_EQ(grid.ComputedRows(), 3);

    grid.SetFirstColumn(1);
    grid.UpdateLayout();
    // One skipped cell and five children fill the six cells of 3 rows by 2 columns; the first
    // child moves to x 50 and the second wraps.
    EXPECT_EQ(grid.ComputedRows(), 3);
    EXPECT_EQ(items[0]->position(), QPointF(50, 0));
    EXPECT_EQ(items[1]->position(), QPointF(0, 30));
}

TEST_F(GridFixture, AFirstColumnOutsideTheColumnsIsResetAtTheNextMeasure)
{
    AddChildren(3);
    grid.setSize(QSizeF(90, 90));
    grid.SetColumns(3);
    // The setter takes 3 although the columns run from 0 to 2; the layout pass puts it back to 0.
    grid.SetFirstColumn(3);
    grid.UpdateLayout();
    EXPECT_EQ(grid.FirstColumn(), 0);

    // Zero leaves the column count to be derived, and a first column of 1 is then reset as well.
    grid.SetColumns(0);
    grid.SetFirstColumn(1);
    grid.UpdateLayout();
    EXPECT_EQ(grid.FirstColumn(), 0);
}

TEST_F(GridFixture, CollapsedChildrenNeitherCountNorTakeACellOfTheirOwn)
{
    const auto items = AddChildren(5, {1});
    grid.setSize(QSizeF(100, 100));
    grid.UpdateLayout();
    EXPECT_EQ(grid.ComputedRows(), 2);
    EXPECT_EQ(grid.ComputedColumns(), 2);
    // The hidden child is placed on the next free cell without using it up, so the following
    // visible child gets the same position.
    EXPECT_EQ(items[1]->position(), QPointF(50, 0));
    EXPECT_EQ(items[2]->position(), QPointF(50, 0));
    EXPECT_EQ(items[3]->position(), QPointF(0, 50));
    EXPECT_EQ(items[4]->position(), QPointF(50, 50));
}

TEST(UniformGridProperties, NegativeCountsFail)
{
    UniformGrid grid;
    EXPECT_THROW(grid.SetRows(-1), ArgumentError);
    EXPECT_THROW(grid.SetColumns(-2), ArgumentError);
    // A negative first column is refused at once, unlike one that is too large, which stands until
    // the next layout.
    EXPECT_THROW(grid.SetFirstColumn(-1), ArgumentError);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Columns(), 0);
}
