/*
 * Fills a rankings tab once its rankings type is known. The type comes as an event aggregator
 * message, which completes _waitForMessage; the load started by the first activation waits on
 * that. It then calls the overload taking a type, which the sport-specific tabs implement, and
 * publishes the collection it returns.
 */
#include "viewmodels/tabs/RankingsTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/items/rankings/RankingItemViewModel.h"
#include "viewmodels/items/rankings/RugbyRankingItemViewModel.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

template <typename TRows>
qint64 LatestRankingUpdate(const TRows& rows)
{
    // Starting at 0 makes an empty list, or one with null rows alone, yield 0, which
    // LastUpdatedText turns into no text. Rows stamped 100, null and 250 yield 250.
    qint64 latest = 0;
    for (const auto& row : rows) {
        if (row)
            latest = std::max(latest, row->UpdatedAtTimestamp);
    }
    return latest;
}

} // namespace

RankingsTabViewModel::RankingsTabViewModel()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

RankingsTabViewModel::~RankingsTabViewModel()
{
    Unsubscribe();
}

void RankingsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void RankingsTabViewModel::Handle(const RankingsType& type)
{
    // One message is enough, so the subscription ends with the first. The check below still keeps
    // the first type if Handle is called again.
    Unsubscribe();
    if (_rankingsType)
        return;
    _rankingsType = type;
    // Resumes the load waiting in LoadRankingsAsync; the type is stored beforehand, so resumed
    // code already finds it set.
    _waitForMessage.TrySetResult(type);
}

void RankingsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // Set before the load starts, because that load may wait a long time for its message and
    // another activation must not start a second one.
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() -> QCoro::Task<> { return LoadRankingsAsync(); }));
}

void RankingsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    Unsubscribe();
}

QCoro::Task<> RankingsTabViewModel::LoadRankingsAsync()
{
    QPointer<RankingsTabViewModel> self(this);
    // No rankings are requested until a type has arrived; a tab that never receives one stays at
    // this wait.
    auto wait = _waitForMessage.Task();
    const RankingsType type = co_await std::move(wait);
    // The tab may have been destroyed during the wait, and the next call is made on it.
    if (!self)
        co_return;
    auto load = LoadRankingsAsync(type);
    auto items = co_await std::move(load);
    // A null collection is passed on as it is, so a load without a result also replaces the
    // current items.
    if (self)
        SetItems(std::move(items));
}

QString RankingsTabViewModel::LastUpdatedText(qint64 lastUpdate)
{
    if (lastUpdate <= 0)
        return {};
    const QDateTime local = Helpers::DateTimeUtilities::FromUnixTimeToDateTime(lastUpdate);
    // The month and day follow the default locale's names: in English, 5 March gives "Mar 05"
    // after the localized label and a space, followed by a comma and the time part.
    return Localization::Strings::Last_updated() + u" "_s + QLocale().toString(local, u"MMM dd"_s) + u", "_s
           + Helpers::DateTimeUtilities::FromDateTimeToDateString(local, u"t"_s);
}

ViewModelCollection::Item RankingsTabViewModel::LastUpdatedLine(qint64 lastUpdate)
{
    Q_UNUSED(lastUpdate);
    return nullptr;
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> TennisRankingsTabViewModel::LoadRankingsAsync(RankingsType type)
{
    Q_UNUSED(type);
    co_return std::shared_ptr<ViewModelCollection>();
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> FootballRankingsTabViewModel::LoadRankingsAsync(RankingsType type)
{
    Q_UNUSED(type);
    co_return std::shared_ptr<ViewModelCollection>();
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> RugbyRankingsTabViewModel::LoadRankingsAsync(RankingsType type)
{
    auto dataService = IoC::Resolve<API::IDataService>();
    // Stays null for a type other than the two rugby ones, which then ends in a null collection
    // just like a null answer from the service.
    API::ListOf<API::Model::RugbyRankingItem> list;
    if (type == RankingsType::RugbyLeague) {
        auto request = dataService->GetListRugbyLeagueRankingAsync();
        list = co_await std::move(request);
    } else if (type == RankingsType::RugbyUnion) {
        auto request = dataService->GetListRugbyUnionRankingAsync();
        list = co_await std::move(request);
    }
    if (!list)
        co_return std::shared_ptr<ViewModelCollection>();
    auto factory = IoC::Resolve<IViewModelFactory>();
    ViewModelCollection::Items items;
    // A null line is left out instead of being added as an empty row. The order is fixed: optional
    // update line, column header, then the rankings in service order, so 3 rankings without a line
    // make 4 items.
    if (auto line = LastUpdatedLine(LatestRankingUpdate(*list)))
        items.push_back(line);
    items.push_back(factory->CreateViewModel<Items::RugbyRankingHeaderViewModel>());
    for (const auto& row : *list)
        items.push_back(factory->CreateViewModel<Items::RugbyRankingItemViewModel>(
            std::make_shared<ModelWrapperContext<API::Model::RugbyRankingItem>>(row)));
    co_return std::make_shared<ViewModelCollection>(std::move(items));
}

} // namespace Qorvalynx::ViewModels::Tabs
