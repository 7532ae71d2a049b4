/*
 * Gives QML type names to C++ view models from outside their classes. Each struct below is an
 * empty carrier: the build's moc pass reads its macros, the registration takes the class named in
 * QML_FOREIGN, and the struct itself never becomes visible to a view. The structs share no state
 * and do not refer to each other, so their order is free; they are sorted by name. The view-model
 * headers are included in full because registration needs the complete class with its meta-object,
 * which a forward declaration cannot supply. A new view model needs its declaration included and
 * one more struct of the same shape.
 */
#pragma once

#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/shell/FeedbackDialogViewModel.h"
#include "viewmodels/player/PlayerFollowedDialogViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupDetailsDialogViewModel.h"
#include "viewmodels/team/TeamFollowedDialogViewModel.h"
// The dialog's header reads its category through a guarded pointer: the category's class in full first.
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "viewmodels/competition/TopPlayerCategoryDialogViewModel.h"
#include "viewmodels/competition/TournamentFollowedDialogViewModel.h"
#include "viewmodels/match/LiveFormInfoDialogViewModel.h"
#include "viewmodels/news/AppNewsDetailsPageViewModel.h"
#include "viewmodels/news/AppNewsPageViewModel.h"
#include "viewmodels/common/BettingPageViewModel.h"
#include "viewmodels/editor/FavoritesEditorPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/competition/LeagueDetailsPageViewModel.h"
#include "viewmodels/account/LoginPageViewModel.h"
#include "viewmodels/home/MainPageViewModel.h"
#include "viewmodels/match/MatchDetailsPageViewModel.h"
#include "viewmodels/player/PlayerDetailsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsDetailsPageViewModel.h"
#include "viewmodels/news/QorvalynxNewsPageViewModel.h"
#include "viewmodels/rankings/RankingsPageViewModel.h"
#include "viewmodels/search/SearchPageViewModel.h"
#include "viewmodels/settings/SettingsPageViewModel.h"
#include "viewmodels/team/TeamDetailsPageViewModel.h"
#include "viewmodels/common/WebContentPageViewModel.h"
#include "viewmodels/settings/AboutTabViewModel.h"
#include "viewmodels/news/AppNewsTabViewModel.h"
#include "viewmodels/match/DetailsTabViewModel.h"
#include "viewmodels/editor/FavoritesEditorTabViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/match/InningsTabViewModel.h"
#include "viewmodels/competition/LeagueDetailsTabViewModel.h"
#include "viewmodels/competition/LeagueMatchesTabViewModel.h"
#include "viewmodels/competition/LeagueTopStatsTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"
#include "viewmodels/account/LoginTabViewModel.h"
#include "viewmodels/match/MatchesTabViewModel.h"
#include "viewmodels/match/MediaTabViewModel.h"
#include "viewmodels/settings/NotificationsTabViewModel.h"
#include "viewmodels/player/PlayerDetailsTabViewModel.h"
#include "viewmodels/player/PlayerMatchesTabViewModel.h"
#include "viewmodels/player/PlayerStatisticsTabViewModel.h"
#include "viewmodels/news/QorvalynxNewsTabViewModel.h"
#include "viewmodels/rankings/RankingsTabViewModel.h"
#include "viewmodels/search/SearchTabViewModel.h"
#include "viewmodels/settings/SettingsTabViewModel.h"
#include "viewmodels/team/SquadTabViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"
#include "viewmodels/match/StatisticsTabViewModel.h"
#include "viewmodels/team/TeamDetailsTabViewModel.h"
#include "viewmodels/team/TeamMatchesTabViewModel.h"

#include <QtQml/qqmlregistration.h>

