/*
 * Drives the event-row templates with match rows and checks that the texts, colours and visibility
 * of named elements follow the row. Most tests wrap a match with Row, hand the row to Show under a
 * template name, then change the row through its setters and read the elements again. The others
 * build the favourites options menu straight from a row, tap the favourites button in an exposed
 * window, or pass plain strings to the accessible-name builder. The test holds the row while the
 * view works from a raw pointer to it.
 */
#include "TemplateTestSupport.h"

#include "foundation/mvvm/contexts/ContextEnums.h"

#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "resources/DataTemplates/DataTemplate.h"
#include "resources/DataTemplates/common/FavoritesOptionsMenu.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QAccessible>
#include <QColor>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Sport;
using API::Model::Status;
using Resources::Constants;
using ViewModels::Visibility;
using ViewModels::Items::EventViewModel;

namespace {

// Adds nothing to TemplateTest and only gives these tests their own suite name; Factory,
// Favorites, Navigation and window come from the shared support code.
class EventRowTemplateTest : public TemplateTest
{
};

} // namespace

// Scores and statuses are compared with the row's own getters, so this checks the link between row
// and element and not how the view model words them. Only the team names are fixed texts, which
// MakeMatch supplies.
TEST_F(EventRowTemplateTest, FootballRowShowsTheMatchAndFollowsLiveChangesInPlace)
{
    auto row = Row(MakeMatch(Sport::Football(), Status::InProgress()));
    QQuickItem* view = Show(u"FootballEventTemplate"_s, row.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(TextOf(view, "HomeNameText"), u"Rovers"_s);
    EXPECT_EQ(TextOf(view, "AwayNameText"), u"United"_s);
    EXPECT_EQ(TextOf(view, "HomeScoreText"), row->HomeScore());
    EXPECT_EQ(TextOf(view, "AwayScoreText"), row->AwayScore());
    EXPECT_EQ(TextOf(view, "LowerStatusText"), row->LowerStatus());
    EXPECT_EQ(TextOf(view, "UpperStatusText"), row->UpperStatus());
    EXPECT_FALSE(IsShown(view, "HomeRedCard"));
    EXPECT_EQ(ColorOf(view, "LowerStatusText"), row->LowerStatusForeground().Color);

    // A live change of the same row reaches the same elements.
    QQuickItem* scoreText = Part(view, "HomeScoreText");
    row->SetHomeScore(u"3"_s);
    row->SetHomeScoreHighlight(Constants::QorvalynxGold20PercentBrush());
    // The card is hidden until this switch is set, as checked above; the multiplier alone is only
    // the count drawn with it.
    row->SetHomeTeamRedCardVisibility(Visibility::Visible);
    row->SetHomeTeamRedCardMultiplier(u"2"_s);
    row->SetLowerStatus(u"67'"_s);
    // The same pointer as before the setters ran: the element was updated in place and not
    // recreated by a reload of the template.
    EXPECT_EQ(Part(view, "HomeScoreText"), scoreText);
    EXPECT_EQ(scoreText->property("text").toString(), u"3"_s);
    EXPECT_EQ(ColorOf(view, "HomeScoreBackground"), Constants::QorvalynxGold20PercentBrush().Color);
    EXPECT_TRUE(IsShown(view, "HomeRedCard"));
    EXPECT_EQ(TextOf(view, "HomeRedCardCount"), u"2"_s);
    EXPECT_EQ(TextOf(view, "LowerStatusText"), u"67'"_s);

    // A null text shows empty; a null brush clears the background.
    row->SetHomeScore(QString());
    row->SetHomeScoreHighlight(ViewModels::Brush{});
    // QString treats null and empty as equal, so this holds whichever of the two the element
    // reports.
    EXPECT_EQ(TextOf(view, "HomeScoreText"), QString());
    // Only the alpha is compared, because any fully transparent colour counts as a cleared
    // background.
    EXPECT_EQ(ColorOf(view, "HomeScoreBackground").alpha(), 0);

    // The rating of a player's match list: text, background and colour follow the row.
    row->SetPlayerRatingButtonVisibility(Visibility::Visible);
    row->SetPlayerRating(u"7.4"_s);
    row->SetPlayerRatingBackground(Constants::QorvalynxGreenCBrush());
    row->SetPlayerRatingForeground(Constants::QorvalynxWhiteBrush());
    EXPECT_TRUE(IsShown(view, "RatingButton"));
    EXPECT_EQ(TextOf(view, "RatingText"), u"7.4"_s);
    EXPECT_EQ(ColorOf(view, "RatingText"), Constants::QorvalynxWhiteBrush().Color);
    EXPECT_EQ(Part(view, "RatingButton")->property("backgroundColor").value<QColor>(), Constants::QorvalynxGreenCBrush().Color);
}

TEST_F(EventRowTemplateTest, GeneralRowShowsSetsGamesAndServeAndSwitchesTheNameArrangement)
{
    auto event = MakeMatch(Sport::Tennis(), Status::InProgress());
    auto row = Row(event);
    QQuickItem* view = Show(u"EventTemplate"_s, row.get());
    ASSERT_TRUE(view);

    // The two name arrangements have separate switches. Both are set by hand, so exactly one
    // arrangement shows whatever the view model chose for the sport.
    row->SetFootballTeamNameVisibility(Visibility::Collapsed);
    row->SetNonFootballTeamNameVisibility(Visibility::Visible);
    row->SetPeriodScoreVisibility(Visibility::Visible);
    row->SetGameScoreVisibility(Visibility::Visible);
    // The four values 5, 4, 30 and 40 all differ, so a template that swapped the sides or mixed
    // set with game score would fail below.
    row->SetHomeTeamCurrentSetScore(u"5"_s);
    row->SetAwayTeamCurrentSetScore(u"4"_s);
    row->SetHomeGameScore(u"30"_s);
    row->SetAwayGameScore(u"40"_s);
    row->SetHomeServeImageVisibility(Visibility::Visible);
    row->SetAwayServeImageVisibility(Visibility::Collapsed);

    EXPECT_FALSE(IsShown(view, "FootballNamePanel1"));
    EXPECT_FALSE(IsShown(view, "FootballNamePanel2"));
    EXPECT_TRUE(IsShown(view, "HomeNamePlainText"));
    EXPECT_EQ(TextOf(view, "HomeNamePlainText"), u"Rovers"_s);
    EXPECT_EQ(TextOf(view, "HomeNameText"), u"Rovers"_s); // both arrangements carry the names
    EXPECT_TRUE(IsShown(view, "SetScorePanel"));
    EXPECT_EQ(TextOf(view, "HomeSetText"), u"5"_s);
    EXPECT_EQ(TextOf(view, "AwaySetText"), u"4"_s);
    EXPECT_TRUE(IsShown(view, "GameScorePanel1"));
    EXPECT_EQ(TextOf(view, "HomeGameText"), u"30"_s);
    EXPECT_EQ(TextOf(view, "AwayGameText"), u"40"_s);
    EXPECT_TRUE(IsShown(view, "HomeServeMark"));
    EXPECT_FALSE(IsShown(view, "AwayServeMark"));

    // The set in play shows under the start time, in its own colour, and follows the match.
    row->SetLowerStatus(u"1st set"_s);
    row->SetLowerStatusForeground(Constants::QorvalynxRed1Brush());
    ASSERT_TRUE(Part(view, "LowerStatusText"));
    EXPECT_TRUE(IsShown(view, "LowerStatusText"));
    EXPECT_EQ(TextOf(view, "LowerStatusText"), u"1st set"_s);
    EXPECT_EQ(ColorOf(view, "LowerStatusText"), Constants::QorvalynxRed1Brush().Color);
    // Qt Quick paints siblings with a higher z on top. Without this order the background could
    // cover the status while the text still counted as visible.
    EXPECT_GT(Part(view, "LowerStatusText")->z(), Part(view, "StatusBackground")->z());
    row->SetLowerStatus(u"2nd set"_s);
    EXPECT_EQ(TextOf(view, "LowerStatusText"), u"2nd set"_s);

    // Serve moves to the other side in place.
    row->SetHomeServeImageVisibility(Visibility::Collapsed);
    row->SetAwayServeImageVisibility(Visibility::Visible);
    EXPECT_FALSE(IsShown(view, "HomeServeMark"));
    EXPECT_TRUE(IsShown(view, "AwayServeMark"));

    // Switching back on the same view shows that the arrangement follows the row and is not chosen
    // once when the template loads.
    row->SetFootballTeamNameVisibility(Visibility::Visible);
    row->SetNonFootballTeamNameVisibility(Visibility::Collapsed);
    EXPECT_TRUE(IsShown(view, "FootballNamePanel1"));
    EXPECT_FALSE(IsShown(view, "AwayNamePlainText"));
}

// An item can be handed over in two ways, and both must refuse a wrong type: Receive throws, while
// the item property reports through Error() and a warning. After either refusal DataRoot is still
// the earlier row.
TEST_F(EventRowTemplateTest, AnItemOfAnotherTypeIsRefusedWithTheExpectedTypeNamedAndNullKeepsTheRow)
{
    auto row = Row(MakeMatch(Sport::Football(), Status::Finished()));
    auto* view = qobject_cast<Resources::DataTemplate*>(Show(u"FootballEventTemplate"_s, row.get()));
    ASSERT_TRUE(view);
    // The message names the type by its x:DataType string. Error() must equal it exactly, while
    // the exception text only has to contain it.
    const QString expected =
        u"Incorrect type passed into template. Based on the x:DataType global::Qorvalynx.ViewModels.Other.EventViewModel was expected."_s;

    auto tournament = std::make_shared<API::Model::Tournament>();
    tournament->Id = 5;
    // A complete view model of another type, so the refusal below can only be about the type and
    // not about a null or half-built item.
    auto other = Factory.CreateViewModel<ViewModels::Items::TournamentViewModel, API::Model::Tournament>(
        std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(tournament, Sport::Football()));
    // Caught by hand because the message is inspected too. ADD_FAILURE covers the case where
    // nothing is thrown, and an exception of another type leaves the test and fails it.
    try {
        view->Receive(other.get());
        ADD_FAILURE() << "no error";
    } catch (const Infrastructure::ArgumentException& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(expected), -1) << error.what();
    }
    EXPECT_EQ(view->DataRoot(), row.get());

    // Set before the refused assignment, which is expected to leave an entry in warningsSeen.
    expectWarnings = true;
    // The variant holds a plain QObject pointer, so the property takes an object of any class and
    // the refusal comes from the template's own check.
    view->setProperty("item", QVariant::fromValue<QObject*>(other.get()));
    EXPECT_EQ(view->Error(), expected);
    EXPECT_EQ(view->DataRoot(), row.get());
    EXPECT_EQ(TextOf(view, "HomeNameText"), u"Rovers"_s);
    EXPECT_FALSE(warningsSeen.isEmpty());

    // Null is accepted and leaves what the row shows.
    view->setProperty("item", QVariant::fromValue<QObject*>(nullptr));
    // The error was set by the refused item just before, so an empty one here shows that assigning
    // null clears it.
    EXPECT_TRUE(view->Error().isEmpty());
    EXPECT_EQ(TextOf(view, "HomeNameText"), u"Rovers"_s);
}

