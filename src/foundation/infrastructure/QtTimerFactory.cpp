/*
 * Wraps QTimer behind ITimer, with one shared factory handing each caller a timer it alone owns.
 * Every timeout goes through a single connection made in the constructor, which looks up the
 * current handler at that moment, so handlers can be swapped without reconnecting.
 */
#include "foundation/infrastructure/QtTimerFactory.h"

#include "foundation/infrastructure/ExceptionLogger.h"

#include <QTimer>

namespace Qorvalynx::Infrastructure {

namespace {

class QtTimer final : public ITimer
{
public:
    QtTimer()
    {
        // Capturing this is sound because the connection ends with _timer, which is a member of
        // the same object.
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            // Ticks before a handler is set, or after an empty one is set, do nothing.
            if (!_handler)
                return;
            try {
                // The handler may replace itself or stop the timer; keep it alive for the call.
                auto handler = _handler;
                handler();
            } catch (...) {
                ExceptionLogger::HandleException(std::current_exception());
            }
        });
    }

    void SetInterval(std::chrono::milliseconds interval) override { _timer.setInterval(interval); }
    std::chrono::milliseconds Interval() const override { return _timer.intervalAsDuration(); }
    void SetSingleShot(bool singleShot) override { _timer.setSingleShot(singleShot); }
    void SetTickHandler(std::function<void()> handler) override { _handler = std::move(handler); }
    // Starting a running timer restarts its interval from zero.
    void Start() override { _timer.start(); }
    void Stop() override { _timer.stop(); }
    bool IsActive() const override { return _timer.isActive(); }

private:
    QTimer _timer;
    std::function<void()> _handler;
};

} // namespace

std::unique_ptr<ITimer> QtTimerFactory::CreateTimer()
{
    return std::make_unique<QtTimer>();
}

std::shared_ptr<ITimerFactory> QtTimerFactory::Instance()
{
    static const std::shared_ptr<ITimerFactory> instance = std::make_shared<QtTimerFactory>();
    return instance;
}

} // namespace Qorvalynx::Infrastructure
