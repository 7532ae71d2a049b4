/*
 * Runs a collection of view models through a selection model into a live QML list and checks that
 * each row is built from the template its name asks for. The scene owns the model; the test feeds
 * it a source from C++ and then changes the source or an item, and the list follows what the model
 * announces. The blocks build on one another, each starting from the rows the block before it
 * left, so their order counts.
 */
#include "TemplateTestSupport.h"

#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/items/EventViewModel.h"
#include "viewmodels/items/TournamentViewModel.h"
#include "views/Tabs/TemplateSelectionModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Sport;
using API::Model::Status;

namespace {

class TemplateSelectionModelTest : public TemplateTest
{
};

} // namespace

TEST_F(TemplateSelectionModelTest, AListPicksEachRowsTemplateAndRebuildsARowThatNeedsAnother)
{
    auto row = Row(MakeMatch(Sport::Tennis(), Status::InProgress()));
    auto tournamentRecord = std::make_shared<API::Model::Tournament>();
    tournamentRecord->Id = 8;
    tournamentRecord->Name = u"Open"_s;
    auto tournament = Factory.CreateViewModel<ViewModels::Items::TournamentViewModel, API::Model::Tournament>(
        std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(tournamentRecord, Sport::Tennis()));
    ViewModels::ViewModelCollection items;
    // The tournament goes in first, so index 0 is the header and index 1 the event row until the
    // header is removed near the end.
    items.Add(tournament);
    items.Add(row);

    QQmlComponent component(&engine);
    // The chooser compares the model's templateName with each roleValue, so the strings must match
    // the selector's names to the letter. The alias makes the inner model reachable from C++,
    // which an id alone does not.
    component.setData(R"(
import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Views
import Qorvalynx.Resources
ListView {
    id: list
    width: 420; height: 400
    reuseItems: true
    property alias rows: keys
    model: TemplateSelectionModel {
        id: keys
        selector: GamesTabTemplateSelector { eventTemplateSelector: EventTemplateSelector {} }
    }
    delegate: DelegateChooser {
        role: "templateName"
        DelegateChoice { roleValue: "TournamentTemplate"; PinnableTournamentTemplate { width: list.width; item: model.item } }
        DelegateChoice { roleValue: "PinnedLeaguesTournamentTemplate"; PinnedTournamentTemplate { width: list.width; item: model.item } }
        DelegateChoice { roleValue: "EventTemplate"; EventTemplate { width: list.width; item: model.item } }
        DelegateChoice { roleValue: "FootballEventTemplate"; FootballEventTemplate { width: list.width; item: model.item } }
    }
}
)",
        QUrl(u"qrc:/TemplateSelectionScene.qml"_s));
    // The caller owns what create() returns. Declared after the collection, the list and the model
    // inside it are destroyed before the source they read.
    std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(list) << component.errorString().toStdString();
    list->setParentItem(window.contentItem());
    auto* keys = list->property("rows").value<Views::TemplateSelectionModel*>();
    ASSERT_TRUE(keys);
    // Every change the model announces keeps to the item-model contract; a break ends the run.
    QAbstractItemModelTester tester(keys, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The source is set after the tester is attached, so the first fill is checked too.
    keys->SetSource(&items);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    ASSERT_EQ(keys->Count(), 2);
    EXPECT_EQ(keys->TemplateNameAt(0), u"TournamentTemplate"_s);
    EXPECT_EQ(keys->TemplateNameAt(1), u"EventTemplate"_s);
    // The view gives null for an index that has no delegate at that moment. The lookup is made
    // afresh at each call because a rebuild replaces the object.
    const auto delegateOf = [&](int index) {
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(list.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, index));
        return delegate;
    };
    ASSERT_TRUE(delegateOf(1));
    EXPECT_TRUE(delegateOf(1)->findChild<QQuickItem*>(u"SetScorePanel"_s)); // the general row
    EXPECT_EQ(TextOf(delegateOf(1), "HomeNameText"), u"Rovers"_s);

    // A change that calls for another template rebuilds that row only; other changes keep it.
    QQuickItem* eventRow = delegateOf(1);
    // Both pointers are kept to compare identity later: the same address means the row was updated
    // in place.
    QQuickItem* header = delegateOf(0);
    tournament->SetName(u"Open Finals"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(delegateOf(0), header);
    EXPECT_EQ(TextOf(header, "NameText"), u"Open Finals"_s);
    tournament->SetIsInPinnedLeagues(true);
    // The model gives the new name at once, but the view may swap the delegate on a later turn of
    // the event loop, hence the wait that follows.
    EXPECT_EQ(keys->TemplateNameAt(0), u"PinnedLeaguesTournamentTemplate"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegateOf(0) && delegateOf(0)->metaObject()->className() != QByteArray(header->metaObject()->className()); }, 2000));
    EXPECT_EQ(TextOf(delegateOf(0), "NameText"), u"Open Finals"_s);
    EXPECT_EQ(delegateOf(1), eventRow);

    // Rows added to the source show up with their template.
    auto another = Row(MakeMatch(Sport::Tennis(), Status::InProgress()));
    items.Add(another);
    // No events are processed in between, so the model must follow the source while Add is still
    // running.
    EXPECT_EQ(keys->Count(), 3);
    EXPECT_EQ(keys->TemplateNameAt(2), u"EventTemplate"_s);

    // Rows taken out of the source, a new selector and a source that goes leave the rows in step.
    items.RemoveAt(0);
    EXPECT_EQ(keys->Count(), 2);
    EXPECT_EQ(keys->TemplateNameAt(0), u"EventTemplate"_s);
    keys->SetSelector(nullptr);
    // Without a selector the rows remain: the count follows the source, not the template names.
    EXPECT_EQ(keys->Count(), 2);
    items.Clear();
    EXPECT_EQ(keys->Count(), 0);
    // Puts a row back first, so that dropping the source has something to remove.
    items.Add(another);
    keys->SetSource(nullptr);
    EXPECT_EQ(keys->Count(), 0);
}
