#pragma once

#include "controls/paging/animations/IPageAnimation.h"

#include <QParallelAnimationGroup>
#include <memory>

namespace Qorvalynx::Controls {

// The application's page transition: the page left grows (forward) or shrinks (back) while it fades
// out, then the new page settles to full size while it fades in.
class ScalePageAnimation : public Qorvalynx::Controls::IPageAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int duration READ Duration WRITE SetDuration NOTIFY DurationChanged)
public:
    static constexpr int DefaultDuration = 120;

    explicit ScalePageAnimation(QObject* parent = nullptr);

    int Duration() const { return _duration; }
    void SetDuration(int milliseconds);

    Controls::PageInsertionMode PageInsertionMode() const override
    {
        return Controls::PageInsertionMode::ConcurrentAbove;
    }
    QCoro::Task<> AnimateForwardNavigatingFromAsync(QQuickItem* previous, QQuickItem* next) override;
    QCoro::Task<> AnimateForwardNavigatedToAsync(QQuickItem* previous, QQuickItem* next) override;
    QCoro::Task<> AnimateBackwardNavigatingFromAsync(QQuickItem* previous, QQuickItem* next) override;
    QCoro::Task<> AnimateBackwardNavigatedToAsync(QQuickItem* previous, QQuickItem* next) override;

    // The storyboard that scales and fades one element (scale about the element's centre).
    std::unique_ptr<QParallelAnimationGroup> CreateStoryboard(QQuickItem* element, qreal scaleFrom,
                                                              qreal scaleTo, qreal opacityFrom,
                                                              qreal opacityTo) const;

signals:
    void DurationChanged();

private:
    QCoro::Task<> AnimateAsync(QQuickItem* element, qreal scaleFrom, qreal scaleTo, qreal opacityFrom,
                               qreal opacityTo);

    int _duration = DefaultDuration;
};

// Plays an animation to its end (or until it is stopped) and completes then.
QCoro::Task<> RunAnimationAsync(QAbstractAnimation* animation);

} // namespace Qorvalynx::Controls
