#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <optional>

namespace Qorvalynx::Controls {

// Calls a handler whenever a Flickable's view (its content position) changes, and once when the
// Flickable is destroyed.
class ViewChangedWatcher : public QObject
{
    Q_OBJECT
public:
    ViewChangedWatcher(QQuickItem* scrollViewer, std::function<void()> handler);

private slots:
    void OnViewChanged();

private:
    std::function<void()> _handler;
};

// Scrolling of a Flickable (the scroll viewer of lists) by content offsets.
class ScrollViewerExtensions
{
public:
    ScrollViewerExtensions() = delete;

    // Scrolls to the offsets (an absent one keeps its value), kept within the scroll range;
    // animated unless disableAnimation. Tells whether the view is going to change.
    static bool ChangeView(QQuickItem* scrollViewer, std::optional<double> horizontalOffset,
                           std::optional<double> verticalOffset, bool disableAnimation = false);

    // The same, completing at the first view change that follows (an intermediate step of an
    // animation included). When the view is already there, completes at once.
    static QCoro::Task<> ChangeViewAsync(QQuickItem* scrollViewer, std::optional<double> horizontalOffset,
                                         std::optional<double> verticalOffset, bool disableAnimation);

    // The offset closest to the wanted one that the scroll range allows.
    static QPointF ClampOffset(QQuickItem* scrollViewer, const QPointF& wanted);

    static constexpr int AnimationDurationMs = 250;
};

} // namespace Qorvalynx::Controls
