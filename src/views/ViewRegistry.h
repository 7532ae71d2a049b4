#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

namespace Qorvalynx::Views {

// The view files the build found: full view name and resource address.
QList<QPair<QString, QString>> GeneratedViewFiles();

// A view: its full name ("Qorvalynx.Views.Pages.MainPageView") and the QML file that builds it.
struct ViewType
{
    QString FullName;
    QUrl Source;
};

// The catalogue of the application's views by full name, filled from the view files at build time.
class ViewRegistry
{
public:
    static std::optional<ViewType> Find(const QString& fullName);
    // Adds or replaces a view (views of other modules, tests).
    static void Register(const QString& fullName, const QUrl& source);
    // Forgets a view (tests that put back what they replaced).
    static void Unregister(const QString& fullName);
    static QList<ViewType> All();

private:
    static QHash<QString, QUrl>& Table();
};

} // namespace Qorvalynx::Views
