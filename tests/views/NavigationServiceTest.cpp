/*
 * Drives the navigation service over a real frame, with an adapter between the two, and watches
 * what happens to the page view models. Asking for a view model type leads to the view registered
 * under the matching name, and the view models count their activations, deactivations, close
 * questions and closes. Navigation finishes later than the call that starts it, so tests wait for
 * the frame to settle or await the returned result before checking. The window takes part as well,
 * since its visibility is passed on to the view model.
 */
#include "TestViewFiles.h"
#include "../controls/FrameTestSupport.h"
#include "NavigationViewModels.h"
#include "controls/paging/CustomFrame.h"
#include "services/navigation/NavigationService.h"
#include "views/BasePageView.h"
#include "views/FrameNavigationAdapter.h"
#include "views/TitleBar.h"
#include "views/ViewLocator.h"
#include "views/ViewRegistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::Controls::Testing;
using namespace Qorvalynx::ViewModels::Pages;
using namespace Qt::StringLiterals;

namespace {

// Owns the whole chain for one test: the frame sits in the window, the adapter wraps the frame and
// the service uses the adapter. Building follows that order and teardown reverses it.
struct NavigationFixture : ::testing::Test
{
    QQmlEngine engine;
    QQuickWindow window;
    Controls::CustomFrame* frame = nullptr;
    std::unique_ptr<Views::FrameNavigationAdapter> adapter;
    std::unique_ptr<Services::NavigationService> service;

    NavigationFixture()
    {
        engine.addImportPath(u"qrc:/"_s);
        Views::ViewRegistry::Register(u"Qorvalynx.Views.Pages.FirstPageView"_s, TestView("TestPageView.qml"));
        Views::ViewRegistry::Register(u"Qorvalynx.Views.Pages.SecondPageView"_s, TestView("OtherPageView.qml"));
        // The second and third pages share one QML file, so they are told apart by their
        // registered names and view models and not by their content.
        Views::ViewRegistry::Register(u"Qorvalynx.Views.Pages.ThirdPageView"_s, TestView("OtherPageView.qml"));
        QQmlComponent component(&engine);
        component.setData("import Qorvalynx.Controls\nCustomFrame { width: 400; height: 600 }", QUrl(u"qrc:/frame.qml"_s));
        frame = qobject_cast<Controls::CustomFrame*>(component.create());
        EXPECT_NE(frame, nullptr) << qPrintable(component.errorString());
        frame->setParentItem(window.contentItem());
        adapter = std::make_unique<Views::FrameNavigationAdapter>(frame);
        service = std::make_unique<Services::NavigationService>(adapter.get());
    }
    ~NavigationFixture() override
    {
        // The service holds a pointer to the adapter and the adapter one to the frame, so users go
        // before what they use. The frame came from create() and belongs to the fixture, and it is
        // deleted while the engine and the window still exist.
        service.reset();
        adapter.reset();
        delete frame;
    }

    // Waits until the frame is idle and its depth or count has changed, because an idle frame
    // alone could mean that nothing has started yet. Both numbers are watched: navigating after a
    // step back replaces the forward page, so the count can stay at 2 while the depth goes from 1
    // to 2. A refused navigation changes neither, so it must not be started through this helper.
    template <typename T>
    T* NavigateAndWait(const QVariant& parameter = {})
    {
        const int depth = frame->BackStackDepth();
        const int count = frame->StackCount();
        service->Navigate<T>(parameter);
        WaitUntil([&] { return !frame->IsNavigating() && (frame->BackStackDepth() != depth || frame->StackCount() != count); });
        return Current<T>();
    }
    // Gives null when the current page's view model has another type, so comparing the result with
    // a known pointer checks type and identity together.
    template <typename T>
    T* Current() const
    {
        return dynamic_cast<T*>(service->ViewModelOf(frame->CurrentPageContent()));
    }
};

} // namespace

TEST_F(NavigationFixture, NavigationByViewModelTypeShowsThePairedViewWithANewActiveViewModel)
{
    auto* first = NavigateAndWait<FirstPageViewModel>(u"param"_s);
    ASSERT_NE(first, nullptr);
    auto* page = frame->CurrentPageContent();
    EXPECT_EQ(Views::ViewLocator::ViewNameOf(page), u"Qorvalynx.Views.Pages.FirstPageView"_s);
    EXPECT_EQ(page->DataContext(), first);
    EXPECT_EQ(first->Parameter().toString(), u"param"_s);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->activations, 1);
    EXPECT_FALSE(service->CanGoBack());
    // The page's chrome was applied on arrival.
    EXPECT_EQ(Views::TitleBar::ForCurrentView().Color("backgroundColor"), QColor(u"#102030"_s));

    // A null parameter is no parameter.
    auto* second = NavigateAndWait<SecondPageViewModel>(QVariant(QMetaType::fromType<QString>()));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->Parameter().isValid());
    EXPECT_NE(static_cast<QObject*>(second), static_cast<QObject*>(first));
}

