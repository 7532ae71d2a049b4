/*
 * Checks what happens when the program starts or is activated: registration, sync, server notices,
 * reminders, routing of launch arguments and the report of damaged files. Make hands the fixture's
 * fakes and counting lambdas to the activation helper, so a test sets fields, runs a step with
 * WaitFor and reads the counters. Code behind static calls finds its services in the IoC
 * container, so those have to be registered before the call that needs them. Some tests also set
 * static hooks and clear them at the end, because hooks outlive the fixture and the locals they
 * refer to.
 */
#include "ShellFixture.h"

#include "api/client/FakeDataService.h"
#include "api/model/DefaultTournament.h"
#include "api/model/Info.h"
#include "api/model/InfoMessage.h"
#include "api/model/InfoNotification.h"
#include "data/database/DatabaseContext.h"
#include "data/database/SqliteConnection.h"
#include "data/DataServicesRegistration.h"
#include "data/repositories/IUnitOfWork.h"
#include "data/helpers/RegionHelper.h"
#include "foundation/async/WaitFor.h"
#include "foundation/helpers/PackageInfo.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "foundation/settings/IDeveloperSettings.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeDebugSettings.h"
#include "platform/fakes/FakeToastNotifier.h"
#include "services/dialogs/IDialogService.h"
#include "foundation/helpers/ApplicationViewUtilities.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/services/TransientMessageHooks.h"
#include "localization/Strings.h"
#include "platform/fakes/FakeApplicationView.h"
#include "platform/fakes/FakeNetworkStatus.h"
#include "services/launch/App.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/registration/IRegistrationService.h"
#include "services/launch/AppActivationHelper.h"
#include "services/launch/DefaultLeaguesPinning.h"
#include "services/launch/AppLaunchHandlers.h"
#include "services/launch/DamagedFileNotice.h"
#include "foundation/helpers/DamagedFiles.h"
#include "services/navigation/INavigationService.h"
#include "services/push/IToastNotificationService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qorvalynx;
using namespace Qorvalynx::Services;
using namespace Qt::StringLiterals;
using ShellTests::ShellFixture;

namespace ActivationTests {

// Each dialog completes at once with no button pressed, so code that shows several in a row runs
// through. A test presses a button later by calling the action kept in All.
class RecordingDialogs final : public IDialogService
{
public:
    // Empty texts and null actions mark the buttons an overload does not have.
    struct Shown
    {
        QString Title, Message, Primary, Secondary;
        Action PrimaryAction, SecondaryAction;
    };
    QCoro::Task<> ShowMessageDialog(QString title, QString message) override
    {
        All.append({title, message, {}, {}, {}, {}});
        co_return;
    }
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction) override
    {
        All.append({title, message, primaryText, {}, primaryAction, {}});
        co_return;
    }
    QCoro::Task<> ShowMessageDialog(QString title, QString message, QString primaryText, Action primaryAction, QString secondaryText,
                                    Action secondaryAction) override
    {
        // Follows the field order of Shown, both texts before both actions, which differs from the
        // order of the parameters.
        All.append({title, message, primaryText, secondaryText, primaryAction, secondaryAction});
        co_return;
    }
    QList<Shown> All;
};

// Accepts every navigation and ignores the view model factory, so a test can check the name and
// parameter without any page being built.
class RecordingNavigation final : public INavigationService
{
public:
    bool CanGoForward() const override { return false; }
    bool CanGoBack() const override { return false; }
    bool Navigate(const QString& name, ViewModelFactory, const QVariant& parameter) override
    {
        Names.append(name);
        Parameters.append(parameter);
        return true;
    }
    QCoro::Task<bool> GoForward() override { co_return false; }
    QCoro::Task<bool> GoBack() override { co_return false; }
    QCoro::Task<bool> GoHome() override
    {
        // Going home adds a name but no parameter, so after it the two lists no longer line up by
        // index.
        Names.append(u"home"_s);
        co_return true;
    }
    QStringList Names;
    QVariantList Parameters;
};

class RecordingToasts final : public IToastNotificationService
{
public:
    void RemoveToast(const QString& tag) override { Removed.append(tag); }
    QStringList Removed;
};

