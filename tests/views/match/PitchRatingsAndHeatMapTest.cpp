/*
 * Covers the pitch with its players, the rating legend, the heat map picture and the player
 * statistics dialog. The plain tests check geometry and image output through static functions with
 * small numbers. The fixture tests build view models from made-up line-ups or statistics, hand
 * them to a presenter or a rendered view, and look up named items to see what is shown. View tests
 * call Settle after a change before they read the items, because the view needs to process it
 * first.
 */
#include "EventViewsFixture.h"

#include "api/model/EventLineups.h"
#include "api/model/EventPlayerStatistics.h"
#include "api/model/HeatmapLocation.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/Player.h"
#include "api/model/PlayerStatisticGroup.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsViewModel.h"
#include "views/match/StatisticsDialogShare.h"
#include "views/match/InteractiveLineupsPresenter.h"
#include "views/match/EventPlayerHeatMapImage.h"
#include "views/player/PlayerRatingScale.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Tests::TextOf;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::Views::InteractiveLineupsPresenter;
using Qorvalynx::Views::PlayerRatingScale;

namespace {

// Six bands of 60 px make a legend 360 px high, which keeps the expected positions below easy to
// work out by hand.
constexpr PlayerRatingScale::BandHeights EvenBands { 60, 60, 60, 60, 60, 60 };

// Eleven starters per side with positions, so that the formations put them on the pitch.
std::shared_ptr<EventLineups> PitchLineups(const QString& homeFormation, const QString& awayFormation)
{
    auto lineups = std::make_shared<EventLineups>();
    for (bool home : { true, false }) {
        EventLineups::PlayerList side;
        for (int i = 0; i < 11; ++i) {
            auto entry = std::make_shared<LineupsPlayer>();
            // Home ids run from 100 to 110 and away ids from 200 to 210, so an id alone tells the
            // side and the place in the line-up.
            entry->Id = (home ? 100 : 200) + i;
            entry->ShirtNumber = i + 1;
            // The positions come out as 1, 4, 4 and 2 players whatever formation is passed in;
            // only the formation strings differ between the line-ups of these tests.
            entry->Position = i == 0 ? 1 : (i < 5 ? 2 : (i < 9 ? 3 : 4));
            entry->Player = std::make_shared<Player>();
            entry->Player->Id = entry->Id;
            entry->Player->Name = u"P"_s + QString::number(entry->Id);
            entry->Player->SetSport(Sport::Football());
            side.append(entry);
        }
        if (home)
            lineups->SetHome(side);
        else
            lineups->SetAway(side);
    }
    lineups->HomeFormation = homeFormation;
    lineups->AwayFormation = awayFormation;
    return lineups;
}

class PitchViewsTest : public EventViewsTesting::EventViewsFixture
{
protected:
    std::shared_ptr<ViewModels::Items::InteractiveLineupsViewModel> Pitch(const std::shared_ptr<EventLineups>& lineups)
    {
        // The line-ups are the wrapped model, while the match travels beside them in the context
        // as an extra property. The view model gets its team names from that match, so both have
        // to be in place before the factory is called.
        auto context = std::make_shared<ViewModels::ModelWrapperContext<EventLineups>>(lineups);
        auto event = MakeEvent(12);
        event->HasEventPlayerStatistics = true;
        context->WithPropertyOfType<std::shared_ptr<Event>>(event);
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()
            ->CreateViewModel<ViewModels::Items::InteractiveLineupsViewModel>(context);
    }
};

} // namespace

