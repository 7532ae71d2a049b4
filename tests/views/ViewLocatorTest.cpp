#include "TestViewFiles.h"
#include "ViewsTestSupport.h"
#include "views/View.h"
#include "views/ViewLocator.h"
#include "views/ViewRegistry.h"
#include "viewmodels/player/PlayerRatingListViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qorvalynx::Views;
using namespace Qorvalynx::ViewModels::Tabs;
using namespace Qt::StringLiterals;

namespace {

// The view models of the application that have views, by namespace.
const QStringList PageModels = {
    u"AppNewsDetailsPageViewModel"_s, u"AppNewsPageViewModel"_s, u"BettingPageViewModel"_s,
    u"FacebookLoginPageViewModel"_s, u"FavoritesEditorPageViewModel"_s, u"FootballRankingsPageViewModel"_s,
    u"FormulaRaceDetailsPageViewModel"_s, u"FormulaSeasonStandingsPageViewModel"_s, u"LeagueDetailsPageViewModel"_s,
    u"LoginPageViewModel"_s, u"MainPageViewModel"_s, u"MatchDetailsPageViewModel"_s, u"PlayerDetailsPageViewModel"_s,
    u"RugbyRankingsPageViewModel"_s, u"SearchPageViewModel"_s, u"SettingsPageViewModel"_s,
    u"QorvalynxNewsDetailsPageViewModel"_s, u"QorvalynxNewsPageViewModel"_s, u"TeamDetailsPageViewModel"_s,
    u"TennisRankingsPageViewModel"_s, u"WebContentPageViewModel"_s};
// These lists are the expectation, written out by hand: 21 pages, 43 tabs, 8 dialogs and 10
// others. A new pair belongs here, and the total of 82 in the name test changes with it.
const QStringList TabModels = {
    u"AboutTabViewModel"_s, u"AppNewsTabViewModel"_s, u"DetailsTabViewModel"_s, u"FacebookLoginTabViewModel"_s,
    u"FavoritesEditorTabViewModel"_s, u"FavoritesTabViewModel"_s, u"FootballRankingsTabViewModel"_s,
    u"FormulaRaceDetailsTabViewModel"_s, u"FormulaRaceResultsTabViewModel"_s, u"FormulaRaceTabViewModel"_s,
    u"FormulaSeasonStandingsTabViewModel"_s, u"FormulaSeasonTabViewModel"_s, u"GamesTabViewModel"_s,
    u"InningsTabViewModel"_s, u"LeagueDetailsTabViewModel"_s, u"LeagueEmptyStateTabViewModel"_s,
    u"LeagueMatchesTabViewModel"_s, u"LeagueTopStatsTabViewModel"_s, u"LeaguesEditorTabViewModel"_s,
    u"LeaguesTabViewModel"_s, u"LineupsTabViewModel"_s, u"LoginTabViewModel"_s, u"MatchesTabViewModel"_s,
    u"MediaTabViewModel"_s, u"NotificationsTabViewModel"_s, u"PlayerDetailsTabViewModel"_s,
    u"PlayerMatchesTabViewModel"_s, u"PlayerStatisticsTabViewModel"_s, u"PlayersEditorTabViewModel"_s,
    u"PrivacyPolicyTabViewModel"_s, u"RugbyRankingsTabViewModel"_s, u"SearchTabViewModel"_s,
    u"SettingsTabViewModel"_s, u"QorvalynxNewsTabViewModel"_s, u"SquadTabViewModel"_s, u"StandingsTabViewModel"_s,
    u"StatisticsTabViewModel"_s, u"TeamDetailsTabViewModel"_s, u"TeamMatchesTabViewModel"_s,
    u"TeamsEditorTabViewModel"_s, u"TennisRankingsTabViewModel"_s, u"TermsOfServiceTabViewModel"_s,
    u"WebContentTabViewModel"_s};
const QStringList DialogModels = {
    u"EventPlayerStatisticsDialogViewModel"_s, u"FeedbackDialogViewModel"_s, u"LiveFormInfoDialogViewModel"_s,
    u"PlayerFollowedDialogViewModel"_s, u"PlayerStatisticsGroupDetailsDialogViewModel"_s,
    u"TeamFollowedDialogViewModel"_s, u"TopPlayerCategoryDialogViewModel"_s, u"TournamentFollowedDialogViewModel"_s};
// These sit one namespace deeper than the rest, so each entry carries that namespace before a dot.
const QStringList OtherModels = {
    u"Details.BaseballInningsTableViewModel"_s, u"Details.CricketResultTableViewModel"_s,
    u"Details.LiveFormViewModel"_s, u"Details.ResultTableViewModel"_s, u"Details.ScoreGraphViewModel"_s,
    u"Lineups.InteractiveLineupsPlayerViewModel"_s, u"Lineups.InteractiveLineupsViewModel"_s,
    u"PlayerDetails.EventPlayerHeatMapViewModel"_s, u"PlayerDetails.PlayerRatingListViewModel"_s,
    u"TeamDetails.TeamPerformanceViewModel"_s};

QStringList AllPairedModels()
{
    QStringList names;
    for (const auto& name : PageModels)
        names << u"Qorvalynx::ViewModels::Pages::"_s + name;
    for (const auto& name : TabModels)
        names << u"Qorvalynx::ViewModels::Tabs::"_s + name;
    for (const auto& name : DialogModels)
        names << u"Qorvalynx::ViewModels::Dialogs::"_s + name;
    // The dot inside the entry becomes a scope too: "Details.LiveFormViewModel" gives
    // Qorvalynx::ViewModels::Other::Details::LiveFormViewModel. QString(name) makes a copy because
    // replace changes the string in place and the list is const.
    for (const auto& name : OtherModels)
        names << u"Qorvalynx::ViewModels::Other::"_s + QString(name).replace(u"."_s, u"::"_s);
    return names;
}

// The file a view name stands for: its type name, in whichever feature folder of the module.
QString ExpectedFile(const QString& viewName)
{
    // The leading slash makes the whole file name count. Without it "DetailsTabView.qml" would
    // also accept a path ending in "LeagueDetailsTabView.qml".
    return u"/"_s + ViewRegistry::TypeName(viewName) + u".qml"_s;
}

// Registers a view for the life of the object and then puts back what the name stood for before
// (or forgets it), so that no other test sees the stand-in.
class ScopedViewRegistration
{
public:
    ScopedViewRegistration(QString fullName, const QUrl& source)
        : _fullName(std::move(fullName)), _previous(ViewRegistry::Find(_fullName))
    {
        ViewRegistry::Register(_fullName, source);
    }
    // Not copyable: a second guard for the same name would put the old entry back twice, perhaps
    // over a later registration.
    ScopedViewRegistration(const ScopedViewRegistration&) = delete;
    ScopedViewRegistration& operator=(const ScopedViewRegistration&) = delete;
    ~ScopedViewRegistration()
    {
        // A name that was registered before gets its old source again; one that was unknown is
        // taken out, so a later lookup finds nothing, as at the start.
        if (_previous)
            ViewRegistry::Register(_fullName, _previous->Source);
        else
            ViewRegistry::Unregister(_fullName);
    }

private:
    // Must stay declared before _previous. Members are initialised in this order, and the lookup
    // for _previous reads _fullName, not the constructor's argument, which has been moved from by
    // then.
    QString _fullName;
    std::optional<ViewType> _previous;
};

} // namespace