struct ActivationFixture : ShellFixture
{
    void SetUp() override
    {
        ShellFixture::SetUp();
        Infrastructure::IoC::RegisterSingleton<API::IDataService>(std::static_pointer_cast<API::IDataService>(data));
        Repositories::DataServicesRegistration::RegisterServices();
        // Has to be registered before the unit of work is resolved below, so that the database
        // lies in this test's temporary folder.
        Infrastructure::IoC::RegisterSingleton<Database::DatabaseContext>(std::make_shared<Database::DatabaseContext>(dir.path()));
        unitOfWork = Infrastructure::IoC::Resolve<Repositories::IUnitOfWork>();
        // A fixed start time lets tests cross time limits by setting the clock instead of waiting.
        clock->SetUtcNow(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
    }

    // Fields handed over directly are copied here, so defaultLeagues and canRate must be set
    // before this call. loggedIn, upkeepFails and language are read through lambdas at the moment
    // of use and may still change after the helper exists.
    AppActivationHelper Make()
    {
        AppActivationHelper::Facilities f;
        f.ApplicationSettings = applicationSettings;
        f.LocalSettings = settingsContainer;
        f.Registration = registration;
        f.Sync = sync;
        f.Data = data;
        f.UnitOfWork = unitOfWork;
        f.Dialogs = dialogs;
        f.Sleeper = sleeper;
        f.Clock = clock;
        f.IsLoggedIn = [this] { return loggedIn; };
        f.FavoritesUpkeep = [this]() -> QCoro::Task<> {
            ++upkeeps;
            // Thrown inside a coroutine, so the error is kept in the task and appears where the
            // task is awaited, not where the function is called.
            if (upkeepFails)
                throw std::runtime_error("upkeep");
            co_return;
        };
        f.RenewPushChannel = [this] { ++renewals; };
        f.InterfaceLanguage = [this] { return language; };
        f.OpenLink = [this](const QUrl& url) { opened.append(url); };
        f.OpenReviewPage = [this] { ++reviews; };
        f.CanRateAndReview = canRate;
        f.DebugSettings = debugSettings;
        f.DefaultLeagues = defaultLeagues;
        f.AnnouncePinnedLeagues = [this](const QList<int>& ids) { announcedPins.append(ids); };
        return AppActivationHelper(f);
    }

    QTemporaryDir dir;
    std::shared_ptr<API::FakeDataService> data = std::make_shared<API::FakeDataService>();
    std::shared_ptr<Repositories::IUnitOfWork> unitOfWork;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>();
    std::shared_ptr<Platform::FakeDebugSettings> debugSettings = std::make_shared<Platform::FakeDebugSettings>();
    bool loggedIn = false;
    bool upkeepFails = false;
    // Null unless a test sets it; activation has to work without it.
    std::shared_ptr<DefaultLeaguesPinning> defaultLeagues;
    QList<int> announcedPins;
    // Empty unless a test sets it. An empty function does not hold the rate reminder back.
    std::function<bool()> canRate;
    int upkeeps = 0, renewals = 0, reviews = 0;
    QString language = u"en"_s;
    QList<QUrl> opened;
};

// Compares the recorded name exactly. Used to tell whether a request was made again or spared.
int CountCalls(const API::FakeDataService& data, const QString& name)
{
    int n = 0;
    for (const auto& call : data.Calls)
        if (call.first == name)
            ++n;
    return n;
}

} // namespace ActivationTests

using namespace ActivationTests;

