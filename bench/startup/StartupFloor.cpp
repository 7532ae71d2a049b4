// The floor of the start-up measurement: a bare Qt Quick window with a list of 200 rows, started as
// the application is (same platform, same probe), so that what the application adds can be told
// from what Qt Quick costs on this machine anyway.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/floor/StartupFloor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
