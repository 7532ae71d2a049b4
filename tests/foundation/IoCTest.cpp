/*
 * Tests how services and view models are created and handed out. Registrations are shared by the
 * whole process, so the fixture clears them around its tests. The first tests resolve small
 * classes through the container and compare pointers and a construction counter to tell shared
 * objects from new ones. The later ones go from a view's name to its view model through the
 * locator, and then attach that view model with the binder.
 */
#include <gtest/gtest.h>

#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ViewModelLocator.h"

#include <QObject>

#include <atomic>
#include <latch>
#include <thread>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::ResolutionError;

namespace {

class IGreeter
{
public:
    virtual ~IGreeter() = default;
    virtual int Id() const = 0;
};

// Counts the SlowGreeter objects built since the last reset; atomic because two threads may
// construct at once.
std::atomic<int> g_constructed{0};

class SlowGreeter final : public IGreeter
{
public:
    SlowGreeter() : _id(++g_constructed)
    {
        // Widens the window in which a second thread could build another one.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int Id() const override { return _id; }

private:
    int _id;
};

// Dependencies lists what the container resolves and passes to the constructor as shared pointers,
// in the same order.
class Tab
{
public:
    using Dependencies = std::tuple<IGreeter>;
    explicit Tab(std::shared_ptr<IGreeter> greeter) : Greeter(std::move(greeter)) {}
    std::shared_ptr<IGreeter> Greeter;
};

// Asks for the same class twice, to show that the two arguments are resolved separately.
class Page
{
public:
    using Dependencies = std::tuple<Tab, Tab>;
    Page(std::shared_ptr<Tab> first, std::shared_ptr<Tab> second) : First(std::move(first)), Second(std::move(second)) {}
    std::shared_ptr<Tab> First;
    std::shared_ptr<Tab> Second;
};

class IoCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before the test as well as after it, so registrations left by other code in the
        // process cannot change the result.
        IoC::Reset();
        g_constructed = 0;
    }
    void TearDown() override { IoC::Reset(); }
};

} // namespace

TEST_F(IoCTest, ASingletonIsTheSameObjectEveryTimeAndBuiltOnFirstRequest)
{
    IoC::RegisterSingleton<IGreeter, SlowGreeter>();
    // Registering alone builds nothing.
    EXPECT_EQ(g_constructed, 0);
    const auto first = IoC::Resolve<IGreeter>();
    EXPECT_EQ(IoC::Resolve<IGreeter>(), first);
    EXPECT_EQ(g_constructed, 1);
}

TEST_F(IoCTest, TwoThreadsAskingFirstAtOnceGetOneInstance)
{
    for (int round = 0; round < 5; ++round) {
        // Registering again replaces the singleton of the round before, so the race for the first
        // construction is run anew.
        IoC::RegisterSingleton<IGreeter, SlowGreeter>();
        g_constructed = 0;
        std::latch start(2);
        std::shared_ptr<IGreeter> a, b;
        // The latch holds both threads until the two have arrived, so that their requests overlap.
        std::thread first([&] { start.arrive_and_wait(); a = IoC::Resolve<IGreeter>(); });
        std::thread second([&] { start.arrive_and_wait(); b = IoC::Resolve<IGreeter>(); });
        first.join();
        second.join();
        // Two null pointers would compare equal, so this has to be checked first.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a, b);
        EXPECT_EQ(g_constructed, 1);
    }
}

TEST_F(IoCTest, UnregisteredClassesAreNewOnEveryRequestWithTheirDependencies)
{
    IoC::RegisterSingleton<IGreeter, SlowGreeter>();
    const auto page1 = IoC::Resolve<Page>();
    const auto page2 = IoC::Resolve<Page>();
    EXPECT_NE(page1, page2);
    // The tabs have no registration and are built anew, even within one page.
    EXPECT_NE(page1->First, page1->Second);
    EXPECT_NE(page1->First, page2->First);
    // The tabs share the one registered service.
    EXPECT_EQ(page1->First->Greeter, page2->Second->Greeter);
}

TEST_F(IoCTest, InstancesPerRequestAndMissingRegistrations)
{
    auto existing = std::make_shared<SlowGreeter>();
    IoC::RegisterSingleton<IGreeter>(existing);
    EXPECT_EQ(IoC::Resolve<IGreeter>(), existing);

    // A later registration for the same interface replaces the earlier one.
    IoC::RegisterPerRequest<IGreeter, SlowGreeter>();
    // Both temporaries live until the comparison is done, so the second object cannot reuse the
    // address of the first.
    EXPECT_NE(IoC::Resolve<IGreeter>(), IoC::Resolve<IGreeter>());

    IoC::Reset();
    // An interface cannot be built without a registration, so the request throws instead of
    // returning null.
    EXPECT_THROW(IoC::Resolve<IGreeter>(), ResolutionError);
    // The foundation's own services are there from the first use.
    EXPECT_NE(IoC::Resolve<Qorvalynx::Infrastructure::IClock>(), nullptr);
}

