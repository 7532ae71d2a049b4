/*
 * Static checks that let QML tell null text from empty text and turn a visibility value of several
 * possible types into a plain bool.
 */
#include "views/Tabs/PlayerTabBindings.h"

#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::Views {

bool PlayerTabBindings::IsNullText(const QObject* item, const QString& propertyName)
{
    // A missing item counts as null text, as does a property that the item lacks.
    if (!item)
        return true;
    const QVariant value = item->property(propertyName.toLatin1().constData());
    if (!value.isValid() || value.isNull())
        return true;
    // A QVariant holding a null QString does not itself report null, so the string inside is
    // tested.
    return value.metaType() == QMetaType::fromType<QString>() && value.toString().isNull();
}

bool PlayerTabBindings::IsVisible(const QVariant& visibility)
{
    if (!visibility.isValid() || visibility.isNull())
        return true;
    if (visibility.metaType() == QMetaType::fromType<bool>())
        return visibility.toBool();
    if (visibility.metaType() == QMetaType::fromType<ViewModels::Visibility>())
        return visibility.value<ViewModels::Visibility>() == ViewModels::Visibility::Visible;
    // Other types must convert to the number of Visible; text that is not a number gives false.
    bool isNumber = false;
    const int number = visibility.toInt(&isNumber);
    return isNumber && number == static_cast<int>(ViewModels::Visibility::Visible);
}

} // namespace Qorvalynx::Views