// The view models the views bind, as QML types of this module, so that a view declares its data
// context typed (`readonly property GamesTabViewModel vm: dataContext`) and QML checks the names it
// reads. They are registered here, from outside, so that the view models stay free of QML: only the
// factory makes them, QML never does.
namespace Qorvalynx::Views::ViewModelTypes {

// The pattern of the whole list. QML_FOREIGN redirects the registration from this struct to the
// view model, so the type QML sees has the view model's properties, signals and invokable methods.
// QML_NAMED_ELEMENT gives the name that views write; plain QML_ELEMENT would publish the struct's
// own name, AboutTabViewModelType. QML_UNCREATABLE makes an attempt to instantiate the type in a
// QML file fail with the quoted text as the reason, while its use as a property type and access to
// its enums keep working.
struct AboutTabViewModelType
{
    // Lets moc process a struct that is no QObject; without it the registration macros below would
    // be collected by nobody.
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::AboutTabViewModel)
    QML_NAMED_ELEMENT(AboutTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The QML name leaves out the namespace, here Qorvalynx::ViewModels::Pages, so the bare class
// names must stay unique across pages, tabs, dialogs and items. Two classes of one name in
// different namespaces would claim the same QML type.
struct AppNewsDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::AppNewsDetailsPageViewModel)
    QML_NAMED_ELEMENT(AppNewsDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// ViewLocator finds the view by name alone: Qorvalynx::ViewModels::Pages::AppNewsPageViewModel
// becomes Qorvalynx.Views.Pages.AppNewsPageView, and the registry looks up the last segment,
// AppNewsPageView. The registration here plays no part in that lookup; it serves the bindings
// inside the view.
struct AppNewsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::AppNewsPageViewModel)
    QML_NAMED_ELEMENT(AppNewsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct AppNewsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::AppNewsTabViewModel)
    QML_NAMED_ELEMENT(AppNewsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct BettingPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::BettingPageViewModel)
    QML_NAMED_ELEMENT(BettingPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The short name belongs to the class from the match folder. The league, player, team and race
// variants carry a prefix, so a view must write the full prefixed name to mean one of those.
struct DetailsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::DetailsTabViewModel)
    QML_NAMED_ELEMENT(DetailsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The name rule yields Qorvalynx.Views.Dialogs.EventPlayerStatisticsDialogView. The Dialogs
// segment does not affect which file is found, but it stays in the view's recorded name, from
// which the reverse rule rebuilds this class's full name.
struct EventPlayerStatisticsDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel)
    QML_NAMED_ELEMENT(EventPlayerStatisticsDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// No include is named after this class, so its declaration comes in through a header of another
// name. Check this struct before dropping an include that looks unused.
struct FacebookLoginPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::FacebookLoginPageViewModel)
    QML_NAMED_ELEMENT(FacebookLoginPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Like the Facebook page class, it arrives under an include of another name. Its namespace is
// Tabs, not Pages; a copied struct that keeps the wrong namespace stops the build, as QML_FOREIGN
// must name an existing class.
struct FacebookLoginTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FacebookLoginTabViewModel)
    QML_NAMED_ELEMENT(FacebookLoginTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The Type suffix keeps the struct's name apart from the view model's. The struct can be renamed
// without touching a QML file, whereas the name in QML_NAMED_ELEMENT is the one views depend on.
struct FavoritesEditorPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::FavoritesEditorPageViewModel)
    QML_NAMED_ELEMENT(FavoritesEditorPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FavoritesEditorTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FavoritesEditorTabViewModel)
    QML_NAMED_ELEMENT(FavoritesEditorTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FavoritesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FavoritesTabViewModel)
    QML_NAMED_ELEMENT(FavoritesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Renaming a view model means changing QML_FOREIGN and QML_NAMED_ELEMENT in step. The compiler
// catches a stale class in QML_FOREIGN; a stale QML name still compiles here and shows only where
// a view uses the new one.
struct FeedbackDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::FeedbackDialogViewModel)
    QML_NAMED_ELEMENT(FeedbackDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The football, rugby and tennis classes have no include of their own name; the rankings folder
// appears above only as RankingsPageViewModel.h and RankingsTabViewModel.h. No type called
// RankingsPageViewModel is registered here, so a view has to name the sport's own class.
struct FootballRankingsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::FootballRankingsPageViewModel)
    QML_NAMED_ELEMENT(FootballRankingsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The sport prefix is part of the view name too: FootballRankingsTabViewModel maps to
// FootballRankingsTabView. The locator has no fallback to a common rankings view, so each sport
// needs a view file of its own name.
struct FootballRankingsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FootballRankingsTabViewModel)
    QML_NAMED_ELEMENT(FootballRankingsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FormulaRaceDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::FormulaRaceDetailsPageViewModel)
    QML_NAMED_ELEMENT(FormulaRaceDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Lookups compare whole type names, not prefixes, so a request for FormulaRaceDetailsTabViewModel
// cannot end at FormulaRaceTabView although the two names start alike.
struct FormulaRaceDetailsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FormulaRaceDetailsTabViewModel)
    QML_NAMED_ELEMENT(FormulaRaceDetailsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FormulaRaceResultsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FormulaRaceResultsTabViewModel)
    QML_NAMED_ELEMENT(FormulaRaceResultsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FormulaRaceTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FormulaRaceTabViewModel)
    QML_NAMED_ELEMENT(FormulaRaceTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Page and tab are registered separately because a typed QML property accepts an object only when
// it is of the declared class or derived from it.
struct FormulaSeasonStandingsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::FormulaSeasonStandingsPageViewModel)
    QML_NAMED_ELEMENT(FormulaSeasonStandingsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FormulaSeasonStandingsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FormulaSeasonStandingsTabViewModel)
    QML_NAMED_ELEMENT(FormulaSeasonStandingsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct FormulaSeasonTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::FormulaSeasonTabViewModel)
    QML_NAMED_ELEMENT(FormulaSeasonTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The vm property in the example above this namespace resolves through this struct. Without it the
// type name is unknown to QML and a view declaring that property fails to load, which
// ViewLocator::CreateView reports by throwing with the component's error text.
struct GamesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::GamesTabViewModel)
    QML_NAMED_ELEMENT(GamesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct InningsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::InningsTabViewModel)
    QML_NAMED_ELEMENT(InningsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LeagueDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::LeagueDetailsPageViewModel)
    QML_NAMED_ELEMENT(LeagueDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LeagueDetailsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::LeagueDetailsTabViewModel)
    QML_NAMED_ELEMENT(LeagueDetailsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LeagueMatchesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::LeagueMatchesTabViewModel)
    QML_NAMED_ELEMENT(LeagueMatchesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LeagueTopStatsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::LeagueTopStatsTabViewModel)
    QML_NAMED_ELEMENT(LeagueTopStatsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// One letter separates this name from the League types: this class comes from the home folder,
// those from the competition folder. The sort is by character code, which puts the lower-case s
// after LeagueTopStats.
struct LeaguesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::LeaguesTabViewModel)
    QML_NAMED_ELEMENT(LeaguesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LineupsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::LineupsTabViewModel)
    QML_NAMED_ELEMENT(LineupsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The one dialog class here whose namespace is Items rather than Dialogs. Its view name becomes
// Qorvalynx.Views.Items.LiveFormInfoDialogView, and the registry still finds it by the last
// segment. Changing the namespace to Dialogs in this struct alone would not compile.
struct LiveFormInfoDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Items::LiveFormInfoDialogViewModel)
    QML_NAMED_ELEMENT(LiveFormInfoDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LoginPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::LoginPageViewModel)
    QML_NAMED_ELEMENT(LoginPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct LoginTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::LoginTabViewModel)
    QML_NAMED_ELEMENT(LoginTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct MainPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::MainPageViewModel)
    QML_NAMED_ELEMENT(MainPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// QML sees only what the class's meta-object lists, such as properties, signals, slots and
// invokable methods. A plain C++ getter on the view model stays out of a view's reach, registered
// type or not.
struct MatchDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::MatchDetailsPageViewModel)
    QML_NAMED_ELEMENT(MatchDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// This name is also the tail of LeagueMatchesTabViewModel, PlayerMatchesTabViewModel and
// TeamMatchesTabViewModel. No clash follows, since QML and the registry both match the whole type
// name.
struct MatchesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::MatchesTabViewModel)
    QML_NAMED_ELEMENT(MatchesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct MediaTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::MediaTabViewModel)
    QML_NAMED_ELEMENT(MediaTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The reason text is meant for whoever writes a view. It does not keep C++ code from constructing
// the class; it only closes the QML side.
struct NotificationsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::NotificationsTabViewModel)
    QML_NAMED_ELEMENT(NotificationsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// In the reverse direction Qorvalynx.Views.Pages.PlayerDetailsPageView splits into four parts:
// Views becomes ViewModels, PlayerDetailsPageView gains Model, and the other two pass unchanged.
struct PlayerDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::PlayerDetailsPageViewModel)
    QML_NAMED_ELEMENT(PlayerDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PlayerDetailsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::PlayerDetailsTabViewModel)
    QML_NAMED_ELEMENT(PlayerDetailsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PlayerFollowedDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::PlayerFollowedDialogViewModel)
    QML_NAMED_ELEMENT(PlayerFollowedDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PlayerMatchesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::PlayerMatchesTabViewModel)
    QML_NAMED_ELEMENT(PlayerMatchesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Only the text ViewModel is replaced when the view name is formed, so inner words such as Details
// and Dialog survive: the result is PlayerStatisticsGroupDetailsDialogView.
struct PlayerStatisticsGroupDetailsDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::PlayerStatisticsGroupDetailsDialogViewModel)
    QML_NAMED_ELEMENT(PlayerStatisticsGroupDetailsDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct PlayerStatisticsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::PlayerStatisticsTabViewModel)
    QML_NAMED_ELEMENT(PlayerStatisticsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Qorvalynx occurs twice in the full name, as root namespace and within the class name. The
// registry tests the module at the start and takes the type after the last dot, so the second
// occurrence does not disturb the lookup.
struct QorvalynxNewsDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::QorvalynxNewsDetailsPageViewModel)
    QML_NAMED_ELEMENT(QorvalynxNewsDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct QorvalynxNewsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::QorvalynxNewsPageViewModel)
    QML_NAMED_ELEMENT(QorvalynxNewsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct QorvalynxNewsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::QorvalynxNewsTabViewModel)
    QML_NAMED_ELEMENT(QorvalynxNewsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Follows the football pair: the page class in Pages, the tab class in Tabs. A further sport would
// need both structs.
struct RugbyRankingsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::RugbyRankingsPageViewModel)
    QML_NAMED_ELEMENT(RugbyRankingsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct RugbyRankingsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::RugbyRankingsTabViewModel)
    QML_NAMED_ELEMENT(RugbyRankingsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SearchPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::SearchPageViewModel)
    QML_NAMED_ELEMENT(SearchPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Nothing is constructed from this struct when a view loads. The registration describes the class,
// and the objects bound later are ordinary instances made in C++.
struct SearchTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::SearchTabViewModel)
    QML_NAMED_ELEMENT(SearchTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SettingsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::SettingsPageViewModel)
    QML_NAMED_ELEMENT(SettingsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct SettingsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::SettingsTabViewModel)
    QML_NAMED_ELEMENT(SettingsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The class sits in the team folder but has no Team prefix, and neither its namespace nor its QML
// name shows the folder; only the include path does.
struct SquadTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::SquadTabViewModel)
    QML_NAMED_ELEMENT(SquadTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct StandingsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::StandingsTabViewModel)
    QML_NAMED_ELEMENT(StandingsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// The match folder's class; the player's counterpart is PlayerStatisticsTabViewModel. Both are
// valid type names, so a mix-up in a view is not caught by this header.
struct StatisticsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::StatisticsTabViewModel)
    QML_NAMED_ELEMENT(StatisticsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TeamDetailsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel)
    QML_NAMED_ELEMENT(TeamDetailsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TeamDetailsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::TeamDetailsTabViewModel)
    QML_NAMED_ELEMENT(TeamDetailsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Team, player and tournament each have their own followed dialog class, and the name rule leads
// each to a different view: this one to TeamFollowedDialogView.
struct TeamFollowedDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::TeamFollowedDialogViewModel)
    QML_NAMED_ELEMENT(TeamFollowedDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TeamMatchesTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::TeamMatchesTabViewModel)
    QML_NAMED_ELEMENT(TeamMatchesTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Registering the type does not promise a view. If the registry has no TennisRankingsPageView, the
// locator returns a null pointer for this class instead of throwing.
struct TennisRankingsPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::TennisRankingsPageViewModel)
    QML_NAMED_ELEMENT(TennisRankingsPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TennisRankingsTabViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Tabs::TennisRankingsTabViewModel)
    QML_NAMED_ELEMENT(TennisRankingsTabViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Relies on the include order above: TopPlayerCategoryViewModel.h has to come before this dialog's
// header. Sorting the includes alphabetically would swap the two, as D sorts before V.
struct TopPlayerCategoryDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::TopPlayerCategoryDialogViewModel)
    QML_NAMED_ELEMENT(TopPlayerCategoryDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

struct TournamentFollowedDialogViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Dialogs::TournamentFollowedDialogViewModel)
    QML_NAMED_ELEMENT(TournamentFollowedDialogViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

// Comes from the common folder, as BettingPageViewModel does, yet belongs to the Pages namespace.
// Folders group by feature and namespaces by kind, so one cannot be derived from the other.
struct WebContentPageViewModelType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::ViewModels::Pages::WebContentPageViewModel)
    QML_NAMED_ELEMENT(WebContentPageViewModel)
    QML_UNCREATABLE("made by the view-model factory")
};

} // namespace Qorvalynx::Views::ViewModelTypes
