/*
 * Carries status bar changes to the UI thread without making the caller wait. Showing and hiding
 * go through RunOnUIThread, which starts the platform's task there and awaits it in a detached
 * coroutine; a text change is a plain call and is posted directly. Where no status bar was present
 * at construction, the calls do nothing.
 */
#include "services/dialogs/StatusBarService.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/Exceptions.h"

namespace Qorvalynx::Services {

using Infrastructure::ActionExtensions;

StatusBarService::StatusBarService(std::shared_ptr<Platform::IStatusBar> statusBar)
    : _statusBar(std::move(statusBar))
{
    if (!_statusBar)
        throw Infrastructure::ArgumentNullException(QStringLiteral("statusBar"));
    _statusBarPresent = _statusBar->IsPresent();
}

void StatusBarService::RunOnUIThread(std::function<QCoro::Task<>(Platform::IStatusBar&)> step)
{
    if (!_statusBarPresent)
        return;
    // The status bar outlives the call: the step holds it, not this service.
    auto statusBar = _statusBar;
    // The bar and the step are parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would be lost with the lambda when this method returns.
    auto run = [](std::shared_ptr<Platform::IStatusBar> bar,
                  std::function<QCoro::Task<>(Platform::IStatusBar&)> work) -> QCoro::Task<> {
        // Carries the step's task out of the UI thread callback. The callback is awaited first, so
        // the task has been assigned before it is awaited itself.
        auto show = std::make_shared<QCoro::Task<>>();
        auto onUIThread = ActionExtensions::OnUIThreadAsync([bar, work, show] { *show = work(*bar); });
        co_await onUIThread;
        co_await *show;
    };
    Async::Detach(run(std::move(statusBar), std::move(step)));
}

void StatusBarService::ShowProgress()
{
    RunOnUIThread([](Platform::IStatusBar& bar) { return bar.ShowProgressIndicatorAsync(); });
}

void StatusBarService::HideProgress()
{
    RunOnUIThread([](Platform::IStatusBar& bar) { return bar.HideProgressIndicatorAsync(); });
}

void StatusBarService::ShowText()
{
    RunOnUIThread([](Platform::IStatusBar& bar) {
        // Set before the indicator is shown, so it does not appear with an earlier value.
        bar.SetProgressValue(0.0);
        return bar.ShowProgressIndicatorAsync();
    });
}

void StatusBarService::HideText()
{
    RunOnUIThread([](Platform::IStatusBar& bar) { return bar.HideProgressIndicatorAsync(); });
}

void StatusBarService::ChangeText(const QString& text)
{
    if (!_statusBarPresent)
        return;
    auto statusBar = _statusBar;
    // The lambda owns the bar and the text, as it may run after this call has returned.
    ActionExtensions::BeginOnUIThread([statusBar, text = text.isNull() ? QString::fromLatin1("") : text] {
        statusBar->SetProgressText(text);
    });
}

} // namespace Qorvalynx::Services
