/*
 * Drives the motor-racing tabs from canned service answers through real view models to the QML
 * rows on screen. Each test first fills the fake data service, then activates a page or tab and
 * pumps the event loop so that its loads finish, and only then shows the view. Rows are matched by
 * template name and compared with the view model at the same index, header rows included. Later
 * changes to a view model, or clicks in the view, must reach the other side. The fixture's
 * teardown also fails a test on QML warnings.
 */
#include "views/player/PlayerViewsTestSupport.h"

#include <QQmlComponent>

#include "viewmodels/racing/FormulaRecords.h"

#include "api/model/FormulaSeasonRankings.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/racing/FormulaInfoItemViewModel.h"
#include "viewmodels/racing/FormulaInfoViewModel.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaScheduleViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsPageViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsPageViewModel.h"
#include "viewmodels/racing/FormulaRaceDetailsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceResultsTabViewModel.h"
#include "viewmodels/racing/FormulaRaceTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonStandingsTabViewModel.h"
#include "viewmodels/racing/FormulaSeasonTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::ViewModels::Pages::FormulaRaceDetailsPageViewModel;
using Qorvalynx::ViewModels::Pages::FormulaSeasonStandingsPageViewModel;
using Qorvalynx::ViewModels::Tabs::FormulaRaceResultsTabViewModel;

