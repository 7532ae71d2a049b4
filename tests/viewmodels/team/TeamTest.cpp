/*
 * Checks the team page and the items on it: which tabs a sport gets, header colours, the featured
 * match, the performance graph, the profile and the match list. Page tests open a page for a
 * made-up team, then either hand it a message directly or wait for a tab to load replies placed in
 * the fixture's data object. Item tests skip the page and build the view model through the factory
 * from a model wrapped in a context. Replies have to be set before the page opens, because loading
 * follows from opening or activating.
 */
#include "viewmodels/competition/CompetitionRecords.h"
#include "viewmodels/competition/CompetitionTestFixture.h"

#include "api/model/CategoryRanking.h"
#include "api/model/TeamColors.h"
#include "api/model/TeamExtraInfo.h"
#include "api/model/TeamLastNext.h"
#include "api/model/TeamPerformance.h"
#include "api/model/TeamPerformanceList.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/team/TeamDetailsPageViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::Tests::Competitions;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Items::TeamDetails::TeamExtraInfoViewModel;
using Qorvalynx::ViewModels::Items::TeamDetails::TeamPerformanceViewModel;
using Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel;

namespace {

// Adds three helpers to the competition fixture, one for opening a page, one for naming its tabs
// and one for building a performance item without a page.
class TeamTest : public CompetitionFixture
{
protected:
    // The team is passed as the parameter before activation, so the page already knows it when it
    // becomes active. Callers that open several pages in a loop close each one before the next.
    std::shared_ptr<TeamDetailsPageViewModel> OpenTeamPage(const std::shared_ptr<Team>& team)
    {
        auto page = Infrastructure::IoC::Resolve<TeamDetailsPageViewModel>();
        page->SetParameter(QVariant::fromValue(team));
        page->Activate();
        return page;
    }

    static QStringList TabNames(const TeamDetailsPageViewModel& page)
    {
        QStringList names;
        // The meta-object gives the fully qualified class name, and the last section after "::" is
        // kept, so a name ending in "::SquadTabViewModel" becomes "SquadTabViewModel". Expected
        // lists can then leave out namespaces, and their order is the tab order.
        for (const auto& tab : page.Items())
            names.append(QString::fromLatin1(tab->metaObject()->className()).section(u"::"_s, -1));
        return names;
    }

    // Builds the item from one entry per value, in the given order. An empty list is valid input
    // and gives an item without entries.
    std::shared_ptr<TeamPerformanceViewModel> Performance(QList<double> points)
    {
        auto list = std::make_shared<TeamPerformanceList>();
        for (double value : points) {
            auto performance = std::make_shared<TeamPerformance>();
            performance->Points = value;
            // The opponent is filled in for each entry because the bounds test also counts the
            // opponents.
            performance->Opponent = MakeTeam(9, u"Rival"_s);
            list->append(performance);
        }
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        return factory->CreateViewModel<TeamPerformanceViewModel, TeamPerformanceList>(
            std::make_shared<ModelWrapperContext<TeamPerformanceList>>(list));
    }
};

} // namespace

TEST_F(TeamTest, TheTabsFollowTheTeamsSport)
{
    // Order matters here, since the names are compared as whole lists. Tennis stops after two
    // tabs, ice hockey adds standings, and football and basketball add the squad as well.
    const QList<QPair<std::shared_ptr<Sport>, QStringList>> cases {
        { Sport::Tennis(), { u"TeamDetailsTabViewModel"_s, u"TeamMatchesTabViewModel"_s } },
        { Sport::Football(), { u"TeamDetailsTabViewModel"_s, u"TeamMatchesTabViewModel"_s, u"StandingsTabViewModel"_s, u"SquadTabViewModel"_s } },
        { Sport::Basketball(), { u"TeamDetailsTabViewModel"_s, u"TeamMatchesTabViewModel"_s, u"StandingsTabViewModel"_s, u"SquadTabViewModel"_s } },
        { Sport::IceHockey(), { u"TeamDetailsTabViewModel"_s, u"TeamMatchesTabViewModel"_s, u"StandingsTabViewModel"_s } },
    };
    for (const auto& [sport, tabs] : cases) {
        auto page = OpenTeamPage(MakeTeam(5, u"Alpha"_s, sport));
        EXPECT_EQ(TabNames(*page), tabs) << sport->Slug.toStdString();
        // ASSERT rather than EXPECT, because the next line dereferences the team.
        ASSERT_TRUE(page->Team());
        EXPECT_EQ(page->Team()->Model()->Id, 5);
        // The tabs received the team too.
        EXPECT_TRUE(page->TeamDetailsTab()->Team());
        page->Close();
    }
}

