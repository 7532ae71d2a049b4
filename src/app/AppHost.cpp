#include "app/AppHost.h"

#include "api/client/DataService.h"
#include "controls/AccessibleActions.h"
#include "controls/ControlHooks.h"
#include "controls/CustomContentDialog.h"
#include "controls/CustomPivot.h"
#include "controls/Toast.h"
#include "controls/helpers/ElementMargin.h"
#include "controls/helpers/KeyboardFocusMark.h"
#include "controls/images/PackageUrlInterceptor.h"
#include "controls/paging/CustomFrame.h"
#include "data/DataServicesRegistration.h"
#include "data/database/SqliteConnection.h"
#include "data/helpers/SportExtensions.h"
#include "data/repositories/IUnitOfWork.h"
#include "data/sync/SyncService.h"
#include "foundation/helpers/ApplicationViewUtilities.h"
#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/ViewModel.h"
#include "localization/BindableStrings.h"
#include "localization/LocalizationQml.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/ApplicationIdentity.h"
#include "platform/desktop/DesktopToastNotifier.h"
#include "platform/desktop/SingleInstance.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/Analytics.h"
#include "services/launch/App.h"
#include "services/launch/AppLaunchHandlers.h"
#include "services/launch/DefaultLeaguesPinning.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/navigation/NavigationService.h"
#include "viewmodels/ViewModelsRegistration.h"
#include "viewmodels/home/MainPageViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"
#include "views/common/DialogViewPresenter.h"
#include "views/FrameNavigationAdapter.h"
#include "views/View.h"
#include "views/ViewLocator.h"
#include "views/services/QuickVisualRenderer.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <thread>

Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ResourcesPlugin)

using namespace Qt::StringLiterals;

namespace Qorvalynx::App {

namespace {

// Transient messages of the services as the controls' Toast, always on the UI thread.
class ToastMessagePresenter final : public Services::ITransientMessagePresenter
{
public:
    void Show(const QString& text, int durationMs) override
    {
        Infrastructure::ActionExtensions::BeginOnUIThread([text, durationMs] { Controls::Toast::MakeText(text, durationMs)->Show(); });
    }
    void ShowWarning(const QString& text, const ViewModels::Brush& background, int durationMs) override
    {
        Infrastructure::ActionExtensions::BeginOnUIThread([text, color = background.Color, durationMs] {
            Controls::Toast* toast = Controls::Toast::MakeText(text, durationMs);
            if (color.isValid())
                toast->SetBackground(color);
            toast->Show();
        });
    }
};

// What belongs to the process rather than to one run of the window: QML type registrations, the
// bindable texts, the exception report's and the connection notice's subscriptions.
void SetUpProcessOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Unhandled exceptions go to analytics; a lost connection is told to the user.
    Services::App::Initialize();
    // A screen reader finds on the tree what the window paints.
    Controls::AccessibleTreeKeeper::Install();
    // The texts every item template binds to.
    Localization::RegisterQmlTypes();
    auto* strings = new Localization::BindableStrings(QCoreApplication::instance());
    ViewModels::ViewModel::SetStrings(strings);
    Helpers::SportExtensions::SetSportNameTranslator(
        [](const QString& name) { return Localization::StringResources::LocalizedSportNames().Get(name); });
    Sync::SyncService::SetSyncingTextSource([] { return Localization::Strings::Syncing(); });
}

} // namespace

AppHost::AppHost() = default;

AppHost::~AppHost()
{
    // What the start began beside the window's making ends first: it uses the services below.
    for (std::thread& work : _startupWork)
        if (work.joinable())
            work.join();
    // The pages go with the window, then the engine; the services last, as at the end of a process.
    if (_window)
        _window->hide();
    Views::ViewAttached::ForgetHeldViews();
    Controls::Toast::CloseCurrent();
    Controls::CustomContentDialog::CloseAllOpen();
    Controls::CustomContentDialog::SetDefaultWindow(nullptr);
    Controls::Toast::SetEngine(nullptr);
    Helpers::ApplicationViewUtilities::SetRootElementMarginSetter({});
    Helpers::ApplicationViewUtilities::SetApplicationView(nullptr);
    _homePageTypes.clear();
    _engine.reset();
    // A start that ends before its first frame leaves no hold to the next (the markup is gone).
    Views::StartupHold::End();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Infrastructure::IoC::Reset();
    // The analytics client the exception report took from the container goes with the other
    // services, while the application object still exists (it owns network objects), and a later
    // host takes its own.
    Services::Analytics::SetTracker(nullptr);
    // The database files are closed as at the end of a process: a later run opens them anew.
    Database::SqliteConnection::ReleaseAll();
}

