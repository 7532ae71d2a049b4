/*
 * Checks how a view model's properties, kept by name, decide that a value changed and who hears of
 * it. A setter returns true only for a real change, and each change raises PropertyChanged with
 * the property's name plus the property's own notify signal. Most tests take a fresh probe, attach
 * signal spies, write values and compare return values with signal counts. The threading tests
 * write from a worker: with an application the raise moves to the UI thread while the setter
 * waits, and without one it stays on the setting thread.
 */
#include <gtest/gtest.h>

#include "TestViewModels.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

using namespace Qorvalynx::Infrastructure;
using namespace Qorvalynx::Tests;
using namespace Qt::StringLiterals;

TEST(PropertyBagTest, NeverSetPropertySetToItsDefaultChangesAndRaisesNothing)
{
    BindableProbe probe;
    QSignalSpy spy(&probe, &PropertyChangedBase::PropertyChanged);
    // A property that was never set compares as if it held the default of the value's type, here a
    // null text, 0, false and an empty pointer.
    EXPECT_FALSE(probe.SetPropertyValue(QString(), u"Name"_s));
    EXPECT_FALSE(probe.SetPropertyValue(0, u"Score"_s));
    EXPECT_FALSE(probe.SetPropertyValue(false, u"Other"_s));
    EXPECT_FALSE(probe.SetPropertyValue(TestEventPtr(), u"Event"_s));
    EXPECT_EQ(spy.count(), 0);
    // Nothing was stored: the defaults passed by readers still apply.
    EXPECT_EQ(probe.GetPropertyValue<int>(u"Score"_s, 7), 7);
    // A different default is returned the second time, so the first read did not store its 7
    // either.
    EXPECT_EQ(probe.GetPropertyValue<int>(u"Score"_s, 9), 9);
    EXPECT_TRUE(probe.IsVisible());
}

