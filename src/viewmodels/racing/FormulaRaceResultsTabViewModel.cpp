/*
 * Fills the results tab of a race page: it turns one fetched race record into five selectable
 * session entries and the entry shown into header and driver rows. A race arrives through Handle,
 * activation or refresh runs LoadRaceResults, and that leads to LoadResultsForCurrentSession,
 * which picks the row builder by session type. The entry shown and the rows are shared state: when
 * the rows are cleared first, a load makes a new collection, and when they are kept, it merges
 * into the old one. Work runs in detached coroutines, so code after an await first checks that the
 * tab still exists.
 */
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"

#include "api/client/IDataService.h"
#include "api/model/FormulaRace.h"
#include "api/model/FormulaSessionDriver.h"
#include "api/model/Status.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/ItemFormatting.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverHeaderViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"

#include <QPointer>

#include <list>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::FormulaSessionDriver;
using Qorvalynx::API::Model::Status;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Items::FormulaSessionDriverHeaderViewModel;
using Qorvalynx::ViewModels::Items::FormulaSessionDriverViewModel;

namespace Qorvalynx::ViewModels::Tabs {

namespace {

using FormulaHeaderType = FormulaSessionDriverHeaderViewModel::FormulaSessionDriverHeaderType;
using FormulaDriverType = FormulaSessionDriverViewModel::FormulaSessionDriverType;
using FormulaDriverResult = std::shared_ptr<FormulaSessionDriver>;

// Compares the status values, not the pointers, so two separate Status objects can match. A
// missing session or a session without a status matches nothing; the status passed in must not be
// null, since it is dereferenced.
bool FormulaSessionHasStatus(const std::shared_ptr<API::Model::FormulaSession>& session, const std::shared_ptr<Status>& status)
{
    return session && session->Status && *session->Status == *status;
}

// Anything other than finished or in progress counts as not started, including a missing session
// or status.
bool FormulaSessionHasStarted(const std::shared_ptr<API::Model::FormulaSession>& session)
{
    return FormulaSessionHasStatus(session, Status::Finished()) || FormulaSessionHasStatus(session, Status::InProgress());
}

// The header type travels inside the context, stored by its C++ type, which is how the created
// view model is told which header to be.
ViewModelCollection::Item MakeFormulaSessionHeader(FormulaHeaderType type)
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType(type);
    return IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaSessionDriverHeaderViewModel>(context);
}

std::shared_ptr<FormulaSessionDriverViewModel> MakeFormulaDriverRow(const FormulaDriverResult& result, FormulaDriverType type)
{
    auto context = std::make_shared<ModelWrapperContext<FormulaSessionDriver>>(result);
    context->WithPropertyOfType(type);
    return IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaSessionDriverViewModel>(context);
}

// Builds one header followed by one row per driver result, in the order of the record: 20 results
// give 21 rows. Without results the list stays empty, with no header either, because SetEmptyState
// looks at the row count and a lone header would hide the empty state.
ViewModelCollection::Items FormulaSessionRows(const std::shared_ptr<API::Model::FormulaSession>& session, FormulaHeaderType header, FormulaDriverType type)
{
    ViewModelCollection::Items rows;
    if (!session || !session->Drivers || session->Drivers->isEmpty())
        return rows;
    rows.push_back(MakeFormulaSessionHeader(header));
    // Read once for the whole session: while it is running, the time in each row is drawn in red.
    const bool inProgress = FormulaSessionHasStatus(session, Status::InProgress());
    for (const auto& result : *session->Drivers) {
        auto row = MakeFormulaDriverRow(result, type);
        if (inProgress)
            row->SetTimeForegroundBrush(Constants::QorvalynxRed1Brush());
        rows.push_back(row);
    }
    return rows;
}

// Copies the pointers into a list of its own, so that the qualifying merge can remove entries
// without changing the session record. Null results are dropped here because the merge
// dereferences the entries without checking them.
std::list<FormulaDriverResult> FormulaResultsOf(const std::shared_ptr<API::Model::FormulaSession>& session)
{
    std::list<FormulaDriverResult> results;
    if (session && session->Drivers) {
        for (const auto& result : *session->Drivers) {
            if (result)
                results.push_back(result);
        }
    }
    return results;
}

// Removes and returns the first result equal to the given one (same driver and team); none when absent.
FormulaDriverResult FindAndRemoveFormulaResult(std::list<FormulaDriverResult>& results, const FormulaDriverResult& result)
{
    for (auto it = results.begin(); it != results.end(); ++it) {
        if (**it == *result) {
            // The pointer is copied before the erase, which destroys the list node and leaves the
            // iterator invalid. Returning right after it also means that the loop never advances
            // that iterator.
            FormulaDriverResult found = *it;
            results.erase(it);
            return found;
        }
    }
    return nullptr;
}

// Used for the session a qualifying row is built from; times taken over from earlier sessions are
// set as they are, so an empty one stays empty there. The result must not be null.
QString FormulaDurationOrDash(const FormulaDriverResult& result)
{
    return result->Duration.isEmpty() ? u"-"_s : result->Duration;
}

} // namespace

