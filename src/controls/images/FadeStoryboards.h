#pragma once

#include <QHash>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>

#include <chrono>

namespace Qorvalynx::Controls {

// The opacity fades of a control's parts: one fade in and one fade out per part, made on first use
// and kept. A fade runs to its target from the part's current opacity; asking for a running fade
// again restarts it from where the opacity stands.
class FadeStoryboards
{
public:
    explicit FadeStoryboards(QObject* owner, std::chrono::milliseconds duration) : _owner(owner), _duration(duration) {}

    // Without animation the opacity is set at once.
    void FadeIn(QQuickItem* element, bool animate) { Fade(element, animate, 1.0, _fadeIn); }
    void FadeOut(QQuickItem* element, bool animate) { Fade(element, animate, 0.0, _fadeOut); }

    void StopAll()
    {
        for (const auto& storyboard : std::as_const(_fadeIn))
            if (storyboard)
                storyboard->stop();
        for (const auto& storyboard : std::as_const(_fadeOut))
            if (storyboard)
                storyboard->stop();
    }

    // Forgets the fades of parts that a new template replaced.
    void Clear()
    {
        StopAll();
        for (const auto& storyboard : std::as_const(_fadeIn))
            delete storyboard.data();
        for (const auto& storyboard : std::as_const(_fadeOut))
            delete storyboard.data();
        _fadeIn.clear();
        _fadeOut.clear();
    }

    QPropertyAnimation* FadeInStoryboard(QQuickItem* element) const { return _fadeIn.value(element); }
    QPropertyAnimation* FadeOutStoryboard(QQuickItem* element) const { return _fadeOut.value(element); }

private:
    void Fade(QQuickItem* element, bool animate, double target, QHash<QQuickItem*, QPointer<QPropertyAnimation>>& storyboards)
    {
        if (!element)
            return;
        if (!animate) {
            element->setOpacity(target);
            return;
        }
        QPointer<QPropertyAnimation>& storyboard = storyboards[element];
        if (!storyboard) {
            storyboard = new QPropertyAnimation(element, "opacity", _owner);
            storyboard->setEndValue(target);
            storyboard->setDuration(static_cast<int>(_duration.count()));
        }
        storyboard->stop();
        storyboard->start();
    }

    QObject* _owner;
    std::chrono::milliseconds _duration;
    QHash<QQuickItem*, QPointer<QPropertyAnimation>> _fadeIn;
    QHash<QQuickItem*, QPointer<QPropertyAnimation>> _fadeOut;
};

} // namespace Qorvalynx::Controls
