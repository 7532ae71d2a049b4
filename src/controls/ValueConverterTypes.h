#pragma once

#include "foundation/helpers/converters/ValueConverters.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The value converters of the foundation as QML types of this module, under their class names:
// markup declares one (`BoolToVisibilityConverter { id: toVisibility }`) and calls
// `toVisibility.ConvertValue(vm.IsLive)`.
namespace Qorvalynx::Controls::ConverterTypes {

struct BoolNegationConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolNegationConverter)
    QML_NAMED_ELEMENT(BoolNegationConverter)
};

struct BoolToVisibilityConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToVisibilityConverter)
    QML_NAMED_ELEMENT(BoolToVisibilityConverter)
};

struct BoolToNegateVisibilityConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToNegateVisibilityConverter)
    QML_NAMED_ELEMENT(BoolToNegateVisibilityConverter)
};

struct NullToVisibilityConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::NullToVisibilityConverter)
    QML_NAMED_ELEMENT(NullToVisibilityConverter)
};

struct NullToNegateVisibilityConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::NullToNegateVisibilityConverter)
    QML_NAMED_ELEMENT(NullToNegateVisibilityConverter)
};

struct VisibilityNegationConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::VisibilityNegationConverter)
    QML_NAMED_ELEMENT(VisibilityNegationConverter)
};

struct StringToUpperConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::StringToUpperConverter)
    QML_NAMED_ELEMENT(StringToUpperConverter)
};

struct ObjectToStringConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::ObjectToStringConverter)
    QML_NAMED_ELEMENT(ObjectToStringConverter)
};

struct BoolToAngleConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToAngleConverter)
    QML_NAMED_ELEMENT(BoolToAngleConverter)
};

struct HalfOfValueConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::HalfOfValueConverter)
    QML_NAMED_ELEMENT(HalfOfValueConverter)
};

struct DoubleToGridLengthConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::DoubleToGridLengthConverter)
    QML_NAMED_ELEMENT(DoubleToGridLengthConverter)
};

struct BoolToGridLengthConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToGridLengthConverter)
    QML_NAMED_ELEMENT(BoolToGridLengthConverter)
};

struct VisibilityToGridLengthConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::VisibilityToGridLengthConverter)
    QML_NAMED_ELEMENT(VisibilityToGridLengthConverter)
};

struct HexToColorConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::HexToColorConverter)
    QML_NAMED_ELEMENT(HexToColorConverter)
};

struct HexToSolidColorBrushConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::HexToSolidColorBrushConverter)
    QML_NAMED_ELEMENT(HexToSolidColorBrushConverter)
};

struct NullableBoolToBrushConverterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::NullableBoolToBrushConverter)
    QML_NAMED_ELEMENT(NullableBoolToBrushConverter)
};

struct NullableBoolToBrushConverterParameterType
{
    Q_GADGET
    QML_FOREIGN(Qorvalynx::Helpers::Converters::NullableBoolToBrushConverterParameter)
    QML_NAMED_ELEMENT(NullableBoolToBrushConverterParameter)
};

} // namespace Qorvalynx::Controls::ConverterTypes
