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

TEST(JsonArena, ShortTextsAreKeptFromOneReplyToTheNext)
{
    auto first = ReadArenaReply(2);
    ASSERT_TRUE(first);
    const QString type = first->ToFlatList().first()->Status->Type;
    const QString name = first->ToFlatList().last()->HomeTeam->Name;
    first.reset();

    // The same texts in the next reply are the very same memory, and outlive their first records.
    auto second = ReadArenaReply(2);
    ASSERT_TRUE(second);
    const auto events = second->ToFlatList();
    EXPECT_EQ(type, u"finished"_s);
    EXPECT_EQ(name, u"Home 1"_s);
    EXPECT_EQ(events.first()->Status->Type.constData(), type.constData());
    EXPECT_EQ(events.last()->HomeTeam->Name.constData(), name.constData());
    // Texts that are not plain ASCII are made for each reply.
    EXPECT_EQ(events.first()->HomeTeam->ShortName, u"Ålandia"_s);
}

TEST(JsonTextPool, TellsNearTextsApartAndStopsGrowingWhenFull)
{
    const auto find = [](JsonTextPool& pool, const QByteArray& text) {
        return pool.Find(reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()),
                         JsonReadScope::HashOf(std::string_view(text.constData(), size_t(text.size()))));
    };
    // Texts of every length up to the longest kept, each with twins differing in one byte (first,
    // middle or last), all found again as themselves.
    JsonTextPool pool(10000, 100000);
    QList<QByteArray> texts;
    for (int n = 1; n <= int(JsonTextPool::MaxLength); ++n) {
        const QByteArray base(n, 'a');
        for (int at : {0, n / 2, n - 1}) {
            QByteArray twin = base;
            twin[at] = 'b';
            if (!texts.contains(twin))
                texts << twin;
        }
        texts << base;
    }
    QList<const QChar*> kept;
    for (const QByteArray& text : texts) {
        const QString made = find(pool, text);
        EXPECT_EQ(made, QString::fromLatin1(text));
        kept << made.constData();
    }
    EXPECT_EQ(pool.Count(), size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString again = find(pool, texts[i]);
        EXPECT_EQ(again, QString::fromLatin1(texts[i]));
        EXPECT_EQ(again.constData(), kept[i]);
    }
    EXPECT_EQ(pool.Count(), size_t(texts.size()));

    // A full pool still finds what it holds and adds nothing more.
    JsonTextPool small(2, 1000);
    EXPECT_EQ(find(small, "home"), u"home"_s);
    EXPECT_EQ(find(small, "away"), u"away"_s);
    EXPECT_TRUE(find(small, "draw").isNull());
    EXPECT_EQ(find(small, "home"), u"home"_s);
    EXPECT_EQ(small.Count(), 2u);
    JsonTextPool tight(100, 13); // room for two texts of four, each with its length and end
    EXPECT_FALSE(find(tight, "home").isNull());
    EXPECT_FALSE(find(tight, "away").isNull());
    EXPECT_TRUE(find(tight, "draw").isNull());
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