void AppHost::ConfigureApplication()
{
    QCoreApplication::setOrganizationName(u"Qorvalynx"_s);
    QCoreApplication::setApplicationName(u"Qorvalynx"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(QORV_APP_VERSION));
    // The window belongs to the desktop entry of the application id (its name, icon and launcher).
    QGuiApplication::setDesktopFileName(Platform::ApplicationIdentity::Id());
    // The controls' plainest style: the application's own templates draw over it, and it is the
    // lightest to load and to make. A style the user names (QT_QUICK_CONTROLS_STYLE) still wins.
    // Chosen once, before the first markup that uses the controls.
    static bool styleChosen = false;
    if (!std::exchange(styleChosen, true) && qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(u"Basic"_s);
}

QString AppHost::LaunchArgumentsOf(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(u'-'))
            return arguments[i];
    return {};
}

void AppHost::BeginBeside(std::function<void()> work)
{
    _startupWork.emplace_back([work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // Only a head start: whoever needs the result next does the work again and meets the
            // error there.
        }
    });
}

bool AppHost::Start(const QString& launchArguments)
{
    // The system's fonts are read once per process: a thread of its own reads them while this one
    // builds the services and the type loader reads the window's markup, and the first text laid
    // out finds them read.
    static bool fontsRead = false;
    if (!std::exchange(fontsRead, true))
        BeginBeside([] { QFontDatabase::families(); });
    // Settings, network information and device facts come from the desktop before anything reads them.
    Platform::DesktopPlatform::Install();
    SetUpProcessOnce();
    // The renderer's developer overlays are read when the window is created: before the engine.
    Platform::DesktopPlatform::ApplyDebugOverlaysAtStart();

    // The long-lived services: the service client first, then the local database and favourites.
    Infrastructure::IoC::RegisterSingleton<API::IDataService>(
        std::function<std::shared_ptr<API::IDataService>()>([] { return std::shared_ptr<API::IDataService>(API::DataService::Create()); }));
    Repositories::DataServicesRegistration::RegisterServices();
    Services::ServicesRegistration::RegisterServices();
    ViewModels::ViewModelsRegistration::RegisterViewModels();
    // The local database (opened, its cached tables read) is the same singleton whichever thread
    // makes it first: the home page's view models find it made.
    BeginBeside([] { Infrastructure::IoC::Resolve<Repositories::IUnitOfWork>(); });

    _engine = std::make_unique<QQmlApplicationEngine>();
    // Pictures the views load are bounded like every other reply (a transfer time-out and a size
    // cap) and fetched over TLS unless their host is loopback.
    _networkFactory = std::make_unique<Infrastructure::BoundedNetworkAccessManagerFactory>();
    _engine->setNetworkAccessManagerFactory(_networkFactory.get());
    _engine->addImportPath(u"qrc:/"_s);
    // Package addresses ("ms-appx:///Assets/...") that markup names read the resources.
    Controls::PackageUrlInterceptor::Install(_engine.get());
    // The window's types are read first (the type loader's thread reads them while this one waits),
    // and those of its focus mark, made before the page; then the loader goes on with the home
    // page's (its view and its pivot's look) while this thread makes the window from the types
    // read, and the page finds its types read or nearly so.
    const QUrl windowSource(u"qrc:/Qorvalynx/App/Main.qml"_s);
    const QQmlComponent windowTypes(_engine.get(), windowSource, QQmlComponent::PreferSynchronous);
    const QQmlComponent focusMarkTypes(_engine.get(), Controls::KeyboardFocusMark::FrameSource(), QQmlComponent::PreferSynchronous);
    if (const auto homeView = Views::ViewLocator::LocateTypeForModelType<ViewModels::Pages::MainPageViewModel>())
        _homePageTypes.push_back(std::make_unique<QQmlComponent>(_engine.get(), homeView->Source, QQmlComponent::Asynchronous));
    _homePageTypes.push_back(std::make_unique<QQmlComponent>(_engine.get(), Controls::CustomPivot::TemplateSource(), QQmlComponent::Asynchronous));
    _engine->load(windowSource);
    if (_engine->rootObjects().isEmpty())
        return false;

    _window = qobject_cast<QQuickWindow*>(_engine->rootObjects().constFirst());
    _frame = _window ? _window->findChild<Controls::CustomFrame*>(u"RootFrame"_s) : nullptr;
    if (!_frame)
        return false;
    Controls::InstallControlHooks();
    // The visible mark of the keyboard's focus, whatever control or row has it.
    Controls::KeyboardFocusMark::Install(_window, _engine.get());
    Platform::DesktopPlatform::AttachDebugOverlays(_window);
    // The page host is the root element that keeps within the window's visible bounds (each launch
    // connects it); on a desktop those are the window's own, so its margin stays 0.
    Platform::DesktopPlatform::InstallWindow(_window);
    Helpers::ApplicationViewUtilities::SetRootElementMarginSetter(
        [frame = QPointer<QQuickItem>(_frame)](const Helpers::Thickness& margin) { Controls::ElementMargin::Set(frame, margin); });
    Controls::CustomContentDialog::SetDefaultWindow(_window);
    Controls::Toast::SetEngine(_engine.get());
    Infrastructure::IoC::RegisterSingleton<Services::ITransientMessagePresenter>(std::make_shared<ToastMessagePresenter>());
    // Opening one of our notifications routes its launch arguments, as a launch would.
    QPointer<AppHost> self = this;
    Infrastructure::IoC::Resolve<Platform::DesktopToastNotifier>()->SetLaunchHandler([self](const QString& launch) {
        Infrastructure::ActionExtensions::BeginOnUIThread([self, launch] {
            if (!self)
                return;
            self->BringToFront();
            Services::AppLaunchRouter::HandleLaunchArguments(launch);
        });
    });

    // What the services render goes through the window: share pictures of its page host.
    Infrastructure::IoC::RegisterSingleton<Platform::IVisualRenderer>(std::make_shared<Views::QuickVisualRenderer>(_frame));
    // The dialogs over the window: those of the view models (followed, feedback, top players ...),
    // the rate reminder and every message of the dialog service.
    Views::Dialogs::DialogViewPresenter::Install(_engine.get());

    // The navigation service over the window's page host.
    auto* adapter = new Views::FrameNavigationAdapter(_frame, _frame);
    auto navigation = std::make_shared<Services::NavigationService>(adapter);
    Infrastructure::IoC::RegisterSingleton<Services::INavigationService>(
        std::static_pointer_cast<Services::INavigationService>(navigation));

    // The activation sequence follows the first frame (below); on a first start it pins the default
    // leagues, which the home list's group of pinned leagues waits for.
    if (Infrastructure::IoC::IsRegistered<Services::DefaultLeaguesPinning>())
        Infrastructure::IoC::Resolve<Services::DefaultLeaguesPinning>()->Expect();
    // The home page, with its view model from the container. Its first frame shows the page's own
    // frame (title bar, sport choice, search box, the tabs); the content of the tab follows it.
    Views::ViewAttached::HoldNewViews();
    Views::StartupHold::Begin();
    if (Views::ViewLocator::LocateTypeForModelType(QString::fromLatin1(ViewModels::Pages::MainPageViewModel::staticMetaObject.className())))
        navigation->Navigate<ViewModels::Pages::MainPageViewModel>();
    Services::App::OnLaunched(launchArguments);

    // The window shows once the home page is in place, so that its first frame shows the page's own
    // frame; at the latest a moment later, whatever became of the navigation.
    connect(navigation.get(), &Services::INavigationService::Navigated, this, &AppHost::ShowWindow, Qt::SingleShotConnection);
    if (!_frame->CurrentPageContent())
        QTimer::singleShot(FirstFrameWaitMs, this, &AppHost::ShowWindow);
    else
        ShowWindow();
    return true;
}

