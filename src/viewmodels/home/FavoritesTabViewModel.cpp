/*
 * Builds the day-by-day list of followed matches in two passes: first from the events the
 * favourites helper already holds, then by merging fresh copies into the rows on screen.
 * Activation, refresh and the favourites message all end in LoadFavorites, which groups events and
 * creates rows on the thread pool and touches the list after awaiting them. A single separator
 * row, created once with the tab, splits the list into previous days above and the other days
 * below, and folding and unfolding work relative to it. Every coroutine that continues after an
 * await checks a QPointer before it touches the tab again.
 */
#include "viewmodels/home/FavoritesTabViewModel.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "services/dialogs/IDialogService.h"
#include "services/navigation/INavigationService.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "viewmodels/common/EmptyItemViewModel.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/ViewModelHelper.h"
#include "viewmodels/home/FavoritesDateInfoHeaderViewModel.h"
#include "viewmodels/home/ItemSeparatorViewModel.h"
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/settings/NotificationsTabViewModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Tabs {

using Infrastructure::IoC;
using Localization::Strings;
using Other::HomeListRules;
using Other::Favorites::FavoritesDateInfoHeaderViewModel;
using Services::DisableNotificationsPeriod;

// The constructor body uses the aggregator and the view model factory at once, so both must be
// resolvable from the container before a tab is created.
FavoritesTabViewModel::FavoritesTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _favoritesHelper(IoC::Resolve<Helpers::FavoritesHelper>())
    , _disableNotificationsHelper(IoC::Resolve<Services::DisableNotificationsHelper>())
{
    SetPreviousDaysHeaderText(Strings::SHOW_LAST_7_DAYS());
    SetItems(std::make_shared<ViewModelCollection>());
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
    // One separator serves the tab for its whole life. TogglePreviousDays finds the end of the
    // previous days by comparing pointers with this object, so a new separator per load would
    // break the folding.
    _groupSeparatorViewModel = _viewModelFactory->CreateViewModel<Other::Favorites::ItemSeparatorViewModel>();

    // The commands capture this directly: they are members of the tab and are destroyed with it.
    _previousDaysHeaderCommand = std::make_unique<Infrastructure::RelayCommand<>>([this] { TogglePreviousDays(); });
    _removeFinishedEventsCommand = std::make_unique<Infrastructure::RelayCommand<>>([this] { RemoveFinishedEvents(); });
    // The period arrives as the integer value of the enum and is cast as it is, so the caller has
    // to pass an existing value.
    _muteNotificationsCommand = std::make_unique<Infrastructure::RelayCommand<int>>([this](int period) {
        _disableNotificationsHelper->BlockNotifications(static_cast<DisableNotificationsPeriod>(period));
        // The button state is computed from the helper at each read and stored nowhere in the tab,
        // so the change must be announced by hand after the helper was told.
        NotifyOfPropertyChange(u"NotificationsButtonState"_s);
    });
    _unmuteNotificationsCommand = std::make_unique<Infrastructure::RelayCommand<>>([this] {
        _disableNotificationsHelper->EnableNotifications();
        NotifyOfPropertyChange(u"NotificationsButtonState"_s);
    });
    _navigateToNotificationSettingsCommand = std::make_unique<Infrastructure::RelayCommand<>>([] {
        BasePageViewModel::NavigationParameter parameter;
        parameter.InitialTabType = std::type_index(typeid(NotificationsTabViewModel));
        IoC::Resolve<Services::INavigationService>()->Navigate<Pages::SettingsPageViewModel>(QVariant::fromValue(parameter));
    });
    _navigateToFavoritesEditorCommand = std::make_unique<Infrastructure::RelayCommand<>>(
        [] { IoC::Resolve<Services::INavigationService>()->Navigate<Pages::FavoritesEditorPageViewModel>(); });
}

FavoritesTabViewModel::~FavoritesTabViewModel()
{
    // OnClose unsubscribes as well; this call covers a tab that is destroyed without having been
    // closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString FavoritesTabViewModel::MuteUntilEightText() const
try {
    return _disableNotificationsHelper ? _disableNotificationsHelper->BlockNotificatoinsUntil8Text() : QString();
}
QORV_QML_CATCH({})

QString FavoritesTabViewModel::Header() const
{
    return Strings::MainPageViewFavorites();
}

QDateTime FavoritesTabViewModel::Now() const
{
    return IoC::Resolve<Infrastructure::IClock>()->Now();
}

bool FavoritesTabViewModel::NotificationsButtonState() const
{
    // Any status other than Enabled counts as muted, so true means that notifications are
    // currently held back.
    return _disableNotificationsHelper->CurrentStatus() != DisableNotificationsPeriod::Enabled;
}

// Unlike a tab that loads once, this one loads at each activation, because favourites messages are
// skipped while it is inactive. The button state is announced again too, as the helper may have
// changed it in the meantime.
void FavoritesTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    NotifyOfPropertyChange(u"NotificationsButtonState"_s);
    SetIsLoaded(true);
    Async::Detach(RunTaskAsync([this]() { return LoadFavorites(); }));
}

void FavoritesTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this]() { return LoadFavorites(); }));
}

