/*
 * Checks a model that flattens groups and their child rows into one list, each group followed by
 * its rows. Small source models make real edits with the matching Qt signals, and the tests
 * compare the flat result by object names. Groups come either from a fixed variant list or from a
 * list model that can itself change. A model tester watches the fixture's model throughout, so
 * inconsistent signals abort the run even where no expectation looks at them. The classes with
 * Q_OBJECT are defined in this source, which is why its moc output is included at the end.
 */
#include "controls/ControlErrors.h"
#include "controls/lists/GroupedItemsModel.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace Qorvalynx::Controls;
using namespace Qt::StringLiterals;

namespace {

class Row : public QObject
{
    Q_OBJECT
public:
    explicit Row(QString name) { setObjectName(name); }
};

// A small list model of rows (role "item") with the edits a merging list makes.
class RowCollection : public QAbstractListModel
{
    Q_OBJECT
public:
    // Owns the rows; the model hands out bare pointers that die with the row's removal,
    // replacement or reset.
    std::vector<std::unique_ptr<Row>> rows;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::UserRole || index.row() >= int(rows.size()))
            return {};
        // Stored as a plain QObject pointer, because Flat asks the variant for exactly that type.
        return QVariant::fromValue(static_cast<QObject*>(rows[index.row()].get()));
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

    void Insert(int at, const QStringList& names)
    {
        // Qt takes an inclusive last row: two names at 0 announce rows 0 to 1. The list must not
        // be empty, or last would fall before first.
        beginInsertRows({}, at, at + int(names.size()) - 1);
        for (int i = 0; i < names.size(); ++i)
            rows.insert(rows.begin() + at + i, std::make_unique<Row>(names[i]));
        endInsertRows();
    }
    void Remove(int first, int count)
    {
        // Remove(1, 3) announces rows 1 to 3 inclusive, while the erase below uses an exclusive
        // end of 4.
        beginRemoveRows({}, first, first + count - 1);
        rows.erase(rows.begin() + first, rows.begin() + first + count);
        endRemoveRows();
    }
    void Replace(int first, const QStringList& names)
    {
        // Each old row is destroyed here, before dataChanged goes out, so a listener must not
        // follow its former pointers while handling the signal. The row count stays the same, and
        // the range has to exist already.
        for (int i = 0; i < names.size(); ++i)
            rows[first + i] = std::make_unique<Row>(names[i]);
        emit dataChanged(index(first), index(first + int(names.size()) - 1));
    }
    void Move(int from, int to)
    {
        // Qt counts the destination before the row is taken out. Move(0, 2) on three rows
        // therefore announces destination 3, while the insert after the erase uses 2; moving
        // upwards, as in Move(2, 0), needs no correction.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        auto row = std::move(rows[from]);
        rows.erase(rows.begin() + from);
        rows.insert(rows.begin() + to, std::move(row));
        endMoveRows();
    }
    void ResetTo(const QStringList& names)
    {
        beginResetModel();
        rows.clear();
        for (const auto& name : names)
            rows.push_back(std::make_unique<Row>(name));
        endResetModel();
    }
};

// A group whose child collection can be exchanged. The collection is found by the property name
// "Items", and the notify signal is what tells a watcher about an exchange. The collection is not
// owned and may be null.
class Group : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ Items NOTIFY ItemsChanged)
public:
    explicit Group(QString name, QObject* items) : _items(items) { setObjectName(name); }
    QObject* Items() const { return _items; }
    void SetItems(QObject* items)
    {
        _items = items;
        emit ItemsChanged();
    }
signals:
    void ItemsChanged();

private:
    QObject* _items;
};

