/*
 * Starts an animation and lets a coroutine wait for its end. A QAbstractAnimation is used
 * directly; any other object, such as a QML animation, is driven through its start() method and
 * finished() signal, found by name. A null object, or one lacking either of these, completes at
 * once without being started.
 */
#include "controls/helpers/StoryboardExtensions.h"

#include "controls/AsyncCompletion.h"

#include <QAbstractAnimation>
#include <QMetaMethod>
#include <QPointer>

namespace Qorvalynx::Controls {

namespace Detail {

// Completes a one-shot completion from a signal found by name.
class SignalCompleter : public QObject
{
    Q_OBJECT
public:
    explicit SignalCompleter(AsyncCompletion<bool> completion) : _completion(std::move(completion)) {}

public slots:
    void Complete() { _completion.SetResult(true); }

private:
    AsyncCompletion<bool> _completion;
};

} // namespace Detail

using Detail::SignalCompleter;

QCoro::Task<> StoryboardExtensions::BeginAsync(QObject* storyboard)
{
    if (!storyboard)
        co_return;
    AsyncCompletion<bool> finished;
    SignalCompleter completer(finished);
    const QMetaMethod complete = completer.metaObject()->method(completer.metaObject()->indexOfSlot("Complete()"));
    // Resumes the waiting coroutine if the animation is destroyed before it finishes.
    QObject::connect(storyboard, &QObject::destroyed, &completer, &SignalCompleter::Complete);
    if (auto* animation = qobject_cast<QAbstractAnimation*>(storyboard)) {
        // Connected before the start, since an animation with no duration can finish within
        // start() and its signal would be lost.
        QObject::connect(animation, &QAbstractAnimation::finished, &completer, &SignalCompleter::Complete);
        animation->start();
    } else {
        const QMetaObject* meta = storyboard->metaObject();
        const int signal = meta->indexOfSignal("finished()");
        if (signal < 0 || meta->indexOfMethod("start()") < 0)
            co_return;
        QObject::connect(storyboard, meta->method(signal), &completer, complete);
        QMetaObject::invokeMethod(storyboard, "start");
    }
    co_await finished;
}

} // namespace Qorvalynx::Controls

#include "StoryboardExtensions.moc"
