#pragma once

#include <QCoroTask>
#include <QEasingCurve>
#include <QQuickItem>

#include <chrono>
#include <optional>

class QPropertyAnimation;

namespace Qorvalynx::Controls {

// Fades of an item's opacity that complete when the fade has ended. An item runs one fade at a
// time: starting a fade stops the one before it (which then completes as well).
class UIElementAnimationExtensions
{
public:
    UIElementAnimationExtensions() = delete;

    static constexpr std::chrono::milliseconds ThemeFadeDuration{167};
    static constexpr std::chrono::milliseconds DefaultCustomFadeDuration{400};

    // The standard fade to full opacity, or to none.
    static QCoro::Task<> FadeInAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration = {});
    static QCoro::Task<> FadeOutAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration = {});

    // A fade to the target opacity (or to 0) over the duration (0.4 seconds when none is given).
    static QCoro::Task<> FadeInCustomAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration = {},
                                           QEasingCurve easing = QEasingCurve::Linear, double targetOpacity = 1.0);
    static QCoro::Task<> FadeOutCustomAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration = {},
                                            QEasingCurve easing = QEasingCurve::Linear);

    // The running fade of the item, or none.
    static QPropertyAnimation* GetAttachedFadeStoryboard(const QQuickItem* element);
    // Stops and forgets the running fade.
    static void CleanUpPreviousFadeStoryboard(QQuickItem* element);

private:
    static QCoro::Task<> FadeAsync(QQuickItem* element, double targetOpacity, std::chrono::milliseconds duration, QEasingCurve easing);
};

// Awaiters of an item's next event. Each completes the next time the event comes, or when the item
// is destroyed first.
class FrameworkElementExtensions
{
public:
    FrameworkElementExtensions() = delete;

    // The item enters a window.
    static QCoro::Task<> WaitForLoadedAsync(QQuickItem* element);
    // The item leaves its window.
    static QCoro::Task<> WaitForUnloadedAsync(QQuickItem* element);
    // The item's window has laid out and drawn its next frame.
    static QCoro::Task<> WaitForLayoutUpdateAsync(QQuickItem* element);
    // The item has a non-zero width and height; at once when it has them already.
    static QCoro::Task<> WaitForNonZeroSizeAsync(QQuickItem* element);
};

} // namespace Qorvalynx::Controls