TEST_F(NavigationFixture, LeavingAPageDeactivatesItAndAsksItToCloseAndGoingBackReusesItsViewModel)
{
    auto* first = NavigateAndWait<FirstPageViewModel>(1);
    auto* second = NavigateAndWait<SecondPageViewModel>(2);
    EXPECT_EQ(first->deactivations, 1);
    EXPECT_EQ(first->closeQuestions, 1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(service->CanGoBack());

    // The second page sets no title-bar colour, so the first page's colour must be gone and not
    // left behind.
    EXPECT_FALSE(Views::TitleBar::ForCurrentView().Color("backgroundColor").isValid());
    ASSERT_TRUE(Await(service->GoBack()));
    // The same object comes back, so its parameter survives and its activation count goes on to 2.
    EXPECT_EQ(Current<FirstPageViewModel>(), first);
    EXPECT_EQ(first->activations, 2);
    // Returning to a page restores its title-bar colours.
    EXPECT_EQ(Views::TitleBar::ForCurrentView().Color("backgroundColor"), QColor(u"#102030"_s));
    EXPECT_EQ(first->Parameter().toInt(), 1);
    EXPECT_EQ(second->deactivations, 1);

    // Forward: the page left is deactivated and asked too.
    ASSERT_TRUE(Await(service->GoForward()));
    EXPECT_EQ(Current<SecondPageViewModel>(), second);
    EXPECT_EQ(first->deactivations, 2);
    EXPECT_EQ(first->closeQuestions, 2);
}

TEST_F(NavigationFixture, APageRemovedFromTheStackClosesItsViewModel)
{
    NavigateAndWait<FirstPageViewModel>();
    auto* second = NavigateAndWait<SecondPageViewModel>();
    ASSERT_TRUE(Await(service->GoBack()));
    EXPECT_EQ(second->closes, 0);
    // The list is static and keeps entries from earlier closes, so it is emptied just before the
    // step under test. Going back closed nothing, and it is the third page taking the second one's
    // place that does.
    RecordingPageViewModel::closedTypes.clear();
    auto* third = NavigateAndWait<ThirdPageViewModel>();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(frame->StackCount(), 2);
    EXPECT_EQ(RecordingPageViewModel::closedTypes, QStringList{u"Qorvalynx::ViewModels::Pages::SecondPageViewModel"_s});
}

TEST_F(NavigationFixture, AViewModelThatRefusesToCloseKeepsItsPage)
{
    auto* first = NavigateAndWait<FirstPageViewModel>();
    first->allowClose = false;
    service->Navigate<SecondPageViewModel>();
    // The frame may still be idle right after the call, so the wait also requires that the close
    // question has been asked.
    WaitUntil([&] { return !frame->IsNavigating() && first->closeQuestions == 1; });
    WaitUntil([&] { return !frame->IsNavigating(); });
    EXPECT_EQ(Current<FirstPageViewModel>(), first);
    EXPECT_EQ(frame->StackCount(), 1);
    EXPECT_EQ(first->deactivations, 1); // deactivated before the question
}

TEST_F(NavigationFixture, ALateCloseAnswerIsRefused)
{
    auto* first = NavigateAndWait<FirstPageViewModel>();
    // CanClose now stores the callback and returns without an answer, which the adapter reports as
    // an exception.
    first->answerLater = true;
    // Navigating by view name below bypasses the typed Navigate call, so the view model's factory
    // is registered by hand.
    service->RegisterViewModel(u"Qorvalynx::ViewModels::Pages::SecondPageViewModel"_s,
                               [] { return std::make_shared<SecondPageViewModel>(); });
    try {
        Await(adapter->NavigateAsync(u"Qorvalynx.Views.Pages.SecondPageView"_s, {}));
        FAIL() << "no error";
    } catch (const Services::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Async CanClose is not supported.");
    }
    EXPECT_EQ(Current<FirstPageViewModel>(), first);
    // The failed navigation must leave the frame open to input again.
    EXPECT_TRUE(frame->ContentGrid()->IsHitTestVisible());
}

TEST_F(NavigationFixture, ExternalNavigatingHandlersMayCancelAndGoHomeReturnsToTheFirstPage)
{
    auto* first = NavigateAndWait<FirstPageViewModel>();
    NavigateAndWait<SecondPageViewModel>();
    NavigateAndWait<ThirdPageViewModel>();
    bool cancel = true;
    // Connected after the three navigations, so they are not cancelled. The flag is captured by
    // reference, and changing it later switches the handler over.
    QObject::connect(service.get(), &Services::INavigationService::Navigating, service.get(),
                     [&](Services::NavigatingCancelEventArgs* args) { args->SetCancel(cancel); });
    EXPECT_FALSE(Await(service->GoHome()));
    EXPECT_EQ(frame->BackStackDepth(), 3);
    cancel = false;
    EXPECT_TRUE(Await(service->GoHome()));
    EXPECT_EQ(frame->BackStackDepth(), 1);
    EXPECT_EQ(Current<FirstPageViewModel>(), first);
    EXPECT_FALSE(service->CanGoBack());
}

TEST_F(NavigationFixture, WindowVisibilityReachesOnlyTheCurrentViewModel)
{
    auto* first = NavigateAndWait<FirstPageViewModel>();
    auto* second = NavigateAndWait<SecondPageViewModel>();
    window.show();
    window.hide();
    // Both view models are still on the stack, yet hiding the window marks just the one on show.
    EXPECT_TRUE(second->IsHidden());
    EXPECT_FALSE(first->IsHidden());
    window.show();
    EXPECT_FALSE(second->IsHidden());
    window.hide();
}
