/*
 * Turns bound values into visibilities, texts, angles, lengths, colours and brushes. Calls from
 * QML enter through ConvertValue or ConvertValueBack, which pass the value through FromScript, run
 * the virtual Convert or ConvertBack and turn a failure into a script error. C++ code that calls
 * Convert directly skips both steps: it must pass properly typed values and handle exceptions
 * itself. The converters test the exact stored type instead of coercing, and a value of an
 * unexpected type mostly yields a fixed fallback. They keep no state between calls.
 */
#include "foundation/helpers/converters/ValueConverters.h"

#include "foundation/helpers/ColorUtilities.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/mvvm/Visibility.h"

#include <QJSEngine>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers::Converters {

using ViewModels::GridLength;
using ViewModels::Visibility;

namespace {

// Tests the stored type without coercion, so the number 1 or the text "true" is not a bool here.
bool IsBoolValue(const QVariant& value)
{
    return value.metaType().id() == QMetaType::Bool;
}

bool IsVisibilityValue(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<Visibility>();
}

QVariant VisibilityValue(bool visible)
{
    return QVariant::fromValue(visible ? Visibility::Visible : Visibility::Collapsed);
}

// A value that is not a Visibility gives Collapsed, so unknown input never makes something appear.
QVariant ConvertVisibilityNegation(const QVariant& value)
{
    if (!IsVisibilityValue(value))
        return VisibilityValue(false);
    return VisibilityValue(value.value<Visibility>() != Visibility::Visible);
}

// Script code can hand over the enum as a plain number: 0 becomes Visible and 1 becomes Collapsed.
// Any other value, such as 2, is returned unchanged and then fails the Visibility type test in
// Convert.
QVariant VisibilityFromScript(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (number == 0.0)
            return VisibilityValue(true);
        if (number == 1.0)
            return VisibilityValue(false);
        return value;
    }
    default:
        return value;
    }
}

// A value that is not a bool gives false, not the negation of its truthiness.
QVariant ConvertBoolNegation(const QVariant& value)
{
    return IsBoolValue(value) ? QVariant(!value.toBool()) : QVariant(false);
}

// Reads by the application's default locale, so "1,5" is one and a half where the comma is the
// decimal sign. Text that is not a number throws FormatException.
double ReadLocaleNumber(const QString& text)
{
    bool ok = false;
    const double number = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw Infrastructure::FormatException();
    return number;
}

// Runs a conversion for QML: a failure becomes an error of the calling JavaScript engine.
template<typename F>
QVariant ConvertForScript(const QObject* converter, F&& conversion)
{
    try {
        return conversion();
    } catch (const std::exception& error) {
        // An error can be thrown into script only when the converter belongs to an engine;
        // otherwise the exception is logged. Either way the caller receives an invalid variant.
        if (QJSEngine* engine = qjsEngine(converter)) {
            engine->throwError(QString::fromUtf8(error.what()));
            return {};
        }
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        return {};
    }
}

} // namespace

QVariant ValueConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QString&) const
{
    // Converters that do not override this work one way only; from QML the exception arrives as a
    // script error.
    throw Infrastructure::NotImplementedException();
}

QVariant ValueConverter::ConvertValue(const QVariant& value, const QVariant& parameter) const
try {
    // FromScript runs inside the lambda so that its failures are reported the same way as those of
    // Convert. QML supplies no target type or language, so both are passed empty.
    return ConvertForScript(this, [&] { return Convert(FromScript(value), QMetaType(), parameter, QString()); });
}
QORV_QML_CATCH({})

QVariant ValueConverter::ConvertValueBack(const QVariant& value, const QVariant& parameter) const
try {
    return ConvertForScript(this, [&] { return ConvertBack(FromScript(value), QMetaType(), parameter, QString()); });
}
QORV_QML_CATCH({})

bool ValueConverter::IsNone(const QVariant& value)
{
    // An empty text that is not null does not count as none; a variant holding a null QObject
    // pointer does.
    return !value.isValid() || value.metaType().id() == QMetaType::Nullptr
        || (value.metaType().id() == QMetaType::QString && value.toString().isNull())
        || ((value.metaType().flags() & QMetaType::PointerToQObject) && value.value<QObject*>() == nullptr);
}

QVariant BoolNegationConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return ConvertBoolNegation(value);
}

QVariant BoolNegationConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return ConvertBoolNegation(value);
}

QVariant BoolToVisibilityConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return VisibilityValue(IsBoolValue(value) && value.toBool());
}

QVariant BoolToNegateVisibilityConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    // Not the exact opposite of BoolToVisibilityConverter: a value that is not a bool is Collapsed
    // in both.
    return VisibilityValue(IsBoolValue(value) && !value.toBool());
}

QVariant NullToVisibilityConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return VisibilityValue(!IsNone(value));
}

QVariant NullToNegateVisibilityConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return VisibilityValue(IsNone(value));
}

QVariant VisibilityNegationConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return ConvertVisibilityNegation(value);
}

