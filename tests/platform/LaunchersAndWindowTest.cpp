/*
 * Tests the launcher, view and keyboard helpers against fakes, and the desktop launcher and
 * keyboard state with a callback or hand-made key events, so no browser, mail program or window is
 * needed. Requests go from the static Launchers functions to the installed launcher, and the
 * desktop launcher filters them before its callback sees them. The helpers hold their platform
 * object and handlers in static state, so tests that install one must clear it again. Asynchronous
 * calls are run to completion with WaitFor before their effects are checked.
 */
#include "foundation/async/WaitFor.h"
#include "foundation/helpers/ApplicationViewUtilities.h"
#include "foundation/helpers/KeyboardHelper.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/Exceptions.h"
#include "platform/desktop/DesktopKeyboardState.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/fakes/FakeApplicationView.h"
#include "platform/fakes/FakeKeyboardState.h"
#include "platform/fakes/FakeLauncher.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace Qorvalynx;
using namespace Qorvalynx::Helpers;
using namespace Qorvalynx::Platform;
using Qorvalynx::Async::WaitFor;
using namespace Qt::StringLiterals;

// The member initialiser creates the fake before the constructor body installs it, so each test
// begins with its own empty records.
struct LauncherFixture : ::testing::Test
{
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    LauncherFixture() { Launchers::SetLauncher(launcher); }
    ~LauncherFixture() override { Launchers::SetLauncher(nullptr); }
};

TEST_F(LauncherFixture, EmailDraftCarriesOnlyTheGivenParts)
{
    WaitFor(Launchers::LaunchEmailComposeTaskAsync(u"support@example.com"_s));
    // A part that was left out reaches the launcher as a null string and a part that was passed as
    // a non-null one, so the two can be told apart.
    WaitFor(Launchers::LaunchEmailComposeTaskAsync(u"beta@example.com"_s, u"Beta"_s, u""_s));
    ASSERT_EQ(launcher->Drafts.size(), 2);
    EXPECT_EQ(launcher->Drafts[0].To, u"support@example.com"_s);
    EXPECT_TRUE(launcher->Drafts[0].Subject.isNull());
    EXPECT_TRUE(launcher->Drafts[0].Body.isNull());
    EXPECT_EQ(launcher->Drafts[1].Subject, u"Beta"_s);
    EXPECT_FALSE(launcher->Drafts[1].Body.isNull());
}

TEST_F(LauncherFixture, BadRecipientsFailTheTaskAndShowNothing)
{
    // WaitFor throws the task's failure in the calling thread, where it can be caught. FAIL
    // returns from the test body, so the later checks run only if the exception came.
    try {
        WaitFor(Launchers::LaunchEmailComposeTaskAsync(QString()));
        FAIL() << "a null recipient was accepted";
    } catch (const Infrastructure::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), u"recipient"_s);
    }
    // The text has no @ sign. It is refused with a different exception type than null, but names
    // the same parameter.
    try {
        WaitFor(Launchers::LaunchEmailComposeTaskAsync(u"support"_s));
        FAIL() << "a recipient without an address was accepted";
    } catch (const Infrastructure::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), u"recipient"_s);
        EXPECT_TRUE(QString::fromStdString(error.what()).startsWith(u"Not a valid e-mail format"_s));
    }
    // Both recipients were refused before a draft was handed to the launcher.
    EXPECT_TRUE(launcher->Drafts.isEmpty());
}

TEST_F(LauncherFixture, AddressesAndTheReviewPageGoToTheLauncher)
{
    WaitFor(Launchers::LaunchUriAsync(QUrl(u"https://example.com/terms"_s)));
    // The build names no review page: nothing to rate, nothing opened.
    EXPECT_FALSE(Launchers::CanRateAndReview());
    // Without a page the task still completes normally, so the single recorded address is the
    // terms page.
    WaitFor(Launchers::LaunchRateAndReviewTaskAsync());
    ASSERT_EQ(launcher->LaunchedUris.size(), 1);
    EXPECT_EQ(launcher->LaunchedUris[0], QUrl(u"https://example.com/terms"_s));

    // Only an https page counts.
    Launchers::SetRateAndReviewUri(QUrl(u"ms-windows-store:REVIEW?PFN=x"_s));
    // The store address was set but does not count, so callers can use this query to decide
    // whether to offer a review.
    EXPECT_FALSE(Launchers::CanRateAndReview());
    Launchers::SetRateAndReviewUri(QUrl(u"https://apps.example/review/qorvalynx"_s));
    EXPECT_TRUE(Launchers::CanRateAndReview());
    WaitFor(Launchers::LaunchRateAndReviewTaskAsync());
    // The page address is static and the fixture does not reset it, so leaving it set would break
    // the check above for a test that expects no page.
    Launchers::SetRateAndReviewUri(QUrl());
    ASSERT_EQ(launcher->LaunchedUris.size(), 2);
    EXPECT_EQ(launcher->LaunchedUris[1], QUrl(u"https://apps.example/review/qorvalynx"_s));
}

