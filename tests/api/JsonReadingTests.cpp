// The reading conventions of both reader forms, over a small record declared like every reply record.
#include "api/json/JsonObjectExtensions.h"
#include "api/json/JsonParser.h"
#include "api/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace Qorvalynx::API;
using namespace Qt::StringLiterals;

namespace {

// The smallest possible record, used wherever a test needs a nested record or a list of them.
struct Child
{
    int Id = 0;
    QORV_JSON_RECORD(Child);
};

// Holds one field for each kind of value the readers treat differently: plain and optional
// numbers, a flag, a text, a nested record, lists and a map. The optional fields can show
// "absent", where the plain ones fall back to their defaults.
struct Probe
{
    int Id = 0;
    std::optional<int> MaybeInt;
    qint64 Big = 0;
    std::optional<qint64> MaybeBig;
    double Ratio = 0;
    bool Flag = false;
    QString Text;
    std::shared_ptr<Child> Nested;
    std::optional<QList<std::shared_ptr<Child>>> Children;
    std::optional<QList<int>> Numbers;
    std::optional<QList<QString>> Names;
    std::optional<JsonMap<QString>> Labels;
    QORV_JSON_RECORD(Probe);
};

// Each JKey ties a member to its key in the reply. The order of the keys matters too, as records
// are written back in it.
QORV_JSON_KEYS(Child, JKey<&Child::Id>("id"))
QORV_JSON_PARSERS(Child)
QORV_JSON_KEYS(Probe,
    JKey<&Probe::Id>("id"),
    JKey<&Probe::MaybeInt>("maybeInt"),
    JKey<&Probe::Big>("big"),
    JKey<&Probe::MaybeBig>("maybeBig"),
    JKey<&Probe::Ratio>("ratio"),
    JKey<&Probe::Flag>("flag"),
    JKey<&Probe::Text>("text"),
    JKey<&Probe::Nested>("nested"),
    JKey<&Probe::Children>("children"),
    JKey<&Probe::Numbers>("numbers"),
    JKey<&Probe::Names>("names"),
    JKey<&Probe::Labels>("labels"))
QORV_JSON_PARSERS(Probe)

// Streaming, outside a reply's read scope or inside one (as replies are read: texts are pooled and
// filled in once their record is read).
std::shared_ptr<Probe> Streamed(const char* json, bool inScope = false)
{
    auto doc = JsonDocument::Parse(std::string_view(json));
    EXPECT_TRUE(doc.has_value()) << json;
    if (!doc)
        return nullptr;
    // Reading with no scope has to give the same values as reading inside one, so callers can ask
    // for either.
    if (!inScope)
        return Probe::Parse(doc->Reader());
    // The scope closes before the caller sees the record, so the record's texts must stay valid
    // without it.
    JsonReadScope scope(std::strlen(json));
    return Probe::Parse(doc->Reader());
}

// Reads the same text through the token tree, so that a test can compare both forms case by case.
std::shared_ptr<Probe> FromTree(const char* json)
{
    auto doc = JsonDocument::Parse(std::string_view(json));
    EXPECT_TRUE(doc.has_value()) << json;
    return doc ? Probe::Parse(doc->Node()) : nullptr;
}

} // namespace

TEST(JsonReading, EmptyObjectIsNullStreamingAndDefaultsFromTree)
{
    // The streaming form makes a record only when it meets a known key, so "{}" and an object with
    // only unknown keys give null. The tree form makes a record with defaults even from "{}".
    EXPECT_EQ(Streamed("{}"), nullptr);
    auto tree = FromTree("{}");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Id, 0);
    EXPECT_TRUE(tree->Text.isNull());
    EXPECT_FALSE(tree->Children.has_value());
    // only unknown keys, one with a nested object
    EXPECT_EQ(Streamed(R"({"other": {"id": 3}, "x": [1]})"), nullptr);
    // a known key holding null makes a record with the default
    auto nulled = Streamed(R"({"id": null})");
    ASSERT_NE(nulled, nullptr);
    EXPECT_EQ(nulled->Id, 0);
}

