#pragma once

#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/PropertyChangedBase.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Tabs {

// Shows one web address: the first address its page publishes (an address or its text); later
// ones are ignored.
class WebContentTabViewModel : public BaseTabViewModel,
                               public Infrastructure::IHandle<QVariant>,
                               public Infrastructure::IHandle<QUrl>
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, SourceUri)

public:
    explicit WebContentTabViewModel(QObject* parent = nullptr);
    ~WebContentTabViewModel() override;

    QString Header() const override { return {}; }

    void Handle(const QVariant& message) override;
    void Handle(const QUrl& address) override;

protected:
    void OnClose() override;

private:
    void Unsubscribe();

    std::shared_ptr<Infrastructure::IEventAggregator> _eventAggregator;
    bool _subscribed = false;
};

} // namespace Qorvalynx::ViewModels::Tabs
