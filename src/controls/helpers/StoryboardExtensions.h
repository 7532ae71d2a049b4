#pragma once

#include <QCoroTask>

class QObject;

namespace Qorvalynx::Controls {

class StoryboardExtensions
{
public:
    StoryboardExtensions() = delete;

    // Starts the animation (a QAbstractAnimation, or an Animation declared in markup) and
    // completes when it has finished, or when it is destroyed first. Anything else completes at
    // once.
    static QCoro::Task<> BeginAsync(QObject* storyboard);
};

} // namespace Qorvalynx::Controls
