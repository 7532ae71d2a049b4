/*
 * Builds the text lines of two boxes of a race weekend: the start times of its sessions and the
 * facts about the circuit. Both view models work alike: Initialize turns the race record into rows
 * of title and value made by the view model factory, and UpdateCore brings in the rows of another
 * view model of the same kind. A box that already has rows keeps its collection and merges the new
 * rows into it, through a helper that both share.
 */
#include "viewmodels/racing/FormulaScheduleViewModel.h"

#include "api/model/FormulaSession.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/common/ItemFormatting.h"
#include "viewmodels/racing/FormulaInfoItemViewModel.h"
#include "viewmodels/racing/FormulaInfoViewModel.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items {

namespace {

using InfoContext = FormulaInfoItemViewModel::FormulaInfoItemViewModelContext;

ViewModelCollection::Item MakeFormulaInfoLine(const QString& title, const QString& value)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    return factory->CreateViewModel<FormulaInfoItemViewModel>(std::make_shared<InfoContext>(title, value));
}

// A box's lines: taken over when the box has none, else merged so that rows change in place.
void TakeOverFormulaInfoLines(std::shared_ptr<ViewModelCollection>& mine, const std::shared_ptr<ViewModelCollection>& theirs,
                   const std::function<void(std::shared_ptr<ViewModelCollection>)>& set)
{
    // Assigning goes through the caller's setter so that ItemsChanged is raised. When theirs is
    // null this clears the box; when mine is null both view models hold the same collection
    // afterwards.
    if (!mine || !theirs) {
        set(theirs);
        return;
    }
    // The merge is a task, while the UpdateCore methods that lead here return void, so it is
    // detached and not awaited.
    Async::Detach(mine->Update(theirs.get()));
}

} // namespace

void FormulaScheduleViewModel::Initialize(const ContextPtr& context)
{
    ViewModelCollection::Items lines;
    const auto& race = context ? context->Model : nullptr;
    if (race) {
        // The order of this table is the order of the rows. It points at the race's own session
        // pointers, and a null one gives no row: a race with only Practice1, Qualifying1 and Race
        // gets three lines.
        const std::pair<const std::shared_ptr<API::Model::FormulaSession>*, QString> sessions[] = {
            { &race->Practice1, Strings::FormulaRaceSessionPractice1() },
            { &race->Practice2, Strings::FormulaRaceSessionPractice2() },
            { &race->Practice3, Strings::FormulaRaceSessionPractice3() },
            { &race->Qualifying1, Strings::FormulaRaceSessionQualifications() },
            { &race->Race, Strings::FormulaRaceSessionRace() },
        };
        for (const auto& [session, title] : sessions) {
            if (*session)
                lines.push_back(MakeFormulaInfoLine(title, GetDateStringFromTimestamp((*session)->DateTimestamp)));
        }
    }
    // Also reached without a race, so Items is an empty collection after Initialize, not null.
    SetItems(std::make_shared<ViewModelCollection>(std::move(lines)));
}

void FormulaScheduleViewModel::UpdateCore(ModelWrapper<API::Model::FormulaRace>* other)
{
    // An object of another type, or null, fails the cast and leaves the lines as they are.
    if (auto* schedule = dynamic_cast<FormulaScheduleViewModel*>(other))
        TakeOverFormulaInfoLines(_items, schedule->Items(), [this](auto items) { SetItems(std::move(items)); });
}

QString FormulaScheduleViewModel::GetDateStringFromTimestamp(qint64 timestamp)
{
    // Both dates are local, so the calendar day decides and not the hours between: at 23:50 on 4
    // May a session at 00:30 on 5 May is tomorrow's. A session earlier today still counts as
    // today, and one from yesterday gets the day and month.
    const QDateTime local = ItemFormatting::LocalDateTime(timestamp);
    const QDate today = ItemFormatting::LocalNow().date();
    if (local.date() == today)
        return Strings::MainPageViewToday() + u", "_s + ItemFormatting::ClockTime(local);
    if (local.date() == today.addDays(1))
        return Strings::MainPageViewTomorrow() + u", "_s + ItemFormatting::ClockTime(local);
    return ItemFormatting::DayMonthTime(local);
}

void FormulaInfoViewModel::Initialize(const ContextPtr& context)
{
    ViewModelCollection::Items lines;
    const auto& race = context ? context->Model : nullptr;
    if (race) {
        // Facts the record lacks get no line. For texts only a null string counts as lacking; for
        // the laps, zero or less does.
        if (!race->City.isNull())
            lines.push_back(MakeFormulaInfoLine(Strings::FormulaRaceSessionCity(), race->City));
        if (race->Laps > 0)
            lines.push_back(MakeFormulaInfoLine(Strings::FormulaRaceResultsViewLaps(), QString::number(race->Laps)));
        // The record's text is kept as it is and only the unit is added, so "5.4" is shown as "5.4
        // km".
        if (!race->CircuitLength.isNull())
            lines.push_back(MakeFormulaInfoLine(Strings::FormulaRaceSessionCircuitLength(), race->CircuitLength + u" km"_s));
        if (!race->RaceDistance.isNull())
            lines.push_back(MakeFormulaInfoLine(Strings::FormulaRaceSessionRaceDistance(), race->RaceDistance + u" km"_s));
        if (!race->LapRecord.isNull())
            lines.push_back(MakeFormulaInfoLine(Strings::FormulaRaceSessionLapRecord(), race->LapRecord));
    }
    SetItems(std::make_shared<ViewModelCollection>(std::move(lines)));
}

void FormulaInfoViewModel::UpdateCore(ModelWrapper<API::Model::FormulaRace>* other)
{
    if (auto* info = dynamic_cast<FormulaInfoViewModel*>(other))
        TakeOverFormulaInfoLines(_items, info->Items(), [this](auto items) { SetItems(std::move(items)); });
}

} // namespace Qorvalynx::ViewModels::Items
