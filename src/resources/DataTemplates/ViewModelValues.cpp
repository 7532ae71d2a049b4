/*
 * Turns view model values that arrive as QVariant into plain types for markup, picking the branch
 * by the exact stored type and falling back to hidden, transparent or an empty key.
 */
#include "ViewModelValues.h"

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::Resources {

bool ViewModelValues::isVisible(const QVariant& visibility)
{
    if (visibility.metaType() == QMetaType::fromType<ViewModels::Visibility>())
        return visibility.value<ViewModels::Visibility>() == ViewModels::Visibility::Visible;
    // Nothing is converted between types, so a text "true" matches no branch and counts as hidden.
    if (visibility.metaType() == QMetaType::fromType<bool>())
        return visibility.toBool();
    // An enum value can also arrive as a plain number.
    if (visibility.metaType() == QMetaType::fromType<int>())
        return visibility.toInt() == static_cast<int>(ViewModels::Visibility::Visible);
    return false;
}

QColor ViewModelValues::color(const QVariant& brush)
{
    if (brush.metaType() == QMetaType::fromType<ViewModels::Brush>()) {
        const QColor color = brush.value<ViewModels::Brush>().Color;
        return color.isValid() ? color : QColor(Qt::transparent);
    }
    if (brush.metaType() == QMetaType::fromType<QColor>())
        return brush.value<QColor>();
    return QColor(Qt::transparent);
}

QString ViewModelValues::brushKey(const QVariant& brush)
{
    if (brush.metaType() == QMetaType::fromType<ViewModels::Brush>())
        return brush.value<ViewModels::Brush>().Key;
    return {};
}

} // namespace Qorvalynx::Resources