// With no followed team or league behind the match, the menu has no heading and a single entry
// that removes the match. The mute entry is reached through MuteEntry() and is not counted in
// EntryRows().
TEST_F(EventRowTemplateTest, OptionsOfAMatchFollowedByItself)
{
    auto row = Row(MakeMatch(Sport::Football(), Status::NotStarted()));
    // A bare QObject is enough to build the menu, and it doubles below as the object that is not
    // an event row.
    QObject flyout;
    auto* menu = qobject_cast<Resources::FavoritesOptionsMenu*>(Resources::EventTemplates::CreateFavoritesOptionsMenu(&flyout, row.get()));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->HasHeading());
    ASSERT_EQ(menu->EntryRows().size(), 1);
    EXPECT_EQ(menu->EntryRows()[0]->Text(), Localization::Strings::Remove_from_Favorites());
    EXPECT_FALSE(menu->EntryRows()[0]->HasPlaceholder());
    EXPECT_FALSE(menu->EntryRows()[0]->Animate());
    auto* mute = qobject_cast<Resources::FavoritesOptionRow*>(menu->MuteEntry());
    ASSERT_TRUE(mute);
    EXPECT_EQ(mute->Text(), Localization::Strings::Mute_this_event());

    // Anything but an event row gets no menu.
    EXPECT_EQ(Resources::EventTemplates::CreateFavoritesOptionsMenu(&flyout, &flyout), nullptr);
}

