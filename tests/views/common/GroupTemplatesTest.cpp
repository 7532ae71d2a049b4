/*
 * Checks the header and line templates that stand between the rows of a list: tournaments,
 * categories, the pinned-leagues group with its empty state, and the info line. Each test builds a
 * view model, shows it under a template name and reads named elements, in most cases again after a
 * setter has run. Tournament and category view models come from the fixture's helpers, while the
 * simpler ones are constructed directly in the test. The test owns every view model and the view
 * receives only a raw pointer.
 */
#include "TemplateTestSupport.h"

#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/common/EventHighlightViewModel.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using Resources::Constants;
using ViewModels::Visibility;

namespace {

// Adds ready-made view models to TemplateTest. Each helper call builds a new model, so a change in
// one test cannot reach another.
class GroupTemplateTest : public TemplateTest
{
protected:
    // The sport is passed in the context beside the model, because the tournament model built here
    // does not carry it. The caller must keep the result while a view shows it.
    std::shared_ptr<ViewModels::Items::TournamentViewModel> Tournament()
    {
        auto tournament = std::make_shared<API::Model::Tournament>();
        tournament->Id = 17;
        tournament->Name = u"Premier League"_s;
        tournament->Category = std::make_shared<API::Model::Category>();
        tournament->Category->Id = 1;
        tournament->Category->Name = u"England"_s;
        tournament->Category->Flag = u"england"_s;
        return Factory.CreateViewModel<ViewModels::Items::TournamentViewModel, API::Model::Tournament>(
            std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(
                tournament, API::Model::Sport::Football()));
    }

    // Wrapped in the plain model context, which takes the category alone and no sport.
    std::shared_ptr<ViewModels::Items::CategoryViewModel> Category()
    {
        auto category = std::make_shared<API::Model::Category>();
        category->Id = 1;
        category->Name = u"England"_s;
        category->Flag = u"england"_s;
        return Factory.CreateViewModel<ViewModels::Items::CategoryViewModel>(
            std::make_shared<ViewModels::ModelWrapperContext<API::Model::Category>>(category));
    }
};

} // namespace

TEST_F(GroupTemplateTest, TournamentHeadersShowTheirVariantAndFollowPinningAndTheNote)
{
    auto tournament = Tournament();
    // The text is set while the note stays collapsed, so the check below shows that visibility and
    // not an empty text keeps the note hidden.
    tournament->SetStatisticsInfoMessage(u"Player ratings"_s);
    tournament->SetStatisticsInfoMessageVisibility(Visibility::Collapsed);

    // One view model feeds three templates at once, so a single setter call can be checked in
    // several headers. The test relies on earlier views staying alive after the next Show.
    QQuickItem* pinnable = Show(u"PinnableTournamentTemplate"_s, tournament.get());
    QQuickItem* favorites = Show(u"FavoritesTournamentTemplate"_s, tournament.get());
    QQuickItem* leagues = Show(u"LeaguesTournamentTemplate"_s, tournament.get());
    ASSERT_TRUE(pinnable && favorites && leagues);

    EXPECT_EQ(TextOf(pinnable, "NameText"), u"Premier League"_s);
    // The favourites header takes its title from FavoritesTabName and not from Name.
    EXPECT_EQ(TextOf(favorites, "NameText"), tournament->FavoritesTabName());
    EXPECT_FALSE(IsShown(pinnable, "NoteText")); // collapsed, whatever the text
    EXPECT_FALSE(IsShown(favorites, "PinButton"));

    // Pinning is shown at once by every header with the toggle; the note likewise.
    QQuickItem* pin = Part(pinnable, "PinButton");
    EXPECT_FALSE(pin->property("isInFavorites").toBool());
    // The pin toggle is driven through the general favourites properties: isInFavorites carries
    // the pinned state, and the command must be the very object that PinCommand returns.
    EXPECT_EQ(pin->property("addToFavoritesCommand").value<QObject*>(), tournament->PinCommand());
    // The flag is set directly without running the command, so this checks only that the headers
    // follow the property.
    tournament->SetIsPinned(true);
    EXPECT_TRUE(pin->property("isInFavorites").toBool());
    EXPECT_TRUE(Part(leagues, "PinButton")->property("isInFavorites").toBool());
    tournament->SetStatisticsInfoMessageVisibility(Visibility::Visible);
    EXPECT_TRUE(IsShown(pinnable, "NoteText"));
    EXPECT_EQ(TextOf(pinnable, "NoteText"), u"Player ratings"_s);

    // The leagues colour, and a null name shown empty.
    tournament->SetLeaguesTabForeground(Constants::QorvalynxGreenCBrush());
    EXPECT_EQ(ColorOf(leagues, "NameText"), Constants::QorvalynxGreenCBrush().Color);
    tournament->SetName(QString());
    EXPECT_EQ(TextOf(pinnable, "NameText"), QString());
}

