#include "app/AppHost.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Qorvalynx::App::AppHost::ConfigureApplication();
    int result = 1;
    {
        Qorvalynx::App::AppHost host;
        if (!host.Start(Qorvalynx::App::AppHost::LaunchArgumentsOf(QCoreApplication::arguments())))
            return 1;
        result = app.exec();
    }
    return result;
}