// Three groups with two, zero and one rows, in a list model of groups.
struct GroupedFixture
{
    // Sources and groups are declared before the model, so they are destroyed after it and the
    // model never outlives what it watches.
    RowCollection rowsA, rowsB, rowsC, groups;
    std::vector<std::unique_ptr<Group>> groupObjects;
    GroupedItemsModel model;
    // Checks the model after its signals and ends the program on the first inconsistency, such as
    // a wrong row range. Declared last, it goes before the model does.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    GroupedFixture()
    {
        rowsA.Insert(0, {u"a1"_s, u"a2"_s});
        rowsC.Insert(0, {u"c1"_s});
        groupObjects.push_back(std::make_unique<Group>(u"A"_s, &rowsA));
        groupObjects.push_back(std::make_unique<Group>(u"B"_s, &rowsB));
        groupObjects.push_back(std::make_unique<Group>(u"C"_s, &rowsC));
        QVariantList list;
        for (auto& group : groupObjects)
            list << QVariant::fromValue(static_cast<QObject*>(group.get()));
        // A variant list sends no signals, so with this source only the rows and the Items
        // property of the groups can change, not the set of groups.
        model.SetGroupItemsSource(list, u"Items"_s);
    }

    // Reads the flat list as names; a row that holds no object, or a null one, shows up as "?".
    QStringList Flat() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) {
            QObject* item = model.ItemAt(row).value<QObject*>();
            names << (item ? item->objectName() : u"?"_s);
        }
        return names;
    }
};

} // namespace

TEST(GroupedItemsModelTest, GroupsAreFollowedByTheirRows)
{
    GroupedFixture f;
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"a2"_s, u"B"_s, u"C"_s, u"c1"_s}));
    EXPECT_TRUE(f.model.IsGroupAt(0));
    EXPECT_FALSE(f.model.IsGroupAt(1));
    // Flat row 3 is the header of the empty group B and row 5 is c1, the last row.
    EXPECT_TRUE(f.model.data(f.model.index(3), GroupedItemsModel::IsGroupRole).toBool());
    EXPECT_FALSE(f.model.data(f.model.index(5), GroupedItemsModel::IsGroupRole).toBool());
}

TEST(GroupedItemsModelTest, InsertedRowsLandRightAfterTheirGroup)
{
    GroupedFixture f;
    // B has no rows yet, so its first one has only the header at row 3 to follow and lands at row
    // 4.
    f.rowsB.Insert(0, {u"b1"_s});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"a2"_s, u"B"_s, u"b1"_s, u"C"_s, u"c1"_s}));
    // Child index 1 of A becomes flat row 2: the header's row 0, plus one for the header, plus 1.
    f.rowsA.Insert(1, {u"x"_s, u"y"_s});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"x"_s, u"y"_s, u"a2"_s, u"B"_s, u"b1"_s, u"C"_s, u"c1"_s}));
}

TEST(GroupedItemsModelTest, RemovingAndReplacingRangesKeepsTheFlatListInStep)
{
    GroupedFixture f;
    f.rowsA.Insert(2, {u"a3"_s, u"a4"_s});
    // A holds a1 to a4 at this point; removing three from index 1 leaves a1 and crosses the border
    // between the first and the second insert.
    f.rowsA.Remove(1, 3);
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"B"_s, u"C"_s, u"c1"_s}));
    f.rowsC.Insert(1, {u"c2"_s, u"c3"_s});
    // Replaces c1, c2 and c3 in one range, so every row of the group has to be read again without
    // a change in count.
    f.rowsC.Replace(0, {u"r1"_s, u"r2"_s, u"r3"_s});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"B"_s, u"C"_s, u"r1"_s, u"r2"_s, u"r3"_s}));
    f.rowsC.Move(0, 2);
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"B"_s, u"C"_s, u"r2"_s, u"r3"_s, u"r1"_s}));
}