void FavoritesTabViewModel::Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage&)
{
    // The work is handed to the UI thread, and the tab may be gone by the time it runs there;
    // hence the QPointer instead of a bare this.
    Infrastructure::ActionExtensions::OnUIThread([self = QPointer<FavoritesTabViewModel>(this)] {
        if (!self || !self->IsActive())
            return;
        // A tab can still count as active inside a page that is not. Such a page stops the reload,
        // while a parent that is no BaseScreen does not.
        auto* page = dynamic_cast<BaseScreen*>(self->Parent());
        if (page && !page->IsActive())
            return;
        Async::Detach(self->RunTaskAsync([tab = self.data()]() { return tab->LoadFavorites(); }));
    });
}

FavoritesTabViewModel::Rows FavoritesTabViewModel::CreateItemViewModels(const QList<HomeListRules::DayGroup>& groups) const
{
    Rows rows;
    // The words follow the moment the last LoadFavorites began, and the clock before the first
    // one. LoadFavorites splits the days with that same moment, so a load that runs across
    // midnight still has headings that agree with its split.
    const QDate today = _lastCheckForTimeZoneOffset.isValid() ? _lastCheckForTimeZoneOffset.date() : Now().date();
    for (const auto& group : groups) {
        // With today at 10 May, the group of 9 May is called yesterday and that of 11 May
        // tomorrow, while 12 May keeps an empty text. LoadFavorites tests for that empty text when
        // it names the first heading.
        QString additional;
        if (group.Day == today)
            additional = Strings::MainPageViewToday();
        else if (group.Day == today.addDays(1))
            additional = Strings::MainPageViewTomorrow();
        else if (group.Day == today.addDays(-1))
            additional = Strings::MainPageViewYesterday();
        rows.push_back(_viewModelFactory->CreateViewModel<FavoritesDateInfoHeaderViewModel>(FavoritesDateInfoHeaderViewModel::CreateContext(
            additional, QDateTime(group.Day, QTime(0, 0)), static_cast<int>(group.Events.size()))));
        const auto events = Items::ViewModelHelper::CreateViewModelCollection(Contexts::ApplicationContext::Favorites,
                                                                              std::optional<QList<std::shared_ptr<API::Model::Event>>>(group.Events), true);
        // Without a collection the heading stays in the list with no rows under it.
        if (events) {
            for (const auto& row : events->ItemList())
                rows.push_back(row);
        }
    }
    return rows;
}

