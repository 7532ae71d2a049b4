/*
 * Registers the league and team pages and their tabs with the view model locator, each under its
 * full class name as a string. That string is the key, in the same form as the page names that
 * RankingItemViewModel::PageOf produces for navigation.
 */
#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"
#include "viewmodels/team/TeamDetailsPageViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels {

// The names are written by hand and the compiler does not compare them with the template argument.
// Renaming or moving a class therefore means changing its string here and wherever the name is
// used.
void ViewModelsRegistration::RegisterCompetitionViewModels()
{
    using Infrastructure::ViewModelLocator;
    // Pages and tabs are built anew on every request (unregistered classes of the container); a
    // page receives its tabs from the container as constructor arguments.
    ViewModelLocator::Register<Pages::LeagueDetailsPageViewModel>(u"Qorvalynx::ViewModels::Pages::LeagueDetailsPageViewModel"_s);
    ViewModelLocator::Register<Pages::TeamDetailsPageViewModel>(u"Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel"_s);
    // Tabs are registered one by one under names of their own, in addition to the pages that
    // contain them.
    ViewModelLocator::Register<Tabs::StandingsTabViewModel>(u"Qorvalynx::ViewModels::Tabs::StandingsTabViewModel"_s);
    ViewModelLocator::Register<Tabs::LeagueDetailsTabViewModel>(u"Qorvalynx::ViewModels::Tabs::LeagueDetailsTabViewModel"_s);
    ViewModelLocator::Register<Tabs::LeagueMatchesTabViewModel>(u"Qorvalynx::ViewModels::Tabs::LeagueMatchesTabViewModel"_s);
    ViewModelLocator::Register<Tabs::LeagueTopStatsTabViewModel>(u"Qorvalynx::ViewModels::Tabs::LeagueTopStatsTabViewModel"_s);
    ViewModelLocator::Register<Tabs::LeagueEmptyStateTabViewModel>(
        u"Qorvalynx::ViewModels::Tabs::LeagueEmptyStateTabViewModel"_s);
    ViewModelLocator::Register<Tabs::TeamDetailsTabViewModel>(u"Qorvalynx::ViewModels::Tabs::TeamDetailsTabViewModel"_s);
    ViewModelLocator::Register<Tabs::TeamMatchesTabViewModel>(u"Qorvalynx::ViewModels::Tabs::TeamMatchesTabViewModel"_s);
    ViewModelLocator::Register<Tabs::SquadTabViewModel>(u"Qorvalynx::ViewModels::Tabs::SquadTabViewModel"_s);
}

} // namespace Qorvalynx::ViewModels
