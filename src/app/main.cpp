#include "controls/ControlHooks.h"
#include "controls/CustomContentDialog.h"
#include "controls/Toast.h"
#include "controls/paging/CustomFrame.h"
#include "foundation/infrastructure/IoC.h"
#include "services/navigation/NavigationService.h"
#include "views/FrameNavigationAdapter.h"
#include "views/ViewLocator.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ViewsPlugin)

using namespace Qt::StringLiterals;
using namespace Qorvalynx;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Qorvalynx"_s);
    QCoreApplication::setApplicationName(u"Qorvalynx"_s);

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/app/Main.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    auto* frame = window ? window->findChild<Controls::CustomFrame*>(u"RootFrame"_s) : nullptr;
    if (!frame)
        return 1;
    Controls::InstallControlHooks();
    Controls::CustomContentDialog::SetDefaultWindow(window);
    Controls::Toast::SetEngine(&engine);

    // The navigation service over the window's page host.
    auto* adapter = new Views::FrameNavigationAdapter(frame, frame);
    auto navigation = std::make_shared<Services::NavigationService>(adapter);
    Infrastructure::IoC::RegisterSingleton<Services::INavigationService>(
        std::static_pointer_cast<Services::INavigationService>(navigation));

    // The home page, once its view exists.
    const QString home = u"Qorvalynx::ViewModels::Pages::MainPageViewModel"_s;
    if (Views::ViewLocator::LocateTypeForModelType(home))
        navigation->Navigate(home, nullptr, {});

    const int result = app.exec();
    Infrastructure::IoC::Reset();
    return result;
}
