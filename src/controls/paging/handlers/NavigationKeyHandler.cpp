/*
 * Translates window input into back and forward navigations of the page's frame, active between
 * the page's Loaded and Unloaded signals. Loading registers a callback for back requests and,
 * without hardware buttons, puts an event filter on the window; unloading undoes both. Escape
 * raises a general back request, which can reach any registered page, whereas the other keys and
 * the mouse buttons act on this page's frame directly. Both routes back end in TryGoBackAsync,
 * which defers the navigation to the event loop.
 */
#include "controls/paging/handlers/NavigationKeyHandler.h"

#include "controls/PopupHelper.h"
#include "controls/paging/CustomFrame.h"
#include "controls/paging/CustomPage.h"
#include "controls/paging/NavigationChrome.h"
#include "controls/paging/handlers/BackKeyPressedHandler.h"
#include "foundation/infrastructure/ExceptionLogger.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

namespace {

// Callers do not await the task, so exceptions are caught and logged here. The frame is checked
// again because the call was queued: by now it may be gone or have nothing to go back to.
QCoro::Task<> GoBackLoggedAsync(QPointer<CustomFrame> frame)
{
    try {
        if (frame && frame->CanGoBack())
            co_await frame->GoBackAsync();
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

QCoro::Task<> GoForwardLoggedAsync(QPointer<CustomFrame> frame)
{
    try {
        if (frame)
            co_await frame->GoForwardAsync();
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

// Matches derived types too, so the Qt Quick Controls TextField and TextArea count. No focused
// item gives false.
bool IsTextField(QQuickItem* item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool IsWebView(QQuickItem* item)
{
    return item && QByteArray(item->metaObject()->className()).contains("WebView");
}

} // namespace

NavigationKeyHandler::NavigationKeyHandler(CustomPage* page) : _page(page)
{
    connect(page, &CustomPage::Loaded, this, &NavigationKeyHandler::OnPageLoaded);
    connect(page, &CustomPage::Unloaded, this, &NavigationKeyHandler::OnPageUnloaded);
}

NavigationKeyHandler::~NavigationKeyHandler()
{
    // The registered callback captures this object, so it must leave the shared list even when the
    // page is destroyed without having been unloaded.
    BackKeyPressedHandler::Instance().Remove(_page);
    if (_window)
        _window->removeEventFilter(this);
}

void NavigationKeyHandler::OnPageLoaded()
{
    BackKeyPressedHandler::Instance().Add(_page, [this] { return TryGoBackAsync(); });
    if (!NavigationChrome::HasHardwareButtons() && _page && _page->window()) {
        // The window is remembered because the page may no longer be in it when the filter has to
        // be removed.
        _window = _page->window();
        _window->installEventFilter(this);
    }
}

void NavigationKeyHandler::OnPageUnloaded()
{
    BackKeyPressedHandler::Instance().Remove(_page);
    if (_window) {
        _window->removeEventFilter(this);
        _window.clear();
    }
    // An Escape pressed before unloading must not count when the page is loaded again.
    _escapePressedOverPage = false;
}

// True means that a navigation was queued, not that it has finished or succeeded.
bool NavigationKeyHandler::TryGoBackAsync()
{
    if (!_page)
        return false;
    QPointer<CustomFrame> frame = _page->Frame();
    if (!frame || !frame->CanGoBack())
        return false;
    // Queuing lets the current key, mouse or back request dispatch finish before pages change
    // under it. With the frame as context object, Qt drops the call if the frame is destroyed
    // first.
    QMetaObject::invokeMethod(
        frame, [frame] { GoBackLoggedAsync(frame); }, Qt::QueuedConnection);
    return true;
}

void NavigationKeyHandler::TryGoForwardAsync()
{
    if (!_page)
        return;
    QPointer<CustomFrame> frame = _page->Frame();
    if (frame && frame->CanGoForward())
        GoForwardLoggedAsync(frame);
}

bool NavigationKeyHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _window || !_page)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Records whether a popup was open when Escape went down, since the popup may be closed by
        // the time of the release. Repeats are ignored: if the first press closes a popup and the
        // key is held, a repeat would find no popup and wrongly arm a back request.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
            _escapePressedOverPage = !PopupHelper::IsPopupVisible(_window);
        return false;
    }
    case QEvent::KeyRelease:
        return OnKeyReleased(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        return OnPointerPressed(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool NavigationKeyHandler::OnKeyReleased(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return false;
    const int key = event->key();

    // Escape is the window's back request, unless it was pressed to dismiss something.
    if (key == Qt::Key_Escape) {
        // The flag serves one release. A popup that was open at the press, or has opened since,
        // leaves this Escape without effect on navigation.
        const bool wasOverPage = _escapePressedOverPage;
        _escapePressedOverPage = false;
        if (!wasOverPage || PopupHelper::IsPopupVisible(_window))
            return false;
        return NavigationChrome::Instance().RequestBack();
    }

    // Just preselects keys; modifiers are checked further down. A plain Left therefore passes here
    // but falls through to the final return false.
    const bool isAltKey = _page->UseAltLeftOrRightToNavigate()
                          && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Back
                              || key == Qt::Key_Forward);
    const bool isBackspace = _page->UseBackKeyToNavigate() && key == Qt::Key_Backspace;
    if (!isAltKey && !isBackspace)
        return false;

    QQuickItem* focused = _window->activeFocusItem();
    if (PopupHelper::IsPopupVisible(_window) || (focused && PopupHelper::IsInPopup(focused)))
        return false;

    if (isBackspace) {
        // In a text field Backspace has to keep deleting characters, and a web view keeps the key
        // unless the page opts in.
        if (IsTextField(focused))
            return false;
        if (IsWebView(focused) && !_page->UseBackKeyToNavigateInWebView())
            return false;
        CustomFrame* frame = _page->Frame();
        // Backspace is consumed when there is somewhere to go back to; otherwise it is passed on.
        // The dedicated keys below are consumed in either case.
        if (frame && frame->CanGoBack()) {
            TryGoBackAsync();
            return true;
        }
        return false;
    }

    // Dropping other flags matters for the exact comparisons: macOS reports arrow keys with the
    // keypad modifier, so Alt+Left would not equal Alt alone.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
    const bool noModifier = modifiers == Qt::NoModifier;
    const bool onlyAlt = modifiers == Qt::AltModifier;
    if ((noModifier && key == Qt::Key_Back) || (onlyAlt && key == Qt::Key_Left)) {
        TryGoBackAsync();
        return true;
    }
    if ((noModifier && key == Qt::Key_Forward) || (onlyAlt && key == Qt::Key_Right)) {
        TryGoForwardAsync();
        return true;
    }
    return false;
}

bool NavigationKeyHandler::OnPointerPressed(QMouseEvent* event)
{
    if (!_page->UsePointerButtonsToNavigate())
        return false;
    const Qt::MouseButtons buttons = event->buttons() | event->button();
    // A side button pressed while a main button is held, as during a drag, does not navigate.
    if (buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
        return false;
    const bool back = buttons.testFlag(Qt::BackButton);
    const bool forward = buttons.testFlag(Qt::ForwardButton);
    // Equal means neither side button or both at once, so there is no clear direction.
    if (back == forward)
        return false;
    if (back)
        TryGoBackAsync();
    else
        TryGoForwardAsync();
    return true;
}

} // namespace Qorvalynx::Controls