namespace {

class ProbeViewModel : public QObject
{
};

} // namespace

TEST_F(IoCTest, TheLocatorFindsPageViewModelsByTheirViewsName)
{
    using Qorvalynx::Infrastructure::ViewModelLocator;
    ViewModelLocator::Register<ProbeViewModel>(u"Qorvalynx::ViewModels::Pages::ProbeViewModel"_s);
    // The name is mapped by turning Views into ViewModels and the ending View into ViewModel; the
    // result counts only if that name is registered.
    EXPECT_EQ(ViewModelLocator::LocateTypeForViewType(u"Qorvalynx::Views::Pages::ProbeView"_s),
              u"Qorvalynx::ViewModels::Pages::ProbeViewModel"_s);
    EXPECT_TRUE(ViewModelLocator::LocateTypeForViewType(u"Qorvalynx::Views::Pages::MissingView"_s).isNull());
    EXPECT_EQ(ViewModelLocator::LocateForViewType(u"Qorvalynx::Views::Pages::MissingView"_s), nullptr);
    const auto first = ViewModelLocator::LocateForViewType(u"Qorvalynx::Views::Pages::ProbeView"_s);
    ASSERT_NE(first, nullptr);
    // The first view model is still held here, so a different pointer proves a new object.
    EXPECT_NE(first, ViewModelLocator::LocateForViewType(u"Qorvalynx::Views::Pages::ProbeView"_s));
}

namespace {

// A view as the locator and the binder see one: a type name and a data context.
class ProbeView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* dataContext MEMBER _dataContext)
    Q_PROPERTY(QString qorvViewName MEMBER _name CONSTANT)
public:
    explicit ProbeView(QString name) : _name(std::move(name)) {}

private:
    // Not owned: the binder stores a plain pointer, and whoever holds the view model has to keep
    // it alive.
    QObject* _dataContext = nullptr;
    QString _name;
};

} // namespace

// A view that already has its view model keeps it; one without gets a new view model found by the
// view's name; the binder makes a view model the view's data context.
TEST_F(IoCTest, TheLocatorGivesAViewItsViewModelAndTheBinderAttachesIt)
{
    using Qorvalynx::Infrastructure::ViewModelBinder;
    using Qorvalynx::Infrastructure::ViewModelLocator;
    ViewModelLocator::Register<ProbeViewModel>(u"Qorvalynx::ViewModels::Pages::ProbeViewModel"_s);
    EXPECT_EQ(ViewModelLocator::LocateForView(nullptr), nullptr);

    // The view gives its name with dots while the registration uses colons; the locator has to
    // match the two.
    ProbeView view(u"Qorvalynx.Views.Pages.ProbeView"_s);
    const auto located = ViewModelLocator::LocateForView(&view);
    ASSERT_NE(located, nullptr);
    EXPECT_NE(located, ViewModelLocator::LocateForView(&view)) << "a new view model while the view has none";

    ViewModelBinder::Bind(located.get(), &view);
    EXPECT_EQ(view.property("dataContext").value<QObject*>(), located.get());
    const auto kept = ViewModelLocator::LocateForView(&view);
    EXPECT_EQ(kept.get(), located.get());
    // A count of 0 with a pointer that is not null means a shared pointer without ownership. It
    // does not keep the view model alive, so it must not be used after the real owner is gone.
    EXPECT_EQ(kept.use_count(), 0) << "the view's data context stays owned by whoever set it";

    ProbeView unknown(u"Qorvalynx.Views.Pages.MissingView"_s);
    EXPECT_EQ(ViewModelLocator::LocateForView(&unknown), nullptr);

    // A view without a data context gets none; no view, nothing happens.
    QObject plain;
    ViewModelBinder::Bind(located.get(), &plain);
    // Setting an undeclared property on a QObject would create a dynamic one, so an invalid value
    // shows that the binder looked for the property first.
    EXPECT_FALSE(plain.property("dataContext").isValid());
    ViewModelBinder::Bind(located.get(), nullptr);
}

#include "IoCTest.moc"