TEST(PropertyBagTest, FirstWriteIsComparedWithTheDeclaredDefault)
{
    // The type's own default is a change from a declared default; the declared default is not.
    {
        // IsVisible reads as true before the first write, so writing false is the change. Writing
        // true is then compared with the stored false and raises again.
        BindableProbe probe;
        QSignalSpy spy(&probe, &BindableProbe::IsVisibleChanged);
        probe.SetIsVisible(false);
        EXPECT_FALSE(probe.IsVisible());
        EXPECT_EQ(spy.count(), 1);
        probe.SetIsVisible(true);
        EXPECT_TRUE(probe.IsVisible());
        EXPECT_EQ(spy.count(), 2);
    }
    {
        DefaultsProbe probe;
        QSignalSpy spy(&probe, &DefaultsProbe::LimitChanged);
        // Limit already reads as 5, so nothing is raised. The 0 that follows differs from 5 and
        // must be stored, although 0 is also the default of int.
        probe.SetLimit(5);
        EXPECT_EQ(spy.count(), 0);
        probe.SetLimit(0);
        EXPECT_EQ(probe.Limit(), 0);
        EXPECT_EQ(spy.count(), 1);
    }
    {
        DefaultsProbe probe;
        QSignalSpy spy(&probe, &DefaultsProbe::CaptionChanged);
        probe.SetCaption(u"none"_s);
        EXPECT_EQ(spy.count(), 0);
        probe.SetCaption(QString());
        // The stored null must win over the declared "none", or the caption could not be cleared.
        EXPECT_TRUE(probe.Caption().isNull());
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST(PropertyBagTest, NullAndEmptyTextsAreDifferentValues)
{
    BindableProbe probe;
    QSignalSpy spy(&probe, &BindableProbe::NameChanged);
    EXPECT_TRUE(probe.SetPropertyValue(u""_s, u"Name"_s)) << "never set reads as null";
    EXPECT_FALSE(probe.Name().isNull());
    // Going from empty back to null is a second change, while null over null is none, which gives
    // the count of 2.
    EXPECT_TRUE(probe.SetPropertyValue(QString(), u"Name"_s));
    EXPECT_TRUE(probe.Name().isNull());
    EXPECT_FALSE(probe.SetPropertyValue(QString(), u"Name"_s));
    EXPECT_EQ(spy.count(), 2);

    // The same for texts kept boxed and in fields of their own.
    EXPECT_TRUE(probe.SetPropertyValue(QVariant(QString()), u"Boxed"_s));
    // Qt's own comparison calls a null and an empty QString equal, even inside a QVariant, so the
    // setter has to look at isNull as well.
    EXPECT_TRUE(probe.SetPropertyValue(QVariant(u""_s), u"Boxed"_s));
    EXPECT_TRUE(probe.SetNote(u""_s));
    EXPECT_FALSE(probe.Note().isNull());
    EXPECT_FALSE(probe.SetNote(u""_s));
}

TEST(PropertyBagTest, EqualSetsRaiseOnceThroughBothSignals)
{
    BindableProbe probe;
    QSignalSpy changed(&probe, &PropertyChangedBase::PropertyChanged);
    QSignalSpy notify(&probe, &BindableProbe::NameChanged);
    probe.SetName(u"Derby"_s);
    probe.SetName(u"Derby"_s);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(notify.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), u"Name"_s);
    EXPECT_EQ(probe.property("Name").toString(), u"Derby"_s);
    // setProperty returns false for a merely dynamic property, so true shows that Score is
    // declared to Qt's meta-object system.
    EXPECT_TRUE(probe.setProperty("Score", 3));
    EXPECT_EQ(probe.Score(), 3);
}

TEST(PropertyBagTest, RecordEqualByIdKeepsTheFirstObject)
{
    BindableProbe probe;
    auto first = std::make_shared<TestEvent>(TestEvent { 10, u"first"_s });
    auto sameId = std::make_shared<TestEvent>(TestEvent { 10, u"second"_s });
    auto other = std::make_shared<TestEvent>(TestEvent { 11, u"third"_s });
    EXPECT_TRUE(probe.SetPropertyValue(first, u"Event"_s));
    QSignalSpy spy(&probe, &PropertyChangedBase::PropertyChanged);
    EXPECT_FALSE(probe.SetPropertyValue(sameId, u"Event"_s));
    EXPECT_EQ(spy.count(), 0);
    // Equality by id 10 means the new object is dropped with its different text. Readers keep the
    // pointer they had.
    EXPECT_EQ(probe.Event().get(), first.get());
    EXPECT_TRUE(probe.SetPropertyValue(other, u"Event"_s));
    EXPECT_EQ(spy.count(), 1);

    // A record without equality of its own compares by identity.
    auto record = std::make_shared<PlainRecord>(PlainRecord { 1 });
    probe.SetRecord(record);
    EXPECT_FALSE(probe.SetPropertyValue(record, u"Record"_s));
    // The content is the same, but it is another object, so it counts as a change.
    EXPECT_TRUE(probe.SetPropertyValue(std::make_shared<PlainRecord>(PlainRecord { 1 }), u"Record"_s));
}

TEST(PropertyBagTest, EmptyAfterValueIsStoredAndReadBackAsEmpty)
{
    BindableProbe probe;
    probe.SetEvent(std::make_shared<TestEvent>(TestEvent { 1, {} }));
    QSignalSpy spy(&probe, &PropertyChangedBase::PropertyChanged);
    EXPECT_TRUE(probe.SetPropertyValue(TestEventPtr(), u"Event"_s));
    EXPECT_EQ(spy.count(), 1);
    // The fallback is not null, so a stored empty pointer can be told from a property that was
    // never set.
    auto fallback = std::make_shared<TestEvent>();
    EXPECT_EQ(probe.GetPropertyValue<TestEventPtr>(u"Event"_s, fallback), nullptr);
}

TEST(PropertyBagTest, EmptyNameAndWrongTypeFail)
{
    BindableProbe probe;
    try {
        probe.GetPropertyValue<int>(QString(), 0);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"propertyName"_s);
    }
    try {
        probe.SetPropertyValue(1, QString());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"propertyName"_s);
    }
    probe.SetName(u"text"_s);
    EXPECT_THROW(probe.GetPropertyValue<int>(u"Name"_s), InvalidCastException);
    probe.SetScore(4);
    EXPECT_THROW(probe.GetPropertyValue<bool>(u"Score"_s), InvalidCastException);
    // The type is matched exactly, with no conversion between bool and int. The check comes before
    // the store, so Score keeps its 4.
    EXPECT_THROW(probe.SetPropertyValue(true, u"Score"_s), InvalidCastException);
    EXPECT_EQ(probe.Score(), 4);
}

