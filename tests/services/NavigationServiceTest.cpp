/*
 * Drives the navigation service through a fake frame, without a real user interface. Navigate ends
 * in the frame, which records page type and parameter, while arrival and departure are played by
 * calling OnNavigated and OnNavigating directly. The page's data context joins the two: arrival
 * puts the view model there, and departure finds there the one to ask whether it may close.
 */
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/BaseScreen.h"
#include "services/navigation/NavigationService.h"

#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;

namespace {

class Page : public QObject
{
    Q_OBJECT
public:
    // Does not own the view model, and turns null by itself when that object is destroyed.
    QPointer<QObject> dataContext;
};

// A page host that records what the service asks of it.
class FakeFrame : public INavigationFrame
{
    Q_OBJECT
public:
    QStringList navigations;
    QVariantList parameters;
    QObject* current = nullptr;

    // A QCoro task starts running when called and this one never suspends, so both lists are
    // filled by the time the call returns.
    QCoro::Task<bool> NavigateAsync(const QString& pageType, const QVariant& parameter) override
    {
        navigations << pageType;
        parameters << parameter;
        co_return true;
    }
    QCoro::Task<bool> GoBackAsync() override { co_return true; }
    QCoro::Task<bool> GoForwardAsync() override { co_return true; }
    QCoro::Task<bool> GoBackToAsync(int) override { co_return true; }
    bool CanGoBack() const override { return false; }
    bool CanGoForward() const override { return false; }
    QObject* CurrentPage() const override { return current; }
    // The cast yields null for a null pointer as well as for another type, so neither counts as a
    // page.
    bool IsPage(const QObject* content) const override { return qobject_cast<const Page*>(content) != nullptr; }
    QObject* DataContext(const QObject* page) const override
    {
        auto* p = qobject_cast<const Page*>(page);
        return p ? p->dataContext.data() : nullptr;
    }
    void SetDataContext(QObject* page, QObject* viewModel) override { qobject_cast<Page*>(page)->dataContext = viewModel; }
    // Works on a copy because replace edits in place. "Test.HomeViewModel" becomes
    // "Test.HomeView".
    QString PageTypeForViewModel(const QString& name) const override { return QString(name).replace(u"ViewModel"_s, u"View"_s); }
    QString ViewModelTypeForPage(const QObject*) const override { return u"Test.HomeViewModel"_s; }
};

class HomeViewModel : public ViewModels::BaseScreen
{
    Q_OBJECT
public:
    std::function<void(bool)> pending;
    bool late = false;
    // Answers within the call, or with late set only keeps the callback, so that the caller
    // returns without an answer.
    void CanClose(std::function<void(bool)> callback) override
    {
        if (late)
            pending = std::move(callback);
        else
            callback(true);
    }
};

} // namespace

TEST(NavigationServiceUnitTest, NavigateReturnsAtOnceAndANullParameterIsNoParameter)
{
    FakeFrame frame;
    NavigationService service(&frame);
    // This variant has a type but a null value, so it is valid in Qt's sense. The service has to
    // turn it into an invalid one for the check below to hold.
    EXPECT_TRUE(service.Navigate(u"Test.HomeViewModel"_s, nullptr, QVariant(QMetaType::fromType<QString>())));
    EXPECT_TRUE(service.Navigate(u"Test.HomeViewModel"_s, nullptr, QVariant()));
    EXPECT_EQ(frame.navigations, (QStringList{u"Test.HomeView"_s, u"Test.HomeView"_s}));
    EXPECT_FALSE(frame.parameters[0].isValid());
    EXPECT_FALSE(frame.parameters[1].isValid());
}

TEST(NavigationServiceUnitTest, ArrivalBindsANewViewModelAndContentThatIsNoPageIsAnError)
{
    FakeFrame frame;
    NavigationService service(&frame);
    auto created = std::make_shared<HomeViewModel>();
    // The frame names the type "Test.HomeViewModel" while the factory is registered with "::", so
    // the binding works only if the service treats both spellings as the same name.
    service.RegisterViewModel(u"Test::HomeViewModel"_s, [created] { return created; });
    Page page;
    service.OnNavigated(&page, 5);
    EXPECT_EQ(page.dataContext, created.get());
    EXPECT_EQ(created->Parameter().toInt(), 5);
    EXPECT_TRUE(created->IsActive());

    QObject notAPage;
    try {
        service.OnNavigated(&notAPage, {});
        FAIL() << "no error";
    } catch (const Infrastructure::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "View 'QObject' should inherit from CustomPage or one of its descendents.");
    }
    service.OnNavigated(nullptr, {}); // no content: nothing
}

TEST(NavigationServiceUnitTest, ALateCanCloseAnswerFails)
{
    FakeFrame frame;
    NavigationService service(&frame);
    Page page;
    HomeViewModel viewModel;
    viewModel.late = true;
    page.dataContext = &viewModel;
    frame.current = &page;
    NavigatingCancelEventArgs args(NavigatingCancelEventArgs::Mode::New, u"Next"_s, {});
    try {
        // The decision is needed before this call returns. The callback merely sits in pending, so
        // the service throws instead of going on undecided.
        service.OnNavigating(&args);
        FAIL() << "no error";
    } catch (const NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Async CanClose is not supported.");
    }
    EXPECT_FALSE(viewModel.IsActive());
}

#include "NavigationServiceTest.moc"