QCoro::Task<> FavoritesTabViewModel::LoadFavorites()
{
    QPointer<FavoritesTabViewModel> self(this);
    struct Grouped
    {
        Rows previous;
        Rows upper;
        bool previousHeaderVisible = false;
        // The two empty states differ in their cause: the first means that no team or tournament
        // is followed either, the second that some are followed but have no matches to show.
        bool emptyState = false;
        bool emptyState2 = false;
        // The oldest time a shown match was last stored (Unix seconds), 0 without matches.
        qint64 oldestRefresh = 0;
    };
    // The fold state and the time are read before the work leaves for the pool, so that the whole
    // grouping uses one consistent pair of values.
    const bool showingPrevious = IsShowingPreviousDays();
    const QDateTime now = Now();
    _lastCheckForTimeZoneOffset = now;
    BeginLoad();
    auto group = Async::RunOnThreadPool([this, now, showingPrevious]() {
        Grouped result;
        const auto current = _favoritesHelper->GetCurrentEvents();
        // Null events and events without a timestamp are passed over. Timestamps of 300, 0 and 120
        // give 120, the age of the stalest row.
        for (const auto& event : current) {
            if (event && event->LastRefreshTimestamp > 0
                && (result.oldestRefresh == 0 || event->LastRefreshTimestamp < result.oldestRefresh))
                result.oldestRefresh = event->LastRefreshTimestamp;
        }
        const auto days = HomeListRules::SplitFavoriteDays(current, now);
        // Yesterday stays with the coming days below the separator, so its matches are visible
        // without unfolding the previous days.
        if (days.Yesterday || !days.Coming.isEmpty()) {
            QList<HomeListRules::DayGroup> upper;
            if (days.Yesterday)
                upper << *days.Yesterday;
            upper << days.Coming;
            result.upper = CreateItemViewModels(upper);
            // CreateItemViewModels puts a heading before each group, so the front row is the first
            // day's heading. If today is 10 May and the first match is on 14 May, that heading has
            // no day word and is called next; a list starting with yesterday or today keeps its
            // own word.
            if (auto* first = result.upper.empty() ? nullptr : dynamic_cast<FavoritesDateInfoHeaderViewModel*>(result.upper.front().get());
                first && first->AdditionalText().isEmpty()) {
                first->SetAdditionalText(Strings::Next());
            }
            result.previousHeaderVisible = !days.Previous.isEmpty();
        } else if (days.Previous.isEmpty()) {
            // Nothing to show on any day: the empty state is chosen from what is followed, and the
            // early return leaves both row lists empty.
            if (_favoritesHelper->GetFollowedTeamIds().isEmpty() && _favoritesHelper->GetFollowedTournamentIds().isEmpty())
                result.emptyState = true;
            else
                result.emptyState2 = true;
            return result;
        } else {
            // Matches exist in the previous days alone. A heading for today with a count of 0 and
            // a placeholder row keep the lower part from being blank, and the previous days can
            // still be unfolded.
            result.previousHeaderVisible = true;
            result.upper.push_back(_viewModelFactory->CreateViewModel<FavoritesDateInfoHeaderViewModel>(
                FavoritesDateInfoHeaderViewModel::CreateContext(Strings::MainPageViewToday(), QDateTime(now.date(), QTime(0, 0)), 0)));
            result.upper.push_back(_viewModelFactory->CreateViewModel<Items::EmptyItemViewModel>());
        }
        if (showingPrevious)
            result.previous = CreateItemViewModels(days.Previous);
        return result;
    });
    Grouped grouped = co_await group;
    if (!self)
        co_return;

    Rows list = grouped.previous;
    // The separator goes in even while the previous days are folded, because unfolding inserts
    // above it and folding stops at it. With no rows at all it is left out, so an empty state has
    // no lone separator.
    if (!grouped.upper.empty() || !grouped.previous.empty()) {
        list.push_back(_groupSeparatorViewModel);
        list.insert(list.end(), grouped.upper.begin(), grouped.upper.end());
    }
    // The local copy of the pointer keeps the collection alive during the merge, even if the tab
    // is destroyed meanwhile.
    auto items = Items();
    auto merge = items->Update(list);
    co_await merge;
    if (!self)
        co_return;
    SetIsPreviousDaysHeaderVisible(grouped.previousHeaderVisible);
    SetShowEmptyState(grouped.emptyState);
    SetShowEmptyState2(grouped.emptyState2);
    UpdateRemoveFinishedCommand();
    // The stored rows are on screen: an answer of their time (the oldest), until the service's.
    if (grouped.emptyState || grouped.emptyState2)
        EndLoad(LoadResult::Empty);
    else if (!LoadedAt().isValid())
        EndLoad(LoadResult::Content, grouped.oldestRefresh > 0 ? QDateTime::fromSecsSinceEpoch(grouped.oldestRefresh) : now);

    // Fresh copies of the followed matches change the rows in place.
    auto favorites = _favoritesHelper;
    auto update = favorites->UpdateEventsAnswered();
    const auto answered = co_await update;
    if (!self)
        co_return;
    const auto& fresh = answered.Fresh;
    // An empty list has already ended its load as Empty above; ending it again here would
    // overwrite that result.
    if (!grouped.emptyState && !grouped.emptyState2) {
        // Copies that could not be had again stay, marked with the time they were stored.
        EndLoad(answered.Unanswered > 0 ? LoadResult::Failed : LoadResult::Content);
    }
    // Indexing by id makes each row's lookup direct. If an id came twice, the later copy would
    // win.
    QHash<int, std::shared_ptr<API::Model::Event>> byId;
    for (const auto& event : fresh) {
        if (event)
            byId.insert(event->Id, event);
    }
    // The list is read anew, since it may have changed during the await. Headings, the separator
    // and placeholders fail the cast and are skipped, as are matches without a fresh copy.
    for (const auto& row : Items()->ItemList()) {
        auto* eventRow = dynamic_cast<Items::EventViewModel*>(row.get());
        if (!eventRow || !eventRow->Model() || !byId.contains(eventRow->Model()->Id))
            continue;
        auto context = std::make_shared<ModelWrapperContext<API::Model::Event>>(byId.value(eventRow->Model()->Id));
        context->WithPropertyOfType<Contexts::ApplicationContext>(Contexts::ApplicationContext::Favorites);
        // The new row serves as a source for Update and is then dropped. The row object in the
        // list stays the same, so nothing is inserted or removed.
        auto freshRow = _viewModelFactory->CreateViewModel<Items::EventViewModel, API::Model::Event>(context);
        eventRow->Update(freshRow.get());
    }
}