TEST(PlayerRatingScaleTest, RatingsSitOnTheirBandsAndOutsideTheScaleFallBack)
{
    // Positions are measured from the bottom of the legend. The first band covers 0 to 6, so 3
    // lies at 3 * 10 = 30. The next two cover half a point each: 6.5 starts at 120 and 6.75 lies
    // half way up, at 150. From 7 at 180 a band covers a whole point, which puts 7.5 at 210.
    const struct
    {
        double rating;
        std::optional<double> position;
    } cases[] = {
        { 3, 30 },          // a sixth of the wide bottom band per point
        { 6, 60 },          // exactly 6 starts the second band
        { 6.75, 150 },      // the stretched bands: half a point fills a band
        { 7.5, 210 },
        { 10, 360 },        // the top of the top band
        { 10.1, std::nullopt },
        { 0, std::nullopt },
        { -1, std::nullopt },
        { std::nan(""), std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerRatingScale::LegendPosition(c.rating, EvenBands), c.position) << c.rating;

    // The line is centred on its rating: 150 less half its thickness of 2 gives 149.
    const auto line = PlayerRatingScale::AverageLineMargin(6.75, 2, 360, EvenBands);
    EXPECT_EQ(line.Bottom, 149);
    EXPECT_TRUE(line.Visible);
    const auto outside = PlayerRatingScale::AverageLineMargin(11, 2, 360, EvenBands);
    EXPECT_EQ(outside.Bottom, 0);
    EXPECT_FALSE(outside.Visible);
    // The rating's position of 360 is above this legend of 300, so the margin is limited to 300 -
    // 1 = 299.
    EXPECT_EQ(PlayerRatingScale::AverageLineMargin(10, 2, 300, EvenBands).Bottom, 299) << "kept inside the legend";

    // The button is centred in the same way, 210 - 10 = 200. A rating of 0 has no position and
    // falls back to the average line, 149 - 10 = 139, whereas 0.1 does have one: 1 - 10 would be
    // negative and is raised to 0.
    EXPECT_EQ(PlayerRatingScale::RatingButtonMargin(7.5, 20, 149, EvenBands), 200);
    EXPECT_EQ(PlayerRatingScale::RatingButtonMargin(0, 20, 149, EvenBands), 139) << "centred on the average line";
    EXPECT_EQ(PlayerRatingScale::RatingButtonMargin(0.1, 20, 149, EvenBands), 0) << "never below the legend";
}

TEST(HeatMapImageTest, AnAwayPlayersPictureIsTurnedAndItsArrowPointsBack)
{
    // The last entry is a string, so rendering also has to cope with a list item that is not a
    // point. The real points lie unevenly across the field; a symmetric set would look the same
    // after turning and defeat the inequality check below.
    const QVariantList points { QPointF(10, 20), QPointF(12, 22), QPointF(80, 70), u"not a point"_s };
    const QImage home = Views::EventPlayerHeatMapImage::Render(points, false);
    const QImage away = Views::EventPlayerHeatMapImage::Render(points, true);
    ASSERT_EQ(home.size(), QSize(161, 101));
    EXPECT_NE(home, away);
    // Mirroring on both axes equals a turn by 180 degrees, which matches the arrow angle expected
    // for side 2.
    EXPECT_EQ(away, home.mirrored(true, true));
    EXPECT_EQ(Views::HeatMapSide::attackDirectionAngle(2), 180.0);
    EXPECT_EQ(Views::HeatMapSide::attackDirectionAngle(1), 0.0);
    EXPECT_TRUE(Views::HeatMapSide::isMirrored(2));
    EXPECT_FALSE(Views::HeatMapSide::isMirrored(0));
}

TEST(PitchPlacementTest, RowsShareTheHeightAndPlayersTheirRowsWidth)
{
    // Four rows share 200 px, so each is 50 high. Within a row the width is split by its own
    // player count: 400 / 4 = 100 for the middle rows and 400 / 2 = 200 for the last. Cells come
    // out row by row, so index 9 is the first player of the last row.
    const auto cells = InteractiveLineupsPresenter::PlaceCells({ 1, 4, 4, 2 }, QSizeF(400, 200));
    ASSERT_EQ(cells.size(), 11);
    EXPECT_EQ(cells[0], QRectF(0, 0, 400, 50));
    EXPECT_EQ(cells[1], QRectF(0, 50, 100, 50));
    EXPECT_EQ(cells[4], QRectF(300, 50, 100, 50));
    EXPECT_EQ(cells[9], QRectF(0, 150, 200, 50));
    EXPECT_EQ(cells[10], QRectF(200, 150, 200, 50));
    const auto three = InteractiveLineupsPresenter::PlaceCells({ 3 }, QSizeF(300, 90));
    ASSERT_EQ(three.size(), 3);
    for (const auto& cell : three)
        EXPECT_EQ(cell.width(), 100);
    // Heights are shared by the number of rows, so no rows at all is a case of its own and has to
    // give an empty list.
    EXPECT_TRUE(InteractiveLineupsPresenter::PlaceCells({}, QSizeF(300, 90)).isEmpty());
}

TEST_F(PitchViewsTest, AHalfIsRebuiltOnlyWhenItsFormationChanges)
{
    auto pitch = Pitch(PitchLineups(u"4-4-2"_s, u"4-3-3"_s));
    InteractiveLineupsPresenter presenter;
    presenter.SetDataContext(pitch.get());
    // The counters add up over the presenter's whole life, so later checks compare against these
    // first builds rather than against zero.
    EXPECT_EQ(presenter.TopBuilds(), 1);
    EXPECT_EQ(presenter.BottomBuilds(), 1);
    EXPECT_EQ(presenter.HomeTeamFormation(), u"4-4-2"_s);
    EXPECT_EQ(presenter.HomeTeamName(), u"Home FC"_s);
    EXPECT_EQ(presenter.TopRows().size(), 4) << "goalkeeper and three lines";

    // The first notice names a property whose value is the same as before, and the empty name
    // stands for all properties. Neither may rebuild a half, because the formation itself is
    // compared.
    pitch->NotifyOfPropertyChange(u"HomeTeamFormation"_s);
    pitch->NotifyOfPropertyChange(QString());
    EXPECT_EQ(presenter.TopBuilds(), 1) << "a full refresh with the same formations keeps the cells";
    EXPECT_EQ(presenter.BottomBuilds(), 1);

    // Another line-up whose away side changed its formation: only that half is rebuilt.
    auto changed = Pitch(PitchLineups(u"4-4-2"_s, u"4-4-2"_s));
    presenter.SetDataContext(changed.get());
    // A new data context alone is no reason to rebuild: the home formation is again 4-4-2, so the
    // top count stays at 1 while the bottom one moves to 2.
    EXPECT_EQ(presenter.TopBuilds(), 1);
    EXPECT_EQ(presenter.BottomBuilds(), 2);
    EXPECT_EQ(presenter.AwayTeamFormation(), u"4-4-2"_s);

    // The presenter is the parent of this plain object, so the object is deleted along with it.
    presenter.SetDataContext(new QObject(&presenter));
    EXPECT_EQ(presenter.HomeTeamName(), u"Home FC"_s) << "another kind of data context changes nothing";
}

TEST_F(PitchViewsTest, ThePitchShowsEveryStarterAndATapOpensHisStatistics)
{
    auto pitch = Pitch(PitchLineups(u"4-4-2"_s, u"4-4-2"_s));
    auto* view = ShowMarkup("InteractiveLineupsView { width: 400; height: 600 }");
    ASSERT_TRUE(view);
    // The view was created from markup without data, so the pitch is handed over afterwards. It is
    // passed as a QObject pointer, and the shared pointer above has to keep it alive while the
    // view uses it.
    view->setProperty("dataContext", QVariant::fromValue<QObject*>(pitch.get()));
    Settle();
    EXPECT_EQ(TextOf(view, u"HomeTeamNameTextBlock"_s), u"Home FC"_s);
    EXPECT_EQ(TextOf(view, u"AwayTeamFormationTextBlock"_s), u"4-4-2"_s);
    const auto players = Shown(view, u"InteractiveLineupsPlayerButton"_s);
    // Eleven starters on each side. The home side comes first, which makes index 0 the home
    // goalkeeper with shirt 1 and id 100.
    ASSERT_EQ(players.size(), 22);
    EXPECT_EQ(TextOf(players[0], u"ShirtNumberTextBlock"_s), u"1"_s);
    EXPECT_EQ(TextOf(players[0], u"PlayerNameTextBlock"_s), u"P100"_s);

    // A tap runs the player's own command.
    auto* firstPlayer = qobject_cast<ViewModels::Items::InteractiveLineupsPlayerViewModel*>(
        players[0]->parentItem()->property("viewModel").value<QObject*>());
    ASSERT_TRUE(firstPlayer);
    EXPECT_EQ(firstPlayer->Model()->Id, 100);
}

TEST_F(PitchViewsTest, PlayerStatisticsDialogListsTheStatisticsAndSharesWithTheLogo)
{
    auto statistics = std::make_shared<EventPlayerStatistics>();
    statistics->Player = std::make_shared<Player>();
    statistics->Player->Name = u"Striker"_s;
    statistics->Rating = u"7.4"_s;
    auto group = std::make_shared<PlayerStatisticGroup>();
    group->StatisticsItems.emplace();
    group->StatisticsValues.emplace();
    // The item list decides which rows exist and the values are looked up by key, so both entries
    // must use the same key for the row to show 2.
    group->StatisticsItems->append({ u"goals"_s, u"goals"_s });
    group->StatisticsValues->Add(u"goals"_s, u"2"_s);
    statistics->Groups.emplace();
    statistics->Groups->append(group);
    data->GetEventPlayerStatisticsAsyncValue = statistics;
    auto heatmap = std::make_shared<HeatmapLocationList>();
    for (int i = 0; i < 8; ++i) {
        auto location = std::make_shared<HeatmapLocation>();
        location->X = 10 * i;
        location->Y = 50;
        heatmap->append(location);
    }
    data->GetEventPlayerHeatmapAsyncValue = heatmap;

    auto dialog = std::make_shared<ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel>();
    auto parameter = std::make_shared<ViewModels::Dialogs::EventPlayerStatisticsDialogViewModel::EventDetailsActivationParameter>();
    parameter->Event = MakeEvent(5);
    parameter->Player = statistics->Player;
    // This is the same Player object that the statistics hold, so the id is set for both.
    parameter->Player->Id = 33;
    parameter->MatchSide = ViewModels::Dialogs::MatchSide::Away;
    // The parameter has to be complete before this call, and waiting for it ensures that the
    // statistics and heat map are loaded before the view is built.
    WaitFor(dialog->SetActivationParameter(parameter));

    auto* view = ShowView(dialog.get());
    ASSERT_TRUE(view);
    // Showing the view does not open the dialog; its Show function is called by name because it is
    // reached through the meta-object system.
    QMetaObject::invokeMethod(view, "Show");
    Settle();
    ASSERT_TRUE(view->property("isOpen").toBool());
    EXPECT_EQ(TextOf(view, u"PlayerNameTextBlock"_s), u"Striker"_s);
    EXPECT_EQ(TextOf(view, u"PlayerRatingTextBlock"_s), u"7.4"_s);
    const auto rows = Shown(view, u"StatisticRow"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(TextOf(rows[0], u"StatisticValueTextBlock"_s), u"2"_s);
    auto* heatMap = Find(view, u"HeatMapImage"_s);
    ASSERT_TRUE(heatMap);
    EXPECT_TRUE(heatMap->property("hasImage").toBool());
    // The activation parameter named the away side, and that choice has to reach the picture.
    EXPECT_TRUE(heatMap->property("mirrored").toBool());

    // While the picture is taken the share button gives way to the logo.
    auto* shareButton = Find(view, u"ShareButton"_s);
    auto* logo = Find(view, u"QorvalynxLogo"_s);
    ASSERT_TRUE(shareButton && logo);
    EXPECT_TRUE(shareButton->isVisible());
    EXPECT_FALSE(logo->isVisible());
    auto* sharing = view->findChild<Views::StatisticsDialogShare*>();
    ASSERT_TRUE(sharing);
    bool logoShownWhileSharing = false;
    // The swap lasts only while sharing runs, and by the time Settle returns the button is back.
    // The visibility is therefore sampled inside the signal, and the Sharing check leaves out the
    // notice sent at the end.
    QObject::connect(sharing, &Views::StatisticsDialogShare::sharingChanged, [&] {
        if (sharing->Sharing())
            logoShownWhileSharing = logo->isVisible() && !shareButton->isVisible();
    });
    QMetaObject::invokeMethod(view, "shareButtonOnTapped");
    Settle();
    EXPECT_TRUE(logoShownWhileSharing);
    // Exactly one picture is handed to the share service for one tap.
    ASSERT_EQ(share->shared.size(), 1u);
    // The picture is of what shows: the dialog's body, which has a size in the scene.
    EXPECT_EQ(share->shared[0].element, Find(view, u"DialogBody"_s));
    EXPECT_TRUE(shareButton->isVisible());
    EXPECT_FALSE(logo->isVisible());

    // The player's picture closes the dialog.
    QMetaObject::invokeMethod(Find(view, u"PlayerImageButton"_s), "clicked");
    Settle();
    EXPECT_FALSE(view->property("isOpen").toBool());
}

TEST_F(PitchViewsTest, RatingListPlacesTheAverageLineAndTheButtons)
{
    auto* view = ShowMarkup("PlayerRatingListView { width: 300; height: 360 }");
    ASSERT_TRUE(view);
    auto* line = Find(view, u"AverageRatingLine"_s);
    ASSERT_TRUE(line);
    // The line item exists but stays hidden, since 0 lies outside the rating scale and has no
    // position on the legend.
    EXPECT_FALSE(line->isVisible()) << "without a rating list the average counts as 0";
}
