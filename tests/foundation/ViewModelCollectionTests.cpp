/*
 * Checks how a view-model list merges fresh items into those it already shows. Items are paired by
 * position and type: a matching row stays the same object and takes the new values, an item of
 * another type is inserted, and surplus rows are removed. ListWatch records the row signals, while
 * pointer comparisons and Titles tell an update in place from a replacement. Updates take turns: a
 * merge finishes at once when the turn is free and queues otherwise, and WaitFor waits for its
 * end.
 */
#include <gtest/gtest.h>

#include "MergeTestViewModels.h"
#include "foundation/async/TaskCompletionSource.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThreadPool>

using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::Tests;
using namespace Qt::StringLiterals;
using Qorvalynx::Async::TaskCompletionSource;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::Infrastructure::ArgumentOutOfRangeException;

namespace {

// Watches a list as a bound view would: structure checks plus every row notification.
struct ListWatch
{
    explicit ListWatch(ViewModelCollection& list)
        : tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal)
        , inserted(&list, &QAbstractItemModel::rowsInserted)
        , removed(&list, &QAbstractItemModel::rowsRemoved)
        , reset(&list, &QAbstractItemModel::modelReset)
    {
    }
    // In Fatal mode the first breach of the item model's rules ends the process, so each test that
    // uses a ListWatch also checks that row signals and row counts agree.
    QAbstractItemModelTester tester;
    // Records the signal's arguments as parent, first row, last row; the tests read the first row
    // at position 1.
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy reset;
};

// Flattens the list to text in order. Headers get a "#" prefix so that a header and a row with the
// same title stay distinct; an item that is neither is skipped.
std::vector<QString> Titles(const ViewModelCollection& list)
{
    std::vector<QString> titles;
    for (const auto& item : list.ItemList()) {
        if (auto* row = dynamic_cast<RowViewModel*>(item.get()))
            titles.push_back(row->Title());
        else if (auto* header = dynamic_cast<HeaderViewModel*>(item.get()))
            titles.push_back(u"#"_s + header->Title());
    }
    return titles;
}

// Gives a braced list of rows and headers one common item type. The shared pointers are copied, so
// a test keeps its own and can later compare identity.
ViewModelCollection::Items Items(std::initializer_list<ViewModelCollection::Item> items)
{
    return ViewModelCollection::Items(items);
}

} // namespace

TEST(ViewModelCollectionTest, MergeThatKeepsTheShapeUpdatesInPlaceAndNotifiesOnlyChangedValues)
{
    auto header = MakeHeader(u"A"_s);
    auto row1 = MakeRow(1, u"one"_s, 1);
    auto row2 = MakeRow(2, u"two"_s, 2);
    ViewModelCollection list(Items({ header, row1, row2 }));
    ListWatch watch(list);
    // These watch the view models themselves, because a value can change without any row signal
    // from the list.
    QSignalSpy row1Changes(row1.get(), &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged);
    QSignalSpy row2Changes(row2.get(), &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged);
    QSignalSpy headerChanges(header.get(), &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged);

    auto update = list.Update(Items({ MakeHeader(u"A"_s), MakeRow(1, u"one"_s, 5), MakeRow(2, u"two"_s, 2) }));
    EXPECT_TRUE(update.isReady()); // the turn was free: merged before Update returned
    WaitFor(update);

    EXPECT_EQ(watch.inserted.count(), 0);
    EXPECT_EQ(watch.removed.count(), 0);
    EXPECT_EQ(watch.reset.count(), 0);
    // Compares pointers: the old header and rows are still in place, and the fresh ones only
    // supplied values.
    EXPECT_EQ(list.At(0), header);
    EXPECT_EQ(list.At(1), row1);
    EXPECT_EQ(list.At(2), row2);
    // Each row keeps its record (the fresh one is equal by id); only the changed Score notifies.
    EXPECT_EQ(headerChanges.count(), 0);
    EXPECT_EQ(row2Changes.count(), 0);
    ASSERT_EQ(row1Changes.count(), 1);
    // The signal's first argument is the name of the changed property.
    EXPECT_EQ(row1Changes.at(0).at(0).toString(), u"Score"_s);
    EXPECT_EQ(row1->Score(), 5);
}

