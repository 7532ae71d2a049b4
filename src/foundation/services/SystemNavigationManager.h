#pragma once

#include <QObject>

namespace Qorvalynx::Services {

// A back request of the user (Escape, Alt+Left, the mouse back button); a handler that acts
// on it sets Handled so that the next handlers and the page host leave it alone.
class BackRequestedEventArgs
{
public:
    bool Handled() const { return _handled; }
    void SetHandled(bool handled) { _handled = handled; }

private:
    bool _handled = false;
};

// The back requests of the current view. The window layer raises them through
// RequestBack; tabs subscribe while they are active.
class SystemNavigationManager : public QObject
{
    Q_OBJECT
public:
    static SystemNavigationManager& GetForCurrentView();

    // Raises BackRequested; true when a handler handled it.
    bool RequestBack();

signals:
    void BackRequested(Qorvalynx::Services::BackRequestedEventArgs* args);

private:
    SystemNavigationManager() = default;
};

} // namespace Qorvalynx::Services
