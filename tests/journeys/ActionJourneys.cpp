// What a person starts ends in something they see: a sign-in the service could not answer says so
// and a later one signs in; a page that no browser can open says so; the feedback dialog sends only
// a text that says something, tells when it did not arrive, and closes after its thanks.
#include "Journey.h"

#include "foundation/helpers/Launchers.h"
#include "localization/Strings.h"
#include "platform/desktop/DesktopLauncher.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

using Localization::Strings;
using SampleService::FaultMode;
using SampleService::FaultSettings;

class ActionJourney : public Journey
{
protected:
    void TearDown() override
    {
        Journey::TearDown();
        // The desktop as the next journey expects it.
        Helpers::Launchers::SetLauncher(std::make_shared<Platform::DesktopLauncher>());
    }

    void SettlePage()
    {
        WaitUntil([&] { return Host() && Host()->Frame() && !Host()->Frame()->IsNavigating(); });
        Settle();
    }

    void OpenMenuEntry(const QString& label)
    {
        SettlePage();
        ASSERT_TRUE(OpenMenu());
        Click(label);
        SettlePage();
    }

    void TypeInto(const QString& field, const QString& text)
    {
        Click(field);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
        TypeText(text);
    }

    // Every request the service gets from now on fails in one of these ways.
    void FailEveryRequest(QList<FaultMode> modes)
    {
        FaultSettings faults;
        faults.Modes = std::move(modes);
        faults.Share = 1.0;
        Service().SetFaults(faults);
    }

    // The button that shows the text (the last one: a page's heading of the same name comes first).
    QQuickItem* ButtonShowing(const QString& text) const
    {
        const QList<QQuickItem*> found = FindAll(text);
        return found.isEmpty() ? nullptr : found.constLast();
    }

    // Whether the control that shows the item takes clicks.
    static bool IsEnabled(const QQuickItem* item)
    {
        for (const QQuickItem* i = item; i; i = i->parentItem())
            if (!i->isEnabled())
                return false;
        return true;
    }
};

// The own account's sign-in while the service fails says that it cannot be reached, and leaves the
// menu's entry as it was; once the service answers, the same sign-in signs in and the menu names
// the user.
TEST_F(ActionJourney, ASignInTheServiceCannotAnswerSaysSoAndALaterOneSignsIn)
{
    DismissNotices();
    const auto& options = Service().Options();
    OpenMenuEntry(Strings::LoginPageViewLogin());
    Click(Strings::LoginPageViewLogin() + u" …"_s);
    SettlePage();
    TypeInto(Strings::LoginPageViewWatermarkEmail(), options.LoginEmail);
    TypeInto(Strings::LoginPageViewWatermarkPassword(), options.LoginPassword);

    for (const FaultMode mode : {FaultMode::ServerError, FaultMode::Reset, FaultMode::Html}) {
        FailEveryRequest({mode});
        ASSERT_TRUE(WaitGone(Strings::ServiceUnreachableMessage(), Match::Exact, 10000));
        QQuickItem* signIn = ButtonShowing(Strings::LoginPageViewLogin());
        ASSERT_NE(signIn, nullptr);
        Click(signIn);
        QQuickItem* told = WaitFor(Strings::ServiceUnreachableMessage(), Match::Exact, 20000);
        EXPECT_NE(told, nullptr) << "fault " << qPrintable(FaultSettings::Name(mode)) << "; shown: "
                                 << qPrintable(VisibleTexts().join(u" | "));
        // Still on the sign-in page, the fields as they were.
        EXPECT_NE(Find(options.LoginEmail), nullptr) << qPrintable(VisibleTexts().join(u" | "));
        if (HasFailure())
            return;
    }

    Service().ClearFaults();
    // The password is not kept after a sign-in: typed again.
    TypeInto(Strings::LoginPageViewWatermarkPassword(), options.LoginPassword);
    Click(ButtonShowing(Strings::LoginPageViewLogin()));
    JOURNEY_WAIT_FOR(signedIn, Strings::LoginPageViewStateLoggedIn(), Match::Exact, 20000);
    JOURNEY_WAIT_FOR(home, Strings::MainPageViewAllGames());
    SettlePage();
    ASSERT_TRUE(OpenMenu());
    JOURNEY_WAIT_FOR(user, u"Test User"_s);
    EXPECT_NE(WaitFor(Strings::QorvalynxMenuLogout()), nullptr) << qPrintable(VisibleTexts().join(u" | "));
}

