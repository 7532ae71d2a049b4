/*
 * Exercises small helpers for strings, sequences, observable collections and meta-objects. The
 * tests hand fixed inputs to the helpers and check the results or the exception type, and none
 * relies on another. The collection test also counts change signals through a local lambda.
 */
#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/helpers/collections/ObservableCollection.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace Qorvalynx::Helpers;
using namespace Qt::StringLiterals;

TEST(SmallExtensionsTest, NumberTests)
{
    // 2147483647 is the largest 32-bit integer, so one more is still numeric but no longer an
    // int32. Fractions and exponents are numeric only, surrounding spaces are accepted, and
    // trailing letters, "nan" and "inf" fail both checks.
    const struct
    {
        const char* text;
        bool int32;
        bool numeric;
    } cases[] = {
        {"42", true, true},      {" -7 ", true, true},       {"2147483647", true, true}, {"2147483648", false, true},
        {"1.5", false, true},    {"1e3", false, true},       {"abc", false, false},      {"", false, false},
        {"12abc", false, false}, {"nan", false, false},      {"inf", false, false},
    };
    for (const auto& entry : cases) {
        const QString text = QString::fromLatin1(entry.text);
        EXPECT_EQ(StringExtensions::IsInt32(text), entry.int32) << entry.text;
        EXPECT_EQ(StringExtensions::IsNumeric(text), entry.numeric) << entry.text;
    }
}

TEST(SmallExtensionsTest, UppercaseAtChangesOneLetterAndRefusesOutsideIndexes)
{
    EXPECT_EQ(StringExtensions::UppercaseAt(u"football"_s, 0), u"Football"_s);
    // A digit has no uppercase form, so the text comes back unchanged, and the letter before it is
    // left alone.
    EXPECT_EQ(StringExtensions::UppercaseAt(u"x1"_s, 1), u"x1"_s);
    // An index equal to the length is already outside: 2 for a two-character string.
    EXPECT_THROW(StringExtensions::UppercaseAt(u"ab"_s, 2), Qorvalynx::Infrastructure::ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtensions::UppercaseAt(QString(), 0), Qorvalynx::Infrastructure::ArgumentOutOfRangeException);
}

TEST(SmallExtensionsTest, DelimitedStringsCopiesAndObservableCopies)
{
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(EnumerableExtensions::ToDelimitedString(&numbers), u"[1, 2, 3]"_s);
    // The projection runs on each number before joining; the custom delimiter replaces the comma
    // and space, but the brackets stay.
    EXPECT_EQ(EnumerableExtensions::ToDelimitedString(&numbers, [](int n) { return QString::number(n * 10); }, u"|"_s), u"[10|20|30]"_s);
    const std::vector<int> empty;
    EXPECT_EQ(EnumerableExtensions::ToDelimitedString(&empty), u"[]"_s);
    try {
        // The cast supplies the element type, which a bare nullptr does not carry.
        EnumerableExtensions::ToDelimitedString(static_cast<const std::vector<int>*>(nullptr));
        FAIL();
    } catch (const Qorvalynx::Infrastructure::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), u"source"_s);
    }

    QList<int> copy = EnumerableExtensions::Copy(numbers);
    EXPECT_EQ(copy, (QList<int>{1, 2, 3}));
    // The callback takes its argument by reference, so the additions land in the list itself.
    EnumerableExtensions::UpdateForEach(copy, [](int& n) { n += 1; });
    EXPECT_EQ(copy, (QList<int>{2, 3, 4}));

    auto observable = ToObservableCollection<int>(numbers);
    EXPECT_EQ(observable->Count(), 3);
    ExtendedObservableCollection<int> extended;
    int added = 0;
    QObject::connect(&extended, &ObservableCollectionBase::CountChanged, [&] { ++added; });
    extended.AddRange(numbers);
    EXPECT_EQ(extended.Count(), 3);
    // Three items mean three signals: the range announces its count per item, not once at the end.
    EXPECT_EQ(added, 3);
}

TEST(SmallExtensionsTest, BaseTypesAreListedNearestFirst)
{
    const auto bases = TypeExtensions::GetBaseTypes(&QTimer::staticMetaObject);
    // QTimer derives directly from QObject, and the type asked about is not part of its own list.
    ASSERT_EQ(bases.size(), 1);
    EXPECT_EQ(bases[0], &QObject::staticMetaObject);
    EXPECT_TRUE(TypeExtensions::GetBaseTypes(&QObject::staticMetaObject).isEmpty());
    EXPECT_EQ(TypeExtensions::GetBaseTypes(&QTimer::staticMetaObject), bases);
}
