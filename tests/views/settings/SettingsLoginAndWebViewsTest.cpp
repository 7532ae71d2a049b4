/*
 * Shows the settings, sign-in, web and about tabs in the test host, operates their named controls
 * and checks what reaches the view models, the settings, the debug platform, the launcher or the
 * navigation. The opposite direction is covered too: values and the language are changed from code
 * and the view has to follow. Clicks and QML calls go through two helpers that use Qt's
 * meta-object system instead of mouse events. Commands may finish later, so tests pump the event
 * loop before they read recorded launches. One test calls the web navigation rule directly and
 * shows no view.
 */
#include "views/editor/EditorViewsFixture.h"

#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "platform/fakes/FakeDebugSettings.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"
#include "viewmodels/common/ProductLinks.h"
#include "viewmodels/settings/AboutTabViewModel.h"
#include "viewmodels/account/LoginTabViewModel.h"
#include "viewmodels/settings/PrivacyPolicyTabViewModel.h"
#include "viewmodels/settings/SettingsTabViewModel.h"
#include "viewmodels/settings/TermsOfServiceTabViewModel.h"
#include "viewmodels/common/WebContentTabViewModel.h"
#include "views/common/EditorTabs.h"

#include <QQuickItem>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::EditorViews;
using namespace Qt::StringLiterals;

namespace SettingsLoginWebTests {

// Adds nothing to the base fixture, but gives these tests a googletest suite name of their own.
struct EditorTabsFixture : EditorViewsFixture
{
};

// Clicks a Qt Quick Controls button (or toggles a switch or radio button) as the user would.
void ClickControl(QQuickItem* control)
{
    // A fatal assertion returns from this helper only; the calling test is marked as failed and
    // carries on with its next statement.
    ASSERT_NE(control, nullptr);
    // Plain Qt Quick buttons have a toggle() method as well, so "checkable" decides which path is
    // taken.
    if (control->metaObject()->indexOfMethod("toggle()") >= 0 && control->property("checkable").toBool()) {
        QMetaObject::invokeMethod(control, "toggle");
        // toggle() changes the checked state but does not emit toggled, which Qt reserves for user
        // interaction. Emitting it by hand runs the handlers that pass the new state on.
        QMetaObject::invokeMethod(control, "toggled");
        return;
    }
    // Emits the signal directly, so it fires even for a hidden or disabled control. Tests that
    // care about those states check isVisible() or isEnabled() themselves.
    QMetaObject::invokeMethod(control, "clicked");
}

// Untyped QML functions take and return QVariant, so both argument and result are passed as that
// type. If the call cannot be made, the result stays invalid and reads as false through toBool().
QVariant CallQml(QObject* object, const char* function, const QVariant& argument)
{
    QVariant result;
    QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    return result;
}

} // namespace SettingsLoginWebTests

using namespace SettingsLoginWebTests;

