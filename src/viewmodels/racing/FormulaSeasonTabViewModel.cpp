/*
 * Fills the season tab: a standings heading with an entry each for drivers and teams, then a
 * heading and one row per race. Activation, retry and the choice of a season all lead to
 * LoadSeasonRaces. With no current season it first fetches the list of seasons, whose first entry
 * becomes the current one. The rows are collected locally and shown only after the races have been
 * answered, so a failed request changes no rows.
 */
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"

#include "api/client/IDataService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaSeasonGroupHeaderItemViewModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::ViewModels::Items::FormulaRaceViewModel;
using Qorvalynx::ViewModels::Items::FormulaSeasonGroupHeaderItemViewModel;
using Qorvalynx::ViewModels::Items::FormulaStandingsItemViewModel;

namespace Qorvalynx::ViewModels::Tabs {

FormulaSeasonTabViewModel::FormulaSeasonTabViewModel(QObject* parent)
    : ItemsTabViewModel(parent)
    , _formulaSeasonSelectedCommand(std::make_unique<Infrastructure::RelayCommand<int>>(
          [this](int season) { Async::Detach(OnFormulaSeasonSelected(season)); }))
{
}

QString FormulaSeasonTabViewModel::Header() const
{
    return Localization::Strings::FormulaSeasonViewSeason();
}

void FormulaSeasonTabViewModel::SetCurrentFormulaSeason(std::optional<int> season)
{
    // Announced on each call, without a comparison with the old value.
    _currentFormulaSeason = season;
    NotifyOfPropertyChange(u"CurrentFormulaSeason"_s);
}

void FormulaSeasonTabViewModel::SetFormulaSeasonList(std::optional<QList<int>> seasons)
{
    _formulaSeasonList = std::move(seasons);
    NotifyOfPropertyChange(u"FormulaSeasonList"_s);
}

QVariant FormulaSeasonTabViewModel::CurrentFormulaSeasonValue() const
{
    // No season becomes an invalid QVariant, which QML sees as undefined, so it differs from any
    // real number.
    return _currentFormulaSeason ? QVariant(*_currentFormulaSeason) : QVariant();
}

void FormulaSeasonTabViewModel::OnActivate()
{
    ItemsTabViewModel::OnActivate();
    if (IsLoaded())
        return;
    Async::Detach(RunTaskAsync([this] { return LoadSeasonRaces(); }));
    // Marks the load as started, whatever its result; OnRetry loads without looking at this flag.
    SetIsLoaded(true);
}

QCoro::Task<> FormulaSeasonTabViewModel::LoadSeasonRaces()
{
    QPointer<FormulaSeasonTabViewModel> self(this);
    BeginLoad();
    // Only needed until a season is known. After a selection the season is already set and the
    // list is not asked for.
    if (!_currentFormulaSeason) {
        auto seasons = LoadFormulaSeasonList();
        co_await std::move(seasons);
        if (!self)
            co_return;
    }
    if (!_currentFormulaSeason) {
        // Without the seasons there is no season to show: no answer, or none.
        EndLoad(_formulaSeasonList ? LoadResult::Empty : LoadResult::Failed);
        co_return;
    }
    const int season = *_currentFormulaSeason;

    auto factory = IoC::Resolve<IViewModelFactory>();
    ViewModelCollection::Items rows;
    auto standingsHeader = std::make_shared<ViewModelContext>();
    standingsHeader->WithPropertyOfType(FormulaSeasonGroupHeaderItemViewModel::FormulaSeasonGroupHeaderType::Standings);
    rows.push_back(factory->CreateViewModel<FormulaSeasonGroupHeaderItemViewModel>(standingsHeader));
    // Both entries carry the same season and differ only in kind, drivers first. They need no data
    // from the service, so they are built before the request.
    for (auto type : { FormulaStandingsItemViewModel::FormulaStandingsType::Drivers,
                       FormulaStandingsItemViewModel::FormulaStandingsType::Teams }) {
        auto context = std::make_shared<ViewModelContext>();
        context->WithPropertyOfType(type);
        context->WithNamedPropertyOfType(FormulaStandingsItemViewModel::SeasonPropertyName, std::optional<int>(season));
        rows.push_back(factory->CreateViewModel<FormulaStandingsItemViewModel>(context));
    }

    auto request = IoC::Resolve<API::IDataService>()->GetFormulaSeasonRacesAsync(QString::number(season));
    const auto races = co_await std::move(request);
    // The tab may have been destroyed during the request; from here on its members are used again.
    if (!self)
        co_return;
    if (!races) {
        // No answer: the races shown stay (marked as not current).
        EndLoad(LoadResult::Failed);
        co_return;
    }
    // Content even when the list of races is empty, since the standings heading and its two
    // entries are shown in any case.
    EndLoad(LoadResult::Content);
    // The heading is added only when races follow it. With 24 races the tab has 3 + 1 + 24 = 28
    // rows, with none just the first 3.
    if (races && !races->isEmpty()) {
        auto racesHeader = std::make_shared<ViewModelContext>();
        racesHeader->WithPropertyOfType(FormulaSeasonGroupHeaderItemViewModel::FormulaSeasonGroupHeaderType::Races);
        rows.push_back(factory->CreateViewModel<FormulaSeasonGroupHeaderItemViewModel>(racesHeader));
        for (const auto& race : *races) {
            auto context = std::make_shared<ModelWrapperContext<API::Model::FormulaRace>>(race);
            // Marks the item as a row of this tab, not of the home page or the race page, where it
            // also shows the current session, schedule and facts.
            context->WithPropertyOfType(Contexts::ApplicationContext::FormulaSeason);
            rows.push_back(factory->CreateViewModel<FormulaRaceViewModel>(context));
        }
    }

    // Items is null on the first load and after a season was selected; a retry with rows still
    // present merges into them instead.
    if (!Items()) {
        SetItems(std::make_shared<ViewModelCollection>(std::move(rows)));
    } else {
        auto items = Items();
        auto merge = items->Update(std::move(rows));
        co_await std::move(merge);
    }
}

QCoro::Task<> FormulaSeasonTabViewModel::LoadFormulaSeasonList()
{
    // The list is fetched until one answer has arrived, then kept for the life of the tab.
    if (_formulaSeasonList)
        co_return;
    QPointer<FormulaSeasonTabViewModel> self(this);
    auto request = IoC::Resolve<API::IDataService>()->GetFormulaSeasonsAsync();
    auto seasons = co_await std::move(request);
    // Without an answer both the list and the season stay unset. The caller reads the missing list
    // as a failed load, and a retry asks for it again.
    if (!self || !seasons)
        co_return;
    // Read before the list is moved away in the next step. For 2024, 2023, 2022 the current season
    // becomes 2024.
    const int first = seasons->isEmpty() ? 0 : seasons->first();
    SetFormulaSeasonList(std::move(seasons));
    SetCurrentFormulaSeason(first);
}

QCoro::Task<> FormulaSeasonTabViewModel::OnFormulaSeasonSelected(int season)
{
    // Dropped first, so the old season's races do not stand under the new season during the
    // request and the new rows are not merged with them.
    SetItems(nullptr);
    // Has to be set before the load starts, because LoadSeasonRaces takes the season from this
    // property.
    SetCurrentFormulaSeason(season);
    auto load = RunTaskAsync([this] { return LoadSeasonRaces(); });
    co_await std::move(load);
}

void FormulaSeasonTabViewModel::OnRetry()
{
    // Picks up where the last load failed: without a season it asks for the list again, otherwise
    // it goes straight to the races of the current season.
    Async::Detach(RunTaskAsync([this] { return LoadSeasonRaces(); }));
}

} // namespace Qorvalynx::ViewModels::Tabs