TEST(ViewModelCollectionTest, HeaderArrivingInTheMiddleIsInsertedAndNothingIsRemoved)
{
    auto a = MakeRow(1, u"A"_s);
    auto b = MakeRow(2, u"B"_s);
    ViewModelCollection list(Items({ a, b }));
    ListWatch watch(list);

    // Row A matches at position 0. At position 1 a header meets row B, whose type differs, so the
    // header is inserted there; B then meets "B2" and is updated in place.
    WaitFor(list.Update(Items({ MakeRow(1, u"A"_s), MakeHeader(u"X"_s), MakeRow(2, u"B2"_s) })));

    ASSERT_EQ(watch.inserted.count(), 1);
    EXPECT_EQ(watch.inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(watch.removed.count(), 0);
    EXPECT_EQ(Titles(list), (std::vector<QString> { u"A"_s, u"#X"_s, u"B2"_s }));
    EXPECT_EQ(list.At(0), a);
    EXPECT_EQ(list.At(2), b); // the old B took the new B's values
}

TEST(ViewModelCollectionTest, RowGoneAtTheFrontShiftsValuesAndRemovesTheLastRow)
{
    auto r1 = MakeRow(1, u"R1"_s);
    auto r2 = MakeRow(2, u"R2"_s);
    auto r3 = MakeRow(3, u"R3"_s);
    ViewModelCollection list(Items({ r1, r2, r3 }));
    ListWatch watch(list);

    // Rows are paired by position and not by id: r1 takes the values of R2, r2 those of R3, and r3
    // is left over. One removal at the end is enough, though the record that vanished was the
    // first.
    WaitFor(list.Update(Items({ MakeRow(2, u"R2"_s), MakeRow(3, u"R3"_s) })));

    EXPECT_EQ(watch.inserted.count(), 0);
    ASSERT_EQ(watch.removed.count(), 1);
    EXPECT_EQ(watch.removed.at(0).at(1).toInt(), 2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0), r1);
    EXPECT_EQ(list.At(1), r2);
    EXPECT_EQ(Titles(list), (std::vector<QString> { u"R2"_s, u"R3"_s }));
    // The old view model now carries the next record, so code must not assume a row keeps the id
    // it began with.
    EXPECT_EQ(r1->Model()->Id, 2);
}

TEST(ViewModelCollectionTest, EmptyListIsFilledRowByRowAndEmptyResultClearsWithOneReset)
{
    ViewModelCollection list;
    ListWatch watch(list);
    QSignalSpy count(&list, &ViewModelCollection::CountChanged);
    WaitFor(list.Update(Items({ MakeRow(1, u"a"_s), MakeHeader(u"h"_s) })));
    // One insertion signal per item, two in all, and not one signal for the whole block.
    EXPECT_EQ(watch.inserted.count(), 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.data(list.index(1), ViewModelCollection::TypeNameRole).toString(), u"HeaderViewModel"_s);
    EXPECT_EQ(list.data(list.index(0), ViewModelCollection::ItemRole).value<QObject*>(), list.At(0).get());
    EXPECT_EQ(list.roleNames().value(ViewModelCollection::ItemRole), QByteArray("item"));

    // The cast selects the overload that takes a collection pointer; a null source counts as an
    // empty result.
    WaitFor(list.Update(static_cast<const ViewModelCollection*>(nullptr)));
    EXPECT_EQ(watch.reset.count(), 1);
    EXPECT_EQ(list.Count(), 0);
    // Two insertions and one reset make three changes of the count.
    EXPECT_EQ(count.count(), 3);

    auto first = ViewModelCollection::Empty();
    auto second = ViewModelCollection::Empty();
    // Two calls give two separate collections, so filling one cannot show up in the other.
    EXPECT_NE(first.get(), second.get());
}