TEST_F(TeamTest, TheHeaderTakesTheFirstTeamColours)
{
    struct Case
    {
        QString primary;
        QString secondary;
        QColor background;
        bool light;
    };
    // A white primary gives way to the secondary, so #ffffff with #102030 yields (0x10, 0x20,
    // 0x30) and a dark theme. When both are white the background stays white with a light theme.
    // With no secondary the primary is used, and its brightness decides the theme: #ffff99 is
    // light, #202020 is dark.
    const QList<Case> cases {
        { u"#ffffff"_s, u"#102030"_s, QColor(0x10, 0x20, 0x30), false },
        { u"#ffffff"_s, u"#ffffff"_s, QColor(255, 255, 255), true },
        { u"#ffff99"_s, QString(), QColor(0xff, 0xff, 0x99), true },
        { u"#202020"_s, QString(), QColor(0x20, 0x20, 0x20), false },
    };
    for (const auto& c : cases) {
        auto page = OpenTeamPage(MakeTeam(5, u"Alpha"_s));
        auto colors = std::make_shared<TeamColors>();
        colors->Primary = c.primary;
        colors->Secondary = c.secondary;
        // The message goes straight to the handler, so the header can be checked at once without
        // waiting.
        page->Handle(colors);
        EXPECT_EQ(page->HeaderBackground().Color, c.background) << c.primary.toStdString();
        EXPECT_EQ(page->HeaderTheme(), c.light ? u"Light"_s : u"Dark"_s);
        EXPECT_EQ(page->HeaderForeground(), c.light ? Constants::QorvalynxBlack40Brush() : Constants::QorvalynxTitleBarWhiteBrush());
        // A later message changes nothing.
        auto later = std::make_shared<TeamColors>();
        // Black is not the expected background of any case above, so applying this second message
        // would show up in the check.
        later->Primary = u"#000000"_s;
        page->Handle(later);
        EXPECT_EQ(page->HeaderBackground().Color, c.background);
        page->Close();
    }

    // An unreadable colour text keeps the default header.
    auto page = OpenTeamPage(MakeTeam(5, u"Alpha"_s));
    // "zz" is not hexadecimal, so no valid colour can be read from this text.
    auto broken = std::make_shared<TeamColors>();
    broken->Primary = u"#zz"_s;
    page->Handle(broken);
    EXPECT_EQ(page->HeaderBackground(), Constants::QorvalynxBlack40Brush());

    page->ShareCommand()->Execute();
    // The shared text has the team's name alone on its last line, whatever comes before it.
    EXPECT_TRUE(share->Text.endsWith(u"\nAlpha"_s));
    EXPECT_TRUE(share->WithScreenshot);
}

TEST_F(TeamTest, TheFeaturedMatchIsTheOneInProgressOrNextElseTheLatest)
{
    const auto team = MakeTeam(5, u"Alpha"_s);
    struct Case
    {
        QList<std::shared_ptr<Event>> events;
        int expected;
    };
    // In the first case both matches are finished, and the one at 300 is later than the one at
    // 100, so 1 is expected. In the second the match in progress at 400 wins over the upcoming one
    // at 500 and the finished one at 100, so 4 is expected.
    const QList<Case> cases {
        { { MakeEvent(1, 300, Status::Finished()), MakeEvent(2, 100, Status::Finished()) }, 1 },
        { { MakeEvent(3, 500, Status::NotStarted()), MakeEvent(4, 400, Status::InProgress()), MakeEvent(5, 100, Status::Finished()) }, 4 },
    };
    for (const auto& c : cases) {
        // Set before the page opens, because the details tab loads without a further call and the
        // wait below expects this reply to be in it.
        data->GetTeamEventsAsyncValue = MakeEventList(c.events);
        auto page = OpenTeamPage(team);
        auto tab = page->TeamDetailsTab();
        ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));
        ASSERT_TRUE(tab->FeaturedMatch());
        EXPECT_EQ(tab->FeaturedMatch()->Model()->Id, c.expected);
        // One arg call replaces both %1 markers, so an expected id of 4 gives "Home 4 - Away 4".
        EXPECT_EQ(tab->FeaturedMatch()->MatchInfo(), u"Home %1 - Away %1"_s.arg(c.expected));
        EXPECT_TRUE(tab->FeaturedMatch()->CanSelect());
        // Without a performance reply there is no graph, and no details reply means no profile.
        EXPECT_FALSE(tab->TeamPerformance());
        EXPECT_FALSE(tab->TeamExtraInfo());
        page->Close();
    }
}

TEST_F(TeamTest, PerformanceBoundsIncludeZero)
{
    // Zero always takes part in the range. Values 1.5 and 3.0 give 0 to 3, values -2.0 and -0.5
    // give -2 to 0, and no values at all give 0 to 0.
    const QList<QPair<QList<double>, QPair<double, double>>> cases { { { 1.5, 3.0 }, { 0.0, 3.0 } },
                                                                      { { -2.0, -0.5 }, { -2.0, 0.0 } },
                                                                      { {}, { 0.0, 0.0 } } };
    for (const auto& [points, bounds] : cases) {
        auto performance = Performance(points);
        EXPECT_EQ(performance->MinPerformanceValue(), bounds.first);
        EXPECT_EQ(performance->MaxPerformanceValue(), bounds.second);
        EXPECT_EQ(performance->Performances().size(), points.size());
        EXPECT_EQ(performance->Opponents()->Count(), points.size());
    }
}

