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

QVariant Vis(Visibility visibility)
{
    return QVariant::fromValue(visibility);
}

QVariant Length(double value, Unit unit)
{
    return QVariant::fromValue(GridLength(value, unit));
}

QVariant ConvertWith(const ValueConverter& converter, const QVariant& value, const QVariant& parameter = {})
{
    return converter.Convert(value, QMetaType(), parameter, QString());
}

const QVariant None;
const QVariant JsNull = QVariant::fromValue(nullptr);

struct ConverterCase
{
    std::shared_ptr<ValueConverter> Converter;
    QVariant Value;
    QVariant Parameter;
    QVariant Expected;
};

template<typename T>
std::shared_ptr<ValueConverter> Make()
{
    return std::make_shared<T>();
}

} // namespace

TEST(ValueConvertersTest, ConvertTable)
{
    const auto brush = Brush { u"QorvalynxRed1Brush"_s, QColor(200, 0, 0) };
    const ConverterCase cases[] = {
        { Make<BoolNegationConverter>(), true, None, false },
        { Make<BoolNegationConverter>(), false, None, true },
        { Make<BoolNegationConverter>(), None, None, false },
        { Make<BoolNegationConverter>(), 1, None, false },
        { Make<BoolToVisibilityConverter>(), true, None, Vis(Visibility::Visible) },
        { Make<BoolToVisibilityConverter>(), false, None, Vis(Visibility::Collapsed) },
        { Make<BoolToVisibilityConverter>(), None, None, Vis(Visibility::Collapsed) },
        { Make<BoolToNegateVisibilityConverter>(), false, None, Vis(Visibility::Visible) },
        { Make<BoolToNegateVisibilityConverter>(), true, None, Vis(Visibility::Collapsed) },
        { Make<BoolToNegateVisibilityConverter>(), None, None, Vis(Visibility::Collapsed) },
        { Make<NullToVisibilityConverter>(), None, None, Vis(Visibility::Collapsed) },
        { Make<NullToVisibilityConverter>(), JsNull, None, Vis(Visibility::Collapsed) },
        { Make<NullToVisibilityConverter>(), u""_s, None, Vis(Visibility::Visible) },
        { Make<NullToVisibilityConverter>(), QString(), None, Vis(Visibility::Collapsed) },
        { Make<NullToVisibilityConverter>(), QVariant::fromValue(static_cast<QObject*>(nullptr)), None, Vis(Visibility::Collapsed) },
        { Make<NullToNegateVisibilityConverter>(), None, None, Vis(Visibility::Visible) },
        { Make<NullToNegateVisibilityConverter>(), 0, None, Vis(Visibility::Collapsed) },
        { Make<VisibilityNegationConverter>(), Vis(Visibility::Visible), None, Vis(Visibility::Collapsed) },
        { Make<VisibilityNegationConverter>(), Vis(Visibility::Collapsed), None, Vis(Visibility::Visible) },
        { Make<VisibilityNegationConverter>(), true, None, Vis(Visibility::Collapsed) },
        { Make<StringToUpperConverter>(), u"Premier league straße"_s, None, u"PREMIER LEAGUE STRASSE"_s },
        { Make<StringToUpperConverter>(), 5, None, None },
        { Make<ObjectToStringConverter>(), None, None, u"null"_s },
        { Make<ObjectToStringConverter>(), 12, None, u"12"_s },
        { Make<ObjectToStringConverter>(), QVariant::fromValue(brush), None, u"Qorvalynx::ViewModels::Brush"_s },
        { Make<BoolToAngleConverter>(), true, None, 180.0 },
        { Make<BoolToAngleConverter>(), false, None, 0.0 },
        { Make<BoolToAngleConverter>(), u"true"_s, None, 0.0 },
        { Make<HalfOfValueConverter>(), 5.0, None, 2.5 },
        { Make<HalfOfValueConverter>(), 5, None, 5 },
        { Make<DoubleToGridLengthConverter>(), 0.3, u"*"_s, Length(0.3, Unit::Star) },
        { Make<DoubleToGridLengthConverter>(), 0.3, None, Length(0.3, Unit::Pixel) },
        { Make<DoubleToGridLengthConverter>(), 3, u"*"_s, Length(0, Unit::Auto) },
        { Make<BoolToGridLengthConverter>(), true, u"0.5*"_s, Length(0.5, Unit::Star) },
        { Make<BoolToGridLengthConverter>(), true, u"48"_s, Length(48, Unit::Pixel) },
        { Make<BoolToGridLengthConverter>(), true, u"*"_s, Length(1, Unit::Star) },
        { Make<BoolToGridLengthConverter>(), true, u"Auto"_s, Length(1, Unit::Auto) },
        { Make<BoolToGridLengthConverter>(), false, u"*"_s, Length(0, Unit::Pixel) },
        { Make<BoolToGridLengthConverter>(), false, u"rubbish"_s, Length(0, Unit::Pixel) },
        { Make<BoolToGridLengthConverter>(), true, 48, Length(0, Unit::Pixel) },
        { Make<VisibilityToGridLengthConverter>(), Vis(Visibility::Visible), u"2*"_s, Length(2, Unit::Star) },
        { Make<VisibilityToGridLengthConverter>(), Vis(Visibility::Collapsed), u"2*"_s, Length(0, Unit::Pixel) },
        { Make<VisibilityToGridLengthConverter>(), true, u"2*"_s, Length(0, Unit::Pixel) },
        { Make<HexToColorConverter>(), u"#1E90FF"_s, None, QColor(30, 144, 255) },
        { Make<HexToColorConverter>(), 7, None, QColor::fromRgba(0) },
        { Make<HexToSolidColorBrushConverter>(), u"#1E90FF"_s, None, QVariant::fromValue(Brush { {}, QColor(30, 144, 255) }) },
        { Make<HexToSolidColorBrushConverter>(), None, None, None },
    };
    // the comparisons below tell the values apart
    ASSERT_NE(Vis(Visibility::Visible), Vis(Visibility::Collapsed));
    ASSERT_NE(Length(0.3, Unit::Star), Length(0.3, Unit::Pixel));
    ASSERT_NE(QVariant::fromValue(brush), QVariant::fromValue(Brush { {}, QColor(200, 0, 0) }));
    for (const auto& c : cases) {
        const QVariant result = ConvertWith(*c.Converter, c.Value, c.Parameter);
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
    for (const double value : { -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(ConvertWith(fromDouble, value, u"*"_s), ArgumentException) << value;
    BoolToGridLengthConverter fromBool;
    EXPECT_THROW(ConvertWith(fromBool, true, u"auto"_s), FormatException); // the comparison is case-sensitive
    EXPECT_THROW(ConvertWith(fromBool, true, u"x*"_s), FormatException);
    EXPECT_THROW(ConvertWith(fromBool, true, u"-2*"_s), ArgumentException);
    EXPECT_THROW(ConvertWith(HexToColorConverter(), u"#12"_s), ArgumentException);
}

TEST(ValueConvertersTest, GridLengthNumbersFollowTheCurrentLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QVariant result = ConvertWith(BoolToGridLengthConverter(), true, u"0,5*"_s);
    QLocale::setDefault(saved);
    EXPECT_EQ(result, Length(0.5, Unit::Star));
}

TEST(ValueConvertersTest, NullableBoolPicksTheParametersBrush)
{
    NullableBoolToBrushConverterParameter brushes;
    brushes.NullBrush = Brush { u"Null"_s, Qt::gray };
    brushes.TrueBrush = Brush { u"True"_s, Qt::green };
    brushes.FalseBrush = Brush { u"False"_s, Qt::red };
    const QVariant parameter = QVariant::fromValue(&brushes);
    NullableBoolToBrushConverter converter;

    EXPECT_EQ(ConvertWith(converter, None, parameter).value<Brush>().Key, u"Null"_s);
    EXPECT_EQ(ConvertWith(converter, JsNull, parameter).value<Brush>().Key, u"Null"_s);
    EXPECT_EQ(ConvertWith(converter, true, parameter).value<Brush>().Key, u"True"_s);
    EXPECT_EQ(ConvertWith(converter, false, parameter).value<Brush>().Key, u"False"_s);
    EXPECT_FALSE(ConvertWith(converter, 1, parameter).isValid());
    EXPECT_FALSE(ConvertWith(converter, true).isValid());
    EXPECT_FALSE(ConvertWith(converter, true, u"True"_s).isValid());
    QObject other;
    EXPECT_FALSE(ConvertWith(converter, true, QVariant::fromValue(&other)).isValid());
}

TEST(ValueConvertersTest, OnlyTheNegationsConvertBack)
{
    EXPECT_EQ(BoolNegationConverter().ConvertBack(true, QMetaType(), {}, {}), QVariant(false));
    EXPECT_EQ(VisibilityNegationConverter().ConvertBack(Vis(Visibility::Collapsed), QMetaType(), {}, {}), Vis(Visibility::Visible));
    EXPECT_EQ(VisibilityNegationConverter().ConvertBack(u"x"_s, QMetaType(), {}, {}), Vis(Visibility::Collapsed));
    EXPECT_THROW(BoolToVisibilityConverter().ConvertBack(Vis(Visibility::Visible), QMetaType(), {}, {}),
        Qorvalynx::Infrastructure::NotImplementedException);
    EXPECT_THROW(HexToColorConverter().ConvertBack(QColor(), QMetaType(), {}, {}), Qorvalynx::Infrastructure::NotImplementedException);
}

TEST(ValueConvertersTest, ScriptCallsTurnFailuresIntoScriptErrors)
{
    QJSEngine engine;
    auto* upper = new StringToUpperConverter();
    auto* toVisibility = new BoolToVisibilityConverter();
    engine.globalObject().setProperty(u"upper"_s, engine.newQObject(upper));
    engine.globalObject().setProperty(u"toVisibility"_s, engine.newQObject(toVisibility));

    EXPECT_EQ(engine.evaluate(u"upper.ConvertValue('abc')"_s).toString(), u"ABC"_s);
    const QJSValue failed = engine.evaluate(u"(function() { try { toVisibility.ConvertValueBack(true); return 'no error'; }"
                                            u" catch (e) { return e.message; } })()"_s);
    EXPECT_EQ(failed.toString(), u"The method or operation is not implemented."_s);
    EXPECT_FALSE(engine.hasError());
}