namespace PlayerViewsTests {

using namespace PlayerRankingRacingTests;

// Adds the route through the race page, because the details and results tabs get their race from
// the page that holds them.
class FormulaViewsTest : public PlayerViewsFixture
{
protected:
    // The race page opened on a race of the season list; its tabs are its items.
    std::shared_ptr<FormulaRaceDetailsPageViewModel> OpenRacePage(const std::shared_ptr<FormulaRace>& race)
    {
        // The page is given a race view model and not the bare record, so one is built through the
        // factory with the season context, as for an entry of the season list.
        auto context = std::make_shared<ModelWrapperContext<FormulaRace>>(race);
        context->WithPropertyOfType(Contexts::ApplicationContext::FormulaSeason);
        auto selected = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaRaceViewModel>(context);
        // The fake service must hold its answer before the page is activated, since activation
        // starts the load.
        data->GetFormulaRaceAsyncValue = race;
        auto page = IoC::Resolve<FormulaRaceDetailsPageViewModel>();
        // The parameter has to be set before Activate, which works on the race it carries.
        page->SetParameter(QVariant::fromValue(BasePageViewModel::NavigationParameter::Create(selected)));
        page->Activate();
        Pump();
        return page;
    }
};

TEST_F(FormulaViewsTest, ResultsShowEachSessionInItsOwnTableAndTheChoiceReachesTheViewModel)
{
    auto race = Weekend(Status::Finished());
    // Three drivers here against two in the other sessions make the row count tell which table is
    // shown.
    race->Race = Session(Status::Finished(), 3);
    race->Race->Note = u"Red flag on lap 12"_s;
    race->Practice1 = Session(Status::Finished(), 2);
    race->Qualifying1 = Session(Status::Finished(), 2);
    auto page = OpenRacePage(race);
    // The results tab is the second item. The cast fails, and the test stops, if the order of the
    // tabs changes.
    auto tab = std::dynamic_pointer_cast<FormulaRaceResultsTabViewModel>(page->Items().At(1));
    ASSERT_TRUE(tab);
    page->ActivateItem(tab);
    Pump();
    ASSERT_TRUE(tab->Results());

    QQuickItem* shown = Show(tab.get());
    ASSERT_TRUE(shown);
    QQuickItem* list = Find(shown, u"ListView"_s);
    // The first entry of the results is the header, so three drivers give four rows. Nothing has
    // been chosen yet, so this also checks that the race itself is the session shown at first.
    ASSERT_EQ(RowNames(list), (QStringList { u"RaceHeaderTemplate"_s, u"RaceItemTemplate"_s, u"RaceItemTemplate"_s, u"RaceItemTemplate"_s }));
    auto rows = Rows(list);
    const QStringList raceTitles { u"Pos"_s, u"Driver"_s, u"Grid"_s, u"Pits"_s, u"Laps"_s, u"Time"_s };
    for (int i = 0; i < raceTitles.size(); ++i)
        EXPECT_EQ(TextOf(rows[0], u"HeaderText%1"_s.arg(i + 1)), raceTitles[i]);
    // The race header has exactly six titles; a seventh would belong to another session's header.
    EXPECT_FALSE(Find(rows[0], u"HeaderText7"_s));
    // Index 1 is the first driver in both lists, as index 0 is the header on both sides. Comparing
    // with the view model's text keeps the formatting rules out of this test.
    EXPECT_EQ(TextOf(rows[1], u"PositionTextBlock"_s), static_cast<FormulaSessionDriverViewModel*>(tab->Results()->At(1).get())->Position());
    EXPECT_EQ(TextOf(rows[1], u"DriverNameTextBlock"_s), u"Driver 1"_s);
    EXPECT_EQ(TextOf(rows[1], u"TimeTextBlock"_s), static_cast<FormulaSessionDriverViewModel*>(tab->Results()->At(1).get())->Gap());
    EXPECT_FALSE(Find(rows[1], u"DriverFlag"_s)) << "the race row has no flag";
    EXPECT_EQ(TextOf(shown, u"NoteTextBlock"_s), u"Red flag on lap 12"_s);

    // The session buttons offer every entry; the first (practice 1) shows its own table.
    auto buttons = FindAll(shown, u"RaceSessionButton"_s);
    ASSERT_EQ(buttons.size(), tab->RaceSessions()->size());
    // FindAll returns tree order, which need not be the order on screen, so the buttons are sorted
    // by their delegate index before they are addressed by position.
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) { return a->property("index").toInt() < b->property("index").toInt(); });
    // Raising the signal runs the handler of the button without needing mouse positions. Pump then
    // lets the view model react, and Settle lets the list build its new rows.
    QMetaObject::invokeMethod(buttons[0], "clicked");
    Pump();
    Settle();
    EXPECT_EQ(tab->CurrentRaceSession(), tab->RaceSessions()->at(0));
    ASSERT_EQ(RowNames(list), (QStringList { u"PracticeHeaderTemplate"_s, u"PracticeItemTemplate"_s, u"PracticeItemTemplate"_s }));
    // The rows have to be fetched again, because the earlier pointers belong to the delegates of
    // the race table.
    rows = Rows(list);
    EXPECT_EQ(TextOf(rows[0], u"HeaderText4"_s), u"Gap"_s);
    EXPECT_FALSE(Find(rows[0], u"HeaderText6"_s)) << "a practice header has five titles";
    EXPECT_TRUE(Find(rows[1], u"DriverFlag"_s)->isVisible());

    QMetaObject::invokeMethod(buttons[3], "clicked");
    Pump();
    Settle();
    const auto qualifying = RowNames(list);
    ASSERT_FALSE(qualifying.isEmpty());
    EXPECT_EQ(qualifying.first(), u"QualificationsHeaderTemplate"_s);
    // One entry of the results is the header, so the item rows number one less.
    EXPECT_EQ(qualifying.count(u"QualificationsItemTemplate"_s), tab->Results()->Count() - 1);
}