TEST_F(ActivationFixture, FirstRunAfterInstallation)
{
    auto pinned = std::make_shared<API::Model::DefaultTournament>();
    pinned->TournamentId = 17;
    data->GetListDefaultTournamentsAsyncValue = QList<std::shared_ptr<API::Model::DefaultTournament>>{pinned};
    auto helper = Make();
    Async::WaitFor(helper.HandleAppActivation());
    QCoreApplication::processEvents();

    EXPECT_EQ(applicationSettings->NumberOfApplicationRuns(), 1);
    EXPECT_FALSE(applicationSettings->IsFirstInstall());
    EXPECT_EQ(applicationSettings->CurrentLanguage(), u"en"_s);
    // Counts this category alone, since activation may send other events too.
    int firstInstall = 0;
    for (const auto& s : analytics->AllSent())
        firstInstall += s.Category == u"First Install"_s ? 1 : 0;
    EXPECT_EQ(firstInstall, 1);
    // The update registration (a first run counts as a new version), then the error retry.
    EXPECT_EQ(registration->Calls, QList<bool>{false});
    EXPECT_EQ(registration->RegisterIfErrorCalls, 1);
    EXPECT_EQ(upkeeps, 1);
    EXPECT_EQ(renewals, 1);
    // Nobody is signed in yet, so there is nothing to synchronise. The second activation below
    // runs with loggedIn set and makes the one sync call.
    EXPECT_TRUE(sync->Calls.isEmpty());
    EXPECT_TRUE(unitOfWork->PinnedLeaguesRepository()->Exists(QVariant(17)));
    // The last argument is the value for a key that is not stored, so this passes only if the flag
    // was really written.
    EXPECT_TRUE(Settings::ApplicationDataContainerExtensions::LoadFromContainer(*settingsContainer, u"DefaultTournamentsLoaded"_s, false));

    // A second activation: no first-install event, no update registration, no new request for
    // the application information within 60 seconds.
    loggedIn = true;
    // The clock has not moved since the first activation, so the application information is still
    // fresh. The default leagues are not requested again for another reason: their stored flag
    // says they were loaded.
    Async::WaitFor(helper.HandleAppActivation());
    EXPECT_EQ(registration->Calls.size(), 1);
    EXPECT_EQ(CountCalls(*data, u"GetAppInfoAsync"_s), 1);
    EXPECT_EQ(CountCalls(*data, u"GetListDefaultTournamentsAsync"_s), 1);
    ASSERT_EQ(sync->Calls.size(), 1);
    EXPECT_EQ(sync->Calls[0], qMakePair(true, true));
    // 61 seconds is just past the limit, so the next activation asks the server a second time.
    clock->SetUtcNow(clock->UtcNow().addSecs(61));
    Async::WaitFor(helper.HandleAppActivation());
    EXPECT_EQ(CountCalls(*data, u"GetAppInfoAsync"_s), 2);
}

TEST_F(ActivationFixture, DeveloperOverlaysFollowTheDeveloperSettingsOnlyWhenThoseAreEnabled)
{
    auto developer = applicationSettings->DeveloperSettings();
    // The three values are stored while the developer settings as a whole are still off, which
    // alone must not bring them into effect.
    developer->SetEnableFrameRateCounter(true);
    developer->SetIsOverdrawHeatMapEnabled(false);
    developer->SetEnableRedrawRegions(true);
    auto helper = Make();

    // Developer settings off: the platform's switches are not touched.
    debugSettings->OverdrawHeatMap = true;
    // The heat map was switched on by hand just above, against the stored false. It shows first
    // that nothing is touched, and later that a stored false is written too, not only a stored
    // true.
    helper.InitializeDebugTools();
    EXPECT_EQ(debugSettings->Writes, 0);
    EXPECT_FALSE(debugSettings->FrameRateCounter);

    // On: every activation sets all three to the stored values.
    developer->SetDevSettingsEnabled(true);
    Async::WaitFor(helper.HandleAppActivation());
    // One write for each of the three switches, whether or not its value changes.
    EXPECT_EQ(debugSettings->Writes, 3);
    EXPECT_TRUE(debugSettings->FrameRateCounter);
    EXPECT_FALSE(debugSettings->OverdrawHeatMap);
    EXPECT_TRUE(debugSettings->RedrawRegions);

    developer->SetEnableFrameRateCounter(false);
    // Reads the settings anew on each call, so the same helper picks up the change.
    helper.InitializeDebugTools();
    EXPECT_FALSE(debugSettings->FrameRateCounter);
}