TEST_F(EventRowTemplateTest, OptionsNameTheFollowedSideAndLeagueAndCloseBeforeActing)
{
    auto event = MakeMatch(Sport::Football(), Status::NotStarted());
    // The id makes the league eligible as a reason, and UniqueName is the text its entry shows.
    event->Tournament->UniqueId = 17;
    event->Tournament->UniqueName = u"Super League"_s;
    // Both follows are waited for before the row and the menu are built, so the menu finds them
    // already in place.
    Wait(Favorites->FollowTeam(event->HomeTeam));
    Wait(Favorites->FollowTournament(event->Tournament));
    auto row = Row(event);

    QObject flyout;
    auto* menu = qobject_cast<Resources::FavoritesOptionsMenu*>(Resources::EventTemplates::CreateFavoritesOptionsMenu(&flyout, row.get()));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Heading(), Localization::Strings::Because_you_follow());
    // The followed team and league replace the remove entry, the team first and the league second.
    ASSERT_EQ(menu->EntryRows().size(), 2);
    EXPECT_EQ(menu->EntryRows()[0]->Text(), u"Rovers"_s);
    EXPECT_TRUE(menu->EntryRows()[0]->HasPlaceholder());
    EXPECT_TRUE(menu->EntryRows()[0]->Animate());
    EXPECT_EQ(menu->EntryRows()[1]->Text(), u"Super League"_s);

    // An entry closes the flyout first, then opens the page.
    QStringList order;
    QObject::connect(menu, &Resources::FavoritesOptionsMenu::closeRequested, [&] {
        // Each emission adds two strings: the word and the number of navigation requests at that
        // moment. Had the page opened first, the second string would be 1 and not 0; a second
        // emission would make the list four long.
        order << u"close"_s << QString::number(Navigation->Requests.size());
    });
    // Invoked by name within one thread, so the call is direct and its effects can be checked as
    // soon as it returns.
    QMetaObject::invokeMethod(menu->EntryRows()[0]->Command(), "Execute", Q_ARG(QVariant, QVariant()));
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order[1], u"0"_s); // nothing had navigated when the flyout was asked to close
    EXPECT_EQ(Navigation->Requests.size(), 1);

    // A league without a unique id is never offered.
    event->Tournament->UniqueId.reset();
    // Only the team is unfollowed. The league is still followed, so the missing id alone keeps it
    // out, and the new menu falls back to the single entry without a heading.
    Wait(Favorites->UnfollowTeam(event->HomeTeam));
    auto* plain = qobject_cast<Resources::FavoritesOptionsMenu*>(Resources::EventTemplates::CreateFavoritesOptionsMenu(&flyout, row.get()));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->HasHeading());
    EXPECT_EQ(plain->EntryRows().size(), 1);
}

