#include "TemplateTestSupport.h"

#include "controls/lists/RowKindModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/contexts/ContextEnums.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "views/common/RowKinds.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using API::Model::Sport;
using API::Model::Status;
using Views::GamesRows::Kind;

namespace {

class RowKindModelTest : public TemplateTest
{
protected:
    std::shared_ptr<ViewModels::Items::TournamentViewModel> Tournament(bool pinned)
    {
        auto record = std::make_shared<API::Model::Tournament>();
        record->Id = 8;
        record->Name = u"Open"_s;
        auto tournament = Factory.CreateViewModel<ViewModels::Items::TournamentViewModel, API::Model::Tournament>(
            std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(record, Sport::Tennis()));
        tournament->SetIsInPinnedLeagues(pinned);
        return tournament;
    }

    void Merge(ViewModels::ViewModelCollection& items, ViewModels::ViewModelCollection::Items fresh)
    {
        auto update = items.Update(std::move(fresh));
        ASSERT_TRUE(update.isReady());
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(RowKindModelTest, ARowWhoseKindChangedIsBuiltAnewAndOtherRowsStay)
{
    auto tournament = Tournament(false);
    auto match = MakeMatch(Sport::Tennis(), Status::NotStarted());
    ViewModels::ViewModelCollection items;
    items.Add(tournament);
    items.Add(Row(match));

    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views
ListView {
    width: 420; height: 400
    reuseItems: true
    property alias rows: kinds
    model: RowKindModel { id: kinds; rowKindOf: RowKindOf.Games }
    delegate: GamesRowChooser { }
}
)",
        QUrl(u"qrc:/RowKindScene.qml"_s));
    std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(list) << component.errorString().toStdString();
    list->setParentItem(window.contentItem());
    auto* rows = list->property("rows").value<Controls::RowKindModel*>();
    ASSERT_TRUE(rows);
    // Every change the model announces keeps to the item-model contract; a break ends the run.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows->SetSource(&items);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto delegateOf = [&](int index) {
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(list.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, index));
        return delegate;
    };
    const auto kinds = [&] { return QList<int> { rows->RowKindAt(0), rows->RowKindAt(1) }; };
    ASSERT_EQ(rows->Count(), 2);
    EXPECT_EQ(kinds(), (QList<int> { int(Kind::Tournament), int(Kind::FootballEvent) }));
    QQuickItem* header = delegateOf(0);
    QQuickItem* eventRow = delegateOf(1);
    ASSERT_TRUE(header && eventRow);
    EXPECT_FALSE(eventRow->findChild<QQuickItem*>(u"SetScorePanel"_s)); // the football row
    EXPECT_EQ(eventRow->width(), 420) << "a row spans the list";

    // A merge that changes values but not kinds keeps every delegate.
    auto renamed = Tournament(false);
    renamed->SetName(u"Open Finals"_s);
    Merge(items, { renamed, Row(match) });
    EXPECT_EQ(delegateOf(0), header);
    EXPECT_EQ(delegateOf(1), eventRow);
    EXPECT_EQ(TextOf(header, "NameText"), u"Open Finals"_s);

    // The match went live: the merge puts the new row in its place, which gets the general row; the
    // tournament row stays as it was.
    auto live = MakeMatch(Sport::Tennis(), Status::InProgress());
    Merge(items, { renamed, Row(live) });
    EXPECT_EQ(items.At(0), tournament);
    EXPECT_EQ(kinds(), (QList<int> { int(Kind::Tournament), int(Kind::Event) }));
    EXPECT_EQ(delegateOf(0), header);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegateOf(1) && delegateOf(1)->findChild<QQuickItem*>(u"SetScorePanel"_s); }, 2000))
        << "the general row";

    // A source that announces a row changed has the row's kind asked again: a row of another kind is
    // built anew, with the delegate of its kind.
    tournament->SetIsInPinnedLeagues(true);
    emit items.dataChanged(items.index(0), items.index(0));
    EXPECT_EQ(rows->RowKindAt(0), int(Kind::PinnedLeaguesTournament));
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegateOf(0) && delegateOf(0)->metaObject()->className() != QByteArray(header->metaObject()->className()); }, 2000));
    EXPECT_EQ(TextOf(delegateOf(0), "NameText"), u"Open Finals"_s);

    // Rows added and taken out, no function and no source leave the rows in step.
    items.Add(Row(MakeMatch(Sport::Football(), Status::InProgress())));
    ASSERT_EQ(rows->Count(), 3);
    EXPECT_EQ(rows->RowKindAt(2), int(Kind::FootballEvent));
    items.RemoveAt(0);
    EXPECT_EQ(rows->RowKindAt(0), int(Kind::Event));
    rows->SetRowKindFunction(nullptr);
    EXPECT_EQ(rows->RowKindAt(0), 0);
    items.Clear();
    EXPECT_EQ(rows->Count(), 0);
    items.Add(Row(live));
    rows->SetSource(nullptr);
    EXPECT_EQ(rows->Count(), 0);
}
