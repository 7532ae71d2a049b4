#include "views/match/EventViewsFixture.h"

#include "api/model/EventLineups.h"
#include "api/model/HeatmapLocation.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/Incident.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/Manager.h"
#include "api/model/Player.h"
#include "api/model/Substitute.h"
#include "foundation/async/WaitFor.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/ViewModelsRegistration.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"
#include "viewmodels/match/EventPlayerHeatMapViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Tests::TextOf;
using Qorvalynx::Resources::Constants;
using StatisticsDialog = Qorvalynx::ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel;

namespace {

std::shared_ptr<LineupsPlayer> LineupEntryFor(int id, int shirt, int position, const QString& name)
{
    auto entry = std::make_shared<LineupsPlayer>();
    entry->Id = id;
    entry->ShirtNumber = shirt;
    entry->Position = position;
    if (!name.isNull()) {
        entry->Player = std::make_shared<Player>();
        entry->Player->Id = id;
        entry->Player->Name = name;
    }
    return entry;
}

std::shared_ptr<Incident> LineupIncident(Incident::Class kind, const QString& type)
{
    auto incident = std::make_shared<Incident>();
    incident->IncidentClass = kind;
    incident->Type = type;
    return incident;
}

// Two full elevens on the pitch (4-4-2 at home, 4-3-3 away) and a bench for each side: at home a
// substitute who came on in minute 63 and scored, and one who stayed on the bench; away a substitute
// whose substitution has no time and an entry without its player.
std::shared_ptr<EventLineups> FullLineups()
{
    auto lineups = std::make_shared<EventLineups>();
    for (bool home : { true, false }) {
        const int base = home ? 100 : 200;
        const QString prefix = home ? u"Home "_s : u"Away "_s;
        EventLineups::PlayerList side;
        for (int i = 0; i < 11; ++i)
            side.append(LineupEntryFor(base + i, i + 1, i == 0 ? 1 : (i < 5 ? 2 : (i < 9 ? 3 : 4)), prefix + QString::number(base + i)));
        side.append(LineupEntryFor(base + 11, 12, 5, prefix + u"sub"_s));
        side.append(home ? LineupEntryFor(base + 12, 13, 5, u"Home reserve"_s) : LineupEntryFor(base + 12, 14, 5, QString()));
        if (home)
            lineups->SetHome(side);
        else
            lineups->SetAway(side);
    }
    lineups->HomeFormation = u"4-4-2"_s;
    lineups->AwayFormation = u"4-3-3"_s;
    lineups->Home()->at(11)->Rating = u"7.2"_s;
    lineups->Home()->at(12)->Rating = u"6.1"_s; // never came on: the list shows no rating for him
    lineups->Home()->at(0)->Rating = u"6.8"_s;

    auto cameOn = std::make_shared<Substitute>();
    cameOn->PlayerOut = lineups->Home()->at(5)->Player;
    cameOn->Time = 63;
    lineups->HomeSubstitutes.emplace();
    lineups->HomeSubstitutes->Add(u"111"_s, cameOn);
    auto withoutTime = std::make_shared<Substitute>();
    withoutTime->PlayerOut = lineups->Away()->at(9)->Player;
    lineups->AwaySubstitutes.emplace();
    lineups->AwaySubstitutes->Add(u"211"_s, withoutTime);
    lineups->HomeIncidents.emplace();
    lineups->HomeIncidents->Add(u"111"_s, QList<std::shared_ptr<Incident>> { LineupIncident(Incident::Class::Goal, u"goal"_s) });

    lineups->HomeManager = std::make_shared<Manager>();
    lineups->HomeManager->Name = u"H. Coach"_s;
    return lineups;
}

class LineupsTabViewTest : public EventViewsTesting::EventViewsFixture
{
protected:
    void SetUp() override
    {
        EventViewsFixture::SetUp();
        // Tall enough for the pitch and every row of the list.
        host->window.resize(420, 1600);
        // A player touched on a match screen opens his statistics as the application wires it.
        ViewModels::ViewModelsRegistration::RegisterEventTabViewModels();
    }

    void TearDown() override
    {
        ViewModels::Items::PlayerViewModel::SetStatisticsDialogOpener({});
        EventViewsFixture::TearDown();
    }

    // The line-ups tab of a football match with player statistics, activated as the page does it,
    // and its view.
    QQuickItem* ShowLineups(ViewModels::Tabs::LineupsTabViewModel& tab)
    {
        auto event = MakeEvent(31);
        event->HasEventPlayerStatistics = true;
        event->Tournament->UniqueName = u"Premier Cup"_s;
        tab.Handle(event);
        data->GetEventLineupsAsyncValue = FullLineups();
        // Enough places for the statistics dialog to draw a heat map.
        auto heatmap = std::make_shared<HeatmapLocationList>();
        for (int i = 0; i < 6; ++i)
            heatmap->append(std::make_shared<HeatmapLocation>());
        data->GetEventPlayerHeatmapAsyncValue = heatmap;
        tab.Activate();
        Settle();
        return ShowView(&tab);
    }

    // The one statistics dialog shown since the start, or null.
    std::shared_ptr<StatisticsDialog> ShownStatisticsDialog() const
    {
        if (Dialogs.size() != 1 || Dialogs[0].View != u"EventPlayerStatisticsDialogView"_s)
            return nullptr;
        return std::dynamic_pointer_cast<StatisticsDialog>(Dialogs[0].ViewModel);
    }

    void Tap(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&host->window, Qt::LeftButton, {}, centre.toPoint());
        Settle();
    }
};

} // namespace