TEST_F(EventRowTemplateTest, TappingTheFavouritesButtonRunsTheStateCommandOrOpensTheFlyout)
{
    auto row = Row(MakeMatch(Sport::Football(), Status::NotStarted()));
    QQuickItem* view = Show(u"FootballEventTemplate"_s, row.get());
    ASSERT_TRUE(view);
    // The tap is sent to the window by position, so the window must be on screen first; the
    // assertion ends the test if the platform never exposes it.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQuickItem* button = Part(view, "FavoritesButton");
    ASSERT_TRUE(button);
    const auto click = [&] {
        // Worked out anew for each click, since a change of state may alter the layout. The event
        // loop then runs once so that work queued by the tap is done before the checks.
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    };

    // Each state names the button for screen readers; the row says the match.
    const auto name = [](QQuickItem* item) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        // An item without an accessible interface gives an empty name, so the comparison fails
        // instead of the test crashing.
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(button), Localization::Strings::AccessibleFollowMatch());
    // Only the start is compared because the status follows the names. A match that has not
    // started has no scores, so the sides are joined by "against".
    EXPECT_TRUE(name(view).startsWith(row->HomeTeamName() + u" against "_s + row->AwayTeamName())) << name(view).toStdString();

    // First state: follows the match.
    click();
    EXPECT_TRUE(row->IsFollowing());
    // State 1 is the followed state, in which the next tap opens the options and does not
    // unfollow.
    EXPECT_EQ(button->property("currentState").toInt(), 1);
    EXPECT_EQ(name(button), Localization::Strings::AccessibleFollowedMatchOptions());

    // Second state: the options flyout opens left of the button.
    click();
    // Looked up as a plain QObject and read through its properties, so the test does not depend on
    // the flyout's class or on its being an item.
    auto* flyout = window.contentItem()->findChild<QObject*>(u"FavoritesOptionsFlyout"_s);
    if (!flyout) {
        for (QObject* child : window.contentItem()->children())
            if (child->objectName() == u"FavoritesOptionsFlyout"_s)
                flyout = child;
    }
    ASSERT_TRUE(flyout);
    EXPECT_TRUE(flyout->property("opened").toBool() || flyout->property("visible").toBool());
    // The flyout's x plus 220 may not pass the button's left edge by more than one pixel: with
    // that edge at 900, x may be at most 681.
    EXPECT_LE(flyout->property("x").toDouble() + 220, button->mapToScene(QPointF(0, 0)).x() + 1);
    // Opening the options must leave the match followed.
    EXPECT_EQ(row->IsFollowing(), true);

    // The package's command icons are white: each stands on a dark disc, not on the flyout's white.
    QList<QQuickItem*> discs;
    // Several discs share one object name, so the whole visual tree is walked and the visible ones
    // collected. A std::function is used because the lambda calls itself.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == u"OptionIconDisc"_s && item->isVisible())
            discs << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(flyout->property("contentItem").value<QQuickItem*>());
    ASSERT_EQ(discs.size(), 2) << "remove and mute";
    // Lightness runs from 0 for black to 1 for white, so a white or pale disc fails here.
    for (QQuickItem* disc : discs)
        EXPECT_LT(disc->property("color").value<QColor>().lightnessF(), 0.6);
}