TEST_F(LauncherFixture, WhatThePlatformCouldNotOpenIsReported)
{
    QList<QUrl> failed;
    // The handler captures the local list by reference, so it has to be replaced by an empty one
    // before this test returns.
    Launchers::SetLaunchFailedHandler([&](const QUrl& uri) { failed.append(uri); });
    WaitFor(Launchers::LaunchUriAsync(QUrl(u"https://example.com/opened"_s)));
    WaitFor(Launchers::LaunchEmailComposeTaskAsync(u"support@example.com"_s));
    EXPECT_TRUE(failed.isEmpty());

    // No browser, no mail program: the platform refuses.
    launcher->Accept = false;
    // A refusal by the launcher does not throw; the tasks complete and the handler learns the
    // address.
    WaitFor(Launchers::LaunchUriAsync(QUrl(u"https://example.com/terms"_s)));
    WaitFor(Launchers::LaunchEmailComposeTaskAsync(u"support@example.com"_s, u"Support"_s));
    Launchers::SetRateAndReviewUri(QUrl(u"https://apps.example/review/qorvalynx"_s));
    WaitFor(Launchers::LaunchRateAndReviewTaskAsync());
    Launchers::SetRateAndReviewUri(QUrl());
    // Nothing installed to open anything with.
    Launchers::SetLauncher(nullptr);
    // With no launcher installed the call still completes and is reported like a refusal.
    WaitFor(Launchers::LaunchUriAsync(QUrl(u"https://example.com/privacy"_s)));
    Launchers::SetLaunchFailedHandler({});

    // The reports come in call order. The draft is reported as the bare recipient address, without
    // its subject "Support".
    EXPECT_EQ(failed, (QList<QUrl>{QUrl(u"https://example.com/terms"_s), QUrl(u"mailto:support@example.com"_s),
                                   QUrl(u"https://apps.example/review/qorvalynx"_s), QUrl(u"https://example.com/privacy"_s)}));
}

TEST(DesktopLauncherTest, OnlyWebAddressesAreLaunched)
{
    QList<QUrl> opened;
    // The callback takes the place of the desktop's opener and claims success, so a false result
    // below comes from the launcher's own check.
    DesktopLauncher launcher([&](const QUrl& uri) { opened.append(uri); return true; });
    const struct
    {
        const char* uri;
        bool allowed;
    } cases[] = {
        {"https://example.com/a", true},
        {"HTTP://example.com", true},
        // A mailto address from the service or a push could fill a draft's headers: drafts are
        // opened only through ShowComposeNewEmail.
        {"mailto:someone@example.com", false},
        {"mailto:a@example.com?bcc=b@example.com&body=x", false},
        {"file:///etc/passwd", false},
        {"ms-windows-store:REVIEW?PFN=x", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"relative/path", false},
    };
    for (const auto& entry : cases) {
        opened.clear();
        const QUrl uri(QString::fromLatin1(entry.uri));
        EXPECT_EQ(launcher.LaunchUri(uri), entry.allowed) << entry.uri;
        // The return value alone is not enough: a refused address must not have reached the
        // callback either.
        EXPECT_EQ(opened.size(), entry.allowed ? 1 : 0) << entry.uri;
    }
}

