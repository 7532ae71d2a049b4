/*
 * Answers questions about QObjects from Qt's meta-object data, so callers need class and property
 * names but no class headers. A list item arrives as a QVariant, ItemObject unwraps it, and the
 * type tests and property readers then work on the plain pointer, with null accepted.
 */
#include "DataTemplateSelector.h"

#include <QMetaObject>
#include <QMetaProperty>

#include <cstring>

namespace Qorvalynx::Views::Selectors {

std::string_view SimpleClassName(const char* qualifiedName)
{
    std::string_view name(qualifiedName ? qualifiedName : "");
    // The last separator counts and the 2 skips both colons: "A::B::TeamViewModel" gives
    // "TeamViewModel". The result points into the caller's string.
    const auto separator = name.rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

bool IsOfType(const QObject* item, std::string_view simpleName)
{
    if (!item)
        return false;
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (SimpleClassName(meta->className()) == simpleName)
            return true;
    }
    return false;
}

bool IsExactly(const QObject* item, std::string_view simpleName)
{
    return item && SimpleClassName(item->metaObject()->className()) == simpleName;
}

QObject* ItemObject(const QVariant& item)
{
    if (!item.isValid() || item.isNull())
        return nullptr;
    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return item.value<QObject*>();
    return nullptr;
}

namespace {

// Dereferences the item, so callers check for null first; an unknown name gives an invalid
// property.
QMetaProperty FindSelectorProperty(const QObject* item, const char* name)
{
    const QMetaObject* meta = item->metaObject();
    const int index = meta->indexOfProperty(name);
    return index < 0 ? QMetaProperty() : meta->property(index);
}

} // namespace

bool BoolProperty(const QObject* item, const char* name)
{
    if (!item)
        return false;
    const QMetaProperty property = FindSelectorProperty(item, name);
    return property.isValid() && property.read(item).toBool();
}

int IntProperty(const QObject* item, const char* name)
{
    if (!item)
        return -1;
    const QMetaProperty property = FindSelectorProperty(item, name);
    if (!property.isValid())
        return -1;
    bool ok = false;
    const int value = property.read(item).toInt(&ok);
    // A value that does not convert shares -1 with a missing property, which keeps 0 a real enum
    // value.
    return ok ? value : -1;
}

} // namespace Qorvalynx::Views::Selectors
