/*
 * Puts single QML templates from the resources module into a test window, each bound to a view
 * model, then changes the view model and checks that the row already on screen follows. Rows hold
 * their item by raw pointer, so view models are kept in the fixture's list until the rows have
 * been cleared. Elements are looked up by object name, which makes those names part of what is
 * tested. One test builds no rows and asks the container style selectors for their choice
 * directly; the last one sends mouse events through the window.
 */
#include "EditorViewsFixture.h"

#include "api/model/Player.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/editor/SuggestedFavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"
#include "viewmodels/editor/SuggestedTournamentViewModel.h"
#include "viewmodels/editor/SuggestedPlayerViewModel.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "views/common/FollowButton.h"
#include "api/model/TournamentTableRow.h"
#include "foundation/resources/Constants.h"
#include "resources/DataTemplates/ContainerStyles.h"
#include "resources/DataTemplates/DataTemplate.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"

#include <QQuickWindow>
#include <QTest>


using namespace Qorvalynx;
using namespace Qorvalynx::Tests::EditorViews;
using namespace Qt::StringLiterals;
using ViewModels::Items::PlayerViewModel;
using ViewModels::Items::TeamViewModel;
using ViewModels::Items::TournamentViewModel;

namespace EditorTemplateTests {

struct EditorTemplatesFixture : EditorViewsFixture
{
    // Keeps view models alive beyond the test body. Locals are gone by the time TearDown runs,
    // while rows may still point at their items, so whatever is given to ShowTemplate has to be
    // held here too. The element type is QObject so that unrelated view model classes fit in one
    // list.
    std::vector<std::shared_ptr<QObject>> items;

    void TearDown() override
    {
        // Rows go before their items: a binding evaluated against a destroyed item could log a QML
        // warning, which the base TearDown turns into a failure. The base call stays last because
        // it resets host.
        host->Clear();
        items.clear();
        EditorViewsFixture::TearDown();
    }

    // Wraps the model in a context and has the factory build T from it, then registers the result
    // in items. TModel is deduced from the argument, so callers name just the view model, as in
    // Make<TeamViewModel>(team).
    template<typename T, typename TModel>
    std::shared_ptr<T> Make(std::shared_ptr<TModel> model)
    {
        auto item = Factory()->CreateViewModel<T>(std::make_shared<ViewModels::ModelWrapperContext<TModel>>(model));
        items.push_back(item);
        return item;
    }

    // The id also affects behaviour: the style selector test passes 0 to get a team that cannot be
    // selected, so pass a nonzero id where a selectable team is wanted.
    std::shared_ptr<TeamViewModel> MakeTeam(int id, const QString& name)
    {
        auto team = std::make_shared<API::Model::Team>();
        team->Id = id;
        team->Name = name;
        team->Sport = API::Model::Sport::Football();
        return Make<TeamViewModel>(team);
    }

    // Does not use Make, because the sport is handed over in the context, as a property keyed by
    // its type, and Make builds a context without extra properties. T defaults to the plain
    // player; name the suggested class for the editor's template.
    template<typename T = PlayerViewModel>
    std::shared_ptr<T> MakePlayer()
    {
        auto player = std::make_shared<API::Model::Player>();
        player->Id = 7;
        player->Name = u"Ana Ruiz"_s;
        auto context = std::make_shared<ViewModels::ModelWrapperContext<API::Model::Player>>(player);
        context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(API::Model::Sport::Football());
        auto item = Factory()->CreateViewModel<T>(context);
        items.push_back(item);
        return item;
    }

    // T appears in no argument, so callers must name it. Each call creates a new model with the
    // same id and name, so two tournaments in one test can be changed independently.
    template<typename T>
    std::shared_ptr<T> MakeTournament()
    {
        auto tournament = std::make_shared<API::Model::Tournament>();
        tournament->Id = 3;
        tournament->Name = u"Cup"_s;
        tournament->SetSport(API::Model::Sport::Football());
        return Make<T>(tournament);
    }

    // Reads the image address of a named element. A missing element yields an address such as
    // missing:TeamLogo, so the comparison fails with the name in its message instead of
    // dereferencing null.
    static QUrl Source(QObject* root, const QString& name)
    {
        QObject* element = Named<QObject>(root, name);
        if (!element)
            return QUrl(u"missing:"_s + name);
        // indexOfProperty returns -1 when the property does not exist. Elements that declare
        // uriSource are read through it, others through source, as on a QML Image.
        const int index = element->metaObject()->indexOfProperty("uriSource");
        return element->property(index >= 0 ? "uriSource" : "source").toUrl();
    }
};

} // namespace EditorTemplateTests

