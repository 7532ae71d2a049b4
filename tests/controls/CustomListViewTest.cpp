/*
 * Checks the row model behind CustomListView: each row exposes its item and a kind computed by a
 * replaceable selector function, whether the items come from a plain list or from an item model.
 * The tests swap sources and selectors and read the kind through RowKindRole, as a view would. The
 * last test covers the rule tying the selected-item command to single selection.
 */
#include "controls/lists/CustomListView.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qt::StringLiterals;

namespace {

// Q_OBJECT is needed for qobject_cast to tell the two fruits apart. As the classes are declared in
// a .cpp file, the moc output has to be included at its end.
class Apple : public QObject
{
    Q_OBJECT
};
class Pear : public QObject
{
    Q_OBJECT
};

// NoFruit is 0, the same number the rows report while no selector is set.
enum FruitKind { NoFruit = 0, AppleRow = 1 };

int FruitRowKind(const QObject* item)
{
    // qobject_cast yields null for a null pointer as well as for another type, so both give
    // NoFruit.
    return qobject_cast<const Apple*>(item) ? AppleRow : NoFruit;
}

int KindAt(const RowKindModel* rows, int row)
{
    return rows->data(rows->index(row, 0), RowKindModel::RowKindRole).toInt();
}

} // namespace

TEST(CustomListViewTest, RowsCarryTheKindOfTheirItem)
{
    Apple apple;
    Pear pear;
    CustomListView list;
    list.SetItemsSource(QVariantList{QVariant::fromValue<QObject*>(&apple), QVariant::fromValue<QObject*>(&pear)});
    RowKindModel* rows = list.Rows();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->roleNames().value(RowKindModel::RowKindRole), "rowKind");
    // Row 0 holds the apple, yet its kind is 0 because no selector has been set. The same row
    // reads 1 once fruits is in place.
    EXPECT_EQ(KindAt(rows, 0), NoFruit);

    RowKindSelector fruits(&FruitRowKind);
    list.SetRowKindOf(&fruits);
    EXPECT_EQ(KindAt(rows, 0), AppleRow);
    EXPECT_EQ(KindAt(rows, 1), NoFruit);
    EXPECT_EQ(rows->ItemAt(1).value<QObject*>(), &pear);
}

// The rows keep to the item-model contract whatever their source does: a plain list, a model whose
// rows come, go, move and change items, a new row-kind function, no source. A break ends the run.
TEST(CustomListViewTest, RowsKeepTheModelContractThroughEveryChangeOfTheirSource)
{
    Apple apple;
    Pear pear;
    CustomListView list;
    // Attached before any source is set, so it watches each later reset, insertion and removal. In
    // Fatal mode a broken rule aborts the run instead of failing one expectation.
    QAbstractItemModelTester tester(list.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.SetItemsSource(QVariantList { QVariant::fromValue<QObject*>(&apple), QVariant::fromValue<QObject*>(&pear) });
    RowKindSelector fruits(&FruitRowKind);
    list.SetRowKindOf(&fruits);

    QStandardItemModel source;
    // The objects are stored under a role named "item", and the rows take their item from there.
    source.setItemRoleNames({ { Qt::UserRole, "item" } });
    const auto fruit = [](QObject* object) {
        // Appending or inserting the row hands it to the source model, which deletes it.
        auto* row = new QStandardItem;
        row->setData(QVariant::fromValue(object), Qt::UserRole);
        return row;
    };
    source.appendRow(fruit(&pear));
    list.SetItemsSource(QVariant::fromValue<QObject*>(&source));
    // The order becomes apple, pear, apple, so row 0 changes from NoFruit to AppleRow.
    source.insertRow(0, fruit(&apple));
    source.appendRow(fruit(&apple));
    ASSERT_EQ(list.Rows()->rowCount(), 3);
    EXPECT_EQ(KindAt(list.Rows(), 0), AppleRow);
    source.moveRow(QModelIndex(), 2, QModelIndex(), 0);
    // A row that now holds an item of another kind takes it over.
    int pearRow = 0;
    // The pear is searched for instead of assumed at a fixed row, so the check holds whatever
    // order the move leaves.
    while (pearRow < list.Rows()->Count() && list.Rows()->ItemAt(pearRow).value<QObject*>() != &pear)
        ++pearRow;
    ASSERT_LT(pearRow, list.Rows()->Count());
    EXPECT_EQ(KindAt(list.Rows(), pearRow), NoFruit);
    // Replacing the object in place has to refresh the kind as well: the same row goes from
    // NoFruit to AppleRow.
    source.item(pearRow)->setData(QVariant::fromValue<QObject*>(&apple), Qt::UserRole);
    EXPECT_EQ(KindAt(list.Rows(), pearRow), AppleRow);
    // Two of three rows go, and dropping the selector must not alter the count, so one remains.
    source.removeRows(0, 2);
    list.SetRowKindOf(nullptr);
    EXPECT_EQ(list.Rows()->rowCount(), 1);
    list.SetItemsSource(QVariant());
    EXPECT_EQ(list.Rows()->rowCount(), 0);
}

TEST(CustomListViewTest, SelectedCommandNeedsSingleSelection)
{
    CustomListView list;
    QObject command;
    list.SetSelectionMode(CustomListView::Selection::Multiple);
    try {
        list.SetItemSelectedCommand(&command);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "SelectionMode is not Single.");
    }
    list.SetSelectionMode(CustomListView::Selection::Single);
    // The same command is accepted once the mode is Single, so the mode has to be set before the
    // command.
    EXPECT_NO_THROW(list.SetItemSelectedCommand(&command));
}

#include "CustomListViewTest.moc"
