#include "app/AppHost.h"
#include "platform/desktop/ApplicationIdentity.h"
#include "platform/desktop/SingleInstance.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Qorvalynx::App::AppHost::ConfigureApplication();
    const QString launchArguments = Qorvalynx::App::AppHost::LaunchArgumentsOf(QCoreApplication::arguments());
    // One program per session: a later start hands its launch arguments to the running one and ends.
    Qorvalynx::Platform::SingleInstance instance(Qorvalynx::Platform::ApplicationIdentity::Id());
    if (instance.Start(launchArguments) == Qorvalynx::Platform::SingleInstance::Role::HandedOver)
        return 0;
    int result = 1;
    {
        Qorvalynx::App::AppHost host;
        if (!host.Start(launchArguments))
            return 1;
        host.AcceptLaterStarts(instance);
        result = app.exec();
    }
    return result;
}
