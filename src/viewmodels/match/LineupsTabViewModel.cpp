/*
 * Loads a match's line-ups and turns them into the rows of the tab, with the match itself arriving
 * through the event aggregator. Activation and refresh both run LoadLineups, which branches by
 * sport: basketball gets sortable statistics rows, everything else a list that may give its
 * starters to a pitch. Either way the reply becomes a new row collection that is set the first
 * time and merged into Items afterwards. The basketball reply is kept, so a new sort order needs
 * no request. Sharing first asks the view for a picture of the pitch and falls back to text. Code
 * after a wait touches the tab only once a QPointer has shown that it still exists.
 */
#include "viewmodels/match/LineupsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/BasketballPlayerStatistics.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/Player.h"
#include "api/model/Sport.h"
#include "api/model/Substitute.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "services/sharing/IShareService.h"
#include "viewmodels/match/lineups/BasketballLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"
#include "viewmodels/match/EventTabSharing.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QCollator>
#include <QHash>

namespace Qorvalynx::ViewModels::Tabs {

using API::Model::LineupsPlayer;
using API::Model::Sport;
using API::Model::Team;
using Infrastructure::IEventAggregator;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Items::BasketballLineupsPlayerViewModel;
using Items::BasketballLineupsSortSelectorViewModel;
using Items::InteractiveLineupsViewModel;
using Items::LineupsPlayerViewModel;
using Items::PlayerViewModel;
using Items::TeamViewModel;
using Resources::Constants;

LineupsTabViewModel::LineupsTabViewModel(QObject* parent) : ItemsTabViewModel(parent)
{
    _shareService = IoC::Resolve<Services::IShareService>();
    _eventAggregator = IoC::Resolve<IEventAggregator>();
    _dataService = IoC::Resolve<API::IDataService>();
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    // The cast picks the IHandle base out of several bases; the unsubscribing calls use the same
    // cast so that they pass the same address.
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

LineupsTabViewModel::~LineupsTabViewModel()
{
    // OnClose unsubscribes as well; doing it here covers a tab that is destroyed without being
    // closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString LineupsTabViewModel::Header() const
{
    return Localization::Strings::LineupsViewLineups();
}

void LineupsTabViewModel::Handle(const EventPtr& message)
{
    // A null message leaves the tab without a match, so the next message can still fill it.
    if (!_event)
        _event = message;
}

void LineupsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // A tab that is already loaded shows its rows again without a request; OnRefresh is the way to
    // reload it.
    if (!IsLoaded()) {
        auto activation = ActivateAsync();
        Async::Detach(std::move(activation));
    }
}

QCoro::Task<> LineupsTabViewModel::ActivateAsync()
{
    // The tab can be destroyed while the load waits. The guard is a local of the coroutine, so it
    // can still be tested when the object behind this is gone.
    QPointer<LineupsTabViewModel> self(this);
    auto load = RunTaskAsync([this]() { return LoadLineups(); });
    co_await load;
    if (self)
        self->SetIsLoaded(true);
}

void LineupsTabViewModel::OnRefresh()
{
    auto load = RunTaskAsync([this]() { return LoadLineups(); });
    Async::Detach(std::move(load));
}

void LineupsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void LineupsTabViewModel::OnShare()
{
    // The picture is of the pitch, which the view shows: it answers at once through
    // ShareLineupsPicture.
    if (_interactiveLineups && _event) {
        // Reset before the signal, because an earlier share may have left it true and would
        // suppress the text. The answer counts only if ShareLineupsPicture runs inside the emit,
        // as with a direct connection; a queued slot would run after the check below, and the text
        // would be shared as well.
        _pictureShared = false;
        emit lineupsPictureRequested();
        if (_pictureShared)
            return;
    }
    EventTabSharing::ShareEventStatus(*_dataService, _event);
}

void LineupsTabViewModel::ShareLineupsPicture(QObject* element)
try {
    if (!_interactiveLineups || !element || !_event)
        return;
    // Set before the share starts, so that OnShare finds it on return from its signal however long
    // the sharing takes.
    _pictureShared = true;
    auto share = _shareService->ShareStatus(EventTabSharing::SiteName(*_dataService),
        _event->ToString() + QStringLiteral(" lineups on ") + EventTabSharing::SiteName(*_dataService), element);
    Async::Detach(std::move(share));
}
QORV_QML_CATCH()

QCoro::Task<> LineupsTabViewModel::LoadLineups()
{
    // Without a match there is nothing to ask for, so the load ends at once and leaves the rows as
    // they are.
    if (!_event)
        co_return;
    // Compares the sports by value, not by pointer, since the match carries its own Sport object.
    // A match without a sport takes the generic path.
    if (_event->Sport && *_event->Sport == *Sport::Basketball()) {
        auto load = LoadBasketballLineupsAsync();
        co_await load;
    } else {
        auto load = LoadGenericLineupsAsync();
        co_await load;
    }
}

bool LineupsTabViewModel::QualifiesForPitch(const API::Model::EventLineups& lineups)
{
    const auto& home = lineups.Home();
    const auto& away = lineups.Away();
    // Both sides must have at least eleven entries; the loop below relies on that when it calls
    // at(i) up to index 10.
    if (!home || !away || home->size() < 11 || away->size() < 11)
        return false;
    for (const auto* side : { &*home, &*away }) {
        // Only the first eleven entries count as starters. Each needs a position above zero, so a
        // single starter with position 0 keeps both teams off the pitch, while bench entries from
        // index 11 on may lack one.
        for (qsizetype i = 0; i < 11; ++i) {
            const auto& entry = side->at(i);
            if (!entry || !entry->Position || *entry->Position <= 0)
                return false;
        }
    }
    // Formations that do not fit the eleven keep the whole line-up in the list.
    return InteractiveLineupsViewModel::ParseFormation(lineups.HomeFormation).has_value()
        && InteractiveLineupsViewModel::ParseFormation(lineups.AwayFormation).has_value();
}

void LineupsTabViewModel::SetItemsOrMerge(std::shared_ptr<ViewModelCollection> rows)
{
    if (!Items()) {
        SetItems(std::move(rows));
    } else {
        // Later loads merge into the existing collection instead of replacing it, so what is bound
        // to Items keeps its object. The merge is detached and may still be running when this
        // returns.
        auto merge = Items()->Update(rows->ItemList());
        Async::Detach(std::move(merge));
    }
}

QCoro::Task<> LineupsTabViewModel::LoadGenericLineupsAsync()
{
    QPointer<LineupsTabViewModel> self(this);
    // A local copy keeps the match alive across the wait and lets the request and the rows use the
    // same one.
    auto event = _event;
    const QString id = QString::number(event->Id);
    BeginLoad();
    auto request = _dataService->GetEventLineupsAsync(id);
    auto lineups = co_await request;
    if (!self)
        co_return;
    // A reply counts as content only with both sides present, which is also what makes the
    // dereferences below valid.
    if (EndLoadFor(lineups, lineups && lineups->Home() && lineups->Away()) != LoadResult::Content)
        co_return;

    // The sport is written into the shared player objects first, because the pitch and the list
    // rows are built from these same entries.
    for (const auto* side : { &*lineups->Home(), &*lineups->Away() }) {
        for (const auto& entry : *side) {
            if (entry && entry->Player)
                entry->Player->SetSport(event->Sport);
        }
    }

    // The pitch is settled before the rows, since its existence decides whether the list includes
    // the starters. A later qualifying reply updates the pitch already shown, so the
    // InteractiveLineups property keeps its object.
    if (QualifiesForPitch(*lineups)) {
        auto context = std::make_shared<ModelWrapperContext<API::Model::EventLineups>>(lineups);
        context->WithPropertyOfType<EventPtr>(event);
        auto pitch = _viewModelFactory->CreateViewModel<InteractiveLineupsViewModel>(context);
        if (!_interactiveLineups)
            SetProperty(_interactiveLineups, pitch, &LineupsTabViewModel::InteractiveLineupsChanged);
        else
            _interactiveLineups->Update(pitch.get());
    }

    // With a pitch the list holds only team rows and benches: sides of 18 entries give 1 + 7 rows
    // each, 16 in all. Without one it is 1 + 18 each, 38 in all.
    auto rows = CreateLineupsViewModelCollection(lineups, event->HomeTeam, event->AwayTeam, _interactiveLineups == nullptr);
    const bool hasRows = rows->Count() > 0;
    SetItemsOrMerge(rows);

    if (hasRows && event->HasEventPlayerStatistics && event->Sport && *event->Sport == *Sport::Football()) {
        const auto& tournament = event->Tournament;
        // Falls back to Name only when UniqueName is null; an empty but non-null UniqueName is
        // used. Without a tournament the message gets an empty name.
        const QString name = tournament ? (tournament->UniqueName.isNull() ? tournament->Name : tournament->UniqueName) : QString();
        SetProperty(_playerRatingsInfoMessage, Localization::Strings::PlayerRatingsInfoMessage().arg(name),
            &LineupsTabViewModel::PlayerRatingsInfoMessageChanged);
    }
}

ViewModelCollection::Item LineupsTabViewModel::CreateTeamRow(const std::shared_ptr<Team>& team)
{
    return _viewModelFactory->CreateViewModel<TeamViewModel>(std::make_shared<ModelWrapperContext<Team>>(team));
}

// Writes the side's substitutions and incidents into the shared entries first, then appends one
// row per entry. A side without entries adds nothing, so its team row stands alone.
void LineupsTabViewModel::AddSide(ViewModelCollection::Items& rows, const LineupsPtr& lineups, bool home, bool includeStarters)
{
    const auto& substitutes = home ? lineups->HomeSubstitutes : lineups->AwaySubstitutes;
    const auto& incidents = home ? lineups->HomeIncidents : lineups->AwayIncidents;
    const auto& entries = home ? lineups->Home() : lineups->Away();
    if (!entries)
        return;

    // The substitutes are keyed by the id of the player coming on, so the one going off needs an
    // index of his own. Key "10" with Time 60 and PlayerOut id 7 gives timeOn["10"] = 60,
    // playerOff["10"] = player 7 and timeOff["7"] = 60.
    QHash<QString, int> timeOn;
    QHash<QString, std::shared_ptr<API::Model::Player>> playerOff;
    QHash<QString, int> timeOff;
    if (substitutes) {
        for (const auto& [key, substitute] : *substitutes) {
            // A substitution without a time is left out altogether, so neither of its players is
            // marked.
            if (!substitute || !substitute->Time)
                continue;
            timeOn.insert(key, *substitute->Time);
            playerOff.insert(key, substitute->PlayerOut);
            if (substitute->PlayerOut)
                timeOff.insert(QString::number(substitute->PlayerOut->Id), *substitute->Time);
        }
    }

    // Entries without a player keep their row but take no substitution or incident.
    for (const auto& entry : *entries) {
        if (!entry || !entry->Player)
            continue;
        const QString key = QString::number(entry->Player->Id);
        // Cleared first, so an entry with no match among the incidents ends up without any.
        entry->Incidents = std::nullopt;
        if (incidents) {
            if (const auto* found = incidents->Find(key))
                entry->Incidents = *found;
        }
        // Tested apart from timeOff, because a player who came on can be taken off later and then
        // carries both marks.
        if (timeOn.contains(key)) {
            entry->IsSubstitutedIn = true;
            entry->SubstitutedInTime = timeOn.value(key);
            entry->SubstitutedInForPlayer = playerOff.value(key);
        }
        if (timeOff.contains(key)) {
            entry->IsSubstitutedOut = true;
            entry->SubstitutedOutTime = timeOff.value(key);
        }
    }

    // Skips the eleven starters when the pitch shows them: 18 entries start at index 11 and give
    // seven rows. With fewer than eleven the start equals the size, so the loop adds none.
    const qsizetype first = includeStarters ? 0 : (entries->size() >= 11 ? 11 : entries->size());
    const auto sport = _event && _event->HomeTeam ? _event->HomeTeam->Sport : nullptr;
    const auto side = home ? PlayerViewModel::MatchSide::Home : PlayerViewModel::MatchSide::Away;
    for (qsizetype i = first; i < entries->size(); ++i) {
        const auto& entry = entries->at(i);
        // Null entries get no row, whereas an entry without a player does.
        if (!entry)
            continue;
        auto context = std::make_shared<ModelWrapperContext<LineupsPlayer>>(entry);
        context->WithPropertyOfType<std::shared_ptr<Sport>>(sport);
        context->WithPropertyOfType<PlayerViewModel::MatchSide>(side);
        rows.push_back(_viewModelFactory->CreateViewModel<LineupsPlayerViewModel>(context));
    }
}

std::shared_ptr<ViewModelCollection> LineupsTabViewModel::CreateLineupsViewModelCollection(const LineupsPtr& lineups,
    const std::shared_ptr<Team>& homeTeam, const std::shared_ptr<Team>& awayTeam, bool includeStarters)
{
    ViewModelCollection::Items rows;
    // Manager and side flag are set on the shared team before its row is created from it. A
    // missing team still gets its row, which keeps the home block and the away block apart.
    if (homeTeam) {
        homeTeam->Manager = lineups->HomeManager;
        homeTeam->IsHomeTeam = true;
    }
    if (awayTeam)
        awayTeam->Manager = lineups->AwayManager;
    rows.push_back(CreateTeamRow(homeTeam));
    AddSide(rows, lineups, true, includeStarters);
    if (awayTeam)
        awayTeam->IsAwayTeam = true;
    rows.push_back(CreateTeamRow(awayTeam));
    AddSide(rows, lineups, false, includeStarters);
    return std::make_shared<ViewModelCollection>(std::move(rows));
}

QCoro::Task<> LineupsTabViewModel::LoadBasketballLineupsAsync()
{
    QPointer<LineupsTabViewModel> self(this);
    auto event = _event;
    const QString id = QString::number(event->Id);
    BeginLoad();
    auto request = _dataService->GetEventPlayerStatisticsAsync(id);
    auto lineups = co_await request;
    if (!self)
        co_return;
    if (EndLoadFor(lineups, true) == LoadResult::Failed)
        co_return;
    // Kept for SortSelectorOnPropertyChanged, which rebuilds the rows from this reply without
    // asking the service again.
    _currentEventLineups = lineups;
    SetItemsOrMerge(CreateBasketballLineupsViewModelCollection(lineups, event->HomeTeam, event->AwayTeam));
}

// Takes the member by reference and fills it on first use. Later builds reuse the selector, so the
// chosen order survives a refresh and the signal is connected only once.
LineupsTabViewModel::SortSelectorPtr LineupsTabViewModel::EnsureSortSelector(SortSelectorPtr& selector)
{
    if (!selector) {
        selector = _viewModelFactory->CreateViewModel<BasketballLineupsSortSelectorViewModel>();
        connect(selector.get(), &Infrastructure::PropertyChangedBase::PropertyChanged, this,
            &LineupsTabViewModel::SortSelectorOnPropertyChanged);
    }
    return selector;
}

std::shared_ptr<ViewModelCollection> LineupsTabViewModel::CreateBasketballLineupsViewModelCollection(
    const LineupsPtr& lineups, const std::shared_ptr<Team>& homeTeam, const std::shared_ptr<Team>& awayTeam)
{
    ViewModelCollection::Items rows;
    if (homeTeam) {
        homeTeam->Manager = lineups->HomeManager;
        homeTeam->IsHomeTeam = true;
    }
    if (awayTeam)
        awayTeam->Manager = lineups->AwayManager;
    rows.push_back(CreateTeamRow(homeTeam));
    // Must come before the player rows: on the first build this call creates the selector whose
    // CurrentSortType the next line reads.
    rows.push_back(EnsureSortSelector(_homeSortSelector));
    for (auto& row : CreatePlayerListBySortType(lineups->Home(), _homeSortSelector->CurrentSortType()))
        rows.push_back(std::move(row));
    if (awayTeam)
        awayTeam->IsAwayTeam = true;
    rows.push_back(CreateTeamRow(awayTeam));
    rows.push_back(EnsureSortSelector(_awaySortSelector));
    for (auto& row : CreatePlayerListBySortType(lineups->Away(), _awaySortSelector->CurrentSortType()))
        rows.push_back(std::move(row));
    return std::make_shared<ViewModelCollection>(std::move(rows));
}

// Pairs each row with its figures, colours the three columns, sorts the pairs and returns only the
// rows. Absent players give an empty list.
ViewModelCollection::Items LineupsTabViewModel::CreatePlayerListBySortType(const std::optional<PlayerList>& players, SortType sortType)
{
    struct Entry
    {
        std::shared_ptr<BasketballLineupsPlayerViewModel> row;
        int points = 0;
        int assists = 0;
        int rebounds = 0;
    };
    std::vector<Entry> entries;
    if (players) {
        for (const auto& player : *players) {
            if (!player)
                continue;
            Entry entry;
            entry.row = _viewModelFactory->CreateViewModel<BasketballLineupsPlayerViewModel>(
                std::make_shared<ModelWrapperContext<LineupsPlayer>>(player));
            // A player without statistics keeps zeros, so he stays in the list and sorts behind
            // those with positive figures.
            if (player->Statistics) {
                entry.points = player->Statistics->Points;
                entry.assists = player->Statistics->Assists;
                entry.rebounds = player->Statistics->Rebounds;
            }
            entries.push_back(std::move(entry));
        }
    }

    // The sorted column stands out.
    const Brush& highlighted = Constants::QorvalynxGreenCBrush();
    const Brush& plain = Constants::QorvalynxBlack40Brush();
    for (auto& entry : entries) {
        entry.row->SetPointsForeground(sortType == SortType::ByPoints ? highlighted : plain);
        entry.row->SetAssistsForeground(sortType == SortType::ByAssists ? highlighted : plain);
        entry.row->SetReboundsForeground(sortType == SortType::ByRebounds ? highlighted : plain);
    }

    // Names are compared by the locale's rules, not by character code, which would put accented
    // initials after Z.
    QCollator collator;
    auto byName = [&](const Entry& left, const Entry& right) { return collator.compare(left.row->PlayerName(), right.row->PlayerName()) < 0; };
    // Figures sort from high to low and names upwards as the last tie-break; entries equal in
    // everything keep the reply's order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& left, const Entry& right) {
        switch (sortType) {
        // Ties on assists go to points, then rebounds. A player with 5 assists and 20 points comes
        // before one with 5 assists and 12 points.
        case SortType::ByAssists:
            if (left.assists != right.assists)
                return left.assists > right.assists;
            if (left.points != right.points)
                return left.points > right.points;
            if (left.rebounds != right.rebounds)
                return left.rebounds > right.rebounds;
            return byName(left, right);
        // Ties on rebounds go to points and then straight to the name; assists play no part.
        case SortType::ByRebounds:
            if (left.rebounds != right.rebounds)
                return left.rebounds > right.rebounds;
            if (left.points != right.points)
                return left.points > right.points;
            return byName(left, right);
        case SortType::ByPoints:
        default:
            if (left.points != right.points)
                return left.points > right.points;
            return byName(left, right);
        }
    });

    ViewModelCollection::Items rows;
    // The rows are moved out only now, after the sort, because byName reads PlayerName through
    // them.
    for (auto& entry : entries)
        rows.push_back(std::move(entry.row));
    return rows;
}

void LineupsTabViewModel::SortSelectorOnPropertyChanged(const QString& propertyName)
{
    // PropertyChanged reports other properties of the selector too, so the name is checked. Before
    // the first rows are in place there is nothing to reorder.
    if (propertyName != QLatin1String("CurrentSortType") || !_currentEventLineups || !_event || !Items())
        return;
    // Rebuilds both teams, though only one selector changed; the other side keeps its order, since
    // its own selector is read again.
    auto rows = CreateBasketballLineupsViewModelCollection(_currentEventLineups, _event->HomeTeam, _event->AwayTeam);
    auto merge = Items()->Update(rows->ItemList());
    Async::Detach(std::move(merge));
}

} // namespace Qorvalynx::ViewModels::Tabs
