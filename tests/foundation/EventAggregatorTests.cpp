#include <gtest/gtest.h>

#include "LoggedExceptions.h"

#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/EventAggregator.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/EventAggregatorExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <atomic>

using namespace Qorvalynx::Infrastructure;
using namespace Qt::StringLiterals;
using Qorvalynx::Async::WaitFor;

namespace {

struct BaseMessage
{
    virtual ~BaseMessage() = default;
    int Value = 0;
};

struct DerivedMessage : BaseMessage
{
};

struct OtherMessage
{
    QString Text;
};

class BaseSubscriber : public IHandle<BaseMessage>
{
public:
    void Handle(const BaseMessage& message) override { received.push_back(message.Value); }
    std::vector<int> received;
};

class DerivedSubscriber : public IHandle<DerivedMessage>
{
public:
    void Handle(const DerivedMessage& message) override { received.push_back(message.Value); }
    std::vector<int> received;
};

// Handles a base type and a type derived from it, in that order.
class BothSubscriber : public IHandle<BaseMessage>, public IHandle<DerivedMessage>
{
public:
    void Handle(const BaseMessage&) override { order.push_back(u"base"_s); }
    void Handle(const DerivedMessage&) override { order.push_back(u"derived"_s); }
    std::vector<QString> order;
};

class ThrowingSubscriber : public IHandle<OtherMessage>
{
public:
    void Handle(const OtherMessage& message) override { throw std::runtime_error(message.Text.toStdString()); }
};

class CountingSubscriber : public IHandle<OtherMessage>
{
public:
    void Handle(const OtherMessage&) override
    {
        ++count;
        thread = QThread::currentThread();
    }
    int count = 0;
    QThread* thread = nullptr;
};

class QObjectSubscriber : public QObject, public IHandle<OtherMessage>
{
public:
    void Handle(const OtherMessage&) override { ++count; }
    int count = 0;
};

BaseMessage Base(int value)
{
    BaseMessage message;
    message.Value = value;
    return message;
}

DerivedMessage Derived(int value)
{
    DerivedMessage message;
    message.Value = value;
    return message;
}

} // namespace

TEST(EventAggregatorTest, SubscribingTwiceDeliversOnceAndUnsubscribeStopsDelivery)
{
    EventAggregator bus;
    auto subscriber = std::make_shared<BaseSubscriber>();
    bus.Subscribe(subscriber);
    bus.Subscribe(subscriber);
    EXPECT_EQ(bus.SubscriberCount(), 1);
    PublishOnCurrentThread(bus, Base(1));
    EXPECT_EQ(subscriber->received, (std::vector<int> { 1 }));

    bus.Unsubscribe(subscriber);
    bus.Unsubscribe(subscriber); // not subscribed any more: nothing happens
    PublishOnCurrentThread(bus, Base(2));
    EXPECT_EQ(subscriber->received, (std::vector<int> { 1 }));
}

TEST(EventAggregatorTest, SubscriberNoLongerReferencedIsDroppedAtTheNextPublication)
{
    EventAggregator bus;
    auto dropped = std::make_shared<CountingSubscriber>();
    auto kept = std::make_shared<CountingSubscriber>();
    bus.Subscribe(dropped);
    bus.Subscribe(kept);
    std::weak_ptr<CountingSubscriber> watch = dropped;
    dropped.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(bus.SubscriberCount(), 2);
    EXPECT_TRUE(bus.HandlerExistsFor<OtherMessage>());

    // A publication nobody handles still removes the dead record it reached.
    PublishOnCurrentThread(bus, Base(0));
    EXPECT_EQ(bus.SubscriberCount(), 1);
    PublishOnCurrentThread(bus, OtherMessage { u"x"_s });
    EXPECT_EQ(kept->count, 1);

    kept.reset();
    EXPECT_FALSE(bus.HandlerExistsFor<OtherMessage>());

    // A QObject subscriber given by pointer leaves with its deletion.
    auto* object = new QObjectSubscriber;
    bus.Subscribe(object);
    PublishOnCurrentThread(bus, OtherMessage {});
    EXPECT_EQ(object->count, 1);
    delete object;
    PublishOnCurrentThread(bus, OtherMessage {});
    EXPECT_EQ(bus.SubscriberCount(), 0);
}

