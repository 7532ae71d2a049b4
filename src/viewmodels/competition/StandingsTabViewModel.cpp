/*
 * Loads standings for a league, a match or a team and turns them into one flat list of headers,
 * rows and notes. Messages fill in the team, competition, season and match, and LoadStandings
 * picks its source from the parent page and from what has arrived. Each successful load leaves a
 * function in _standingsFunction that holds the reply, so switching between all, home and away
 * rebuilds the list without a new request. On a team page LoadTeamStandings also fetches the
 * team's competitions and loads the table of the chosen one.
 */
#include "viewmodels/competition/StandingsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/Promotion.h"
#include "api/model/TeamTournament.h"
#include "api/model/TieBreakingRules.h"
#include "api/model/TournamentDescription.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "viewmodels/common/FavoritesForwarding.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/common/Translations.h"
#include "viewmodels/competition/TournamentDescriptionViewModel.h"
#include "viewmodels/competition/TournamentTableHeaderViewModel.h"
#include "viewmodels/competition/TournamentTableInfoViewModel.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/competition/CompetitionShareText.h"
#include "viewmodels/team/TeamDetailsPageViewModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Promotion;
using Qorvalynx::API::Model::TournamentTable;
using Qorvalynx::API::Model::TournamentTableRow;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Localization::Strings;
using Qorvalynx::ViewModels::Contexts::ApplicationContext;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

// The fixed colour slots of the service's promotion ids.
const QHash<int, int>& FixedPromotionColorIndexes()
{
    // Two ids can share a slot: 3 and 26 both give 3. An id that is not in this table gets a
    // running number in CreatePromotionColorIndexMappings.
    static const QHash<int, int> table { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 26, 3 }, { 4, 4 },
                                         { 27, 4 }, { 8, 7 }, { 28, 7 }, { 7, 8 } };
    return table;
}

int StandingsPromotionId(const QString& key, const std::shared_ptr<Promotion>& promotion)
{
    // The record's own id is preferred. The map key is used only for a null record, and a key that
    // is not a number gives 0.
    if (promotion)
        return promotion->Id;
    return key.toInt();
}

// Returns the base type so that headers, rows and footnotes can share one list. TModel is deduced
// from the context, so callers name only the view model type.
template<typename T, typename TModel>
std::shared_ptr<ViewModel> MakeStandingsItem(Infrastructure::IViewModelFactory& factory,
                                             const std::shared_ptr<ModelWrapperContext<TModel>>& context)
{
    return factory.CreateViewModel<T, TModel>(context);
}

} // namespace