using namespace EditorTemplateTests;

// Runs one sequence of changes on both the search row and the suggested row of the editor. The
// steps build on each other: what is expected at the end depends on which clubs were set earlier
// in the same pass.
TEST_F(EditorTemplatesFixture, ThePlayerRowFollowsItsClubAndShowsTheButtonOnlyWhenThePlayerMayBeFollowed)
{
    for (const QString& templateName : { u"SearchPlayerTemplate"_s, u"FavoritesEditorSuggestedPlayerTemplate"_s }) {
        SCOPED_TRACE(templateName.toStdString());
        // The suggested template gets the suggested view model class; the declared base type lets
        // the rest of the loop treat both alike.
        std::shared_ptr<PlayerViewModel> player = templateName.contains(u"Suggested"_s)
            ? MakePlayer<ViewModels::Other::FavoritesEditor::SuggestedPlayerViewModel>()
            : MakePlayer();
        // Set before the row exists, so the row starts with a hidden button and no club. The later
        // switch to visible can then come only from a change notification.
        player->SetCanBeFollowed(false);
        player->SetTeam(nullptr);
        QQuickItem* row = ShowTemplate(templateName, player.get());
        ASSERT_NE(row, nullptr);
        auto* button = Named<Views::FollowButton>(row, u"FollowButton"_s);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(TextOf(row, u"NameText"_s), u"Ana Ruiz"_s);
        EXPECT_FALSE(button->isVisible());
        player->SetCanBeFollowed(true);
        EXPECT_TRUE(button->isVisible()) << "shown without building the row again";
        EXPECT_EQ(TextOf(row, u"TeamNameText"_s), QString()) << "no club: nothing written";

        auto club = MakeTeam(11, u"Real Norte"_s);
        club->SetImageUri(u"https://img.example/11.png"_s);
        player->SetTeam(club);
        EXPECT_EQ(TextOf(row, u"TeamNameText"_s), u"Real Norte"_s);
        EXPECT_EQ(Source(row, u"TeamLogo"_s), QUrl(u"https://img.example/11.png"_s));
        // Changes the club and leaves the player alone, so the row has to listen to the last step
        // of the path from player to team to name.
        club->SetName(u"Real Norte B"_s);
        EXPECT_EQ(TextOf(row, u"TeamNameText"_s), u"Real Norte B"_s);

        // The first club stays alive in items after the swap, so renaming it is a real change on a
        // living object. The text staying at Sur shows that the row has stopped listening to it.
        auto next = MakeTeam(12, u"Sur"_s);
        player->SetTeam(next);
        club->SetName(u"Old club renamed"_s);
        EXPECT_EQ(TextOf(row, u"TeamNameText"_s), u"Sur"_s) << "the old club no longer reaches the row";
        // Removing the club does not bring back the empty text seen at the start of the pass.
        // Empty is expected when no club has been set since the row was built; after Sur was
        // shown, null leaves Sur in place.
        player->SetTeam(nullptr);
        EXPECT_EQ(TextOf(row, u"TeamNameText"_s), u"Sur"_s) << "a club that goes away leaves its name";

        EXPECT_FALSE(button->IsFollowing());
        player->SetIsFollowing(true);
        EXPECT_TRUE(button->IsFollowing());
    }
}

