#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

namespace Qorvalynx::Views {

// The view files the build found: type name (the file name, "MainPageView") and resource address.
QList<QPair<QString, QString>> GeneratedViewFiles();

// A view: its full name ("Qorvalynx.Views.Pages.MainPageView") and the QML file that builds it.
struct ViewType
{
    QString FullName;
    QUrl Source;
};

// The catalogue of the application's views, filled from the view files at build time.
//
// A view is a QML type of the module Qorvalynx.Views, and a QML type is named by its module and
// its file name only: the folder that holds the file (the feature it belongs to) is not part of
// it. A full name asked for is therefore matched by the module and its last segment, the type
// name; the segments between are the grouping of the view model's C++ namespace ("Pages",
// "Other.Details") and are kept in the answer, so the reverse name rule still gives the view
// model's full name. The build refuses two view files of one name.
class ViewRegistry
{
public:
    static inline const QString ModuleName = QStringLiteral("Qorvalynx.Views");

    // None when the name is not in the module or no view file has its type name.
    static std::optional<ViewType> Find(const QString& fullName);
    // Adds or replaces the view of the name's type name (tests).
    static void Register(const QString& fullName, const QUrl& source);
    // Forgets a view (tests that put back what they replaced).
    static void Unregister(const QString& fullName);
    // Every view, named by module and type name ("Qorvalynx.Views.MainPageView").
    static QList<ViewType> All();
    // "Qorvalynx.Views.Pages.MainPageView" -> "MainPageView".
    static QString TypeName(const QString& fullName);

private:
    static QHash<QString, QUrl>& Table();
};

} // namespace Qorvalynx::Views
