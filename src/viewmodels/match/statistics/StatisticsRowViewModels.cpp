/*
 * Turns match statistics into values that a view can bind: rows with localized names, marker
 * colours or bar percentages, and a choice between periods. Both row types follow the same path:
 * Initialize derives the bound values from the model, and UpdateCore copies the finished values
 * from another row without deriving them again. EventStatisticsViewModel differs, since both of
 * its entry points run ApplyResult on its own model. The selected period's name and its groups
 * change together, and setting the groups announces the change.
 */
#include "viewmodels/match/statistics/EventStatisticsItemViewModel.h"
#include "viewmodels/match/statistics/EventStatisticsViewModel.h"
#include "viewmodels/match/statistics/StatisticsItemViewModel.h"

#include "api/model/EventStatisticsPeriod.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/resources/Constants.h"
#include "localization/LookupTables.h"

#include <cmath>

namespace Qorvalynx::ViewModels::Items {

using Localization::StringResources;
using Resources::Constants;

void EventStatisticsItemViewModel::Initialize(const ContextPtr&)
{
    auto item = Model();
    if (!item)
        return;
    SetHomeValue(item->Home);
    SetAwayValue(item->Away);
    SetDescription(StringResources::LocalizedStatistics().Get(item->Name));
    // CompareCode decides which side gets a coloured marker: 1 the home side, 2 the away side,
    // other values neither. Each case sets both brushes, so a row that is initialized again keeps
    // no colour from before.
    switch (item->CompareCode) {
    case 1:
        SetHomeMarkerBackground(Constants::QorvalynxGreen5Brush());
        SetAwayMarkerBackground(Constants::QorvalynxTransparentBrush());
        break;
    case 2:
        SetHomeMarkerBackground(Constants::QorvalynxTransparentBrush());
        SetAwayMarkerBackground(Constants::QorvalynxBlue5Brush());
        break;
    default:
        SetHomeMarkerBackground(Constants::QorvalynxTransparentBrush());
        SetAwayMarkerBackground(Constants::QorvalynxTransparentBrush());
        break;
    }
}

void EventStatisticsItemViewModel::UpdateCore(ModelWrapper<API::Model::EventStatisticsItem>* other)
{
    // Null or a row of another type gives null here and leaves this row unchanged.
    auto* item = qobject_cast<EventStatisticsItemViewModel*>(other);
    if (!item)
        return;
    SetHomeValue(item->HomeValue());
    SetAwayValue(item->AwayValue());
    SetDescription(item->Description());
    SetHomeMarkerBackground(item->HomeMarkerBackground());
    SetAwayMarkerBackground(item->AwayMarkerBackground());
}

void StatisticsItemViewModel::Initialize(const ContextPtr&)
{
    auto item = Model();
    if (!item)
        return;
    SetHomeValue(item->HomeValue);
    SetAwayValue(item->AwayValue);
    SetDescription(StringResources::LocalizedStatistics().Get(item->Description));

    bool homeRead = false;
    bool awayRead = false;
    const double home = item->HomeValue.trimmed().toDouble(&homeRead);
    const double away = item->AwayValue.trimmed().toDouble(&awayRead);
    double homePercentage = home / (home + away) * 100.0;
    double awayPercentage = away / (home + away) * 100.0;
    if (!homeRead || !awayRead || (std::isnan(homePercentage) && std::isnan(awayPercentage))) {
        homePercentage = 50.0;
        awayPercentage = 50.0;
    }
    SetHomePercentage(homePercentage);
    SetAwayPercentage(awayPercentage);
}

void StatisticsItemViewModel::UpdateCore(ModelWrapper<API::Model::StatisticsItem>* other)
{
    auto* item = qobject_cast<StatisticsItemViewModel*>(other);
    if (!item)
        return;
    SetHomeValue(item->HomeValue());
    SetAwayValue(item->AwayValue());
    SetDescription(item->Description());
    SetHomePercentage(item->HomePercentage());
    SetAwayPercentage(item->AwayPercentage());
}

// Null entries are skipped, so a position in this list need not match one in the model;
// SelectPeriod takes the name, not a position.
QStringList EventStatisticsViewModel::Periods() const
{
    QStringList periods;
    auto statistics = Model();
    if (statistics && statistics->Periods) {
        for (const auto& period : *statistics->Periods) {
            if (period)
                periods.append(period->Period);
        }
    }
    return periods;
}

void EventStatisticsViewModel::SetSelectedGroups(std::optional<EventStatisticsGroupList> groups)
{
    _selectedGroups = std::move(groups);
    emit SelectedGroupsChanged();
}

// A name that matches no period leaves the selection as it is.
void EventStatisticsViewModel::SelectPeriod(const QString& period)
try {
    auto statistics = Model();
    if (!statistics || !statistics->Periods)
        return;
    for (const auto& candidate : *statistics->Periods) {
        if (candidate && candidate->Period == period) {
            // The name is stored first because SetSelectedGroups emits the signal, and a listener
            // must already find the new period.
            _selectedPeriod = period;
            SetSelectedGroups(candidate->Groups);
            return;
        }
    }
}
QORV_QML_CATCH()

void EventStatisticsViewModel::Initialize(const ContextPtr&)
{
    ApplyResult();
}

void EventStatisticsViewModel::UpdateCore(ModelWrapper<API::Model::EventStatistics>*)
{
    ApplyResult();
}

void EventStatisticsViewModel::ApplyResult()
{
    auto statistics = Model();
    if (!statistics || !statistics->Periods || statistics->Periods->isEmpty())
        return;
    const auto& periods = *statistics->Periods;
    std::shared_ptr<API::Model::EventStatisticsPeriod> chosen;
    // _selectedGroups without a value counts as nothing selected. Otherwise the current period is
    // found again by its name, so a refresh does not throw the user back to the first one.
    if (_selectedGroups) {
        for (const auto& period : periods) {
            if (period && period->Period == _selectedPeriod) {
                chosen = period;
                break;
            }
        }
    }
    // Nothing selected yet, or the selected period is gone from the new result: the first period.
    if (!chosen)
        chosen = periods.first();
    // The first entry can itself be null; the selection then stays as it was.
    if (!chosen)
        return;
    _selectedPeriod = chosen->Period;
    SetSelectedGroups(chosen->Groups);
}

} // namespace Qorvalynx::ViewModels::Items