StandingsTabViewModel::StandingsTabViewModel()
    : _eventAggregator(IoC::Resolve<Infrastructure::IEventAggregator>())
    , _dataService(IoC::Resolve<API::IDataService>())
    , _viewModelFactory(IoC::Resolve<Infrastructure::IViewModelFactory>())
    , _applicationSettings(IoC::Resolve<Settings::IApplicationSettings>())
    , _showAllCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowStandings(StandingsType::All); }))
    , _showHomeCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowStandings(StandingsType::Home); }))
    , _showAwayCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowStandings(StandingsType::Away); }))
    , _tournamentChangedCommand(std::make_unique<Infrastructure::RelayCommand<QObject*>>([this](QObject* parameter) {
        // The command is given a plain object pointer, while the tab needs the shared pointer that
        // owns the object. An object that is not one of the team's competitions is ignored.
        for (const auto& tournament : _teamTournaments) {
            if (tournament.get() == parameter) {
                OnTournamentChanged(tournament);
                return;
            }
        }
    }))
{
    // The tab starts with the overall table marked. The home and away picker stays hidden until a
    // reply has a table with such standings.
    SetShowAllStandings(true);
    SetHomeAwayPickerVisibility(Visibility::Collapsed);
    SetFollowViewVisibility(Visibility::Collapsed);
    _eventAggregator->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

StandingsTabViewModel::~StandingsTabViewModel()
{
    // OnClose unsubscribes as well; this covers a tab that is destroyed without being closed.
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

QString StandingsTabViewModel::Header() const
{
    return Strings::DetailsPageViewStandings();
}

bool StandingsTabViewModel::IgnoresMessages() const
{
    // While the parent screen is inactive, team, competition, season and match messages are
    // dropped, so they cannot replace this page's data. Without a parent screen they are taken.
    auto* parent = qobject_cast<BaseScreen*>(Parent());
    return parent && !parent->IsActive();
}

void StandingsTabViewModel::Handle(const TeamPtr& team)
{
    if (!team || IgnoresMessages())
        return;
    auto item = _viewModelFactory->CreateViewModel<Items::TeamViewModel, API::Model::Team>(
        std::make_shared<ModelWrapperContext<API::Model::Team>>(team));
    // An existing view model is updated in place, so whatever is bound to it keeps its object;
    // only the first message sets a new one.
    if (const auto current = Team())
        current->Update(item.get());
    else
        SetTeam(item);
    if (team->Tournament)
        HandleTournament(team->Tournament);
}

void StandingsTabViewModel::Handle(const TournamentPtr& tournament)
{
    if (!tournament || IgnoresMessages())
        return;
    HandleTournament(tournament);
}

// Shared by the team, competition and match handlers. It checks neither for null nor for an
// inactive page, so callers must have done both.
void StandingsTabViewModel::HandleTournament(const TournamentPtr& tournament)
{
    auto item = _viewModelFactory->CreateViewModel<Items::TournamentViewModel, API::Model::Tournament>(
        std::make_shared<Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(tournament,
                                                                                           tournament->Sport()));
    if (const auto current = Tournament())
        current->Update(item.get());
    else
        SetTournament(item);
}

void StandingsTabViewModel::Handle(const SeasonPtr& season)
{
    if (!season || IgnoresMessages())
        return;
    // Unlike the team and the competition, the season's view model is replaced by each message.
    SetSeason(_viewModelFactory->CreateViewModel<Items::SeasonViewModel, API::Model::Season>(
        std::make_shared<ModelWrapperContext<API::Model::Season>>(season)));
}

void StandingsTabViewModel::Handle(const EventPtr& event)
{
    if (!event || IgnoresMessages())
        return;
    auto context = std::make_shared<ModelWrapperContext<API::Model::Event>>(event);
    context->WithPropertyOfType<ApplicationContext>(ApplicationContext::Standings);
    auto item = _viewModelFactory->CreateViewModel<Items::EventViewModel, API::Model::Event>(context);
    if (const auto current = Event())
        current->Update(item.get());
    else
        SetEvent(item);
    if (event->Tournament) {
        // The sport must be set first, because HandleTournament reads it from the competition when
        // it builds the context.
        event->Tournament->SetSport(event->Sport);
        HandleTournament(event->Tournament);
    }
}

void StandingsTabViewModel::Handle(const FavoritesChangedMessage& message)
{
    if (const auto tournament = Tournament())
        Items::ForwardFavoritesChanged(std::static_pointer_cast<QObject>(tournament), message);
}

bool StandingsTabViewModel::IsFullStandingsEnabled() const
{
    return _applicationSettings->IsFullStandingsEnabled();
}

void StandingsTabViewModel::SetIsFullStandingsEnabled(bool value)
{
    // The setting is stored before anyone is told, so a listener that reads the property back gets
    // the new value. Then the headers and rows already in the list are told one by one; footnotes
    // and other items are passed over, and nothing is requested.
    _applicationSettings->SetIsFullStandingsEnabled(value);
    NotifyOfPropertyChange(QStringLiteral("IsFullStandingsEnabled"));
    const auto items = Items();
    if (!items)
        return;
    for (const auto& item : items->ItemList()) {
        if (auto* header = dynamic_cast<Items::Standings::TournamentTableHeaderViewModel*>(item.get()))
            header->UpdateFullStandingsData();
        else if (auto* row = dynamic_cast<Items::Standings::TournamentTableRowViewModel*>(item.get()))
            row->UpdateFullStandingsData();
    }
}

void StandingsTabViewModel::ShowStandings(StandingsType view)
{
    // Choosing the current view again does nothing, which avoids rebuilding the same list.
    if (view == _currentView)
        return;
    SetShowAllStandings(view == StandingsType::All);
    SetShowHomeStandings(view == StandingsType::Home);
    SetShowAwayStandings(view == StandingsType::Away);
    // The view is remembered even if no table has been loaded yet; the next load then builds its
    // list for it.
    _currentView = view;
    if (_standingsFunction && Items())
        Async::Detach(Items()->Update(_standingsFunction(view)));
}

void StandingsTabViewModel::OnTournamentChanged(const std::shared_ptr<Items::TournamentViewModel>& tournament)
{
    // The choice must be set before the load starts, since LoadTeamStandings reads it from
    // CurrentTournament. Clearing the list keeps the previous competition's rows from showing
    // under the new one while the request runs.
    SetCurrentTournament(tournament);
    if (const auto items = Items())
        items->Clear();
    Async::Detach(LoadTeamStandings());
}

void StandingsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    // A loaded tab keeps its rows when it is activated again; OnRefresh has no such check and
    // loads each time.
    if (IsLoaded())
        return;
    Async::Detach(RunTaskAsync([this] { return LoadStandings(); }));
}

void StandingsTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadStandings(); }));
}

void StandingsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    _eventAggregator->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void StandingsTabViewModel::OnShare()
{
    const auto event = Event();
    // The shared text comes from the match, so a tab without one passes an empty string.
    const auto record = event ? event->Model() : nullptr;
    Pages::CompetitionShareText::Share(record ? record->ToString() : QString());
}

void StandingsTabViewModel::SetHomeAwayPickerFrom(const StandingsReply& reply)
{
    // One table with home and away standings is enough to show the picker for the whole list. A
    // null reply hides it.
    bool homeAway = false;
    if (reply) {
        for (const auto& table : *reply)
            homeAway = homeAway || (table && table->HasHomeAwayStandings);
    }
    SetHomeAwayPickerVisibility(homeAway ? Visibility::Visible : Visibility::Collapsed);
}

QCoro::Task<> StandingsTabViewModel::MergeIntoItems(ItemList items)
{
    // The first result creates the collection and later ones update it in place, so an empty list
    // given here removes the rows shown before.
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(items)));
        co_return;
    }
    auto update = Items()->Update(std::move(items));
    co_await update;
}

// Takes the first source that fits: the team on a team page, then a competition together with its
// season, then a match. A competition without a season does not count, so such a tab falls through
// to the match if it has one.
QCoro::Task<> StandingsTabViewModel::LoadStandings()
{
    QPointer<StandingsTabViewModel> self(this);
    BeginLoad();
    if (qobject_cast<Pages::TeamDetailsPageViewModel*>(Parent())) {
        co_await LoadTeamStandings();
        // LoadTeamStandings has already ended the load when its request got no answer. Going on
        // would replace that failed state with an empty or content state.
        if (!self || LastLoadFailed())
            co_return;
    } else {
        // Left unset when there is nothing to load from, in which case the list is not touched.
        // That differs from a result that is set but empty, which clears the list.
        std::optional<ItemList> result;
        // The records are taken before the first wait, so a message that arrives during a request
        // does not change what this load asks for.
        const auto tournament = Tournament() ? Tournament()->Model() : nullptr;
        const auto season = Season() ? Season()->Model() : nullptr;
        const auto event = Event() ? Event()->Model() : nullptr;
        StandingsReply reply;
        if (tournament && season) {
            if (tournament->UniqueId) {
                auto request = _dataService->GetUniqueTournamentSeasonStandingsAsync(
                    QString::number(*tournament->UniqueId), QString::number(season->Id));
                reply = co_await request;
            } else {
                auto request = _dataService->GetTournamentSeasonStandingsAsync(QString::number(tournament->Id),
                                                                               QString::number(season->Id));
                reply = co_await request;
            }
            if (!self)
                co_return;
            if (!reply) {
                // No answer: the table shown stays (marked as not current), no empty state.
                EndLoad(LoadResult::Failed);
                co_return;
            }
            // The reply is held by the function, so ShowStandings can build another view from it
            // later. No teams are passed, so no row's home or away mark is set.
            _standingsFunction = [reply](StandingsType view) { return CreateStandingsItems(reply, view, nullptr, nullptr); };
        } else if (event) {
            // A match whose competition has no season sends no request. The reply stays null, the
            // built list is empty, and the tab ends in the empty state.
            const auto eventTournament = event->Tournament;
            if (eventTournament && eventTournament->Season) {
                auto request = _dataService->GetTournamentSeasonStandingsAsync(
                    QString::number(eventTournament->Id), QString::number(eventTournament->Season->Id));
                reply = co_await request;
                if (!self)
                    co_return;
                if (!reply) {
                    EndLoad(LoadResult::Failed);
                    co_return;
                }
            }
            const auto home = event->HomeTeam;
            const auto away = event->AwayTeam;
            _standingsFunction = [reply, home, away](StandingsType view) {
                return CreateStandingsItems(reply, view, home, away);
            };
        }
        // The second condition matters when a function is left from an earlier load: without a
        // source in this load it must not be run again.
        if (_standingsFunction && ((tournament && season) || event)) {
            // The worker gets copies of the function and the view, so it does not read members
            // that ShowStandings may change in the meantime.
            const auto function = _standingsFunction;
            const auto view = _currentView;
            auto build = Async::RunOnThreadPool([function, view] { return function(view); });
            result = co_await build;
            if (!self)
                co_return;
            SetHomeAwayPickerFrom(reply);
        } else {
            SetHomeAwayPickerVisibility(Visibility::Collapsed);
        }
        if (result) {
            co_await MergeIntoItems(std::move(*result));
            if (!self)
                co_return;
        }
    }
    // The team branch also arrives here when it did not fail, so both ways of loading share the
    // same final state.
    SetShowEmptyState(!Items() || Items()->Count() == 0);
    EndLoad(ShowEmptyState() ? LoadResult::Empty : LoadResult::Content);
    // Each failed load returns before this line, so it does not mark the tab as loaded here.
    SetIsLoaded(true);
}

