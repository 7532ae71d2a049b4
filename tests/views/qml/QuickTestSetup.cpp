/*
 * Provides the main program of the QML tests and prepares each engine it is handed with an import
 * path, the sample view and a context object that creates view models.
 */
#include "../ViewsTestSupport.h"
#include "views/ViewRegistry.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Statically linked QML modules need this import, or the linker may drop their plugins.
Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ResourcesPlugin)

using namespace Qt::StringLiterals;

// Builds test view models for the QML tests.
class TestModels : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE QObject* sampleTab(const QString& name)
    {
        return new Qorvalynx::ViewModels::Tabs::SampleTabViewModel(name, this);
    }
    Q_INVOKABLE QObject* plainTab() { return new Qorvalynx::ViewModels::Tabs::NoViewTabViewModel(); }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    // Qt Quick Test finds this slot by its name, so renaming it would silently skip the setup.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(u"qrc:/"_s);
        Qorvalynx::Views::ViewRegistry::Register(
            u"Qorvalynx.Views.Tabs.SampleTabView"_s,
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/SampleTabView.qml")));
        // The context does not take ownership, so the member must outlive the engine's use of it.
        engine->rootContext()->setContextProperty(u"testModels"_s, &_models);
    }

private:
    TestModels _models;
};

QUICK_TEST_MAIN_WITH_SETUP(qorv_views_quick_tests, Setup)

#include "QuickTestSetup.moc"
