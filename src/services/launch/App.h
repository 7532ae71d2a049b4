#pragma once

#include <QString>
#include <QUrl>

namespace Qorvalynx::Services {

// The application object's own work, apart from building the window: the start-up analytics, the
// unhandled-exception reports, the connection watch and the activation sequence on activation.
class App
{
public:
    App() = delete;

    // Once, before the window: unhandled-exception reports go to analytics as non-fatal
    // exceptions; connection changes schedule CheckIsConnected on the UI thread; an address that
    // could not be opened is told (TellLaunchFailed).
    static void Initialize();

    // Every launch: the "Application Startup" event; a notice of each local file that could not be
    // read and was moved aside (then and whenever one is moved later); then the launch arguments
    // are routed.
    static void OnLaunched(const QString& arguments);

    // An activation, or the window becoming visible: the activation sequence (not awaited).
    static void OnActivated();
    static void OnVisibilityChanged(bool visible);

    // Connected: closes the shown transient message and repeats a failed registration;
    // disconnected: tells the user.
    static void CheckIsConnected();

    // A transient message that the page (or, for "mailto:", the e-mail draft) could not be opened.
    static void TellLaunchFailed(const QUrl& uri);
};

} // namespace Qorvalynx::Services