// --- FormulaRaceSessionViewModel ---------------------------------------------------------------

FormulaRaceSessionViewModel::FormulaRaceSessionViewModel(FormulaRaceSessionType sessionType, SessionPtr session)
    : _sessionType(sessionType), _sessionName(SessionTypeName(sessionType))
{
    SetSession(std::move(session));
}

FormulaRaceSessionViewModel::FormulaRaceSessionViewModel(FormulaRaceSessionType sessionType,
                                                         const std::optional<QList<SessionPtr>>& formulaSessions)
    : _sessionType(sessionType), _sessionName(SessionTypeName(sessionType))
{
    // Both checks come before first(), which needs a list with at least one element. The elements
    // themselves may be null, since SetSession accepts a missing session.
    if (!formulaSessions)
        throw Infrastructure::ArgumentNullException(u"formulaSessions"_s);
    if (formulaSessions->isEmpty())
        throw Infrastructure::ArgumentException(u"No items"_s, u"formulaSessions"_s);
    SetSession(formulaSessions->first());
    _sessions = formulaSessions;
}

// Keeps the session and its formatted local start together, so the text always belongs to the
// stored session. A missing session gives a null string.
void FormulaRaceSessionViewModel::SetSession(SessionPtr session)
{
    _session = std::move(session);
    _sessionStartDate = _session ? Items::ItemFormatting::DayMonthTime(Items::ItemFormatting::LocalDateTime(_session->DateTimestamp))
                                 : QString();
}

QString FormulaRaceSessionViewModel::SessionTypeName(FormulaRaceSessionType sessionType)
{
    using Localization::Strings;
    switch (sessionType) {
    case FormulaRaceSessionType::Practice1:
        return Strings::FormulaRaceSessionPractice1();
    case FormulaRaceSessionType::Practice2:
        return Strings::FormulaRaceSessionPractice2();
    case FormulaRaceSessionType::Practice3:
        return Strings::FormulaRaceSessionPractice3();
    case FormulaRaceSessionType::Qualifications:
        return Strings::FormulaRaceSessionQualifications();
    case FormulaRaceSessionType::Race:
        return Strings::FormulaRaceSessionRace();
    }
    // Reached just for a value outside the enumeration; the name is then a null string.
    return {};
}

// --- FormulaRaceResultsTabViewModel ----------------------------------------------------------

