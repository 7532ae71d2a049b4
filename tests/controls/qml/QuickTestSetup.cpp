/*
 * Starts the Qt Quick Test runner with the controls plugin linked in and the resource root added
 * to each engine's import path.
 */
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)

using namespace Qt::StringLiterals;

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }
};

QUICK_TEST_MAIN_WITH_SETUP(qorv_controls_quick_tests, Setup)

#include "QuickTestSetup.moc"
