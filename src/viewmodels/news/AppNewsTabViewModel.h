#pragma once

#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/ItemsTabViewModel.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Tabs {

// The message that asks the application news tab to open the item with that link.
struct AppNewsActivationParameter
{
    QUrl ItemLink;
};

// The one tab of the application news page: the items of the application's news feed, loaded once.
// A launch may ask it to open one item; that waits until the first load has ended.
class AppNewsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                            public Infrastructure::IHandle<QVariant>,
                            public Infrastructure::IHandle<AppNewsActivationParameter>
{
    Q_OBJECT

public:
    using ActivationParameter = AppNewsActivationParameter;

    using Dependencies = std::tuple<Infrastructure::IEventAggregator, Infrastructure::IViewModelFactory>;

    AppNewsTabViewModel(std::shared_ptr<Infrastructure::IEventAggregator> eventAggregator,
        std::shared_ptr<Infrastructure::IViewModelFactory> viewModelFactory);
    ~AppNewsTabViewModel() override;

    QString Header() const override;

    // The page's navigation parameter; only an ActivationParameter counts.
    void Handle(const QVariant& message) override;
    void Handle(const ActivationParameter& parameter) override;

    QCoro::Task<> LoadItemsAsync();
    // Completes once the first load has ended, whether it found items or not.
    QCoro::Task<> WaitForItemsToLoad() const { return _waitForItemsToLoad.Task(); }

protected:
    void OnActivate() override;
    void OnRetry() override;
    void OnClose() override;

private:
    QCoro::Task<> SelectWhenLoaded(QUrl link);

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    Async::TaskCompletionSource<> _waitForItemsToLoad;
};

} // namespace Qorvalynx::ViewModels::Tabs

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Tabs::AppNewsActivationParameter)
