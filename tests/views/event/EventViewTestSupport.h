#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "localization/BindableStrings.h"

namespace Qorvalynx::Tests {

// The texts that item templates bind through `item.Strings`, installed once for the test run as
// the application does at start-up.
inline void InstallTemplateStrings()
{
    static auto* strings = new Localization::BindableStrings;
    ViewModels::ViewModel::SetStrings(strings);
}

} // namespace Qorvalynx::Tests

#include <QQuickItem>

namespace Qorvalynx::Tests {

// The first item of that name below `from` in the visual tree (rows that lists and repeaters
// create are not QObject children of their list).
inline QQuickItem* FindItem(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    const auto children = from->childItems();
    for (auto* child : children) {
        if (child->objectName() == name)
            return child;
    }
    for (auto* child : children) {
        if (auto* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

inline void FindItems(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
{
    if (!from)
        return;
    for (auto* child : from->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        FindItems(child, name, found);
    }
}

} // namespace Qorvalynx::Tests
