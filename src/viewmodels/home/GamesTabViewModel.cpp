/*
 * Keeps two lists side by side, the categories of a chosen day and the live matches, each with its
 * own time of the last answer and its own failure flag. Activation and refresh load both together,
 * while the live toggle loads just the list it brings up. A change of day or sport raises
 * _listGeneration and clears both lists; the two list loads compare that number after their awaits
 * and drop results that belong to an earlier one. A failed request keeps the rows and marks them
 * as stale, and an error state appears when there are no rows to keep. Categories get their
 * matches when opened, and the group of pinned leagues sits at index 0, where other methods look
 * for it.
 */
#include "viewmodels/home/GamesTabViewModel.h"

#include "data/helpers/RegionHelper.h"
#include "data/repositories/IUnitOfWork.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "foundation/mvvm/BaseConductor.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"
#include "services/launch/DefaultLeaguesPinning.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/ItemFormatting.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/common/ViewModelHelper.h"
#include "viewmodels/home/HomeListRules.h"
#include "viewmodels/common/TabMessageForwarding.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Other::HomeListRules;
using API::Model::Category;
using CategoryPtr = std::shared_ptr<Category>;
using CategoryContext = Contexts::BaseCategoryViewModelContext<Category>;

GamesTabViewModel::GamesTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _sportService(IoC::Resolve<Services::ISportService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _currentDateViewModel(std::make_unique<DateTimeViewModel>())
{
    _currentDate = Today();
    // The picker gets its first date before the handler is connected, so construction starts no
    // load.
    _currentDateViewModel->SetDate(_currentDate);
    // The connection is kept in a member because OnSportChanged cuts it for a moment to move the
    // picker silently.
    _dateChanged = connect(_currentDateViewModel.get(), &DateTimeViewModel::DateChanged, this,
                           [this](const QDateTime& date) { CurrentDateViewModelOnDateChanged(date); });
    connect(_sportService.get(), &Services::ISportService::OnSportChanged, this,
            [this](QObject* sender, Services::SportChangedEventArgs* args) { OnSportChanged(sender, args); });
    _toggleLiveItemsCommand = std::make_unique<Infrastructure::RelayCommand<>>([this] { OnLiveToggled(); });
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    // DayText is derived from the current date, so each change of the date must also announce the
    // text.
    connect(this, &GamesTabViewModel::CurrentDateChanged, this, &GamesTabViewModel::DayTextChanged);
    // The day's words ("Today" ...) are texts of the language: a change of language changes them.
    // The announcement belongs to the tab's thread.
    _languageLink = std::make_shared<std::atomic<GamesTabViewModel*>>(this);
    _languageSubscription = Localization::ResourceContext::Subscribe([link = _languageLink] {
        auto* app = QCoreApplication::instance();
        const auto announce = [link] {
            if (auto* owner = link->load())
                emit owner->DayTextChanged();
        };
        // On the application's thread, or with no application object, the announcement runs at
        // once. From any other thread it is queued to the application's thread.
        if (!app || QThread::currentThread() == app->thread())
            announce();
        else
            QMetaObject::invokeMethod(app, announce, Qt::QueuedConnection);
    });
}

GamesTabViewModel::~GamesTabViewModel()
{
    // The link is emptied before unsubscribing, so that a callback already queued finds null
    // instead of a tab under destruction.
    _languageLink->store(nullptr);
    Localization::ResourceContext::Unsubscribe(_languageSubscription);
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString GamesTabViewModel::Header() const
{
    // The title depends on the live flag and has no signal of its own here, so whoever changes the
    // flag also has to notify Header, as OnLiveToggled and ResetLiveState do.
    return _showLiveGames ? Localization::Strings::MainPageViewLive() : Localization::Strings::MainPageViewAllGames();
}

QString GamesTabViewModel::DayText() const
{
    if (!_currentDate.isValid())
        return {};
    const QDate day = _currentDate.date();
    // The clock's time is converted to the zone of the shown day before the dates are compared. At
    // 23:30 UTC on 10 May it is already 01:30 on 11 May in a UTC+2 zone, so there 11 May is today.
    const QDate today = IoC::Resolve<Infrastructure::IClock>()->Now().toTimeZone(_currentDate.timeZone()).date();
    if (day == today)
        return Localization::Strings::MainPageViewToday();
    if (day == today.addDays(1))
        return Localization::Strings::MainPageViewTomorrow();
    if (day == today.addDays(-1))
        return Localization::Strings::MainPageViewYesterday();
    return Helpers::DateTimeUtilities::FromDateTimeToDateString(_currentDate, QStringLiteral("ddd d MMM"));
}

bool GamesTabViewModel::ChooseDay(int year, int month, int day)
try {
    const QDate date(year, month, day);
    // An impossible date such as 31 February is refused here and leaves the shown day as it was.
    if (!date.isValid())
        return false;
    // The day model compares instants: the chosen day is taken in the zone the tab's day is in.
    const QDateTime current = _currentDateViewModel->Date();
    const QDateTime chosen = current.isValid() ? QDateTime(date, QTime(0, 0), current.timeZone()) : QDateTime(date, QTime(0, 0));
    // If the picker announces a change, CurrentDateViewModelOnDateChanged clears the lists and
    // reloads. The true returned below says that the date was valid, not that its matches have
    // arrived.
    _currentDateViewModel->SetDate(chosen);
    return true;
}
QORV_QML_CATCH(false)

QVariantMap GamesTabViewModel::CurrentDay() const
try {
    const QDate date = _currentDate.date();
    // Callers must look at "valid" first: for an invalid date the map has no year, month or day.
    // Months count from 1.
    if (!date.isValid())
        return {{QStringLiteral("valid"), false}};
    return {{QStringLiteral("valid"), true}, {QStringLiteral("year"), date.year()}, {QStringLiteral("month"), date.month()},
            {QStringLiteral("day"), date.day()}};
}
QORV_QML_CATCH({})

QDateTime GamesTabViewModel::Today() const
{
    const QDateTime now = IoC::Resolve<Infrastructure::IClock>()->Now();
    // Midnight in the clock's own zone; that zone stays with the date and is used again by DayText
    // and ChooseDay.
    return QDateTime(now.date(), QTime(0, 0), now.timeZone());
}

QString GamesTabViewModel::SportSlug() const
{
    const auto sport = _sportService->CurrentSport();
    // Without a current sport the slug is empty.
    return sport ? sport->Slug : QString();
}

QSet<int> GamesTabViewModel::PinnedTournamentIds() const
{
    QSet<int> ids;
    // The pins are read from the repository at each call, so a league pinned a moment ago counts
    // in the next load.
    for (const auto& pinned : IoC::Resolve<Repositories::IUnitOfWork>()->PinnedLeaguesRepository()->GetAll())
        ids.insert(pinned.Id);
    return ids;
}

void GamesTabViewModel::SetLiveItems(std::shared_ptr<ViewModelCollection> items)
{
    SetProperty(_liveItems, items, &GamesTabViewModel::LiveItemsChanged);
}

void GamesTabViewModel::SetShowLiveGames(bool value) { SetProperty(_showLiveGames, value, &GamesTabViewModel::ShowLiveGamesChanged); }
void GamesTabViewModel::SetShowLiveEmptyState(bool value) { SetProperty(_showLiveEmptyState, value, &GamesTabViewModel::ShowLiveEmptyStateChanged); }
void GamesTabViewModel::SetShowErrorState(bool value) { SetProperty(_showErrorState, value, &GamesTabViewModel::ShowErrorStateChanged); }
void GamesTabViewModel::SetShowLiveErrorState(bool value) { SetProperty(_showLiveErrorState, value, &GamesTabViewModel::ShowLiveErrorStateChanged); }
void GamesTabViewModel::SetLiveGamesCount(const QString& value) { SetProperty(_liveGamesCount, value, &GamesTabViewModel::LiveGamesCountChanged); }
// Setting the date loads nothing by itself: the day text follows through the connected signal, and
// the caller has to reset and reload the lists.
void GamesTabViewModel::SetCurrentDate(const QDateTime& value) { SetProperty(_currentDate, value, &GamesTabViewModel::CurrentDateChanged); }

void GamesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // Coming back to the tab does not load again. A change of sport clears the loaded flag so that
    // the next activation does; OnRefresh loads regardless of it.
    if (IsLoaded())
        return;
    // Set before the load starts, so that a second activation during the load does not begin
    // another one.
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() { return LoadBothAsync(); }));
}

void GamesTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this]() { return LoadBothAsync(); }));
}

// Both lists load concurrently. The empty states and the live count are settled once more after
// both have ended, because each load may have left early.
QCoro::Task<> GamesTabViewModel::LoadBothAsync()
{
    QPointer<GamesTabViewModel> self(this);
    std::vector<QCoro::Task<>> loads;
    loads.push_back(LoadCategoriesAsync());
    loads.push_back(LoadLiveGamesAsync());
    auto both = Async::WhenAll(std::move(loads));
    co_await both;
    if (!self)
        co_return;
    UpdateEmptyStates();
    UpdateLiveGamesCount();
}

QCoro::Task<> GamesTabViewModel::LoadCategoriesAsync()
{
    QPointer<GamesTabViewModel> self(this);
    // The slug is read straight from the sport, so a current sport must be set before this runs.
    const auto sport = _sportService->CurrentSport();
    const QDateTime date = _currentDate;
    // A load for a sport or day that was left meanwhile shows nothing.
    const quint64 generation = _listGeneration;
    auto dataService = IoC::Resolve<API::IDataService>();
    // The offset is asked for the requested day, not for the present moment, since daylight saving
    // time can make the two differ.
    auto request = dataService->GetListCategoriesAsync(sport->Slug, date.toString(QStringLiteral("yyyy-MM-dd")),
        QString::number(Helpers::DateTimeUtilities::GetTimeZoneOffsetForDate(date)));
    const auto reply = co_await request;
    if (!self || generation != _listGeneration)
        co_return;
    // No answer is not "no matches": the list keeps what it showed.
    SetLoadFailed(_dayLoadFailed, !reply);
    if (!reply) {
        UpdateEmptyStates();
        co_return;
    }
    // Set after a successful answer and at no failure, so a valid time means that the service has
    // answered for this day. UpdateEmptyStates relies on that to tell an empty day from one still
    // awaited.
    _dayLoadedAt = Items::ItemFormatting::LocalNow();
    SetShowEmptyState(false);

    QList<CategoryPtr> categories;
    for (const auto& category : *reply) {
        if (category)
            categories << category;
    }
    // The items are built first: the display name the order uses is the item's.
    QHash<const Category*, std::shared_ptr<Items::CategoryViewModel>> built;
    for (const auto& category : categories) {
        auto context = std::make_shared<CategoryContext>(category, sport);
        built.insert(category.get(), _viewModelFactory->CreateViewModel<Items::CategoryViewModel, Category>(context));
    }
    const auto ordered = HomeListRules::OrderCategories(categories, Helpers::RegionHelper::GetCurrentMobileCountryCode(),
        [&built](const Category& category) { return built.value(&category)->Name(); });

    Rows rows;
    // The pinned group goes in first, whether or not any league is pinned. UpdateOpenPinnedLeagues
    // and the code below look for it at index 0.
    rows.push_back(_viewModelFactory->CreateViewModel<Items::PinnedLeaguesCategoryViewModel>());
    for (const auto& category : ordered)
        rows.push_back(built.value(category.get()));

    // An existing list is merged, so that open groups can survive a refresh. After a reset there
    // is none, and a new collection is set instead.
    if (Items()) {
        auto items = Items();
        auto merge = items->Update(rows);
        co_await merge;
        if (!self || generation != _listGeneration)
            co_return;
    } else {
        SetItems(std::make_shared<ViewModelCollection>(rows));
    }

    auto items = Items();
    if (items && items->Count() > 0) {
        // The group is read back from the list: after a merge the object there need not be the one
        // created above, and it may already be open with rows.
        if (auto pinned = std::dynamic_pointer_cast<Items::PinnedLeaguesCategoryViewModel>(items->At(0))) {
            if (pinned->IsExpanded()) {
                auto update = UpdatePinnedLeaguesCategory(pinned, ordered);
                co_await update;
            } else if (IoC::Resolve<Settings::IApplicationSettings>()->IsPinnedLeaguesExpanded()) {
                auto expand = ExpandPinnedLeaguesCategory(pinned, ordered);
                co_await expand;
            }
            if (!self || generation != _listGeneration)
                co_return;
        }
    }

    // Open categories have their rows merged in place; the reloads run together.
    std::vector<QCoro::Task<>> reloads;
    if (!Items())
        co_return;
    for (const auto& row : Items()->ItemList()) {
        auto category = std::dynamic_pointer_cast<Items::CategoryViewModel>(row);
        if (!category || !category->IsExpanded() || !category->Model())
            continue;
        // The lambda captures nothing and takes the tab and the category as parameters. A
        // coroutine's frame copies its parameters but not the captures of its lambda, and this
        // lambda object is gone before the first await has finished.
        reloads.push_back([](GamesTabViewModel* tab, std::shared_ptr<Items::CategoryViewModel> category) -> QCoro::Task<> {
            QPointer<GamesTabViewModel> guard(tab);
            auto load = tab->GetItemsForCategory(category->Model()->Id, std::nullopt);
            auto rows = co_await load;
            // The category may have been closed during the request; merging then would fill a
            // group that is meant to be empty. Without an answer the old rows stay.
            if (!guard || !rows || !category->IsExpanded())
                co_return;
            auto group = category->GroupItems();
            auto merge = group->Update(rows.get());
            co_await merge;
        }(this, category));
    }
    auto all = Async::WhenAll(std::move(reloads));
    co_await all;
}

