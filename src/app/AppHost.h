#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;

namespace Qorvalynx::Controls {
class CustomFrame;
}
namespace Qorvalynx::Infrastructure {
class BoundedNetworkAccessManagerFactory;
}

namespace Qorvalynx::Platform {
class SingleInstance;
}

namespace Qorvalynx::App {

// The running application: the services in the container, the QML engine, the main window with
// its page host, the navigation over it and the home page. main() runs one for the life of the
// process; tests start and stop hosts one after another in one process, each as a fresh run of
// the program (a new host reads the same data folder as a new process would).
class AppHost final : public QObject
{
    Q_OBJECT
public:
    AppHost();
    ~AppHost() override;

    // The application's names and version; once per process, before anything reads the data folder.
    static void ConfigureApplication();

    // Builds everything and shows the home page, then routes the launch arguments; false when the
    // window could not be made (its QML failed to load).
    bool Start(const QString& launchArguments = {});

    // The launch arguments of a command line: the first argument that is not an option.
    static QString LaunchArgumentsOf(const QStringList& arguments);

    // Later starts of the program that the instance hands over come to this window: it comes to
    // the front and opens their target, as a launch into a running program does.
    void AcceptLaterStarts(Platform::SingleInstance& instance);
    // Shows the window (also when minimized) in front of the others and gives it the focus.
    void BringToFront();

    QQuickWindow* Window() const { return _window; }
    Controls::CustomFrame* Frame() const { return _frame; }
    QQmlApplicationEngine* Engine() const { return _engine.get(); }

private:
    // Shows the window (once the home page is in place) and starts what waits for the first frame.
    void ShowWindow();
    // Runs the work once the window's first frame is shown, or after FirstFrameWaitMs at the latest.
    void AfterFirstFrame(std::function<void()> work);
    static constexpr int FirstFrameWaitMs = 2000;
    // Runs work on a thread of its own beside the start (its errors are dropped); the host waits
    // for it before it goes.
    void BeginBeside(std::function<void()> work);
    std::vector<std::thread> _startupWork;

    // Outlives the engine that uses it.
    std::unique_ptr<Infrastructure::BoundedNetworkAccessManagerFactory> _networkFactory;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // The home page's types, read beside the window's making; kept until the first frame.
    std::vector<std::unique_ptr<QQmlComponent>> _homePageTypes;
    QQuickWindow* _window = nullptr;
    Controls::CustomFrame* _frame = nullptr;
    bool _shown = false;
};

} // namespace Qorvalynx::App
