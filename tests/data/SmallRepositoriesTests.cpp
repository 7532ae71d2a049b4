/*
 * Exercises the small repositories that keep little more than a key per row: votes, muted and
 * hidden events, pinned leagues, dismissed notifications, upvoted comments, seen news and watched
 * videos. Each test starts on its own temporary database, adds records through a repository and
 * asks for them again by item, by untyped key or by predicate. Where the stored form matters, the
 * test goes past the repository and reads or writes the table directly. The last two repositories
 * can add and find records but refuse to hand them back.
 */
#include "DatabaseTestSupport.h"

#include "data/database/ArgumentException.h"
#include "data/repositories/DismissedNotificationsRepository.h"
#include "data/repositories/HiddenEventsRepository.h"
#include "data/repositories/MutedEventsRepository.h"
#include "data/repositories/PinnedLeaguesRepository.h"
#include "data/repositories/UpvotedChatCommentsRepository.h"
#include "data/repositories/VotedEventsRepository.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Repositories;
using Qorvalynx::Database::ArgumentException;
using Qorvalynx::Tests::TempDatabase;

namespace {

TEST(VotedEventsRepository, StoresTheCodesAndReadsThemBack)
{
    TempDatabase db;
    VotedEventsRepository votes(db.Context);
    EXPECT_EQ(votes.GetVote(5), VoteType::None);
    votes.AddVote(5, VoteType::HomeTeamWin);
    votes.AddVote(5, VoteType::Draw); // replaces
    votes.AddVote(6, VoteType::AwayTeamWin);
    // Voting None still stores a row. With the second vote for event 5 replacing the first, events
    // 5, 6 and 7 make the count 3.
    votes.AddVote(7, VoteType::None);
    EXPECT_EQ(votes.Count(), 3);
    EXPECT_EQ(votes.GetVote(5), VoteType::Draw);
    EXPECT_EQ(votes.GetVote(6), VoteType::AwayTeamWin);
    EXPECT_EQ(votes.GetVote(7), VoteType::None);

    // Reads the number in the table, past the repository, because these codes are the file format:
    // Draw is stored as 3, AwayTeamWin as 2 and None as 0.
    auto stored = [&](int id) {
        return Qorvalynx::Database::ToInt64(db.Connection()->QueryScalar(
            u"SELECT VoteResult FROM EventVoteTable WHERE PrimaryKey = ?1"_s, {qint64(id)}));
    };
    EXPECT_EQ(stored(5), 3);
    EXPECT_EQ(stored(6), 2);
    EXPECT_EQ(stored(7), 0);

    // Codes written by someone else: 1 and 3 read back, 0 and anything unknown read as None.
    db.Connection()->Execute(u"UPDATE EventVoteTable SET VoteResult = 0 WHERE PrimaryKey = 5"_s);
    // Event 6 held 2, so a None below can come only from the 9, a code no vote type uses.
    db.Connection()->Execute(u"UPDATE EventVoteTable SET VoteResult = 9 WHERE PrimaryKey = 6"_s);
    // A second repository is built after the direct updates, so that its answers come from the
    // rows as they are now and not from anything the first one may have kept.
    VotedEventsRepository reread(db.Context);
    EXPECT_EQ(reread.GetVote(5), VoteType::None);
    EXPECT_EQ(reread.GetVote(6), VoteType::None);
}

TEST(SmallRepositories, ExistsByItemAndByUntypedKey)
{
    TempDatabase db;
    MutedEventsRepository muted(db.Context);
    muted.Add({MutedEventDomainModel(7), MutedEventDomainModel(8)});
    EXPECT_TRUE(muted.Exists(MutedEventDomainModel(7)));
    // The untyped key must hold an int. QVariant(8) does, so it finds the same record as the typed
    // item would.
    EXPECT_TRUE(muted.Exists(QVariant(8)));
    muted.Remove(QList<int>{7});
    EXPECT_FALSE(muted.Exists(QVariant(7)));

    // Written as try and catch because the message and the parameter name are checked too. Event 8
    // is still stored at this point, so the text "8" is refused for its type and is not converted
    // to a number.
    try {
        muted.Exists(QVariant(u"8"_s));
        FAIL() << "a text key was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), u"Expected primary key type [Int32]"_s);
        EXPECT_EQ(error.ParamName(), u"entityPrimaryKey"_s);
    }

    // The reverse case: this repository has a text key, so an int is refused.
    UpvotedChatCommentsRepository upvoted(db.Context);
    EXPECT_THROW(upvoted.Exists(QVariant(3)), ArgumentException);
}

TEST(SmallRepositories, GetListGivesNewRecordsAndRemoveByPredicate)
{
    TempDatabase db;
    HiddenEventsRepository hidden(db.Context);
    PinnedLeaguesRepository pinned(db.Context);
    DismissedNotificationsRepository dismissed(db.Context); // uncached
    hidden.Add({HiddenEventDomainModel(1), HiddenEventDomainModel(2), HiddenEventDomainModel(3)});
    pinned.Add({PinnedLeagueDomainModel(2)});
    dismissed.Add({DismissedNotificationDomainModel(40)});

    auto list = hidden.GetList([](const HiddenEventDomainModel& m) { return m.Id > 1; });
    // Ids 2 and 3 pass the predicate. Changing one of the returned records to 99 must not reach
    // the repository, which shows that the list holds records of its own.
    ASSERT_EQ(list.size(), 2);
    list[0].Id = 99;
    EXPECT_FALSE(hidden.Exists(QVariant(99)));

    // The predicate asks another repository while the removal holds the lock.
    hidden.Remove([&](const HiddenEventDomainModel& m) { return pinned.Exists(QVariant(m.Id)); });
    // Only league 2 is pinned, so hidden event 2 goes while 1 and 3 stay.
    EXPECT_EQ(hidden.Count(), 2);
    EXPECT_FALSE(hidden.Exists(QVariant(2)));

    EXPECT_TRUE(dismissed.Exists(DismissedNotificationDomainModel(40)));
    EXPECT_EQ(dismissed.GetAll().front().NotificationId, 40);
    dismissed.RemoveAll();
    EXPECT_EQ(dismissed.Count(), 0);
}

TEST(UpvotedChatCommentsRepository, KeyJoinsChannelAndTime)
{
    TempDatabase db;
    UpvotedChatCommentsRepository upvoted(db.Context);
    upvoted.Add({UpvotedChatCommentDomainModel(u"event-12"_s, 1700000123)});
    // The key is the channel, a comma and the timestamp. Reading the record back has to give both
    // parts separately again, with the hyphen in the channel name untouched.
    EXPECT_TRUE(upvoted.Exists(QVariant(u"event-12,1700000123"_s)));
    const auto all = upvoted.GetAll();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].ChannelId, u"event-12"_s);
    EXPECT_EQ(all[0].CommentTimestamp, 1700000123);
}

} // namespace

