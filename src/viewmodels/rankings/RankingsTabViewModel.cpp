/*
 * Loads one ranking into a tab once two things have happened in either order: the tab was
 * activated and the ranking type arrived as an event. A task completion source joins the two, as
 * the load started by OnActivate waits on it and Handle completes it. The shared code then calls
 * the sport's own LoadRankingsAsync(type), which requests the rows and builds the items. A null
 * collection from there means that nothing came back or the type belongs to another sport.
 */
#include "viewmodels/rankings/RankingsTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "api/model/CategoryRankingList.h"
#include "api/model/FifaRankingList.h"
#include "api/model/Sport.h"
#include "api/model/UefaRankingList.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/rankings/LastUpdatedViewModel.h"
#include "viewmodels/rankings/CategoryRankingViewModel.h"
#include "viewmodels/rankings/FifaRankingItemViewModel.h"
#include "viewmodels/rankings/UefaRankingItemViewModel.h"
#include "viewmodels/rankings/FifaRankingHeaderViewModel.h"
#include "viewmodels/rankings/UefaRankingHeaderViewModel.h"
#include "viewmodels/rankings/RugbyRankingHeaderViewModel.h"
#include "viewmodels/rankings/RugbyRankingItemViewModel.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

// Finds the newest update time among the rows. Null rows are skipped, and an empty list gives 0,
// for which LastUpdatedLine makes no line. For example, rows at 500, null and 700 give 700.
template <typename TRows>
qint64 LatestRankingUpdate(const TRows& rows)
{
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
    // Subscribing has to happen this early because the page publishes the type while it
    // initializes, which may be before the tab is activated. The cast selects the same base
    // pointer that Unsubscribe passes.
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

RankingsTabViewModel::~RankingsTabViewModel()
{
    // Covers a tab that is destroyed without having received a type or been closed.
    Unsubscribe();
}

void RankingsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void RankingsTabViewModel::Handle(const RankingsType& type)
{
    // One message is enough, so the tab stops listening before it looks at the type. A later
    // ranking page publishing its own type then does not reach this tab.
    Unsubscribe();
    // A second delivery cannot replace the first type, even if it was already on its way.
    if (_rankingsType)
        return;
    _rankingsType = type;
    // The type is stored before the waiting load is released, so Type() is already filled when
    // that load continues.
    _waitForMessage.TrySetResult(type);
}

void RankingsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // Set before the load starts rather than after it ends, so a second activation during the wait
    // does not start another load.
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() -> QCoro::Task<> { return LoadRankingsAsync(); }));
}

void RankingsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    // A tab closed before its type arrived would otherwise stay subscribed until its destructor
    // runs.
    Unsubscribe();
}

QCoro::Task<> RankingsTabViewModel::LoadRankingsAsync()
{
    // The tab can be destroyed while the coroutine is suspended. The guarded pointer becomes null
    // then, and it is tested after each await before any member is touched.
    QPointer<RankingsTabViewModel> self(this);
    // Comes before the wait, so the time spent waiting for the type counts as part of the load.
    BeginLoad();
    auto wait = _waitForMessage.Task();
    const RankingsType type = co_await std::move(wait);
    if (!self)
        co_return;
    // The overload with a type is virtual: this runs the tennis, football or rugby version.
    auto load = LoadRankingsAsync(type);
    auto items = co_await std::move(load);
    if (!self)
        co_return;
    // No list is no answer: the list shown stays (marked as not current).
    if (EndLoadFor(items, items && items->Count() > 0) != LoadResult::Failed)
        SetItems(std::move(items));
}

void RankingsTabViewModel::OnRetry()
{
    // Goes straight to the load, since the IsLoaded test in OnActivate would turn a repeated
    // attempt away.
    Async::Detach(RunTaskAsync([this]() -> QCoro::Task<> { return LoadRankingsAsync(); }));
}

QString RankingsTabViewModel::LastUpdatedText(qint64 lastUpdate)
{
    if (lastUpdate <= 0)
        return {};
    // The same converted time feeds both the date and the clock part. In an English locale a fifth
    // of March gives "Mar 05" for the date.
    const QDateTime local = Helpers::DateTimeUtilities::FromUnixTimeToDateTime(lastUpdate);
    return Localization::Strings::Last_updated() + u" "_s + QLocale().toString(local, u"MMM dd"_s) + u", "_s
           + Helpers::DateTimeUtilities::FromDateTimeToDateString(local, u"t"_s);
}

