/*
 * Checks the dialog service against a presenter that records requests instead of drawing them, and
 * the status bar service against a fake bar and the desktop bar. A dialog test awaits the
 * service's task, then reads the presenter's log and presses buttons by calling the actions it
 * kept. The status bar tests pump the event loop after a call, since its effect may arrive through
 * a queued event, and only then read the fake.
 */
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "platform/desktop/DesktopStatusBar.h"
#include "platform/fakes/FakeStatusBar.h"
#include "services/dialogs/DialogService.h"
#include "services/dialogs/StatusBarService.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;

namespace DialogStatusBarTests {

// Keeps the dialogs it opened; they stay open until a test presses a button.
class RecordingDialogPresenter final : public IMessageDialogPresenter
{
public:
    // The order of these steps is what the tests rely on. A failed opening leaves "open X" in the
    // log without "opened X" and keeps no request, and OnOpen runs in between, while the dialog
    // still counts as opening.
    void Open(const MessageDialogRequest& request) override
    {
        Log << u"open "_s + request.Title;
        // Qt compares a null and an empty string as equal, so with FailOn unset a dialog with an
        // empty title would fail as well. Give each dialog a title.
        if (FailOn == request.Title)
            throw std::runtime_error("no window");
        if (OnOpen)
            OnOpen(request);
        Opened.push_back(request);
        Log << u"opened "_s + request.Title;
    }

    std::vector<MessageDialogRequest> Opened;
    QStringList Log;
    QString FailOn;
    std::function<void(const MessageDialogRequest&)> OnOpen;
};

// Gives queued work up to 50 rounds and stops early once the condition holds. Running out of
// rounds is not reported, so callers assert the state afterwards.
void DrainEvents(const std::function<bool()>& done = {})
{
    for (int i = 0; i < 50 && !(done && done()); ++i)
        QCoreApplication::processEvents();
}

struct DialogFixture : ::testing::Test
{
    std::shared_ptr<RecordingDialogPresenter> presenter = std::make_shared<RecordingDialogPresenter>();
    // Declared after the presenter because members are initialised in order of declaration.
    DialogService service{presenter};
};

} // namespace DialogStatusBarTests

using namespace DialogStatusBarTests;

TEST_F(DialogFixture, EachOverloadShowsItsButtonsAndMissingActionsDoNothing)
{
    int primary = 0;
    Async::WaitFor(service.ShowMessageDialog(u"A"_s, u"none"_s));
    Async::WaitFor(service.ShowMessageDialog(u"B"_s, u"one"_s, u"OK"_s, [&] { ++primary; }));
    // Both actions are null, yet the request is expected to carry callable ones, so a presenter
    // can invoke a button without checking it first.
    Async::WaitFor(service.ShowMessageDialog(u"C"_s, u"two"_s, u"Retry"_s, nullptr, u"Cancel"_s, nullptr));

    // Every task completed while its dialog is still open: the presenter never closed one.
    ASSERT_EQ(presenter->Opened.size(), 3u);
    // These references into the vector hold only because no further dialog opens in this test.
    const auto& none = presenter->Opened[0];
    EXPECT_EQ(none.Message, u"none"_s);
    EXPECT_FALSE(none.Primary);
    EXPECT_FALSE(none.Secondary);

    const auto& one = presenter->Opened[1];
    ASSERT_TRUE(one.Primary);
    EXPECT_FALSE(one.Secondary);
    EXPECT_EQ(one.Primary->Text, u"OK"_s);
    one.Primary->Action();
    EXPECT_EQ(primary, 1);

    const auto& two = presenter->Opened[2];
    ASSERT_TRUE(two.Primary && two.Secondary);
    EXPECT_EQ(two.Secondary->Text, u"Cancel"_s);
    ASSERT_TRUE(two.Primary->Action);
    ASSERT_TRUE(two.Secondary->Action);
    EXPECT_NO_THROW(two.Secondary->Action());
}