// Needs no fixture, because AccessibleRowName is a static function that works on strings alone. A
// side's score follows its name; without scores "against" joins the sides.
TEST(EventRowAccessibleName, SaysEachSideWithItsScoreThenTheStatusInTheCataloguesWords)
{
    using Resources::EventTemplates;
    struct Case
    {
        // In order: home name, home score, away name, away score, two status texts, home cards,
        // away cards, result mark. The last three may be left off, but the first six must be
        // present because the loop indexes them directly.
        QStringList parts;
        QString name;
    };
    // A status ending in the minute mark loses it and gains the word, so 67' becomes "minute 67"
    // and 45+2' becomes "minute 45+2", while FT and 20:00 stay as they are. Empty or blank
    // statuses are left out without a stray comma, and without team names the whole result is
    // empty, even with a time. A card count of 1 is said as "red card" with no number.
    const Case cases[] = {
        { { u"Rovers"_s, u"2"_s, u"United"_s, u"1"_s, u"67'"_s, QString() }, u"Rovers 2, United 1, minute 67"_s },
        { { u"Rovers"_s, u"1"_s, u"United"_s, u"1"_s, u"45+2'"_s, QString() }, u"Rovers 1, United 1, minute 45+2"_s },
        { { u"Rovers"_s, QString(), u"United"_s, QString(), u"20:00"_s, u"Postponed"_s }, u"Rovers against United, 20:00, Postponed"_s },
        { { u"Rovers"_s, u"0"_s, u"United"_s, u"0"_s, QString(), u" "_s }, u"Rovers 0, United 0"_s },
        // A name with a placeholder mark of its own is said as it is.
        { { u"Team %2"_s, u"3"_s, u"United"_s, u"0"_s, u"FT"_s, QString() }, u"Team %2 3, United 0, FT"_s },
        { { QString(), QString(), QString(), QString(), u"20:00"_s, QString() }, QString() },
        // Red cards follow their side: one card, or the count the row shows.
        { { u"Rovers"_s, u"2"_s, u"United"_s, u"1"_s, u"FT"_s, QString(), u"1"_s, u"x3"_s },
          u"Rovers 2, red card, United 1, red cards x3, FT"_s },
        { { u"Rovers"_s, QString(), u"United"_s, QString(), u"20:00"_s, QString(), QString(), u"x2"_s },
          u"Rovers against United, red cards x2, 20:00"_s },
        // A team's match row ends with its result mark.
        { { u"Rovers"_s, u"4"_s, u"United"_s, u"3"_s, u"17. Dec"_s, u"Ended"_s, QString(), QString(), u"W"_s },
          u"Rovers 4, United 3, 17. Dec, Ended, W"_s },
    };
    // The parts are printed on failure because all cases share one expectation, which lets the
    // loop go on to the remaining cases.
    for (const auto& c : cases)
        EXPECT_EQ(EventTemplates::AccessibleRowName(c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.parts[4], c.parts[5],
                                                    c.parts.value(6), c.parts.value(7), c.parts.value(8)), c.name)
            << c.parts.join(u'|').toStdString();
}
