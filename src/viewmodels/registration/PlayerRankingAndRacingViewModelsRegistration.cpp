/*
 * Registers the pages for races, season standings, chat, rankings and player details with the
 * view-model locator, one call per page. The helper template reads the key from the page's moc
 * data, so a registration needs the type alone.
 */
#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/ViewModelLocator.h"
#include "viewmodels/match/ChatPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/player/PlayerDetailsPageViewModel.h"
#include "viewmodels/rankings/RankingsPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"
#include "viewmodels/player/PlayerMatchesTabViewModel.h"
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"
#include "viewmodels/rankings/RankingsTabViewModel.h"

namespace Qorvalynx::ViewModels {

namespace {

// Pages are found by their full class name, which moc knows.
template <typename TPage>
void RegisterPlayerRankingOrRacingPage()
{
    // staticMetaObject is a static member, so the name is read without building a page; the page
    // must declare Q_OBJECT itself, or it would be keyed by its base's name.
    Infrastructure::ViewModelLocator::Register<TPage>(QString::fromLatin1(TPage::staticMetaObject.className()));
}

} // namespace

void ViewModelsRegistration::RegisterPlayerRankingAndRacingViewModels()
{
    // The helper takes one type per call, so a further page needs a line of its own here.
    RegisterPlayerRankingOrRacingPage<Pages::FormulaRaceDetailsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::FormulaSeasonStandingsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::ChatPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::TennisRankingsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::FootballRankingsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::RugbyRankingsPageViewModel>();
    RegisterPlayerRankingOrRacingPage<Pages::PlayerDetailsPageViewModel>();
}

} // namespace Qorvalynx::ViewModels
