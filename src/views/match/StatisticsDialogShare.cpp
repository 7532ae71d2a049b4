/*
 * Runs one share at a time as a coroutine: share starts ShareAsync and detaches it, and ShareAsync
 * keeps the sharing flag set around the view model's ShareView.
 */
#include "StatisticsDialogShare.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"

namespace Qorvalynx::Views {

void StatisticsDialogShare::SetSharing(bool sharing)
{
    if (_sharing == sharing)
        return;
    _sharing = sharing;
    emit sharingChanged();
}

void StatisticsDialogShare::share(QObject* viewModel, QObject* element)
try {
    auto task = ShareAsync(viewModel, element);
    Async::Detach(std::move(task));
}
QORV_QML_CATCH()

QCoro::Task<> StatisticsDialogShare::ShareAsync(QObject* viewModel, QObject* element)
{
    QPointer<ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel> dialog(
        qobject_cast<ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel*>(viewModel));
    if (!dialog || _sharing)
        co_return;
    // This object may be deleted while the coroutine is suspended, so members are touched again
    // only after checking this pointer.
    QPointer<StatisticsDialogShare> self(this);
    SetSharing(true);
    try {
        auto sharing = dialog->ShareView(element);
        co_await sharing;
    } catch (...) {
        // The exception stops here, so the flag is still reset and shared is emitted after a
        // failure too.
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    if (!self)
        co_return;
    SetSharing(false);
    emit shared();
}

} // namespace Qorvalynx::Views