TEST(DesktopLauncherTest, ServiceAddressesReachTheDesktopOnlyAsWebPages)
{
    // The chain every service or push address takes (a notification's DownloadLink, a "url" launch
    // argument, a price's bet slip): Launchers, then the desktop launcher.
    QList<QUrl> opened;
    // This test has no fixture, so it installs the desktop launcher itself and must remove it at
    // the end, because the callback refers to the local list.
    Launchers::SetLauncher(std::make_shared<DesktopLauncher>([&](const QUrl& uri) { opened.append(uri); return true; }));
    for (const char* address : {"mailto:everyone@example.com?body=spam", "file:///home/user/.ssh/id_rsa", "smb://host/share",
                                "https://example.com/update"})
        WaitFor(Launchers::LaunchUriAsync(QUrl(QString::fromLatin1(address))));
    // Of the four addresses just the last is a web page; the other three stop in the desktop
    // launcher.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://example.com/update"_s)});
    // A draft is opened by the one helper that encodes its parts.
    WaitFor(Launchers::LaunchEmailComposeTaskAsync(u"support@example.com"_s, u"Hello"_s));
    // The update page is still entry 0, so the draft is entry 1.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].scheme(), u"mailto"_s);
    Launchers::SetLauncher(nullptr);
}

TEST(DesktopLauncherTest, MailtoEncodesEveryPartSoNoneAddsHeaders)
{
    QList<QUrl> opened;
    DesktopLauncher launcher([&](const QUrl& uri) { opened.append(uri); return true; });
    EXPECT_TRUE(launcher.ShowComposeNewEmail({u"support@example.com"_s, u"Hi"_s, {}}));
    ASSERT_EQ(opened.size(), 1);
    // The body was left empty, so the query holds the subject alone and no "body=" key.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), u"mailto:support@example.com?subject=Hi"_s);

    // With neither subject nor body the address ends after the recipient, without a question mark.
    EXPECT_EQ(DesktopLauncher::MailtoUri({u"a@example.com"_s, {}, {}}).toString(), u"mailto:a@example.com"_s);
    // A recipient that holds an address but also a query of its own cannot add a copy recipient.
    const QUrl sneaky = DesktopLauncher::MailtoUri({u"a@example.com?bcc=b@example.com"_s, u"Hi & bye"_s, u"x=1\nline"_s});
    // The decoded query is searched, so an encoded "bcc=" would be found as well.
    EXPECT_FALSE(sneaky.query(QUrl::FullyDecoded).contains(u"bcc="_s)) << sneaky.toString().toStdString();
    // The whole recipient stays in the path. Its question mark is encoded there and so does not
    // start a query.
    EXPECT_EQ(sneaky.path(), u"a@example.com?bcc=b@example.com"_s);
    const QString query = sneaky.query(QUrl::FullyEncoded);
    // The & in "Hi & bye" becomes %26, the = in the body %3D and the line break %0A. The one bare
    // & left separates subject from body, so a part cannot end early and begin another header.
    EXPECT_EQ(query, u"subject=Hi%20%26%20bye&body=x%3D1%0Aline"_s);
}

TEST(ApplicationViewUtilitiesTest, MarginIsTheInsetOfTheVisibleBoundsRoundedUp)
{
    const QRectF window(0, 0, 400, 800);
    EXPECT_EQ(ApplicationViewUtilities::ComputeMargin(window, window), (Thickness{0, 0, 0, 0}));
    // The order is left, top, right, bottom. The visible area starts at 24 and ends at 24 + 728 =
    // 752, which leaves 800 - 752 = 48 below it.
    EXPECT_EQ(ApplicationViewUtilities::ComputeMargin(QRectF(0, 24, 400, 728), window), (Thickness{0, 24, 0, 48}));
    // Left is 0.2 and right is 400 - 399.8 = 0.2, both rounded up to 1; top 24.5 becomes 25 and
    // bottom is exactly 0. Rounding down would let content slip under the covered edge.
    EXPECT_EQ(ApplicationViewUtilities::ComputeMargin(QRectF(0.2, 24.5, 399.6, 775.5), window), (Thickness{1, 25, 1, 0}));
}