// Shows a single qualifying row in a bare list, so that a change to one cell can be told apart
// from a refresh of the whole table.
TEST_F(FormulaViewsTest, QualifyingRowColoursFollowOnlyTheirOwnBrush)
{
    auto context = std::make_shared<ModelWrapperContext<FormulaSessionDriver>>(DriverResult(1, 101, 1));
    context->WithPropertyOfType(FormulaSessionDriverViewModel::FormulaSessionDriverType::Qualification);
    auto row = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaSessionDriverViewModel>(context);
    // Only the first time is set; Q2 and Q3 stay null to check the empty cell.
    row->SetQ1(u"1:20.1"_s);
    auto rows = std::make_shared<ViewModelCollection>(ViewModelCollection::Items { row });

    // The host's engine is used so that the scene resolves its imports as the real views do. The
    // row and its collection are declared before the scene, so they are destroyed after it and the
    // bindings do not outlive their data.
    QQmlComponent component(&viewHost->engine);
    component.setData("import QtQuick\nimport Qorvalynx.Views\nListView { width: 400; height: 200; delegate: FormulaQualificationsItemRow {} }",
                      QUrl(u"qrc:/QualifyingRowScene.qml"_s));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    auto* list = qobject_cast<QQuickItem*>(scene.get());
    // The model is passed as a plain QObject pointer, which does not share ownership; the local
    // shared pointer keeps the collection alive.
    list->setProperty("model", QVariant::fromValue<QObject*>(rows.get()));
    // This sets only the visual parent that the item needs to be shown. The unique_ptr still owns
    // the list.
    list->setParentItem(viewHost->window.contentItem());
    // A list view normally creates its delegates when the window polishes its items; forcing the
    // layout makes the row available at once.
    QMetaObject::invokeMethod(list, "forceLayout");
    QCoreApplication::processEvents();
    const auto shownRows = Rows(list);
    ASSERT_EQ(shownRows.size(), 1);
    QQuickItem* q3 = Find(shownRows[0], u"Q3TextBlock"_s);
    QQuickItem* q1 = Find(shownRows[0], u"Q1TextBlock"_s);
    EXPECT_EQ(q1->property("text").toString(), u"1:20.1"_s);
    EXPECT_EQ(q3->property("text").toString(), QString()) << "a null time shows an empty cell";
    // Remembered as the reference: after Q2 gets its own brush, Q3 must still have this colour.
    const QColor bound = q3->property("color").value<QColor>();
    EXPECT_EQ(bound, row->ForegroundBrush().Color);

    row->SetQ2ForegroundBrush(Resources::Constants::QorvalynxRed1Brush());
    EXPECT_EQ(Find(shownRows[0], u"Q2TextBlock"_s)->property("color").value<QColor>(), Resources::Constants::QorvalynxRed1Brush().Color);
    EXPECT_EQ(q3->property("color").value<QColor>(), bound);
    // The cell pointer from before the change is read again, so the text must have arrived through
    // the binding and not through a new row.
    row->SetQ3(u"1:19.9"_s);
    EXPECT_EQ(q3->property("text").toString(), u"1:19.9"_s);
    // Takes the list out of the window before the unique_ptr deletes it.
    list->setParentItem(nullptr);
}

TEST_F(FormulaViewsTest, RaceDetailsShowTheScheduleAndTheFacts)
{
    auto race = Weekend(Status::NotStarted());
    race->City = u"Monaco"_s;
    race->Laps = 78;
    auto page = OpenRacePage(race);
    // No tab is activated by hand here: the details tab has to be the one the page opens with.
    auto details = std::dynamic_pointer_cast<::Qorvalynx::ViewModels::Tabs::FormulaRaceDetailsTabViewModel>(page->ActiveItem());
    ASSERT_TRUE(details && details->Race());
    ASSERT_TRUE(details->Race()->Info() && details->Race()->Schedule());

    QQuickItem* shown = Show(details.get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(TextOf(shown, u"RaceNameTextBlock"_s), u"Monaco GP"_s);
    EXPECT_EQ(TextOf(shown, u"ScheduleTitleTextBlock"_s), u"Schedule"_s);
    EXPECT_EQ(TextOf(shown, u"InfoTitleTextBlock"_s), u"Info"_s);
    const auto scheduleRows = Rows(Find(shown, u"ScheduleList"_s));
    // These lists have no header entry, so rows and items match one to one, unlike the results
    // table.
    EXPECT_EQ(scheduleRows.size(), details->Race()->Schedule()->Items()->Count());
    const auto factRows = Rows(Find(shown, u"InfoList"_s));
    ASSERT_EQ(factRows.size(), details->Race()->Info()->Items()->Count());
    ASSERT_FALSE(factRows.isEmpty());

    // A fact's value changes in place; a null value shows empty beside its title.
    auto* fact = static_cast<FormulaInfoItemViewModel*>(details->Race()->Info()->Items()->At(0).get());
    fact->SetItemValue(u"changed"_s);
    EXPECT_EQ(TextOf(factRows[0], u"ItemValueTextBlock"_s), u"changed"_s);
    fact->SetItemValue(QString());
    EXPECT_EQ(TextOf(factRows[0], u"ItemValueTextBlock"_s), QString());
    EXPECT_FALSE(TextOf(factRows[0], u"ItemTitleTextBlock"_s).isEmpty());
}

TEST_F(FormulaViewsTest, HomeRaceTabShowsTheNextRaceAndItsLeadingDrivers)
{
    auto race = Weekend(Status::Finished(), 3);
    // This tab asks the service for the next race by itself, so it needs no page and no parameter,
    // only this answer in place before Activate.
    data->GetFormulaRaceNextAsyncValue = race;
    ::Qorvalynx::ViewModels::Tabs::FormulaRaceTabViewModel tab;
    tab.Activate();
    Pump();
    ASSERT_TRUE(tab.Race());
    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    EXPECT_EQ(TextOf(shown, u"RaceNameTextBlock"_s), u"Monaco GP"_s);
    const auto names = RowNames(Find(shown, u"TopDriversList"_s));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), u"RaceHeaderTemplate"_s);
    // The list of top drivers carries its header as an entry too, hence one less.
    EXPECT_EQ(names.count(u"RaceItemTemplate"_s), tab.Race()->TopDrivers()->Count() - 1);
}

