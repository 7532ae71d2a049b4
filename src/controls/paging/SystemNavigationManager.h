#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Qorvalynx::Controls {

// A request to go back that came from outside the pages (the title bar's back button, the
// Escape key of the window); a handler that acts on it sets Handled.
class BackRequestedEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool handled READ Handled WRITE SetHandled)
public:
    bool Handled() const { return _handled; }
    void SetHandled(bool handled) { _handled = handled; }

private:
    bool _handled = false;
};

// The application's back requests and the visibility of the window's back button. The desktop has
// no hardware back button: the window chrome shows a back button while AppViewBackButtonVisible
// is set and raises a back request when it is pressed.
class SystemNavigationManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool appViewBackButtonVisible READ AppViewBackButtonVisible WRITE SetAppViewBackButtonVisible NOTIFY AppViewBackButtonVisibleChanged)
public:
    static SystemNavigationManager& Instance();
    static SystemNavigationManager* create(QQmlEngine*, QJSEngine*);

    bool AppViewBackButtonVisible() const { return _backButtonVisible; }
    void SetAppViewBackButtonVisible(bool visible);

    // Raises BackRequested and tells whether a handler took it.
    Q_INVOKABLE bool RequestBack();

    // Whether this platform has hardware navigation buttons (a phone); never on the desktop.
    static bool HasHardwareButtons() { return false; }

signals:
    void AppViewBackButtonVisibleChanged();
    void BackRequested(Qorvalynx::Controls::BackRequestedEventArgs* args);

private:
    SystemNavigationManager() = default;
    bool _backButtonVisible = false;
};

} // namespace Qorvalynx::Controls