FormulaRaceResultsTabViewModel::FormulaRaceResultsTabViewModel()
{
    // The cast picks the handler base of this object. Unsubscribe uses the same cast, so the
    // aggregator is given the same pointer when the subscription ends.
    IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

FormulaRaceResultsTabViewModel::~FormulaRaceResultsTabViewModel()
{
    Unsubscribe();
}

QString FormulaRaceResultsTabViewModel::Header() const
{
    return Localization::Strings::FormulaRaceResultsViewResults();
}

// Called from Handle, OnClose and the destructor, so it can run more than once for the same tab.
void FormulaRaceResultsTabViewModel::Unsubscribe()
{
    IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

void FormulaRaceResultsTabViewModel::Handle(const std::shared_ptr<Items::FormulaRaceViewModel>& race)
{
    // The tab takes a single race and then stops listening, so a race published later for another
    // page does not replace it. The race has to be here before LoadRaceResults runs, which
    // otherwise returns without fetching.
    Unsubscribe();
    _race = race;
}

void FormulaRaceResultsTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    // The load is started and not awaited. The loaded flag is set straight after, so coming back
    // to the tab does not start another load; a refresh skips that flag and fetches again.
    Async::Detach(RunTaskAsync([this] { return LoadRaceResults(); }));
    SetIsLoaded(true);
}

void FormulaRaceResultsTabViewModel::OnRefresh()
{
    Async::Detach(RunTaskAsync([this] { return LoadRaceResults(); }));
}

void FormulaRaceResultsTabViewModel::OnClose()
{
    ItemsTabViewModel::OnClose();
    Unsubscribe();
}

// Hands out raw pointers while _raceSessions keeps the ownership. They stay valid as long as the
// entries are held there or elsewhere, so a list taken before a refresh must not be used after it.
QList<QObject*> FormulaRaceResultsTabViewModel::RaceSessionsObjects() const
{
    QList<QObject*> objects;
    if (_raceSessions) {
        for (const auto& entry : *_raceSessions)
            objects.append(entry.get());
    }
    return objects;
}

void FormulaRaceResultsTabViewModel::SetRaceSessions(std::optional<QList<SessionEntry>> sessions)
{
    _raceSessions = std::move(sessions);
    NotifyOfPropertyChange(u"RaceSessions"_s);
}

void FormulaRaceResultsTabViewModel::SetResults(std::shared_ptr<ViewModelCollection> results)
{
    _results = std::move(results);
    NotifyOfPropertyChange(u"Results"_s);
}

void FormulaRaceResultsTabViewModel::SetNote(const QString& note)
{
    _note = note;
    NotifyOfPropertyChange(u"Note"_s);
}

// Turns the raw pointer set through the property back into the shared entry that owns it. A null
// pointer, or an object that is not in the present list, leaves the selection as it was.
void FormulaRaceResultsTabViewModel::SetCurrentRaceSessionObject(QObject* entry)
{
    if (!_raceSessions)
        return;
    for (const auto& candidate : *_raceSessions) {
        if (candidate.get() == entry) {
            SetCurrentRaceSession(candidate);
            return;
        }
    }
}

void FormulaRaceResultsTabViewModel::SetCurrentRaceSession(const SessionEntry& entry)
{
    // Compares pointers, so an entry rebuilt by a refresh counts as different even when it has the
    // same session type. LoadRaceResults therefore does not go through this method.
    if (_currentRaceSession == entry)
        return;
    // Stored before the task starts, because LoadResultsForCurrentSession reads the entry from
    // this field.
    _currentRaceSession = entry;
    NotifyOfPropertyChange(u"CurrentRaceSession"_s);
    Async::Detach(RunTaskAsync([this] { return OnRaceSessionChanged(); }));
}

QCoro::Task<> FormulaRaceResultsTabViewModel::OnRaceSessionChanged()
{
    // Clearing the rows first makes the load below create a new collection. Without it, the rows
    // of the new session would be merged into those of the session left behind.
    SetResults(nullptr);
    auto load = LoadResultsForCurrentSession();
    co_await std::move(load);
}

// The order is that of the weekend, and InitializeRaceSessions relies on it when it searches from
// the end. The qualifying list has three elements even if some of them are null, which satisfies
// both the check for an empty list in the constructor and the size check in
// GetQualificationsSessionItems.
QList<FormulaRaceResultsTabViewModel::SessionEntry> FormulaRaceResultsTabViewModel::BuildRaceSessions(const API::Model::FormulaRace& race)
{
    return {
        std::make_shared<FormulaRaceSessionViewModel>(FormulaRaceSessionType::Practice1, race.Practice1),
        std::make_shared<FormulaRaceSessionViewModel>(FormulaRaceSessionType::Practice2, race.Practice2),
        std::make_shared<FormulaRaceSessionViewModel>(FormulaRaceSessionType::Practice3, race.Practice3),
        std::make_shared<FormulaRaceSessionViewModel>(
            FormulaRaceSessionType::Qualifications,
            std::optional<QList<SessionPtr>>(QList<SessionPtr> { race.Qualifying1, race.Qualifying2, race.Qualifying3 })),
        std::make_shared<FormulaRaceSessionViewModel>(FormulaRaceSessionType::Race, race.Race),
    };
}

QCoro::Task<> FormulaRaceResultsTabViewModel::LoadRaceResults()
{
    if (!_race || !_race->Model())
        co_return;
    // The tab can be destroyed while the request is pending. The guarded pointer then becomes
    // null, and the coroutine must end before it touches a member.
    QPointer<FormulaRaceResultsTabViewModel> self(this);
    BeginLoad();
    auto request = IoC::Resolve<API::IDataService>()->GetFormulaRaceAsync(QString::number(_race->Model()->Id));
    auto race = co_await std::move(request);
    if (!self)
        co_return;
    // Closes the load opened by BeginLoad. After a failure the method leaves here, before it
    // replaces the race, the entries or the rows.
    if (EndLoadFor(race, true) == LoadResult::Failed)
        co_return;
    auto context = std::make_shared<ModelWrapperContext<API::Model::FormulaRace>>(race);
    context->WithPropertyOfType(Contexts::ApplicationContext::FormulaRaceResults);
    // The wrapper of the fresh record replaces the one received through Handle, so the next
    // refresh takes the race id from it.
    _race = IoC::Resolve<IViewModelFactory>()->CreateViewModel<Items::FormulaRaceViewModel>(context);

    // On the first load InitializeRaceSessions also picks an entry, and that starts the loading of
    // its rows; going on from here would load them twice.
    if (!_raceSessions) {
        InitializeRaceSessions(race);
        co_return;
    }
    // The entries are rebuilt from the fresh record, so that the rows shown take its results; the
    // entry shown keeps its place and its rows are merged.
    auto sessions = BuildRaceSessions(*race);
    // Remembered by type because the old entry object is about to be replaced and its pointer will
    // match none of the new ones.
    const auto selectedType = _currentRaceSession ? std::optional(_currentRaceSession->SessionType()) : std::nullopt;
    SetRaceSessions(sessions);
    if (selectedType) {
        for (const auto& entry : sessions) {
            if (entry->SessionType() == *selectedType) {
                // Assigned directly instead of through SetCurrentRaceSession, which would clear
                // the rows and start a second load. With the rows kept, the load below merges the
                // fresh results into them.
                _currentRaceSession = entry;
                NotifyOfPropertyChange(u"CurrentRaceSession"_s);
            }
        }
    }
    auto load = LoadResultsForCurrentSession();
    co_await std::move(load);
}

void FormulaRaceResultsTabViewModel::InitializeRaceSessions(const std::shared_ptr<API::Model::FormulaRace>& race)
{
    if (!race)
        return;
    const auto sessions = BuildRaceSessions(*race);
    SetRaceSessions(sessions);

    // Walks back from the race and stops at the first entry that has started. If the first
    // qualifying session is running and the race has not begun, the loop passes index 4 and stops
    // at 3. Index 0 is not tested: it is the fallback when nothing has started, so the index
    // always fits the list.
    int index = static_cast<int>(sessions.size()) - 1;
    for (; index > 0; --index) {
        const auto& entry = sessions.at(index);
        bool started = false;
        if (entry->SessionType() == FormulaRaceSessionType::Qualifications) {
            // Qualifying counts as started as soon as one of its three sessions has.
            for (const auto& session : entry->Sessions().value_or(QList<SessionPtr>()))
                started = started || FormulaSessionHasStarted(session);
        } else {
            started = FormulaSessionHasStarted(entry->Session());
        }
        if (started)
            break;
    }
    SetCurrentRaceSession(sessions.at(index));
    // The index starts at 0, so falling back to the first entry on the first load announces no
    // index change.
    if (_currentRaceSessionIndex != index) {
        _currentRaceSessionIndex = index;
        NotifyOfPropertyChange(u"CurrentRaceSessionIndex"_s);
    }
}

QCoro::Task<> FormulaRaceResultsTabViewModel::LoadResultsForCurrentSession()
{
    QPointer<FormulaRaceResultsTabViewModel> self(this);
    // A copy of the shared pointer, so the entry stays alive and the note below belongs to the
    // same entry as the rows, even if the selection changes during the await.
    const auto entry = _currentRaceSession;
    if (!entry) {
        SetNote({});
        SetResults(nullptr);
        SetEmptyState();
        co_return;
    }
    ViewModelCollection::Items rows;
    switch (entry->SessionType()) {
    case FormulaRaceSessionType::Practice1:
    case FormulaRaceSessionType::Practice2:
    case FormulaRaceSessionType::Practice3:
        rows = GetPracticeSessionItems(entry->Session());
        break;
    case FormulaRaceSessionType::Qualifications:
        rows = GetQualificationsSessionItems(entry->Sessions());
        break;
    case FormulaRaceSessionType::Race:
        rows = GetRaceSessionItems(entry->Session());
        break;
    }
    if (!_results) {
        SetResults(std::make_shared<ViewModelCollection>(std::move(rows)));
    } else {
        // This copy keeps the collection alive until the merge ends, even if _results is replaced
        // meanwhile.
        auto results = _results;
        auto merge = results->Update(std::move(rows));
        co_await std::move(merge);
        if (!self)
            co_return;
    }
    // For qualifying this is the first of the three sessions, so the note comes from that one. A
    // missing session or an empty note clears the note shown before.
    const auto& session = entry->Session();
    SetNote(session && !session->Note.isEmpty() ? session->Note : QString());
    // Has to follow the change of the rows, since it counts what _results holds now.
    SetEmptyState();
}

ViewModelCollection::Items FormulaRaceResultsTabViewModel::GetPracticeSessionItems(const SessionPtr& session)
{
    return FormulaSessionRows(session, FormulaHeaderType::Practice, FormulaDriverType::Practice);
}

ViewModelCollection::Items FormulaRaceResultsTabViewModel::GetRaceSessionItems(const SessionPtr& session)
{
    return FormulaSessionRows(session, FormulaHeaderType::Race, FormulaDriverType::Race);
}

// Merges three sessions into one row per driver, starting from the last. Each match is taken out
// of the earlier lists, so a driver is not listed again further down. With 10 ranked results in
// the third session, 15 in the second and 20 in the first, all matching, the loops add 10, 5 and 5
// rows: 20 below the header.
ViewModelCollection::Items FormulaRaceResultsTabViewModel::GetQualificationsSessionItems(const std::optional<QList<SessionPtr>>& sessions)
{
    ViewModelCollection::Items rows;
    if (!sessions || sessions->size() != 3)
        return rows;
    const auto& first = sessions->at(0);
    const auto& second = sessions->at(1);
    const auto& third = sessions->at(2);
    auto q1 = FormulaResultsOf(first);
    auto q2 = FormulaResultsOf(second);
    auto q3 = FormulaResultsOf(third);
    // Tested before the header is added, so that three sessions without results give an empty list
    // and with it the empty state.
    if (q1.empty() && q2.empty() && q3.empty())
        return rows;
    rows.push_back(MakeFormulaSessionHeader(FormulaHeaderType::Qualifications));

    for (const auto& result : q3) {
        // Skipped before the lookups, so a driver without a rank here stays in the earlier lists
        // and can still get a row from them.
        if (!result->Rank)
            continue;
        auto row = MakeFormulaDriverRow(result, FormulaDriverType::Qualification);
        // Removing from q2 and q1 is allowed inside this loop because it walks q3; erasing from
        // the list being walked would break the iteration.
        if (const auto inSecond = FindAndRemoveFormulaResult(q2, result))
            row->SetQ2(inSecond->Duration);
        if (const auto inFirst = FindAndRemoveFormulaResult(q1, result))
            row->SetQ1(inFirst->Duration);
        row->SetQ3(FormulaDurationOrDash(result));
        if (FormulaSessionHasStatus(third, Status::InProgress()))
            row->SetQ3ForegroundBrush(Constants::QorvalynxRed1Brush());
        rows.push_back(row);
    }
    // What is left are the drivers who got no row from the third session. Their Q3 time is not
    // set.
    for (const auto& result : q2) {
        if (!result->Rank)
            continue;
        auto row = MakeFormulaDriverRow(result, FormulaDriverType::Qualification);
        if (const auto inFirst = FindAndRemoveFormulaResult(q1, result))
            row->SetQ1(inFirst->Duration);
        row->SetQ2(FormulaDurationOrDash(result));
        if (FormulaSessionHasStatus(second, Status::InProgress()))
            row->SetQ2ForegroundBrush(Constants::QorvalynxRed1Brush());
        rows.push_back(row);
    }
    // The last group has no rank check, so every result still left in the first session gets a
    // row.
    for (const auto& result : q1) {
        auto row = MakeFormulaDriverRow(result, FormulaDriverType::Qualification);
        row->SetQ1(FormulaDurationOrDash(result));
        if (FormulaSessionHasStatus(first, Status::InProgress()))
            row->SetQ1ForegroundBrush(Constants::QorvalynxRed1Brush());
        rows.push_back(row);
    }
    return rows;
}

// No collection and a collection without rows are treated alike.
void FormulaRaceResultsTabViewModel::SetEmptyState()
{
    SetShowEmptyState(!_results || _results->Count() == 0);
}

} // namespace Qorvalynx::ViewModels::Tabs
