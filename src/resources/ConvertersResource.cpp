/*
 * Fills the table of converters once, at construction; the lookups of the class only read it
 * afterwards, and no code here adds to it or removes from it later.
 */
#include "ConvertersResource.h"

namespace Qorvalynx::Resources {

ConvertersResource::ConvertersResource(QObject* parent) : QObject(parent)
{
    using namespace Helpers::Converters;
    // Takes each converter class through the common ValueConverter pointer. QHash::insert replaces
    // the value of a key already present, so a repeated key would leave the earlier converter out
    // of every lookup.
    const auto add = [this](const QString& key, ValueConverter* converter) { _byKey.insert(key, converter); };
    // A key must be spelled exactly as the name given to the macros in the header, since the
    // getters look up that name as text; a difference still compiles and yields null.
    add(QStringLiteral("BoolNegationConverter"), new BoolNegationConverter(this));
    add(QStringLiteral("BoolToNegateVisibilityConverter"), new BoolToNegateVisibilityConverter(this));
    add(QStringLiteral("BoolToVisibilityConverter"), new BoolToVisibilityConverter(this));
    add(QStringLiteral("NullToNegateVisibilityConverter"), new NullToNegateVisibilityConverter(this));
    add(QStringLiteral("NullToVisibilityConverter"), new NullToVisibilityConverter(this));
    add(QStringLiteral("StringToUpperConverter"), new StringToUpperConverter(this));
    add(QStringLiteral("VisibilityNegationConverter"), new VisibilityNegationConverter(this));
    add(QStringLiteral("BoolToAngleConverter"), new BoolToAngleConverter(this));
    add(QStringLiteral("DoubleToGridLengthConverter"), new DoubleToGridLengthConverter(this));
    add(QStringLiteral("BoolToGridLengthConverter"), new BoolToGridLengthConverter(this));
    add(QStringLiteral("VisibilityToGridLengthConverter"), new VisibilityToGridLengthConverter(this));
    add(QStringLiteral("ObjectToStringConverter"), new ObjectToStringConverter(this));
    add(QStringLiteral("HexToColorConverter"), new HexToColorConverter(this));
    add(QStringLiteral("HexToSolidColorBrushConverter"), new HexToSolidColorBrushConverter(this));
    add(QStringLiteral("HalfOfValueConverter"), new HalfOfValueConverter(this));
}

} // namespace Qorvalynx::Resources