TEST_F(EditorTabsFixture, SettingsSwitchesAndChoicesReachTheViewModel)
{
    ViewModels::Tabs::SettingsTabViewModel tab;
    tab.Activate();
    QQuickItem* view = Show(&tab);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Named(view, u"SettingsScrollViewer"_s), nullptr);
    auto settings = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>();

    auto* push = Named(view, u"PushNotificationsSwitch"_s);
    ASSERT_NE(push, nullptr);
    // The expectations are relative to the starting value, so the test does not depend on the
    // default of the setting.
    const bool pushBefore = tab.IsPushEnabled();
    EXPECT_EQ(push->property("checked").toBool(), pushBefore);
    ClickControl(push);
    EXPECT_EQ(tab.IsPushEnabled(), !pushBefore);
    // The change must reach the application settings as well, not just the property of the tab.
    EXPECT_EQ(settings->IsPushEnabled(), !pushBefore);

    ClickControl(Named(view, u"FractionalOddsButton"_s));
    EXPECT_TRUE(tab.IsFractionalOddsSelected());
    EXPECT_EQ(settings->OddsFormat(), Settings::EventOddsFormats::Fractional);
    ClickControl(Named(view, u"AmericanOddsButton"_s));
    EXPECT_TRUE(tab.IsAmericanOddsSelected());

    auto* tile = Named(view, u"TransparentTileSwitch"_s);
    const bool tileBefore = tab.IsTileTransparent();
    ClickControl(tile);
    EXPECT_EQ(tab.IsTileTransparent(), !tileBefore);

    // The view follows a change made elsewhere.
    tab.SetIsPushEnabled(pushBefore);
    // The switch was clicked earlier, so this also proves that a user's toggle does not cut it off
    // from the view model. The call puts the push setting back to its first value, too.
    EXPECT_EQ(push->property("checked").toBool(), pushBefore);

    ClickControl(Named(view, u"MuteTwoHoursButton"_s));
    EXPECT_TRUE(tab.AreNotificationsBlocked2Hours());

    // "Until eight" names eight o'clock in the user's time format, as the favourites flyout does.
    const QString eight = Helpers::DateTimeUtilities::FromDateTimeToDateString(QDateTime(QDate(2000, 1, 1), QTime(8, 0)), u"t"_s);
    // The expected label is put together from the localized pattern and the formatted hour, so no
    // particular time format is written into the test.
    EXPECT_EQ(TextOf(view, u"MuteUntilEightButton"_s), Localization::Strings::DisableNotificationsDialogUntilEight().arg(eight));
    ClickControl(Named(view, u"MuteUntilEightButton"_s));
    EXPECT_TRUE(tab.AreNotificationsBlockedUntil8());
    // The tab lives on the stack, so its view is removed while the tab still exists.
    host->Clear();
}

TEST_F(EditorTabsFixture, DeveloperSwitchesShowWhenEnabledAndReachTheSettingsAndThePlatform)
{
    auto platform = std::make_shared<Platform::FakeDebugSettings>();
    // Registered before the tab is created, so that a lookup of the debug settings from here on
    // finds the fake. The local pointer keeps the concrete type, whose fields are read below.
    Infrastructure::IoC::RegisterSingleton<Platform::IDebugSettings>(std::static_pointer_cast<Platform::IDebugSettings>(platform));
    auto developer = Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->DeveloperSettings();
    ViewModels::Tabs::SettingsTabViewModel tab;
    tab.Activate();
    QQuickItem* view = Show(&tab);
    ASSERT_NE(view, nullptr);
    auto* section = Named(view, u"DeveloperSection"_s);
    ASSERT_NE(section, nullptr);
    // Hidden at first; the same item is checked again after the setting has been turned on.
    EXPECT_FALSE(section->isVisible());

    // The about tab enables them; the settings tab shows them when it is activated again.
    developer->SetDevSettingsEnabled(true);
    tab.Deactivate();
    tab.Activate();
    EXPECT_TRUE(section->isVisible());

    ClickControl(Named(view, u"FrameRateCounterSwitch"_s));
    EXPECT_TRUE(developer->EnableFrameRateCounter());
    // Each switch has two effects to check: the stored developer setting and the call that reaches
    // the platform.
    EXPECT_TRUE(platform->FrameRateCounter);
    ClickControl(Named(view, u"RedrawRegionsSwitch"_s));
    EXPECT_TRUE(developer->EnableRedrawRegions());
    EXPECT_TRUE(platform->RedrawRegions);
    ClickControl(Named(view, u"OverdrawHeatMapSwitch"_s));
    EXPECT_TRUE(developer->IsOverdrawHeatMapEnabled());
    EXPECT_TRUE(platform->OverdrawHeatMap);
    // A second click turns the switch off again, and both the setting and the platform must
    // follow.
    ClickControl(Named(view, u"FrameRateCounterSwitch"_s));
    EXPECT_FALSE(developer->EnableFrameRateCounter());
    EXPECT_FALSE(platform->FrameRateCounter);
    EXPECT_TRUE(TextOf(view, u"RedrawRegionsSwitch"_s).contains(u"next start"_s));
}