TEST(EventAggregatorTest, DerivedMessageReachesBaseHandlerButNotTheReverse)
{
    EventAggregator bus;
    auto baseHandler = std::make_shared<BaseSubscriber>();
    auto derivedHandler = std::make_shared<DerivedSubscriber>();
    auto both = std::make_shared<BothSubscriber>();
    bus.Subscribe(baseHandler);
    bus.Subscribe(derivedHandler);
    bus.Subscribe(both);

    PublishOnCurrentThread(bus, Derived(7));
    PublishOnCurrentThread(bus, Base(8));
    EXPECT_EQ(baseHandler->received, (std::vector<int> { 7, 8 }));
    EXPECT_EQ(derivedHandler->received, (std::vector<int> { 7 }));
    // Once per matching contract, in the order the class lists them.
    EXPECT_EQ(both->order, (std::vector<QString> { u"base"_s, u"derived"_s, u"base"_s }));

    EXPECT_TRUE(bus.HandlerExistsFor<DerivedMessage>());
    EXPECT_FALSE(bus.HandlerExistsFor<OtherMessage>());
}

TEST(EventAggregatorTest, ThrowingHandlerDoesNotStopDeliveryAndFailsAfterAllWereServed)
{
    EventAggregator bus;
    auto first = std::make_shared<ThrowingSubscriber>();
    auto second = std::make_shared<CountingSubscriber>();
    auto third = std::make_shared<ThrowingSubscriber>();
    bus.Subscribe(first);
    bus.Subscribe(second);
    bus.Subscribe(third);

    Qorvalynx::Tests::LoggedExceptions logged;
    try {
        PublishOnCurrentThread(bus, OtherMessage { u"handler failed"_s });
        ADD_FAILURE() << "the failure was not reported";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "handler failed");
    }
    EXPECT_EQ(second->count, 1);
    // The second failure is not lost either.
    EXPECT_EQ(logged.count(), 1);
}

TEST(EventAggregatorTest, SubscriptionChangesDuringADeliveryDoNotChangeItsReceivers)
{
    EventAggregator bus;
    auto late = std::make_shared<CountingSubscriber>();
    class Subscribing : public IHandle<OtherMessage>
    {
    public:
        Subscribing(EventAggregator& bus, std::shared_ptr<CountingSubscriber> late) : _bus(bus), _late(std::move(late)) {}
        void Handle(const OtherMessage&) override { _bus.Subscribe(_late); }

    private:
        EventAggregator& _bus;
        std::shared_ptr<CountingSubscriber> _late;
    };
    auto subscribing = std::make_shared<Subscribing>(bus, late);
    bus.Subscribe(subscribing);
    PublishOnCurrentThread(bus, OtherMessage {});
    EXPECT_EQ(late->count, 0);
    PublishOnCurrentThread(bus, OtherMessage {});
    EXPECT_EQ(late->count, 1);
}

