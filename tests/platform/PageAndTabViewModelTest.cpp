/*
 * Exercises the life cycle of pages and their tabs with a hand-driven clock and refresh service. A
 * page is resolved from IoC with new tabs, publishes its navigation parameter to them through the
 * event aggregator, and then activates one of them. Activation, hiding and leaving decide when a
 * tab refreshes, whether a periodic action is registered, and which tab gets back requests. The
 * fixture registers the fakes before a test creates a view model, and the test tabs count the
 * calls that reach them.
 */
#include <gtest/gtest.h>

#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/services/TransientMessageHooks.h"
#include "platform/fakes/FakeClock.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Qorvalynx::Infrastructure::IClock;
using Qorvalynx::Infrastructure::IEventAggregator;
using Qorvalynx::Infrastructure::IHandle;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Platform::FakeClock;
using Qorvalynx::Services::IRefreshService;
using Qorvalynx::Services::SystemNavigationManager;
using Qorvalynx::Services::TransientMessageHooks;
using namespace Qorvalynx::ViewModels;

namespace {

// Passed around by shared pointer. The tests compare pointers, so a tab has to receive this very
// instance and not an equal copy.
struct Subject
{
    QString Name;
};

// Keeps the one current action and runs it when a test calls Tick, so no real time has to pass.
// `registrations` records each call in order: true for an action set, false for an empty one that
// clears it.
class FakeRefreshService final : public IRefreshService
{
public:
    void RegisterAction(std::function<void()> action) override
    {
        // Recorded before the move, after which the state of `action` can't be relied on.
        registrations.push_back(static_cast<bool>(action));
        _action = std::move(action);
    }
    void Tick()
    {
        // Calling an empty std::function would throw, so a tick after the action was cleared does
        // nothing.
        if (_action)
            _action();
    }
    bool HasAction() const { return static_cast<bool>(_action); }

    std::vector<bool> registrations;

private:
    std::function<void()> _action;
};

// A tab that counts the steps it is driven through and keeps the last message of each kind. With
// one handler for the typed pointer and one for QVariant, a test can tell whether the page
// published the wrapped object or the plain parameter.
class TestTab : public ItemsTabViewModel, public IHandle<std::shared_ptr<Subject>>, public IHandle<QVariant>
{
public:
    explicit TestTab(QString header = u"Tab"_s) : _header(std::move(header))
    {
        // Subscribing on construction, not on activation, lets a tab receive the page's parameter
        // before it is first shown.
        IoC::Resolve<IEventAggregator>()->Subscribe(static_cast<IHandle<>*>(this));
    }
    // Has to find the same aggregator the constructor subscribed with. The tests hold their tabs
    // and pages in local variables, which are gone before TearDown resets IoC.
    ~TestTab() override { IoC::Resolve<IEventAggregator>()->Unsubscribe(static_cast<IHandle<>*>(this)); }

    QString Header() const override { return _header; }
    bool EnableRefreshIfInactive() const override { return refreshIfInactive; }

    void Handle(const std::shared_ptr<Subject>& message) override
    {
        subject = message;
        // Noted on arrival, since afterwards nothing would show whether the message came before or
        // after activation.
        subjectWhileActive = IsActive();
    }
    void Handle(const QVariant& message) override { plainParameter = message; }

    using BaseTabViewModel::Now;

    std::shared_ptr<Subject> subject;
    bool subjectWhileActive = false;
    QVariant plainParameter;
    int activations = 0;
    int refreshes = 0;
    int shares = 0;
    int backRequests = 0;
    bool refreshIfInactive = true;

protected:
    void OnActivate() override
    {
        ItemsTabViewModel::OnActivate();
        ++activations;
    }
    void OnRefresh() override { ++refreshes; }
    void OnShare() override { ++shares; }
    void OnBackKeyPressed(Qorvalynx::Services::BackRequestedEventArgs* args) override
    {
        ++backRequests;
        // Marking the request as handled is what makes RequestBack return true.
        args->SetHandled(true);
    }

private:
    QString _header;
};

// The tabs are separate types so that the page's Dependencies tuple can name each of them and IoC
// can supply one of each.
class TabA : public TestTab
{
public:
    TabA() : TestTab(u"A"_s) {}
};
class TabB : public TestTab
{
public:
    TabB() : TestTab(u"B"_s) {}
};
class TabC : public TestTab
{
public:
    TabC() : TestTab(u"C"_s) {}
};

class TestPageViewModel : public BasePageViewModel
{
public:
    using Dependencies = std::tuple<TabA, TabB, TabC>;
    // The parameters follow the types and order of the Dependencies tuple. The order of the Add
    // calls matters too: the first tab added is the one a first activation opens. The members keep
    // each tab alive and reachable after it is taken out of Items.
    TestPageViewModel(std::shared_ptr<TabA> a, std::shared_ptr<TabB> b, std::shared_ptr<TabC> c)
        : A(a), B(b), C(c)
    {
        Items().Add(a);
        Items().Add(b);
        Items().Add(c);
    }

