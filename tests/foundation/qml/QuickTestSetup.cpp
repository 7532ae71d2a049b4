/*
 * Registers BindingProbe as a QML type once the application exists, before the QML tests that
 * import it are loaded.
 */
#include "BindingProbe.h"

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        qmlRegisterType<Qorvalynx::Tests::BindingProbe>("Qorvalynx.Tests", 1, 0, "BindingProbe");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qorv_foundation_quick_tests, Setup)

#include "QuickTestSetup.moc"