TEST_F(ActivationFixture, FailedDefaultTournamentsRequestRunsAgain)
{
    auto helper = Make();
    // The fake has no list to give, so the attempt fails. The flag is stored only after success,
    // which is why the second call sends a request again.
    Async::WaitFor(helper.LoadDefaultTournaments());
    Async::WaitFor(helper.LoadDefaultTournaments());
    EXPECT_EQ(CountCalls(*data, u"GetListDefaultTournamentsAsync"_s), 2);
    EXPECT_FALSE(settingsContainer->ContainsKey(u"DefaultTournamentsLoaded"_s));
}

// However this run's attempt at the default leagues ends, a list waiting for them goes on: pinned
// (and announced as any pin is), no reply, or a step before them that failed.
TEST_F(ActivationFixture, TheWaitForTheDefaultLeaguesEndsWithThisRunsAttempt)
{
    struct Case
    {
        const char* name;
        bool reply;
        bool upkeepFails;
        bool pinned;
    };
    for (const Case& c : {Case{"pinned", true, false, true}, Case{"no reply", false, false, false},
                          Case{"an earlier step failed", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // The rows share one settings container, and the first row stores this flag. Left in
        // place, it would tell the later rows that the leagues are loaded already.
        Settings::ApplicationDataContainerExtensions::RemoveFromContainer(*settingsContainer, u"DefaultTournamentsLoaded"_s);
        data->GetListDefaultTournamentsAsyncValue = {};
        if (c.reply) {
            auto pinned = std::make_shared<API::Model::DefaultTournament>();
            pinned->TournamentId = 17;
            data->GetListDefaultTournamentsAsyncValue = QList<std::shared_ptr<API::Model::DefaultTournament>>{pinned};
        }
        // Read by the upkeep lambda only while activation runs.
        upkeepFails = c.upkeepFails;
        announcedPins.clear();
        // A new object for each row, since the last one has already settled. It has to be in place
        // before Make, which copies the pointer.
        defaultLeagues = std::make_shared<DefaultLeaguesPinning>(settingsContainer);
        defaultLeagues->Expect();
        // Makes sure there is a wait to end; otherwise the check after activation would pass
        // without proving anything.
        ASSERT_TRUE(defaultLeagues->IsPending());
        auto helper = Make();
        // The failed upkeep reaches whoever awaits the activation, and still the wait for the
        // leagues must be over afterwards.
        if (c.upkeepFails)
            EXPECT_ANY_THROW(Async::WaitFor(helper.HandleAppActivation()));
        else
            Async::WaitFor(helper.HandleAppActivation());
        EXPECT_FALSE(defaultLeagues->IsPending());
        // The result tells a waiting list whether leagues were pinned, so it is false both for no
        // reply and for the failed step.
        EXPECT_EQ(Async::WaitFor(defaultLeagues->WhenSettledAsync()), c.pinned);
        EXPECT_EQ(announcedPins, c.pinned ? QList<int>{17} : QList<int>{});
    }
}

TEST_F(ActivationFixture, ServerNotificationsAndMessages)
{
    auto withLink = std::make_shared<API::Model::InfoNotification>();
    withLink->Id = 1;
    withLink->Title = u"Update"_s;
    withLink->DownloadLink = u"https://store.example/app"_s;
    // Has no link to open, so it gets a single button, labelled with its own text.
    auto plain = std::make_shared<API::Model::InfoNotification>();
    plain->Id = 2;
    plain->OkText = u"Fine"_s;
    auto message = std::make_shared<API::Model::InfoMessage>();
    message->Title = u"Hello"_s;
    data->AppInfoResult = std::make_shared<API::Model::Info>();
    data->AppInfoResult->Notifications = QList<std::shared_ptr<API::Model::InfoNotification>>{withLink, plain};
    data->AppInfoResult->Messages = QList<std::shared_ptr<API::Model::InfoMessage>>{message};
    auto helper = Make();
    Async::WaitFor(helper.HandleAppInfo());
    // Two notifications and then one message, in that order; the indexes below depend on it.
    ASSERT_EQ(dialogs->All.size(), 3);
    // This notification brings no button text, so the labels fall back to "ok" and "cancel".
    EXPECT_EQ(dialogs->All[0].Primary, u"ok"_s);
    EXPECT_EQ(dialogs->All[0].Secondary, u"cancel"_s);
    EXPECT_EQ(dialogs->All[1].Primary, u"Fine"_s);
    EXPECT_TRUE(dialogs->All[1].Secondary.isEmpty());
    EXPECT_TRUE(dialogs->All[2].Primary.isEmpty());

    dialogs->All[0].PrimaryAction(); // opens the link, keeps the notification
    dialogs->All[1].PrimaryAction(); // dismisses for good
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://store.example/app"_s)});
    auto dismissed = unitOfWork->DismissedNotificationsRepository();
    EXPECT_FALSE(dismissed->Exists(QVariant(1)));
    EXPECT_TRUE(dismissed->Exists(QVariant(2)));

    // Moves past the 60 seconds within which no new request is made. Three dialogs were shown
    // before and two are added, because notification 2 is now dismissed.
    clock->SetUtcNow(clock->UtcNow().addSecs(120));
    Async::WaitFor(helper.HandleAppInfo());
    EXPECT_EQ(dialogs->All.size(), 5); // the link notification and the message come back
}

TEST_F(ActivationFixture, GeoIpHeaderSetsTheCountryCode)
{
    // An unknown country gives 0. The known one after it gives 262, the mobile country code of
    // Germany.
    AppActivationHelper::ApplyGeoIpHeader({{"X-GeoIP", "ZZ"}});
    EXPECT_EQ(Helpers::RegionHelper::CurrentMcc(), 0);
    AppActivationHelper::ApplyGeoIpHeader({{"X-GeoIP", "DE"}});
    EXPECT_EQ(Helpers::RegionHelper::CurrentMcc(), 262);
}

TEST_F(ActivationFixture, RateReminderAfterTwentyFiveRuns)
{
    auto helper = Make();
    // One run short of the limit: nothing is shown at 24, and the reminder comes at 25.
    applicationSettings->SetNumberOfApplicationRunsSinceLastRateReminder(24);
    Async::WaitFor(helper.ShowRateReminder());
    EXPECT_TRUE(dialogs->All.isEmpty());
    applicationSettings->SetNumberOfApplicationRunsSinceLastRateReminder(25);
    Async::WaitFor(helper.ShowRateReminder());
    ASSERT_EQ(dialogs->All.size(), 1);
    // The pause of three seconds goes to the fake sleeper, so the test itself does not wait.
    EXPECT_EQ(sleeper->Waits().back(), std::chrono::milliseconds(3000));
    // Checked before a button is pressed: showing the reminder resets the count, whatever the
    // answer will be.
    EXPECT_EQ(applicationSettings->NumberOfApplicationRunsSinceLastRateReminder(), 0);
    dialogs->All[0].PrimaryAction();
    EXPECT_TRUE(applicationSettings->HasRated());
    EXPECT_EQ(reviews, 1);
    // Far beyond the limit, so only the rating given above can keep the reminder away.
    applicationSettings->SetNumberOfApplicationRunsSinceLastRateReminder(80);
    Async::WaitFor(helper.ShowRateReminder());
    EXPECT_EQ(dialogs->All.size(), 1);

    // A build without a review page never asks.
    applicationSettings->SetHasRated(false);
    bool reviewable = false;
    // Has to be set before Make copies it. The copy still refers to the local variable, so
    // changing that later reaches the helper.
    canRate = [&] { return reviewable; };
    auto withoutPage = Make();
    Async::WaitFor(withoutPage.ShowRateReminder());
    EXPECT_EQ(dialogs->All.size(), 1);
    // The count is left at 80 when asking is not possible, so the reminder is due as soon as a
    // review page exists, as the last step shows.
    EXPECT_EQ(applicationSettings->NumberOfApplicationRunsSinceLastRateReminder(), 80);
    reviewable = true;
    Async::WaitFor(withoutPage.ShowRateReminder());
    EXPECT_EQ(dialogs->All.size(), 2);
}

TEST_F(ActivationFixture, LanguageChangeRegistersAgain)
{
    // Rules out the other reasons to register: this is no first installation, and the stored
    // version below is the current one. What remains is the language, stored as "en" while the
    // interface now says "de".
    applicationSettings->SetIsFirstInstall(false);
    applicationSettings->SetCurrentLanguage(u"en"_s);
    settingsContainer->Insert(u"CurrentAppVersion"_s, Helpers::PackageInfo::InternalVersion());
    language = u"de"_s;
    auto helper = Make();
    Async::WaitFor(helper.HandleAppActivation());
    EXPECT_EQ(applicationSettings->CurrentLanguage(), u"de"_s);
    // Exactly one registration, made with the same argument as the one after an installation.
    EXPECT_EQ(registration->Calls, QList<bool>{false});
}

// The router alone (the pages and their parameter types are tested with the view models): targets
// are matched without regard to case, a target whose page parameters are not installed opens
// nothing and is reported, and what names no target does nothing.
TEST_F(ActivationFixture, LaunchArgumentsFindTheirHandler)
{
    auto navigation = std::make_shared<RecordingNavigation>();
    auto toasts = std::make_shared<RecordingToasts>();
    Infrastructure::IoC::RegisterSingleton<INavigationService>(std::static_pointer_cast<INavigationService>(navigation));
    Infrastructure::IoC::RegisterSingleton<IToastNotificationService>(std::static_pointer_cast<IToastNotificationService>(toasts));
    // The factory returns no view model. Only the registered name matters here, since the
    // recording navigation never calls it.
    Infrastructure::ViewModelLocator::RegisterFactory(AppLaunchRouter::PageViewModelName(u"LoginPageViewModel"_s), [] {
        return std::shared_ptr<QObject>();
    });
    // Installs no parameter builders at all, so a target that needs one is known to the router but
    // cannot be opened.
    LaunchParameterBuilders::Install({});
    int reported = 0;
    const auto connection = QObject::connect(&Infrastructure::ExceptionLogger::Instance(), &Infrastructure::ExceptionLogger::ExceptionOccurred,
                                             [&](const Infrastructure::ExceptionOccurredEventArgs&) { ++reported; });

    AppLaunchRouter::HandleLaunchArguments(u"openTarget=LOGIN"_s);
    ASSERT_EQ(navigation->Names.size(), 1);
    EXPECT_EQ(navigation->Names[0], u"Qorvalynx::ViewModels::Pages::LoginPageViewModel"_s);

    // The target is known but its parameter cannot be built: no navigation is added and one error
    // is reported.
    AppLaunchRouter::HandleLaunchArguments(u"openTarget=details&openId=42"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(navigation->Names.size(), 1);
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(toasts->Removed.isEmpty());

    // Blank text, an id without a target and an unknown target are no errors, so the report count
    // stays at 1.
    for (const QString& nothing : {u""_s, u"  "_s, u"openId=1"_s, u"openTarget=nowhere"_s})
        AppLaunchRouter::HandleLaunchArguments(nothing);
    QCoreApplication::processEvents();
    EXPECT_EQ(navigation->Names.size(), 1);
    EXPECT_EQ(reported, 1);

    // The main target goes through GoHome and not Navigate, which is why the name is the recorded
    // "home".
    AppLaunchRouter::HandleLaunchArguments(u"openTarget=main"_s);
    EXPECT_EQ(navigation->Names.last(), u"home"_s);
    // Adding or removing a launch handler means changing this number.
    EXPECT_EQ(AppLaunchRouter::AppLaunchHandlers().size(), 15u);
    // The logger outlives this test and the lambda refers to a local counter, so the connection
    // must end here.
    QObject::disconnect(connection);
}

TEST_F(ActivationFixture, UnhandledExceptionSendsOneNonFatalReportAndStartUpIsCounted)
{
    App::Initialize();
    // Taken after Initialize, so that whatever it sends is not counted as part of the exception
    // report.
    const auto before = analytics->AllSent().size();
    // Builds the exception without throwing it, so the logger gets it just as it would from a
    // catch block.
    Infrastructure::ExceptionLogger::HandleException(std::make_exception_ptr(std::runtime_error("boom")));
    QCoreApplication::processEvents();
    const auto sent = analytics->AllSent();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_TRUE(sent.last().IsException);
    EXPECT_FALSE(sent.last().IsFatal);
    EXPECT_TRUE(sent.last().Category.contains(u"boom"_s));

    // An empty string names no launch target, so this is a plain start.
    App::OnLaunched(QString());
    EXPECT_EQ(analytics->AllSent().last().Category, u"Application Startup"_s);
}

TEST_F(ActivationFixture, ConnectionLossIsToldAndItsReturnRepeatsAFailedRegistration)
{
    auto network = std::make_shared<Platform::FakeNetworkStatus>();
    Helpers::InternetConnectionHelper::SetNetworkStatus(network);
    // CheckIsConnected is static and takes no services, so the fakes have to be in the container
    // before it is called.
    Infrastructure::IoC::RegisterSingleton<IRegistrationService>(std::static_pointer_cast<IRegistrationService>(registration));
    Infrastructure::IoC::RegisterSingleton<ITransientMessagePresenter>(std::static_pointer_cast<ITransientMessagePresenter>(messages));
    int closed = 0;
    TransientMessageHooks::SetCloseCurrent([&closed] { ++closed; });

    // No profile means no connection.
    network->SetProfile(std::nullopt);
    App::CheckIsConnected();
    ASSERT_EQ(messages->Shown.size(), 1);
    EXPECT_EQ(messages->Shown[0], qMakePair(Localization::Strings::EmptyStateNoInternetHeader(), 3000));
    EXPECT_EQ(messages->Backgrounds[0], u"QorvalynxRed2Brush"_s);
    // There is no point in registering while offline, so the attempt waits for the connection.
    EXPECT_EQ(registration->RegisterIfErrorCalls, 0);

    network->SetProfile(71);
    App::CheckIsConnected();
    // The return of the connection closes the message on display and repeats the registration, but
    // shows nothing new.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(registration->RegisterIfErrorCalls, 1);
    EXPECT_EQ(messages->Shown.size(), 1);

    // The hook refers to the local counter, so it may not outlive this test.
    TransientMessageHooks::SetCloseCurrent({});
    Helpers::InternetConnectionHelper::SetNetworkStatus(nullptr);
}

TEST_F(ActivationFixture, EveryLaunchFitsTheRootElementToTheVisibleBoundsWithOneSubscription)
{
    auto view = std::make_shared<Platform::FakeApplicationView>();
    view->SetBounds(QRectF(0, 0, 400, 800), QRectF(0, 24, 400, 728));
    QList<Helpers::Thickness> margins;
    Helpers::ApplicationViewUtilities::SetApplicationView(view);
    Helpers::ApplicationViewUtilities::SetRootElementMarginSetter([&margins](const Helpers::Thickness& margin) { margins.append(margin); });

    App::OnLaunched(QString());
    App::OnLaunched(QString());
    ASSERT_EQ(margins.size(), 2);
    // The visible part starts at 24 and is 728 high, so it ends at 752 and leaves 800 - 752 = 48
    // at the bottom. The order is left, top, right, bottom.
    EXPECT_EQ(margins[0], (Helpers::Thickness{0, 24, 0, 48}));
    // Drops the two fits made by the launches, so only the change of bounds is counted. A
    // subscription for each launch would give two margins here.
    margins.clear();
    view->SetBounds(QRectF(0, 0, 400, 800), QRectF(0, 0, 400, 800));
    ASSERT_EQ(margins.size(), 1) << "a change of the bounds fits the root once, however often launched";
    EXPECT_EQ(margins[0], (Helpers::Thickness{0, 0, 0, 0}));

    // The setter writes to a local list, so it is removed before that list goes away.
    Helpers::ApplicationViewUtilities::SetRootElementMarginSetter({});
    Helpers::ApplicationViewUtilities::SetApplicationView(nullptr);
}

TEST_F(ActivationFixture, AnUnreadableDatabaseIsToldOnceAndTheAccountsFavouritesAreTakenOverAgain)
{
    auto& damaged = Helpers::DamagedFiles::Instance();
    // The list of damaged files is one for the whole process. Taking what is pending drops reports
    // left by earlier tests.
    damaged.TakePending();
    QTemporaryDir folder;
    // The name must be the one the database context opens in its folder, or the context would just
    // create a new file beside it.
    const QString path = folder.filePath(u"qorvDB.sqlite"_s);
    {
        // The inner block closes the file before the context opens it, so the text is on disk by
        // then.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 17 bytes times 100 make 1700, well beyond the 100 bytes of an SQLite header. An empty
        // file would not do, as SQLite takes it for a new database.
        file.write(QByteArray("no database here\n").repeated(100));
    }
    Database::DatabaseContext context(folder.path());
    // A damaged file must not leave the program without a database, so a working connection comes
    // back even so.
    ASSERT_TRUE(context.GetConnection());
    ASSERT_TRUE(damaged.HasPending());

    auto shown = std::make_shared<RecordingDialogs>();
    DamagedFileNotice notice({shown, sync, [] { return true; }});
    Async::WaitFor(notice.HandlePendingAsync());
    ASSERT_EQ(shown->All.size(), 1);
    EXPECT_EQ(shown->All[0].Title, Localization::Strings::DamagedFileTitle());
    EXPECT_EQ(shown->All[0].Primary, Localization::Strings::ButtonOkText());
    // The damaged file is kept under a new name. Its middle part is not known in advance, so the
    // test finds it by pattern and then expects exactly this path in the message.
    const QStringList kept = QDir(folder.path()).entryList({u"qorvDB.damaged-*.sqlite"_s});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(shown->All[0].Message, Localization::Strings::DamagedDatabaseSignedInMessage().arg(
                                         QDir::toNativeSeparators(folder.filePath(kept[0]))));
    // The server's copy is taken over whatever the profile says about this device.
    EXPECT_EQ(sync->Calls, (QList<QPair<bool, bool>>{{false, true}}));

    // Told once.
    Async::WaitFor(notice.HandlePendingAsync());
    EXPECT_EQ(shown->All.size(), 1);
    EXPECT_EQ(sync->Calls.size(), 1);
    // Lets go of the connection before the temporary folder is deleted, since on Windows an open
    // file cannot be removed.
    Database::SqliteConnection::Release(path);
}

TEST_F(ActivationFixture, AnUnreadableSettingsFileIsToldWithoutTouchingTheFavourites)
{
    auto& damaged = Helpers::DamagedFiles::Instance();
    damaged.TakePending();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"settings.sqlite"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("no settings here\n").repeated(100));
    }
    // Opening the store is enough to find the damage and report it; the store is not used any
    // further.
    Platform::LocalSettingsStore store(path);
    auto shown = std::make_shared<RecordingDialogs>();
    bool signedIn = false;
    DamagedFileNotice notice({shown, sync, [&] { return signedIn; }});
    Async::WaitFor(notice.HandlePendingAsync());
    ASSERT_EQ(shown->All.size(), 1);
    // Cuts the template at its first placeholder, so "Saved as %1" would be compared as "Saved as
    // ". The path is checked on its own in the next line.
    EXPECT_TRUE(shown->All[0].Message.startsWith(Localization::Strings::DamagedSettingsMessage().section(u'%', 0, 0)));
    EXPECT_TRUE(shown->All[0].Message.contains(u"settings.damaged-"_s));
    EXPECT_TRUE(sync->Calls.isEmpty());

    // A new database while signed out: told, and nothing to take over.
    Helpers::DamagedFiles::Instance().MoveAsideAndReport(Helpers::DamagedFiles::Kind::Database, path);
    // The report just above was made by hand, with the kind set to database for the same path. The
    // kind and the state of the sign-in choose the text, so this time it is the database message
    // for someone signed out.
    Async::WaitFor(notice.HandlePendingAsync());
    ASSERT_EQ(shown->All.size(), 2);
    EXPECT_TRUE(shown->All[1].Message.startsWith(Localization::Strings::DamagedDatabaseMessage().section(u'%', 0, 0)));
    // Without an account there is no copy on a server to fetch, unlike in the test before.
    EXPECT_TRUE(sync->Calls.isEmpty());
}
