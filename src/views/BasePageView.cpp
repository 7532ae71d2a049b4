/*
 * Keeps a page's chrome colours and pushes them to the title bar of the current view, one at a
 * time as a colour changes and all together when the page is navigated to. The setters store a
 * colour before they push it, and the full update later sends the stored values again. Status-bar
 * colours are stored and signalled in the same way, but their update stops at a device check.
 */
#include "views/BasePageView.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "views/TitleBar.h"

namespace Qorvalynx::Views {

namespace {

// A phone's status bar; the desktop has none.
bool IsStatusBarPresent()
{
    return false;
}

} // namespace

// The device check runs once here, and its result is const for the life of the page.
BasePageView::BasePageView(QQuickItem* parent) : Controls::CustomPage(parent), _statusBarPresent(IsStatusBarPresent())
{
}

// Generates one setter. An equal colour ends it early, which avoids a repeated push and signal and
// keeps a two-way binding from looping. The colour is stored before the signal, so handlers that
// read the property see the new value. The last argument is the title bar's key for the colour.
#define QORV_TITLE_BAR_SETTER(Name, member, signal, titleBarColor)   \
    void BasePageView::Set##Name(const QColor& color)                \
    {                                                                \
        if (member == color)                                         \
            return;                                                  \
        member = color;                                              \
        TitleBar::ForCurrentView().SetColor(titleBarColor, member);  \
        emit signal();                                               \
    }
// Each key here has to match the one UpdateTitleBar uses for the same member; otherwise a change
// and a later navigation would set different parts of the title bar.
QORV_TITLE_BAR_SETTER(TitleBarBackground, _titleBarBackground, titleBarBackgroundChanged, "backgroundColor")
QORV_TITLE_BAR_SETTER(TitleBarForeground, _titleBarForeground, titleBarForegroundChanged, "foregroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonBackground, _titleBarButtonBackground, titleBarButtonBackgroundChanged, "buttonBackgroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonForeground, _titleBarButtonForeground, titleBarButtonForegroundChanged, "buttonForegroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonHoverBackground, _titleBarButtonHoverBackground, titleBarButtonHoverBackgroundChanged, "buttonHoverBackgroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonHoverForeground, _titleBarButtonHoverForeground, titleBarButtonHoverForegroundChanged, "buttonHoverForegroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonPressedBackground, _titleBarButtonPressedBackground, titleBarButtonPressedBackgroundChanged, "buttonPressedBackgroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonPressedForeground, _titleBarButtonPressedForeground, titleBarButtonPressedForegroundChanged, "buttonPressedForegroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonInactiveForeground, _titleBarButtonInactiveForeground, titleBarButtonInactiveForegroundChanged, "buttonInactiveForegroundColor")
QORV_TITLE_BAR_SETTER(TitleBarButtonInactiveBackground, _titleBarButtonInactiveBackground, titleBarButtonInactiveBackgroundChanged, "buttonInactiveBackgroundColor")
QORV_TITLE_BAR_SETTER(TitleBarInactiveForeground, _titleBarInactiveForeground, titleBarInactiveForegroundChanged, "inactiveForegroundColor")
QORV_TITLE_BAR_SETTER(TitleBarInactiveBackground, _titleBarInactiveBackground, titleBarInactiveBackgroundChanged, "inactiveBackgroundColor")
#undef QORV_TITLE_BAR_SETTER

void BasePageView::SetStatusBarBackground(const QColor& color)
{
    // Where there is no status bar, the colour is still stored and signalled, so bindings to it
    // are notified.
    if (_statusBarBackground == color)
        return;
    _statusBarBackground = color;
    UpdateStatusBar();
    emit statusBarBackgroundChanged();
}

void BasePageView::SetStatusBarForeground(const QColor& color)
{
    if (_statusBarForeground == color)
        return;
    _statusBarForeground = color;
    UpdateStatusBar();
    emit statusBarForegroundChanged();
}

void BasePageView::UpdateTitleBar()
try {
    // Sends unset colours too. If the page before set a red background and this one sets none, the
    // invalid colour sent here replaces the red.
    auto& titleBar = TitleBar::ForCurrentView();
    titleBar.SetColor("backgroundColor", _titleBarBackground);
    titleBar.SetColor("foregroundColor", _titleBarForeground);
    titleBar.SetColor("buttonBackgroundColor", _titleBarButtonBackground);
    titleBar.SetColor("buttonForegroundColor", _titleBarButtonForeground);
    titleBar.SetColor("buttonHoverBackgroundColor", _titleBarButtonHoverBackground);
    titleBar.SetColor("buttonHoverForegroundColor", _titleBarButtonHoverForeground);
    titleBar.SetColor("buttonPressedBackgroundColor", _titleBarButtonPressedBackground);
    titleBar.SetColor("buttonPressedForegroundColor", _titleBarButtonPressedForeground);
    titleBar.SetColor("buttonInactiveForegroundColor", _titleBarButtonInactiveForeground);
    titleBar.SetColor("buttonInactiveBackgroundColor", _titleBarButtonInactiveBackground);
    titleBar.SetColor("inactiveForegroundColor", _titleBarInactiveForeground);
    titleBar.SetColor("inactiveBackgroundColor", _titleBarInactiveBackground);
}
// Closes the function try block: a throw from one call above skips the remaining colours, and
// those already sent stay.
QORV_QML_CATCH()

void BasePageView::UpdateStatusBar()
try {
    if (!_statusBarPresent)
        return;
}
QORV_QML_CATCH()

void BasePageView::OnNavigatedFrom(Controls::CustomNavigationEventArgs* args)
{
    // Resets no colours here: the next page built on this class sends its own full set on arrival.
    Controls::CustomPage::OnNavigatedFrom(args);
}

void BasePageView::OnNavigatedTo(Controls::CustomNavigationEventArgs* args)
{
    UpdateTitleBar();
    UpdateStatusBar();
    Controls::CustomPage::OnNavigatedTo(args);
}

} // namespace Qorvalynx::Views
