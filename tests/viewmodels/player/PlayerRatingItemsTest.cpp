/*
 * Checks player ratings and player statistics from text to screen: the colour band of a rating,
 * the list of ratings with its average, the dialog that a rating opens, and the rows of a
 * statistics group. View models come from the factory, with the player and the average attached to
 * the context as extra properties looked up by type. Opening a dialog is observed through
 * ContentDialogHooks, a process-wide hook that the test sets and clears again. The service calls
 * behind the dialog are read from the fixture's data object.
 */
#include "viewmodels/common/PlayerRankingRacingTestSupport.h"

#include "api/model/HeatmapLocation.h"
#include "api/model/HeatmapLocationList.h"
#include "api/model/PlayerStatisticGroup.h"
#include "foundation/services/ContentDialogHooks.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/player/PlayerStatisticsGroupDetailsDialogViewModel.h"
#include "viewmodels/player/PlayerRatingViewModel.h"
#include "viewmodels/player/PlayerRatingListViewModel.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::API::Model::HeatmapLocation;
using Qorvalynx::API::Model::HeatmapLocationList;
using Qorvalynx::API::Model::Player;
using Qorvalynx::API::Model::PlayerRating;
using Qorvalynx::API::Model::PlayerRatingList;
using Qorvalynx::API::Model::PlayerStatisticGroup;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;

