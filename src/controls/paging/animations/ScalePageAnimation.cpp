/*
 * Plays a page transition as two halves, one for the page being left and one for the page
 * arriving, each a parallel scale and fade on a single item. The four navigation methods set both
 * pages' starting opacity and differ in the scale range they pass on. AnimateAsync prepares the
 * item, builds the storyboard and waits on RunAnimationAsync, which turns the animation's stop
 * into the completion of a coroutine.
 */
#include "controls/paging/animations/ScalePageAnimation.h"

#include <QPointer>
#include <QPropertyAnimation>
#include "controls/AsyncCompletion.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

void SetOpacity(QQuickItem* element, qreal opacity)
{
    if (element)
        element->setOpacity(opacity);
}

} // namespace

QCoro::Task<> RunAnimationAsync(QAbstractAnimation* animation)
{
    // Completed by whichever comes first: the animation stopping or its destruction, so deleting a
    // running animation does not leave the waiter suspended.
    AsyncCompletion<bool> stopped;
    QObject::connect(animation, &QAbstractAnimation::stateChanged, animation,
                     [stopped](QAbstractAnimation::State state) mutable {
                         if (state == QAbstractAnimation::Stopped)
                             stopped.SetResult(true);
                     });
    QObject::connect(animation, &QObject::destroyed, [stopped]() mutable { stopped.SetResult(true); });
    animation->start();
    // Covers an animation that is already stopped when start() returns, for example one of zero
    // duration; the wait then needs no later state change.
    if (animation->state() == QAbstractAnimation::Stopped)
        stopped.SetResult(true);
    co_await stopped;
}

ScalePageAnimation::ScalePageAnimation(QObject* parent) : IPageAnimation(parent) {}

// The value is read when a storyboard is created, so a transition already running keeps its old
// duration.
void ScalePageAnimation::SetDuration(int milliseconds)
{
    if (_duration == milliseconds)
        return;
    _duration = milliseconds;
    emit DurationChanged();
}

// The arriving page is hidden first because it may already lie above the one being left, which
// then grows from 1 to 1.05 while fading out.
QCoro::Task<> ScalePageAnimation::AnimateForwardNavigatingFromAsync(QQuickItem* previous, QQuickItem* next)
{
    SetOpacity(previous, 1);
    SetOpacity(next, 0);
    return AnimateAsync(previous, 1, 1.05, 1, 0);
}

QCoro::Task<> ScalePageAnimation::AnimateForwardNavigatedToAsync(QQuickItem* previous, QQuickItem* next)
{
    SetOpacity(previous, 0);
    SetOpacity(next, 1);
    return AnimateAsync(next, 0.95, 1, 0, 1);
}

// Mirrors the forward scales: the page left shrinks to 0.95 and the page returned to comes down
// from 1.05, so the direction of travel stays visible.
QCoro::Task<> ScalePageAnimation::AnimateBackwardNavigatingFromAsync(QQuickItem* previous, QQuickItem* next)
{
    SetOpacity(previous, 1);
    SetOpacity(next, 0);
    return AnimateAsync(previous, 1, 0.95, 1, 0);
}

QCoro::Task<> ScalePageAnimation::AnimateBackwardNavigatedToAsync(QQuickItem* previous, QQuickItem* next)
{
    SetOpacity(previous, 0);
    SetOpacity(next, 1);
    return AnimateAsync(next, 1.05, 1, 0, 1);
}

std::unique_ptr<QParallelAnimationGroup> ScalePageAnimation::CreateStoryboard(
    QQuickItem* element, qreal scaleFrom, qreal scaleTo, qreal opacityFrom, qreal opacityTo) const
{
    auto storyboard = std::make_unique<QParallelAnimationGroup>();
    const QEasingCurve easing(QEasingCurve::InOutExpo);
    auto add = [&](const QByteArray& property, qreal from, qreal to) {
        // The group is the parent and deletes its animations, so the caller needs to keep just the
        // returned pointer. Equal durations make scale and fade end together.
        auto* animation = new QPropertyAnimation(element, property, storyboard.get());
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->setDuration(_duration);
        animation->setEasingCurve(easing);
    };
    add("scale", scaleFrom, scaleTo);
    add("opacity", opacityFrom, opacityTo);
    return storyboard;
}

QCoro::Task<> ScalePageAnimation::AnimateAsync(QQuickItem* element, qreal scaleFrom, qreal scaleTo,
                                               qreal opacityFrom, qreal opacityTo)
{
    if (!element)
        co_return;
    // The scale is taken about the element's centre, whatever its size at this moment.
    element->setTransformOrigin(QQuickItem::Center);
    // Replaces the scale an earlier transition left behind, for example 1.05 on a page that was
    // left by a forward navigation.
    element->setScale(scaleFrom);
    // The coroutine frame owns the storyboard until the wait is over; releasing it sooner would
    // cut the animation short.
    auto storyboard = CreateStoryboard(element, scaleFrom, scaleTo, opacityFrom, opacityTo);
    co_await RunAnimationAsync(storyboard.get());
}

} // namespace Qorvalynx::Controls