    std::shared_ptr<TabA> A;
    std::shared_ptr<TabB> B;
    std::shared_ptr<TabC> C;
};

// Derives from QObject because the selection command is given a QObject pointer inside a QVariant
// and has to find the ISelectable side from there.
class SelectableItem : public QObject, public ISelectable
{
public:
    void OnSelected() override { ++selected; }
    bool CanSelect() const override { return canSelect; }
    int selected = 0;
    bool canSelect = true;
};

class PageAndTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops what an earlier test registered. The fakes go in right after it, before any view
        // model is created that would look for a clock or a refresh service.
        IoC::Reset();
        clock = std::make_shared<FakeClock>();
        refresh = std::make_shared<FakeRefreshService>();
        IoC::RegisterSingleton<IClock>(clock);
        IoC::RegisterSingleton<IRefreshService>(refresh);
    }
    void TearDown() override
    {
        // The hook can hold a lambda that refers to a test's local variables, as the back request
        // test does with `closed`. It is cleared here so that no later test calls it.
        TransientMessageHooks::SetCloseCurrent({});
        IoC::Reset();
    }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeRefreshService> refresh;
};

} // namespace

TEST_F(PageAndTabTest, APagePublishesItsParameterToItsTabsBeforeItsFirstActivation)
{
    const auto subject = std::make_shared<Subject>(Subject{u"Derby"_s});
    auto page = IoC::Resolve<TestPageViewModel>();
    // NavigationParameter wraps the object, and the page unwraps it again: the tabs get the shared
    // pointer in their typed handler.
    page->SetParameter(QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(subject)));
    page->Activate();
    for (TestTab* tab : {static_cast<TestTab*>(page->A.get()), static_cast<TestTab*>(page->B.get()),
                         static_cast<TestTab*>(page->C.get())}) {
        EXPECT_EQ(tab->subject, subject);
        // Tab A gives this check its weight, as it is the one the page's first activation opens.
        // Publishing after activation would leave true here.
        EXPECT_FALSE(tab->subjectWhileActive);
    }

    // A plain parameter is published as it is; none publishes nothing.
    auto plain = IoC::Resolve<TestPageViewModel>();
    plain->SetParameter(QVariant(u"league-17"_s));
    plain->Activate();
    EXPECT_EQ(plain->A->plainParameter, QVariant(u"league-17"_s));

    // An invalid QVariant and a wrapper with no object in it both count as no parameter.
    for (const QVariant& nothing : {QVariant(), QVariant::fromValue(BasePageViewModel::NavigationParameter())}) {
        auto silent = IoC::Resolve<TestPageViewModel>();
        silent->SetParameter(nothing);
        silent->Activate();
        EXPECT_EQ(silent->A->subject, nullptr);
        EXPECT_FALSE(silent->A->plainParameter.isValid());
    }
}

TEST_F(PageAndTabTest, PagesAreNewOnEveryRequestWithNewTabs)
{
    auto first = IoC::Resolve<TestPageViewModel>();
    auto second = IoC::Resolve<TestPageViewModel>();
    // Both pages are alive at this point, so different pointers mean different objects and not
    // reused memory.
    EXPECT_NE(first, second);
    EXPECT_NE(first->A, second->A);
    // The name is the class name without its ViewModel ending: TestPageViewModel gives TestPage.
    EXPECT_EQ(first->Name(), u"TestPage"_s);
}