// A page the desktop has no browser for: the person is told, in the program's words.
TEST_F(ActionJourney, APageNoBrowserCanOpenSaysSo)
{
    DismissNotices();
    QList<QUrl> opened;
    bool browser = true;
    Helpers::Launchers::SetLauncher(std::make_shared<Platform::DesktopLauncher>([&](const QUrl& uri) {
        opened << uri;
        return browser;
    }));
    OpenMenuEntry(Strings::SettingsPageViewSettings());
    Click(Strings::LoginPageViewPrivacyPrivacyPolicy());
    JOURNEY_WAIT_FOR(button, Strings::WebContentViewOpenInBrowser());
    QTest::qWait(600);

    // With a browser the page opens there, and nothing is said.
    Click(Strings::WebContentViewOpenInBrowser());
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 1; }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(Find(Strings::LaunchUriFailedMessage()), nullptr);

    browser = false;
    Click(Strings::WebContentViewOpenInBrowser());
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 2; }, 5000));
    JOURNEY_WAIT_FOR(told, Strings::LaunchUriFailedMessage(), Match::Exact, 5000);
    // The message goes by itself.
    EXPECT_TRUE(WaitGone(Strings::LaunchUriFailedMessage(), Match::Exact, 15000));
}

// The feedback dialog: Send stays off until the text says something; a send the service did not
// take says so and keeps the text; once it arrives the dialog closes and the thanks close with OK.
TEST_F(ActionJourney, TheFeedbackDialogSendsOnlyWhatItCanAndAlwaysCloses)
{
    DismissNotices();
    OpenMenuEntry(Strings::FeedbackPageViewFeedback());
    JOURNEY_WAIT_FOR(send, Strings::FeedbackViewSend());
    const QString hint = Strings::FeedbackViewDescriptionHint().arg(5);
    JOURNEY_WAIT_FOR(needs, hint);
    EXPECT_FALSE(IsEnabled(send));
    // A click on the button that is off sends nothing and closes nothing.
    Click(send);
    QTest::qWait(500);
    EXPECT_NE(Find(Strings::FeedbackViewMessagePlaceholder()), nullptr);
    EXPECT_EQ(Find(Strings::BugReportSentSuccessMessage()), nullptr);

    Click(Strings::FeedbackViewMessagePlaceholder());
    TypeText(u"abcd"_s);
    QTest::qWait(300);
    EXPECT_FALSE(IsEnabled(Find(Strings::FeedbackViewSend())));
    TypeText(u" works well"_s);
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(Find(Strings::FeedbackViewSend())); }, 5000));
    EXPECT_TRUE(WaitGone(hint, Match::Exact, 3000));

    // The service fails: the dialog stays with the text and says why.
    FailEveryRequest({FaultMode::ServerError});
    Click(Strings::FeedbackViewSend());
    JOURNEY_WAIT_FOR(failed, Strings::FeedbackViewSendFailed(), Match::Exact, 20000);
    EXPECT_NE(Find(u"abcd works well"_s), nullptr) << qPrintable(VisibleTexts().join(u" | "));
    EXPECT_EQ(Find(Strings::BugReportSentSuccessMessage()), nullptr);

    // Sent again once it answers: the dialog goes, the thanks come and close with their button.
    Service().ClearFaults();
    Click(Strings::FeedbackViewSend());
    JOURNEY_WAIT_FOR(thanks, Strings::BugReportSentSuccessMessage(), Match::Exact, 20000);
    EXPECT_EQ(Find(Strings::FeedbackViewMessagePlaceholder()), nullptr);
    Click(Strings::ButtonOkText());
    EXPECT_TRUE(WaitGone(Strings::BugReportSentSuccessMessage()));
    EXPECT_EQ(TopDialogLayer(), nullptr);

    // Cancel closes it too, whatever it holds.
    OpenMenuEntry(Strings::FeedbackPageViewFeedback());
    JOURNEY_WAIT_FOR(again, Strings::ButtonCancelText());
    Click(again);
    EXPECT_TRUE(WaitGone(Strings::FeedbackViewSend()));
}

} // namespace Qorvalynx::Journeys