#include "data/repositories/SeenAppNewsRepository.h"

namespace {

TEST(SeenAppNewsRepository, AddAndExistsWorkWithoutAWayBack)
{
    TempDatabase db;
    SeenAppNewsRepository seen(db.Context); // uncached: Exists asks the database
    Qorvalynx::API::NewsFeed::NewsFeedItem item;
    item.Id = u"news-1"_s;
    seen.Add({item});
    EXPECT_TRUE(seen.Exists(item));
    EXPECT_TRUE(seen.Exists(QVariant(u"news-1"_s)));
    EXPECT_THROW(seen.Exists(QVariant(1)), ArgumentException);
    // The item cannot be read back as a whole, so GetAll throws, while Exists and Count go on
    // working.
    EXPECT_THROW(seen.GetAll(), Qorvalynx::Database::NotImplementedException);
    EXPECT_EQ(seen.Count(), 1);
}

} // namespace

#include "api/model/EventHighlight.h"
#include "data/repositories/WatchedVideosRepository.h"

namespace {

TEST(WatchedVideosRepository, AddAndExistsWorkWithoutAWayBack)
{
    TempDatabase db;
    WatchedVideosRepository watched(db.Context);
    auto video = std::make_shared<Qorvalynx::API::Model::EventHighlight>();
    video->Id = 77;
    watched.Add({video});
    EXPECT_TRUE(watched.Exists(video));
    EXPECT_TRUE(watched.Exists(QVariant(77)));
    // Throws even for a predicate that accepts everything, because handing out videos is what is
    // not supported.
    EXPECT_THROW(watched.GetList([](const auto&) { return true; }), Qorvalynx::Database::NotImplementedException);
    // A null pointer is refused with an exception, and the count of 1 below shows that it leaves
    // no row.
    EXPECT_THROW(watched.Add({nullptr}), ArgumentException);
    EXPECT_EQ(watched.Count(), 1);
}

} // namespace