TEST(ViewLocatorTest, NameRuleReplacesEveryViewModelByView)
{
    // Guards the lists themselves: an entry dropped by accident would otherwise just make the
    // loops below shorter.
    EXPECT_EQ(AllPairedModels().size(), 82);
    EXPECT_EQ(ViewLocator::ViewNameForModelName(u"Qorvalynx::ViewModels::Pages::MatchDetailsPageViewModel"_s),
              u"Qorvalynx.Views.Pages.MatchDetailsPageView"_s);
    EXPECT_EQ(ViewLocator::ViewNameForModelName(u"Qorvalynx.ViewModels.Other.Details.LiveFormViewModel"_s),
              u"Qorvalynx.Views.Other.Details.LiveFormView"_s);
    // The replacement happens at every place in the name, not just at its end: "ViewModels"
    // becomes "Views" and "ViewModelViewModel" becomes "ViewView".
    EXPECT_EQ(ViewLocator::ViewNameForModelName(u"A.ViewModels.ViewModelViewModel"_s), u"A.Views.ViewView"_s);
    for (const QString& model : AllPairedModels()) {
        const QString view = ViewLocator::ViewNameForModelName(model);
        EXPECT_FALSE(view.contains(u"ViewModel"_s)) << qPrintable(view);
        EXPECT_TRUE(view.startsWith(u"Qorvalynx.Views."_s)) << qPrintable(view);
        // The way back gives dots whatever separator came in, so the model name is brought to dots
        // before the two are compared.
        EXPECT_EQ(ViewLocator::ModelNameForViewName(view), QString(model).replace(u"::"_s, u"."_s));
    }
}