// Runs as part of LoadStandings and also alone after a change of competition. It reports only a
// failure itself; the final state of a successful load is set by LoadStandings.
QCoro::Task<> StandingsTabViewModel::LoadTeamStandings()
{
    QPointer<StandingsTabViewModel> self(this);
    const auto teamItem = Team();
    const auto team = teamItem ? teamItem->Model() : nullptr;
    if (!team)
        co_return;
    // The competitions are requested only while the list is empty. Later calls go straight to the
    // table, so a refresh keeps the competition the user has chosen.
    if (_teamTournaments.empty()) {
        auto request = _dataService->GetTeamTournamentsAsync(QString::number(team->Id));
        const auto reply = co_await request;
        if (!self)
            co_return;
        if (!reply) {
            EndLoad(LoadResult::Failed);
            co_return;
        }
        if (!reply->isEmpty()) {
            for (const auto& entry : *reply) {
                if (!entry || !entry->Tournament)
                    continue;
                // The reply holds the season beside the competition, while the request below reads
                // it from the competition, so it is copied over together with the team's sport.
                entry->Tournament->SetSport(team->Sport);
                entry->Tournament->Season = entry->Season;
                _teamTournaments.push_back(
                    _viewModelFactory->CreateViewModel<Items::TournamentViewModel, API::Model::Tournament>(
                        std::make_shared<Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(
                            entry->Tournament, team->Sport)));
            }
            // The list is announced before its first entry becomes current, so a listener already
            // knows the entry when the selection changes.
            emit TeamTournamentsChanged();
            if (!_teamTournaments.empty())
                SetCurrentTournament(_teamTournaments.front());
        }
    }
    const auto current = CurrentTournament();
    const auto tournament = current ? current->Model() : nullptr;
    // With no competition to show, the rows and the load state are left as they are.
    if (!tournament)
        co_return;
    StandingsReply reply;
    if (tournament->Season) {
        auto request = _dataService->GetTournamentSeasonStandingsAsync(QString::number(tournament->Id),
                                                                       QString::number(tournament->Season->Id));
        reply = co_await request;
        if (!self)
            co_return;
        if (!reply) {
            EndLoad(LoadResult::Failed);
            co_return;
        }
    }
    // The team is passed in the home team's place, so its own row gets the IsHomeTeam mark. If the
    // competition has no season the reply is null and the function gives an empty list.
    _standingsFunction = [reply, team](StandingsType view) { return CreateStandingsItems(reply, view, team, nullptr); };
    ItemList items = _standingsFunction(_currentView);
    SetHomeAwayPickerFrom(reply);
    co_await MergeIntoItems(std::move(items));
}

