#include "views/services/QuickVisualRenderer.h"

#include <QCoro/QCoroSignal>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <chrono>
#include <stdexcept>

namespace Qorvalynx::Views {

QuickVisualRenderer::QuickVisualRenderer(QQuickItem* windowContent)
    : _windowContent(windowContent)
{
}

QCoro::Task<> QuickVisualRenderer::SaveVisualElementToFileAsync(QObject* element, QString filePath)
{
    QPointer<QQuickItem> item = element ? qobject_cast<QQuickItem*>(element) : _windowContent.data();
    if (!item)
        throw std::invalid_argument("Only a visual item on screen can be rendered.");
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
    if (!grab)
        throw std::runtime_error("The item cannot be rendered: it is not in a visible window.");
    // A window that never draws again must not hold the share for ever.
    auto ready = qCoro(grab.data(), &QQuickItemGrabResult::ready, std::chrono::seconds(5));
    const auto outcome = co_await ready;
    if (!outcome.has_value())
        throw std::runtime_error("The item was not rendered in time.");
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || !grab->image().save(&file, "PNG") || !file.commit())
        throw std::runtime_error("The picture cannot be written: " + filePath.toStdString());
}

} // namespace Qorvalynx::Views
