/*
 * Pins down the rules of the collection, string, URI and event helpers, using small scripted fakes
 * where a helper needs a partner. ScriptedSource supplies pages to IncrementalSource, and a test
 * steers the next load by setting its fields through Source(). Clicker plays an event whose
 * handlers are added and removed by id, for the one-shot and weak listeners. List tests check the
 * notifications as well as the final contents, since bound views depend on both.
 */
#include <gtest/gtest.h>

#include "TestViewModels.h"
#include "foundation/async/WaitFor.h"
#include "foundation/helpers/EventAsync.h"
#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/helpers/collections/IncrementalSource.h"
#include "foundation/helpers/collections/ObservableCollection.h"

#include <QAbstractItemModelTester>
#include <qcoro/qcorotimer.h>
#include <QHash>
#include <QSignalSpy>

#include <deque>
#include <list>
#include <map>

using namespace Qorvalynx::Helpers;
using namespace Qorvalynx::Infrastructure;
using namespace Qt::StringLiterals;
using Qorvalynx::Async::WaitFor;

TEST(UriExtensionsTest, CombineAppendsToAFolderAndReplacesALastSegment)
{
    // A base that ends in a slash is a folder and gets the path appended. Without the slash its
    // last segment is replaced, so v4 disappears in the second case. The leading slash of the
    // relative part does not lead back to the host root.
    EXPECT_EQ(UriExtensions::Combine(QUrl(u"https://api.example/mobile/v4/"_s), u"/event/1"_s),
        QUrl(u"https://api.example/mobile/v4/event/1"_s));
    EXPECT_EQ(UriExtensions::Combine(QUrl(u"https://api.example/mobile/v4"_s), u"/event/1"_s),
        QUrl(u"https://api.example/mobile/event/1"_s));
    // Both leading slashes have to go, because a URL starting with // would otherwise name sport
    // as the host. The query is kept.
    EXPECT_EQ(UriExtensions::Combine(QUrl(u"https://api.example/mobile/v4/"_s), QUrl(u"//sport/football?x=1"_s)),
        QUrl(u"https://api.example/mobile/v4/sport/football?x=1"_s));
    // Written as try and catch rather than EXPECT_THROW because the parameter name is checked too;
    // ADD_FAILURE catches the case where nothing is thrown.
    try {
        UriExtensions::Combine(QUrl(u"https://api.example/"_s), QString());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"relativeUri"_s);
    }
    try {
        UriExtensions::Combine(QUrl(u"mobile/v4/"_s), u"event"_s);
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "baseUri is not absolute");
    }
}

TEST(QueueExtensionsTest, DequeueManyTakesFromTheFrontAndRefusesBadCounts)
{
    QQueue<int> queue;
    queue << 1 << 2 << 3;
    try {
        QueueExtensions::DequeueMany(queue, 0);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"n"_s);
    }
    // Asking for four of three items is refused before anything is taken: the next call still gets
    // 1 and 2.
    EXPECT_THROW(QueueExtensions::DequeueMany(queue, 4), ArgumentOutOfRangeException);
    EXPECT_EQ(QueueExtensions::DequeueMany(queue, 2), (QList<int> { 1, 2 }));
    EXPECT_EQ(QueueExtensions::DequeueMany(queue, 1), (QList<int> { 3 }));
    EXPECT_TRUE(queue.isEmpty());

    // The same helper also accepts a standard container, not just QQueue.
    std::deque<QString> words { u"a"_s, u"b"_s };
    EXPECT_EQ(QueueExtensions::DequeueMany(words, 2).size(), 2u);
    EXPECT_TRUE(words.empty());
}

