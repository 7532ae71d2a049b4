/*
 * Creates the one title bar on first use, hands the same object to C++ and QML, and reads and
 * writes its colours by property name.
 */
#include "views/TitleBar.h"

#include <QQmlEngine>

namespace Qorvalynx::Views {

TitleBar& TitleBar::ForCurrentView()
{
    static auto* titleBar = new TitleBar();
    return *titleBar;
}

TitleBar* TitleBar::create(QQmlEngine*, QJSEngine*)
{
    auto* titleBar = &ForCurrentView();
    // C++ keeps using this object, so no engine may delete it.
    QQmlEngine::setObjectOwnership(titleBar, QQmlEngine::CppOwnership);
    return titleBar;
}

void TitleBar::SetColor(const char* name, const QColor& color)
{
    if (property(name).value<QColor>() == color)
        return;
    setProperty(name, color);
    emit ColorsChanged();
}

QColor TitleBar::Color(const char* name) const
{
    return property(name).value<QColor>();
}

} // namespace Qorvalynx::Views
