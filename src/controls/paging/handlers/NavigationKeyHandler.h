#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QQuickWindow;

namespace Qorvalynx::Controls {

class CustomPage;

// Turns back requests, the keyboard's back and forward keys and the mouse's side buttons into
// navigations of the page's frame while the page is loaded. Keys act on release.
class NavigationKeyHandler : public QObject
{
    Q_OBJECT
public:
    explicit NavigationKeyHandler(CustomPage* page);
    ~NavigationKeyHandler() override;

    // Queues a back navigation when the frame can go back; tells whether it did.
    bool TryGoBackAsync();
    // Starts a forward navigation when the frame can go forward.
    void TryGoForwardAsync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnPageLoaded();
    void OnPageUnloaded();
    bool OnKeyReleased(QKeyEvent* event);
    bool OnPointerPressed(QMouseEvent* event);

    QPointer<CustomPage> _page;
    QPointer<QQuickWindow> _window;
    bool _escapePressedOverPage = false;
};

} // namespace Qorvalynx::Controls
