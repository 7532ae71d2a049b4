/*
 * Picks a style by comparing an item's class name with a list of mappings, in list order. An item
 * without a type name gets no style.
 */
#include "controls/helpers/TypeMapStyleSelector.h"

namespace Qorvalynx::Controls {

QQmlListProperty<TypeStyleMapItem> TypeMapStyleSelector::MappingsProperty()
{
    return QQmlListProperty<TypeStyleMapItem>(this, &_mappings);
}

QString TypeMapStyleSelector::TypeNameOf(const QVariant& item)
{
    // A QObject pointer is named by the object's runtime class, not the pointer's declared type; a
    // null pointer yields an empty name.
    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (const QObject* object = item.value<QObject*>())
            return QString::fromLatin1(object->metaObject()->className());
        return {};
    }
    return QString::fromLatin1(item.metaType().name());
}

QVariant TypeMapStyleSelector::SelectStyleCore(const QVariant& item, QObject*)
{
    const QString type = TypeNameOf(item);
    if (type.isEmpty())
        return {};
    for (const TypeStyleMapItem* mapping : std::as_const(_mappings)) {
        if (mapping && mapping->Type() == type)
            return mapping->Style();
    }
    return {};
}

} // namespace Qorvalynx::Controls
