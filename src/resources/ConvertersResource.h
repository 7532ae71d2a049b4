/*
 * Gives markup and C++ one shared set of converter objects, read by key from a single hash. Two
 * macro lists generate a QML property for each converter and the getter behind it, and the getter
 * makes its key from the same name. The property, Find and Converter therefore hand out the same
 * instance for one key. The hash is filled in the constructor, so the properties can be CONSTANT
 * and bindings need no change signal.
 */
#pragma once

#include "foundation/helpers/converters/ValueConverters.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The application's value converters under their keys (their class names), one instance each:
// `Converters.BoolToAngleConverter.ConvertValue(vm.IsExpanded)` or
// `Converters.Find("BoolToAngleConverter")`. An unknown key finds nothing.
class ConvertersResource : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Converters)
    QML_SINGLETON
#define QORV_CONVERTER_MEMBER(Name) Q_PROPERTY(QObject* Name READ Name##Object CONSTANT)
    QORV_CONVERTER_MEMBER(BoolNegationConverter)
    QORV_CONVERTER_MEMBER(BoolToNegateVisibilityConverter)
    QORV_CONVERTER_MEMBER(BoolToVisibilityConverter)
    QORV_CONVERTER_MEMBER(NullToNegateVisibilityConverter)
    QORV_CONVERTER_MEMBER(NullToVisibilityConverter)
    QORV_CONVERTER_MEMBER(StringToUpperConverter)
    QORV_CONVERTER_MEMBER(VisibilityNegationConverter)
    QORV_CONVERTER_MEMBER(BoolToAngleConverter)
    QORV_CONVERTER_MEMBER(DoubleToGridLengthConverter)
    QORV_CONVERTER_MEMBER(BoolToGridLengthConverter)
    QORV_CONVERTER_MEMBER(VisibilityToGridLengthConverter)
    QORV_CONVERTER_MEMBER(ObjectToStringConverter)
    QORV_CONVERTER_MEMBER(HexToColorConverter)
    QORV_CONVERTER_MEMBER(HexToSolidColorBrushConverter)
    QORV_CONVERTER_MEMBER(HalfOfValueConverter)
#undef QORV_CONVERTER_MEMBER
public:
    explicit ConvertersResource(QObject* parent = nullptr);

    // The converter stored under the key, or null.
    Q_INVOKABLE QObject* Find(const QString& key) const { try { return _byKey.value(key); } QORV_QML_CATCH(nullptr) }
    // For C++ callers, which get the ValueConverter type without a cast. An unknown key gives
    // null, so test the result before using it.
    Helpers::Converters::ValueConverter* Converter(const QString& key) const { return _byKey.value(key); }
    // The order is that of the hash, not of insertion; sort the list where order matters.
    QStringList Keys() const { return _byKey.keys(); }

private:
// For BoolToAngleConverter this makes BoolToAngleConverterObject(), which looks up the text
// "BoolToAngleConverter".
#define QORV_CONVERTER_GETTER(Name) \
    QObject* Name##Object() const { return _byKey.value(QStringLiteral(#Name)); }
    // Keep this list in step with the property list above and the constructor's add calls. A
    // property without its getter fails to compile, while a getter without its add call compiles
    // and returns null.
    QORV_CONVERTER_GETTER(BoolNegationConverter)
    QORV_CONVERTER_GETTER(BoolToNegateVisibilityConverter)
    QORV_CONVERTER_GETTER(BoolToVisibilityConverter)
    QORV_CONVERTER_GETTER(NullToNegateVisibilityConverter)
    QORV_CONVERTER_GETTER(NullToVisibilityConverter)
    QORV_CONVERTER_GETTER(StringToUpperConverter)
    QORV_CONVERTER_GETTER(VisibilityNegationConverter)
    QORV_CONVERTER_GETTER(BoolToAngleConverter)
    QORV_CONVERTER_GETTER(DoubleToGridLengthConverter)
    QORV_CONVERTER_GETTER(BoolToGridLengthConverter)
    QORV_CONVERTER_GETTER(VisibilityToGridLengthConverter)
    QORV_CONVERTER_GETTER(ObjectToStringConverter)
    QORV_CONVERTER_GETTER(HexToColorConverter)
    QORV_CONVERTER_GETTER(HexToSolidColorBrushConverter)
    QORV_CONVERTER_GETTER(HalfOfValueConverter)
#undef QORV_CONVERTER_GETTER

    QHash<QString, Helpers::Converters::ValueConverter*> _byKey;
};

} // namespace Qorvalynx::Resources