TEST_F(EditorTemplatesFixture, ResultRowsFollowTheirItems)
{
    auto team = MakeTeam(1, u"Lions"_s);
    QQuickItem* teamRow = ShowTemplate(u"SearchTeamTemplate"_s, team.get());
    ASSERT_NE(teamRow, nullptr);
    EXPECT_EQ(TextOf(teamRow, u"NameText"_s), u"Lions"_s);
    // Set after the row is shown, so the logo has to pick up the change.
    team->SetImageUri(u"https://img.example/lions.png"_s);
    EXPECT_EQ(Source(teamRow, u"TeamLogo"_s), QUrl(u"https://img.example/lions.png"_s));
    auto* button = Named<Views::FollowButton>(teamRow, u"FollowButton"_s);
    // Compares pointers, so the button must hold this team's own command objects. They are read by
    // property name, the way QML reaches them.
    EXPECT_EQ(button->FollowCommand(), team->property("FollowCommand").value<QObject*>());
    EXPECT_EQ(button->UnfollowCommand(), team->property("UnfollowCommand").value<QObject*>());

    auto tournament = MakeTournament<TournamentViewModel>();
    // The underlying model is named Cup, so finding Premier in the row proves that NameText shows
    // the unique name.
    tournament->SetUniqueName(u"Premier"_s);
    tournament->SetCategoryName(u"England"_s);
    QQuickItem* tournamentRow = ShowTemplate(u"SearchTournamentTemplate"_s, tournament.get());
    ASSERT_NE(tournamentRow, nullptr);
    EXPECT_EQ(TextOf(tournamentRow, u"NameText"_s), u"Premier"_s);
    EXPECT_EQ(TextOf(tournamentRow, u"CategoryText"_s), u"England"_s);
    tournament->SetCategoryFlagUri(u"https://img.example/en.png"_s);
    EXPECT_EQ(Source(tournamentRow, u"CategoryFlag"_s), QUrl(u"https://img.example/en.png"_s));

    auto more = std::make_shared<ViewModels::Other::Search::SearchLoadMoreViewModel>();
    // The row shows the text in upper case. The second value checks that this also holds for a
    // later change and for a letter outside ASCII, más becoming MÁS.
    more->SetText(u"show more"_s);
    QQuickItem* moreRow = ShowTemplate(u"SearchMoreItemsTemplate"_s, more.get());
    EXPECT_EQ(TextOf(moreRow, u"Text"_s), u"SHOW MORE"_s);
    more->SetText(u"más"_s);
    EXPECT_EQ(TextOf(moreRow, u"Text"_s), u"MÁS"_s);
    // Until here the local pointer kept the object alive; this entry takes over once the test body
    // ends, since the row is cleared only in TearDown.
    items.push_back(more);
}

TEST_F(EditorTemplatesFixture, HeadersDrawTheirDividerOnlyWhenVisible)
{
    using ViewModels::Visibility;
    auto kind = std::make_shared<ViewModels::Other::Search::SearchCategoryHeaderViewModel>();
    auto sport = std::make_shared<ViewModels::Other::Search::SearchSportHeaderViewModel>();
    auto group = std::make_shared<ViewModels::Other::FavoritesEditor::FavoritesEditorCategoryHeaderViewModel>();
    auto editorSport = std::make_shared<ViewModels::Other::FavoritesEditor::SuggestedFavoritesEditorSportHeaderViewModel>();
    // These four are constructed directly, without Make, so they have to be added to the list by
    // hand.
    items.insert(items.end(), { kind, sport, group, editorSport });
    kind->SetText(u"Teams"_s);
    sport->SetSportName(u"Tennis"_s);
    group->SetText(u"Suggestions"_s);
    editorSport->SetSportName(u"Football"_s);

    // The four header classes are handled as plain QObject pointers, which is why the loop sets
    // the divider by property name.
    const std::pair<QString, QObject*> rows[] = {
        { u"SearchCategoryHeaderTemplate"_s, kind.get() },
        { u"SearchSportHeaderTemplate"_s, sport.get() },
        { u"FavoritesEditorCategoryHeaderTemplate"_s, group.get() },
        { u"FavoritesEditorSuggestedSportHeaderTemplate"_s, editorSport.get() },
    };
    // Matched to rows by position: the third entry, Suggestions, belongs to the third template.
    // Keep both arrays in the same order when adding a header.
    const QString texts[] = { u"Teams"_s, u"Tennis"_s, u"Suggestions"_s, u"Football"_s };
    int index = 0;
    for (const auto& [templateName, header] : rows) {
        SCOPED_TRACE(templateName.toStdString());
        // Collapsed before the row is built and made visible afterwards, so each header is checked
        // both for its initial state and for following a change.
        header->setProperty("DividerVisibility", QVariant::fromValue(Visibility::Collapsed));
        QQuickItem* row = ShowTemplate(templateName, header);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row, u"Text"_s), texts[index++]);
        EXPECT_FALSE(Named(row, u"Divider"_s)->isVisible());
        header->setProperty("DividerVisibility", QVariant::fromValue(Visibility::Visible));
        EXPECT_TRUE(Named(row, u"Divider"_s)->isVisible());
    }
}

