/*
 * Supplies the live-form graph with its header, captions and points. Initialize takes the match
 * from the context, Update fetches the items and raises DataUpdated, and LiveFormPoints converts
 * whatever was last stored. A separate command opens the explanation dialog with both teams'
 * logos.
 */
#include "viewmodels/match/LiveFormViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Event.h"
#include "api/model/LiveFormItemList.h"
#include "api/model/Status.h"
#include "foundation/infrastructure/IoC.h"
#include "services/dialogs/IContentDialogService.h"
#include "viewmodels/match/EventDisplayHelpers.h"
#include "viewmodels/match/LiveFormInfoDialogViewModel.h"

#include <QPointF>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

LiveFormViewModel::LiveFormViewModel(QObject* parent) : EventGraphViewModelBase(parent)
{
}

void LiveFormViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    const auto header = InitializeCaptions(context);
    // Set even when null, so the header is passed on before the missing match ends the set-up.
    SetEventHeader(header);
    const auto event = header ? header->CurrentEvent() : nullptr;
    if (!event)
        return;
    SetIsLiveOrInterrupted(event->IsLive() || event->IsInterrupted());
    // A match whose status is InProgress gets the fixed text; any other status shows the header's
    // own description.
    SetLiveFormEndStatus(EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress())
                             ? u"FT"_s
                             : header->StatusDescription());
}

void LiveFormViewModel::UpdateCore(ViewModel* baseOther)
{
    auto* other = dynamic_cast<LiveFormViewModel*>(baseOther);
    if (!other)
        return;
    SetEventHeader(other->EventHeader());
    SetIsLiveOrInterrupted(other->IsLiveOrInterrupted());
    TakeOverCaptions(*other);
    // The event id stays the first build's; Update loads the points next.
}

QCoro::Task<> LiveFormViewModel::Update()
{
    const Async::CancellationToken token = BeginLoad();
    // Tests for null only, so an empty but non-null id still sends a request.
    if (_eventId.isNull())
        co_return;
    QPointer<LiveFormViewModel> self(this);
    auto request = _dataService->GetLiveFormAsync(_eventId);
    const auto items = co_await request;
    // A destroyed view model, a cancelled token or a null reply changes nothing, and the earlier
    // points stay. An empty reply does replace them and is announced.
    if (!self || token.IsCancellationRequested() || !items)
        co_return;
    // Stored before the signal, so that a slot calling LiveFormPoints already gets the new items.
    _liveFormItems = QList<std::shared_ptr<API::Model::LiveFormItem>>(items->cbegin(), items->cend());
    emit DataUpdated();
}

QVariantList LiveFormViewModel::LiveFormPoints() const
{
    QVariantList points;
    if (_liveFormItems) {
        for (const auto& item : *_liveFormItems) {
            // Minute becomes x and Value y: minute 12 with value 40 gives (12, 40). Null items are
            // skipped, and before the first load the list is empty.
            if (item)
                points << QPointF(item->Minute, item->Value);
        }
    }
    return points;
}

void LiveFormViewModel::ShowGraphInfo()
{
    // Without a registered dialog service the command does nothing, as Resolve is not reached.
    if (!Infrastructure::IoC::IsRegistered<Services::IContentDialogService>())
        return;
    const auto home = HomeTeam();
    const auto away = AwayTeam();
    auto dialog = std::make_shared<LiveFormInfoDialogViewModel>(home ? home->ImageUri() : QString(),
                                                                away ? away->ImageUri() : QString());
    Infrastructure::IoC::Resolve<Services::IContentDialogService>()->ShowDialog(dialog);
}

std::shared_ptr<Infrastructure::ICommand> LiveFormViewModel::ShowGraphInfoCommand()
{
    // Each call builds a new command, and the member keeps it alive for
    // ShowGraphInfoCommandObject, which hands out a bare pointer. The QPointer makes a command
    // that outlives the view model do nothing.
    _lastShowGraphInfoCommand = std::make_shared<Infrastructure::RelayCommand<>>([self = QPointer<LiveFormViewModel>(this)] {
        if (self)
            self->ShowGraphInfo();
    });
    return _lastShowGraphInfoCommand;
}

QObject* LiveFormViewModel::ShowGraphInfoCommandObject()
{
    return ShowGraphInfoCommand().get();
}

} // namespace Qorvalynx::ViewModels::Items
