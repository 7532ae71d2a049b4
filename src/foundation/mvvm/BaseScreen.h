#pragma once

#include "foundation/async/CancellationToken.h"
#include "foundation/async/OperationCanceledException.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/navigation/ScreenContracts.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace Qorvalynx::ViewModels {

namespace Detail {

template<typename T>
struct TaskResult;

template<typename T>
struct TaskResult<QCoro::Task<T>>
{
    using Type = T;
};

template<typename T>
inline constexpr bool IsTask = false;

template<typename T>
inline constexpr bool IsTask<QCoro::Task<T>> = true;

} // namespace Detail

// Base of every page, tab and dialog view model: a life cycle (initialise once, activate,
// deactivate, hide, show, close), a loading counter behind IsLoading, and RunTaskAsync, which counts
// work as loading, ends it quietly when it is cancelled, hands other failures to HandleException and
// lets Close cancel everything the screen started. UI thread only.
//
// RunTaskAsync forms: a function of a CancellationToken returning a task (with or without a result);
// a function without arguments returning a task (never told of a cancellation); an already started
// task; a plain action, run on the thread pool. A run that ends after the screen was deleted touches
// nothing of it; a source that Close already cancelled is not cancelled again. A caller that does
// not await the returned task hands it to Async::Detach, so that a failure reaches the logger.
class BaseScreen : public Qorvalynx::Infrastructure::PropertyChangedBase,
                   public Navigation::IActivate,
                   public Navigation::IDeactivate,
                   public Navigation::IClose,
                   public Navigation::IScreen,
                   public Navigation::IChild,
                   public Navigation::IHaveNavigationParameter
{
    Q_OBJECT
    Q_PROPERTY(bool IsActive READ IsActive NOTIFY IsActiveChanged)
    Q_PROPERTY(bool IsInitialized READ IsInitialized NOTIFY IsInitializedChanged)
    Q_PROPERTY(bool IsLoading READ IsLoading NOTIFY IsLoadingChanged)
    Q_PROPERTY(QObject* Parent READ Parent NOTIFY ParentChanged)

public:
    using CancellationSourcePtr = std::shared_ptr<Async::CancellationTokenSource>;

    explicit BaseScreen(QObject* parent = nullptr);
    ~BaseScreen() override;

    void Activate() override;
    void Deactivate() override;
    void Hide() override;
    void Show() override;
    void Close() override;
    void CanClose(std::function<void(bool)> callback) override;

    bool IsActive() const override { return _isActive; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsHidden() const { return _isHidden; }

    QVariant Parameter() const override { return _parameter; }
    void SetParameter(const QVariant& parameter) override { _parameter = parameter; }

    QObject* Parent() const override { return _parent.data(); }
    void SetParent(QObject* parent) override;

    bool IsLoading() const { return _loadingCounter > 0; }
    // true adds a run, false removes one (never below 0); both always announce "IsLoading".
    void SetIsLoading(bool value);
    int LoadingCounter() const { return _loadingCounter; }

    CancellationSourcePtr CreateCancellationTokenSource(bool registerSource);
    void RegisterCancellationTokenSource(const CancellationSourcePtr& source);
    // Cancels, disposes and removes a registered source; a source no longer registered is left alone.
    void DeregisterCancellationTokenSource(const CancellationSourcePtr& source);
    void CancelAllRunningTasks();
    int RunningTaskCount() const { return static_cast<int>(_cancellationTokenSources.size()); }

    // Raises the failure again (the returned task of the run then fails with it).
    void HandleException(std::exception_ptr exception);

    template<typename F>
    auto RunTaskAsync(F function)
    {
        if constexpr (std::is_invocable_v<F, Async::CancellationToken>) {
            using R = std::invoke_result_t<F, Async::CancellationToken>;
            static_assert(Detail::IsTask<R>, "RunTaskAsync needs a function returning a QCoro::Task");
            return RunTaskCore<typename Detail::TaskResult<R>::Type>(std::move(function));
        } else {
            using R = std::invoke_result_t<F>;
            if constexpr (Detail::IsTask<R>) {
                return RunTaskCore<typename Detail::TaskResult<R>::Type>(
                    [function = std::move(function)](Async::CancellationToken) mutable { return function(); });
            } else {
                static_assert(std::is_void_v<R>, "RunTaskAsync runs an action without result on the thread pool");
                return RunTaskAsync(Async::RunOnThreadPool(std::move(function)));
            }
        }
    }

    // An already started task with a result: the loading and failure rules, without a source.
    template<typename T>
        requires(!std::is_void_v<T>)
    QCoro::Task<T> RunTaskAsync(QCoro::Task<T>&& task)
    {
        return RunStarted<T>(std::move(task));
    }

    // An already started task without result: through the core form.
    QCoro::Task<> RunTaskAsync(QCoro::Task<>&& task)
    {
        return RunTaskCore<void>([task = std::move(task)](Async::CancellationToken) mutable -> QCoro::Task<> {
            co_await task;
        });
    }

signals:
    void IsActiveChanged();
    void IsInitializedChanged();
    void IsLoadingChanged();
    void ParentChanged();

protected:
    virtual void OnInitialize() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}

    void SetIsActive(bool value) { SetProperty(_isActive, value, &BaseScreen::IsActiveChanged); }
    void SetIsInitialized(bool value) { SetProperty(_isInitialized, value, &BaseScreen::IsInitializedChanged); }

private:
    template<typename T, typename F>
    QCoro::Task<T> RunTaskCore(F function)
    {
        using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
        Value result {};
        QPointer<BaseScreen> self(this);
        CancellationSourcePtr source = CreateCancellationTokenSource(true);
        SetIsLoading(true);
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>)
                co_await function(source->Token());
            else
                result = co_await function(source->Token());
        } catch (const Async::OperationCanceledException&) {
            // Cancellation is not an error: the result stays the default.
        } catch (...) {
            failure = std::current_exception();
        }
        if (self.isNull()) {
            // The screen is gone: nothing of it may be touched.
            if (failure)
                std::rethrow_exception(failure);
        } else {
            SetIsLoading(false);
            if (failure)
                HandleException(failure);
            DeregisterCancellationTokenSource(source);
        }
        if constexpr (!std::is_void_v<T>)
            co_return result;
    }

    template<typename T>
    QCoro::Task<T> RunStarted(QCoro::Task<T> task)
    {
        T result {};
        QPointer<BaseScreen> self(this);
        SetIsLoading(true);
        std::exception_ptr failure;
        try {
            result = co_await task;
        } catch (const Async::OperationCanceledException&) {
        } catch (...) {
            failure = std::current_exception();
        }
        if (self.isNull()) {
            if (failure)
                std::rethrow_exception(failure);
            co_return result;
        }
        SetIsLoading(false);
        if (failure)
            HandleException(failure);
        co_return result;
    }

    int _loadingCounter = 0;
    std::vector<CancellationSourcePtr> _cancellationTokenSources;
    bool _isHidden = false;
    QVariant _parameter;
    QPointer<QObject> _parent;
    bool _isActive = false;
    bool _isInitialized = false;
};

} // namespace Qorvalynx::ViewModels