TEST_F(DialogFixture, ADialogAskedForWhileAnotherOpensWaitsUntilThatOneIsOnScreen)
{
    std::optional<QCoro::Task<>> second;
    presenter->OnOpen = [&](const MessageDialogRequest& request) {
        // Without the title check the hook would run again for "second" and replace the task that
        // is just opening it.
        if (request.Title == u"first"_s)
            second.emplace(service.ShowMessageDialog(u"second"_s, u""_s));
    };
    Async::WaitFor(service.ShowMessageDialog(u"first"_s, u""_s));
    ASSERT_TRUE(second);
    Async::WaitFor(std::move(*second));
    // A service that opened the second dialog at once would log open first, open second, opened
    // second, opened first.
    EXPECT_EQ(presenter->Log, (QStringList{u"open first"_s, u"opened first"_s, u"open second"_s, u"opened second"_s}));
}

TEST_F(DialogFixture, AFailureToOpenIsLoggedAndFreesTheWayForTheNextDialog)
{
    int logged = 0;
    auto connection = QObject::connect(&Infrastructure::ExceptionLogger::Instance(),
                                       &Infrastructure::ExceptionLogger::ExceptionOccurred, [&] { ++logged; });
    // The flag is static, so the old value is put back below; later tests would otherwise run with
    // this one's setting.
    const bool handled = Infrastructure::ExceptionLogger::HandleUnhandledException();
    Infrastructure::ExceptionLogger::SetHandleUnhandledException(true);
    presenter->FailOn = u"broken"_s;

    // The presenter throws, yet the caller's task ends normally. The failure shows only as the one
    // signal counted below.
    EXPECT_NO_THROW(Async::WaitFor(service.ShowMessageDialog(u"broken"_s, u""_s)));
    Async::WaitFor(service.ShowMessageDialog(u"next"_s, u""_s));

    QObject::disconnect(connection);
    Infrastructure::ExceptionLogger::SetHandleUnhandledException(handled);
    EXPECT_EQ(logged, 1);
    ASSERT_EQ(presenter->Opened.size(), 1u);
    EXPECT_EQ(presenter->Opened[0].Title, u"next"_s);
}

TEST(StatusBarServiceTest, TheIndicatorFollowsTheOperationsOnTheUIThread)
{
    auto bar = std::make_shared<Platform::FakeStatusBar>(true);
    StatusBarService service(bar);

    service.ChangeText(u"Syncing"_s);
    service.ShowText();
    // Waits for both conditions, since text and visibility are set by separate calls and may
    // arrive in different rounds.
    DrainEvents([&] { return bar->Visible && bar->Text == u"Syncing"_s; });
    EXPECT_TRUE(bar->Visible);
    EXPECT_EQ(bar->ProgressValue, 0.0);
    EXPECT_EQ(bar->Text, u"Syncing"_s);

    service.HideText();
    DrainEvents([&] { return !bar->Visible; });
    EXPECT_FALSE(bar->Visible);

    // Showing the progress leaves its value as it is.
    bar->ProgressValue = 0.5;
    service.ShowProgress();
    DrainEvents([&] { return bar->Visible; });
    EXPECT_TRUE(bar->Visible);
    EXPECT_EQ(bar->ProgressValue, 0.5);
    service.HideProgress();
    DrainEvents([&] { return !bar->Visible; });
    EXPECT_FALSE(bar->Visible);

    // A null text shows as empty, not as the previous text.
    service.ChangeText(QString());
    // The text was "Syncing" until now, so this condition cannot hold before the change has
    // arrived.
    DrainEvents([&] { return bar->Text.isEmpty(); });
    EXPECT_TRUE(bar->Text.isEmpty());
    EXPECT_FALSE(bar->Text.isNull());
    // One query over all the calls above: the service asks once whether there is a bar and
    // remembers the answer.
    EXPECT_EQ(bar->PresenceQueries, 1);
}

TEST(StatusBarServiceTest, WithoutAStatusBarNothingHappensAndNothingFails)
{
    auto absent = std::make_shared<Platform::FakeStatusBar>(false);
    StatusBarService service(absent);
    StatusBarService desktop(std::make_shared<Platform::DesktopStatusBar>());
    for (StatusBarService* each : {&service, &desktop}) {
        EXPECT_NO_THROW({
            each->ShowProgress();
            each->HideProgress();
            each->ShowText();
            each->HideText();
            each->ChangeText(u"text"_s);
            each->ChangeText(QString());
        });
    }
    // Without a condition all 50 rounds run, so work queued by mistake would reach the fake before
    // its calls are counted.
    DrainEvents();
    EXPECT_EQ(absent->Calls, 0);
    EXPECT_FALSE(absent->Visible);
}