TEST(ViewLocatorTest, EveryPairedViewModelWithAViewFindsItsFileAndTheRankingBasesFindNone)
{
    // The views the build found (in the module's resources) map by name to their own files.
    for (const ViewType& view : ViewRegistry::All()) {
        // Test views are registered from local files and may carry a file name unlike their view
        // name, as PlainTabView.qml does below, so only entries from the resources are held to the
        // rule.
        if (view.Source.scheme() == u"qrc"_s) {
            EXPECT_TRUE(view.Source.toString().endsWith(ExpectedFile(view.FullName))) << qPrintable(view.FullName);
        }
    }
    // Every paired view model finds its view, in its own file: a missing file fails here.
    for (const QString& model : AllPairedModels()) {
        const QString viewName = ViewLocator::ViewNameForModelName(model);
        const auto view = ViewLocator::LocateTypeForModelType(model);
        // Ends the test at the first model without a view, since the next line reads through the
        // optional.
        ASSERT_TRUE(view.has_value()) << qPrintable(model);
        EXPECT_TRUE(view->Source.toString().endsWith(ExpectedFile(viewName))) << qPrintable(view->Source.toString());
    }
    // Concrete rankings views exist; their abstract bases still have none. Stand-ins are put in
    // only for these checks: the real files come back afterwards, whatever test runs next.
    const auto realTab = ViewRegistry::Find(u"Qorvalynx.Views.Tabs.FootballRankingsTabView"_s);
    {
        ScopedViewRegistration page(u"Qorvalynx.Views.Pages.FootballRankingsPageView"_s, TestView("PlainTabView.qml"));
        ScopedViewRegistration tab(u"Qorvalynx.Views.Tabs.FootballRankingsTabView"_s, TestView("PlainTabView.qml"));
        // This name has no entry beforehand, so it takes the guard's other path, where the name is
        // forgotten again.
        ScopedViewRegistration unknown(u"Qorvalynx.Views.Tabs.NoSuchTestView"_s, TestView("PlainTabView.qml"));
        EXPECT_TRUE(ViewLocator::LocateTypeForModelType(u"Qorvalynx::ViewModels::Pages::FootballRankingsPageViewModel"_s));
        // The base's name is the tail of the concrete one registered above ("RankingsPageView" in
        // "FootballRankingsPageView"), so a lookup that matched endings instead of whole names
        // would wrongly find a view.
        EXPECT_FALSE(ViewLocator::LocateTypeForModelType(u"Qorvalynx::ViewModels::Pages::RankingsPageViewModel"_s));
        EXPECT_FALSE(ViewLocator::LocateTypeForModelType(u"Qorvalynx::ViewModels::Tabs::RankingsTabViewModel"_s));
    }
    const auto restored = ViewRegistry::Find(u"Qorvalynx.Views.Tabs.FootballRankingsTabView"_s);
    ASSERT_EQ(restored.has_value(), realTab.has_value());
    if (realTab) {
        EXPECT_EQ(restored->Source, realTab->Source);
    }
    EXPECT_FALSE(ViewRegistry::Find(u"Qorvalynx.Views.Tabs.NoSuchTestView"_s).has_value());
    // A name outside the views module names no view, even when its last segment is a view's.
    EXPECT_FALSE(ViewRegistry::Find(u"Elsewhere.Views.Pages.MainPageView"_s).has_value());
    EXPECT_FALSE(ViewLocator::LocateTypeForModelType(u"Elsewhere::ViewModels::Pages::MainPageViewModel"_s));
}

namespace {

// Gives each test an engine, a registered sample view and an empty host of 120 by 80. The order of
// the members matters: they are destroyed from the last to the first, so the host goes while the
// engine that made it is still there.
struct HostFixture : ::testing::Test
{
    QQmlEngine engine;
    // The view name the rule gives for SampleTabViewModel, so that setting such a model finds this
    // file.
    ScopedViewRegistration sample{u"Qorvalynx.Views.Tabs.SampleTabView"_s, TestView("SampleTabView.qml")};
    std::unique_ptr<QObject> host;

    HostFixture()
    {
        engine.addImportPath(u"qrc:/"_s);
        host.reset(Create("import QtQuick\nItem { width: 120; height: 80 }"));
    }

    // Makes an object from inline QML and hands it to the caller, who owns it. A failure is
    // recorded with the component's error text and null is returned; the check is an EXPECT
    // because a fatal assertion cannot be used in a function that returns a value.
    QObject* Create(const char* qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(u"qrc:/host.qml"_s));
        QObject* object = component.create();
        EXPECT_NE(object, nullptr) << qPrintable(component.errorString());
        return object;
    }
};

} // namespace

