/*
 * The main page view model is tested for how its tabs, sport list, search and top menu react to
 * the chosen sport, to new counts and to the launcher settings. The fixture registers the shell
 * services and then resolves the page from the container, so each test drives a real page against
 * fake data and navigation. Results are read from the page's own collections, the calls recorded
 * by the data service and the navigation requests.
 */
#include "HomeRecords.h"
#include "HomeTestSupport.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/IApplicationSettings.h"
#include "platform/InMemoryCredentialStore.h"
#include "services/fakes/FakeLiveTileService.h"
#include "services/fakes/FakeRegistrationService.h"
#include "services/fakes/FakeTransientMessagePresenter.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"
#include "services/tile/ILiveTileService.h"
#include "data/sync/ISyncService.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/shell/RateAndReviewMenuItemViewModel.h"
#include "viewmodels/home/MainPageViewModel.h"
#include "viewmodels/home/FavoritesTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"
#include "viewmodels/home/LeaguesTabViewModel.h"

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;
using Infrastructure::IoC;
using ViewModels::Pages::MainPageViewModel;

namespace MainPageTests {

// The page is resolved after the services are registered, as it is built from them, and released
// before the base fixture takes them away.
struct MainFixture : HomeFixture
{
    std::shared_ptr<Services::Fakes::FakeRegistrationService> registration = std::make_shared<Services::Fakes::FakeRegistrationService>();
    std::shared_ptr<MainPageViewModel> page;

    void SetUp() override
    {
        HomeFixture::SetUp();
        RegisterShellServices(registration);
        page = IoC::Resolve<MainPageViewModel>();
    }
    void TearDown() override
    {
        page.reset();
        // Lets work still queued when the page is released run before the base fixture is torn
        // down.
        Pump();
        HomeFixture::TearDown();
    }

    // Names come in tab order without their namespaces, so comparing lists checks the order as
    // well as the set.
    QStringList TabNames() const
    {
        QStringList names;
        for (const auto& tab : page->Items())
            names << QString::fromLatin1(tab->metaObject()->className()).section(u"::"_s, -1);
        return names;
    }

    // Rows that are not sport items are skipped, and an unknown slug gives null. The row object
    // itself is returned, not a copy, so two results can be compared for identity.
    std::shared_ptr<ViewModels::Items::SportViewModel> SportItem(const QString& slug) const
    {
        for (const auto& row : page->SportList()->ItemList()) {
            auto item = std::dynamic_pointer_cast<ViewModels::Items::SportViewModel>(row);
            if (item && item->Model()->Slug == slug)
                return item;
        }
        return nullptr;
    }
};

} // namespace MainPageTests

using namespace MainPageTests;

// Favourites is the tab common to both sets, in the middle for football and last for motor racing.
// After each switch the first tab of the new set must be active, and the way back must restore the
// original order.
TEST_F(MainFixture, MotorRacingShowsItsOwnTabsAndBack)
{
    page->Activate();
    EXPECT_EQ(TabNames(), (QStringList { u"GamesTabViewModel"_s, u"FavoritesTabViewModel"_s, u"LeaguesTabViewModel"_s }));
    EXPECT_EQ(QString::fromLatin1(page->ActiveItem()->metaObject()->className()).section(u"::"_s, -1), u"GamesTabViewModel"_s);

    page->OnSportSelected(SportItem(u"formula"_s));
    EXPECT_EQ(TabNames(), (QStringList { u"FormulaRaceTabViewModel"_s, u"FormulaSeasonTabViewModel"_s, u"FavoritesTabViewModel"_s }));
    EXPECT_EQ(QString::fromLatin1(page->ActiveItem()->metaObject()->className()).section(u"::"_s, -1), u"FormulaRaceTabViewModel"_s);
    EXPECT_EQ(Infrastructure::IoC::Resolve<Services::ISportService>()->CurrentSport()->Slug, u"formula"_s);

    page->OnSportSelected(SportItem(u"football"_s));
    EXPECT_EQ(TabNames(), (QStringList { u"GamesTabViewModel"_s, u"FavoritesTabViewModel"_s, u"LeaguesTabViewModel"_s }));
    EXPECT_EQ(QString::fromLatin1(page->ActiveItem()->metaObject()->className()).section(u"::"_s, -1), u"GamesTabViewModel"_s);
}

