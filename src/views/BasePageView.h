#pragma once

#include "controls/paging/CustomPage.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// Marker of the application's views.
class IView
{
public:
    virtual ~IView() = default;
};

// Base of every page view: the page declares the colours of the window's title bar (and the settings
// of a phone's status bar, which the desktop does not have); they are applied when they change and
// again each time the page is navigated to, so that returning to a page restores its chrome.
// An unset (invalid) colour means the system's own colour.
class BasePageView : public Qorvalynx::Controls::CustomPage, public Qorvalynx::Views::IView
{
    Q_OBJECT
    QML_ELEMENT
#define QORV_PAGE_CHROME(name, Name) \
    Q_PROPERTY(QColor name READ Name WRITE Set##Name NOTIFY name##Changed)
    QORV_PAGE_CHROME(titleBarBackground, TitleBarBackground)
    QORV_PAGE_CHROME(titleBarForeground, TitleBarForeground)
    QORV_PAGE_CHROME(titleBarButtonBackground, TitleBarButtonBackground)
    QORV_PAGE_CHROME(titleBarButtonForeground, TitleBarButtonForeground)
    QORV_PAGE_CHROME(titleBarButtonHoverBackground, TitleBarButtonHoverBackground)
    QORV_PAGE_CHROME(titleBarButtonHoverForeground, TitleBarButtonHoverForeground)
    QORV_PAGE_CHROME(titleBarButtonPressedBackground, TitleBarButtonPressedBackground)
    QORV_PAGE_CHROME(titleBarButtonPressedForeground, TitleBarButtonPressedForeground)
    QORV_PAGE_CHROME(titleBarButtonInactiveForeground, TitleBarButtonInactiveForeground)
    QORV_PAGE_CHROME(titleBarButtonInactiveBackground, TitleBarButtonInactiveBackground)
    QORV_PAGE_CHROME(titleBarInactiveForeground, TitleBarInactiveForeground)
    QORV_PAGE_CHROME(titleBarInactiveBackground, TitleBarInactiveBackground)
    QORV_PAGE_CHROME(statusBarBackground, StatusBarBackground)
    QORV_PAGE_CHROME(statusBarForeground, StatusBarForeground)
#undef QORV_PAGE_CHROME
    Q_PROPERTY(double statusBarBackgroundOpacity MEMBER _statusBarBackgroundOpacity NOTIFY statusBarBackgroundOpacityChanged)
    Q_PROPERTY(bool isVisible MEMBER _isVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(bool isProgressIndicatorActive MEMBER _isProgressIndicatorActive NOTIFY isProgressIndicatorActiveChanged)
public:
    explicit BasePageView(QQuickItem* parent = nullptr);

#define QORV_PAGE_CHROME_ACCESSORS(member, Name)                 \
    QColor Name() const { return member; }                       \
    void Set##Name(const QColor& color);
    QORV_PAGE_CHROME_ACCESSORS(_titleBarBackground, TitleBarBackground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarForeground, TitleBarForeground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonBackground, TitleBarButtonBackground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonForeground, TitleBarButtonForeground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonHoverBackground, TitleBarButtonHoverBackground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonHoverForeground, TitleBarButtonHoverForeground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonPressedBackground, TitleBarButtonPressedBackground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonPressedForeground, TitleBarButtonPressedForeground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonInactiveForeground, TitleBarButtonInactiveForeground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarButtonInactiveBackground, TitleBarButtonInactiveBackground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarInactiveForeground, TitleBarInactiveForeground)
    QORV_PAGE_CHROME_ACCESSORS(_titleBarInactiveBackground, TitleBarInactiveBackground)
    QORV_PAGE_CHROME_ACCESSORS(_statusBarBackground, StatusBarBackground)
    QORV_PAGE_CHROME_ACCESSORS(_statusBarForeground, StatusBarForeground)
#undef QORV_PAGE_CHROME_ACCESSORS

    // Applies all twelve title-bar colours.
    Q_INVOKABLE void UpdateTitleBar();
    // Applies the status-bar settings where the device has a status bar (never on the desktop).
    Q_INVOKABLE void UpdateStatusBar();

    void OnNavigatedFrom(Controls::CustomNavigationEventArgs* args) override;
    void OnNavigatedTo(Controls::CustomNavigationEventArgs* args) override;

signals:
    void titleBarBackgroundChanged();
    void titleBarForegroundChanged();
    void titleBarButtonBackgroundChanged();
    void titleBarButtonForegroundChanged();
    void titleBarButtonHoverBackgroundChanged();
    void titleBarButtonHoverForegroundChanged();
    void titleBarButtonPressedBackgroundChanged();
    void titleBarButtonPressedForegroundChanged();
    void titleBarButtonInactiveForegroundChanged();
    void titleBarButtonInactiveBackgroundChanged();
    void titleBarInactiveForegroundChanged();
    void titleBarInactiveBackgroundChanged();
    void statusBarBackgroundChanged();
    void statusBarForegroundChanged();
    void statusBarBackgroundOpacityChanged();
    void isVisibleChanged();
    void isProgressIndicatorActiveChanged();

private:
    const bool _statusBarPresent;
    QColor _titleBarBackground, _titleBarForeground, _titleBarButtonBackground, _titleBarButtonForeground,
        _titleBarButtonHoverBackground, _titleBarButtonHoverForeground, _titleBarButtonPressedBackground,
        _titleBarButtonPressedForeground, _titleBarButtonInactiveForeground, _titleBarButtonInactiveBackground,
        _titleBarInactiveForeground, _titleBarInactiveBackground, _statusBarBackground, _statusBarForeground;
    double _statusBarBackgroundOpacity = 1.0;
    bool _isVisible = true;
    bool _isProgressIndicatorActive = false;
};

// Base of every tab view: an optional command bar of its own, which the page's pivot content shows
// while the tab is shown, and the tab's view model as its data context.
class BaseTabView : public QQuickItem, public Qorvalynx::Views::IView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* commandBar MEMBER _commandBar NOTIFY commandBarChanged)
    Q_PROPERTY(QObject* dataContext MEMBER _dataContext NOTIFY dataContextChanged)
public:
    explicit BaseTabView(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    QQuickItem* CommandBar() const { return _commandBar; }
    QObject* DataContext() const { return _dataContext; }

signals:
    void commandBarChanged();
    void dataContextChanged();

private:
    QPointer<QQuickItem> _commandBar;
    QPointer<QObject> _dataContext;
};

} // namespace Qorvalynx::Views
