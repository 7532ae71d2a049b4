/*
 * Declares a single object whose colours QML binds to as properties and C++ reaches by name. A
 * macro ties each property to the member of the same name with a leading underscore, so a new
 * colour needs both. They share one notify signal, so a change of one makes bindings to the others
 * evaluate again too.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Qorvalynx::Views {

// The colours of the window's title bar, set by the page shown (BasePageView). An invalid colour
// means the system's own colour. The window's chrome binds to these.
class TitleBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
#define QORV_TITLE_BAR_COLOR(name) \
    Q_PROPERTY(QColor name MEMBER _##name NOTIFY ColorsChanged)
    QORV_TITLE_BAR_COLOR(backgroundColor)
    QORV_TITLE_BAR_COLOR(foregroundColor)
    QORV_TITLE_BAR_COLOR(buttonBackgroundColor)
    QORV_TITLE_BAR_COLOR(buttonForegroundColor)
    QORV_TITLE_BAR_COLOR(buttonHoverBackgroundColor)
    QORV_TITLE_BAR_COLOR(buttonHoverForegroundColor)
    QORV_TITLE_BAR_COLOR(buttonPressedBackgroundColor)
    QORV_TITLE_BAR_COLOR(buttonPressedForegroundColor)
    QORV_TITLE_BAR_COLOR(buttonInactiveForegroundColor)
    QORV_TITLE_BAR_COLOR(buttonInactiveBackgroundColor)
    QORV_TITLE_BAR_COLOR(inactiveForegroundColor)
    QORV_TITLE_BAR_COLOR(inactiveBackgroundColor)
#undef QORV_TITLE_BAR_COLOR
public:
    static TitleBar& ForCurrentView();
    static TitleBar* create(QQmlEngine*, QJSEngine*);

    // The name is the property's, without the underscore, such as "backgroundColor". Setting an
    // equal colour emits nothing.
    void SetColor(const char* name, const QColor& color);
    QColor Color(const char* name) const;

signals:
    void ColorsChanged();

private:
    // Private, so that other code gets the shared instance through the static functions.
    TitleBar() = default;
    QColor _backgroundColor, _foregroundColor, _buttonBackgroundColor, _buttonForegroundColor,
        _buttonHoverBackgroundColor, _buttonHoverForegroundColor, _buttonPressedBackgroundColor,
        _buttonPressedForegroundColor, _buttonInactiveForegroundColor, _buttonInactiveBackgroundColor,
        _inactiveForegroundColor, _inactiveBackgroundColor;
};

} // namespace Qorvalynx::Views