// A null result means that no answer came, an empty collection that there are no matches; callers
// treat the two differently. Without a filter the matches of all the category's tournaments are
// included.
QCoro::Task<std::shared_ptr<ViewModelCollection>> GamesTabViewModel::GetItemsForCategory(int categoryId, std::optional<QSet<int>> filteredTournamentIds)
{
    auto dataService = IoC::Resolve<API::IDataService>();
    // The day is copied before the await. What follows works on local values, so this coroutine
    // does not need the tab once the reply is there.
    const QDateTime date = _currentDate;
    auto request = dataService->GetListScheduledAsync(SportSlug(), QString::number(categoryId), date.toString(QStringLiteral("yyyy-MM-dd")));
    const auto reply = co_await request;
    if (!reply)
        co_return std::shared_ptr<ViewModelCollection>();
    std::optional<QList<int>> filter;
    if (filteredTournamentIds)
        filter = QList<int>(filteredTournamentIds->begin(), filteredTournamentIds->end());
    auto build = Async::RunOnThreadPool([reply, date, filter]() {
        return Items::ViewModelHelper::CreateViewModelCollection(Contexts::ApplicationContext::AllGames, reply, date, true, false,
                                                                 nullptr, filter, std::nullopt);
    });
    co_return co_await build;
}

QCoro::Task<std::shared_ptr<ViewModelCollection>> GamesTabViewModel::GetPinnedLeaguesEvents(std::optional<QList<CategoryPtr>> categories)
{
    QPointer<GamesTabViewModel> self(this);
    // Called without categories when the group is tapped open: they are then collected from the
    // rows of the day list, and with no list the result is empty, not null.
    if (!categories) {
        if (!Items())
            co_return std::make_shared<ViewModelCollection>();
        QList<CategoryPtr> fromItems;
        for (const auto& row : Items()->ItemList()) {
            if (auto* category = dynamic_cast<Items::CategoryViewModel*>(row.get()); category && category->Model())
                fromItems << category->Model();
        }
        categories = fromItems;
    }
    const QSet<int> pinned = PinnedTournamentIds();
    // Only categories holding a pinned league are requested. With leagues 7 and 9 pinned, a
    // category with tournaments 5 and 7 is asked for with the filter 7, and one with just
    // tournament 5 is left out.
    QList<QPair<int, QSet<int>>> wanted;
    for (const auto& category : *categories) {
        if (!category || !category->TournamentIds)
            continue;
        QSet<int> ids;
        for (int id : *category->TournamentIds) {
            if (pinned.contains(id))
                ids.insert(id);
        }
        if (!ids.isEmpty())
            wanted.append({ category->Id, ids });
    }
    std::vector<QCoro::Task<std::shared_ptr<ViewModelCollection>>> loads;
    for (const auto& [id, ids] : wanted)
        loads.push_back(GetItemsForCategory(id, ids));
    auto all = Async::WhenAll(std::move(loads));
    const auto results = co_await all;

    Rows rows;
    for (const auto& part : results) {
        // A league's day that got no answer is not a day without matches: no rows at all.
        if (!part)
            co_return std::shared_ptr<ViewModelCollection>();
        for (const auto& row : part->ItemList()) {
            // The mark tells a tournament row in this group from a row of the same tournament
            // under its own category.
            if (auto* tournament = dynamic_cast<Items::TournamentViewModel*>(row.get()))
                tournament->SetIsInPinnedLeagues(true);
            rows.push_back(row);
        }
    }
    co_return std::make_shared<ViewModelCollection>(rows);
}