TEST(ViewModelCollectionTest, UpdateRangeChecksItsIndicesBeforeAnythingChanges)
{
    ViewModelCollection list(Items({ MakeRow(1, u"a"_s), MakeRow(2, u"b"_s) }));
    // Expects the call to throw and to name the given parameter. ADD_FAILURE does not return, so
    // the remaining index pairs are still checked.
    auto expectParam = [&](int from, int to, const QString& name) {
        try {
            WaitFor(list.UpdateRange({}, from, to));
            ADD_FAILURE() << from << ".." << to;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    };
    // With two rows the valid indices are 0 and 1, so 2 lies outside.
    expectParam(2, 1, u"fromIndex"_s);
    expectParam(-1, 1, u"fromIndex"_s);
    // Here the start is valid and the end is one past the last row, so toIndex is blamed.
    expectParam(0, 2, u"toIndex"_s);
    // Both indices exist, but the range runs backwards, and that is reported on fromIndex.
    expectParam(1, 0, u"fromIndex"_s);
    EXPECT_EQ(list.Count(), 2);
    // No turn was taken: the next merge runs at once.
    EXPECT_TRUE(list.Update(Items({ MakeRow(1, u"a"_s) })).isReady());
}

TEST(ViewModelCollectionTest, UpdateRangeMergesOnlyTheSlice)
{
    auto before = MakeRow(1, u"before"_s);
    auto s1 = MakeRow(2, u"s1"_s);
    auto s2 = MakeRow(3, u"s2"_s);
    auto after = MakeRow(4, u"after"_s);
    ViewModelCollection list(Items({ before, s1, s2, after }));
    ListWatch watch(list);

    // An empty result removes exactly the slice.
    ViewModelCollection removal(Items({ MakeRow(1, u"x"_s), MakeRow(2, u"y"_s), MakeRow(3, u"z"_s) }));
    // Both ends are inclusive, so 1 to 1 means exactly one row.
    WaitFor(removal.UpdateRange({}, 1, 1));
    EXPECT_EQ(Titles(removal), (std::vector<QString> { u"x"_s, u"z"_s }));

    // A longer slice inserts its extra rows; the row after the slice keeps its view model and values.
    WaitFor(list.UpdateRange(Items({ MakeRow(2, u"n1"_s), MakeRow(3, u"n2"_s), MakeRow(5, u"n3"_s) }), 1, 2));
    EXPECT_EQ(Titles(list), (std::vector<QString> { u"before"_s, u"n1"_s, u"n2"_s, u"n3"_s, u"after"_s }));
    EXPECT_EQ(list.At(1), s1);
    EXPECT_EQ(list.At(2), s2);
    // The row after the slice moved from position 3 to 4 when one extra row was inserted, yet it
    // is the same object.
    EXPECT_EQ(list.At(4), after);
    // The counter shows the row was not even offered new values, which equal titles alone would
    // not prove.
    EXPECT_EQ(after->updates, 0);
    EXPECT_EQ(watch.removed.count(), 0);

    // A shorter slice removes its surplus and leaves the rest alone.
    WaitFor(list.UpdateRange(Items({ MakeRow(2, u"m1"_s) }), 1, 3));
    // The slice 1 to 3 held n1, n2 and n3: the first took the title m1, and the other two were
    // removed.
    EXPECT_EQ(Titles(list), (std::vector<QString> { u"before"_s, u"m1"_s, u"after"_s }));
    EXPECT_EQ(list.At(2), after);

    // A row of another type in the slice is inserted before the old one.
    WaitFor(list.UpdateRange(Items({ MakeHeader(u"H"_s), MakeRow(2, u"k1"_s) }), 1, 1));
    // The header does not match m1's type, so it goes in at position 1; m1 moves to 2 and takes
    // the title k1. The slice grows from one row to two.
    EXPECT_EQ(Titles(list), (std::vector<QString> { u"before"_s, u"#H"_s, u"k1"_s, u"after"_s }));
}

TEST(ViewModelCollectionTest, UpdatesRunOneAfterTheOtherInTheOrderTheyBegan)
{
    ViewModelCollection list(Items({ MakeRow(1, u"start"_s) }));
    TaskCompletionSource<> gate;
    std::vector<QString> seen;
    // The holder takes the turn and then suspends at the gate, which forces everything started
    // after it to queue.
    auto holder = list.UpdateActionAsync([&]() -> QCoro::Task<> {
        co_await gate.Task();
        seen.push_back(Titles(list).front());
    });
    auto second = list.Update(Items({ MakeRow(1, u"second"_s) }));
    auto third = list.Update(Items({ MakeRow(1, u"third"_s) }));
    // Begun last, so it sees the list after both queued merges.
    auto probe = list.UpdateAction([&] { seen.push_back(Titles(list).front()); });
    EXPECT_FALSE(second.isReady());
    EXPECT_EQ(Titles(list).front(), u"start"_s);

    gate.SetResult();
    // Turns follow starting order, so once the probe has finished, the holder and both merges have
    // finished too.
    WaitFor(probe);
    EXPECT_TRUE(holder.isReady());
    EXPECT_TRUE(second.isReady());
    // The holder read "start" before any merge ran. The probe read "third", as the value "second"
    // had already been overwritten.
    EXPECT_EQ(seen, (std::vector<QString> { u"start"_s, u"third"_s }));
    EXPECT_EQ(Titles(list), (std::vector<QString> { u"third"_s }));

    // A failing action gives the turn back.
    EXPECT_THROW(WaitFor(list.UpdateAction([] { throw std::runtime_error("merge failed"); })), std::runtime_error);
    EXPECT_TRUE(list.Update(Items({})).isReady());
}

TEST(ViewModelCollectionTest, RefreshItemMatchesExactConcreteTypesOnly)
{
    auto row = MakeRow(1, u"a"_s);
    auto derived = MakeRow<OtherRowViewModel>(1, u"b"_s);
    // Both rows have id 1, so only the concrete type can be the reason for the refusal. The next
    // line swaps the two to show that neither direction is accepted.
    EXPECT_FALSE(ViewModelCollection::RefreshItem(row.get(), derived.get()));
    EXPECT_FALSE(ViewModelCollection::RefreshItem(derived.get(), row.get()));
    EXPECT_EQ(row->Title(), u"a"_s);
    // The temporary row lives until the end of the full expression, so its raw pointer stays valid
    // during the call.
    EXPECT_TRUE(ViewModelCollection::RefreshItem(row.get(), MakeRow(1, u"c"_s).get()));
    EXPECT_EQ(row->Title(), u"c"_s);
}

TEST(ViewModelCollectionTest, RowThatDeclinesTheNewValuesIsReplacedWhereItStands)
{
    // A row whose template follows its record's state (a live match that finished) gives its
    // place to the fresh row; the rows around it still update in place.
    auto r1 = MakeRow<KindRowViewModel>(1, u"live"_s);
    auto r2 = MakeRow<KindRowViewModel>(2, u"live"_s);
    auto r3 = MakeRow<KindRowViewModel>(3, u"live"_s);
    ViewModelCollection list(Items({ r1, r2, r3 }));
    ListWatch watch(list);

    auto finished = MakeRow<KindRowViewModel>(2, u"finished"_s);
    WaitFor(list.Update(Items({ MakeRow<KindRowViewModel>(1, u"live"_s), finished, MakeRow<KindRowViewModel>(3, u"live"_s) })));

    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0), r1);
    // The fresh object itself enters the list here, unlike a normal merge, where it would only
    // supply values.
    EXPECT_EQ(list.At(1), finished);
    EXPECT_EQ(list.At(2), r3);
    ASSERT_EQ(watch.removed.count(), 1);
    ASSERT_EQ(watch.inserted.count(), 1);
    // Removal and insertion are both at row 1, so the neighbours are not touched and the count
    // ends where it began.
    EXPECT_EQ(watch.removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(watch.inserted.at(0).at(1).toInt(), 1);

    // The same within a slice: the slice keeps its length.
    auto again = MakeRow<KindRowViewModel>(3, u"finished"_s);
    WaitFor(list.UpdateRange(Items({ again }), 2, 2));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(2), again);
    EXPECT_EQ(list.At(1), finished);
    // Both rows have the same concrete type, so matching types are necessary but not sufficient:
    // the row itself can still decline.
    EXPECT_FALSE(ViewModelCollection::RefreshItem(r1.get(), again.get()));
}

