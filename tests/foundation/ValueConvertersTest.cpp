/*
 * Checks converters that turn bools, nulls, strings, numbers and visibilities into display values,
 * mostly through one table. A row pairs a converter with a value, a parameter and an expected
 * variant; ConvertWith runs it and the loop compares both type and value. The other tests cover
 * what the table does not hold: inputs that throw, numbers read in the current locale, a parameter
 * passed as an object, conversion back, and calls from script. The locale test changes
 * process-wide state and puts it back.
 */
#include "foundation/helpers/converters/ValueConverters.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/Visibility.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QLocale>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Helpers::Converters;
using Qorvalynx::ViewModels::Brush;
using Qorvalynx::ViewModels::GridLength;
using Qorvalynx::ViewModels::Visibility;

namespace {

using Unit = GridLength::GridUnitType;

QVariant VisibilityOf(Visibility visibility)
{
    return QVariant::fromValue(visibility);
}

QVariant GridLengthOf(double value, Unit unit)
{
    return QVariant::fromValue(GridLength(value, unit));
}

QVariant ConvertWith(const ValueConverter& converter, const QVariant& value, const QVariant& parameter = {})
{
    return converter.Convert(value, QMetaType(), parameter, QString());
}

// An invalid variant, which stands for no value at all; it also serves as the expected result
// where a converter yields nothing.
const QVariant ConverterNone;
// A valid variant that holds a null pointer, so isValid() alone would not recognise it as null.
// Converters that treat null specially must handle both forms.
const QVariant ConverterJsNull = QVariant::fromValue(nullptr);

struct ConverterCase
{
    std::shared_ptr<ValueConverter> Converter;
    QVariant Value;
    QVariant Parameter;
    // Compared by type as well as value, so a row must spell out the exact type: 5 and 5.0 are
    // different expectations.
    QVariant Expected;
};

// Returns the base pointer so that converters of different classes fit in one table.
template<typename T>
std::shared_ptr<ValueConverter> MakeConverter()
{
    return std::make_shared<T>();
}

} // namespace

