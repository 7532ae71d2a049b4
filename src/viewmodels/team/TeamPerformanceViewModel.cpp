/*
 * Turns a list of match performances into what a graph can draw: plain point maps, the bounds of
 * the points and a collection of opponent view models in the same order. Initialize does this and
 * then announces the new data. The panel methods choose which of two panels shows. Half of that
 * choice lives in the application settings and half in a local flag, and these methods write both
 * so that the two stay opposite.
 */
#include "viewmodels/team/TeamPerformanceViewModel.h"

#include "api/model/Team.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/services/TransientMessageHooks.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items::TeamDetails {

// The form flag starts as the opposite of the stored setting. Reading it here needs
// _applicationSettings to stay declared before _isFormPanelActive, because members are initialised
// in declaration order.
TeamPerformanceViewModel::TeamPerformanceViewModel()
    : _applicationSettings(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>())
    , _isFormPanelActive(!_applicationSettings->IsPerformancePanelActive())
    , _showFormPanelCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowFormPanel(); }))
    , _showPerformancePanelCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowPerformancePanel(); }))
    , _togglePerformancePanelCommand(std::make_unique<Infrastructure::RelayCommand<>>([this] { TogglePerformancePanel(); }))
    , _showGraphInfoMessage(std::make_unique<Infrastructure::RelayCommand<>>([this] { ShowGraphInfo(); }))
{
}

void TeamPerformanceViewModel::Initialize(const ContextPtr& context)
{
    const auto list = context ? context->Model : nullptr;
    // Both bounds start at zero, so the range includes zero whatever the points: 3.5 and 7 give 0
    // to 7, -2 and 4 give -2 to 4, and an empty list gives 0 to 0.
    double min = 0.0;
    double max = 0.0;
    PerformanceList performances;
    if (list) {
        for (const auto& performance : *list) {
            // Null entries are dropped here, so the later loops can dereference what is kept.
            if (!performance)
                continue;
            min = std::min(min, performance->Points);
            max = std::max(max, performance->Points);
            performances.append(performance);
        }
    }
    _minPerformanceValue = min;
    _maxPerformanceValue = max;
    _performances = performances;
    NotifyOfPropertyChange(QStringLiteral("Performances"));
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    ViewModelCollection::Items opponents;
    // Works from the filtered list, so the opponent at an index belongs to the point at that
    // index.
    for (const auto& performance : performances) {
        opponents.push_back(factory->CreateViewModel<Items::TeamViewModel, API::Model::Team>(
            std::make_shared<ModelWrapperContext<API::Model::Team>>(performance->Opponent)));
    }
    _opponents = std::make_shared<ViewModelCollection>(std::move(opponents));
    NotifyOfPropertyChange(QStringLiteral("Opponents"));
}

QVariantList TeamPerformanceViewModel::PerformancePoints() const
{
    QVariantList points;
    for (const auto& performance : _performances) {
        points.append(QVariantMap { { u"EventId"_s, performance->EventId },
                                    { u"Points"_s, performance->Points },
                                    { u"WinFlag"_s, performance->WinFlag },
                                    { u"IsDraw"_s, performance->IsDraw() } });
    }
    return points;
}

void TeamPerformanceViewModel::SetOldestMatchDate(const QString& value)
{
    _oldestMatchDate = value;
    NotifyOfPropertyChange(QStringLiteral("OldestMatchDate"));
}

void TeamPerformanceViewModel::SetLatestMatchDate(const QString& value)
{
    _latestMatchDate = value;
    NotifyOfPropertyChange(QStringLiteral("LatestMatchDate"));
}

bool TeamPerformanceViewModel::IsPerformancePanelActive() const
{
    return _applicationSettings->IsPerformancePanelActive();
}

void TeamPerformanceViewModel::SetIsPerformancePanelActive(bool value)
{
    // Writes only the setting; the panel methods below set the form flag alongside it.
    _applicationSettings->SetIsPerformancePanelActive(value);
    NotifyOfPropertyChange(QStringLiteral("IsPerformancePanelActive"));
}

void TeamPerformanceViewModel::ShowFormPanel()
{
    SetIsFormPanelActive(true);
    SetIsPerformancePanelActive(false);
}

void TeamPerformanceViewModel::ShowPerformancePanel()
{
    SetIsFormPanelActive(false);
    SetIsPerformancePanelActive(true);
}

void TeamPerformanceViewModel::TogglePerformancePanel()
{
    // The old value is read before the setter overwrites it. If the performance panel was showing,
    // old is true: the setting becomes false and the form flag true.
    const bool old = IsPerformancePanelActive();
    SetIsPerformancePanelActive(!old);
    SetIsFormPanelActive(old);
}

void TeamPerformanceViewModel::ShowGraphInfo()
{
    Services::TransientMessageHooks::Show(IsPerformancePanelActive() ? Strings::TeamDetailsPerformanceGraphInfo()
                                                                     : Strings::TeamDetailsFormGraphInfo());
}

} // namespace Qorvalynx::ViewModels::Items::TeamDetails