TEST(ViewModelCollectionTest, PreparedMergeLeavesUnchangedRowsAloneAndMergesChangedOnesInFull)
{
    auto same = MakeRow(1, u"one"_s, 1);
    auto scored = MakeRow(2, u"two"_s, 2);
    auto touched = MakeRow(3, u"three"_s, 3);
    ViewModelCollection list(Items({ MakeHeader(u"A"_s), same, scored, touched }));
    const auto firstRecord = same->Model();
    QSignalSpy sameChanges(same.get(), &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged);
    QSignalSpy scoredChanges(scored.get(), &Qorvalynx::Infrastructure::PropertyChangedBase::PropertyChanged);

    // Built and compared away from the list, as a refresh does on a worker.
    const auto fresh = Items({ MakeHeader(u"A"_s), MakeRow(1, u"one"_s, 1), MakeRow(2, u"two"_s, 5), MakeRow(3, u"three"_s, 3) });
    // Compares current and fresh rows ahead of time without changing the list. The same fresh
    // items then go to Update, which can pass over rows found equal.
    ViewModelCollection::PrepareMerge(list.ItemList(), fresh);
    // A row that changes between the comparison and the merge is merged in full.
    touched->SetTitle(u"changed meanwhile"_s);

    WaitFor(list.Update(fresh));

    EXPECT_EQ(same->updates, 0) << "an unchanged row is passed over";
    EXPECT_EQ(sameChanges.count(), 0);
    EXPECT_EQ(same->Model(), firstRecord);
    // The changed row is merged as a whole, yet only Score differs (2 to 5), so one property
    // notifies.
    EXPECT_EQ(scored->updates, 1);
    ASSERT_EQ(scoredChanges.count(), 1);
    EXPECT_EQ(scoredChanges.at(0).at(0).toString(), u"Score"_s);
    // This row was equal when compared and edited afterwards. Had the merge relied on the earlier
    // comparison, the title "changed meanwhile" would have stayed.
    EXPECT_EQ(touched->updates, 1);
    EXPECT_EQ(touched->Title(), u"three"_s);

    // A merge that was not prepared compares every row.
    WaitFor(list.Update(Items({ MakeHeader(u"A"_s), MakeRow(1, u"one"_s, 1), MakeRow(2, u"two"_s, 5), MakeRow(3, u"three"_s, 3) })));
    // The counter goes from 0 to 1 because the row is merged this time, but equal values still
    // send no notification.
    EXPECT_EQ(same->updates, 1);
    EXPECT_EQ(sameChanges.count(), 0);
}

