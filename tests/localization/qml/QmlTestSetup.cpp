// Qt Quick Test set-up: hands QML a BindableStrings instance ("strings") and a helper
// ("languages") that switches the language on the main thread or from a worker thread.

#include "localization/BindableStrings.h"
#include "localization/LocalizationQml.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <memory>
#include <thread>

using namespace Qorvalynx::Localization;

class LanguageSwitcher : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setLanguage(const QString& code) { ResourceContext::SetLanguage(code); }
    Q_INVOKABLE void setLanguageFromWorker(const QString& code)
    {
        // The code is copied into the thread, and join() holds the caller until the switch is
        // done, so QML that reads next meets the new language.
        std::thread([code] { ResourceContext::SetLanguage(code); }).join();
    }
    Q_INVOKABLE QString text(const QString& key) const { return Strings::ResourceLoader().GetString(key); }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Runs before the QML tests load, as they need the types registered and both names in the root
    // context. A further engine would get the same BindableStrings.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        RegisterQmlTypes();
        if (!_strings)
            _strings = std::make_unique<BindableStrings>();
        engine->rootContext()->setContextProperty(QStringLiteral("strings"), _strings.get());
        engine->rootContext()->setContextProperty(QStringLiteral("languages"), &_switcher);
    }

    void cleanupTestCase() { ResourceContext::SetLanguage(QStringLiteral("en")); }

private:
    // Context properties do not take ownership, so both objects belong to Setup and have to
    // outlive the engine's use of them.
    std::unique_ptr<BindableStrings> _strings;
    LanguageSwitcher _switcher;
};

QUICK_TEST_MAIN_WITH_SETUP(localization, Setup)

#include "QmlTestSetup.moc"
