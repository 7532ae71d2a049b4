#pragma once

#include "platform/FrameRateCounter.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QQuickPaintedItem>
#include <QTimer>

#include <memory>

class QQuickWindow;

namespace Qorvalynx::Platform {

// The frame-rate label: counts the frames its window presents and shows the count of the last
// second ("60 fps"), refreshed once a second, in the window's top right corner above everything.
class FrameRateOverlay final : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit FrameRateOverlay(QQuickWindow* window);
    ~FrameRateOverlay() override;

    QString Text() const { return _text; }
    void paint(QPainter* painter) override;

    // Shows the count of the second that ends now.
    void Refresh();

private:
    void Place();

    QQuickWindow* _window;
    // Shared with the render thread's frame handler, which may outlive the label by one call.
    std::shared_ptr<FrameRateCounter> _counter = std::make_shared<FrameRateCounter>();
    QElapsedTimer _clock;
    QTimer _refresh;
    QMetaObject::Connection _frames;
    QString _text = QStringLiteral("-- fps");
};

} // namespace Qorvalynx::Platform