QCoro::Task<> GamesTabViewModel::ExpandPinnedLeaguesCategory(std::shared_ptr<Items::PinnedLeaguesCategoryViewModel> group,
                                                             std::optional<QList<CategoryPtr>> categories)
{
    // Set before any waiting, so that the group shows it is busy while the default pins settle as
    // well. Both ways out with the tab still alive clear it again.
    group->SetIsLoading(true);
    // A first start pins the default leagues of the country while the list loads: the group waits
    // for them, so that it opens with their matches rather than empty until the next refresh.
    if (IoC::IsRegistered<Services::DefaultLeaguesPinning>()) {
        if (auto defaults = IoC::Resolve<Services::DefaultLeaguesPinning>(); defaults->IsPending()) {
            QPointer<GamesTabViewModel> self(this);
            auto settled = defaults->WhenSettledAsync();
            co_await settled;
            if (!self)
                co_return;
        }
    }
    QPointer<GamesTabViewModel> self(this);
    auto load = GetPinnedLeaguesEvents(std::move(categories));
    auto rows = co_await load;
    if (!self)
        co_return;
    if (!rows) {
        // No answer: the group stays closed (it opens at the next refresh) and the list says that
        // it is not current.
        group->SetIsLoading(false);
        MarkDayListUnanswered();
        co_return;
    }
    // No matches in the pinned leagues still gives one placeholder row, so the opened group is not
    // blank.
    if (rows->Count() == 0)
        rows->Add(_viewModelFactory->CreateViewModel<Items::PinnedLeaguesEmptyStateItemViewModel>());
    // The rows are appended, not merged: a closed group is expected to be empty, and
    // OnItemSelected clears it on closing. They go in before the group is marked as open.
    for (const auto& row : rows->ItemList())
        group->GroupItems()->Add(row);
    group->SetIsExpanded(true);
    // Remembered in the settings, so that the next new day list opens the group by itself.
    IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(true);
    group->SetIsLoading(false);
}