QVariant VisibilityNegationConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return ConvertVisibilityNegation(value);
}

QVariant VisibilityNegationConverter::FromScript(const QVariant& value) const
{
    return VisibilityFromScript(value);
}

QVariant StringToUpperConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    if (value.metaType().id() != QMetaType::QString)
        return {};
    return value.toString().toUpper();
}

QVariant ObjectToStringConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    if (IsNone(value))
        return u"null"_s;
    // convert() works in place and alters the variant even when it fails, so it runs on a copy and
    // the fallback type name is read from the original.
    QVariant text = value;
    if (text.convert(QMetaType::fromType<QString>()))
        return text.toString();
    return QString::fromLatin1(value.metaType().name());
}

QVariant BoolToAngleConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return IsBoolValue(value) && value.toBool() ? 180.0 : 0.0;
}

QVariant HalfOfValueConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    // Only a value stored as a double is halved: 10.0 gives 5.0, while an int 10 is returned as it
    // is.
    if (value.metaType().id() != QMetaType::Double)
        return value;
    return value.toDouble() * 0.5;
}

QVariant DoubleToGridLengthConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter, const QString&) const
{
    if (value.metaType().id() != QMetaType::Double)
        return QVariant::fromValue(GridLength(0.0, GridLength::GridUnitType::Auto));
    // The parameter "*" makes the number a star weight; with any other parameter it is a pixel
    // size. So 2.0 is either two shares or two pixels.
    const bool star = parameter.metaType().id() == QMetaType::QString && parameter.toString() == u"*"_s;
    return QVariant::fromValue(GridLength(value.toDouble(), star ? GridLength::GridUnitType::Star : GridLength::GridUnitType::Pixel));
}

// The parameter gives the length used for true: "Auto", "*", a weight such as "2*", or a pixel
// size such as "120". It is parsed only when the value is true, so a malformed number throws only
// then; false gives zero pixels.
QVariant BoolToGridLengthConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter, const QString&) const
{
    if (!IsBoolValue(value) || parameter.metaType().id() != QMetaType::QString || !value.toBool())
        return QVariant::fromValue(GridLength(0.0, GridLength::GridUnitType::Pixel));
    const QString text = parameter.toString();
    if (text == u"Auto"_s)
        return QVariant::fromValue(GridLength::Auto());
    // A lone "*" must be handled before the suffix case, which would cut it to an empty text and
    // fail to read a number.
    if (text == u"*"_s)
        return QVariant::fromValue(GridLength(1.0, GridLength::GridUnitType::Star));
    if (text.endsWith(u'*'))
        return QVariant::fromValue(GridLength(ReadLocaleNumber(text.chopped(1)), GridLength::GridUnitType::Star));
    return QVariant::fromValue(GridLength(ReadLocaleNumber(text), GridLength::GridUnitType::Pixel));
}

QVariant VisibilityToGridLengthConverter::Convert(
    const QVariant& value, QMetaType targetType, const QVariant& parameter, const QString& language) const
{
    const bool visible = IsVisibilityValue(value) && value.value<Visibility>() == Visibility::Visible;
    // The visibility is passed on as a real bool, which the other converter's type test requires;
    // a value that is not a Visibility counts as hidden and gives zero pixels.
    return BoolToGridLengthConverter().Convert(visible, targetType, parameter, language);
}

// Needed because Convert takes a raw number for hidden, even the 0 that stands for Visible.
QVariant VisibilityToGridLengthConverter::FromScript(const QVariant& value) const
{
    return VisibilityFromScript(value);
}

QVariant HexToColorConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    // A value that is not a text gives a fully transparent colour, whereas the brush converter
    // below returns an invalid variant.
    if (value.metaType().id() != QMetaType::QString)
        return QColor::fromRgba(0);
    return ColorUtilities::FromHex(value.toString());
}

QVariant HexToSolidColorBrushConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    if (value.metaType().id() != QMetaType::QString)
        return {};
    return QVariant::fromValue(ColorExtensions::ToSolidColorBrush(ColorUtilities::FromHex(value.toString())));
}

QVariant NullableBoolToBrushConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter, const QString&) const
{
    // The flag is tested before the pointer is read, and the cast gives null for an object of
    // another class. Without a usable parameter the result is invalid, even for a none value.
    const auto* brushes = (parameter.metaType().flags() & QMetaType::PointerToQObject)
        ? qobject_cast<const NullableBoolToBrushConverterParameter*>(parameter.value<QObject*>())
        : nullptr;
    if (brushes == nullptr)
        return {};
    // None is the third state and has its own brush; a value that is neither none nor a bool gets
    // no brush.
    if (IsNone(value))
        return QVariant::fromValue(brushes->NullBrush);
    if (IsBoolValue(value))
        return QVariant::fromValue(value.toBool() ? brushes->TrueBrush : brushes->FalseBrush);
    return {};
}

} // namespace Qorvalynx::Helpers::Converters
