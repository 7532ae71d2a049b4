/*
 * Confirms that one registration call makes every listed view name resolve to its view model name,
 * and that nothing is constructed on the way. Counting factories for two services sit in the
 * container while the call runs, then the locator is asked for each view by its full name. The
 * container is reached through static calls, so the test resets it at both ends.
 */
#include "viewmodels/ViewModelsRegistration.h"

#include "api/client/IDataService.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/ViewModelLocator.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::ViewModelLocator;
using Qorvalynx::ViewModels::ViewModelsRegistration;

TEST(ViewModelsRegistrationTest, MakesEveryScreenKnownByItsViewNameWithoutBuildingAny)
{
    // Registrations that another test left in the same process could otherwise still be in the
    // container.
    IoC::Reset();
    // Building any screen would ask the container for the service client or the message bus.
    int requests = 0;
    // The factory hands back a null pointer because only the count matters. It captures the local
    // counter by reference, so it must not be called after the test has returned.
    IoC::RegisterPerRequest<Qorvalynx::API::IDataService>(std::function<std::shared_ptr<Qorvalynx::API::IDataService>()>([&] {
        ++requests;
        return std::shared_ptr<Qorvalynx::API::IDataService>();
    }));
    IoC::RegisterPerRequest<Qorvalynx::Infrastructure::IEventAggregator>(
        std::function<std::shared_ptr<Qorvalynx::Infrastructure::IEventAggregator>()>([&] {
            ++requests;
            return std::shared_ptr<Qorvalynx::Infrastructure::IEventAggregator>();
        }));

    ViewModelsRegistration::RegisterViewModels();
    // Read before the lookups below, so the count covers the registration call alone.
    EXPECT_EQ(requests, 0);

    // The views are grouped by the namespace part they share. A new screen has to be added here by
    // hand: a missing entry fails nothing.
    const char* pages[] = {
        "MainPageView", "SearchPageView", "FavoritesEditorPageView", "SettingsPageView", "AppNewsPageView",
        "QorvalynxNewsPageView", "AppNewsDetailsPageView", "QorvalynxNewsDetailsPageView", "WebContentPageView",
        "BettingPageView", "LoginPageView", "FacebookLoginPageView", "MatchDetailsPageView", "LeagueDetailsPageView",
        "TeamDetailsPageView", "PlayerDetailsPageView", "FormulaRaceDetailsPageView", "FormulaSeasonStandingsPageView",
        "ChatPageView", "TennisRankingsPageView", "FootballRankingsPageView", "RugbyRankingsPageView",
    };
    const char* tabs[] = {
        "GamesTabView", "LeaguesTabView", "FavoritesTabView", "SearchTabView", "TeamsEditorTabView",
        "LeaguesEditorTabView", "PlayersEditorTabView", "NotificationsTabView", "AppNewsTabView",
        "QorvalynxNewsTabView", "WebContentTabView", "AboutTabView", "PrivacyPolicyTabView",
        "TermsOfServiceTabView", "LoginTabView", "FacebookLoginTabView", "SettingsTabView", "DetailsTabView",
        "InningsTabView", "LineupsTabView", "MatchesTabView", "MediaTabView", "StatisticsTabView",
        "StandingsTabView", "LeagueDetailsTabView", "LeagueMatchesTabView", "LeagueTopStatsTabView",
        "LeagueEmptyStateTabView", "TeamDetailsTabView", "TeamMatchesTabView", "SquadTabView",
    };
    const char* dialogs[] = {"FeedbackDialogView", "EventPlayerStatisticsDialogView"};
    auto expectKnown = [](const QString& space, const char* view) {
        // "Pages" with "LoginPageView" asks for Qorvalynx::Views::Pages::LoginPageView and expects
        // Qorvalynx::ViewModels::Pages::LoginPageViewModel.
        const QString viewName = u"Qorvalynx::Views::"_s + space + u"::"_s + QString::fromLatin1(view);
        const QString modelName = u"Qorvalynx::ViewModels::"_s + space + u"::"_s + QString::fromLatin1(view) + u"Model"_s;
        // A non-fatal check that prints the view, so one run names every screen that does not
        // resolve.
        EXPECT_EQ(ViewModelLocator::LocateTypeForViewType(viewName), modelName) << view;
    };
    for (const char* view : pages)
        expectKnown(u"Pages"_s, view);
    for (const char* view : tabs)
        expectKnown(u"Tabs"_s, view);
    for (const char* view : dialogs)
        expectKnown(u"Dialogs"_s, view);
    // A name nobody registered stays unknown.
    EXPECT_TRUE(ViewModelLocator::LocateTypeForViewType(u"Qorvalynx::Views::Pages::NoSuchPageView"_s).isNull());
    IoC::Reset();
}