// Input types are matched strictly. The integer 1 is not taken for true, and the string "true"
// gives angle 0.0. The negating converters are not plain mirrors either: with no value, both
// bool-to-visibility converters give Collapsed, and BoolNegationConverter gives false, not true.
// For the null checks a null QString counts as null but an empty one does not, and the number 0
// counts as a value.
TEST(ValueConvertersTest, ConvertTable)
{
    const auto brush = Brush { u"QorvalynxRed1Brush"_s, QColor(200, 0, 0) };
    // In the length rows the parameter decides the unit: "0.5*" gives 0.5 Star, "48" gives 48
    // Pixel, and a lone "*" means 1 Star. A false value gives 0 Pixel without reading the
    // parameter, which is why "rubbish" does not throw there. DoubleToGridLengthConverter wants a
    // real double, so the integer 3 gives Auto. HalfOfValueConverter halves 5.0 to 2.5 but passes
    // the integer 5 through. Uppercasing can lengthen the text, as "ß" becomes "SS".
    const ConverterCase cases[] = {
        { MakeConverter<BoolNegationConverter>(), true, ConverterNone, false },
        { MakeConverter<BoolNegationConverter>(), false, ConverterNone, true },
        { MakeConverter<BoolNegationConverter>(), ConverterNone, ConverterNone, false },
        { MakeConverter<BoolNegationConverter>(), 1, ConverterNone, false },
        { MakeConverter<BoolToVisibilityConverter>(), true, ConverterNone, VisibilityOf(Visibility::Visible) },
        { MakeConverter<BoolToVisibilityConverter>(), false, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<BoolToVisibilityConverter>(), ConverterNone, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<BoolToNegateVisibilityConverter>(), false, ConverterNone, VisibilityOf(Visibility::Visible) },
        { MakeConverter<BoolToNegateVisibilityConverter>(), true, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<BoolToNegateVisibilityConverter>(), ConverterNone, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<NullToVisibilityConverter>(), ConverterNone, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<NullToVisibilityConverter>(), ConverterJsNull, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<NullToVisibilityConverter>(), u""_s, ConverterNone, VisibilityOf(Visibility::Visible) },
        { MakeConverter<NullToVisibilityConverter>(), QString(), ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<NullToVisibilityConverter>(), QVariant::fromValue(static_cast<QObject*>(nullptr)), ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<NullToNegateVisibilityConverter>(), ConverterNone, ConverterNone, VisibilityOf(Visibility::Visible) },
        { MakeConverter<NullToNegateVisibilityConverter>(), 0, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<VisibilityNegationConverter>(), VisibilityOf(Visibility::Visible), ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<VisibilityNegationConverter>(), VisibilityOf(Visibility::Collapsed), ConverterNone, VisibilityOf(Visibility::Visible) },
        { MakeConverter<VisibilityNegationConverter>(), true, ConverterNone, VisibilityOf(Visibility::Collapsed) },
        { MakeConverter<StringToUpperConverter>(), u"Premier league straße"_s, ConverterNone, u"PREMIER LEAGUE STRASSE"_s },
        { MakeConverter<StringToUpperConverter>(), 5, ConverterNone, ConverterNone },
        { MakeConverter<ObjectToStringConverter>(), ConverterNone, ConverterNone, u"null"_s },
        { MakeConverter<ObjectToStringConverter>(), 12, ConverterNone, u"12"_s },
        { MakeConverter<ObjectToStringConverter>(), QVariant::fromValue(brush), ConverterNone, u"Qorvalynx::ViewModels::Brush"_s },
        { MakeConverter<BoolToAngleConverter>(), true, ConverterNone, 180.0 },
        { MakeConverter<BoolToAngleConverter>(), false, ConverterNone, 0.0 },
        { MakeConverter<BoolToAngleConverter>(), u"true"_s, ConverterNone, 0.0 },
        { MakeConverter<HalfOfValueConverter>(), 5.0, ConverterNone, 2.5 },
        { MakeConverter<HalfOfValueConverter>(), 5, ConverterNone, 5 },
        { MakeConverter<DoubleToGridLengthConverter>(), 0.3, u"*"_s, GridLengthOf(0.3, Unit::Star) },
        { MakeConverter<DoubleToGridLengthConverter>(), 0.3, ConverterNone, GridLengthOf(0.3, Unit::Pixel) },
        { MakeConverter<DoubleToGridLengthConverter>(), 3, u"*"_s, GridLengthOf(0, Unit::Auto) },
        { MakeConverter<BoolToGridLengthConverter>(), true, u"0.5*"_s, GridLengthOf(0.5, Unit::Star) },
        { MakeConverter<BoolToGridLengthConverter>(), true, u"48"_s, GridLengthOf(48, Unit::Pixel) },
        { MakeConverter<BoolToGridLengthConverter>(), true, u"*"_s, GridLengthOf(1, Unit::Star) },
        { MakeConverter<BoolToGridLengthConverter>(), true, u"Auto"_s, GridLengthOf(1, Unit::Auto) },
        { MakeConverter<BoolToGridLengthConverter>(), false, u"*"_s, GridLengthOf(0, Unit::Pixel) },
        { MakeConverter<BoolToGridLengthConverter>(), false, u"rubbish"_s, GridLengthOf(0, Unit::Pixel) },
        { MakeConverter<BoolToGridLengthConverter>(), true, 48, GridLengthOf(0, Unit::Pixel) },
        { MakeConverter<VisibilityToGridLengthConverter>(), VisibilityOf(Visibility::Visible), u"2*"_s, GridLengthOf(2, Unit::Star) },
        { MakeConverter<VisibilityToGridLengthConverter>(), VisibilityOf(Visibility::Collapsed), u"2*"_s, GridLengthOf(0, Unit::Pixel) },
        { MakeConverter<VisibilityToGridLengthConverter>(), true, u"2*"_s, GridLengthOf(0, Unit::Pixel) },
        { MakeConverter<HexToColorConverter>(), u"#1E90FF"_s, ConverterNone, QColor(30, 144, 255) },
        { MakeConverter<HexToColorConverter>(), 7, ConverterNone, QColor::fromRgba(0) },
        { MakeConverter<HexToSolidColorBrushConverter>(), u"#1E90FF"_s, ConverterNone, QVariant::fromValue(Brush { {}, QColor(30, 144, 255) }) },
        { MakeConverter<HexToSolidColorBrushConverter>(), ConverterNone, ConverterNone, ConverterNone },
    };
    // the comparisons below tell the values apart
    ASSERT_NE(VisibilityOf(Visibility::Visible), VisibilityOf(Visibility::Collapsed));
    // The number is the same and only the unit differs, so equality has to take the unit into
    // account.
    ASSERT_NE(GridLengthOf(0.3, Unit::Star), GridLengthOf(0.3, Unit::Pixel));
    // The colour is the same and only the key differs, so the key counts in brush equality.
    ASSERT_NE(QVariant::fromValue(brush), QVariant::fromValue(Brush { {}, QColor(200, 0, 0) }));
    for (const auto& c : cases) {
        const QVariant result = ConvertWith(*c.Converter, c.Value, c.Parameter);
        // QVariant compares numbers across types, so an int 5 equals a double 5.0. Without this
        // check a converter that changed the number's type would still pass the comparison below.
        EXPECT_EQ(result.metaType(), c.Expected.metaType())
            << c.Converter->metaObject()->className() << ' ' << c.Value.toString().toStdString();
        EXPECT_EQ(result, c.Expected) << c.Converter->metaObject()->className() << ' ' << c.Value.toString().toStdString();
    }
}

