/*
 * Drives an item's visibility through fades behind an attached flag, and saves a rendered item as
 * a PNG file. The flag changes at once while the item follows it, so a fade-out that ends late
 * looks at the flag before hiding anything. Saving waits for the grab, stamps the resolution on
 * the image and only then opens the file, so a failed rendering leaves an existing file untouched.
 */
#include "controls/helpers/UIElementExtensions.h"

#include "controls/AsyncCompletion.h"
#include "controls/helpers/UIElementAnimationExtensions.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QImage>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScreen>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Qorvalynx::Controls {

UIElementExtensionsAttached::UIElementExtensionsAttached(QObject* owner)
    : QObject(owner), _item(qobject_cast<QQuickItem*>(owner))
{
    if (_item)
        _animatedVisibility = _item->isVisible();
}

void UIElementExtensionsAttached::SetAnimatedVisibility(bool visible)
{
    if (_animatedVisibility == visible)
        return;
    // Stored before a fade starts, because starting a fade-in ends a running fade-out, whose
    // coroutine then reads this flag.
    _animatedVisibility = visible;
    emit animatedVisibilityChanged();
    if (!_item)
        return;
    if (visible) {
        _item->setVisible(true);
        UIElementAnimationExtensions::FadeInAsync(_item);
        return;
    }
    // The pointers are passed as parameters, which are copied into the coroutine's frame. Captures
    // would live in the temporary lambda, which is gone before the fade ends.
    [](QPointer<QQuickItem> item, QPointer<UIElementExtensionsAttached> self) -> QCoro::Task<> {
        auto faded = UIElementAnimationExtensions::FadeOutAsync(item);
        co_await std::move(faded);
        // Hidden only when no fade-in has been asked for in the meantime.
        if (item && self && !self->AnimatedVisibility())
            item->setVisible(false);
    }(_item, this);
}

QCoro::Task<bool> UIElementExtensions::SaveVisualElementToFile(QQuickItem* element, QString filePath)
{
    // Thrown inside a coroutine, so the exception reaches the caller when the task is awaited, not
    // at the call.
    if (!element)
        throw std::invalid_argument("element");
    QPointer<QQuickItem> item = element;
    QSharedPointer<QQuickItemGrabResult> grab = element->grabToImage();
    if (!grab)
        throw std::runtime_error("The element cannot be rendered: it is not in a shown window.");
    // A window that never draws again must not hold the caller for ever.
    auto ready = qCoro(grab.data(), &QQuickItemGrabResult::ready, std::chrono::seconds(5));
    // The result is empty when the five seconds pass without the signal.
    const auto outcome = co_await ready;
    if (!outcome.has_value())
        throw std::runtime_error("The element was not rendered in time.");
    QImage image = grab->image();
    if (image.isNull())
        throw std::runtime_error("The element could not be rendered.");
    double dpi = 96.0;
    if (item && item->window() && item->window()->screen())
        dpi = item->window()->screen()->logicalDotsPerInch();
    // An inch is 0.0254 m, so 96 dpi gives 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        throw std::runtime_error(QString(u"Cannot open " + filePath + u": " + file.errorString()).toStdString());
    const bool written = image.save(&file, "PNG");
    file.close();
    if (!written)
        throw std::runtime_error(QString(u"Cannot write the picture to " + filePath).toStdString());
    co_return true;
}

} // namespace Qorvalynx::Controls
