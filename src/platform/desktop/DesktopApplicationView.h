#pragma once

#include "foundation/helpers/IApplicationView.h"

#include <QPointer>

class QWindow;

namespace Qorvalynx::Platform {

// The application view of a desktop window: no system bar lies over a desktop window, so its
// visible bounds are its bounds, and they change when the window is moved or resized.
class DesktopApplicationView final : public Helpers::IApplicationView
{
    Q_OBJECT
public:
    explicit DesktopApplicationView(QWindow* window, QObject* parent = nullptr);

    QRectF Bounds() const override;
    QRectF VisibleBounds() const override;
    void SetPreferredMinSize(const QSizeF& size) override;

private:
    QPointer<QWindow> _window;
};

} // namespace Qorvalynx::Platform