TEST_F(MainFixture, SelectingTheCurrentSportChangesNothing)
{
    page->Activate();
    const auto before = page->ActiveItem();
    // Activating the page may already have loaded data, so the record is emptied to leave just the
    // calls caused by the selection.
    data->Calls.clear();
    // The slug is taken from the sport service, so the test holds whichever sport is current at
    // the start.
    page->OnSportSelected(SportItem(Infrastructure::IoC::Resolve<Services::ISportService>()->CurrentSport()->Slug));
    EXPECT_EQ(page->ActiveItem(), before);
    EXPECT_TRUE(data->Calls.isEmpty());
}

// The reply holds counts for tennis alone, 3 live and 40 in total; football is missing from it and
// must keep its old figure.
TEST_F(MainFixture, SportCountsUpdateInPlaceAndMissingSportsKeepTheirs)
{
    API::JsonMap<std::shared_ptr<API::Model::Sport>> counts;
    auto tennis = std::make_shared<API::Model::Sport>();
    tennis->Live = 3;
    tennis->Total = 40;
    counts.Add(u"tennis"_s, tennis);
    data->GetListSportsAsyncValue = counts;
    // Both rows are fetched before the update, so the later checks can tell a changed row from a
    // replaced one.
    auto tennisItem = SportItem(u"tennis"_s);
    auto footballItem = SportItem(u"football"_s);
    const QString footballTotal = footballItem->TotalEvents();
    Async::Detach(page->UpdateSportList());
    // The update runs detached, so the test waits for its effect. It watches the row fetched
    // earlier, which shows "3" only if that very object was updated.
    ASSERT_TRUE(WaitUntil([&] { return tennisItem->LiveEvents() == u"3"_s; }));
    EXPECT_EQ(SportItem(u"tennis"_s), tennisItem);
    EXPECT_EQ(footballItem->TotalEvents(), footballTotal);
}

TEST_F(MainFixture, ABlankQueryDoesNotOpenTheSearch)
{
    // Two spaces count as blank. The empty request list is checked before the real query, so the
    // single request afterwards must come from "Rea", passed on unchanged.
    page->OnSearchByQuery(u"  "_s);
    EXPECT_TRUE(navigation->Requests.isEmpty());
    page->OnSearchByQuery(u"Rea"_s);
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::SearchPageViewModel"_s);
    EXPECT_EQ(navigation->Requests[0].Parameter.toString(), u"Rea"_s);
    EXPECT_EQ(page->BottomMenuItems().Count(), 2);
}

// "Rate and review" shows only when the build names a review page.
TEST_F(MainFixture, TheRateEntryNeedsAReviewPage)
{
    auto hasRateEntry = [](MainPageViewModel& main) {
        for (const auto& item : main.TopMenuItems())
            if (std::dynamic_pointer_cast<ViewModels::Menu::RateAndReviewMenuItemViewModel>(item))
                return true;
        return false;
    };
    // Four entries are the baseline without a review address; with one the count below rises to
    // five.
    EXPECT_EQ(page->TopMenuItems().Count(), 4);
    EXPECT_FALSE(hasRateEntry(*page));

    // The address is set through a static call, so it is put in place just while the second page
    // is built and cleared at once, to keep it from other tests. The entry is still there
    // afterwards, so it was decided when the page was built.
    Helpers::Launchers::SetRateAndReviewUri(QUrl(u"https://apps.example/review/qorvalynx"_s));
    auto withPage = IoC::Resolve<MainPageViewModel>();
    Helpers::Launchers::SetRateAndReviewUri(QUrl());
    EXPECT_EQ(withPage->TopMenuItems().Count(), 5);
    EXPECT_TRUE(hasRateEntry(*withPage));
}