void FavoritesTabViewModel::TogglePreviousDays()
{
    if (IsShowingPreviousDays()) {
        auto items = Items();
        auto separator = _groupSeparatorViewModel;
        // The action holds its own pointers to the list and the separator and needs nothing of the
        // tab. For heading, match, match, separator it removes three rows and stops; the count
        // check ends the loop if the separator is not there.
        Async::Detach(items->UpdateAction([items, separator] {
            while (items->Count() > 0 && items->At(0) != separator)
                items->RemoveAt(0);
        }));
        SetIsShowingPreviousDays(false);
        SetPreviousDaysHeaderText(Strings::SHOW_LAST_7_DAYS());
        return;
    }
    Async::Detach(LoadPreviousDays());
    // The flag also steers LoadFavorites: while it is set, each reload builds the previous days
    // again, so a refresh does not fold them.
    SetIsShowingPreviousDays(true);
    SetPreviousDaysHeaderText(Strings::HIDE_LAST_7_DAYS());
}

QCoro::Task<> FavoritesTabViewModel::LoadPreviousDays()
{
    QPointer<FavoritesTabViewModel> self(this);
    const QDateTime now = Now();
    auto build = Async::RunOnThreadPool([this, now]() {
        const auto days = HomeListRules::SplitFavoriteDays(_favoritesHelper->GetCurrentEvents(), now);
        return days.Previous.isEmpty() ? Rows() : CreateItemViewModels(days.Previous);
    });
    Rows rows = co_await build;
    // Leaving before the freeze is announced matters: a freeze without a matching release would
    // leave the view's list still.
    if (!self || rows.empty())
        co_return;
    emit listFreezeChanged(true);
    auto items = Items();
    // Only the row nearest the separator goes in at first. The view gets a short pause to take it
    // up and is then moved, before the remaining rows follow.
    auto first = items->UpdateAction([items, last = rows.back()] { items->Insert(0, last); });
    co_await first;
    auto pause = IoC::Resolve<Infrastructure::ISleeper>()->SleepAsync(std::chrono::milliseconds(50));
    co_await pause;
    if (!self)
        co_return;
    emit scrollByRequested(2);
    // With rows A, B, C, row C is already in place; B and then A go in at index 0, which gives A,
    // B, C. With a single row the loop has nothing left to do.
    auto rest = items->UpdateAction([items, rows] {
        // From the latest to the earliest, each at the top: they end in order above the separator.
        for (auto it = rows.rbegin() + 1; it != rows.rend(); ++it)
            items->Insert(0, *it);
    });
    co_await rest;
    if (self)
        emit listFreezeChanged(false);
}

// One finished match among the followed ones is enough to enable the command, so the search stops
// at the first.
void FavoritesTabViewModel::UpdateRemoveFinishedCommand()
{
    bool anyFinished = false;
    for (const auto& event : _favoritesHelper->GetFollowedEvents()) {
        if (event && event->IsFinished()) {
            anyFinished = true;
            break;
        }
    }
    SetRemoveFinishedIsEnabled(anyFinished);
}

void FavoritesTabViewModel::RemoveFinishedEvents()
{
    auto dialogs = IoC::Resolve<Services::IDialogService>();
    // The dialog can stay open longer than the tab lives, so the confirming action checks the tab
    // before it removes anything. Cancelling does nothing.
    QPointer<FavoritesTabViewModel> self(this);
    Async::Detach(dialogs->ShowMessageDialog(Strings::Delete_events_Header(), Strings::Delete_events_message(), Strings::ButtonCancelText(), [] {},
        Strings::Delete(), [self] {
            if (self)
                Async::Detach(self->RemoveFinishedNow());
        }));
}

QCoro::Task<> FavoritesTabViewModel::RemoveFinishedNow()
{
    QList<int> finished;
    for (const auto& event : _favoritesHelper->GetFollowedEvents()) {
        if (event && event->IsFinished())
            finished << event->Id;
    }
    // The ids are gathered first and hidden in one call, once the loop over the followed events is
    // over. The rows are not touched here; they follow with the next LoadFavorites.
    _favoritesHelper->HideEvents(finished);
    // The registration runs detached, so the command's state is updated without waiting for its
    // outcome.
    auto registration = IoC::Resolve<Services::IRegistrationService>()->RegisterAsync(true);
    Async::Detach(std::move(registration));
    UpdateRemoveFinishedCommand();
    co_return;
}

void FavoritesTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    // A closed tab may still be held by someone; from here on it gets no more favourites messages.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

} // namespace Qorvalynx::ViewModels::Tabs