TEST(GroupedItemsModelTest, ResetAndReplacedChildCollectionsAreShownAnew)
{
    GroupedFixture f;
    // C grows from one row to two through a reset of its own collection; the other groups must
    // stay as they are.
    f.rowsC.ResetTo({u"n1"_s, u"n2"_s});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"a2"_s, u"B"_s, u"C"_s, u"n1"_s, u"n2"_s}));

    RowCollection other;
    other.Insert(0, {u"o1"_s});
    // A goes from two rows to one, which also shifts the headers behind it.
    f.groupObjects[0]->SetItems(&other);
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"o1"_s, u"B"_s, u"C"_s, u"n1"_s, u"n2"_s}));
    // The former collection is no longer watched.
    f.rowsA.Insert(0, {u"stale"_s});
    EXPECT_EQ(f.model.rowCount(), 6);
    other.Insert(1, {u"o2"_s});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"o1"_s, u"o2"_s, u"B"_s, u"C"_s, u"n1"_s, u"n2"_s}));

    // A null collection counts as an empty one: B had no rows, its header stays, and the total
    // remains 7.
    f.groupObjects[1]->SetItems(nullptr);
    EXPECT_EQ(f.model.rowCount(), 7);
}

TEST(GroupedItemsModelTest, ANewGroupSourceDropsTheWatchersOfTheOldOne)
{
    GroupedFixture f;
    RowCollection rows;
    rows.Insert(0, {u"z1"_s});
    Group solo(u"Z"_s, &rows);
    f.model.SetGroupItemsSource(QVariantList{QVariant::fromValue(static_cast<QObject*>(&solo))}, u"Items"_s);
    EXPECT_EQ(f.Flat(), (QStringList{u"Z"_s, u"z1"_s}));

    // Tries the three ways the old source could still reach the model: a row insert, a reset and
    // an exchanged child collection.
    f.rowsA.Insert(0, {u"old"_s});
    f.rowsC.ResetTo({});
    f.groupObjects[0]->SetItems(&f.rowsB);
    EXPECT_EQ(f.Flat(), (QStringList{u"Z"_s, u"z1"_s}));
}

TEST(GroupedItemsModelTest, GroupsFromAnItemModelAndTheirTypes)
{
    RowCollection rowsA;
    rowsA.Insert(0, {u"a1"_s});
    Group a(u"A"_s, &rowsA);
    // A model of groups: rows whose "item" is the group.
    class Groups : public QAbstractListModel
    {
    public:
        QObject* group = nullptr;
        int rowCount(const QModelIndex& = {}) const override { return 1; }
        QVariant data(const QModelIndex&, int role) const override
        {
            return role == Qt::UserRole ? QVariant::fromValue(group) : QVariant();
        }
        QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }
    } groups;
    groups.group = &a;
    GroupedItemsModel model;
    // The whole collection of groups is passed as one object here; its single group and that
    // group's single row give the two flat rows.
    model.SetGroupItemsSource(QVariant::fromValue(static_cast<QObject*>(&groups)), u"Items"_s);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.GroupTypes().contains(QByteArray("Group")) || model.GroupTypes().size() == 1);
}

TEST(GroupedItemsModelTest, ASourceThatIsNoCollectionFailsAndNoneEmptiesTheList)
{
    GroupedFixture f;
    try {
        f.model.SetGroupItemsSource(42, u"Items"_s);
        FAIL() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "The provided items source is not a collection");
    }
    // A refused source leaves the former content in place, all 6 rows of it.
    EXPECT_EQ(f.model.rowCount(), 6);
    EXPECT_THROW(f.model.SetGroupItemsSource(u"text"_s, u"Items"_s), ArgumentError);

    // An invalid variant, unlike a wrong type, is accepted and clears both the rows and the known
    // group types.
    f.model.SetGroupItemsSource(QVariant(), u"Items"_s);
    EXPECT_EQ(f.model.rowCount(), 0);
    EXPECT_TRUE(f.model.GroupTypes().isEmpty());
}

namespace {

// A list model of groups (role "item") with the edits a merging list makes to them.
class GroupCollection : public QAbstractListModel
{
public:
    // Not owned: the groups must outlive this collection or be removed from it first.
    std::vector<QObject*> groups;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(groups.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::UserRole || index.row() >= int(groups.size()))
            return {};
        return QVariant::fromValue(groups[index.row()]);
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