TEST(JsonReading, ArraysDropNullElementsStreamingOnly)
{
    // Streaming, both null and "{}" read as null records and are dropped, which leaves only the
    // one with id 5. From the tree "{}" becomes a default record, so two are left.
    auto doc = JsonDocument::Parse(std::string_view(R"([null, {}, {"id": 5}])"));
    ASSERT_TRUE(doc);
    using Item = std::shared_ptr<Child>;
    auto streamed = JsonParser::ParseArray<Item>(doc->Reader(), static_cast<Item (*)(JsonReader)>(&Child::Parse));
    ASSERT_TRUE(streamed);
    ASSERT_EQ(streamed->size(), 1);
    EXPECT_EQ(streamed->at(0)->Id, 5);
    auto tree = JsonParser::ParseArray<Item>(doc->Node(), static_cast<Item (*)(const JsonNode&)>(&Child::Parse));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->size(), 2);

    auto empty = JsonDocument::Parse(std::string_view("[]"));
    auto none = JsonParser::ParseArray<Item>(empty->Reader(), static_cast<Item (*)(JsonReader)>(&Child::Parse));
    // An empty array is still an array, so the result is present and empty.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

// The streaming and tree forms agree on most conversions but not all. Each case states what each
// form must give, so that neither is changed to match the other by accident.
TEST(JsonReading, TypedReadsDifferBetweenForms)
{
    struct Case
    {
        const char* json;
        // Left null where the streaming form gives no record to check.
        std::function<void(const Probe&)> streamed;
        std::function<void(const Probe&)> tree;
    };
    // The forms differ in three cases: the text "12" for an optional int64, 1.0 for an int64 and
    // the text "true" for a flag are converted only from the tree. 9007199254740993 is 2^53 + 1,
    // which a double cannot hold, so it shows that whole numbers are not read through one.
    const Case cases[] = {
        {R"({"id": "12"})", [](const Probe& p) { EXPECT_EQ(p.Id, 12); }, [](const Probe& p) { EXPECT_EQ(p.Id, 12); }},
        {R"({"maybeInt": " -7 "})", [](const Probe& p) { EXPECT_EQ(p.MaybeInt, -7); }, [](const Probe& p) { EXPECT_EQ(p.MaybeInt, -7); }},
        {R"({"maybeInt": ""})", [](const Probe& p) { EXPECT_FALSE(p.MaybeInt); }, [](const Probe& p) { EXPECT_FALSE(p.MaybeInt); }},
        {R"({"maybeBig": "12"})", [](const Probe& p) { EXPECT_FALSE(p.MaybeBig); }, [](const Probe& p) { EXPECT_EQ(p.MaybeBig, 12); }},
        {R"({"big": 1.0})", [](const Probe& p) { EXPECT_EQ(p.Big, 0); }, [](const Probe& p) { EXPECT_EQ(p.Big, 1); }},
        {R"({"big": 9007199254740993})", [](const Probe& p) { EXPECT_EQ(p.Big, 9007199254740993LL); }, [](const Probe& p) { EXPECT_EQ(p.Big, 9007199254740993LL); }},
        {R"({"flag": "true"})", [](const Probe& p) { EXPECT_FALSE(p.Flag); }, [](const Probe& p) { EXPECT_TRUE(p.Flag); }},
        // numbers at the edges of their ranges, and an unsigned value beyond int64
        {R"({"id": -2147483648, "maybeInt": 2147483647, "big": -5, "maybeBig": 18446744073709551615, "flag": true})",
            [](const Probe& p) {
                EXPECT_EQ(p.Id, std::numeric_limits<int>::min());
                EXPECT_EQ(p.MaybeInt, std::numeric_limits<int>::max());
                EXPECT_EQ(p.Big, -5);
                // 18446744073709551615 is 2^64 - 1, above the int64 range, so it gives no value
                // instead of wrapping to -1.
                EXPECT_FALSE(p.MaybeBig);
                EXPECT_TRUE(p.Flag);
            },
            [](const Probe& p) { EXPECT_EQ(p.Id, std::numeric_limits<int>::min()); EXPECT_EQ(p.Big, -5); EXPECT_FALSE(p.MaybeBig); }},
        {R"({"maybeInt": null, "maybeBig": null, "flag": null, "id": 3})",
            [](const Probe& p) { EXPECT_FALSE(p.MaybeInt); EXPECT_FALSE(p.MaybeBig); EXPECT_FALSE(p.Flag); },
            [](const Probe& p) { EXPECT_FALSE(p.MaybeInt); EXPECT_FALSE(p.MaybeBig); EXPECT_FALSE(p.Flag); }},
        {R"({"ratio": "2.5"})", [](const Probe& p) { EXPECT_EQ(p.Ratio, 2.5); }, [](const Probe& p) { EXPECT_EQ(p.Ratio, 2.5); }},
        {R"({"text": ""})", [](const Probe& p) { EXPECT_FALSE(p.Text.isNull()); EXPECT_TRUE(p.Text.isEmpty()); },
            [](const Probe& p) { EXPECT_FALSE(p.Text.isNull()); }},
        {R"({"text": null, "id": 1})", [](const Probe& p) { EXPECT_TRUE(p.Text.isNull()); }, [](const Probe& p) { EXPECT_TRUE(p.Text.isNull()); }},
        {R"({"text": "caf\u00e9 \ud83d\ude00"})", [](const Probe& p) { EXPECT_EQ(p.Text, u"café 😀"_s); },
            [](const Probe& p) { EXPECT_EQ(p.Text, u"café 😀"_s); }},
        // a repeated key: the later value wins in both forms
        {R"({"id": 1, "id": 2})", [](const Probe& p) { EXPECT_EQ(p.Id, 2); }, [](const Probe& p) { EXPECT_EQ(p.Id, 2); }},
        {R"({"text": "first", "text": "second text that is long"})", [](const Probe& p) { EXPECT_EQ(p.Text, u"second text that is long"_s); },
            [](const Probe& p) { EXPECT_EQ(p.Text, u"second text that is long"_s); }},
        {R"({"text": "first", "text": null})", [](const Probe& p) { EXPECT_TRUE(p.Text.isNull()); }, [](const Probe& p) { EXPECT_TRUE(p.Text.isNull()); }},
        // the token tree falls back to the default where a value does not convert
        {R"({"id": "abc", "flag": 1})", nullptr, [](const Probe& p) { EXPECT_EQ(p.Id, 0); EXPECT_TRUE(p.Flag); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The last case has no streaming check, because a text such as "abc" makes the streaming
        // int read throw.
        if (c.streamed) {
            // Texts take another path inside a read scope, so each case runs both ways and must
            // give the same result.
            for (bool inScope : {false, true}) {
                auto p = Streamed(c.json, inScope);
                ASSERT_NE(p, nullptr) << inScope;
                c.streamed(*p);
            }
        }
        auto t = FromTree(c.json);
        ASSERT_NE(t, nullptr);
        c.tree(*t);
    }
}

TEST(JsonReading, AFailedReadLeavesNoTextBehindForTheNextRecord)
{
    // The text comes first, so it has been read by the time the repeated label makes the read
    // fail.
    auto bad = JsonDocument::Parse(std::string_view(R"({"text": "kept back", "labels": {"a": "x", "a": "y"}})"));
    auto good = JsonDocument::Parse(std::string_view(R"({"id": 3, "text": "next"})"));
    ASSERT_TRUE(bad && good);
    JsonReadScope scope;
    EXPECT_THROW(Probe::Parse(bad->Reader()), JsonReadError);
    // The failed read must take back its waiting text; otherwise it would be filled in later for a
    // record that no longer exists.
    EXPECT_EQ(scope.PendingTexts(), 0u);
    // The same scope is used again on purpose, since a leftover from the first read could only
    // show up here.
    auto p = Probe::Parse(good->Reader());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Text, u"next"_s);
    EXPECT_EQ(scope.PendingTexts(), 0u);
}

TEST(JsonReading, StrictReadsFailOnValuesTheyCannotTake)
{
    // Each reply has one value of the wrong kind for its field. 3000000000 is a whole number but
    // above 2147483647, so it fails as well instead of being cut down to an int.
    for (const char* json : {R"({"id": 1.5})", R"({"id": true})", R"({"id": "x1"})", R"({"id": {}})", R"({"id": 3000000000})",
             R"({"ratio": "abc"})", R"({"ratio": []})", R"({"text": {"a": 1}})", R"({"numbers": ["1"]})", R"({"names": [1]})",
             R"({"labels": {"a": "x", "a": "y"}})", R"({"labels": {"a": 5}})"}) {
        SCOPED_TRACE(json);
        auto doc = JsonDocument::Parse(std::string_view(json));
        ASSERT_TRUE(doc);
        EXPECT_THROW(Probe::Parse(doc->Reader()), JsonReadError);
    }
    // the token-tree primitive list fails on an element that does not convert
    auto doc = JsonDocument::Parse(std::string_view(R"({"numbers": ["abc"]})"));
    // A single field that does not convert falls back to its default in the tree form, but a list
    // element has no default to take and fails the read.
    EXPECT_THROW(Probe::Parse(doc->Node()), JsonReadError);
    auto good = FromTree(R"({"numbers": ["7", 8]})");
    // The tree form converts the text "7" inside a list, while the streaming form above rejects a
    // list holding "1".
    EXPECT_EQ(good->Numbers, (QList<int>{7, 8}));
}

TEST(JsonReading, ForeignValuesAreSkippedWhole)
{
    // An object where a flag, an int64 or a nested record is expected: skipped, its keys never fill the outer record.
    auto p = Streamed(R"({"flag": {"id": 7, "text": "inner"}, "maybeBig": [ {"id": 8} ], "nested": [ {"id": 9} ], "children": {"id": 4}, "text": "outer"})");
    ASSERT_NE(p, nullptr);
    // The objects and arrays in the wrong places hold ids 7, 8, 9 and 4. An id other than 0 would
    // mean that a skip stopped inside one of them.
    EXPECT_EQ(p->Id, 0);
    EXPECT_FALSE(p->Flag);
    EXPECT_FALSE(p->MaybeBig);
    EXPECT_EQ(p->Nested, nullptr);
    // A single object is not taken as a list of one, so the list stays absent.
    EXPECT_FALSE(p->Children);
    EXPECT_EQ(p->Text, u"outer"_s);
    // a nested scalar or null gives no nested record
    auto q = Streamed(R"({"nested": 5, "children": null})");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Nested, nullptr);
}