TEST(ValueConvertersTest, InvalidLengthsAndNumbersFail)
{
    using Qorvalynx::Infrastructure::ArgumentException;
    using Qorvalynx::Infrastructure::FormatException;
    DoubleToGridLengthConverter fromDouble;
    // The star parameter is valid, so the failure comes from the number itself: a length can be
    // neither negative, infinite nor NaN.
    for (const double value : { -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(ConvertWith(fromDouble, value, u"*"_s), ArgumentException) << value;
    BoolToGridLengthConverter fromBool;
    EXPECT_THROW(ConvertWith(fromBool, true, u"auto"_s), FormatException); // the comparison is case-sensitive
    // What stands before the star is not a number, so parsing fails.
    EXPECT_THROW(ConvertWith(fromBool, true, u"x*"_s), FormatException);
    // Here "-2" does parse and is refused only as a length, hence the other exception type.
    EXPECT_THROW(ConvertWith(fromBool, true, u"-2*"_s), ArgumentException);
    // A string that is not a valid colour throws, while a value that is not a string, such as the
    // 7 in the table, gives the transparent colour.
    EXPECT_THROW(ConvertWith(HexToColorConverter(), u"#12"_s), ArgumentException);
}

TEST(ValueConvertersTest, GridLengthNumbersFollowTheCurrentLocale)
{
    // A default-constructed QLocale takes the current default, so this remembers what to restore.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German uses the comma as its decimal separator, so "0,5*" reads as 0.5 Star.
    const QVariant result = ConvertWith(BoolToGridLengthConverter(), true, u"0,5*"_s);
    // The default locale belongs to the whole process; leaving it German would change how later
    // tests read "0.5*".
    QLocale::setDefault(saved);
    EXPECT_EQ(result, GridLengthOf(0.5, Unit::Star));
}

TEST(ValueConvertersTest, NullableBoolPicksTheParametersBrush)
{
    NullableBoolToBrushConverterParameter brushes;
    brushes.NullBrush = Brush { u"Null"_s, Qt::gray };
    brushes.TrueBrush = Brush { u"True"_s, Qt::green };
    brushes.FalseBrush = Brush { u"False"_s, Qt::red };
    // The variant holds only a pointer, so brushes must outlive the conversions below.
    const QVariant parameter = QVariant::fromValue(&brushes);
    NullableBoolToBrushConverter converter;

    // The three keys differ, so reading the key shows which brush was picked.
    EXPECT_EQ(ConvertWith(converter, ConverterNone, parameter).value<Brush>().Key, u"Null"_s);
    EXPECT_EQ(ConvertWith(converter, ConverterJsNull, parameter).value<Brush>().Key, u"Null"_s);
    EXPECT_EQ(ConvertWith(converter, true, parameter).value<Brush>().Key, u"True"_s);
    EXPECT_EQ(ConvertWith(converter, false, parameter).value<Brush>().Key, u"False"_s);
    // A number is neither null nor a bool, so the result is an invalid variant and not the null
    // brush.
    EXPECT_FALSE(ConvertWith(converter, 1, parameter).isValid());
    // Without a usable parameter there is no brush to pick; the converter then returns an invalid
    // variant and does not throw. The next checks do the same with a string and with an unrelated
    // object.
    EXPECT_FALSE(ConvertWith(converter, true).isValid());
    EXPECT_FALSE(ConvertWith(converter, true, u"True"_s).isValid());
    QObject other;
    // This parameter is a valid object pointer, but to a plain QObject, so having some object is
    // not enough.
    EXPECT_FALSE(ConvertWith(converter, true, QVariant::fromValue(&other)).isValid());
}

TEST(ValueConvertersTest, OnlyTheNegationsConvertBack)
{
    EXPECT_EQ(BoolNegationConverter().ConvertBack(true, QMetaType(), {}, {}), QVariant(false));
    EXPECT_EQ(VisibilityNegationConverter().ConvertBack(VisibilityOf(Visibility::Collapsed), QMetaType(), {}, {}), VisibilityOf(Visibility::Visible));
    // Anything other than a Visibility gives Collapsed, as in the forward direction.
    EXPECT_EQ(VisibilityNegationConverter().ConvertBack(u"x"_s, QMetaType(), {}, {}), VisibilityOf(Visibility::Collapsed));
    // A one-way converter throws when asked to convert back, so a caller cannot mistake the result
    // for a value.
    EXPECT_THROW(BoolToVisibilityConverter().ConvertBack(VisibilityOf(Visibility::Visible), QMetaType(), {}, {}),
        Qorvalynx::Infrastructure::NotImplementedException);
    EXPECT_THROW(HexToColorConverter().ConvertBack(QColor(), QMetaType(), {}, {}), Qorvalynx::Infrastructure::NotImplementedException);
}

TEST(ValueConvertersTest, ScriptCallsTurnFailuresIntoScriptErrors)
{
    QJSEngine engine;
    auto* upper = new StringToUpperConverter();
    auto* toVisibility = new BoolToVisibilityConverter();
    // The converters have no parent, so newQObject hands their ownership to the engine, and the
    // test must not delete them.
    engine.globalObject().setProperty(u"upper"_s, engine.newQObject(upper));
    engine.globalObject().setProperty(u"toVisibility"_s, engine.newQObject(toVisibility));

    EXPECT_EQ(engine.evaluate(u"upper.ConvertValue('abc')"_s).toString(), u"ABC"_s);
    // The script catches the failure itself and returns its message. Had nothing been thrown, it
    // would return 'no error' and the comparison below would fail.
    const QJSValue failed = engine.evaluate(u"(function() { try { toVisibility.ConvertValueBack(true); return 'no error'; }"
                                            u" catch (e) { return e.message; } })()"_s);
    EXPECT_EQ(failed.toString(), u"The method or operation is not implemented."_s);
    // The error was caught inside the script, so none is left pending in the engine.
    EXPECT_FALSE(engine.hasError());
}
