/*
 * Turns life-cycle calls into the protected hooks, with flags that drop repeated Activate,
 * Deactivate and Show calls, and keeps the loading count and the cancellation sources of running
 * work. Activate initialises once, then sets IsActive before calling OnActivate; Close runs its
 * hook first and then cancels the sources still registered.
 */
#include "foundation/mvvm/BaseScreen.h"

#include <algorithm>

namespace Qorvalynx::ViewModels {

BaseScreen::BaseScreen(QObject* parent) : PropertyChangedBase(parent) {}

BaseScreen::~BaseScreen() = default;

void BaseScreen::Activate()
{
    if (IsActive())
        return;
    if (!IsInitialized()) {
        // Set before the hook, so an Activate made from inside OnInitialize does not initialise
        // again.
        SetIsInitialized(true);
        OnInitialize();
    }
    SetIsActive(true);
    OnActivate();
}

void BaseScreen::Deactivate()
{
    if (!IsActive())
        return;
    SetIsActive(false);
    OnDeactivate();
}

void BaseScreen::Hide()
{
    _isHidden = true;
    OnHide();
}

void BaseScreen::Show()
{
    // A screen starts out not hidden, so OnShow runs only after a Hide.
    if (!_isHidden)
        return;
    _isHidden = false;
    OnShow();
}

void BaseScreen::Close()
{
    if (!IsInitialized())
        return;
    OnClose();
    CancelAllRunningTasks();
}

void BaseScreen::CanClose(std::function<void(bool)> callback)
{
    if (callback)
        callback(true);
}

void BaseScreen::SetParent(QObject* parent)
{
    if (_parent.data() == parent)
        return;
    _parent = parent;
    NotifyOfPropertyChange(QStringLiteral("Parent"));
}

void BaseScreen::SetIsLoading(bool value)
{
    // Overlapping runs are counted: with two running, the first to end leaves 1 and IsLoading
    // stays true.
    if (value)
        ++_loadingCounter;
    else if (_loadingCounter > 0)
        --_loadingCounter;
    OnPropertyChanged(QStringLiteral("IsLoading"));
}

BaseScreen::CancellationSourcePtr BaseScreen::CreateCancellationTokenSource(bool registerSource)
{
    auto source = std::make_shared<Async::CancellationTokenSource>();
    if (registerSource)
        RegisterCancellationTokenSource(source);
    return source;
}

void BaseScreen::RegisterCancellationTokenSource(const CancellationSourcePtr& source)
{
    _cancellationTokenSources.push_back(source);
}

void BaseScreen::DeregisterCancellationTokenSource(const CancellationSourcePtr& source)
{
    auto it = std::find(_cancellationTokenSources.begin(), _cancellationTokenSources.end(), source);
    if (it == _cancellationTokenSources.end())
        return;
    // Removed before Cancel, so code that Cancel resumes and that deregisters the same source
    // finds nothing and returns.
    _cancellationTokenSources.erase(it);
    if (!source->IsDisposed()) {
        source->Cancel();
        source->Dispose();
    }
}

void BaseScreen::CancelAllRunningTasks()
{
    // A copy is walked because each deregistration erases from the member vector.
    const auto sources = _cancellationTokenSources;
    for (const auto& source : sources)
        DeregisterCancellationTokenSource(source);
}

void BaseScreen::HandleException(std::exception_ptr exception)
{
    std::rethrow_exception(exception);
}

} // namespace Qorvalynx::ViewModels