TEST_F(EditorTabsFixture, TheSignInFieldsReachTheViewModelAndTheButtonsRunItsCommands)
{
    ViewModels::Tabs::LoginTabViewModel tab;
    QQuickItem* view = Show(&tab);
    ASSERT_NE(view, nullptr);
    // Looks the names up as plain QObject, because this loop only asks whether they exist and not
    // what kind of item they are.
    for (const QString& name : { u"LoginStatusGrid"_s, u"LoadingProgressRing"_s, u"FacebookLoginButton"_s, u"GoogleLoginButton"_s,
                                 u"TwitterLoginButton"_s })
        EXPECT_NE(Named<QObject>(view, name), nullptr) << name.toStdString();
    EXPECT_FALSE(Named(view, u"LoginStatusGrid"_s)->isVisible());

    // Signing in with empty fields shows both checks' messages and signs nobody in.
    ClickControl(Named(view, u"SignInButton"_s));
    Pump();
    EXPECT_EQ(TextOf(view, u"UsernameErrorText"_s), tab.QorvUsernameError());
    EXPECT_FALSE(tab.QorvUsernameError().isEmpty());
    EXPECT_FALSE(tab.QorvPasswordError().isEmpty());
    EXPECT_TRUE(Named(view, u"PasswordErrorText"_s)->isVisible());
    // A successful sign-in would lead home, so a count of zero shows that the empty form was
    // stopped.
    EXPECT_EQ(navigation->GoHomeCount, 0);

    auto* username = Named(view, u"UsernameTextBox"_s);
    auto* password = Named(view, u"PasswordTextBox"_s);
    username->setProperty("text", u"fan@example.com"_s);
    // Qt emits textEdited for typing but not for text set from code, so it is raised by hand to
    // run the handler that writes to the view model.
    QMetaObject::invokeMethod(username, "textEdited");
    password->setProperty("text", u"secret-pass"_s);
    QMetaObject::invokeMethod(password, "textEdited");
    EXPECT_EQ(tab.QorvUsername(), u"fan@example.com"_s);
    EXPECT_EQ(tab.QorvPassword(), u"secret-pass"_s);
    EXPECT_EQ(password->property("echoMode").toInt(), 2) << "the password is not shown";

    // The opposite direction: a value set in the view model replaces what was entered in the
    // field.
    tab.SetQorvUsername(u"other@example.com"_s);
    EXPECT_EQ(username->property("text").toString(), u"other@example.com"_s);

    ClickControl(Named(view, u"ForgotPasswordButton"_s));
    ClickControl(Named(view, u"TermsOfServiceButton"_s));
    Pump();
    // Exactly two launches, in click order, also means that nothing earlier in this test opened
    // the browser. The assertion guards the two indexes below.
    ASSERT_EQ(launcher->LaunchedUris.size(), 2);
    EXPECT_TRUE(launcher->LaunchedUris[0].toString().contains(u"forgot-password"_s));
    EXPECT_TRUE(launcher->LaunchedUris[1].toString().contains(u"terms-of-service"_s));
    host->Clear();
}

TEST_F(EditorTabsFixture, TheWebNavigationRuleStaysOnTheViewModelsAddressAndOpensTheRestInTheBrowser)
{
    ViewModels::Tabs::TermsOfServiceTabViewModel terms;
    const QUrl own = terms.SourceUri();
    ASSERT_FALSE(own.isEmpty());

    // One call of the rule: the view model that owns the web view, the address asked for and the
    // expected answer, where true means that the web view must not load it.
    struct Case
    {
        QObject* context;
        QUrl requested;
        bool cancelled;
    };
    QObject stranger;
    // Only the exact address of the view model stays inside: the same page with "?lang=de" added
    // is already cancelled. An empty address is let through. With an object that is no web tab, or
    // with no object, even the address of the terms is refused.
    const Case cases[] = {
        { &terms, own, false },
        { &terms, QUrl(own.toString() + u"?lang=de"_s), true },
        { &terms, QUrl(u"https://elsewhere.example/page"_s), true },
        { &terms, QUrl(), false },
        { &stranger, own, true },
        { nullptr, QUrl(u"https://elsewhere.example/"_s), true },
    };
    // Collects the cancelled addresses in call order. Four of the six cases are cancelled, so four
    // launches are expected.
    QList<QUrl> expectedLaunches;
    for (const Case& c : cases) {
        EXPECT_EQ(Views::EditorTabs::webViewNavigationStarting(c.context, c.requested), c.cancelled) << c.requested.toString().toStdString();
        if (c.cancelled)
            expectedLaunches << c.requested;
        EXPECT_FALSE(Views::EditorTabs::webViewFrameNavigationStarting(c.context, c.requested)) << "frames are not checked";
    }
    Pump();
    // Comparing whole lists also shows that the allowed addresses and the frame calls launched
    // nothing.
    EXPECT_EQ(launcher->LaunchedUris, expectedLaunches);
}

