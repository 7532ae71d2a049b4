#pragma once

#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/PropertyChangedBase.h"

#include "foundation/mvvm/RelayCommand.h"

#include <QUrl>

#include <memory>

namespace Qorvalynx::ViewModels::Tabs {

// Shows one web address: the first address its page publishes (an address or its text); later
// ones are ignored.
class WebContentTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel,
                               public Infrastructure::IHandle<QVariant>,
                               public Infrastructure::IHandle<QUrl>
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, SourceUri)
    // Opens SourceUri in the system's browser (the desktop shows web content there).
    Q_PROPERTY(QObject* OpenInBrowserCommand READ OpenInBrowserCommand CONSTANT)

public:
    explicit WebContentTabViewModel(QObject* parent = nullptr);
    ~WebContentTabViewModel() override;

    QString Header() const override { return {}; }

    QObject* OpenInBrowserCommand() const { return _openInBrowserCommand.get(); }

    void Handle(const QVariant& message) override;
    void Handle(const QUrl& address) override;

protected:
    void OnClose() override;

private:
    void Unsubscribe();

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    bool _subscribed = false;
    std::unique_ptr<Infrastructure::RelayCommand<>> _openInBrowserCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