TEST(CollectionExtensionsTest, SequencesDictionariesAndListsFollowTheirRules)
{
    QList<int> a { 1, 2 }, b { 1, 2 }, reversed { 2, 1 }, empty;
    EXPECT_TRUE(EnumerableExtensions::IsCopyOf(&a, &a));
    EXPECT_TRUE(EnumerableExtensions::IsCopyOf(&a, &b));
    // Order counts: the same values in reverse are no copy.
    EXPECT_FALSE(EnumerableExtensions::IsCopyOf(&a, &reversed));
    // Null and empty are different here, while two nulls count as equal.
    EXPECT_FALSE(EnumerableExtensions::IsCopyOf<QList<int>>(nullptr, &empty));
    EXPECT_TRUE(EnumerableExtensions::IsCopyOf<QList<int>>(nullptr, nullptr));

    std::vector<int> collected;
    EnumerableExtensions::Apply(a, [&](int value) { collected.push_back(value); });
    // A null range adds nothing. The cast gives the null pointer an element type, so that the
    // pointer overload can be chosen.
    CollectionExtensions::AddRange(collected, static_cast<const QList<int>*>(nullptr));
    CollectionExtensions::AddRange(collected, reversed);
    // Apply contributed 1, 2 and the reversed list 2, 1; the null range left no trace.
    EXPECT_EQ(collected, (std::vector<int> { 1, 2, 2, 1 }));

    QHash<QString, int> hash;
    DictionaryExtensions::AddOrUpdate(hash, u"k"_s, 1);
    DictionaryExtensions::AddOrUpdate(hash, u"k"_s, 2);
    EXPECT_EQ(hash.value(u"k"_s), 2);
    // A null key gives the fallback rather than an error.
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(hash, QString(), 7), 7);
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(hash, u"k"_s, 7), 2);
    std::map<int, QString> map { { 1, u"one"_s } };
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(map, 2, u"none"_s), u"none"_s);
    // One key is present and one is not; the absent one is skipped silently.
    QList<QString> keys { u"k"_s, u"absent"_s };
    DictionaryExtensions::RemoveRange(hash, &keys);
    EXPECT_TRUE(hash.isEmpty());

    std::list<Qorvalynx::Tests::TestEvent> events { { 1, u"first"_s }, { 2, u"second"_s } };
    auto found = LinkedListExtensions::FindAndRemove(&events, Qorvalynx::Tests::TestEvent { 2, {} });
    EXPECT_EQ(found.Name, u"second"_s); // the stored object, equal by id
    EXPECT_EQ(events.size(), 1u);
    // Without a match a default object comes back, seen by its Id of 0, so a caller cannot tell it
    // from a stored event with that id.
    EXPECT_EQ(LinkedListExtensions::FindAndRemove(&events, Qorvalynx::Tests::TestEvent { 9, {} }).Id, 0);
    EXPECT_THROW(LinkedListExtensions::FindAndRemove<int>(nullptr, 1), ArgumentNullException);

    Qorvalynx::Tests::BindableProbe probe;
    probe.SetScore(12);
    // Score, then the field-backed Field.
    EXPECT_EQ(ObjectExtensions::GetFieldValuesOfType<int>(&probe), (std::vector<int> { 12, 0 }));
    // The probe has no field of type double, so the default value is returned.
    EXPECT_EQ(ObjectExtensions::GetFirstOrDefaultFieldValueOfType<double>(&probe), 0.0);

    // A negative result puts the first argument first: for 5 and 1 it is 1 - 5 = -4, so the larger
    // number leads.
    FuncComparer<int> descending([](const int& x, const int& y) { return y - x; });
    EXPECT_LT(descending.Compare(5, 1), 0);
}

TEST(StringExtensionsTest, IsEmailFindsAnAddressAnywhere)
{
    struct Case
    {
        QString text;
        bool expected;
    };
    // After a single dot, a last label of one letter (o) or six (online) is refused. The same
    // six-letter label passes when another label stands before it, as in mail.club.online.
    for (const auto& c : { Case { QString(), false }, Case { u""_s, false }, Case { u"fan@club.org"_s, true },
             Case { u"write to fan@club.org today"_s, true }, Case { u"fan@club"_s, false },
             Case { u"fan@club.o"_s, false }, Case { u"fan@club.online"_s, false },
             Case { u"fan@mail.club.online"_s, true }, Case { u"fan@club.com.online"_s, true } }) {
        EXPECT_EQ(StringExtensions::IsEmail(c.text), c.expected) << c.text.toStdString();
    }
}

