#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/GridLength.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// Converters that turn view-model values into what views need (visibilities, brushes, colours,
// grid lengths, angles, texts). C++ calls Convert/ConvertBack, which fail with the errors named on
// each class; QML calls ConvertValue/ConvertValueBack, which turn such a failure into a JavaScript
// error of the calling engine. "None" is an invalid QVariant, a null value from QML, a null QString
// or a null object pointer. Target type and language are accepted for the contract's sake and ignored.
namespace Qorvalynx::Helpers::Converters {

class ValueConverter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const = 0;
    // Fails with NotImplementedException unless the converter is its own inverse.
    virtual QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const;

    Q_INVOKABLE QVariant ConvertValue(const QVariant& value, const QVariant& parameter = QVariant()) const;
    Q_INVOKABLE QVariant ConvertValueBack(const QVariant& value, const QVariant& parameter = QVariant()) const;

    static bool IsNone(const QVariant& value);

protected:
    // Turns a value that came from QML into the C++ value Convert expects (QML sees enumerations
    // as numbers).
    virtual QVariant FromScript(const QVariant& value) const { return value; }
};

// The negation of a boolean; any other value gives false. Its own inverse.
class BoolNegationConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit BoolNegationConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// true: Visible; false or not a boolean: Collapsed.
class BoolToVisibilityConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit BoolToVisibilityConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// false: Visible; true or not a boolean: Collapsed.
class BoolToNegateVisibilityConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit BoolToNegateVisibilityConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// None: Collapsed; anything else: Visible.
class NullToVisibilityConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit NullToVisibilityConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// None: Visible; anything else: Collapsed.
class NullToNegateVisibilityConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit NullToNegateVisibilityConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// Visible: Collapsed; Collapsed: Visible; not a visibility: Collapsed. Its own inverse.
class VisibilityNegationConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit VisibilityNegationConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;

protected:
    // The number of a visibility (0 Visible, 1 Collapsed) stands for that visibility.
    QVariant FromScript(const QVariant& value) const override;
};

// A text in upper case (full Unicode case mapping, independent of the language); not a text: none.
class StringToUpperConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit StringToUpperConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// The value's own text form; none gives "null"; a value without one gives its type name.
class ObjectToStringConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ObjectToStringConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// Degrees: true 180, false or not a boolean 0.
class BoolToAngleConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit BoolToAngleConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// Half of a double; any other value unchanged.
class HalfOfValueConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit HalfOfValueConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// A double as star units when the parameter is "*", else as pixels; not a double: 0 Auto. A
// negative, infinite or not-a-number value fails with an argument error.
class DoubleToGridLengthConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit DoubleToGridLengthConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// With true and a text parameter: "Auto" the automatic length, "*" one star, "<n>*" n stars, "<n>"
// n pixels (numbers in the current locale's format; a text that is not a number fails with a format
// error). Otherwise 0 pixels.
class BoolToGridLengthConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit BoolToGridLengthConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// BoolToGridLengthConverter of whether the value is Visible.
class VisibilityToGridLengthConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit VisibilityToGridLengthConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;

protected:
    // The number of a visibility (0 Visible, 1 Collapsed) stands for that visibility.
    QVariant FromScript(const QVariant& value) const override;
};

// ColorUtilities::FromHex of a text; not a text: the colour with all four channels 0.
class HexToColorConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit HexToColorConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// A brush of ColorUtilities::FromHex of a text; not a text: none.
class HexToSolidColorBrushConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit HexToSolidColorBrushConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// With a NullableBoolToBrushConverterParameter: none gives its NullBrush, true its TrueBrush, false
// its FalseBrush; any other value or parameter: none.
class NullableBoolToBrushConverter : public Qorvalynx::Helpers::Converters::ValueConverter
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit NullableBoolToBrushConverter(QObject* parent = nullptr) : ValueConverter(parent) {}

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
        const QString& language) const override;
};

// The brushes NullableBoolToBrushConverter picks from; each empty by default.
class NullableBoolToBrushConverterParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Qorvalynx::ViewModels::Brush NullBrush MEMBER NullBrush NOTIFY BrushesChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush TrueBrush MEMBER TrueBrush NOTIFY BrushesChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush FalseBrush MEMBER FalseBrush NOTIFY BrushesChanged)

public:
    Q_INVOKABLE explicit NullableBoolToBrushConverterParameter(QObject* parent = nullptr) : QObject(parent) {}

    ViewModels::Brush NullBrush;
    ViewModels::Brush TrueBrush;
    ViewModels::Brush FalseBrush;

signals:
    void BrushesChanged();
};

} // namespace Qorvalynx::Helpers::Converters
