/*
 * Exercises two side menu entries through the home fixture. One shows a marker when the shared
 * feed time is later than a stored time, and the other launches a review address and records that
 * the user has rated. Results are read back from the fixture's recorded navigation and launch
 * requests. Stored values and the feed time are put in place before the entry that depends on them
 * is built.
 */
#include "viewmodels/home/HomeTestSupport.h"

#include "api/client/SharedConfig.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "viewmodels/shell/RateAndReviewMenuItemViewModel.h"
#include "viewmodels/shell/AppNewsMenuItemViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using ViewModels::Visibility;
using ViewModels::Menu::AppNewsMenuItemViewModel;

TEST_F(HomeFixture, TheNewsMarkerShowsOnlyForNewsPublishedAfterTheLastOpened)
{
    const qint64 now = clock->UtcNow().toSecsSinceEpoch();
    {
        // First run: nothing opened yet counts as opened now.
        API::SharedConfig::SetRSSFeedLastPublished(now - 10);
        AppNewsMenuItemViewModel entry;
        EXPECT_EQ(entry.NewItemsMarkerVisibility(), Visibility::Collapsed);
    }

    // The feed time now - 900 is 100 seconds later than the stored now - 1000, so the marker shows
    // from construction.
    Settings::LocalSettings::Store<qint64>(QString::fromLatin1(AppNewsMenuItemViewModel::LastPublishedKey), now - 1000);
    API::SharedConfig::SetRSSFeedLastPublished(now - 900);
    AppNewsMenuItemViewModel entry;
    EXPECT_EQ(entry.NewItemsMarkerVisibility(), Visibility::Visible);

    entry.OnSelected();
    EXPECT_EQ(entry.NewItemsMarkerVisibility(), Visibility::Collapsed);
    // Selecting remembers the feed's time, not the clock's, so the feed time now - 800 set below
    // still counts as newer.
    EXPECT_EQ(entry.LastPublished(), now - 900);
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::AppNewsPageViewModel"_s);

    // Newer news announced by the service's application information show the marker again.
    API::SharedConfig::SetRSSFeedLastPublished(now - 800);
    emit data->AppInfoUpdated();
    EXPECT_EQ(entry.NewItemsMarkerVisibility(), Visibility::Visible);
}

TEST_F(HomeFixture, RateAndReviewOpensTheReviewPageEveryTimeAndRemembersTheRating)
{
    Helpers::Launchers::SetRateAndReviewUri(QUrl(u"https://apps.example/review/qorvalynx"_s));
    ViewModels::Menu::RateAndReviewMenuItemViewModel entry;
    entry.OnSelected();
    entry.OnSelected();
    Pump();
    // The address is set outside the fixture, so it is emptied before the first ASSERT, which
    // could leave the test early.
    Helpers::Launchers::SetRateAndReviewUri(QUrl());
    ASSERT_EQ(launcher->LaunchedUris.size(), 2);
    EXPECT_EQ(launcher->LaunchedUris[1], QUrl(u"https://apps.example/review/qorvalynx"_s));
    EXPECT_TRUE(Infrastructure::IoC::Resolve<Settings::IApplicationSettings>()->HasRated());
}