TEST_F(TeamTest, ThePanelCommandsKeepTheSettingAndTheFormPanelOpposite)
{
    // The form panel is active exactly when this setting is off, so the test starts from a known
    // value and checks both sides after every command.
    Settings()->SetIsPerformancePanelActive(true);
    auto performance = Performance({ 1.0 });
    EXPECT_FALSE(performance->IsFormPanelActive());
    performance->ShowFormPanel();
    EXPECT_TRUE(performance->IsFormPanelActive());
    EXPECT_FALSE(Settings()->IsPerformancePanelActive());
    performance->TogglePerformancePanel();
    EXPECT_FALSE(performance->IsFormPanelActive());
    EXPECT_TRUE(Settings()->IsPerformancePanelActive());
    performance->ShowGraphInfo();
    // Asking for graph information is answered with one toast, whose text only has to be non-empty
    // because it may be localized.
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_FALSE(toasts.front().isEmpty());
}

TEST_F(TeamTest, TheProfileShowsRankingAndPrizeMoneyAsPresent)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    // The team is not part of the extra info model, so it travels beside it as a typed property of
    // the context. The item's Team() is checked below to show that it arrived.
    const auto build = [&](const std::shared_ptr<TeamExtraInfo>& info) {
        auto context = std::make_shared<ModelWrapperContext<TeamExtraInfo>>(info);
        context->WithPropertyOfType<std::shared_ptr<Team>>(MakeTeam(5, u"Player"_s, Sport::Tennis()));
        return factory->CreateViewModel<TeamExtraInfoViewModel, TeamExtraInfo>(context);
    };
    auto ranked = std::make_shared<TeamExtraInfo>();
    ranked->TennisRanking = std::make_shared<CategoryRanking>();
    ranked->TennisRanking->Ranking = 4;
    ranked->TennisRanking->Points = 5120;
    auto item = build(ranked);
    EXPECT_EQ(item->TennisRanking(), u"4. (5120)"_s);
    EXPECT_FALSE(item->TennisRankingTitle().isEmpty());
    EXPECT_TRUE(item->HasProfileInformation());
    EXPECT_TRUE(item->Team());

    // The same model is changed step by step and a new item is built after each change. Without
    // points the text shrinks from "4. (5120)" to "4", and without a ranking both the text and its
    // title are null strings, not merely empty ones.
    ranked->TennisRanking->Points.reset();
    EXPECT_EQ(build(ranked)->TennisRanking(), u"4"_s);
    ranked->TennisRanking->Ranking.reset();
    auto unranked = build(ranked);
    EXPECT_TRUE(unranked->TennisRanking().isNull());
    EXPECT_TRUE(unranked->TennisRankingTitle().isNull());

    auto prizeOnly = std::make_shared<TeamExtraInfo>();
    // A prize total alone fills the prize section but does not count as profile information, so
    // the two flags differ here.
    prizeOnly->PrizeTotal = u"$1,000"_s;
    auto prize = build(prizeOnly);
    EXPECT_FALSE(prize->HasProfileInformation());
    EXPECT_TRUE(prize->HasPrizeMoneyInformation());
}

TEST_F(TeamTest, TheMatchesTabListsLastMatchesLatestFirstThenTheNextAndPointsAtTheNextMatch)
{
    const auto team = MakeTeam(5, u"Alpha"_s);
    auto lastNext = std::make_shared<TeamLastNext>();
    // Past matches arrive oldest first, 1 at 100 and 2 at 200, and the tab turns them round.
    // Upcoming ones keep their order, which makes 2, 1, 3, 4.
    lastNext->Last = MakeEventList({ MakeEvent(1, 100, Status::Finished(), team), MakeEvent(2, 200, Status::Finished(), team) });
    lastNext->Next = MakeEventList({ MakeEvent(3, 300, Status::NotStarted(), team), MakeEvent(4, 400, Status::NotStarted(), team) });
    data->GetTeamLastNextAsyncValue = lastNext;
    auto page = OpenTeamPage(team);
    auto tab = page->TeamMatchesTab();
    // This tab is activated explicitly before the wait, unlike the details tab, which loads as
    // soon as the page opens.
    page->ActivateItem(tab);
    ASSERT_TRUE(WaitFor([&] { return tab->IsLoaded(); }));
    ASSERT_TRUE(tab->Items());
    QList<int> ids;
    for (const auto& item : tab->Items()->ItemList()) {
        // The list can hold rows that are not matches, and the cast skips them so that only match
        // ids are compared.
        if (auto* row = dynamic_cast<Items::EventViewModel*>(item.get()))
            ids.append(row->Model()->Id);
    }
    EXPECT_EQ(ids, (QList<int> { 2, 1, 3, 4 }));
    ASSERT_TRUE(tab->NearestItem());
    // The next match is the fourth item or later; three places above it is a match row.
    EXPECT_TRUE(tab->NearestItem()->Model()->Id == 2 || tab->NearestItem()->Model()->Id == 1);
    EXPECT_FALSE(tab->ShowEmptyState());
}