TEST(JsonReading, DictionariesKeepOrderAndRejectRepeatedKeys)
{
    auto p = Streamed(R"({"labels": {"z": "1", "a": null, "m": "3"}})");
    ASSERT_TRUE(p && p->Labels);
    EXPECT_EQ(p->Labels->Keys(), (QList<QString>{u"z"_s, u"a"_s, u"m"_s}));
    // A null value keeps its key, so Find returns an entry holding a null text instead of
    // reporting the key as missing.
    EXPECT_TRUE(p->Labels->Find(u"a"_s)->isNull());

    auto doc = JsonDocument::Parse(std::string_view(R"({"a": {"id": 1}, "a": {"id": 2}})"));
    using Item = std::shared_ptr<Child>;
    // Dictionaries reject a repeated key, unlike record fields, where the later value wins.
    EXPECT_THROW(JsonParser::ParseDictionary<Item>(doc->Reader(), static_cast<Item (*)(JsonReader)>(&Child::Parse)), JsonReadError);
    EXPECT_THROW(JsonParser::ParseDictionary<qint64>(doc->Reader()), JsonReadError);
}

TEST(JsonReading, ParseJsonGivesOnlyNonEmptyContainers)
{
    EXPECT_TRUE(JsonParser::ParseJson(QByteArray("[1]")).IsArray());
    EXPECT_TRUE(JsonParser::ParseJson(QByteArray(R"({"a":1})")).IsObject());
    // Scalars, empty containers, broken or empty text and text after the closing bracket all come
    // back as a missing node, so callers need only one check.
    for (const char* text : {"[]", "{}", "5", "{", "", "\"x\"", "null", "[1] x"})
        EXPECT_TRUE(JsonParser::ParseJson(QByteArray(text)).IsMissing()) << text;
    EXPECT_TRUE(JsonParser::ParseJson(QByteArray()).IsMissing());
    EXPECT_TRUE(JsonParser::ParseJson(QString()).IsMissing());
}