    void Insert(int at, std::vector<QObject*> added)
    {
        beginInsertRows({}, at, at + int(added.size()) - 1);
        groups.insert(groups.begin() + at, added.begin(), added.end());
        endInsertRows();
    }
    void Remove(int first, int count)
    {
        beginRemoveRows({}, first, first + count - 1);
        groups.erase(groups.begin() + first, groups.begin() + first + count);
        endRemoveRows();
    }
    void Move(int from, int to)
    {
        // Same rule as for rows: the destination is counted before the group is taken out, hence
        // the extra one when moving down.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        QObject* group = groups[from];
        groups.erase(groups.begin() + from);
        groups.insert(groups.begin() + to, group);
        endMoveRows();
    }
};

} // namespace

TEST(GroupedItemsModelTest, GroupsInsertedRemovedAndMovedInTheSourceAreFollowedRowByRow)
{
    GroupedFixture f;
    GroupCollection groups;
    // The same groups as in the fixture's variant list, so the flat list has to come out the same
    // from this kind of source.
    for (auto& group : f.groupObjects)
        groups.groups.push_back(group.get());
    f.model.SetGroupItemsSource(QVariant::fromValue(static_cast<QObject*>(&groups)), u"Items"_s);
    ASSERT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"a2"_s, u"B"_s, u"C"_s, u"c1"_s}));

    // The spies start after the source is set, so they count only what the edits below cause.
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&f.model, &QAbstractItemModel::rowsMoved);

    // A group with rows arrives between A and B: its header and rows in one insert.
    RowCollection rowsD;
    rowsD.Insert(0, {u"d1"_s});
    Group d(u"D"_s, &rowsD);
    groups.Insert(1, {&d});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"a2"_s, u"D"_s, u"d1"_s, u"B"_s, u"C"_s, u"c1"_s}));
    ASSERT_EQ(inserted.count(), 1);
    // A with its two rows fills rows 0 to 2, so D's header and d1 become rows 3 and 4.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);

    // The groups after it keep following their rows at their new places.
    f.rowsC.Insert(1, {u"c2"_s});
    rowsD.Insert(0, {u"d0"_s});
    EXPECT_EQ(f.Flat(), (QStringList{u"A"_s, u"a1"_s, u"a2"_s, u"D"_s, u"d0"_s, u"d1"_s, u"B"_s, u"C"_s, u"c1"_s, u"c2"_s}));

    // The first group goes with its rows.
    groups.Remove(0, 1);
    EXPECT_EQ(f.Flat(), (QStringList{u"D"_s, u"d0"_s, u"d1"_s, u"B"_s, u"C"_s, u"c1"_s, u"c2"_s}));
    ASSERT_EQ(removed.count(), 1);
    // Source row 0 stands for flat rows 0 to 2: the header A, a1 and a2.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
    f.rowsA.Insert(0, {u"gone"_s});
    EXPECT_EQ(f.model.rowCount(), 7) << "a removed group is no longer watched";

    // Moves both ways.
    groups.Move(0, 2);
    EXPECT_EQ(f.Flat(), (QStringList{u"B"_s, u"C"_s, u"c1"_s, u"c2"_s, u"D"_s, u"d0"_s, u"d1"_s}));
    groups.Move(2, 0);
    EXPECT_EQ(f.Flat(), (QStringList{u"D"_s, u"d0"_s, u"d1"_s, u"B"_s, u"C"_s, u"c1"_s, u"c2"_s}));
    // One signal for each move, although a header and two rows travel together both times.
    EXPECT_EQ(moved.count(), 2);
    // After two moves D must still find its own rows: its child index 0 is flat row 1 again.
    rowsD.Remove(0, 1);
    EXPECT_EQ(f.Flat(), (QStringList{u"D"_s, u"d1"_s, u"B"_s, u"C"_s, u"c1"_s, u"c2"_s}));
    EXPECT_EQ(reset.count(), 0) << "the list is never rebuilt";
}

#include "GroupedItemsModelTest.moc"
