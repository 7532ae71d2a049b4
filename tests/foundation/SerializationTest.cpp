/*
 * Checks writing values to XML text and reading them back. Each element carries the name of its
 * type, which lets the reader rebuild the contents of a QVariant and refuse types it does not
 * expect. Most tests go through SerializeRoundTrip, while the failure tests hand text straight to
 * Deserialize. Malformed or unsupported input ends in a SerializationException, whereas a sound
 * document of another type fails with an InvalidCastException. The last tests cover the shared
 * serializers and the async forms.
 */
#include "SerializationTestTypes.h"

#include "foundation/async/WaitFor.h"
#include "foundation/helpers/serialization/DataContractSerialization.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Helpers::Serialization;
using SerializationTest::FilterParameter;
using SerializationTest::PageEntry;
using SerializationTest::PageStackState;
using SerializationTest::Side;

namespace {

template<typename T>
T SerializeRoundTrip(const T& value, const QList<QMetaType>* extraTypes = nullptr)
{
    // The same extra types go to both directions, since writer and reader each refuse an unlisted
    // type inside a QVariant.
    const QString xml = DataContractSerialization::Serialize(value, false, extraTypes);
    return DataContractSerialization::Deserialize<T>(xml, extraTypes);
}

} // namespace

TEST(SerializationTest, ScalarsRoundTrip)
{
    EXPECT_EQ(SerializeRoundTrip(42), 42);
    EXPECT_EQ(SerializeRoundTrip(-9'000'000'000'000LL), -9'000'000'000'000LL);
    // The sum is not exactly the double nearest to 0.3, so this fails if the text carries too few
    // digits.
    EXPECT_EQ(SerializeRoundTrip(0.1 + 0.2), 0.1 + 0.2);
    EXPECT_EQ(SerializeRoundTrip(true), true);
    EXPECT_EQ(SerializeRoundTrip(u"<tag> & \"quotes\" ünïcode"_s), u"<tag> & \"quotes\" ünïcode"_s);
    // The length is given because the data starts with a zero byte. The 0xff is not valid UTF-8,
    // so the bytes cannot simply be written as text.
    EXPECT_EQ(SerializeRoundTrip(QByteArray("\x00\xff", 2)), QByteArray("\x00\xff", 2));
    // The trailing 123 ms show that fractions of a second are kept.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    EXPECT_EQ(SerializeRoundTrip(when), when);
    EXPECT_EQ(SerializeRoundTrip(QUrl(u"https://example.org/a?b=c d"_s)), QUrl(u"https://example.org/a?b=c d"_s));
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(SerializeRoundTrip(id), id);
    EXPECT_EQ(SerializeRoundTrip(Side::Away), Side::Away);
}

TEST(SerializationTest, NullAndEmptyTextsStayDistinct)
{
    EXPECT_TRUE(SerializeRoundTrip(QString()).isNull());
    const QString empty = SerializeRoundTrip(u""_s);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    const QStringList list = SerializeRoundTrip(QStringList { QString(), u""_s, u"a"_s });
    // The checks below index into the list, so a lost item must stop the test here.
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list[0].isNull());
    EXPECT_FALSE(list[1].isNull());
}

