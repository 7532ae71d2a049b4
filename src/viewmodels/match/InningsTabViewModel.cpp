/*
 * Shows the innings of one match and keeps track of the selected one. The match arrives through
 * Handle as an event-aggregator message; activation and refresh then load its innings by id.
 * LoadInningsAsync creates or merges the rows and picks a first selection, which QML can read and
 * change by index. The subscription lasts from construction until the tab is closed or destroyed.
 */
#include "viewmodels/match/InningsTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventTabSharing.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IEventAggregator;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Items::CricketInningViewModel;

InningsTabViewModel::InningsTabViewModel(QObject* parent) : ItemsTabViewModel(parent)
{
    _eventAggregator = IoC::Resolve<IEventAggregator>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    _dataService = IoC::Resolve<API::IDataService>();
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

InningsTabViewModel::~InningsTabViewModel()
{
    // OnClose unsubscribes too; this covers a tab that is destroyed without having been closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString InningsTabViewModel::Header() const
{
    return Localization::Strings::InningsViewInnings();
}

void InningsTabViewModel::Handle(const EventPtr& message)
{
    if (!message)
        return;
    // The first match received is adopted, and from then on only messages equal to it replace it,
    // so updates for other matches are ignored. Nothing is reloaded here; the next load uses the
    // new object.
    if (!_event || *_event == *message)
        _event = message;
}

void InningsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // Once IsLoaded is set, returning to the tab keeps the rows it has; OnRefresh loads
    // regardless.
    if (!IsLoaded()) {
        auto activation = ActivateAsync();
        Async::Detach(std::move(activation));
    }
}

QCoro::Task<> InningsTabViewModel::ActivateAsync()
{
    QPointer<InningsTabViewModel> self(this);
    auto load = RunTaskAsync([this]() { return LoadInningsAsync(); });
    co_await load;
    if (self)
        self->SetIsLoaded(true);
}

void InningsTabViewModel::OnRefresh()
{
    auto load = RunTaskAsync([this]() { return LoadInningsAsync(); });
    Async::Detach(std::move(load));
}

QCoro::Task<> InningsTabViewModel::LoadInningsAsync()
{
    if (!_event)
        co_return;
    QPointer<InningsTabViewModel> self(this);
    // Handle may replace _event while the request is pending. The local copy keeps this match
    // alive and makes the later IsLive check use the match the load began with.
    auto event = _event;
    const QString id = QString::number(event->Id);
    BeginLoad();
    auto request = _dataService->GetEventInningsAsync(id);
    auto innings = co_await request;
    if (!self)
        co_return;
    // A failed load leaves here, before the rows and the selection are touched.
    if (EndLoadFor(innings, innings && !innings->isEmpty()) == LoadResult::Failed)
        co_return;

    ViewModelCollection::Items items;
    for (const auto& inning : *innings) {
        if (inning) {
            items.push_back(_viewModelFactory->CreateViewModel<CricketInningViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::CricketInning>>(inning)));
        }
    }
    // Later loads merge into the existing collection, so views bound to it keep their object.
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(items));
    } else {
        auto merge = Items()->Update(items);
        co_await merge;
        if (!self)
            co_return;
    }

    // A selection is made only when there is none, so a refresh does not override the user's
    // choice. With three innings, a live match starts on the third and any other on the first, in
    // the order delivered.
    if (!CurrentInning() && Items() && Items()->Count() > 0) {
        const auto& list = Items()->ItemList();
        auto chosen = event->IsLive() ? list.back() : list.front();
        SetCurrentInning(std::dynamic_pointer_cast<CricketInningViewModel>(chosen));
    }
}

void InningsTabViewModel::OnShare()
{
    EventTabSharing::ShareEventStatus(*_dataService, _event);
}

void InningsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

int InningsTabViewModel::CurrentInningIndex() const
{
    const auto items = Items();
    const auto current = CurrentInning();
    if (!items || !current)
        return -1;
    for (int index = 0; index < items->Count(); ++index) {
        // Compares pointers, not contents. The result is -1 when nothing is selected or the
        // selected object is not in the list.
        if (items->At(index) == current)
            return index;
    }
    return -1;
}

// Indexes outside the list are ignored: with two innings, 0 and 1 select, while -1 and 2 change
// nothing. The try block spans the whole body, so exceptions go to the handler at its end.
void InningsTabViewModel::SelectInning(int index)
try {
    const auto items = Items();
    if (!items || index < 0 || index >= items->Count())
        return;
    if (auto inning = std::dynamic_pointer_cast<Items::CricketInningViewModel>(items->At(index)))
        SetCurrentInning(inning);
}
QORV_QML_CATCH()

} // namespace Qorvalynx::ViewModels::Tabs