TEST(ViewModelCollectionTest, RowsAMergeDidNotTakeReleaseTheirDataAndTheListKeepsItsOwn)
{
    auto kept = MakeRow(1, u"one"_s, 1);
    ViewModelCollection list(Items({ kept }));
    auto unused = MakeRow(1, u"one"_s, 2);
    auto added = MakeRow(2, u"two"_s, 3);
    const auto fresh = Items({ unused, added });
    // The first fresh row only gives its values to kept, while the second has no counterpart and
    // enters the list itself.
    WaitFor(list.Update(fresh));
    ASSERT_EQ(list.Count(), 2);
    ASSERT_EQ(list.At(1), added);

    QPointer<QObject> unusedObject = unused.get();
    // Drops the test's own pointers. The unused row is then still held by fresh, and the added one
    // by fresh and the list.
    unused.reset();
    added.reset();
    ViewModelCollection::ReleaseUnused(fresh);
    // The release hands work to the thread pool, so the test waits for it to finish before
    // checking.
    QThreadPool::globalInstance()->waitForDone();

    // The view model still exists because fresh holds it; only its contents were given up.
    ASSERT_FALSE(unusedObject.isNull());
    EXPECT_EQ(static_cast<RowViewModel*>(fresh[0].get())->Title(), QString()) << "its values went to the thread pool";
    EXPECT_EQ(static_cast<RowViewModel*>(fresh[0].get())->Model(), nullptr);
    EXPECT_EQ(kept->Title(), u"one"_s);
    // The score 2 came from the unused row, so emptying that row did not disturb what the merge
    // had copied.
    EXPECT_EQ(kept->Score(), 2);
    EXPECT_EQ(static_cast<RowViewModel*>(list.At(1).get())->Title(), u"two"_s) << "a row the list took keeps its values";
}

TEST(ViewModelCollectionTest, ARowHandedToScriptStaysTheLists)
{
    auto row = MakeRow(1, u"one"_s);
    QPointer<QObject> watched = row.get();
    ViewModelCollection list(Items({ row }));
    // Leaves the list as the row's owner, so a wrong deletion by script would not be hidden by the
    // test's pointer.
    row.reset();
    QJSEngine engine;
    // The list lives on the stack, so the engine must not try to delete it.
    QQmlEngine::setObjectOwnership(&list, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty(u"list"_s, engine.newQObject(&list));

    // An object an invokable method returns becomes script's unless its owner says otherwise.
    engine.evaluate(u"(function() { var row = list.Get(0); return row.Title; })()"_s);
    engine.collectGarbage();
    // A deferred deletion waits for its event to be delivered. Delivering it here makes a wrongly
    // collected row disappear before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // QPointer becomes null when its object is destroyed, so this detects the deletion without
    // touching freed memory.
    ASSERT_FALSE(watched.isNull()) << "the garbage collector destroyed a row of the list";
    EXPECT_EQ(list.At(0).get(), watched.data());
}