TEST(SerializationTest, ContainersKeepTheTypesOfTheirItems)
{
    const QVariantMap map { { u"count"_s, 3 }, { u"ratio"_s, 0.5 }, { u"none"_s, QVariant() },
        { u"nested"_s, QVariantList { 1LL, u"two"_s, QVariantMap { { u"x"_s, true } } } } };
    const QVariantMap back = SerializeRoundTrip(map);
    EXPECT_EQ(back, map);
    // QVariant compares numbers of different types by value, so an int that came back as a long
    // long could pass the comparison above. The type is therefore checked on its own.
    EXPECT_EQ(back[u"count"_s].metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(back[u"nested"_s].toList()[0].metaType(), QMetaType::fromType<qlonglong>());
    // A missing key would also read as invalid here; it is the comparison of the whole maps that
    // shows the key was kept.
    EXPECT_FALSE(back[u"none"_s].isValid());
    EXPECT_EQ(SerializeRoundTrip(QList<int> { 3, 1, 2 }), (QList<int> { 3, 1, 2 }));
    EXPECT_EQ(SerializeRoundTrip(QVariantHash { { u"k"_s, 1 } }), (QVariantHash { { u"k"_s, 1 } }));
}

TEST(SerializationTest, GadgetsRoundTripWithNestedListsAndKnownTypes)
{
    PageStackState state;
    state.Pages = { { u"EventDetailsPage"_s, 120, Side::Away }, { u"MainPage"_s, 0, Side::Home } };
    state.Parameter = QVariant::fromValue(FilterParameter { u"derby"_s });
    state.SavedAt = 1'700'000'000;
    // FilterParameter occurs only inside the QVariant, so it has to be listed. PageEntry and Side
    // work without being listed.
    const QList<QMetaType> known { QMetaType::fromType<FilterParameter>() };

    const PageStackState back = SerializeRoundTrip(state, &known);
    EXPECT_EQ(back.Pages, state.Pages);
    EXPECT_EQ(back.SavedAt, state.SavedAt);
    ASSERT_EQ(back.Parameter.metaType(), QMetaType::fromType<FilterParameter>());
    EXPECT_EQ(back.Parameter.value<FilterParameter>().Query, u"derby"_s);

    // a type inside a QVariant that the serializer does not know is refused both ways
    EXPECT_THROW(DataContractSerialization::Serialize(state), SerializationException);
    // Written with the type known, so that the failure on the next line comes from the reader.
    const QString xml = DataContractSerialization::Serialize(state, false, &known);
    EXPECT_THROW(DataContractSerialization::Deserialize<PageStackState>(xml), SerializationException);
}

TEST(SerializationTest, ReadingSkipsUnknownMembersAndKeepsDefaults)
{
    const QString xml = uR"(<Value type="SerializationTest::PageEntry">
        <Item name="Unknown" type="int">5</Item>
        <Item name="PageType" type="QString">MainPage</Item>
    </Value>)"_s;
    const PageEntry entry = DataContractSerialization::Deserialize<PageEntry>(xml);
    EXPECT_EQ(entry.PageType, u"MainPage"_s);
    // The text has no ScrollOffset, so the member keeps its default instead of failing the read.
    EXPECT_EQ(entry.ScrollOffset, 0);
}

TEST(SerializationTest, BadDocumentsFailWithAClearError)
{
    const QString cases[] = {
        u""_s,
        u"<Value type=\"int\">12"_s,                                      // truncated
        u"<Value type=\"int\">twelve</Value>"_s,                          // not a number
        u"<Value>12</Value>"_s,                                           // no type
        u"<Value type=\"QObject*\">0</Value>"_s,                          // not a serializable type
        u"<Value type=\"NoSuchType\">0</Value>"_s,
        u"<Value type=\"SerializationTest::FilterParameter\"></Value>"_s, // not expected for int
        u"<Other type=\"int\">1</Other>"_s,
        u"<Value type=\"int\">1</Value><Value type=\"int\">2</Value>"_s,  // two roots
        u"<Value type=\"QVariantList\"><Wrong type=\"int\">1</Wrong></Value>"_s,
        u"<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Value type=\"QString\">&e;</Value>"_s,
    };
    // Every case reads as int, even where the text names another type. The DOCTYPE case must be
    // refused, not answered with the contents of the file its entity points to.
    for (const QString& xml : cases)
        EXPECT_THROW(DataContractSerialization::Deserialize<int>(xml), SerializationException) << xml.toStdString();
}