TEST_F(LineupsTabViewTest, TheBenchOfBothSidesIsListedUnderThePitchWithItsTemplates)
{
    ViewModels::Tabs::LineupsTabViewModel tab;
    auto* view = ShowLineups(tab);
    ASSERT_TRUE(view);
    ASSERT_TRUE(tab.InteractiveLineups());
    EXPECT_TRUE(Find(view, u"InteractiveLineupsView"_s)->isVisible());
    EXPECT_EQ(Shown(view, u"InteractiveLineupsPlayerButton"_s).size(), 22);
    EXPECT_TRUE(TextOf(view, u"PlayerRatingsInfoTextBlock"_s).contains(u"Premier Cup"_s));

    // The starters are on the pitch; the list holds each side's team row and its bench.
    const auto teams = Shown(view, u"LineupsTeamTemplate"_s);
    const auto players = Shown(view, u"LineupsPlayerTemplate"_s);
    ASSERT_EQ(teams.size(), 2);
    ASSERT_EQ(players.size(), 4);
    EXPECT_LT(teams[0]->y(), players[0]->y());
    EXPECT_LT(players[1]->y(), teams[1]->y());
    EXPECT_LT(teams[1]->y(), players[2]->y());
    EXPECT_EQ(TextOf(teams[0], u"TeamNameTextBlock"_s), u"Home FC"_s);
    EXPECT_TRUE(TextOf(teams[0], u"CoachTextBlock"_s).startsWith(u"H. Coach"_s));
    EXPECT_FALSE(Find(teams[1], u"CoachTextBlock"_s)->isVisible()) << "the away side has no manager";

    const struct
    {
        QString name;
        QString substitution; // empty: hidden
        QString rating;       // empty: hidden
        bool goal;
    } expected[] = {
        { u"12 Home sub"_s, u"63' "_s + Localization::Strings::IncidentsOut() + u": Home 105"_s, u"7.2"_s, true },
        { u"13 Home reserve"_s, {}, {}, false },
        { u"12 Away sub"_s, {}, {}, false },    // a substitution without a time marks nobody
        { u"14"_s, {}, {}, false },             // the entry without its player keeps his number
    };
    for (int row = 0; row < 4; ++row) {
        const auto& e = expected[row];
        QQuickItem* shown = players[row];
        EXPECT_EQ(TextOf(shown, u"PlayerNameTextBlock"_s).trimmed(), e.name) << row;
        EXPECT_EQ(Find(shown, u"SubstitutionTextBlock"_s)->isVisible(), !e.substitution.isEmpty()) << row;
        if (!e.substitution.isEmpty()) {
            EXPECT_EQ(TextOf(shown, u"SubstitutionTextBlock"_s), e.substitution);
        }
        auto* rating = Find(shown, u"RatingBorder"_s);
        EXPECT_EQ(rating->isVisible(), !e.rating.isEmpty()) << row;
        if (!e.rating.isEmpty()) {
            EXPECT_EQ(TextOf(shown, u"RatingTextBlock"_s), e.rating);
            EXPECT_EQ(rating->property("color").value<QColor>(), Constants::PlayerRating170Brush().Color);
        }
        EXPECT_EQ(Find(shown, u"GoalImage"_s)->isVisible(), e.goal) << row;
    }
}

TEST_F(LineupsTabViewTest, TappingAPlayerOnThePitchOrInTheListOpensHisStatisticsInThisMatch)
{
    ViewModels::Tabs::LineupsTabViewModel tab;
    auto* view = ShowLineups(tab);
    ASSERT_TRUE(view);
    const auto onPitch = Shown(view, u"InteractiveLineupsPlayerButton"_s);
    ASSERT_EQ(onPitch.size(), 22);

    // The home goalkeeper: the first player of the top half.
    QQuickItem* keeper = onPitch[0];
    auto* keeperItem = qobject_cast<ViewModels::Items::InteractiveLineupsPlayerViewModel*>(
        keeper->parentItem()->property("viewModel").value<QObject*>());
    ASSERT_TRUE(keeperItem);
    ASSERT_EQ(keeperItem->Model()->Id, 100);
    EXPECT_EQ(TextOf(keeper->parentItem(), u"PlayerNameTextBlock"_s), u"Home 100"_s);
    EXPECT_EQ(TextOf(keeper->parentItem(), u"RatingTextBlock"_s), u"6.8"_s) << "the pitch shows every rating";
    Tap(keeper);
    auto dialog = ShownStatisticsDialog();
    ASSERT_TRUE(dialog) << "the tap opened " << (Dialogs.empty() ? "nothing" : Dialogs[0].View.toStdString())
                        << ", navigations " << Navigation->Requests.size();
    ASSERT_TRUE(dialog->Player());
    EXPECT_EQ(dialog->Player()->Id, 100);
    ASSERT_TRUE(dialog->HeatMap());
    EXPECT_FALSE(dialog->HeatMap()->IsMirrored()) << "the dialog knows the home side";
    EXPECT_TRUE(Navigation->Requests.empty()) << "the player page is not opened";

    // A substitute in the list below: an away player, so his dialog is told the away side.
    Dialogs.clear();
    const auto rows = Shown(view, u"LineupsPlayerTemplate"_s);
    ASSERT_EQ(rows.size(), 4);
    Tap(rows[2]);
    dialog = ShownStatisticsDialog();
    ASSERT_TRUE(dialog) << "a tap on a row below the pitch reaches that row";
    EXPECT_EQ(dialog->Player()->Id, 211);
    ASSERT_TRUE(dialog->HeatMap());
    EXPECT_TRUE(dialog->HeatMap()->IsMirrored()) << "an away player's heat map is turned";

    // The entry without a player opens nothing.
    Dialogs.clear();
    Tap(rows[3]);
    EXPECT_TRUE(Dialogs.empty());
    EXPECT_TRUE(Navigation->Requests.empty());
}