TEST_F(PageAndTabTest, FirstActivationOpensTheFirstTabAndLaterOnesKeepTheActiveTab)
{
    auto page = IoC::Resolve<TestPageViewModel>();
    page->Activate();
    EXPECT_EQ(page->ActiveItem(), page->A);
    EXPECT_EQ(page->A->activations, 1);
    EXPECT_EQ(BaseTabViewModel::Current(), page->A.get());

    page->ActivateItem(page->B);
    page->Deactivate();
    EXPECT_FALSE(page->B->IsActive());
    page->Activate();
    EXPECT_EQ(page->ActiveItem(), page->B);
    EXPECT_TRUE(page->B->IsActive());
    // Still 1: activating the page again brought back B alone, without passing through A.
    EXPECT_EQ(page->A->activations, 1);

    // A tab made active before the first activation is replaced by the first tab.
    auto other = IoC::Resolve<TestPageViewModel>();
    other->ActivateItem(other->C);
    other->Activate();
    EXPECT_EQ(other->ActiveItem(), other->A);
    EXPECT_FALSE(other->C->IsActive());
}

TEST_F(PageAndTabTest, ATabReturningAfterMoreThanTwentySecondsRefreshes)
{
    auto tab = std::make_shared<TabA>();
    tab->Activate();
    // The first activation sets the time stamp without calling OnRefresh; the stamp is where the
    // twenty seconds start.
    EXPECT_EQ(tab->refreshes, 0);
    ASSERT_TRUE(tab->LastRefreshTime().has_value());
    const QDateTime firstStamp = *tab->LastRefreshTime();

    tab->Deactivate();
    clock->Advance(19s);
    tab->Activate();
    EXPECT_EQ(tab->refreshes, 0);
    // A return within the limit leaves the stamp alone, so time goes on counting from the first
    // activation and not from the last return.
    EXPECT_EQ(tab->LastRefreshTime(), firstStamp);

    tab->Deactivate();
    clock->Advance(2s); // 21 s since the stamp
    // The two absences, 19 s and 2 s, are each below the limit, but they add up to 21 s since the
    // unchanged stamp.
    tab->Activate();
    EXPECT_EQ(tab->refreshes, 1);
    EXPECT_EQ(tab->LastRefreshTime(), tab->Now());

    // Showing again follows the same rule.
    tab->Hide();
    // The last refresh renewed the stamp, so another 21 s have to pass for the next one.
    clock->Advance(21s);
    tab->Show();
    EXPECT_EQ(tab->refreshes, 2);

    // A tab that opts out never refreshes on return and never stamps.
    auto quiet = std::make_shared<TabB>();
    quiet->refreshIfInactive = false;
    quiet->Activate();
    quiet->Deactivate();
    // Well past the limit, so only the opt-out can explain that no refresh follows.
    clock->Advance(60s);
    quiet->Activate();
    EXPECT_EQ(quiet->refreshes, 0);
    EXPECT_FALSE(quiet->LastRefreshTime().has_value());
}

TEST_F(PageAndTabTest, TheRefreshActionFollowsActivationAndVisibility)
{
    auto page = IoC::Resolve<TestPageViewModel>();
    page->Activate();
    ASSERT_TRUE(refresh->HasAction());
    clock->Advance(5s);
    // Only 5 s have passed: the periodic action refreshes the active tab whatever the age of its
    // stamp, and then renews the stamp.
    refresh->Tick();
    EXPECT_EQ(page->A->refreshes, 1);
    EXPECT_EQ(page->A->LastRefreshTime(), clock->Now());

    page->Hide();
    EXPECT_FALSE(refresh->HasAction());
    page->Show();
    EXPECT_TRUE(refresh->HasAction());
    page->Deactivate();
    EXPECT_FALSE(refresh->HasAction());
    // One entry for each step: Activate, Hide, Show, Deactivate. An extra registration on the way
    // would show up here.
    EXPECT_EQ(refresh->registrations, (std::vector<bool>{true, false, true, false}));

    // A page that is gone leaves an action that does nothing.
    page->Activate();
    page.reset();
    // Nothing is left to compare. The test passes if the action returns without using the
    // destroyed page.
    refresh->Tick();
}