TEST_F(EditorTabsFixture, WebTabsShowTheirAddressAndOpenItInTheBrowser)
{
    ViewModels::Tabs::TermsOfServiceTabViewModel terms;
    ViewModels::Tabs::PrivacyPolicyTabViewModel privacy;
    ViewModels::Tabs::WebContentTabViewModel web;
    // This tab receives its address from outside, while the other two already have theirs once
    // constructed.
    web.Handle(QUrl(u"https://news.example/story/1"_s));
    // The three classes are handled as plain QObject, so address and header are read through Qt
    // properties instead of typed getters.
    for (QObject* tab : std::initializer_list<QObject*> { &terms, &privacy, &web }) {
        // Adds the class name to failure messages, which would otherwise not tell the rounds of
        // the loop apart.
        SCOPED_TRACE(tab->metaObject()->className());
        // The launcher serves all the rounds, so the launches of the previous tab must be dropped
        // first.
        launcher->LaunchedUris.clear();
        QQuickItem* view = Show(tab);
        ASSERT_NE(view, nullptr);
        const QUrl address = tab->property("SourceUri").toUrl();
        EXPECT_EQ(TextOf(view, u"AddressText"_s), address.toString());
        EXPECT_EQ(TextOf(view, u"TitleText"_s), tab->property("Header").toString());
        auto* webView = Named<QObject>(view, u"WebView"_s);
        ASSERT_NE(webView, nullptr);
        EXPECT_NE(Named<QObject>(view, u"LoadingProgressBar"_s), nullptr);
        EXPECT_EQ(webView->property("currentAddress").toUrl(), address) << "the own address is shown";

        // A link inside the document leaves the tab on it and opens in the browser.
        EXPECT_FALSE(CallQml(webView, "navigate", QUrl(u"https://elsewhere.example/x"_s)).toBool());
        EXPECT_EQ(webView->property("currentAddress").toUrl(), address);
        // Frames inside the document may load other addresses; the launch list below shows that
        // they do not open the browser either.
        EXPECT_TRUE(CallQml(webView, "navigateFrame", QUrl(u"https://ads.example/frame"_s)).toBool());

        ClickControl(Named(view, u"OpenInBrowserButton"_s));
        Pump();
        // The first entry comes from the refused link, the second from the button, which opens the
        // tab's own address.
        EXPECT_EQ(launcher->LaunchedUris, (QList<QUrl> { QUrl(u"https://elsewhere.example/x"_s), address }));
        host->Clear();
    }
}

TEST_F(EditorTabsFixture, AWebTabWithoutAnAddressOpensNothing)
{
    // Handle is never called here, so the tab has no address to show or open.
    ViewModels::Tabs::WebContentTabViewModel web;
    QQuickItem* view = Show(&web);
    ASSERT_NE(view, nullptr);
    auto* button = Named(view, u"OpenInBrowserButton"_s);
    EXPECT_FALSE(button->isEnabled());
    // Runs the command past the disabled button, so the command itself has to cope with the
    // missing address.
    QMetaObject::invokeMethod(web.OpenInBrowserCommand(), "Execute", Q_ARG(QVariant, QVariant()));
    Pump();
    EXPECT_TRUE(launcher->LaunchedUris.isEmpty());
    host->Clear();
}

