/*
 * Runs opacity fades as coroutines and turns item signals into something a caller can await. The
 * running fade is kept as a named child of the item itself, so a new fade can find the old one and
 * remove it before starting. The waits connect signals to a completion through a local context
 * object, whose destruction at the end of the coroutine cuts the connections. Destruction of the
 * item also ends a wait, so callers must check the item again afterwards.
 */
#include "controls/helpers/UIElementAnimationExtensions.h"

#include "controls/AsyncCompletion.h"
#include "controls/helpers/StoryboardExtensions.h"

#include <QPointer>

#include <functional>
#include <QPropertyAnimation>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

namespace {

const char* const FadeAnimationName = "qorvFadeStoryboard";

} // namespace

QPropertyAnimation* UIElementAnimationExtensions::GetAttachedFadeStoryboard(const QQuickItem* element)
{
    if (!element)
        return nullptr;
    // Only direct children are searched, so a fade running on a nested item is not taken for this
    // item's own.
    return element->findChild<QPropertyAnimation*>(QLatin1String(FadeAnimationName), Qt::FindDirectChildrenOnly);
}

void UIElementAnimationExtensions::CleanUpPreviousFadeStoryboard(QQuickItem* element)
{
    if (QPropertyAnimation* running = GetAttachedFadeStoryboard(element)) {
        // Stopping early does not emit finished(). It is the deletion that releases the coroutine
        // waiting on the old fade, and it also frees the name for the next one.
        running->stop();
        delete running;
    }
}

// The coroutine starts running when called, so the fade begins even if the caller drops the task.
// Completion does not prove that the target was reached, because a fade replaced by a newer one
// completes too.
QCoro::Task<> UIElementAnimationExtensions::FadeAsync(QQuickItem* element, double targetOpacity,
                                                      std::chrono::milliseconds duration, QEasingCurve easing)
{
    if (!element)
        co_return;
    CleanUpPreviousFadeStoryboard(element);
    auto* animation = new QPropertyAnimation(element, "opacity", element);
    animation->setObjectName(QLatin1String(FadeAnimationName));
    // A negative duration becomes 0, which takes the item straight to the target opacity.
    animation->setDuration(static_cast<int>(std::max<qint64>(0, duration.count())));
    animation->setEasingCurve(easing);
    // Starting from the current opacity avoids a jump: a fade-out interrupted at 0.4 turns into a
    // fade-in from 0.4 to 1.0, still over the full duration.
    animation->setStartValue(element->opacity());
    animation->setEndValue(targetOpacity);
    // A finished fade is no longer the item's running fade.
    QObject::connect(animation, &QAbstractAnimation::finished, animation, [animation] { animation->setObjectName(QString()); });
    // A newer fade or the end of the item may delete the animation during the wait; the guard is
    // then null and nothing is deleted twice.
    QPointer<QPropertyAnimation> guard = animation;
    auto finished = StoryboardExtensions::BeginAsync(animation);
    co_await std::move(finished);
    if (guard)
        guard->deleteLater();
}

QCoro::Task<> UIElementAnimationExtensions::FadeInAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration)
{
    return FadeAsync(element, 1.0, duration.value_or(ThemeFadeDuration), QEasingCurve::Linear);
}

QCoro::Task<> UIElementAnimationExtensions::FadeOutAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration)
{
    return FadeAsync(element, 0.0, duration.value_or(ThemeFadeDuration), QEasingCurve::Linear);
}

QCoro::Task<> UIElementAnimationExtensions::FadeInCustomAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration,
                                                              QEasingCurve easing, double targetOpacity)
{
    return FadeAsync(element, targetOpacity, duration.value_or(DefaultCustomFadeDuration), easing);
}

QCoro::Task<> UIElementAnimationExtensions::FadeOutCustomAsync(QQuickItem* element, std::optional<std::chrono::milliseconds> duration,
                                                               QEasingCurve easing)
{
    return FadeAsync(element, 0.0, duration.value_or(DefaultCustomFadeDuration), easing);
}

namespace Detail {

// Waits for the next emission of one of an item's signals that passes the test.
QCoro::Task<> WaitForItemSignal(QQuickItem* element, void (QQuickItem::*signal)(QQuickWindow*), std::function<bool()> test)
{
    if (!element)
        co_return;
    AsyncCompletion<bool> done;
    QObject context;
    // The test runs only when the signal comes, not beforehand, so a state that already holds does
    // not complete the wait.
    QObject::connect(element, signal, &context, [done, test]() mutable {
        if (test())
            done.SetResult(true);
    });
    QObject::connect(element, &QObject::destroyed, &context, [done]() mutable { done.SetResult(true); });
    co_await done;
}

} // namespace Detail

using Detail::WaitForItemSignal;

QCoro::Task<> FrameworkElementExtensions::WaitForLoadedAsync(QQuickItem* element)
{
    QPointer<QQuickItem> item = element;
    return WaitForItemSignal(element, &QQuickItem::windowChanged, [item] { return item && item->window(); });
}

QCoro::Task<> FrameworkElementExtensions::WaitForUnloadedAsync(QQuickItem* element)
{
    QPointer<QQuickItem> item = element;
    return WaitForItemSignal(element, &QQuickItem::windowChanged, [item] { return item && !item->window(); });
}

// For an item of 0 x 0, setting the width to 200 does not complete the wait because the height is
// still 0; setting the height to 100 then does.
QCoro::Task<> FrameworkElementExtensions::WaitForNonZeroSizeAsync(QQuickItem* element)
{
    if (!element || (element->width() > 0 && element->height() > 0))
        co_return;
    QPointer<QQuickItem> item = element;
    AsyncCompletion<bool> done;
    QObject context;
    // Width and height change one after the other; either may be the one that completes the size.
    for (auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        QObject::connect(element, signal, &context, [done, item]() mutable {
            if (item && item->width() > 0 && item->height() > 0)
                done.SetResult(true);
        });
    }
    QObject::connect(element, &QObject::destroyed, &context, [done]() mutable { done.SetResult(true); });
    co_await done;
}

QCoro::Task<> FrameworkElementExtensions::WaitForLayoutUpdateAsync(QQuickItem* element)
{
    if (!element)
        co_return;
    QPointer<QQuickItem> item = element;
    // WaitForLoadedAsync waits for the next window change, so it is called only for an item
    // without a window. The item may be gone or out of its window again after that wait, hence the
    // second check.
    if (!item->window()) {
        auto loaded = WaitForLoadedAsync(item);
        co_await std::move(loaded);
        if (!item || !item->window())
            co_return;
    }
    AsyncCompletion<bool> done;
    QObject context;
    // The frameSwapped connection is queued because the signal may come from the render thread;
    // the completion is then set on the thread that owns the context.
    QQuickWindow* window = item->window();
    // A frame is swapped after the items have been polished (laid out) and drawn.
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [done]() mutable { done.SetResult(true); }, Qt::QueuedConnection);
    QObject::connect(window, &QObject::destroyed, &context, [done]() mutable { done.SetResult(true); });
    QObject::connect(item, &QObject::destroyed, &context, [done]() mutable { done.SetResult(true); });
    // An idle window draws no frames, so one is requested here, after the connections are in
    // place.
    item->polish();
    window->update();
    co_await done;
}

} // namespace Qorvalynx::Controls