ViewModelCollection::Item RankingsTabViewModel::LastUpdatedLine(qint64 lastUpdate)
{
    // Callers test the result and add nothing for null, so a list without a usable time simply
    // starts with its next item.
    if (lastUpdate <= 0)
        return nullptr;
    auto line = IoC::Resolve<IViewModelFactory>()->CreateViewModel<Items::LastUpdatedViewModel>();
    line->SetText(LastUpdatedText(lastUpdate));
    return line;
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> TennisRankingsTabViewModel::LoadRankingsAsync(RankingsType type)
{
    // Only the fallback is a null string, which lets the next test tell an unsupported type from a
    // real name and return before any request is made.
    const QString name = type == RankingsType::ATP ? u"atp"_s : type == RankingsType::WTA ? u"wta"_s : QString();
    if (name.isNull())
        co_return std::shared_ptr<ViewModelCollection>();
    auto request = IoC::Resolve<API::IDataService>()->GetCategoryRankingsAsync(name);
    const auto list = co_await std::move(request);
    if (!list)
        co_return std::shared_ptr<ViewModelCollection>();
    auto factory = IoC::Resolve<IViewModelFactory>();
    ViewModelCollection::Items items;
    // There is no column header here, so an empty list gives a collection with a Count of 0,
    // unlike the other two sports.
    if (auto line = LastUpdatedLine(LatestRankingUpdate(*list)))
        items.push_back(line);
    for (const auto& row : *list) {
        auto context = std::make_shared<ModelWrapperContext<API::Model::CategoryRanking>>(row);
        // The row's context also carries the sport, as the category row view model is not given it
        // by the model argument.
        context->WithPropertyOfType(API::Model::Sport::Tennis());
        items.push_back(factory->CreateViewModel<Items::CategoryRankingViewModel>(context));
    }
    co_return std::make_shared<ViewModelCollection>(std::move(items));
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> FootballRankingsTabViewModel::LoadRankingsAsync(RankingsType type)
{
    auto dataService = IoC::Resolve<API::IDataService>();
    auto factory = IoC::Resolve<IViewModelFactory>();
    ViewModelCollection::Items items;
    if (type == RankingsType::FIFA) {
        auto request = dataService->GetListFifaRankingAsync();
        const auto list = co_await std::move(request);
        if (!list)
            co_return std::shared_ptr<ViewModelCollection>();
        if (auto line = LastUpdatedLine(LatestRankingUpdate(*list)))
            items.push_back(line);
        // The order of the pushes is the order on screen: last-updated line, column header, then
        // the rows as the service sent them.
        items.push_back(factory->CreateViewModel<Items::FifaRankingHeaderViewModel>());
        for (const auto& row : *list)
            items.push_back(factory->CreateViewModel<Items::FifaRankingItemViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::FifaRankingItem>>(row)));
    } else if (type == RankingsType::UEFA) {
        auto request = dataService->GetListUefaRankingAsync();
        const auto list = co_await std::move(request);
        if (!list)
            co_return std::shared_ptr<ViewModelCollection>();
        if (auto line = LastUpdatedLine(LatestRankingUpdate(*list)))
            items.push_back(line);
        items.push_back(factory->CreateViewModel<Items::UefaRankingHeaderViewModel>());
        for (const auto& row : *list)
            items.push_back(factory->CreateViewModel<Items::UefaRankingItemViewModel>(
                std::make_shared<ModelWrapperContext<API::Model::UefaRankingItem>>(row)));
        // Added after the loop, so the explanatory text closes the list.
        items.push_back(factory->CreateViewModel<Items::InfoItemViewModel>(
            std::make_shared<Contexts::InfoItemViewModelContext>(Localization::Strings::Info_Message_UEFA_Rankings(), false)));
    } else {
        // A type of another sport ends like a missing answer, without a request.
        co_return std::shared_ptr<ViewModelCollection>();
    }
    co_return std::make_shared<ViewModelCollection>(std::move(items));
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> RugbyRankingsTabViewModel::LoadRankingsAsync(RankingsType type)
{
    auto dataService = IoC::Resolve<API::IDataService>();
    // For a type that is neither rugby code no request is made and the list stays as constructed;
    // the test below then returns null.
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
    if (auto line = LastUpdatedLine(LatestRankingUpdate(*list)))
        items.push_back(line);
    items.push_back(factory->CreateViewModel<Items::RugbyRankingHeaderViewModel>());
    // A null row still gets an item; RugbyRankingItemViewModel::Initialize leaves such an item at
    // its defaults.
    for (const auto& row : *list)
        items.push_back(factory->CreateViewModel<Items::RugbyRankingItemViewModel>(
            std::make_shared<ModelWrapperContext<API::Model::RugbyRankingItem>>(row)));
    co_return std::make_shared<ViewModelCollection>(std::move(items));
}

} // namespace Qorvalynx::ViewModels::Tabs
