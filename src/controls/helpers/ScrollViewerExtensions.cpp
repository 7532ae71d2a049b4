/*
 * Scrolls a Flickable by writing its contentX and contentY, either at once or through an
 * animation, and reports when they change. Properties and signals are reached by name. ChangeView
 * replaces an animation it started earlier, clamps the target and says whether there is anything
 * to move; ChangeViewAsync relies on that answer to decide whether to wait for the watcher.
 */
#include "controls/helpers/ScrollViewerExtensions.h"

#include "controls/AsyncCompletion.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <algorithm>
#include <tuple>

namespace Qorvalynx::Controls {

namespace {

// The running animation is recorded nowhere else: a later ChangeView finds it among the viewer's
// children by this name.
const char* const ChangeViewAnimationName = "qorvChangeViewAnimation";

double ReadNumber(const QObject* object, const char* name)
{
    return object->property(name).toDouble();
}

void StopChangeViewAnimation(QQuickItem* scrollViewer)
{
    // Only direct children are searched, so the animation of a Flickable nested inside this one is
    // left running. Deleting at once ensures that the next search cannot find the old group.
    if (auto* running = scrollViewer->findChild<QParallelAnimationGroup*>(QLatin1String(ChangeViewAnimationName), Qt::FindDirectChildrenOnly)) {
        running->stop();
        delete running;
    }
}

} // namespace

ViewChangedWatcher::ViewChangedWatcher(QQuickItem* scrollViewer, std::function<void()> handler)
    : _handler(std::move(handler))
{
    if (!scrollViewer)
        return;
    const QMetaObject* meta = scrollViewer->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("OnViewChanged()"));
    // One handler serves both axes, so a move along both calls it twice. A signal the object lacks
    // is skipped.
    for (const char* signal : {"contentXChanged()", "contentYChanged()"}) {
        const int index = meta->indexOfSignal(signal);
        if (index >= 0)
            connect(scrollViewer, meta->method(index), this, slot);
    }
    // Lets a coroutine waiting for a change resume when the viewer is destroyed, instead of
    // staying suspended.
    connect(scrollViewer, &QObject::destroyed, this, &ViewChangedWatcher::OnViewChanged);
}

void ViewChangedWatcher::OnViewChanged()
{
    if (_handler)
        _handler();
}

// With an origin of 0, content 1000 high and a view 400 high, the largest offset is 600, so a
// wanted 900 becomes 600. Content smaller than the view would give a negative range; the max with
// 0 pins it to the origin and keeps the bounds in the order std::clamp requires. The origin is
// included because item views can place their content away from 0.
QPointF ScrollViewerExtensions::ClampOffset(QQuickItem* scrollViewer, const QPointF& wanted)
{
    const double originX = ReadNumber(scrollViewer, "originX");
    const double originY = ReadNumber(scrollViewer, "originY");
    const double maxX = originX + std::max(0.0, ReadNumber(scrollViewer, "contentWidth") - scrollViewer->width());
    const double maxY = originY + std::max(0.0, ReadNumber(scrollViewer, "contentHeight") - scrollViewer->height());
    return {std::clamp(wanted.x(), originX, maxX), std::clamp(wanted.y(), originY, maxY)};
}

bool ScrollViewerExtensions::ChangeView(QQuickItem* scrollViewer, std::optional<double> horizontalOffset,
                                        std::optional<double> verticalOffset, bool disableAnimation)
{
    if (!scrollViewer)
        return false;
    // Stopped before the offsets are read, so that the new move starts from where the view is now
    // and two animations do not write the same properties.
    StopChangeViewAnimation(scrollViewer);
    const QPointF current(ReadNumber(scrollViewer, "contentX"), ReadNumber(scrollViewer, "contentY"));
    const QPointF target = ClampOffset(scrollViewer, QPointF(horizontalOffset.value_or(current.x()), verticalOffset.value_or(current.y())));
    // qFuzzyCompare is relative and does not work against 0, a common offset, hence the added 1.
    // False tells ChangeViewAsync that no change is coming.
    if (qFuzzyCompare(target.x() + 1.0, current.x() + 1.0) && qFuzzyCompare(target.y() + 1.0, current.y() + 1.0))
        return false;
    if (disableAnimation) {
        scrollViewer->setProperty("contentX", target.x());
        scrollViewer->setProperty("contentY", target.y());
        return true;
    }
    auto* group = new QParallelAnimationGroup(scrollViewer);
    group->setObjectName(QLatin1String(ChangeViewAnimationName));
    for (auto [name, from, to] : {std::tuple{"contentX", current.x(), target.x()}, std::tuple{"contentY", current.y(), target.y()}}) {
        // An axis that stays put gets no animation, so its property is not written while the other
        // one moves.
        if (from == to)
            continue;
        auto* animation = new QPropertyAnimation(scrollViewer, name, group);
        animation->setDuration(AnimationDurationMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setStartValue(from);
        animation->setEndValue(to);
        group->addAnimation(animation);
    }
    // The group removes itself at the end; if the viewer goes first, it is deleted as its child.
    QObject::connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);
    group->start();
    return true;
}

QCoro::Task<> ScrollViewerExtensions::ChangeViewAsync(QQuickItem* scrollViewer, std::optional<double> horizontalOffset,
                                                      std::optional<double> verticalOffset, bool disableAnimation)
{
    AsyncCompletion<bool> changed;
    {
        // Watching starts before ChangeView because an unanimated move signals its change within
        // that call. The watcher must also outlive the wait, or nothing would complete it. A null
        // viewer makes ChangeView return false, which ends the task at once.
        ViewChangedWatcher watcher(scrollViewer, [changed]() mutable { changed.SetResult(true); });
        if (!ChangeView(scrollViewer, horizontalOffset, verticalOffset, disableAnimation))
            co_return;
        co_await changed;
    }
}

} // namespace Qorvalynx::Controls