TEST(PropertyBagTest, NotifyRaisesEveryTimeAndEmptyNameReachesEveryNotifySignal)
{
    BindableProbe probe;
    QSignalSpy changed(&probe, &PropertyChangedBase::PropertyChanged);
    // No value is compared here: Name was never written, yet both calls raise.
    probe.NotifyOfPropertyChange(u"Name"_s);
    probe.NotifyOfPropertyChange(u"Name"_s);
    EXPECT_EQ(changed.count(), 2);

    QSignalSpy name(&probe, &BindableProbe::NameChanged);
    QSignalSpy score(&probe, &BindableProbe::ScoreChanged);
    // An empty name stands for all properties. PropertyChanged is raised just once for it, going
    // from 2 to 3, while the notify signals are raised one by one.
    probe.OnPropertyChanged(QString());
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(score.count(), 1);
    EXPECT_EQ(changed.count(), 3);
}

TEST(PropertyBagTest, FieldSetterComparesAssignsAndAnnouncesThroughTheGivenSignal)
{
    BindableProbe probe;
    QSignalSpy changed(&probe, &PropertyChangedBase::PropertyChanged);
    QSignalSpy field(&probe, &BindableProbe::FieldChanged);
    QSignalSpy note(&probe, &BindableProbe::NoteEdited);
    EXPECT_FALSE(probe.SetField(0));
    EXPECT_TRUE(probe.SetField(2));
    EXPECT_EQ(probe.Field(), 2);
    EXPECT_EQ(field.count(), 1);
    // The signal need not be named after its property: PropertyChanged names the property.
    EXPECT_TRUE(probe.SetNote(u"kick-off"_s));
    EXPECT_EQ(note.count(), 1);
    // The lines below index into the spy, so the test has to stop here if a signal is absent.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), u"Field"_s);
    EXPECT_EQ(changed.at(1).at(0).toString(), u"Note"_s);
}

TEST(PropertyBagTest, ChangeMadeOnWorkerIsRaisedOnTheUIThread)
{
    BindableProbe probe;
    QThread* raisedOn = nullptr;
    // Atomic because the main thread polls it while the setter thread writes it.
    std::atomic<bool> done { false };
    std::thread subscriberThread([&] {
        // Subscribed on a worker thread; called directly where the raise happens.
        QObject::connect(&probe, &BindableProbe::NameChanged, &probe, [&] { raisedOn = QThread::currentThread(); },
            Qt::DirectConnection);
    });
    subscriberThread.join();
    std::thread setter([&] {
        EXPECT_TRUE(probe.SetPropertyValue(u"from worker"_s, u"Name"_s));
        // The setter returns only after the raise.
        EXPECT_NE(raisedOn, nullptr);
        done = true;
    });
    // The setter is blocked until the UI thread has raised the signal, so this thread must serve
    // its queue first. Joining at once would leave both threads waiting for each other.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    setter.join();
    EXPECT_EQ(raisedOn, QCoreApplication::instance()->thread());
}

TEST(PropertyBagTest, RowsBuiltOnAWorkerWithNothingConnectedNeverWaitForTheUIThread)
{
    // The UI thread does not serve its queue here: a setter that hopped to it would block.
    auto build = std::async(std::launch::async, [] {
        std::vector<std::unique_ptr<BindableProbe>> rows;
        for (int i = 0; i < 200; ++i) {
            auto row = std::make_unique<BindableProbe>();
            row->SetName(QString::number(i));
            // Starting at 1 keeps the score away from the default 0, so every row makes a real
            // change.
            row->SetScore(i + 1);
            row->NotifyOfPropertyChange(u"Score"_s);
            rows.push_back(std::move(row));
        }
        return rows.size();
    });
    const bool finished = build.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(finished) << "a setter waited for the UI thread";
    // If the wait above ran out, serving the queue lets a blocked setter finish. Otherwise get()
    // would hang instead of the test reporting its failure.
    while (build.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(build.get(), 200u);
}

TEST(NoAppPropertyBagTest, WithoutDispatcherAChangeIsRaisedOnTheSettingThread)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "needs --no-app";
    BindableProbe probe;
    std::thread::id raisedOn;
    // The direct connection makes the slot run on the raising thread. An automatic one would queue
    // the call to the probe's thread, where no event loop runs.
    QObject::connect(&probe, &PropertyChangedBase::PropertyChanged, &probe,
        [&] { raisedOn = std::this_thread::get_id(); }, Qt::DirectConnection);
    std::thread setter([&] { probe.SetScore(2); });
    // The id must be read before join, because a joined thread no longer has one.
    const auto setterId = setter.get_id();
    setter.join();
    EXPECT_EQ(raisedOn, setterId);
}