TEST(JsonReading, MissingParsersAndNamesFail)
{
    auto doc = JsonDocument::Parse(std::string_view("[1]"));
    using Item = std::shared_ptr<Child>;
    // Caught by hand instead of with EXPECT_THROW, so that the message and the parameter name can
    // be checked too.
    try {
        JsonParser::ParseArray<Item>(doc->Reader(), static_cast<Item (*)(JsonReader)>(nullptr));
        // Reached only if the call did not throw.
        FAIL();
    } catch (const JsonArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "No parser specified.");
        EXPECT_EQ(e.ParamName(), "itemParser");
    }
    try {
        JsonParser::ParseDictionary<Item>(doc->Node(), static_cast<Item (*)(const JsonNode&)>(nullptr));
        FAIL();
    } catch (const JsonArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "No parser specified.");
        EXPECT_EQ(e.ParamName(), "valueParser");
    }
    auto obj = JsonDocument::Parse(std::string_view(R"({"id": "abc", "n": "5"})"));
    EXPECT_THROW(JsonObjectExtensions::GetValueOrDefault(obj->Node(), nullptr, 0), JsonArgumentNullError);
    // The key exists but "abc" does not convert, so the given default 4 is returned. "5" does
    // convert and wins over the default, and a missing node gives the default again.
    EXPECT_EQ(JsonObjectExtensions::GetValueOrDefault(obj->Node(), "id", 4), 4);
    EXPECT_EQ(JsonObjectExtensions::GetValueOrDefault(obj->Node(), "n", 4), 5);
    EXPECT_EQ(JsonObjectExtensions::GetValueOrDefault(JsonNode(), "n", 4), 4);
}

TEST(JsonReading, WrittenRecordsReadBackTheSame)
{
    auto p = Streamed(R"({"id": 3, "maybeInt": 4, "big": 5, "ratio": 1.25, "flag": true, "text": "t",
        "nested": {"id": 6}, "children": [{"id": 7}], "numbers": [1, 2], "names": ["a", null], "labels": {"k": "v"}})");
    ASSERT_NE(p, nullptr);
    const auto text = JsonRecord::Write(*p).dump();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the text. It also fixes the key order to the declared one.
    EXPECT_EQ(text.rfind(R"({"id":3,"maybeInt":4,"big":5,)", 0), 0u) << text;
    auto back = Streamed(text.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Nested->Id, 6);
    EXPECT_EQ(back->Children->at(0)->Id, 7);
    // The null in the list survives the round trip as a null text, neither dropped nor turned into
    // an empty one.
    EXPECT_EQ(back->Names, (QList<QString>{u"a"_s, QString()}));
    EXPECT_EQ(back->Labels->Value(u"k"_s), u"v"_s);
    // Writing the record that was read back must give the same text, which also covers the fields
    // not compared one by one above.
    EXPECT_EQ(JsonRecord::Write(*back).dump(), text);
}