QList<QObject*> StandingsTabViewModel::TeamTournamentsObjects() const
{
    // The pointers do not own their objects; they are valid only as long as _teamTournaments holds
    // the view models.
    QList<QObject*> result;
    for (const auto& tournament : _teamTournaments)
        result.append(tournament.get());
    return result;
}

// Gives each promotion id of one table a colour index. Ids in the fixed table keep their slot, and
// the others are numbered in the order of the map.
QHash<int, int> StandingsTabViewModel::CreatePromotionColorIndexMappings(
    const std::optional<API::JsonMap<std::shared_ptr<Promotion>>>& promotions)
{
    QHash<int, int> mapping;
    if (!promotions || promotions->IsEmpty())
        return mapping;
    const auto& fixed = FixedPromotionColorIndexes();
    // Running numbers start at 1, or at 5 as soon as one promotion uses a fixed slot from 1 to 4.
    // Ids 1, 50 and 8 give slots 1, 5 and 7; ids 8 and 50 alone give 7 and 1, because slot 7 does
    // not move the start.
    int nextIndex = 1;
    for (const auto& [key, promotion] : *promotions) {
        const int index = fixed.value(StandingsPromotionId(key, promotion), 0);
        if (index >= 1 && index <= 4) {
            nextIndex = 5;
            break;
        }
    }
    for (const auto& [key, promotion] : *promotions) {
        const int id = StandingsPromotionId(key, promotion);
        if (fixed.contains(id))
            mapping.insert(id, fixed.value(id));
        else
            mapping.insert(id, nextIndex++);
    }
    return mapping;
}

