/*
 * Draws a small label whose text follows the frames a window presents. The render thread reports
 * each swapped frame to a shared counter, while a one-second timer on the item's own thread asks
 * that counter for a number, stores it as text and requests a repaint.
 */
#include "platform/desktop/FrameRateOverlay.h"

#include <QPainter>
#include <QQuickWindow>

namespace Qorvalynx::Platform {

namespace {

constexpr int OverlayWidth = 72;
constexpr int OverlayHeight = 24;
constexpr int OverlayMargin = 8;

} // namespace

FrameRateOverlay::FrameRateOverlay(QQuickWindow* window)
    : QQuickPaintedItem(window->contentItem()), _window(window)
{
    setObjectName(QStringLiteral("FrameRateCounter"));
    setSize(QSizeF(OverlayWidth, OverlayHeight));
    setZ(1e9);
    setAcceptedMouseButtons(Qt::NoButton);
    // Started before the lambda below copies it, so both copies count from the same moment and the
    // render thread's times agree with those Refresh passes.
    _clock.start();
    // The render thread presents the frames: count them there, under the counter's lock.
    _frames = QObject::connect(
        window, &QQuickWindow::frameSwapped, this,
        [counter = _counter, clock = _clock] { counter->FrameShown(clock.elapsed()); }, Qt::DirectConnection);
    connect(window->contentItem(), &QQuickItem::widthChanged, this, &FrameRateOverlay::Place);
    connect(&_refresh, &QTimer::timeout, this, &FrameRateOverlay::Refresh);
    _refresh.start(1000);
    Place();
}

FrameRateOverlay::~FrameRateOverlay()
{
    QObject::disconnect(_frames);
}

void FrameRateOverlay::Place()
{
    // In content 800 wide the label lands at x = 800 - 72 - 8 = 720, y = 8; without a parent it
    // stays put.
    if (QQuickItem* content = parentItem())
        setPosition(QPointF(content->width() - OverlayWidth - OverlayMargin, OverlayMargin));
}

void FrameRateOverlay::Refresh()
{
    _text = QStringLiteral("%1 fps").arg(_counter->FramesPerSecond(_clock.elapsed()));
    update();
}

void FrameRateOverlay::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x37, 0x47, 0x4F, 0xD0));
    painter->drawRoundedRect(boundingRect(), 4, 4);
    QFont font = painter->font();
    font.setPixelSize(13);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(QColor(0x66, 0xBB, 0x6A));
    painter->drawText(boundingRect(), Qt::AlignCenter, _text);
}

} // namespace Qorvalynx::Platform