TEST(ApplicationViewUtilitiesTest, ConnectingTwiceFitsOncePerChange)
{
    auto view = std::make_shared<FakeApplicationView>();
    QList<Thickness> margins;
    ApplicationViewUtilities::SetApplicationView(view);
    ApplicationViewUtilities::SetRootElementMarginSetter([&](const Thickness& margin) { margins.append(margin); });
    // Set before connecting, so the first margins come from the connect calls and not from a
    // change.
    view->SetBounds(QRectF(0, 0, 400, 800), QRectF(0, 0, 400, 800));
    ApplicationViewUtilities::ConnectRootElementSizeToVisibleBounds();
    // The second call must not subscribe again, or the change below would deliver two margins
    // instead of one.
    ApplicationViewUtilities::ConnectRootElementSizeToVisibleBounds();
    EXPECT_EQ(margins.size(), 2); // each call fits at once
    margins.clear();
    view->SetBounds(QRectF(0, 0, 400, 800), QRectF(0, 24, 400, 728));
    ASSERT_EQ(margins.size(), 1);
    EXPECT_EQ(margins[0], (Thickness{0, 24, 0, 48}));
    ApplicationViewUtilities::ChangeRootElementMinimumSize(QSizeF(320, 500));
    EXPECT_EQ(view->PreferredMinSize, QSizeF(320, 500));
    // Both slots are static and the setter refers to the local list, so they are emptied before it
    // goes.
    ApplicationViewUtilities::SetApplicationView(nullptr);
    ApplicationViewUtilities::SetRootElementMarginSetter({});
}

TEST(KeyboardHelperTest, AltMeansTheLeftAltKeyOnly)
{
    auto keys = std::make_shared<FakeKeyboardState>();
    KeyboardHelper::SetKeyboardState(keys);
    // The right Alt key and the general Alt key are both down and still must not count; on many
    // layouts the right one is AltGr, used for typing characters.
    keys->Press(VirtualKey::RightMenu);
    keys->Press(VirtualKey::Menu);
    EXPECT_FALSE(KeyboardHelper::IsAltKeyDown());
    keys->Press(VirtualKey::LeftMenu);
    EXPECT_TRUE(KeyboardHelper::IsAltKeyDown());
    keys->Press(VirtualKey::Control);
    EXPECT_TRUE(KeyboardHelper::IsControlKeyDown());
    EXPECT_FALSE(KeyboardHelper::IsShiftKeyDown());
    // Control is still pressed on the fake, so the false below shows that without a keyboard state
    // no key counts as down.
    KeyboardHelper::SetKeyboardState(nullptr);
    EXPECT_FALSE(KeyboardHelper::IsControlKeyDown());
}

TEST(DesktopKeyboardStateTest, FollowsPressesAndReleasesAndTellsTheAltKeysApart)
{
    DesktopKeyboardState state(nullptr);
    // The native argument goes in as the native virtual key. Qt reports both Alt keys as Key_Alt,
    // so this number is what tells the sides apart.
    auto send = [&](QEvent::Type type, int key, quint32 native, bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, 0, native, 0, QString(), autoRepeat);
        state.Observe(event);
    };
    send(QEvent::KeyPress, Qt::Key_Alt, 0xffea); // the right Alt key on X11
    // One press marks two keys, the general one and the one for its side.
    EXPECT_TRUE(state.IsKeyDown(VirtualKey::Menu));
    EXPECT_TRUE(state.IsKeyDown(VirtualKey::RightMenu));
    EXPECT_FALSE(state.IsKeyDown(VirtualKey::LeftMenu));
    // The release carries the same native code, so it clears the right side before the left key is
    // pressed.
    send(QEvent::KeyRelease, Qt::Key_Alt, 0xffea);
    send(QEvent::KeyPress, Qt::Key_Alt, 0xffe9);
    EXPECT_TRUE(state.IsKeyDown(VirtualKey::LeftMenu));
    EXPECT_FALSE(state.IsKeyDown(VirtualKey::RightMenu));
    send(QEvent::KeyPress, Qt::Key_Control, 0);
    // While a key is held, some platforms send release and press pairs marked as repeats.
    // Honouring such a release would report Control as up in the middle of a shortcut.
    send(QEvent::KeyRelease, Qt::Key_Control, 0, true); // an automatic repeat is no release
    EXPECT_TRUE(state.IsKeyDown(VirtualKey::Control));
    send(QEvent::KeyRelease, Qt::Key_Control, 0);
    EXPECT_FALSE(state.IsKeyDown(VirtualKey::Control));
    // A letter maps to one virtual key whose number is its capital's character code, 67 for C.
    EXPECT_EQ(DesktopKeyboardState::MapKey(Qt::Key_C, 0), QList<VirtualKey>{static_cast<VirtualKey>(67)});
}