QCoro::Task<> GamesTabViewModel::UpdatePinnedLeaguesCategory(std::shared_ptr<Items::PinnedLeaguesCategoryViewModel> group,
                                                             QList<CategoryPtr> categories)
{
    QPointer<GamesTabViewModel> self(this);
    auto load = GetPinnedLeaguesEvents(std::move(categories));
    auto rows = co_await load;
    if (!self)
        co_return;
    if (!rows) {
        // The group keeps its rows, marked as not current.
        MarkDayListUnanswered();
        co_return;
    }
    if (rows->Count() == 0)
        rows->Add(_viewModelFactory->CreateViewModel<Items::PinnedLeaguesEmptyStateItemViewModel>());
    // The group may have been closed while its rows were loading; it must then stay empty.
    if (!group->IsExpanded())
        co_return;
    auto items = group->GroupItems();
    // Merged and not appended, because the group is open and already holds the rows of the
    // previous answer.
    auto merge = items->Update(rows.get());
    co_await merge;
}

QCoro::Task<> GamesTabViewModel::LoadLiveGamesAsync()
{
    // One live load at a time. A second caller returns at once, and the load already under way
    // brings the rows and updates the states when it ends.
    if (_liveGamesLoading)
        co_return;
    _liveGamesLoading = true;
    QPointer<GamesTabViewModel> self(this);
    // A load for a sport or day that was left meanwhile shows nothing.
    const quint64 generation = _listGeneration;
    // The result counts if the tab still exists and neither day nor sport has changed. This is
    // asked again after each await that is followed by a change to the tab.
    const auto current = [&] { return self && generation == _listGeneration; };
    // An exception is held here and thrown again at the end, so that the loading flag and the
    // states are put right first.
    std::exception_ptr failure;
    try {
        auto dataService = IoC::Resolve<API::IDataService>();
        auto request = dataService->GetListLiveAsync(SportSlug());
        const auto reply = co_await request;
        if (current()) {
            // No answer is not "no live matches": the live list keeps what it showed.
            SetLoadFailed(_liveLoadFailed, !reply);
            if (reply) {
                _liveLoadedAt = Items::ItemFormatting::LocalNow();
                const QSet<int> pinned = PinnedTournamentIds();
                // The rows on screen now: the worker compares the new rows with them, so that the merge
                // passes over the rows that did not change.
                auto shown = _liveItems ? _liveItems->ItemList() : ViewModelCollection::Items();
                auto build = Async::RunOnThreadPool([reply, pinned, shown = std::move(shown)]() {
                    // Matches of pinned tournaments move to the front before the rows are made.
                    // The pins were read before leaving for the pool, so the worker does not go to
                    // the repository.
                    const auto events = HomeListRules::PinnedTournamentsFirst(reply->ToFlatList(), pinned);
                    auto rows = Items::ViewModelHelper::CreateViewModelCollection(Contexts::ApplicationContext::AllGames,
                                                                                  std::optional<QList<std::shared_ptr<API::Model::Event>>>(events), true);
                    if (rows)
                        ViewModelCollection::PrepareMerge(shown, rows->ItemList());
                    return rows;
                });
                auto rows = co_await build;
                if (current()) {
                    if (_liveItems) {
                        auto live = _liveItems;
                        {
                            auto merge = live->Update(rows.get());
                            co_await merge;
                        }
                        // The merge is over (its copy of the rows is gone): what it did not take goes.
                        ViewModelCollection::ReleaseUnused(rows->ItemList());
                    } else {
                        // With no live list yet there is nothing to merge with, and the new rows
                        // become the list.
                        SetLiveItems(rows);
                    }
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared also after a failure, so that later loads still run; a load that was left behind by
    // a change of sport or day leaves the flag to the loads of the new list.
    if (current()) {
        _liveGamesLoading = false;
        // A load that a toggle or a refresh found under way ends here: the live list's empty or
        // failed state follows its answer, not the moment the toggle found it still loading.
        UpdateEmptyStates();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void GamesTabViewModel::OnLiveToggled()
{
    // The flag changes first: the stale mark and the choice of list in LoadShownListAsync both
    // depend on it.
    SetShowLiveGames(!_showLiveGames);
    // The stale mark describes the list on show, so it must switch to the other list's failure at
    // once and not after the load.
    UpdateStaleSince();
    Infrastructure::ActionExtensions::OnUIThread([self = QPointer<GamesTabViewModel>(this)] {
        if (self)
            self->NotifyOfPropertyChange(QStringLiteral("Header"));
    });
    Async::Detach(RunTaskAsync([this]() { return LoadShownListAsync(); }));
}

QCoro::Task<> GamesTabViewModel::LoadShownListAsync()
{
    QPointer<GamesTabViewModel> self(this);
    // The list is chosen when the load starts. If live matches are already loading, this returns
    // early, and the running load settles the states itself.
    auto load = _showLiveGames ? LoadLiveGamesAsync() : LoadCategoriesAsync();
    co_await load;
    if (!self)
        co_return;
    // The shown list's empty state and the live count follow what this load brought.
    UpdateEmptyStates();
    UpdateLiveGamesCount();
}

// The flag is a reference to one of the two failure members, so the earlier state must be read
// before it is written. The user is told on the step from no failure to the first: if the day list
// fails and then the live list too, there is one warning, and another comes once both have
// recovered and one fails again.
void GamesTabViewModel::SetLoadFailed(bool& flag, bool failed)
{
    const bool wasFailing = _dayLoadFailed || _liveLoadFailed;
    flag = failed;
    if (failed && !wasFailing)
        TellServiceUnreachable();
}

// Covers the case where the category list was answered but the matches of a pinned league were
// not. The day list then counts as failed although its categories are new.
void GamesTabViewModel::MarkDayListUnanswered()
{
    SetLoadFailed(_dayLoadFailed, true);
    UpdateStaleSince();
}

void GamesTabViewModel::TellServiceUnreachable()
{
    using Services::ITransientMessagePresenter;
    // Without a registered presenter the failure is not announced, and the error states and the
    // stale mark still show it.
    if (IoC::IsRegistered<ITransientMessagePresenter>())
        IoC::Resolve<ITransientMessagePresenter>()->ShowWarning(Localization::Strings::ServiceUnreachableMessage(),
                                                              Resources::Constants::QorvalynxRed2Brush());
}

void GamesTabViewModel::ResetLiveState()
{
    // Makes the loads still running outdated: they keep the old number, find it changed after
    // their await and drop what they brought.
    ++_listGeneration;
    // The flag has to be cleared here, as an outdated load leaves it alone. If it stayed set, the
    // next live load would return at once.
    _liveGamesLoading = false;
    SetShowLiveGames(false);
    _liveLoadFailed = false;
    _liveLoadedAt = {};
    SetShowLiveErrorState(false);
    if (_liveItems) {
        // Emptied before it is let go, so that anything else holding the same collection does not
        // keep showing the old matches.
        _liveItems->Clear();
        SetLiveItems(nullptr);
    }
    UpdateStaleSince();
    NotifyOfPropertyChange(QStringLiteral("Header"));
}

void GamesTabViewModel::ResetDayList()
{
    // Callers run this after ResetLiveState, so the number rises by two per change. That is
    // harmless, since loads compare it for equality and nothing else.
    ++_listGeneration;
    _dayLoadFailed = false;
    _dayLoadedAt = {};
    SetShowErrorState(false);
    if (Items()) {
        Items()->Clear();
        SetItems(nullptr);
    }
    UpdateStaleSince();
}

void GamesTabViewModel::UpdateEmptyStates()
{
    const bool liveRows = _liveItems && _liveItems->Count() > 0;
    // No live matches is only said once an answer said so, not while the first answer is awaited.
    SetShowLiveEmptyState(!liveRows && !_liveLoadFailed && !_liveGamesLoading && _liveLoadedAt.isValid());
    // The error state is for a failure with nothing to show. If a failed load leaves 12 rows in
    // place, they stay visible and UpdateStaleSince gives them the time of their last answer.
    SetShowLiveErrorState(!liveRows && _liveLoadFailed);
    const bool dayRows = Items() && Items()->Count() > 0;
    // Nothing scheduled only once an answer for this day said so.
    SetShowEmptyState(!dayRows && !_dayLoadFailed && _dayLoadedAt.isValid());
    SetShowErrorState(!dayRows && _dayLoadFailed);
    UpdateStaleSince();
}

void GamesTabViewModel::UpdateStaleSince()
{
    const bool failed = _showLiveGames ? _liveLoadFailed : _dayLoadFailed;
    const auto& rows = _showLiveGames ? _liveItems : Items();
    const QDateTime& loadedAt = _showLiveGames ? _liveLoadedAt : _dayLoadedAt;
    // All four conditions are needed: a failure without rows is an error state, and without a time
    // of the last answer there is nothing to name. In the other cases the text is emptied, which
    // takes the mark away.
    const bool stale = failed && rows && rows->Count() > 0 && loadedAt.isValid();
    SetStaleSince(stale ? Items::ItemFormatting::ClockTime(loadedAt) : QString());
}

void GamesTabViewModel::UpdateLiveGamesCount()
{
    // With no live rows the count is an empty text, not "0".
    if (!_liveItems || _liveItems->Count() == 0) {
        SetLiveGamesCount(QString());
        return;
    }
    int events = 0;
    for (const auto& row : _liveItems->ItemList()) {
        // Headings are rows too and must not be counted: two tournament rows with five matches
        // give "5".
        if (dynamic_cast<Items::EventViewModel*>(row.get()))
            ++events;
    }
    SetLiveGamesCount(QString::number(events));
}

void GamesTabViewModel::OnItemSelected(QObject* item)
{
    if (auto* category = dynamic_cast<Items::CategoryViewModel*>(item)) {
        if (category->IsExpanded()) {
            // Closing throws the rows away, so opening the category again asks the service anew.
            // The loading mark is cleared as well.
            category->GroupItems()->Clear();
            category->SetIsExpanded(false);
            category->SetIsLoading(false);
            return;
        }
        // The tap delivers a bare pointer. Looking it up in the list yields the shared pointer
        // that keeps the row alive during the request, and a row no longer in the list is ignored.
        const int index = Items() ? Items()->IndexOf(category) : -1;
        if (index < 0)
            return;
        Async::Detach(OpenCategory(std::dynamic_pointer_cast<Items::CategoryViewModel>(Items()->At(index))));
        return;
    }
    if (auto* pinned = dynamic_cast<Items::PinnedLeaguesCategoryViewModel*>(item)) {
        if (pinned->IsExpanded()) {
            pinned->GroupItems()->Clear();
            pinned->SetIsExpanded(false);
            pinned->SetIsLoading(false);
            // Stored so that the next load leaves the group closed; ExpandPinnedLeaguesCategory
            // stores the opposite.
            IoC::Resolve<Settings::IApplicationSettings>()->SetIsPinnedLeaguesExpanded(false);
            return;
        }
        const int index = Items() ? Items()->IndexOf(pinned) : -1;
        // No categories are passed, so GetPinnedLeaguesEvents takes them from the rows of the day
        // list.
        if (index >= 0)
            Async::Detach(ExpandPinnedLeaguesCategory(std::dynamic_pointer_cast<Items::PinnedLeaguesCategoryViewModel>(Items()->At(index)), std::nullopt));
        return;
    }
    ItemsTabViewModel::OnItemSelected(item);
}

QCoro::Task<> GamesTabViewModel::OpenCategory(std::shared_ptr<Items::CategoryViewModel> category)
{
    QPointer<GamesTabViewModel> self(this);
    if (!category || !category->Model())
        co_return;
    category->SetIsLoading(true);
    auto load = GetItemsForCategory(category->Model()->Id, std::nullopt);
    auto rows = co_await load;
    // Without an answer the category stays closed, so that the next tap asks again.
    if (!rows) {
        category->SetIsLoading(false);
        if (self)
            TellServiceUnreachable();
        co_return;
    }
    // The coroutine holds the category itself, so its rows can be filled in even if the tab has
    // gone. The tab is needed for the signal at the end and is checked before it.
    for (const auto& row : rows->ItemList())
        category->GroupItems()->Add(row);
    category->SetIsExpanded(true);
    category->SetIsLoading(false);
    if (self && category)
        emit groupOpened(category.get());
}

void GamesTabViewModel::CurrentDateViewModelOnDateChanged(const QDateTime& date)
{
    // The date comes first because the loads read it. Both resets must come before OnRefresh, so
    // that the new loads take the new generation number and are not turned away by the old loading
    // flag.
    SetCurrentDate(date);
    SetIsLoaded(false);
    ResetLiveState();
    ResetDayList();
    // Loading starts here whether or not the tab is active, so it is marked as loaded to keep the
    // next activation from loading a second time.
    SetIsLoaded(true);
    OnRefresh();
}

void GamesTabViewModel::OnSportChanged(QObject*, Services::SportChangedEventArgs* args)
{
    // A change to the Formula sport is ignored: the tab keeps its day and its lists.
    if (!args || !args->NewSport || args->NewSport->Slug == API::Model::Sport::Formula()->Slug)
        return;
    SetCurrentDate(Today());
    // The picker follows without announcing a change of day.
    disconnect(_dateChanged);
    _currentDateViewModel->SetDate(_currentDate);
    _dateChanged = connect(_currentDateViewModel.get(), &DateTimeViewModel::DateChanged, this,
                           [this](const QDateTime& date) { CurrentDateViewModelOnDateChanged(date); });
    // Cleared so that the activation below really loads; with the flag still set OnActivate would
    // return early.
    SetIsLoaded(false);
    ResetLiveState();
    ResetDayList();
    if (IsActive()) {
        // The tab on show starts its load directly. Otherwise the page is asked to bring this tab
        // to the front, and the activation does the loading. The loop finds the page's own shared
        // pointer to this tab, which ActivateItem takes.
        OnActivate();
    } else if (auto* page = dynamic_cast<BaseConductor<BaseTabViewModel>*>(Parent())) {
        for (const auto& tab : page->Items()) {
            if (tab.get() == this) {
                page->ActivateItem(tab);
                break;
            }
        }
    }
}

void GamesTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    // Both lists get the message, including the one not on show, so that their rows stay right
    // when the user toggles.
    Other::TabMessageForwarding::ForwardOnWorker(Items(), message);
    Other::TabMessageForwarding::ForwardOnWorker(_liveItems, message);
    // A league pinned or unpinned shows in (or leaves) the open group of pinned leagues at once,
    // not only at the next refresh.
    using Kind = Helpers::FavoritesHelper::FavoritesChangedKind;
    if (message.Kind == Kind::PinLeague || message.Kind == Kind::UnpinLeague) {
        // Handed to the UI thread because the list and its open group are read and changed there;
        // the tab may be gone by then.
        Infrastructure::ActionExtensions::BeginOnUIThread([self = QPointer<GamesTabViewModel>(this)] {
            if (self)
                self->UpdateOpenPinnedLeagues();
        });
    }
}

void GamesTabViewModel::UpdateOpenPinnedLeagues()
{
    auto items = Items();
    if (!items || items->Count() == 0)
        return;
    auto group = std::dynamic_pointer_cast<Items::PinnedLeaguesCategoryViewModel>(items->At(0));
    // A closed group needs no update, since it reads the current pins when it is opened.
    if (!group || !group->IsExpanded())
        return;
    // The categories on show are enough to find the matches of the changed pins, so the category
    // list itself is not requested again.
    QList<CategoryPtr> categories;
    for (const auto& row : items->ItemList()) {
        if (auto* category = dynamic_cast<Items::CategoryViewModel*>(row.get()); category && category->Model())
            categories << category->Model();
    }
    Async::Detach(RunTaskAsync([this, group, categories]() { return UpdatePinnedLeaguesCategory(group, categories); }));
}

void GamesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    // Ends the favourites messages for a tab that is closed but still held; the destructor repeats
    // this for one that was not closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Tabs