TEST_F(PageAndTabTest, UpdateItemKeepsTheTabsAnOrderedSubList)
{
    auto page = IoC::Resolve<TestPageViewModel>();
    // The full order of the tabs. UpdateItem takes it to find the place of a tab it puts back; the
    // last argument says whether the tab should be present.
    const std::vector<std::shared_ptr<BaseTabViewModel>> all{page->A, page->B, page->C};
    page->Items().Remove(page->B);
    page->UpdateItem(all, page->B, true);
    ASSERT_EQ(page->Items().Count(), 3);
    // B returns between A and C, its place in `all`, and is not appended at the end.
    EXPECT_EQ(page->Items().At(1), page->B);
    page->UpdateItem(all, page->C, false);
    EXPECT_EQ(page->Items().ToVector(), (std::vector<std::shared_ptr<BaseTabViewModel>>{page->A, page->B}));
    // Adding a tab that is present and removing one that is absent change nothing: the count stays
    // at 2, with no duplicate.
    page->UpdateItem(all, page->A, true);
    EXPECT_EQ(page->Items().Count(), 2);
    page->UpdateItem(all, page->C, false);
    EXPECT_EQ(page->Items().Count(), 2);
}

TEST_F(PageAndTabTest, ShareAndItemSelection)
{
    auto page = IoC::Resolve<TestPageViewModel>();
    const auto first = page->A->ShareCommand();
    const auto second = page->A->ShareCommand();
    // Each call makes a new command, yet both act on the same tab, which therefore counts two
    // shares.
    EXPECT_NE(first, second);
    first->Execute();
    second->Execute();
    EXPECT_EQ(page->A->shares, 2);

    page->Activate();
    // The page hands sharing on to its active tab, which is why it is activated first. A's count
    // goes from 2 to 3.
    page->ShareCommand()->Execute();
    EXPECT_EQ(page->A->shares, 3);

    SelectableItem item;
    page->A->ItemSelectedCommand()->Execute(QVariant::fromValue(static_cast<QObject*>(&item)));
    page->ItemSelectedCommand()->Execute(QVariant::fromValue(static_cast<QObject*>(&item)));
    // One selection came through the tab's command and one through the page's.
    EXPECT_EQ(item.selected, 2);
    item.canSelect = false;
    page->A->ItemSelectedCommand()->Execute(QVariant::fromValue(static_cast<QObject*>(&item)));
    EXPECT_EQ(item.selected, 2);
    // An object that is not ISelectable has to be passed over quietly; there is no count to
    // compare.
    QObject plain;
    page->A->ItemSelectedCommand()->Execute(QVariant::fromValue(&plain));
}

TEST_F(PageAndTabTest, ActiveTabsHandleBackRequestsAndCloseTheTransientMessageWhenLeft)
{
    // Declared before the tab, so that it outlives the tab: the hook refers to it and is called
    // when the tab is left.
    int closed = 0;
    TransientMessageHooks::SetCloseCurrent([&] { ++closed; });
    auto tab = std::make_shared<TabA>();
    // A tab that exists but isn't active doesn't take back requests, so nobody handles this one.
    EXPECT_FALSE(SystemNavigationManager::GetForCurrentView().RequestBack());
    tab->Activate();
    EXPECT_TRUE(SystemNavigationManager::GetForCurrentView().RequestBack());
    EXPECT_EQ(tab->backRequests, 1);
    tab->Deactivate();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(SystemNavigationManager::GetForCurrentView().RequestBack());
    tab->Activate();
    tab->Close();
    // Close on an active tab also counts as leaving it, so the message is closed a second time.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(SystemNavigationManager::GetForCurrentView().RequestBack());
    EXPECT_EQ(tab->backRequests, 1);
}

TEST_F(PageAndTabTest, ItemsTabRefreshCommandAndReset)
{
    auto tab = std::make_shared<TabA>();
    tab->Activate();
    const auto stamp = tab->LastRefreshTime();
    clock->Advance(30s);
    tab->RefreshCommand()->Execute();
    EXPECT_EQ(tab->refreshes, 1);
    // The command refreshes at once but leaves the stamp as it was, unlike the periodic action and
    // a late return.
    EXPECT_EQ(tab->LastRefreshTime(), stamp);

    tab->SetIsLoaded(true);
    tab->SetShowEmptyState(true);
    tab->SetItems(std::make_shared<ViewModelCollection>());
    tab->ResetViewModelState();
    EXPECT_FALSE(tab->IsLoaded());
    EXPECT_FALSE(tab->ShowEmptyState());
    // The reset lets go of the collection altogether: Items is null afterwards, not an empty
    // collection.
    EXPECT_EQ(tab->Items(), nullptr);
}