TEST_F(FormulaViewsTest, SeasonTabShowsRacesWithTheirWinnersAndTheFlyoutChoiceReachesTheViewModel)
{
    auto won = Weekend(Status::Finished());
    won->Winner = u"Driver 44"_s;
    auto upcoming = Weekend(Status::NotStarted());
    // Gives the second race an id of its own, so that the two records are not taken for the same
    // race.
    upcoming->Id = 78;
    data->GetFormulaSeasonsAsyncValue = QList<int> { 2017, 2016 };
    data->GetFormulaSeasonRacesAsyncValue = QList<std::shared_ptr<FormulaRace>> { won, upcoming };
    ::Qorvalynx::ViewModels::Tabs::FormulaSeasonTabViewModel tab;
    tab.Activate();
    Pump();
    // No season was chosen, so the tab takes 2017, the first of the list.
    ASSERT_EQ(tab.CurrentFormulaSeason(), 2017);

    QQuickItem* shown = Show(&tab);
    ASSERT_TRUE(shown);
    QQuickItem* list = Find(shown, u"ListView"_s);
    // Two groups in one flat list: header and standings entries at 0 to 2, header and races at 3
    // to 5. Index 4 is therefore the race already won and index 5 the upcoming one.
    ASSERT_EQ(RowNames(list), (QStringList { u"GroupHeaderTemplate"_s, u"RankingItemTemplate"_s, u"RankingItemTemplate"_s,
                                             u"GroupHeaderTemplate"_s, u"CircuitItemTemplate"_s, u"CircuitItemTemplate"_s }));
    auto rows = Rows(list);
    EXPECT_EQ(TextOf(rows[4], u"RaceNameTextBlock"_s), u"Monaco GP"_s);
    EXPECT_EQ(TextOf(rows[4], u"WinnerTextBlock"_s), u"Driver 44"_s);
    EXPECT_EQ(TextOf(rows[5], u"WinnerTextBlock"_s), QString());

    // A new record with a winner reaches the row without rebuilding it.
    auto* race = static_cast<FormulaRaceViewModel*>(tab.Items()->At(5).get());
    // The item at index 5 is the one behind rows[5]. Hiding the panel first shows that the row
    // follows a single property, before the whole record is swapped.
    race->SetWinnerVisibility(Visibility::Collapsed);
    EXPECT_FALSE(Find(rows[5], u"WinnerPanel"_s)->isVisible());
    auto finished = Weekend(Status::Finished());
    finished->Id = 79;
    finished->Winner = u"Driver 1"_s;
    race->SetModel(finished);
    EXPECT_EQ(TextOf(rows[5], u"WinnerTextBlock"_s), u"Driver 1"_s);

    // The season flyout: the season shown leaves it open; another one goes to the command.
    QQuickItem* button = Find(shown, u"SeasonButton"_s);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->property("text").toString().startsWith(u"2017"_s));
    QObject* flyout = nullptr;
    // A popup is a QObject and not an item of the visual tree, so Find cannot reach it; the object
    // children are searched instead.
    for (QObject* child : shown->findChildren<QObject*>()) {
        if (child->objectName() == u"FormulaSeasonSelectFlyout"_s)
            flyout = child;
    }
    ASSERT_TRUE(flyout);
    QMetaObject::invokeMethod(flyout, "open");
    Settle();
    // While the opening transition still runs, visible is already true but opened is not, so
    // either one is accepted.
    ASSERT_TRUE(flyout->property("opened").toBool() || flyout->property("visible").toBool());
    // Its opaque rows lie inside its frame: the frame shows where the list ends and the page begins.
    auto* frame = flyout->property("background").value<QQuickItem*>();
    auto* rowsItem = flyout->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(frame && rowsItem);
    // The content must start at or after the left border and end at or before the right one: with
    // a border of 1 and a frame 200 wide, between 1 and 199.
    const qreal border = frame->property("border").value<QObject*>()->property("width").toReal();
    EXPECT_GE(border, 1);
    EXPECT_GE(rowsItem->x(), border);
    EXPECT_LE(rowsItem->x() + rowsItem->width(), frame->width() - border);
    // Functions declared in QML take their arguments as QVariant, so the season is wrapped twice:
    // once as the value and once as the argument type.
    QMetaObject::invokeMethod(flyout, "seasonListView_OnSelectionChanged", Q_ARG(QVariant, QVariant(2017)));
    EXPECT_TRUE(flyout->property("visible").toBool()) << "the season shown changes nothing";
    // Set before the choice, because choosing another season starts a new load at once.
    data->GetFormulaSeasonRacesAsyncValue = QList<std::shared_ptr<FormulaRace>> { upcoming };
    QMetaObject::invokeMethod(flyout, "seasonListView_OnSelectionChanged", Q_ARG(QVariant, QVariant(2016)));
    Settle();
    EXPECT_EQ(tab.CurrentFormulaSeason(), 2016);
    // The last recorded call proves that the chosen season, and not the one shown before, was sent
    // to the service.
    EXPECT_EQ(data->Calls.last(), (QPair<QString, QStringList> { u"GetFormulaSeasonRacesAsync"_s, { u"2016"_s } }));
    EXPECT_FALSE(flyout->property("visible").toBool());
    EXPECT_TRUE(button->property("text").toString().startsWith(u"2016"_s));
}

