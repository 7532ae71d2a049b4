#include "HomeRecords.h"
#include "HomeTestSupport.h"

#include "api/model/LiveChanges.h"
#include "api/model/Score.h"
#include "api/model/StatusTime.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/home/GamesTabViewModel.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::Home;
using namespace Qt::StringLiterals;

namespace LiveRefreshTests {

// The games tab's live list refreshed with freshly read replies, as every 20 seconds: what its rows
// and the list announce.
struct LiveRefreshFixture : HomeFixture
{
    std::shared_ptr<ViewModels::Tabs::GamesTabViewModel> tab;
    QList<QMetaObject::Connection> connections;
    QStringList announced;
    int listChanges = 0;

    void SetUp() override
    {
        HomeFixture::SetUp();
        tab = std::make_shared<ViewModels::Tabs::GamesTabViewModel>();
    }

    void TearDown() override
    {
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        tab.reset();
        Pump();
        HomeFixture::TearDown();
    }

    // A new reply of three tournaments with two matches each, all under way for half an hour; the
    // home side of `scoredMatch` has scored once more, announced as a live change a moment ago.
    std::shared_ptr<API::Model::EventList> Reply(int scoredMatch = 0) const
    {
        const qint64 now = clock->UtcNow().toSecsSinceEpoch();
        auto list = MakeEventList({ { 10, { 1, 2 } }, { 20, { 3, 4 } }, { 30, { 5, 6 } } }, now - 1800);
        for (const auto& event : list->ToFlatList()) {
            event->Status = API::Model::Status::InProgress();
            event->StatusDescription = u"1st half"_s;
            event->StatusTime = std::make_shared<API::Model::StatusTime>();
            event->StatusTime->Max = 2700;
            event->StatusTime->Timestamp = now - 1800 + event->Id * 60;
            event->HomeScore = std::make_shared<API::Model::Score>();
            event->HomeScore->Current = 1;
            event->AwayScore = std::make_shared<API::Model::Score>();
            event->AwayScore->Current = 0;
            if (event->Id == scoredMatch) {
                event->HomeScore->Current = 2;
                event->Changes = std::make_shared<API::Model::LiveChanges>();
                event->Changes->Changes = QList<QString> { u"homeScore.current"_s };
                event->Changes->ChangeTimestamp = now - 5;
            }
        }
        return list;
    }

    void Refresh(std::shared_ptr<API::Model::EventList> reply)
    {
        data->GetListLiveAsyncValue = std::move(reply);
        QCoro::waitFor(tab->LoadLiveGamesAsync());
    }

    // Records from now on what every row and the list announce (as a bound view would hear it).
    void Listen()
    {
        auto* list = tab->LiveItems().get();
        for (const auto& row : list->ItemList()) {
            auto* event = dynamic_cast<ViewModels::Items::EventViewModel*>(row.get());
            const QString prefix = event ? QString::number(event->Model()->Id) : u"header"_s;
            connections << QObject::connect(row.get(), &Infrastructure::PropertyChangedBase::PropertyChanged,
                                            [this, prefix](const QString& name) { announced << prefix + u'.' + name; });
        }
        for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
            connections << QObject::connect(list, signal, [this] { ++listChanges; });
        connections << QObject::connect(list, &QAbstractItemModel::modelReset, [this] { ++listChanges; });
        connections << QObject::connect(list, &QAbstractItemModel::dataChanged, [this] { ++listChanges; });
    }
};

} // namespace LiveRefreshTests

using namespace LiveRefreshTests;

TEST_F(LiveRefreshFixture, ARefreshWithNothingChangedAnnouncesNothingAndAGoalOnlyItsValues)
{
    Refresh(Reply());
    ASSERT_NE(tab->LiveItems(), nullptr);
    ASSERT_EQ(tab->LiveItems()->Count(), 9);
    const auto rows = tab->LiveItems()->ItemList();
    auto* scorer = dynamic_cast<ViewModels::Items::EventViewModel*>(rows.at(2).get());
    ASSERT_NE(scorer, nullptr);
    ASSERT_EQ(scorer->Model()->Id, 2);
    const auto firstRecord = scorer->Model();
    EXPECT_EQ(scorer->HomeScore(), u"1"_s);
    Listen();

    // The same matches, read again: new record objects, equal by id, with the same values.
    Refresh(Reply());
    EXPECT_TRUE(announced.isEmpty()) << announced.join(u", "_s).toStdString();
    EXPECT_EQ(listChanges, 0);
    EXPECT_EQ(tab->LiveItems()->ItemList(), rows);
    EXPECT_EQ(scorer->Model(), firstRecord);

    // One goal: only that row announces, and only what the goal changed.
    Refresh(Reply(2));
    EXPECT_EQ(listChanges, 0);
    EXPECT_EQ(tab->LiveItems()->ItemList(), rows);
    EXPECT_EQ(scorer->HomeScore(), u"2"_s);
    announced.sort();
    EXPECT_EQ(announced, (QStringList { u"2.HomeScore"_s, u"2.HomeScoreHighlight"_s, u"2.HomeTeamHighlight"_s }));
    EXPECT_EQ(scorer->Model(), firstRecord) << "the row keeps its first record object";
    EXPECT_EQ(scorer->LatestModel()->HomeScore->Current, 2);
}