TEST_F(EditorTabsFixture, TheAboutTabShowsTheVersionAndRunsItsCommands)
{
    ViewModels::Tabs::AboutTabViewModel tab;
    tab.Activate();
    QQuickItem* view = Show(&tab);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, u"VersionText"_s), tab.Version());
    EXPECT_FALSE(tab.Version().isEmpty());
    // The version is the page's value, in its own colour; the platform line above it is a caption.
    const auto colorOf = [&](const QString& name) { return Named(view, name)->property("color").value<QColor>(); };
    EXPECT_EQ(colorOf(u"VersionText"_s), tab.VersionForeground().Color);
    // Compares lightness and not exact colours: the caption only has to be lighter than the
    // version.
    EXPECT_GT(colorOf(u"PlatformText"_s).lightnessF(), colorOf(u"VersionText"_s).lightnessF());
    EXPECT_FALSE(Named(view, u"PrivacyPolicyButton"_s)->isVisible()) << "no command, no button";
    ClickControl(Named(view, u"TwitterButton"_s));
    Pump();
    EXPECT_EQ(launcher->LaunchedUris.size(), 1);
    host->Clear();
}

// The fixed labels of the settings-side tabs follow a change of language while shown, as every
// other text does.
TEST_F(EditorTabsFixture, FixedLabelsFollowAChangeOfLanguage)
{
    // Puts the language back when the test ends, even if a failed assertion leaves it early;
    // otherwise later tests could run with the wrong texts. Being declared before the view models,
    // it is destroyed after them.
    struct Restore
    {
        ~Restore() { Localization::ResourceContext::SetLanguage(u"en"_s); }
    } restore;
    ViewModels::Tabs::AboutTabViewModel about;
    about.Activate();
    QQuickItem* aboutView = Show(&about);
    ASSERT_NE(aboutView, nullptr);
    ViewModels::Tabs::LoginTabViewModel login;
    // Both views are read after this second Show, so the test relies on the host keeping the first
    // one.
    QQuickItem* loginView = Show(&login);
    ASSERT_NE(loginView, nullptr);
    const QString english = TextOf(aboutView, u"SupportButton"_s);
    EXPECT_EQ(english, Localization::Strings::AboutPageViewSupport());
    const QString loginEnglish = TextOf(loginView, u"SignInButton"_s);
    EXPECT_EQ(loginEnglish, Localization::Strings::LoginPageViewLogin());

    // This is the pseudo-locale known from Windows. It is useful here because its texts differ
    // from the English ones.
    Localization::ResourceContext::SetLanguage(u"qps-ploc"_s);
    Pump();
    // The expected text is fetched again in the new language. Equality alone would also hold if
    // the language had not changed, so the comparison with the saved English text is needed as
    // well.
    EXPECT_EQ(TextOf(aboutView, u"SupportButton"_s), Localization::Strings::AboutPageViewSupport());
    EXPECT_NE(TextOf(aboutView, u"SupportButton"_s), english);
    EXPECT_EQ(TextOf(loginView, u"SignInButton"_s), Localization::Strings::LoginPageViewLogin());
    EXPECT_NE(TextOf(loginView, u"SignInButton"_s), loginEnglish);

    Localization::ResourceContext::SetLanguage(u"en"_s);
    Pump();
    // Going back must restore the first text, which shows that the label follows repeated changes
    // and not just one.
    EXPECT_EQ(TextOf(aboutView, u"SupportButton"_s), english);
    host->Clear();
}

TEST_F(EditorTabsFixture, TheFacebookSignInTabLeadsToTheOtherSignInMethods)
{
    ViewModels::Tabs::FacebookLoginTabViewModel tab;
    QQuickItem* view = Show(&tab);
    ASSERT_NE(view, nullptr);
    for (const QString& name : { u"LayoutRoot"_s, u"LoginStatusGrid"_s, u"LoadingProgressRing"_s, u"FacebookLoginButton"_s })
        EXPECT_NE(Named<QObject>(view, name), nullptr) << name.toStdString();
    ClickControl(Named(view, u"MoreLoginMethodsButton"_s));
    // Stops the test if nothing was requested, since first() must not be called on an empty list.
    ASSERT_EQ(navigation->Requests.size(), 1);
    // The target is recorded by name, so the test checks which page was asked for without opening
    // it.
    EXPECT_TRUE(navigation->Requests.first().ViewModel.contains(u"LoginPageViewModel"_s));
    host->Clear();
}
