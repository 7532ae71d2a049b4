// Reply fixtures cut short and with bytes flipped, and the JSON parsing test suite: every reader gives
// null or a record, never a crash or a hang.
#include "api/client/DataService.h"
#include "api/json/JsonParser.h"
#include "api/json/JsonRecord.h"
#include "api/model/CategoryList.h"
#include "api/model/Event.h"
#include "api/model/EventDetails.h"
#include "api/model/EventList.h"
#include "api/model/Incident.h"
#include "api/model/Info.h"
#include "api/model/Sport.h"

#include <QDir>
#include <QFile>
#include "RecordReading.h"

#include <gtest/gtest.h>

using namespace Qorvalynx::API;
using namespace Qorvalynx::API::Model;

namespace {

using ApiTests::Fixture;

// Reads the text with every reader of both forms; returns how many gave a value.
int ReadWithAll(const QByteArray& text)
{
    int values = 0;
    auto count = [&](bool present) { values += present ? 1 : 0; };
    count(DataService::Read(text, &Readers::Record<EventList>) != nullptr);
    count(DataService::Read(text, &Readers::Record<EventDetails>) != nullptr);
    count(DataService::Read(text, &Readers::List<Incident>).has_value());
    count(DataService::Read(text, &Readers::Record<Info>) != nullptr);
    count(DataService::Read(text, &Readers::Record<CategoryList>) != nullptr);
    count(DataService::Read(text, &Readers::Dictionary<Sport>).has_value());
    count(DataService::Read(text, &Readers::IntLists).has_value());
    const JsonNode tree = JsonParser::ParseJson(text);
    try {
        count(EventList::Parse(tree) != nullptr);
        count(EventDetails::Parse(tree) != nullptr);
        count(Info::Parse(tree) != nullptr);
        count(CategoryList::Parse(tree) != nullptr);
    } catch (const JsonReadError&) {
        // a token-tree primitive list that does not convert fails the read: a clear error, not a crash
    }
    return values;
}

} // namespace

TEST(Robustness, FixturesReadWhole)
{
    auto list = DataService::Read(Fixture("live-list.json"), &Readers::Record<EventList>);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ToFlatList().size(), 3);
    EXPECT_TRUE(list->ToFlatList()[0]->IsLive());
    auto details = DataService::Read(Fixture("event-details.json"), &Readers::Record<EventDetails>);
    ASSERT_TRUE(details && details->Game);
    EXPECT_EQ(details->Vote->Vote2, 80);
    auto incidents = DataService::Read(Fixture("incidents.json"), &Readers::List<Incident>);
    ASSERT_TRUE(incidents);
    EXPECT_EQ(incidents->size(), 7);
    auto info = DataService::Read(Fixture("app-info.json"), &Readers::Record<Info>);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MCCLastUpdate->Value(QStringLiteral("220")), 0);
    EXPECT_EQ(DataService::Read(Fixture("categories.json"), &Readers::Record<CategoryList>)->size(), 2);
    EXPECT_EQ(DataService::Read(Fixture("sports.json"), &Readers::Dictionary<Sport>)->Size(), 3u);
}

TEST(Robustness, CutShortAndFlippedRepliesGiveNullOrRecords)
{
    for (const char* name : {"live-list.json", "event-details.json", "incidents.json", "app-info.json", "sports.json", "categories.json"}) {
        SCOPED_TRACE(name);
        const QByteArray whole = Fixture(name);
        ASSERT_GT(whole.size(), 0);
        // cut short at every point
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            ReadWithAll(whole.left(cut));
        // bytes flipped (one at a time, every bit pattern class), and runs of bytes replaced
        const char replacements[] = {'\0', '"', '{', '}', '[', ']', ',', ':', '\\', char(0xFF), char(0xC3), 'x', '9'};
        for (qsizetype at = 0; at < whole.size(); ++at) {
            for (char r : replacements) {
                QByteArray damaged = whole;
                damaged[at] = r;
                ReadWithAll(damaged);
            }
            QByteArray inverted = whole;
            inverted[at] = char(~inverted[at]);
            ReadWithAll(inverted);
        }
    }
}

TEST(Robustness, JsonParsingTestSuite)
{
    // The shared test data of the build, or the folder named by the environment variable of that name.
    const QString root = qEnvironmentVariableIsSet("QORV_SHARED_TESTDATA_DIR") ? qEnvironmentVariable("QORV_SHARED_TESTDATA_DIR")
                                                                             : QStringLiteral(QORV_SHARED_TESTDATA_DIR);
    const QDir dir(root + QStringLiteral("/jsontestsuite/test_parsing"));
    if (!dir.exists())
        GTEST_SKIP() << "no JSON test suite at " << dir.path().toStdString();
    int files = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const bool parsed = JsonDocument::Parse(text).has_value();
        if (name.startsWith(u'y')) {
            EXPECT_TRUE(parsed) << name.toStdString();
        } else if (name.startsWith(u'n')) {
            EXPECT_FALSE(parsed) << name.toStdString();
            EXPECT_TRUE(JsonParser::ParseJson(text).IsMissing()) << name.toStdString();
        }
        ReadWithAll(text);
        ++files;
    }
    EXPECT_GT(files, 300);
}
