#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// What the code of the search, web-content, terms, privacy, settings, about, sign-in and editor
// tab views does beyond their markup:
// - the search tab scrolls its result list to a header when its view model asks;
// - the web-content tabs stay on the one address their view model gives and open every other
//   address in the system's browser. No web engine is built in: the tabs show the address and
//   open it in the browser on request.
class EditorTabs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Scrolls a list (the inner list view) to an item, animated; not awaited. Nothing once the list
    // is gone or for an item it does not hold.
    Q_INVOKABLE static void scrollToItem(QQuickItem* listView, QObject* item);

    // The address a web-content tab is to show: the SourceUri of a web-content, terms or privacy
    // view model, or none for any other data context.
    static QUrl SourceAddress(const QObject* dataContext);
    // A top-level navigation the tab is about to make. The view model's own address proceeds (the
    // texts compared exactly); any other address is cancelled and opened in the system's browser
    // (not awaited). A navigation without an address is left alone. Whether it was cancelled.
    Q_INVOKABLE static bool webViewNavigationStarting(QObject* dataContext, const QUrl& requested);
    // Navigations inside frames of the shown page are not checked: always proceed.
    Q_INVOKABLE static bool webViewFrameNavigationStarting(QObject* dataContext, const QUrl& requested);
};

} // namespace Qorvalynx::Views
