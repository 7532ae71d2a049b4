/*
 * Checks that the factory builds a view model, gives it a context and initializes it before
 * returning it. The two local item classes record what they see during Initialize, so the tests
 * can compare that with the finished object. The factory comes from the IoC container, and the
 * last test calls it from a worker thread.
 */
#include <gtest/gtest.h>

#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::ViewModels::ModelWrapper;
using Qorvalynx::ViewModels::ModelWrapperContext;
using Qorvalynx::ViewModels::ViewModel;
using Qorvalynx::ViewModels::ViewModelContext;

namespace {

struct Record
{
    QString Name;
};

class PlainItem : public ViewModel
{
public:
    void Initialize(const std::shared_ptr<ViewModelContext>& context) override
    {
        seenContext = context;
        label = context->GetNamedPropertyOfTypeOrDefault<QString>(u"Label"_s, u"none"_s);
        ++initializeCalls;
    }
    void UpdateCore(ViewModel*) override {}

    std::shared_ptr<ViewModelContext> seenContext;
    QString label;
    // Counts calls, so a second initialization by the factory would be noticed.
    int initializeCalls = 0;
};

class RecordItem : public ModelWrapper<Record>
{
public:
    using ModelWrapper::Initialize;
    // An override hides the base's other overloads of the same name; the using declaration above
    // keeps them reachable.
    void Initialize(const ContextPtr& context) override
    {
        // The model is set before Initialize runs.
        name = Model() ? Model()->Name : QString();
        extra = context->GetPropertyOfTypeOrDefault<int>(0);
    }
    using ModelWrapper::UpdateCore;
    void UpdateCore(ModelWrapper<Record>*) override {}

    QString name;
    int extra = 0;
};

} // namespace

TEST(ViewModelFactory, BuildsSetsTheContextAndInitializes)
{
    IoC::Reset();
    const auto factory = IoC::Resolve<IViewModelFactory>();
    ASSERT_NE(factory, nullptr);
    // Resolving twice gives the same instance, so the factory is shared.
    EXPECT_EQ(factory, IoC::Resolve<IViewModelFactory>());

    auto context = std::make_shared<ViewModelContext>();
    context->WithNamedPropertyOfType<QString>(u"Label"_s, u"row"_s);
    const auto item = factory->CreateViewModel<PlainItem>(context);
    EXPECT_EQ(item->Context(), context);
    EXPECT_EQ(item->seenContext, context);
    EXPECT_EQ(item->label, u"row"_s);
    EXPECT_EQ(item->initializeCalls, 1);

    // Without a context: a fresh, empty one.
    const auto bare = factory->CreateViewModel<PlainItem>();
    ASSERT_NE(bare->Context(), nullptr);
    EXPECT_EQ(bare->seenContext, bare->Context());
    EXPECT_EQ(bare->label, u"none"_s);

    auto recordContext = std::make_shared<ModelWrapperContext<Record>>(std::make_shared<Record>(Record{u"Arsenal"_s}));
    recordContext->WithPropertyOfType<int>(7);
    const auto wrapped = factory->CreateViewModel<RecordItem>(recordContext);
    EXPECT_EQ(wrapped->Context(), recordContext);
    // The wrapper points to the context's own record and not to a copy.
    EXPECT_EQ(wrapped->Model(), recordContext->Model);
    EXPECT_EQ(wrapped->name, u"Arsenal"_s);
    EXPECT_EQ(wrapped->extra, 7);
}

TEST(ViewModelFactory, ItemsBuiltOnAWorkerMoveToTheUiThread)
{
    // The application object's thread is the reference below, so without one there is nothing to
    // compare.
    if (!QCoreApplication::instance())
        GTEST_SKIP() << "no application object";
    const auto factory = IoC::Resolve<IViewModelFactory>();
    std::shared_ptr<PlainItem> item;
    std::thread worker([&] { item = factory->CreateViewModel<PlainItem>(); });
    // Joining first ensures that the worker has finished writing item before it is read here.
    worker.join();
    ASSERT_NE(item, nullptr);
    // A QObject belongs at first to the thread that creates it, here the worker, so this holds
    // only if the factory moved it.
    EXPECT_EQ(item->thread(), QCoreApplication::instance()->thread());
}
