#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Qorvalynx::Controls {

// The window chrome the page host drives: the visibility of the window's back button, and the
// window's back request (its back button, the Escape key), which goes to the back requests of the
// current view (Services::SystemNavigationManager). The desktop has no hardware back button.
class NavigationChrome : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool appViewBackButtonVisible READ AppViewBackButtonVisible WRITE SetAppViewBackButtonVisible NOTIFY AppViewBackButtonVisibleChanged)
public:
    static NavigationChrome& Instance();
    static NavigationChrome* create(QQmlEngine*, QJSEngine*);

    bool AppViewBackButtonVisible() const { return _backButtonVisible; }
    void SetAppViewBackButtonVisible(bool visible);

    // Raises a back request and tells whether a handler took it.
    Q_INVOKABLE bool RequestBack();

    // Whether this platform has hardware navigation buttons (a phone); never on the desktop.
    static bool HasHardwareButtons() { return false; }

signals:
    void AppViewBackButtonVisibleChanged();

private:
    NavigationChrome() = default;
    bool _backButtonVisible = false;
};

} // namespace Qorvalynx::Controls