void AppHost::ShowWindow()
{
    if (!_window || _shown)
        return;
    _shown = true;
    if (!_window->isVisible())
        _window->setVisible(true);
    // The activation sequence: once the window shows, and whenever it comes back from hidden or
    // minimized.
    connect(_window, &QWindow::visibilityChanged, this, [previous = _window->visibility()](QWindow::Visibility now) mutable {
        const bool wasShown = previous != QWindow::Hidden && previous != QWindow::Minimized;
        const bool isShown = now != QWindow::Hidden && now != QWindow::Minimized;
        previous = now;
        if (isShown && !wasShown)
            Services::App::OnVisibilityChanged(true);
    });
    // What the first frame does not show waits for it: the content of the tab, the network
    // information, the listeners of the session bus and the activation sequence (the upkeep of
    // favourites, the service's notices, the registration).
    AfterFirstFrame([this] {
        _homePageTypes.clear();
        Views::ViewAttached::ReleaseHeldViews();
        Platform::DesktopPlatform::StartDeferred();
        Services::App::OnActivated();
        // The parts of the page that can follow the rows (the side menu's entries) come last.
        Views::StartupHold::End();
    });
}

void AppHost::AfterFirstFrame(std::function<void()> work)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto run = [pending] {
        if (auto work = std::exchange(*pending, {}))
            work();
    };
    // The frame is shown on the thread that draws: the work comes back to this one.
    connect(_window, &QQuickWindow::frameSwapped, this, run, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A window that draws nothing (minimised at start, or on no screen) gets it a moment later.
    QTimer::singleShot(FirstFrameWaitMs, this, run);
}

void AppHost::AcceptLaterStarts(Platform::SingleInstance& instance)
{
    QPointer<AppHost> self = this;
    instance.SetActivationHandler([self](const QString& launchArguments) {
        if (!self || !self->_window)
            return;
        self->BringToFront();
        // A launch into the running program: the "Application Startup" event, then the target.
        Services::App::OnLaunched(launchArguments);
    });
}

void AppHost::BringToFront()
{
    if (!_window)
        return;
    if (_window->visibility() == QWindow::Minimized || !_window->isVisible())
        _window->showNormal();
    _window->raise();
    _window->requestActivate();
}

} // namespace Qorvalynx::App