// Every change a bound view sees keeps to the item-model contract; a break ends the run.
TEST(ExtendedObservableCollectionTest, EveryChangeKeepsTheModelContract)
{
    ExtendedObservableCollection<int> list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.AddRange(std::vector<int> { 1, 2, 3, 4 });
    // Takes an index and then a value; the list is now 0, 1, 2, 3, 4, and the next call turns the
    // 2 into 20.
    list.Insert(0, 0);
    list.SetAt(2, 20);
    // The target is the index the item has after the move. The list goes from 0, 1, 20, 3, 4 to 1,
    // 20, 3, 4, 0, and the second move makes it 1, 0, 20, 3, 4.
    list.Move(0, 4);
    list.Move(4, 1);
    list.RemoveAt(3);
    EXPECT_TRUE(list.Remove(20));
    // Only 4 is present and 9 is ignored, which leaves 1, 0.
    list.RemoveRange(std::vector<int> { 4, 9 });
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.data(list.index(1), ObservableCollectionBase::ItemRole).toInt(), 0);
    list.Clear();
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(ExtendedObservableCollectionTest, RemoveRangeAnnouncesCountItemsAndAResetEvenWhenNothingWentAway)
{
    ExtendedObservableCollection<int> list;
    for (int i : { 1, 2, 3 })
        list.Add(i);
    std::vector<CollectionChangeAction> actions;
    // Attached after the items were added, so the log holds nothing but what RemoveRange
    // announces.
    list.AddCollectionChangedHandler([&](const CollectionChange<int>& change) { actions.push_back(change.Action); });
    QSignalSpy properties(&list, &ObservableCollectionBase::PropertyChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

    // No item matches, yet the handlers still get a Reset and the two property names. Here Count
    // is announced without having changed.
    list.RemoveRange(std::vector<int> { 9 });
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(actions, (std::vector<CollectionChangeAction> { CollectionChangeAction::Reset }));
    ASSERT_EQ(properties.count(), 2);
    EXPECT_EQ(properties.at(0).at(0).toString(), u"Count"_s);
    EXPECT_EQ(properties.at(1).at(0).toString(), u"Item[]"_s);
    EXPECT_EQ(reset.count(), 1);

    actions.clear();
    // Each item found is announced as a Remove, and one Reset closes the batch.
    list.RemoveRange(std::vector<int> { 3, 1 });
    EXPECT_EQ(list.ToVector(), (std::vector<int> { 2 }));
    EXPECT_EQ(actions, (std::vector<CollectionChangeAction> { CollectionChangeAction::Remove,
                           CollectionChangeAction::Remove, CollectionChangeAction::Reset }));
}

namespace {

// A fixed answer of the source. The claimed total is independent of the items, so a test can make
// the two disagree.
class ScriptedPage : public IPagedResponse<int>
{
public:
    ScriptedPage(std::vector<int> items, int virtualCount) : _items(std::move(items)), _virtualCount(virtualCount) {}
    std::vector<int> Items() const override { return _items; }
    int VirtualCount() const override { return _virtualCount; }

private:
    std::vector<int> _items;
    int _virtualCount;
};

// Serves pages of 25 items, each item equal to the page number. Requests are logged before the
// delay and the failure, so a failed attempt shows up in requested as well.
class ScriptedSource : public IPagedSource<int>
{
public:
    QCoro::Task<std::shared_ptr<IPagedResponse<int>>> GetPage(int pageNumber) override
    {
        requested.push_back(pageNumber);
        // Without a delay the coroutine finishes without suspending; with one, the caller gets
        // control back while the page is still loading.
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
        if (failNext) {
            // Cleared before the throw, so one setting causes one failure and the retry succeeds.
            failNext = false;
            throw std::runtime_error("page failed");
        }
        // Beyond pagesWithItems a page is empty but still claims virtualCount.
        const int size = pageNumber <= pagesWithItems ? 25 : 0;
        co_return std::make_shared<ScriptedPage>(std::vector<int>(static_cast<size_t>(size), pageNumber), virtualCount);
    }
    std::vector<int> requested;
    // With 25 items a page, a total of 60 is reached on the third page.
    int virtualCount = 60;
    int pagesWithItems = 10;
    bool failNext = false;
    std::chrono::milliseconds delay { 0 };
};

} // namespace

TEST(IncrementalSourceTest, PagesAdvanceOnlyAfterALoadAndEndAtTheCountOrAnEmptyPage)
{
    IncrementalSource<ScriptedSource, int> list;
    EXPECT_TRUE(list.HasMoreItems());
    int requests = 0;
    list.AddMoreItemsRequestedHandler([&] { ++requests; });

    // Asking for a single item still brings the whole page of 25.
    EXPECT_EQ(WaitFor(list.LoadMoreItemsAsync(1)), 25);
    EXPECT_EQ(list.CurrentPage(), 1);
    list.Source()->failNext = true;
    EXPECT_THROW(WaitFor(list.LoadMoreItemsAsync(100)), std::runtime_error);
    EXPECT_EQ(list.CurrentPage(), 1); // the failed page is asked for again
    EXPECT_EQ(WaitFor(list.LoadMoreItemsAsync(100)), 25);
    EXPECT_EQ(list.CurrentPage(), 2);
    EXPECT_TRUE(list.HasMoreItems()); // 50 < 60
    WaitFor(list.LoadMoreItemsAsync(1));
    EXPECT_FALSE(list.HasMoreItems()); // 75 >= 60
    // Page 2 appears twice because its first load failed and did not advance CurrentPage.
    EXPECT_EQ(list.Source()->requested, (std::vector<int> { 1, 2, 2, 3 }));
    EXPECT_EQ(list.Count(), 75);
    // The failed load counts as a request too: four calls, four notifications.
    EXPECT_EQ(requests, 4);

    IncrementalSource<ScriptedSource, int> none;
    // The page still carries 25 items, but a total of 0 means there is nothing further to load.
    none.Source()->virtualCount = 0;
    WaitFor(none.LoadMoreItemsAsync(1));
    EXPECT_FALSE(none.HasMoreItems());

    IncrementalSource<ScriptedSource, int> unknown;
    // This total cannot be reached by counting, so the end has to come from an empty page, here
    // the second.
    unknown.Source()->virtualCount = INT_MAX;
    unknown.Source()->pagesWithItems = 1;
    WaitFor(unknown.LoadMoreItemsAsync(1));
    EXPECT_TRUE(unknown.canFetchMore(QModelIndex()));
    EXPECT_EQ(WaitFor(unknown.LoadMoreItemsAsync(1)), 0);
    EXPECT_FALSE(unknown.HasMoreItems()); // an empty page ends the source
}

TEST(IncrementalSourceTest, AListThatGoesWhileItsPageLoadsTakesNothingMore)
{
    // The page a list asked for arrives after the list has gone (its page was left): the load ends
    // with nothing added, and the source lives until its page is in.
    auto list = std::make_unique<IncrementalSource<ScriptedSource, int>>();
    // The delay suspends the load inside GetPage, which gives the test time to destroy the list in
    // the middle of it.
    list->Source()->delay = std::chrono::milliseconds(20);
    // Held weakly, so the test itself does not keep the source alive and expired() shows who else
    // does.
    std::weak_ptr<ScriptedSource> source = list->Source();
    auto load = list->LoadMoreItemsAsync(1);
    list.reset();
    // The list is gone, so it is the running load that still holds the source.
    EXPECT_FALSE(source.expired());
    EXPECT_EQ(WaitFor(std::move(load)), 0);
    EXPECT_TRUE(source.expired());
}

namespace {

// A tiny event source: handlers by id.
struct Clicker
{
    std::map<int, std::function<void(const int&)>> handlers;
    int nextId = 0;
    int Add(std::function<void(const int&)> handler)
    {
        // Ids start at 1, so the id 0 that a test starts with never matches a handler.
        handlers.emplace(++nextId, std::move(handler));
        return nextId;
    }
    void Remove(int id) { handlers.erase(id); }
    void Raise(int value)
    {
        // Walks a copy because a handler may remove itself while it runs. Erasing from the live
        // map would invalidate the iterator and destroy the function being called.
        auto copy = handlers;
        for (auto& [id, handler] : copy)
            handler(value);
    }
};

struct Listener
{
    int received = 0;
};

} // namespace

TEST(EventAsyncTest, NextOccurrenceCompletesTheTaskAndTheHandlerLeaves)
{
    Clicker clicker;
    // The third function runs once the handler is in place. It raises 5 within the call, so the
    // task is ready on return and the handler has already been removed.
    auto task = EventAsync::FromEvent<int, int>([&](EventAsync::Handler<int> handler) { return clicker.Add(handler); },
        [&](int id) { clicker.Remove(id); }, [&] { clicker.Raise(5); });
    EXPECT_TRUE(task.isReady());
    EXPECT_TRUE(clicker.handlers.empty());
    clicker.Raise(6); // nothing listens any more
    EXPECT_EQ(WaitFor(task), 5);

    auto later = EventAsync::FromEvent<int, int>([&](EventAsync::Handler<int> handler) { return clicker.Add(handler); },
        [&](int id) { clicker.Remove(id); });
    EXPECT_FALSE(later.isReady());
    clicker.Raise(7);
    EXPECT_EQ(WaitFor(later), 7);

    try {
        // The refusal comes out of the call itself, not out of awaiting the task.
        auto missing = EventAsync::FromEvent<int, int>({}, [](int) {});
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"addEventHandler"_s);
    }

    Qorvalynx::Tests::BindableProbe probe;
    // The task yields the argument of the signal, here the name of the changed property.
    auto signal = EventAsync::FromSignal(&probe, &PropertyChangedBase::PropertyChanged, [&] { probe.SetScore(3); });
    EXPECT_EQ(WaitFor(signal), u"Score"_s);
}

