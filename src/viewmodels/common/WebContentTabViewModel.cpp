/*
 * Waits on the event aggregator for one web address and keeps it as SourceUri. The constructor
 * subscribes; the first address, closing the tab or destruction ends the subscription, whichever
 * comes first.
 */
#include "viewmodels/common/WebContentTabViewModel.h"

#include "foundation/infrastructure/IoC.h"
#include "viewmodels/common/OpenInBrowser.h"

namespace Qorvalynx::ViewModels::Tabs {

WebContentTabViewModel::WebContentTabViewModel(QObject* parent)
    : BaseTabViewModel(parent)
    , _eventAggregator(Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>())
    , _openInBrowserCommand(Other::MakeOpenInBrowserCommand([this] { return SourceUri(); }))
{
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    _subscribed = true;
}

WebContentTabViewModel::~WebContentTabViewModel()
{
    Unsubscribe();
}

void WebContentTabViewModel::Unsubscribe()
{
    if (!_subscribed)
        return;
    // Cleared first, so later calls from OnClose or the destructor return early and the aggregator
    // is asked only once.
    _subscribed = false;
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void WebContentTabViewModel::Handle(const QVariant& message)
{
    // The type must match exactly. Messages of other types are ignored and leave the subscription
    // open, so the tab goes on waiting.
    if (message.metaType() == QMetaType::fromType<QUrl>())
        Handle(message.toUrl());
    else if (message.metaType() == QMetaType::fromType<QString>())
        Handle(QUrl(message.toString()));
}

void WebContentTabViewModel::Handle(const QUrl& address)
{
    // Only the first address counts.
    if (!_subscribed)
        return;
    Unsubscribe();
    SetSourceUri(address);
}

void WebContentTabViewModel::OnClose()
{
    BaseTabViewModel::OnClose();
    Unsubscribe();
}

} // namespace Qorvalynx::ViewModels::Tabs
