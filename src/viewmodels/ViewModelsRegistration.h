#pragma once

namespace Qorvalynx::ViewModels {

// Makes the page, tab and dialog view models known to the container and to the view-model
// locator, so that navigation and views can build them by name. Each screen family registers its
// own in its own file.
class ViewModelsRegistration
{
public:
    ViewModelsRegistration() = delete;

    static void RegisterViewModels();

    // Home page, its tabs, side menu, search, favourites editor, account, settings, news, about.
    static void RegisterMainScreenViewModels();
    // Rows and items shared by every list (events, tournaments, categories, teams, players).
    static void RegisterListItemViewModels();
    // The event page, its header and details tab.
    static void RegisterEventPageViewModels();
    // The event page's other tabs (matches, line-ups, odds, statistics, innings, media) and dialogs.
    static void RegisterEventTabViewModels();
    // League and team pages with their tabs.
    static void RegisterCompetitionViewModels();
    // Player pages, rankings and motor racing.
    static void RegisterPlayerRankingAndRacingViewModels();
    // The pages' own parameter types for the launch targets (tiles, toasts, links, later starts).
    static void RegisterLaunchParameters();
};

} // namespace Qorvalynx::ViewModels