TEST(EventAggregatorTest, ArgumentErrorsNameTheArgument)
{
    EventAggregator bus;
    auto expectParam = [](auto&& call, const QString& name) {
        try {
            call();
            ADD_FAILURE() << name.toStdString();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    };
    expectParam([&] { bus.Subscribe(std::shared_ptr<IHandle<>>()); }, u"subscriber"_s);
    expectParam([&] { bus.Unsubscribe(static_cast<const IHandle<>*>(nullptr)); }, u"subscriber"_s);
    expectParam([&] { PublishOnCurrentThread(bus, static_cast<const OtherMessage*>(nullptr)); }, u"message"_s);
    expectParam([&] { PublishOnCurrentThread(bus, std::shared_ptr<OtherMessage>()); }, u"message"_s);
    expectParam([&] { bus.Publish(OtherMessage {}, IEventAggregator::Marshal()); }, u"marshal"_s);
    auto plain = std::make_shared<CountingSubscriber>();
    expectParam([&] { bus.Subscribe(plain.get()); }, u"subscriber"_s);
}

TEST(EventAggregatorTest, PublishOnUIThreadAsyncCompletesAfterEveryLiveHandlerRan)
{
    EventAggregator bus;
    auto a = std::make_shared<CountingSubscriber>();
    auto b = std::make_shared<CountingSubscriber>();
    bus.Subscribe(a);
    bus.Subscribe(b);
    auto task = PublishOnUIThreadAsync(bus, OtherMessage {});
    EXPECT_FALSE(task.isReady());
    EXPECT_EQ(a->count, 0);
    WaitFor(task);
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(b->count, 1);
    EXPECT_EQ(a->thread, QCoreApplication::instance()->thread());

    // From the thread pool the delivery runs there.
    auto pool = std::make_shared<CountingSubscriber>();
    EventAggregator poolBus;
    poolBus.Subscribe(pool);
    PublishOnBackgroundThread(poolBus, OtherMessage {});
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(pool->count, 1);
    EXPECT_NE(pool->thread, QCoreApplication::instance()->thread());
}

namespace {

// What a delivery to a subscriber saw, kept outside the subscriber so that it outlives it.
struct DeliveryTrace
{
    std::atomic<bool> entered { false };
    std::atomic<bool> finished { false };
    std::atomic<int> afterUnsubscribe { 0 };
};

// A screen-like subscriber: given by pointer, unsubscribing in its destructor; its handler waits for
// the UI thread, as a handler that raises a bound property does.
class ClosingSubscriber : public QObject, public IHandle<OtherMessage>
{
public:
    ClosingSubscriber(EventAggregator& bus, std::shared_ptr<DeliveryTrace> trace) : _bus(bus), _trace(std::move(trace))
    {
        _bus.Subscribe(static_cast<IHandle<>*>(this));
    }
    ~ClosingSubscriber() override
    {
        _bus.Unsubscribe(static_cast<IHandle<>*>(this));
        _unsubscribed = true;
    }
    void Handle(const OtherMessage&) override
    {
        auto trace = _trace;
        if (_unsubscribed)
            ++trace->afterUnsubscribe;
        trace->entered = true;
        ActionExtensions::OnUIThread([] {});
        trace->finished = true;
    }

private:
    EventAggregator& _bus;
    std::shared_ptr<DeliveryTrace> _trace;
    std::atomic<bool> _unsubscribed { false };
};

// A screen-like subscriber whose handler is under way on a worker, waiting for the UI thread.
ClosingSubscriber* StartDeliveryOnAWorker(EventAggregator& bus, const std::shared_ptr<DeliveryTrace>& trace)
{
    auto* subscriber = new ClosingSubscriber(bus, trace);
    PublishOnBackgroundThread(bus, OtherMessage {});
    while (!trace->entered)
        QThread::yieldCurrentThread();
    return subscriber;
}

} // namespace

TEST(EventAggregatorTest, ASubscriberDestroyedDuringADeliveryOnAWorkerWaitsForItAndThenReceivesNothing)
{
    EventAggregator bus;
    auto trace = std::make_shared<DeliveryTrace>();
    auto* subscriber = StartDeliveryOnAWorker(bus, trace);
    delete subscriber;
    EXPECT_TRUE(trace->finished) << "the destructor returned while its handler still ran";

    // After Unsubscribe nothing arrives, also from a delivery whose snapshot was taken before.
    QObjectSubscriber kept;
    bus.Subscribe(static_cast<IHandle<>*>(&kept));
    bus.Publish(OtherMessage {}, [&](const std::function<void()>& delivery) {
        bus.Unsubscribe(static_cast<IHandle<>*>(&kept));
        delivery();
    });
    EXPECT_EQ(kept.count, 0);
    EXPECT_EQ(trace->afterUnsubscribe, 0);

    while (!QThreadPool::globalInstance()->waitForDone(10))
        QCoreApplication::processEvents();
}

// A delivery on a worker waits for the UI thread while the UI thread delivers to the same subscriber:
// the UI thread's delivery waits its turn and runs what the worker hands it meanwhile, so both end.
TEST(EventAggregatorTest, DeliveriesToOneSubscriberOnAWorkerAndOnTheUIThreadBothEnd)
{
    EventAggregator bus;
    auto trace = std::make_shared<DeliveryTrace>();
    auto* subscriber = StartDeliveryOnAWorker(bus, trace);
    trace->entered = false;

    PublishOnUIThread(bus, OtherMessage {});
    EXPECT_TRUE(trace->entered);
    EXPECT_TRUE(trace->finished);

    delete subscriber;
    while (!QThreadPool::globalInstance()->waitForDone(10))
        QCoreApplication::processEvents();
}

TEST(EventAggregatorTest, ADeliveryQueuedBeforeTheBusEndedStillRunsSafely)
{
    // The marshal keeps the delivery for later, as the thread pool or the UI thread's queue does;
    // the bus is gone when it runs (the program closing while a worker publishes).
    std::function<void()> queued;
    auto kept = std::make_shared<CountingSubscriber>();
    {
        EventAggregator bus;
        auto dropped = std::make_shared<CountingSubscriber>();
        bus.Subscribe(dropped);
        bus.Subscribe(kept);
        dropped.reset();
        bus.Publish(OtherMessage { u"late"_s }, [&](const std::function<void()>& delivery) { queued = delivery; });
    }
    ASSERT_TRUE(queued);
    // It reaches the subscriber still alive and drops the dead one's record from the registry it holds.
    queued();
    EXPECT_EQ(kept->count, 1);
}
