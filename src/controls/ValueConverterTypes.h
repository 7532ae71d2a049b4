#pragma once

#include "foundation/helpers/converters/ValueConverters.h"
#include "foundation/mvvm/QmlForeignType.h"

// The value converters of the foundation as QML types of this module, under their class names:
// markup declares one (`BoolToVisibilityConverter { id: toVisibility }`) and calls
// `toVisibility.ConvertValue(vm.IsLive)`.
namespace Qorvalynx::Controls::ConverterTypes {

QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolNegationConverter, BoolNegationConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToVisibilityConverter, BoolToVisibilityConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToNegateVisibilityConverter, BoolToNegateVisibilityConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::NullToVisibilityConverter, NullToVisibilityConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::NullToNegateVisibilityConverter, NullToNegateVisibilityConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::VisibilityNegationConverter, VisibilityNegationConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::StringToUpperConverter, StringToUpperConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::ObjectToStringConverter, ObjectToStringConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToAngleConverter, BoolToAngleConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::HalfOfValueConverter, HalfOfValueConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::DoubleToGridLengthConverter, DoubleToGridLengthConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::BoolToGridLengthConverter, BoolToGridLengthConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::VisibilityToGridLengthConverter, VisibilityToGridLengthConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::HexToColorConverter, HexToColorConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::HexToSolidColorBrushConverter, HexToSolidColorBrushConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::NullableBoolToBrushConverter, NullableBoolToBrushConverter)
QORV_QML_FOREIGN(Qorvalynx::Helpers::Converters::NullableBoolToBrushConverterParameter, NullableBoolToBrushConverterParameter)

} // namespace Qorvalynx::Controls::ConverterTypes