// Builds, for each table, its header, the sorted rows, the promotion info, the rows' footnotes,
// the table's footnotes and the tie-breaking rules, in that order. It uses no state of the tab,
// which lets LoadStandings run it on a worker thread. It does write into the records of the reply,
// and the same records are used again when another view is built.
StandingsTabViewModel::ItemList StandingsTabViewModel::CreateStandingsItems(const StandingsReply& reply, StandingsType view,
                                                                            const TeamPtr& homeTeam, const TeamPtr& awayTeam)
{
    ItemList items;
    if (!reply)
        return items;
    auto factory = IoC::Resolve<Infrastructure::IViewModelFactory>();
    for (const auto& table : *reply) {
        if (!table)
            continue;
        // A season the competition already has is kept; only a missing one is taken from the
        // table.
        if (table->Tournament && !table->Tournament->Season)
            table->Tournament->Season = table->Season;
        items.push_back(MakeStandingsItem<Items::Standings::TournamentTableHeaderViewModel>(
            *factory, std::make_shared<ModelWrapperContext<TournamentTable>>(table)));
        const QHash<int, int> colorIndexes = CreatePromotionColorIndexMappings(table->Promotions);
        ItemList footnotes;
        if (table->TableRows) {
            // Sorting works on this separate list, so the order inside the reply stays as it came
            // and null rows are dropped before the comparison reads them.
            QList<std::shared_ptr<TournamentTableRow>> rows;
            for (const auto& row : *table->TableRows) {
                if (row)
                    rows.append(row);
            }
            // Points to the field to sort by. A home or away view falls back to the overall
            // position when the table has no columns for that view.
            std::optional<int> TournamentTableRow::*number = &TournamentTableRow::PositionNumber;
            if (view == StandingsType::Home && table->HomeTableKeys && !table->HomeTableKeys->IsEmpty())
                number = &TournamentTableRow::HomePositionNumber;
            else if (view == StandingsType::Away && table->AwayTableKeys && !table->AwayTableKeys->IsEmpty())
                number = &TournamentTableRow::AwayPositionNumber;
            // Rows without a number come first, and rows that compare equal keep the order of the
            // reply: positions 2, none, 1 become none, 1, 2. Treating two missing numbers as equal
            // keeps the ordering valid for the sort.
            std::stable_sort(rows.begin(), rows.end(), [number](const auto& left, const auto& right) {
                const auto& a = (*left).*number;
                const auto& b = (*right).*number;
                if (!a || !b)
                    return !a && b.has_value();
                return *a < *b;
            });
            for (const auto& row : rows) {
                const auto& team = row->Team;
                if (team)
                    team->Sport = table->Sport;
                // The row's view model is given only the row, so the column orders kept on the
                // table have to be copied into each row first.
                row->TableKeysOrder = table->TableKeysOrder;
                row->HomeTableKeysOrder = table->HomeTableKeysOrder;
                row->AwayTableKeysOrder = table->AwayTableKeysOrder;
                row->FilteredTableKeysOrder = table->FilteredTableKeysOrder;
                row->FilteredHomeTableKeysOrder = table->FilteredHomeTableKeysOrder;
                row->FilteredAwayTableKeysOrder = table->FilteredAwayTableKeysOrder;
                if (row->Promotion) {
                    if (colorIndexes.contains(row->Promotion->Id))
                        row->Promotion->PromotionColorIndex = colorIndexes.value(row->Promotion->Id);
                    // A row's promotion can come without translated names. They are then taken
                    // from the table's promotion with the same id, if there is one, because
                    // PromotionViewModel looks for them on the record it is given.
                    if (!row->Promotion->NameTranslations && table->Promotions) {
                        if (const auto* tablePromotion = table->Promotions->Find(QString::number(row->Promotion->Id));
                            tablePromotion && *tablePromotion)
                            row->Promotion->NameTranslations = (*tablePromotion)->NameTranslations;
                    }
                }
                // Footnotes are collected aside so that they follow the last row instead of
                // splitting the table. Each carries its team's name, or an empty text if the row
                // has no team.
                if (row->Descriptions) {
                    for (const auto& description : *row->Descriptions) {
                        if (!description)
                            continue;
                        auto context = std::make_shared<ModelWrapperContext<API::Model::TournamentDescription>>(description);
                        context->WithPropertyOfType<QString>(team ? team->Name : QString());
                        footnotes.push_back(MakeStandingsItem<Items::Standings::TournamentDescriptionViewModel>(*factory, context));
                    }
                }
                if (team) {
                    // Each mark is written only when the matching team was given; otherwise the
                    // value already in the record stays.
                    if (homeTeam)
                        team->IsHomeTeam = team->Id == homeTeam->Id;
                    if (awayTeam)
                        team->IsAwayTeam = team->Id == awayTeam->Id;
                }
                // Must be set before the view model is created from the row. The record is shared
                // between views, so each build writes its own view over the last one.
                row->StandingsType = view;
                items.push_back(MakeStandingsItem<Items::Standings::TournamentTableRowViewModel>(
                    *factory, std::make_shared<ModelWrapperContext<TournamentTableRow>>(row)));
            }
        }
        ItemList tableFootnotes;
        if (table->Descriptions) {
            for (const auto& description : *table->Descriptions) {
                if (description)
                    tableFootnotes.push_back(MakeStandingsItem<Items::Standings::TournamentDescriptionViewModel>(
                        *factory, std::make_shared<ModelWrapperContext<API::Model::TournamentDescription>>(description)));
            }
        }
        // The info item is added only for a table that has promotions.
        if (table->Promotions && !table->Promotions->IsEmpty())
            items.push_back(factory->CreateViewModel<Items::Standings::TournamentTableInfoViewModel>());
        items.insert(items.end(), footnotes.begin(), footnotes.end());
        items.insert(items.end(), tableFootnotes.begin(), tableFootnotes.end());
        // Rules that are missing or only white space add no item. A translation is preferred, and
        // the original text is used only when the translation is null.
        if (table->TieBreakingRules && !table->TieBreakingRules->Rules.trimmed().isEmpty()) {
            const QString translated = Items::TranslationFor(table->TieBreakingRules->RulesTranslations);
            items.push_back(factory->CreateViewModel<Items::InfoItemViewModel>(std::make_shared<Contexts::InfoItemViewModelContext>(
                !translated.isNull() ? translated : table->TieBreakingRules->Rules, true)));
        }
    }
    return items;
}

} // namespace Qorvalynx::ViewModels::Tabs