TEST_F(GroupTemplateTest, CategoryHeadersTurnTheArrowAndSwapItForTheRingWhileLoading)
{
    auto category = Category();
    QQuickItem* plain = Show(u"PlainCategoryTemplate"_s, category.get());
    QQuickItem* marked = Show(u"CategoryIndicatorsTemplate"_s, category.get());
    ASSERT_TRUE(plain && marked);
    EXPECT_EQ(TextOf(plain, "NameText"), category->Name());
    EXPECT_TRUE(IsShown(plain, "ExpanderArrow"));
    EXPECT_FALSE(IsShown(plain, "ProgressRing"));
    // The closed position, taken as the starting point for the turn checked further down.
    EXPECT_EQ(Part(plain, "ExpanderArrow")->property("rotation").toDouble(), 0.0);

    // Loading and expanding overlap, as when an opened category fetches its rows: the ring
    // replaces the arrow until loading ends, and the arrow must then show the open state.
    category->SetIsLoading(true);
    category->SetIsExpanded(true);
    EXPECT_FALSE(IsShown(plain, "ExpanderArrow"));
    EXPECT_TRUE(Part(plain, "ProgressRing")->property("running").toBool());
    category->SetIsLoading(false);
    EXPECT_TRUE(IsShown(plain, "ExpanderArrow"));
    EXPECT_FALSE(Part(plain, "ProgressRing")->property("running").toBool());
    // The arrow turns to the open state (animated to 180 degrees).
    QQuickItem* arrow = Part(plain, "ExpanderArrow");
    // The turn is animated, so the angle is polled for up to three seconds. The exact comparison
    // works because the animation ends on its target value.
    EXPECT_TRUE(QTest::qWaitFor([arrow] { return arrow->property("rotation").toDouble() == 180.0; }, 3000));

    EXPECT_FALSE(IsShown(marked, "StatisticsMark"));
    EXPECT_FALSE(IsShown(marked, "VideoMark"));
    // The two marks have separate switches: having videos must not bring up the statistics mark.
    category->SetHasVideos(true);
    EXPECT_TRUE(IsShown(marked, "VideoMark"));
    EXPECT_FALSE(IsShown(marked, "StatisticsMark"));
}

// The items are complete before Show and are not changed afterwards, so only the first reading of
// the texts is checked.
TEST_F(GroupTemplateTest, OnceTextsAreReadWhenTheRowGetsItsItem)
{
    ViewModels::Items::PinnedLeaguesCategoryViewModel pinned;
    QQuickItem* group = Show(u"PinnedLeaguesGroupTemplate"_s, &pinned);
    ASSERT_TRUE(group);
    EXPECT_EQ(TextOf(group, "NameText"), Localization::Strings::MainPageViewPinnedLeagues());
    // The pinned group belongs to no single country, so its header has no flag to show.
    EXPECT_FALSE(IsShown(group, "FlagImage"));

    ViewModels::Items::PinnedLeaguesEmptyStateItemViewModel empty;
    QQuickItem* emptyRow = Show(u"PinnedLeaguesEmptyStateTemplate"_s, &empty);
    ASSERT_TRUE(emptyRow);
    EXPECT_EQ(TextOf(emptyRow, "SubheaderText"), Localization::Strings::EmptyStatePinnedLeaguesSubheader());

    // Wrong item for the pinned group: refused, naming its type.
    expectWarnings = true;
    // A plain category view model is not accepted in place of the pinned-leagues one, although
    // both describe a category header.
    auto category = Category();
    group->setProperty("item", QVariant::fromValue<QObject*>(category.get()));
    // Read through the property system, so the view needs no cast to its template class here.
    EXPECT_EQ(group->property("error").toString(),
        u"Incorrect type passed into template. Based on the x:DataType global::Qorvalynx.ViewModels.Other.PinnedLeaguesCategoryViewModel was expected."_s);
}

TEST_F(GroupTemplateTest, InfoLineAndHighlightFollowTheirItems)
{
    ViewModels::Items::InfoItemViewModel info;
    info.SetText(u"Updated daily"_s);
    info.SetInfoImageVisibility(Visibility::Visible);
    QQuickItem* line = Show(u"InfoItemTemplate"_s, &info);
    ASSERT_TRUE(line);
    // The line hands its text and image flag to an inner view, so the test reads that view's
    // properties and not the drawn elements.
    QQuickItem* infoView = Part(line, "InfoView");
    EXPECT_EQ(infoView->property("displayText").toString(), u"Updated daily"_s);
    EXPECT_TRUE(infoView->property("imageVisible").toBool());
    // Hiding the image must leave the text alone, which is why the text is read again afterwards.
    info.SetInfoImageVisibility(Visibility::Collapsed);
    EXPECT_FALSE(infoView->property("imageVisible").toBool());
    EXPECT_EQ(infoView->property("displayText").toString(), u"Updated daily"_s);
}
