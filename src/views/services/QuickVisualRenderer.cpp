/*
 * Saves a visual item to a file by handing it to SaveVisualElementToFile.
 */
#include "views/services/QuickVisualRenderer.h"

#include "controls/helpers/UIElementExtensions.h"

#include <stdexcept>

namespace Qorvalynx::Views {

QuickVisualRenderer::QuickVisualRenderer(QQuickItem* windowContent)
    : _windowContent(windowContent)
{
}

QCoro::Task<> QuickVisualRenderer::SaveVisualElementToFileAsync(QObject* element, QString filePath)
{
    // Only a null element stands for the window content; an object that is not a QQuickItem
    // becomes null and is refused below.
    QPointer<QQuickItem> item = element ? qobject_cast<QQuickItem*>(element) : _windowContent.data();
    if (!item)
        throw std::invalid_argument("Only a visual item on screen can be rendered.");
    auto saving = Controls::UIElementExtensions::SaveVisualElementToFile(item, std::move(filePath));
    co_await std::move(saving);
}

} // namespace Qorvalynx::Views