TEST(WeakEventListenerTest, ListenerDetachesOnceItsSubscriberIsGone)
{
    auto subscriber = std::make_shared<Listener>();
    using Weak = WeakEventListener<Listener, Clicker, int>;
    Clicker clicker;
    auto listener = std::make_shared<Weak>(subscriber);
    int detached = 0;
    // Receives the subscriber as a parameter. Capturing the shared pointer here would keep the
    // subscriber alive and the listener would never detach.
    listener->OnEventAction = [](Listener* instance, Clicker*, const int&) { ++instance->received; };
    // Declared before the detach action, which reads it by reference; the real id is known only
    // after Add returns.
    int id = 0;
    listener->OnDetachAction = [&](Weak*) {
        ++detached;
        clicker.Remove(id);
    };
    id = clicker.Add([listener, &clicker](const int& value) { listener->OnEvent(&clicker, value); });

    clicker.Raise(1);
    EXPECT_EQ(subscriber->received, 1);
    std::weak_ptr<Listener> watch = subscriber;
    subscriber.reset();
    // The listener finds its subscriber gone and removes the handler while Clicker is still
    // raising.
    clicker.Raise(2);
    // A direct call after the detachment must not run the detach action again, so detached stays
    // at 1.
    listener->OnEvent(&clicker, 3);
    EXPECT_EQ(detached, 1);
    EXPECT_TRUE(clicker.handlers.empty());

    auto other = std::make_shared<Listener>();
    Weak quiet(other);
    other.reset();
    quiet.OnEvent(&clicker, 1); // no detach action: nothing happens
    EXPECT_THROW(Weak(std::shared_ptr<Listener>()), ArgumentNullException);
}