namespace PlayerRankingRacingTests {

using PlayerRatingItemsTest = ViewModelFixture;

// A band includes its lower limit and ends just below the next one: 9.0 is in the top band, while
// 8.95 is not rounded up and stays one band lower. Blanks around the number are ignored, so the
// padded 5.9 counts as 5.9.
TEST_F(PlayerRatingItemsTest, RatingBandsAreInclusiveFromBelowAndUnparsableTextIsNotAvailable)
{
    const std::pair<QString, QString> cases[] = {
        { u"9.0"_s, Constants::PlayerRating190Brush().Key },   { u"8.95"_s, Constants::PlayerRating180Brush().Key },
        { u"7.25"_s, Constants::PlayerRating170Brush().Key },  { u"6.5"_s, Constants::PlayerRating165Brush().Key },
        { u"6.0"_s, Constants::PlayerRating160Brush().Key },   { u" 5.9 "_s, Constants::PlayerRating110Brush().Key },
        { u"-"_s, Constants::PlayerRatingNotAvailableBrush().Key }, { QString(), Constants::PlayerRatingNotAvailableBrush().Key },
        { u"-1"_s, Constants::PlayerRatingNotAvailableBrush().Key }, { u"nan"_s, Constants::PlayerRatingNotAvailableBrush().Key },
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(PlayerRatingViewModel::DetermineRatingBackground(PlayerRatingViewModel::ParseRating(text)).Key, key)
            << text.toStdString();
    // Text that is not a number parses to 0.0, which DetermineRatingBackground then shows as not
    // available. Exponent notation is read as a normal number, so 7.5e0 gives 7.5.
    EXPECT_EQ(PlayerRatingViewModel::ParseRating(u"-"_s), 0.0);
    EXPECT_EQ(PlayerRatingViewModel::ParseRating(u"7.5e0"_s), 7.5);
}

TEST_F(PlayerRatingItemsTest, ListUpdateWithTheSameCountKeepsTheRatingItems)
{
    auto player = std::make_shared<Player>();
    player->Id = 12;
    // Builds a list view model from rating texts. Event ids restart at 1 on every call, so two
    // lists of equal length describe the same matches and differ only in their ratings.
    auto makeList = [&](const QStringList& ratings) {
        auto list = std::make_shared<PlayerRatingList>();
        int eventId = 1;
        for (const auto& text : ratings) {
            auto rating = std::make_shared<PlayerRating>();
            rating->EventId = eventId++;
            rating->Rating = text;
            list->append(rating);
        }
        auto context = std::make_shared<ModelWrapperContext<PlayerRatingList>>(list);
        // Properties are told apart by their type: the Player is the owner of the ratings and the
        // double is the average. 6.8 falls in the band that starts at 6.5, hence the brush
        // expected below.
        context->WithPropertyOfType(player).WithPropertyOfType(6.8);
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<PlayerRatingListViewModel>(context);
    };
    auto shown = makeList({ u"6.0"_s, u"8.1"_s });
    EXPECT_EQ(shown->AverageRatingBrush().Key, Constants::PlayerRating165Brush().Key);
    ASSERT_EQ(shown->Ratings()->Count(), 2);
    // A copy of the shared pointer, so the old item stays alive and the comparison after the
    // update really tests for the same object.
    const auto first = shown->Ratings()->At(0);

    // The new list view model is a temporary that is released when this statement ends, so Update
    // has to take over what it needs during the call.
    shown->Update(makeList({ u"9.2"_s, u"-"_s }).get());
    ASSERT_EQ(shown->Ratings()->Count(), 2);
    EXPECT_EQ(shown->Ratings()->At(0), first);
    auto* rating = static_cast<PlayerRatingViewModel*>(first.get());
    // The kept item shows the new data: rating 9.2 with the colour of the top band, still linked
    // to the same player.
    EXPECT_EQ(rating->Rating(), u"9.2"_s);
    EXPECT_EQ(rating->RatingBackground().Key, Constants::PlayerRating190Brush().Key);
    EXPECT_EQ(rating->Player(), player);
}

TEST_F(PlayerRatingItemsTest, OpeningARatingShowsThePlayersStatisticsOfThatMatchOnHisSide)
{
    QList<std::pair<QString, std::shared_ptr<QObject>>> shown;
    // The hook replaces the real display of dialogs and records the view name and view model. It
    // captures the local list by reference, so it must not outlive this test.
    Qorvalynx::Services::ContentDialogHooks::SetShow(
        [&](const QString& view, std::shared_ptr<QObject> viewModel) { shown.append({ view, viewModel }); });
    // The reply must hold points for the dialog to have a heat map, because the side is read from
    // HeatMap() below.
    auto heatmap = std::make_shared<HeatmapLocationList>();
    for (int i = 0; i < 6; ++i)
        heatmap->append(std::make_shared<HeatmapLocation>());
    data->GetEventPlayerHeatmapAsyncValue = heatmap;
    auto player = std::make_shared<Player>();
    player->Id = 12;
    // PlayedAt 1: his team played at home; anything else, 0 included, counts as away.
    const std::pair<int, Dialogs::MatchSide> cases[] = { { 1, Dialogs::MatchSide::Home }, { 2, Dialogs::MatchSide::Away },
                                                         { 0, Dialogs::MatchSide::Away } };
    for (const auto& [playedAt, side] : cases) {
        auto record = std::make_shared<PlayerRating>();
        // The event id differs from case to case: PlayedAt 1 gives 4712, 2 gives 4713 and 0 gives
        // 4711. The expected request therefore matches only the call made for this very rating.
        record->EventId = 4711 + playedAt;
        record->Rating = u"7.1"_s;
        record->PlayedAt = playedAt;
        auto context = std::make_shared<ModelWrapperContext<PlayerRating>>(record);
        context->WithPropertyOfType(player);
        auto rating = IoC::Resolve<IViewModelFactory>()->CreateViewModel<PlayerRatingViewModel>(context);
        // Emptied for each round, so the size check counts only the dialog opened by this rating.
        shown.clear();
        data->Calls.clear();
        rating->OpenStatisticsCommand()->Execute();
        // Runs the queued work that opening the dialog started, so that the request and the heat
        // map are there when they are checked.
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1) << playedAt;
        EXPECT_EQ(shown[0].first, u"EventPlayerStatisticsDialogView"_s);
        auto* dialog = qobject_cast<Dialogs::EventPlayerStatisticsDialogViewModel*>(shown[0].second.get());
        ASSERT_NE(dialog, nullptr);
        // The event id comes first and the player id second, both as text. contains is used
        // because the dialog also asks for other data, such as the heat map.
        const QPair<QString, QStringList> request { u"GetEventPlayerStatisticsAsync"_s, { QString::number(4711 + playedAt), u"12"_s } };
        EXPECT_TRUE(data->Calls.contains(request)) << playedAt;
        ASSERT_NE(dialog->HeatMap(), nullptr);
        EXPECT_EQ(dialog->HeatMap()->MatchSide(), side) << playedAt;
        EXPECT_TRUE(dialog->CanNavigateToEventDetails());
    }
    // Removes the hook before the list it refers to goes out of scope; later tests would otherwise
    // call into a dead local variable.
    Qorvalynx::Services::ContentDialogHooks::SetShow({});
}

TEST_F(PlayerRatingItemsTest, StatisticRowsFollowTheGroupOrderAndShowMissingValuesEmpty)
{
    auto group = std::make_shared<PlayerStatisticGroup>();
    group->GroupName = u"Attack"_s;
    // The order of the rows comes from StatisticsItems, and the values are looked up by name in
    // StatisticsValues. Missing has no entry there, so its row must still appear, with an empty
    // value.
    group->StatisticsItems = QList<std::pair<QString, QString>> { { u"Untranslated thing"_s, {} }, { u"Missing"_s, {} } };
    group->StatisticsValues.emplace();
    group->StatisticsValues->Add(u"Untranslated thing"_s, u"12"_s);

    const auto rows = PlayerStatisticsItemViewModel::CreateRows(*group);
    // The casts below are unchecked, so the size is asserted first; a shorter result would make
    // rows[1] invalid.
    ASSERT_EQ(rows.size(), 2u);
    auto* first = static_cast<PlayerStatisticsItemViewModel*>(rows[0].get());
    auto* second = static_cast<PlayerStatisticsItemViewModel*>(rows[1].get());
    EXPECT_EQ(first->StatisticName(), u"Untranslated thing"_s);
    EXPECT_EQ(first->StatisticValue(), u"12"_s);
    EXPECT_TRUE(second->StatisticValue().isEmpty());

    // A group with further statistics shows the more icon; one without cannot be selected.
    auto context = std::make_shared<ModelWrapperContext<PlayerStatisticGroup>>(group);
    auto plain = IoC::Resolve<IViewModelFactory>()->CreateViewModel<PlayerStatisticsGroupViewModel>(context);
    EXPECT_FALSE(plain->CanSelect());
    EXPECT_EQ(plain->MoreIconVisibility(), Visibility::Collapsed);
    EXPECT_EQ(plain->DividerVisibility(), Visibility::Collapsed);
    // The copy is made before the assignment, so it has no More of its own and the groups do not
    // form a cycle. The context holds the same group object, which is why the second view model
    // sees the change.
    group->More = std::make_shared<PlayerStatisticGroup>(*group);
    auto withMore = IoC::Resolve<IViewModelFactory>()->CreateViewModel<PlayerStatisticsGroupViewModel>(context);
    EXPECT_TRUE(withMore->CanSelect());
    EXPECT_EQ(withMore->MoreIconVisibility(), Visibility::Visible);

    Dialogs::PlayerStatisticsGroupDetailsDialogViewModel dialog;
    // The dialog gets the further group, a copy with the same name and items. Its count of 2
    // includes the row without a value.
    dialog.SetActivationParameter(group->More);
    EXPECT_EQ(dialog.GroupName(), u"Attack"_s);
    EXPECT_EQ(dialog.Statistics()->Count(), 2);
}

} // namespace PlayerRankingRacingTests