TEST_F(HostFixture, ANewViewModelGetsANewViewTheSameObjectNothingAndNoneEmptiesTheHost)
{
    auto* item = qobject_cast<QQuickItem*>(host.get());
    auto* attached = new ViewAttached(host.get());
    SampleTabViewModel first;
    SampleTabViewModel second;

    attached->SetModel(&first);
    // A guarded pointer, because this view is replaced further down and may be deleted while the
    // test still holds it.
    QPointer<QQuickItem> firstView = attached->ViewItem();
    ASSERT_TRUE(firstView);
    EXPECT_EQ(firstView->parentItem(), item);
    EXPECT_EQ(firstView->property("dataContext").value<QObject*>(), &first);
    // The view fills its host: 120 by 80 here.
    EXPECT_EQ(firstView->size(), item->size());

    attached->SetModel(&first);
    // Setting the model already shown must keep the view, and with it whatever state the view has
    // gathered.
    EXPECT_EQ(attached->ViewItem(), firstView.data());

    attached->SetModel(&second);
    ASSERT_NE(attached->ViewItem(), nullptr);
    EXPECT_NE(attached->ViewItem(), firstView.data());
    EXPECT_EQ(attached->ViewItem()->property("dataContext").value<QObject*>(), &second);
    // No events have run since the change, so the old view has to leave the host's children at
    // once and not only when it is deleted.
    EXPECT_EQ(item->childItems().size(), 1);

    attached->SetModel(nullptr);
    EXPECT_EQ(attached->ViewItem(), nullptr);
    // The test runs no event loop, so deletions asked for with deleteLater are delivered by hand
    // before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item->childItems().isEmpty());
}

TEST_F(HostFixture, AViewModelWithoutViewLeavesTheHostEmpty)
{
    auto* attached = new ViewAttached(host.get());
    // The name rule turns this type into NoViewTabView, which has no entry in the registry, so the
    // lookup comes back empty and no item is made.
    NoViewTabViewModel model;
    attached->SetModel(&model);
    EXPECT_EQ(attached->ViewItem(), nullptr);
    EXPECT_TRUE(qobject_cast<QQuickItem*>(host.get())->childItems().isEmpty());
}

TEST_F(HostFixture, AHostThatIsNoItemShowsNothingButTheViewGetsItsDataContext)
{
    std::unique_ptr<QObject> plain(Create("import QtQml\nQtObject { }"));
    auto* attached = new ViewAttached(plain.get());
    SampleTabViewModel model;
    attached->SetModel(&model);
    ASSERT_NE(attached->ViewItem(), nullptr);
    // A plain QtObject cannot be a visual parent, so the view stays outside any scene, yet it is
    // made and bound to its model.
    EXPECT_EQ(attached->ViewItem()->parentItem(), nullptr);
    EXPECT_EQ(attached->ViewItem()->property("dataContext").value<QObject*>(), &model);
}

// The program's start holds the views asked for until its first frame: none is made while held; the
// release makes one view per host, of the view model the host has then, and passes over a host that
// went meanwhile.
TEST_F(HostFixture, HeldViewsAreMadeAtTheReleaseForTheModelTheHostHasThen)
{
    auto* attached = new ViewAttached(host.get());
    std::unique_ptr<QObject> goneHost(Create("import QtQuick\nItem { width: 120; height: 80 }"));
    auto* gone = new ViewAttached(goneHost.get());
    SampleTabViewModel first;
    SampleTabViewModel second;

    // The hold applies to all hosts, not to one, so the release below is needed for the tests that
    // follow as well.
    ViewAttached::HoldNewViews();
    attached->SetModel(&first);
    attached->SetModel(&second);
    gone->SetModel(&first);
    // Only the making of the view waits; the model itself changes at once.
    EXPECT_EQ(attached->Model(), &second);
    EXPECT_EQ(attached->ViewItem(), nullptr);
    // Destroys the second host while its request is still waiting. The release must notice this,
    // and gone is not to be used from here on.
    goneHost.reset();

    ViewAttached::ReleaseHeldViews();
    ASSERT_NE(attached->ViewItem(), nullptr);
    EXPECT_EQ(attached->ViewItem()->property("dataContext").value<QObject*>(), &second);
    // Two models were set during the hold, but a single view is made, for the later one.
    EXPECT_EQ(qobject_cast<QQuickItem*>(host.get())->childItems().size(), 1);

    // After the release views are made at once again.
    attached->SetModel(&first);
    ASSERT_NE(attached->ViewItem(), nullptr);
    EXPECT_EQ(attached->ViewItem()->property("dataContext").value<QObject*>(), &first);
}

// Markup that can follow the first frame reads the start's hold, and follows it when it ends; an
// end without a hold changes nothing.
TEST_F(HostFixture, MarkupFollowsTheStartsHold)
{
    std::unique_ptr<QObject> reader(Create(
        "import QtQml\nimport Qorvalynx.Views\nQtObject { property bool held: StartupHold.holding; property int changes: 0; onHeldChanged: ++changes }"));
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->property("held").toBool());

    StartupHold::Begin();
    EXPECT_TRUE(reader->property("held").toBool());
    StartupHold::End();
    EXPECT_FALSE(reader->property("held").toBool());
    StartupHold::End();
    // Going from false to true and back makes two changes. The first evaluation of the binding
    // adds none, as a bool property starts out false, and neither does the second End.
    EXPECT_EQ(reader->property("changes").toInt(), 2);
}