TEST_F(FormulaViewsTest, SeasonStandingsShowTheDriversUnderTheirHeader)
{
    auto rankings = std::make_shared<FormulaSeasonRankings>();
    rankings->Drivers = QList<std::shared_ptr<FormulaRanking>> { Standing(1, 44, 9, 300, 8), Standing(2, 5, 9, 250, 3) };
    data->GetFormulaRankingAsyncValue = rankings;
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType(FormulaStandingsItemViewModel::FormulaStandingsType::Drivers);
    // The entry needs both its type and its season, since it asks for the rankings of that year
    // when it is selected.
    context->WithNamedPropertyOfType(FormulaStandingsItemViewModel::SeasonPropertyName, std::optional<int>(2016));
    auto entry = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaStandingsItemViewModel>(context);
    // Selecting the entry makes it send a navigation request. The page below is opened with the
    // parameter of that request, so the test covers what the entry hands over as well as what the
    // page does with it.
    entry->OnSelected();
    Pump();
    auto page = IoC::Resolve<FormulaSeasonStandingsPageViewModel>();
    page->SetParameter(navigation->Requests.last().Parameter);
    page->Activate();
    Pump();
    auto tab = std::dynamic_pointer_cast<::Qorvalynx::ViewModels::Tabs::FormulaSeasonStandingsTabViewModel>(page->ActiveItem());
    ASSERT_TRUE(tab && tab->Items());

    QQuickItem* shown = Show(tab.get());
    ASSERT_TRUE(shown);
    QQuickItem* list = Find(shown, u"ListView"_s);
    // Two standings give two rows after the header, in the order of the service's answer.
    ASSERT_EQ(RowNames(list), (QStringList { u"DriverRankingHeaderTemplate"_s, u"DriverRankingRowTemplate"_s, u"DriverRankingRowTemplate"_s }));
    const auto rows = Rows(list);
    EXPECT_EQ(TextOf(rows[1], u"PosTextBlock"_s), u"1"_s);
    EXPECT_EQ(TextOf(rows[1], u"DriverNameTextBlock"_s), u"Driver 44"_s);
    // The points are compared with the view model's own text, so the test checks the binding and
    // not the number format.
    EXPECT_EQ(TextOf(rows[1], u"PtsTextBlock"_s), static_cast<FormulaDriverRankingViewModel*>(tab->Items()->At(1).get())->Pts());
}

} // namespace PlayerViewsTests
