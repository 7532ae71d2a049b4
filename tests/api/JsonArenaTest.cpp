// Records read from one reply share chunks of memory and repeated texts; each record still lives exactly
// as long as its holders, whichever thread lets it go.
#include "api/client/DataService.h"
#include "api/client/DataServiceTypes.h"
#include "api/json/JsonArena.h"
#include "api/json/JsonRecord.h"
#include "api/model/Event.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Status.h"
#include "api/model/Team.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Qorvalynx::API;
using namespace Qt::StringLiterals;

namespace {

QByteArray ArenaReply(int events)
{
    QByteArray text = R"({"sport":{"name":"Football","slug":"football"},"tournaments":[{"events":[)";
    for (int i = 0; i < events; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"id":)" + QByteArray::number(i + 1)
            + R"(,"status":{"code":100,"description":"Ended","type":"finished"},"homeTeam":{"id":)"
            + QByteArray::number(1000 + i) + R"(,"name":"Home )" + QByteArray::number(i)
            + R"(","gender":"M","shortName":"Ålandia"},"awayTeam":{"id":7,"name":"Away","gender":"M"}})";
    }
    text += "]}]}";
    return text;
}

std::shared_ptr<Model::EventList> ReadArenaReply(int events)
{
    return DataService::Read(ArenaReply(events), &Readers::Record<Model::EventList>);
}

} // namespace

TEST(JsonArena, RecordsOutliveTheReadAndEachOtherAcrossThreads)
{
    const int64_t before = JsonArenaChunk::LiveCount();
    auto list = ReadArenaReply(400);
    ASSERT_TRUE(list);
    auto events = list->ToFlatList();
    ASSERT_EQ(events.size(), 400);
    EXPECT_GT(JsonArenaChunk::LiveCount(), before);

    // Keep one match, one team of another match and one status; drop everything else.
    std::shared_ptr<Model::Event> first = events.first();
    std::shared_ptr<Model::Team> lastHome = events.last()->HomeTeam;
    std::shared_ptr<Model::Status> status = events[200]->Status;
    events.clear();
    list.reset();

    // Another reply read meanwhile does not disturb them.
    auto other = ReadArenaReply(3);
    ASSERT_TRUE(other);
    other.reset();

    EXPECT_EQ(first->Id, 1);
    ASSERT_TRUE(first->HomeTeam);
    EXPECT_EQ(first->HomeTeam->Name, u"Home 0"_s);
    EXPECT_EQ(lastHome->Id, 1399);
    EXPECT_EQ(lastHome->Name, u"Home 399"_s);
    EXPECT_EQ(lastHome->Gender, u"M"_s);
    EXPECT_EQ(lastHome->ShortName, u"Ålandia"_s);
    EXPECT_EQ(status->Type, u"finished"_s);
    EXPECT_EQ(first->AwayTeam->Name, u"Away"_s);

    // A text shared within the reply is an ordinary value: changing one copy leaves the others alone.
    QString gender = first->HomeTeam->Gender;
    gender += u'F';
    EXPECT_EQ(first->HomeTeam->Gender, u"M"_s);
    EXPECT_EQ(first->AwayTeam->Gender, u"M"_s);

    // Released on other threads, one after the other; the last one gives the memory back.
    std::thread([held = std::move(first)]() mutable { held.reset(); }).join();
    EXPECT_EQ(lastHome->Name, u"Home 399"_s);
    std::thread([held = std::move(lastHome)]() mutable { held.reset(); }).join();
    EXPECT_EQ(status->Description, u"Ended"_s);
    std::thread([held = std::move(status)]() mutable { held.reset(); }).join();
    EXPECT_EQ(JsonArenaChunk::LiveCount(), before);
}

TEST(JsonArena, ManyThreadsReadAndReleaseConcurrently)
{
    const int64_t before = JsonArenaChunk::LiveCount();
    std::vector<std::shared_ptr<Model::Event>> kept(4);
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([t, &kept] {
            for (int round = 0; round < 20; ++round) {
                auto list = ReadArenaReply(50 + t);
                if (!list)
                    return;
                auto events = list->ToFlatList();
                kept[size_t(t)] = events[t]; // the previous round's match goes here, on this thread
            }
        });
    }
    for (auto& reader : readers)
        reader.join();
    for (int t = 0; t < 4; ++t) {
        ASSERT_TRUE(kept[size_t(t)]);
        EXPECT_EQ(kept[size_t(t)]->Id, t + 1);
        EXPECT_EQ(kept[size_t(t)]->HomeTeam->Name, u"Home "_s + QString::number(t));
    }
    kept.clear();
    EXPECT_EQ(JsonArenaChunk::LiveCount(), before);
}

TEST(JsonArena, TextsOutsideAReadAndNonAsciiTextsReadAsBefore)
{
    // Outside a read scope records and texts are made as usual.
    EXPECT_EQ(JsonReadScope::Current(), nullptr);
    EXPECT_EQ(ReadText(""), QString(u""_s));
    EXPECT_FALSE(ReadText("").isNull());
    {
        JsonReadScope scope(100);
        EXPECT_EQ(JsonReadScope::Current(), &scope);
        const QString a = ReadText("Ålandia");
        const QString b = ReadText("Ålandia");
        EXPECT_EQ(a, u"Ålandia"_s);
        EXPECT_EQ(a, b);
        EXPECT_FALSE(ReadText("").isNull());
        EXPECT_EQ(ReadText("finished"), u"finished"_s);
        EXPECT_EQ(ReadText("finishe"), u"finishe"_s);
        EXPECT_EQ(ReadText("finished"), u"finished"_s);
    }
    EXPECT_EQ(JsonReadScope::Current(), nullptr);
}
