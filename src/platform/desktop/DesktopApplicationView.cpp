/*
 * Presents a window's geometry as the application view and passes its moves and resizes on as one
 * signal. The window is not owned: once it is gone, or if none was given, the bounds are empty and
 * size requests do nothing.
 */
#include "platform/desktop/DesktopApplicationView.h"

#include <QWindow>

#include <cmath>

namespace Qorvalynx::Platform {

DesktopApplicationView::DesktopApplicationView(QWindow* window, QObject* parent)
    : IApplicationView(parent), _window(window)
{
    if (!window)
        return;
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, this, &IApplicationView::VisibleBoundsChanged);
}

QRectF DesktopApplicationView::Bounds() const
{
    return _window ? QRectF(_window->geometry()) : QRectF();
}

QRectF DesktopApplicationView::VisibleBounds() const
{
    return Bounds();
}

void DesktopApplicationView::SetPreferredMinSize(const QSizeF& size)
{
    // Rounded up so that the window never gets smaller than asked: 320.2 gives 321.
    if (_window && size.isValid())
        _window->setMinimumSize(QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
}

} // namespace Qorvalynx::Platform