// Gives two rows the same flag and the same later change, to pin down a deliberate difference: the
// suggested row reads its flag once per item, the followed row keeps following it.
TEST_F(EditorTemplatesFixture, ASuggestedCompetitionKeepsItsFirstFlagAFollowedOneShowsTheNewOne)
{
    auto suggested = MakeTournament<ViewModels::Other::FavoritesEditor::SuggestedTournamentViewModel>();
    auto followed = MakeTournament<TournamentViewModel>();
    suggested->SetCategoryFlagUri(u"https://img.example/a.png"_s);
    followed->SetCategoryFlagUri(u"https://img.example/a.png"_s);
    QQuickItem* suggestedRow = ShowTemplate(u"FavoritesEditorSuggestedTournamentTemplate"_s, suggested.get());
    QQuickItem* followedRow = ShowTemplate(u"FavoritesEditorTournamentTemplate"_s, followed.get());
    ASSERT_TRUE(suggestedRow && followedRow);
    EXPECT_EQ(Source(suggestedRow, u"CategoryFlag"_s), QUrl(u"https://img.example/a.png"_s));

    suggested->SetCategoryFlagUri(u"https://img.example/b.png"_s);
    followed->SetCategoryFlagUri(u"https://img.example/b.png"_s);
    EXPECT_EQ(Source(suggestedRow, u"CategoryFlag"_s), QUrl(u"https://img.example/a.png"_s));
    EXPECT_EQ(Source(followedRow, u"CategoryFlag"_s), QUrl(u"https://img.example/b.png"_s));

    suggested->SetUniqueName(u"Renamed"_s);
    EXPECT_EQ(TextOf(suggestedRow, u"NameText"_s), u"Renamed"_s) << "every other path follows its item";
    // Going through null matters: assigning the item a QML property already holds signals no
    // change, so the flag would not be read again. After null and back, the row picks up b.png.
    suggestedRow->setProperty("item", QVariant::fromValue<QObject*>(nullptr));
    suggestedRow->setProperty("item", QVariant::fromValue<QObject*>(suggested.get()));
    EXPECT_EQ(Source(suggestedRow, u"CategoryFlag"_s), QUrl(u"https://img.example/b.png"_s)) << "read again with the item";
}

// Rows whose item can be selected get the interactive container style, all others the plain one;
// suggestions of the favourites editor, and the standings row of the club the table is for, have
// styles of their own.
TEST_F(EditorTemplatesFixture, ContainerStyleSelectorsTellSelectableRowsFromTheOthers)
{
    Resources::ItemContainerStyles styles;
    // A bare QObject that is no view model, used to see what a selector does with an item it has
    // no entry for.
    QObject stranger;
    auto selectableTeam = MakeTeam(5, u"Rovers"_s);
    auto teamWithoutId = MakeTeam(0, u"Unknown"_s);
    // Built by hand because MakeTeam returns a view model, while this model is needed twice: for
    // the suggestion here and for the standings record below.
    auto team = std::make_shared<API::Model::Team>();
    team->Id = 6;
    team->Name = u"Suggested"_s;
    team->Sport = API::Model::Sport::Football();
    auto suggested = Make<ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel>(team);
    // A model with no fields set gives the suggestion that cannot be selected.
    auto suggestedWithoutId = Make<ViewModels::Other::FavoritesEditor::SuggestedTeamViewModel>(std::make_shared<API::Model::Team>());

    auto* selectable = styles.SelectableItems();
    auto* editor = styles.FavoritesEditorItems();
    // Asks the selector directly and passes no container, so the answer has to come from the item
    // alone.
    const auto styleOf = [](Controls::TypeMapStyleSelector* selector, QObject* item) {
        return selector->SelectStyleCore(QVariant::fromValue(item), nullptr);
    };
    // The expected value is read from the selector's own properties, so a case checks which style
    // was picked, not how that style looks.
    struct Case
    {
        const char* what;
        Controls::TypeMapStyleSelector* selector;
        QObject* item;
        QVariant expected;
    };
    // The same two teams go through both selectors. A null item and an unknown type must both end
    // at the nonselectable style.
    const Case cases[] = {
        { "selectable team", selectable, selectableTeam.get(), selectable->property("selectableStyle") },
        { "team that cannot be selected", selectable, teamWithoutId.get(), selectable->property("nonSelectableStyle") },
        { "no selectable item at all", selectable, &stranger, selectable->property("nonSelectableStyle") },
        { "no item", selectable, nullptr, selectable->property("nonSelectableStyle") },
        { "editor: team", editor, selectableTeam.get(), editor->property("selectableStyle") },
        { "editor: team that cannot be selected", editor, teamWithoutId.get(), editor->property("nonSelectableStyle") },
        { "editor: suggested team", editor, suggested.get(), editor->property("selectableSuggestionStyle") },
        { "editor: suggested team that cannot be selected", editor, suggestedWithoutId.get(), editor->property("nonSelectableSuggestionStyle") },
    };
    for (const Case& test : cases)
        EXPECT_EQ(styleOf(test.selector, test.item), test.expected) << test.what;
    // The table proves only which property was chosen; these two lines prove that the styles
    // behind them differ in being interactive.
    EXPECT_FALSE(qvariant_cast<Resources::ItemContainerStyle*>(selectable->property("nonSelectableStyle"))->Interactive());
    EXPECT_TRUE(qvariant_cast<Resources::ItemContainerStyle*>(selectable->property("selectableStyle"))->Interactive());

    // The standings: the club's own row by whether it has a team; any other row as the default selector says.
    auto* standings = styles.StandingsRows();
    ViewModels::Items::Standings::TournamentTableRowViewModel ownRow;
    // The row view model shares this record, so assigning Team after SetModel is enough to move
    // the next choice from disabledTeamRowStyle to teamRowStyle. The style is worked out anew on
    // each call.
    auto record = std::make_shared<API::Model::TournamentTableRow>();
    ownRow.SetModel(record);
    ownRow.SetIsForTeam(true);
    EXPECT_EQ(styleOf(standings, &ownRow), standings->property("disabledTeamRowStyle")) << "own row without a team";
    record->Team = team;
    EXPECT_EQ(styleOf(standings, &ownRow), standings->property("teamRowStyle")) << "own row";
    EXPECT_EQ(styleOf(standings, selectableTeam.get()), selectable->property("selectableStyle")) << "other row";
    // Comes last because it changes the selector for good: without a default, any row but the
    // club's own gets an invalid QVariant.
    standings->setProperty("defaultStyleSelector", QVariant::fromValue<Controls::TypeMapStyleSelector*>(nullptr));
    EXPECT_FALSE(styleOf(standings, selectableTeam.get()).isValid()) << "other row, no default selector";
}