TEST(SerializationTest, DeepNestingIsRefused)
{
    QString xml;
    // The 10,000 levels are more than a reader should follow by recursion, so it has to give up
    // with an exception before the stack runs out.
    for (int i = 0; i < 10'000; ++i)
        xml += u"<Item type=\"QVariantList\">"_s;
    // The root is put in front last, because the outermost element must be called Value and not
    // Item.
    xml = u"<Value type=\"QVariantList\">"_s + xml;
    EXPECT_THROW(DataContractSerialization::Deserialize<QVariantList>(xml), SerializationException);
}

TEST(SerializationTest, ValueOfAnotherTypeFailsTheCast)
{
    const QString xml = DataContractSerialization::Serialize(7);
    // The document says int, and the 7 is not converted to a text. Asking for a QVariant accepts
    // whatever type the document names.
    EXPECT_THROW(DataContractSerialization::Deserialize<QString>(xml), Qorvalynx::Infrastructure::InvalidCastException);
    EXPECT_EQ(DataContractSerialization::Deserialize<QVariant>(xml), QVariant(7));
    // An invalid QVariant can be written too, and reading it as int gives the default 0.
    EXPECT_EQ(DataContractSerialization::Deserialize<int>(DataContractSerialization::Serialize(QVariant())), 0);
}

TEST(SerializationTest, ValuesHoldingObjectsAreNotSerializable)
{
    EXPECT_TRUE(DataContractSerialization::CanSerialize<int>());
    EXPECT_TRUE(DataContractSerialization::CanSerialize<QVariantMap>());
    EXPECT_TRUE(DataContractSerialization::CanSerialize<PageStackState>());
    EXPECT_TRUE(DataContractSerialization::CanSerialize<QList<PageEntry>>());
    EXPECT_FALSE(DataContractSerialization::CanSerialize<QObject*>());
    // The answer comes from the type alone, before any value exists, and a member that holds an
    // object is enough to rule the type out.
    EXPECT_FALSE(DataContractSerialization::CanSerialize<SerializationTest::WithObject>());
    // An invalid type is answered with false, not with an exception.
    EXPECT_FALSE(DataContractSerialization::CanSerialize(QMetaType()));
    EXPECT_THROW(DataContractSerialization::Serialize(SerializationTest::WithObject {}), SerializationException);
}

TEST(SerializationTest, CachedSerializersAreSharedPerSettings)
{
    using S = DataContractSerialization;
    const QList<QMetaType> known { QMetaType::fromType<FilterParameter>() };
    // Equal content in a separate list, to show that the cache compares the types and not the
    // address of the list.
    const QList<QMetaType> sameTypes { QMetaType::fromType<FilterParameter>() };
    const QList<QMetaType> none;

    const auto first = S::CreateCachedSerializer<PageEntry>(false, &known);
    EXPECT_EQ(S::CreateCachedSerializer<PageEntry>(false, &known), first);
    EXPECT_EQ(S::CreateCachedSerializer<PageEntry>(false, &sameTypes), first);
    EXPECT_NE(S::CreateCachedSerializer<PageEntry>(true, &known), first);
    EXPECT_NE(S::CreateCachedSerializer<PageEntry>(false, nullptr), first);
    // Passing no list and passing an empty list are kept as two different settings.
    EXPECT_NE(S::CreateCachedSerializer<PageEntry>(false, nullptr), S::CreateCachedSerializer<PageEntry>(false, &none));
    EXPECT_NE(S::CreateCachedSerializer<PageStackState>(false, &known), first);
    // CreateSerializer builds a new object even though an equal one is already cached.
    EXPECT_NE(S::CreateSerializer<PageEntry>(false, &known), first);
    EXPECT_TRUE(first->KnownTypes() == known);
    // Without a limit of its own, a serializer reports the largest int.
    EXPECT_EQ(first->MaxItemsInObjectGraph(), INT_MAX);
    EXPECT_TRUE(S::CreateCachedSerializer<PageEntry>(true, &known)->PreserveObjectReferences());
}

TEST(SerializationTest, AsyncFormsRunTheSameOperations)
{
    using Qorvalynx::Async::WaitFor;
    const PageEntry entry { u"SearchPage"_s, 7, Side::Home };
    const QString xml = WaitFor(DataContractSerialization::SerializeAsync(entry));
    // The async form must give exactly the same text as the direct call, so documents from either
    // can be read by the other.
    EXPECT_EQ(xml, DataContractSerialization::Serialize(entry));
    EXPECT_EQ(WaitFor(DataContractSerialization::DeserializeAsync<PageEntry>(xml)), entry);
    EXPECT_THROW(WaitFor(DataContractSerialization::DeserializeAsync<PageEntry>(u"<broken"_s)), SerializationException);
}