// Under the pointer, and pressed, a row shows it only when its item can be selected: a tennis player
// (whose page the program does not show) stays as it was.
TEST_F(EditorTemplatesFixture, OnlyARowThatCanBeSelectedShowsThePointerOverItAndAPress)
{
    // The mouse events below are sent to the window, so it has to be shown first.
    host->window.show();
    const QColor hover = Resources::Constants::QorvalynxGray1Brush().Color;
    const QColor pressed = Resources::Constants::QorvalynxGray2Brush().Color;
    for (const bool canSelect : { true, false }) {
        SCOPED_TRACE(canSelect ? "selectable player" : "tennis player");
        // MakePlayer always uses football, so the player is built here with the sport as the one
        // difference between the two passes.
        auto player = std::make_shared<API::Model::Player>();
        player->Id = 7;
        player->Name = u"Ana Ruiz"_s;
        auto context = std::make_shared<ViewModels::ModelWrapperContext<API::Model::Player>>(player);
        context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(canSelect ? API::Model::Sport::Football() : API::Model::Sport::Tennis());
        auto item = Factory()->CreateViewModel<PlayerViewModel>(context);
        items.push_back(item);
        // Guards the premise: the colour checks mean nothing unless the sport really decides
        // whether the player can be selected.
        ASSERT_EQ(item->CanSelect(), canSelect);

        QQuickItem* row = ShowTemplate(u"SearchPlayerTemplate"_s, item.get());
        ASSERT_NE(row, nullptr);
        // A known width puts x 200 in the middle of the row.
        row->setWidth(400);
        auto* background = Named<QQuickItem>(row, u"Background"_s);
        ASSERT_NE(background, nullptr);
        // Mouse events take window coordinates, so the point inside the row is mapped to the scene
        // first.
        const QPoint inside = row->mapToScene(QPointF(200, 20)).toPoint();
        // Moves the pointer elsewhere first, so the next move enters the row even in the second
        // pass, which finds the pointer where the first left it.
        QTest::mouseMove(&host->window, QPoint(inside.x(), 600));
        QTest::mouseMove(&host->window, inside);
        Qorvalynx::Tests::ViewTestHost::Pump();
        EXPECT_EQ(background->property("color").value<QColor>(), canSelect ? hover : QColor(Qt::transparent));
        QTest::mousePress(&host->window, Qt::LeftButton, Qt::NoModifier, inside);
        Qorvalynx::Tests::ViewTestHost::Pump();
        EXPECT_EQ(background->property("color").value<QColor>(), canSelect ? pressed : QColor(Qt::transparent));
        // Released before the row goes, so that no button is still held down when the next pass
        // starts.
        QTest::mouseRelease(&host->window, Qt::LeftButton, Qt::NoModifier, inside);
        host->Destroy(row);
    }
}

